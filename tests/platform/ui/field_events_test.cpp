/*
 * Checks when onEnter and onLeave handlers run as the keyboard moves between fields. Form writes
 * the entering and leaving of its first field and the presses of its button into events, and the
 * tests compare that log, so the order of its entries matters. Moving within the form counts as
 * entering and leaving; losing the keyboard to another window, a message box or a sibling MDI
 * child does not.
 */
#include "platform/ui/field_events.h"
#include "platform/ui/messages.h"
#include "platform/ui/pick_picture.h"
#include "platform/ui/picture_button.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace darvolex::ui;

namespace {

/// A window with two fields and a button, shown and holding the keyboard.
struct Form : QWidget {
    QLineEdit* first = new QLineEdit(this);
    QLineEdit* second = new QLineEdit(this);
    PictureButton* save = new PictureButton("Save", "SaveX", this);
    QStringList events;

    Form()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(save);
        // The ampersand makes Alt+S the button's shortcut.
        save->setText("&Save");
        onEnter(first, [this] { events << "enter first"; });
        onLeave(first, [this] { events << "leave first"; });
        QObject::connect(save, &PictureButton::triggered, this, [this] { events << "save"; });
    }

    // Focusing the first field can itself log an entering, so the log is cleared last and the test
    // starts with an empty one.
    void showFocused()
    {
        show();
        activateWindow();
        QApplication::setActiveWindow(this);
        first->setFocus(Qt::TabFocusReason);
        events.clear();
    }
};

} // namespace

TEST(FieldEvents, TabEntersAndLeavesAndAClickLeavesBeforeTheButtonActs)
{
    Form form;
    form.showFocused();
    QTest::keyClick(form.first, Qt::Key_Tab);
    QTest::keyClick(form.second, Qt::Key_Backtab);
    EXPECT_EQ(form.events, QStringList({"leave first", "enter first"}));

    form.first->setFocus(Qt::MouseFocusReason);
    form.events.clear();
    // The press on the button takes the focus before the click is complete, so the leaving comes
    // first in the log.
    QTest::mouseClick(form.save, Qt::LeftButton);
    EXPECT_EQ(form.events, QStringList({"leave first", "save"}));
}

TEST(FieldEvents, AShortcutLeavesTheFieldToo)
{
    Form form;
    form.showFocused();
    QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
    // The shortcut presses the button visibly, and the press lands a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.events.contains("save"); }, 5'000));
    EXPECT_EQ(form.events, QStringList({"leave first", "save"}));
}

TEST(FieldEvents, ALeaveHandlerThatKeepsTheKeyboardStopsTheButton)
{
    Form form;
    // A second handler beside the one Form connects; it takes the focus back during the leaving.
    onLeave(form.first, [&] { form.first->setFocus(Qt::OtherFocusReason); });
    form.showFocused();
    QTest::mouseClick(form.save, Qt::LeftButton);
    // Taking the focus back must not set off the leaving again.
    EXPECT_EQ(form.events.count("leave first"), 1);
    EXPECT_FALSE(form.events.contains("save"));
    EXPECT_TRUE(form.first->hasFocus());
}

TEST(FieldEvents, AnotherWindowTakingTheKeyboardIsNoLeaving)
{
    Form form;
    form.showFocused();
    // Has no parent, so it is a window of its own and not part of the form.
    QWidget pickList;
    pickList.show();
    QApplication::setActiveWindow(&pickList);
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(form.first->hasFocus());
    EXPECT_TRUE(form.events.isEmpty()) << form.events.join(", ").toStdString();
}

TEST(FieldEvents, AMessageBoxOverTheFieldIsNoLeavingNorComingBack)
{
    Form form;
    QObject::connect(form.first, &QLineEdit::textEdited, [] {
        // Set up before inform(), which holds until its box is closed; the timer fires inside the
        // box's event loop and closes it.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        inform("Only Number Allowed...", "Warning", Icon::Critical);
    });
    form.showFocused();
    QTest::keyClick(form.first, Qt::Key_X);
    QApplication::setActiveWindow(&form); // what the window system does once the box has gone
    EXPECT_TRUE(form.first->hasFocus());
    EXPECT_TRUE(form.events.isEmpty()) << form.events.join(", ").toStdString();
}

TEST(FieldEvents, SwitchingMdiChildrenIsNoLeaving)
{
    QMdiArea area;
    auto* form = new Form;
    auto* other = new QLineEdit;
    area.addSubWindow(form);
    QMdiSubWindow* otherFrame = area.addSubWindow(other);
    area.show();
    QApplication::setActiveWindow(&area);
    // The front subwindow is the one added first, which holds form.
    area.setActiveSubWindow(area.subWindowList().front());
    form->first->setFocus(Qt::TabFocusReason);
    form->events.clear();

    area.setActiveSubWindow(otherFrame);
    other->setFocus(Qt::MouseFocusReason);
    otherFrame->close(); // and coming back is no entering either
    QApplication::processEvents();
    EXPECT_EQ(area.activeSubWindow()->widget(), form);
    EXPECT_TRUE(form->events.isEmpty()) << form->events.join(", ").toStdString();
}

TEST(FieldEvents, AFailingHandlerIsReportedAndTheFormGoesOn)
{
    Script script;
    Form form;
    // Exceptions must not pass through Qt's event handling, so onLeave has to catch this one and
    // show its text.
    onLeave(form.second, [] { throw std::runtime_error("no such trader"); });
    form.showFocused();
    form.second->setFocus(Qt::TabFocusReason);
    form.first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(script.texts(), QStringList{"no such trader"});
    EXPECT_TRUE(form.first->hasFocus());
}

TEST(FieldEvents, APickPictureOpensByClickOrF4AndTheFieldIsNotLeft)
{
    Form form;
    auto* pick = new PickPicture(form.first, &form);
    int picks = 0;
    QObject::connect(pick, &PictureButton::triggered, [&] { ++picks; });
    form.layout()->addWidget(pick);
    form.showFocused();

    // F4 goes to the field, not to the picture, and still triggers the picture.
    QTest::keyClick(form.first, Qt::Key_F4);
    QTest::mouseClick(pick, Qt::LeftButton);
    EXPECT_EQ(picks, 2);
    EXPECT_TRUE(form.first->hasFocus());
    EXPECT_TRUE(form.events.isEmpty()) << form.events.join(", ").toStdString();

    pick->setEnabled(false); // a locked field offers no list
    QTest::keyClick(form.first, Qt::Key_F4);
    EXPECT_EQ(picks, 2);
}
