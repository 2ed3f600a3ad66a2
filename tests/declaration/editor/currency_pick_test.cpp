#include "editor_fixture.h"

#include "declaration/editor/pick_buttons.h"
#include "platform/ui/pick_picture.h"

#include <QHBoxLayout>

namespace darvolex::declaration::test {

namespace {

/// The currency boxes of the invoice and of one charge row, as the work note page names them, with their pictures.
class CurrencyPicks : public EditorTest
{
protected:
    CurrencyPicks()
        : context(store::readEditorSettings(master, "KL"), {"KL", "CLERK", ""}, master, jobs, false)
    {
        master.execute("INSERT INTO CUSTRATE (CURR_CODE, SELLRATE, STDDATE, ENDDATE) VALUES"
                       " ('USD', 4.1, '2026-02-01', '2026-02-28'), ('USD', 4.4, '2026-03-01', '2026-04-30'),"
                       " ('EUR', 5.0, '2026-03-01', '2026-03-31')");
        auto* line = new QHBoxLayout(&page);
        for (const char* name :
             {"txtInvCurr", "txtAmountCurr", "txtExcRate", "txtAmountRate", "txtWCurr(2)", "txtWNote(10)"}) {
            auto* box = new QLineEdit(&page);
            box->setObjectName(QLatin1String(name));
            line->addWidget(box);
        }
        for (const char* name : {"imgInvCurr", "imgCurr", "imgWCurr(2)"}) {
            auto* picture = new ui::PickPicture(page.findChild<QLineEdit*>("txtInvCurr"), &page);
            picture->setObjectName(QLatin1String(name));
        }
        wirePickButtons(&page, context);
        // The rate date at which each currency box was written.
        for (const char* name : {"txtInvCurr", "txtWCurr(2)"})
            QObject::connect(text(name), &QLineEdit::textChanged, [this](const QString& code) {
                if (!code.isEmpty())
                    rateDates << code + "@" + context.RateDate.toString("yyyy-MM-dd");
            });
    }

    QLineEdit* text(const char* name) { return page.findChild<QLineEdit*>(QLatin1String(name)); }
    void pick(const char* picture, int row)
    {
        script.pick(row);
        emit page.findChild<ui::PickPicture*>(QLatin1String(picture))->triggered();
    }

    EditorContext context;
    QWidget page;
    QStringList rateDates;
};

// The newest rate of a currency comes first; the box is written at the end of the chosen rate's validity, so that
// its own rate lookup finds that rate, and the rate date is today again afterwards.
TEST_P(CurrencyPicks, ACurrencyIsWrittenAtTheDateOfItsChosenRate)
{
    text("txtWCurr(2)")->setText("USD");
    rateDates.clear();
    pick("imgWCurr(2)", 2); // EUR, USD to April, USD to February
    EXPECT_EQ(text("txtWCurr(2)")->text(), "USD");
    EXPECT_EQ(text("txtWNote(10)")->text(), "4.1");
    EXPECT_EQ(rateDates, QStringList{"USD@2026-02-28"}) << "the same currency is written again";
    EXPECT_EQ(context.RateDate, QDate(2026, 3, 14));

    pick("imgInvCurr", 1);
    EXPECT_EQ(text("txtInvCurr")->text(), "USD");
    EXPECT_EQ(text("txtAmountCurr")->text(), "USD");
    EXPECT_EQ(text("txtExcRate")->text(), "4.4");
    EXPECT_EQ(text("txtAmountRate")->text(), "4.4");

    pick("imgCurr", 0);
    EXPECT_EQ(text("txtAmountCurr")->text(), "EUR");
    EXPECT_EQ(text("txtAmountRate")->text(), "5");
    EXPECT_EQ(text("txtInvCurr")->text(), "USD");

    // Left without a choice: nothing changes, and the rate date is today's.
    pick("imgInvCurr", -1);
    EXPECT_EQ(text("txtInvCurr")->text(), "USD");
    EXPECT_EQ(context.RateDate, QDate(2026, 3, 14));
    EXPECT_EQ(rateDates, (QStringList{"USD@2026-02-28", "USD@2026-04-30"}));
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(CurrencyPicks);

} // namespace darvolex::declaration::test
