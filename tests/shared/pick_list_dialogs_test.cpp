/*
 * Runs the pick-list dialogs with a timer in the clerk's place. A test schedules the typing first
 * and then calls Lookup, which blocks in the modal list; the timer fires inside that wait, finds
 * the dialog and drives its search box. The outcome shows in the return value, the text box, the
 * shared session result and the messages that were caught.
 */
#include "fabricated.h"
#include "platform/ui/messages.h"
#include "shared/lookup_components.h"
#include "shared/pick_lists.h"
#include "shared/session_state.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace darvolex {
namespace {

using data::ColumnType;

/// Acts as the clerk in the pick list once it is open: types the text, then presses the key.
void whenTheListOpens(const QString& typed, Qt::Key key, QString* title = nullptr)
{
    // The timer has to be set before Lookup is called, since nothing after that call runs until
    // the list closes. The title pointer is copied, so the string must live until then.
    QTimer::singleShot(0, [=] {
        QWidget* list = QApplication::activeModalWidget();
        ASSERT_NE(list, nullptr);
        QTimer::singleShot(3000, list, &QWidget::close); // a step that fails must not hang the run
        if (title != nullptr)
            *title = list->windowTitle();
        auto* search = list->findChild<QLineEdit*>("txtFind");
        ASSERT_NE(search, nullptr);
        QTest::keyClicks(search, typed);
        QTest::keyClick(search, key);
    });
}

class PickListDialogs : public testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // LookupResult belongs to the session and outlives the test, so a choice left in it would
    // reach the next one.
    void TearDown() override { session().LookupResult.clear(); }

    QWidget window;
    // The window owns the box and deletes it.
    QLineEdit* box = new QLineEdit("old", &window);
    ui::Script messages;
    data::Recordset stations = test::fabricated({{"Code", ColumnType::Text, 10}, {"Descr", ColumnType::Text, 35}},
                                                {{"KLG", "Port Klang"}, {"PEN", "Penang"}, {"JHB", "Johor"}});
};

TEST_F(PickListDialogs, TypingNarrowsAndEnterChooses)
{
    QString title;
    whenTheListOpens("Pen", Qt::Key_Return, &title);
    EXPECT_TRUE(Lookup(PickList::Code,
                       {stations, {{"Code", "Code"}, {"Descr", "Description"}}, "Lookup Table - Custom Station", box}));
    EXPECT_EQ(title, "Lookup Table - Custom Station");
    EXPECT_EQ(box->text(), "PEN");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PickListDialogs, EscapeLeavesWithoutAChoice)
{
    whenTheListOpens("Joh", Qt::Key_Escape);
    EXPECT_FALSE(Lookup(PickList::Columns, {stations, {{"Code", "Code"}, {"Descr", "Description"}}, ""}));
    EXPECT_TRUE(session().LookupResult.empty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PickListDialogs, PortListGivesTheWholeRow)
{
    data::Recordset countries =
        test::fabricated({{"Code", ColumnType::Text, 2}, {"Desc1", ColumnType::Text, 30}}, {{"MY", "Malaysia"}});
    data::Recordset ports = test::fabricated({{"Code", ColumnType::Text, 5}, {"Desc1", ColumnType::Text, 35}},
                                             {{"MYPKG", "Port Klang"}, {"SGSIN", "Singapore"}});
    // The typed text begins the description, yet the whole row comes back, code first.
    whenTheListOpens("Singa", Qt::Key_Return);
    EXPECT_TRUE(Lookup(
        PickList::Port,
        {ports, {{"Code", "Code"}, {"Desc1", "Description"}, {"", ""}, {"", ""}}, "Port Table", nullptr, &countries}));
    const std::vector<Value> chosen{"SGSIN", "Singapore"};
    EXPECT_EQ(session().LookupResult, chosen);
}

TEST_F(PickListDialogs, MissingComponentIsReported)
{
    // No keys are scheduled, because the missing component makes Lookup fail before a list opens.
    // The reset after the call puts the component back for the tests that follow.
    lookup_components::remove(kTroviskComponent);
    EXPECT_FALSE(Lookup(PickList::Code, {stations, {{"Code", "Code"}, {"Descr", "Description"}}, "", box}));
    lookup_components::reset();
    EXPECT_EQ(messages.texts(), QStringList{"Error loading Trovisk.dll "});
    EXPECT_EQ(messages.shown()[0].title, "Message");
    EXPECT_EQ(box->text(), "old");
}

} // namespace
} // namespace darvolex
