#include "platform/ui/date_picker.h"
#include "platform/ui/picture_button.h"
#include "platform/values/error.h"
#include "shared/fabricated.h"
#include "shared/list_window/list_filters.h"
#include "shared/list_window/list_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace darvolex::list_window {
namespace {

using data::ColumnType;

data::Recordset openedJobs()
{
    return test::fabricated({{"JOB_NO", ColumnType::Text, 15}, {"OPEN_DATE", ColumnType::Date}, {"by_user"}},
                            {{"A1", QDateTime({2026, 3, 9}, {23, 59, 59}), "ANN"},
                             {"A2", QDateTime({2026, 3, 10}, {0, 0, 0}), "BOB"},
                             {"A3", QDateTime({2026, 3, 10}, {23, 59, 59}), "ANN"},
                             {"A4", QDateTime({2026, 3, 11}, {0, 0, 0}), "ANN"},
                             {"50%*'", QDateTime({2026, 3, 10}, {12, 0, 0}), "ANN"}});
}

QStringList jobsIn(data::Recordset rows)
{
    QStringList jobs;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        jobs << rows.text("JOB_NO");
    return jobs;
}

TEST(ListFilters, NarrowByWholeDaysUserAndTypedNumber)
{
    struct Case {
        const char* what;
        data::Filter filter;
        QStringList expected;
    };
    const QDate day(2026, 3, 10);
    const std::vector<Case> cases{
        {"one day, from midnight to the last second", openedBetween(day, day), {"A2", "A3", "50%*'"}},
        {"the user's jobs only", openedBetweenBy(day, day.addDays(1), "ann"), {"A3", "A4", "50%*'"}},
        {"blanks around the number do not count", jobNumbered("  A3 "), {"A3"}},
        {"quote, percent and star match as typed", jobNumbered("50%*'"), {"50%*'"}},
        {"a star is no wildcard", jobNumbered("A*"), {}},
    };
    data::Recordset rows = openedJobs();
    for (const Case& item : cases) {
        rows.setFilter(item.filter);
        EXPECT_EQ(jobsIn(rows), item.expected) << item.what;
    }
}

TEST(ListFilters, TickAllLeavesTheOtherFields)
{
    data::Recordset rows = test::fabricated({{"Pick", ColumnType::Boolean}, {"Declarant", ColumnType::Text, 8}},
                                            {{0, "D1"}, {1, ""}, {0, Value()}});
    tickAll(rows, "Pick", true);
    tickAll(rows, "Pick", false);
    QStringList seen;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        seen << QString("%1:%2:%3")
                    .arg(rows.value("Pick").number())
                    .arg(rows.text("Declarant"))
                    .arg(rows.value("Declarant").isNull());
    EXPECT_EQ(seen, QStringList({"0:D1:0", "0::0", "0::1"}));
    data::Recordset empty = data::Recordset::fabricate({{"Pick", ColumnType::Boolean}});
    tickAll(empty, "Pick", true); // nothing to tick, and no row to stand on
    EXPECT_TRUE(empty.isEmpty());
}

const ListFrameLayout kLayout{
    "frmTest",
    "Testing: K2 Declarations",
    "     K2 - Test List",
    {{"butView", "&View", "View", "ViewX"}, {"butSend", "&Send", "Send", "SendX"}},
    {{"Local Trader", {"lblLocalTrader"}},
     {"Description", {"lblDescription(0)"}},
     {"", {"lblDescription(1)"}},
     {"Weight", {"lblWeight", "lblWT_Unit"}, true}},
};

TEST(ListFrame, BuildsTheSharedControlsAndTheWindowsOwn)
{
    QWidget window;
    ListFrame frame(&window, kLayout);
    EXPECT_EQ(window.objectName(), "frmTest");
    EXPECT_EQ(frame.lblMainMode->text(), "     K2 - Test List");
    EXPECT_EQ(frame.button("butSend")->text(), "&Send");
    EXPECT_THROW(frame.button("butClear"), Error);
    EXPECT_FALSE(frame.chkShowAll->isChecked() || frame.chkSelectAll->isChecked()
                 || frame.chkExpandAllRows->isChecked());
    ASSERT_NE(frame.Frame3->findChild<QGroupBox*>("Frame4"), nullptr);
    EXPECT_EQ(frame.detail("lblWT_Unit")->parentWidget()->objectName(), "Frame4");

    frame.fillUsers("CLERK1");
    EXPECT_EQ(frame.CboUser->count(), 2);
    EXPECT_EQ(frame.CboUser->itemText(1), "CLERK1");
    EXPECT_TRUE(frame.allUsers());
    frame.CboUser->setCurrentIndex(1);
    EXPECT_FALSE(frame.allUsers());

    frame.detail("lblLocalTrader")->setText("ACME");
    frame.detail("lblDescription(1)")->setText("BOLTS");
    frame.blankDetails({{"lblWeight", "0.0000"}});
    EXPECT_EQ(frame.detail("lblLocalTrader")->text(), "");
    EXPECT_EQ(frame.detail("lblDescription(1)")->text(), "");
    EXPECT_EQ(frame.detail("lblWeight")->text(), "0.0000");
}

} // namespace
} // namespace darvolex::list_window
