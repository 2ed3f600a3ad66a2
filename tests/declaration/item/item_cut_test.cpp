// The item dialog's Save with the connection to PostgreSQL cut at the line's insert, just before the commit or just
// after the server's answer to it (the test proxy): the clerk reads what became of the line, and the job holds that.

#include "item_editor_fixture.h"
#include "support/postgres_server.h"
#include "support/tcp_proxy.h"

#include <gtest/gtest.h>

namespace darvolex::declaration::item::test {
namespace {

using darvolex::test::TcpProxy;
using Action = TcpProxy::Action;

class ItemCut : public ItemEditorTest
{
protected:
    ItemCut()
    {
        QSqlDatabase routed = QSqlDatabase::cloneDatabase(job.database(), "item through proxy");
        darvolex::test::routeThrough(routed, proxy);
        direct = job;
        job = context->job = data::Connection(routed);
        reopenSets();
    }
    ~ItemCut() override
    {
        context.reset();
        job = {};
        QSqlDatabase::removeDatabase("item through proxy");
    }

    TcpProxy proxy{darvolex::test::PostgresServer::instance().socketFolder() + "/.s.PGSQL.5432"};
    data::Connection direct;
};

struct Cut {
    const char* statement;
    Action action;
    bool stored;
    const char* told; // the beginning of the clerk's message; empty for none
};

TEST_P(ItemCut, ClerkReadsWhatBecameOfTheLine)
{
    const Cut cuts[] = {
        {"INSERT INTO C2ITEM", Action::CutBefore, false, "The connection to the database was lost: "},
        {"COMMIT", Action::CutBefore, false,
         "The item line could not be saved; nothing has been stored.\nThe connection to the database was lost: "},
        {"COMMIT", Action::CutAfterAnswer, true, ""},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(std::string(cut.statement) + (cut.stored ? " after" : " before"));
        direct.execute("DELETE FROM C2ITEM");
        reopenSets();
        proxy.arm({cut.statement, cut.action});
        script.clear();
        const bool stored = open(adding(), [&](QDialog& dialog) {
            enterPdkLine(dialog, "FOALS");
            press(dialog, "butSave");
        });
        EXPECT_TRUE(proxy.fired());
        EXPECT_EQ(stored, cut.stored);
        EXPECT_EQ(itemRows(direct, "KL", "J1"), cut.stored ? QStringList{"1|0001|FOALS"} : QStringList{});
        if (*cut.told == 0) {
            EXPECT_EQ(script.texts(), QStringList{});
        } else {
            ASSERT_EQ(script.texts().size(), 1) << script.texts().join('\n').toStdString();
            EXPECT_TRUE(script.texts().first().startsWith(cut.told)) << script.texts().first().toStdString();
            EXPECT_FALSE(script.texts().first().contains("could not be located")) << "told as a conflict";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Postgres, ItemCut, testing::Values(std::make_tuple(darvolex::test::Engine::Postgres, false)),
                         variantName);

} // namespace
} // namespace darvolex::declaration::item::test
