/*
 * Checks that values assigned to a `cDarvolex` component, by setter or by property name, land in
 * the state that `session()` returns. That state belongs to no single component, so the fixture
 * resets it before each test and the tests read it directly, since the component's own getters
 * return empty values. `Master` gets tests of its own because it takes text and stores a flag, and
 * can therefore refuse a value.
 */
#include "darvolex/darvolex.h"
#include "shared/session_state.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace darvolex {
namespace {

class SessionProperties : public testing::Test
{
protected:
    // A new fixture alone would not clear the session, which outlives the components; without this
    // reset, one test's values would leak into the next.
    void SetUp() override { session() = SessionState{}; }
    cDarvolex component;
};

// Hosts that speak by name reach every property through the meta-object system.
TEST_F(SessionProperties, EachPropertyByNameStoresIntoTheSession)
{
    struct Row {
        const char* property;
        QVariant value;
        std::function<QVariant(const SessionState&)> stored;
    };
    // `K2Print` is assigned false because a fresh session already holds true; assigning true would
    // pass even if nothing were stored.
    const std::vector<Row> rows{
        {"LAN", true, [](auto& s) { return QVariant(s.LAN); }},
        {"DBTYPE", "MSSQL", [](auto& s) { return QVariant(s.DBTYPE); }},
        {"User", "ADM", [](auto& s) { return QVariant(s.User); }},
        {"UserName", "Aminah", [](auto& s) { return QVariant(s.UserName); }},
        {"Branch", "KL01", [](auto& s) { return QVariant(s.Branch); }},
        {"NewAHTN", true, [](auto& s) { return QVariant(s.NewAHTN); }},
        {"SMK", true, [](auto& s) { return QVariant(s.SMK); }},
        {"Master", "TRUE", [](auto& s) { return QVariant(s.Master); }},
        {"ServerName", "gw01", [](auto& s) { return QVariant(s.ServerName); }},
        {"ServerUser", "k2", [](auto& s) { return QVariant(s.ServerUser); }},
        {"ServerPass", "s3cret", [](auto& s) { return QVariant(s.ServerPass); }},
        {"Message", 7, [](auto& s) { return QVariant(s.Message); }},
        {"SMKSend", "/srv/k2/out", [](auto& s) { return QVariant(s.SMKSend); }},
        {"SCN", true, [](auto& s) { return QVariant(s.SCN); }},
        {"K2Port", true, [](auto& s) { return QVariant(s.K2Port); }},
        {"K2Add", true, [](auto& s) { return QVariant(s.K2Add); }},
        {"K2Edit", true, [](auto& s) { return QVariant(s.K2Edit); }},
        {"K2Delete", true, [](auto& s) { return QVariant(s.K2Delete); }},
        {"K2Print", false, [](auto& s) { return QVariant(s.K2Print); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.property);
        // `setProperty` returns false for a name that is not a declared property, so a misspelt or
        // removed one stops the test here.
        ASSERT_TRUE(component.setProperty(row.property, row.value));
        // `Master` is the one row whose stored type differs from the assigned one: the text "TRUE"
        // must come back as the boolean true.
        const QVariant expected = row.value.typeId() == QMetaType::QString && QByteArray(row.property) == "Master"
                                      ? QVariant(true)
                                      : row.value;
        EXPECT_EQ(row.stored(session()), expected);
        // Write-only: reading gives the type's empty value, whatever was assigned.
        EXPECT_EQ(component.property(row.property), QVariant(QMetaType(row.value.metaType())));
    }
}

TEST_F(SessionProperties, ConnectionsKeepTheHostsDatabases)
{
    QSqlDatabase jobs = QSqlDatabase::addDatabase("QSQLITE", "properties-jobs");
    jobs.setDatabaseName(":memory:");
    ASSERT_TRUE(jobs.open());
    component.setConnection(jobs);
    // Connection2 goes in by name, wrapped with `fromValue`, so both the direct setter and the
    // meta-object route are covered.
    component.setProperty("Connection2", QVariant::fromValue(jobs));
    EXPECT_EQ(session().Connection.database().connectionName(), "properties-jobs");
    EXPECT_EQ(session().Connection2.database().connectionName(), "properties-jobs");
    EXPECT_TRUE(jobs.isOpen());
}

TEST_F(SessionProperties, UnassignedValuesReadEmptyAndPrintingStaysOn)
{
    EXPECT_TRUE(session().Branch.isEmpty());
    EXPECT_FALSE(session().Master);
    EXPECT_FALSE(session().K2Add);
    EXPECT_EQ(session().Message, 0);
    EXPECT_FALSE(session().Connection.isSet());
    EXPECT_TRUE(session().K2Print);
}

TEST_F(SessionProperties, MasterTakesBooleanWordsAndNumbers)
{
    const std::vector<std::pair<QString, bool>> cases{
        {"true", true}, {"FALSE", false}, {"True", true}, {"1", true}, {"0", false}, {"-2", true}, {"0.0", false},
    };
    for (const auto& [text, flag] : cases) {
        // Starting from the opposite flag makes a setter that does nothing fail: for "0.0" the
        // session holds true first and must end up false.
        session().Master = !flag;
        component.setMaster(text);
        EXPECT_EQ(session().Master, flag) << text.toStdString();
        EXPECT_TRUE(component.lastError().isEmpty());
    }
}

TEST_F(SessionProperties, MasterRefusesOtherTextAndKeepsTheEarlierValue)
{
    QSignalSpy failures(&component, &cDarvolex::failed);
    for (const QString text : {"", "yes", " "}) {
        // The flag is set to true first because a refused text wrongly read as false would
        // otherwise go unnoticed.
        component.setMaster("1");
        component.setProperty("Master", text);
        EXPECT_TRUE(session().Master) << text.toStdString();
        EXPECT_EQ(component.lastError(), "Type mismatch");
    }
    // Six assignments were made, but only the three refused ones may emit `failed`; the accepted
    // "1" stays silent.
    EXPECT_EQ(failures.count(), 3);
    EXPECT_EQ(failures.last().at(0).toString(), "Type mismatch");
}

TEST_F(SessionProperties, InstancesShareOneSession)
{
    {
        // This instance is destroyed before `third` exists, so its branch can survive only in the
        // shared session.
        cDarvolex other;
        other.setBranch("PG02");
    }
    component.setUser("ADM");
    cDarvolex third;
    third.setK2Edit(true);
    EXPECT_EQ(session().Branch, "PG02");
    EXPECT_EQ(session().User, "ADM");
    EXPECT_TRUE(session().K2Edit);
}

} // namespace
} // namespace darvolex
