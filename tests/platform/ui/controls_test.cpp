/*
 * Tests the small controls of the forms one by one: colours, pictures, picture buttons, the date
 * picker, the column combo and typing in capitals. The larger part concerns DatePicker. Its later
 * tests mostly run a table of cases, each with a fresh picker, send keys to the picker's editor,
 * and then look at the date, the text, the focus and the messages caught by Script. Date tests
 * that send keys first show and activate their window, because the focus they check depends on it.
 */
#include "platform/ui/capitals.h"
#include "platform/ui/colours.h"
#include "platform/ui/column_combo.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/pictures.h"
#include "platform/values/error.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace darvolex;
using namespace darvolex::ui;

TEST(Colours, LightBackGetsDarkTextAndDarkBackWhiteText)
{
    // light says whether the back colour is light enough to need black text.
    struct Case {
        int bgr;
        bool light;
    };
    // With red in the lowest byte 0xFF0000 is pure blue and 0x000080 a dark red; both are expected
    // to carry white text.
    for (const Case c : {Case{0xC0C0FF, true}, Case{0xFFFFC0, true}, Case{0xCEBEA0, true}, Case{0xFF0000, false},
                         Case{0x000080, false}, Case{0xC9C38D, true}}) {
        QLineEdit field;
        setBackColour(&field, c.bgr);
        EXPECT_EQ(backColour(&field), c.bgr);
        EXPECT_EQ(field.palette().color(QPalette::Text), c.light ? QColor(Qt::black) : QColor(Qt::white))
            << std::hex << c.bgr;
    }
    QLineEdit field;
    setBackColour(&field, colour::Error);
    EXPECT_EQ(field.palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0)); // red in the lowest byte
    // Disabled, the field keeps its colour but its text greys.
    EXPECT_EQ(field.palette().color(QPalette::Disabled, QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_NE(field.palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
}

TEST(Pictures, KeysInAnyCaseAndTheirGreyTwins)
{
    for (const char* key : {"Find", "New", "Edit", "Duplicate", "Delete", "Exit", "Report", "Save", "Cancel", "View",
                            "Send", "Reset", "Clear", "Filter", "Ok", "OK", "Preview", "Print", "Document"}) {
        EXPECT_TRUE(hasPicture(key)) << key;
        // The grey twin goes by the key with an X added, as "Save" and "SaveX".
        EXPECT_TRUE(hasPicture(QString(key) + "X")) << key;
    }
    // Drawn to images first, since icons have no comparison of their own; QImage compares the
    // pixels.
    const QImage save = picture("Save").pixmap(24).toImage();
    const QImage grey = picture("SaveX").pixmap(24).toImage();
    EXPECT_NE(save, grey);
    EXPECT_EQ(save, picture("save").pixmap(24).toImage());
    EXPECT_THROW(picture("Launch"), Error);
    // The suffix alone, with no key before it, names no picture.
    EXPECT_FALSE(hasPicture("X"));
}

TEST(PictureButton, ShowsItsSecondPictureWhileDisabled)
{
    PictureButton button("New", "NewX");
    // Asks for the icon anew on each call, because the button changes it when it is enabled or
    // disabled.
    const auto shown = [&] { return button.icon().pixmap(24).toImage(); };
    EXPECT_EQ(shown(), picture("New").pixmap(24).toImage());
    button.setEnabled(false);
    EXPECT_EQ(shown(), picture("NewX").pixmap(24).toImage());
    button.setEnabled(true);
    EXPECT_EQ(shown(), picture("New").pixmap(24).toImage());
    EXPECT_FALSE(button.toolTip().isEmpty()); // a picture alone tells a screen reader nothing
}

// Enter presses the focused button of a window as Space does; in a dialog it is left to the dialog's default button.
TEST(PictureButton, EnterPressesItOutsideADialog)
{
    for (const bool inDialog : {false, true}) {
        // The pointer owns the window and the window owns the button as its child, so both go at
        // the end of each round.
        std::unique_ptr<QWidget> window(inDialog ? new QDialog : new QWidget);
        auto* button = new PictureButton("New", "NewX", window.get());
        window->show();
        QApplication::setActiveWindow(window.get());
        button->setFocus();
        QSignalSpy pressed(button, &PictureButton::triggered);
        // Return and the keypad's Enter are separate keys to Qt, hence two presses expected
        // outside a dialog and none inside.
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter);
        EXPECT_EQ(pressed.count(), inDialog ? 0 : 2) << inDialog;
    }
}

TEST(DatePicker, ShowsTheShortDateAndSignalsOnlyRealChanges)
{
    DatePicker picker;
    QSignalSpy changed(&picker, &DatePicker::changed);
    picker.setDate(QDate(2026, 3, 5));
    picker.setDate(QDate(2026, 3, 5));
    picker.setDate(QDate()); // a picker that must hold a date keeps it
    // Only the first call counts: the second repeats the date and the third brings no date.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(picker.date(), QDate(2026, 3, 5));
    EXPECT_EQ(picker.editor()->text(), "05/03/2026");
}

TEST(DatePicker, OneThatMayBeEmptyIsEmptyUntilTicked)
{
    DatePicker picker;
    picker.setAllowEmpty(true);
    EXPECT_TRUE(picker.isEmpty());
    EXPECT_FALSE(picker.editor()->isEnabled());
    EXPECT_EQ(picker.editor()->text().trimmed(), ""); // no stale day greyed in the box

    // Watches from here on, so that turning on allowEmpty plays no part in the counts below.
    QSignalSpy changed(&picker, &DatePicker::changed);
    picker.setDate(QDate(2026, 1, 31));
    EXPECT_EQ(picker.date(), QDate(2026, 1, 31));
    EXPECT_TRUE(picker.tick()->isChecked());
    picker.setDate(QDate());
    EXPECT_TRUE(picker.isEmpty());
    EXPECT_EQ(picker.editor()->text().trimmed(), "");
    ASSERT_EQ(changed.count(), 2);
    // Emptying is a change like any other and is signalled with an invalid date.
    EXPECT_FALSE(changed.back().front().toDate().isValid());

    picker.show();
    QApplication::setActiveWindow(&picker);
    picker.setFocus();
    // Ticking by hand brings back the last date the picker held, 31 January, and counts as the
    // third change.
    QTest::keyClick(picker.tick(), Qt::Key_Space);
    EXPECT_EQ(picker.date(), QDate(2026, 1, 31));
    EXPECT_EQ(picker.editor()->text(), "31/01/2026");
    EXPECT_EQ(changed.count(), 3);
}

TEST(DatePicker, F4OpensTheCalendarAndEnterTakesTheDay)
{
    DatePicker picker;
    picker.setDate(QDate(2026, 2, 27));
    picker.show();
    QApplication::setActiveWindow(&picker);
    picker.setFocus();
    QTest::keyClick(picker.editor(), Qt::Key_F4);
    auto* calendar = qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 2, 27));
    // setSelectedDate() moves the selection without activating the day; Enter below does that and
    // closes the popup.
    calendar->setSelectedDate(QDate(2026, 3, 2));
    // The key goes to the inner widget that has the calendar's focus, or to the calendar itself
    // where there is none, since focusWidget() may be null.
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Return);
    EXPECT_EQ(picker.date(), QDate(2026, 3, 2));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(DatePicker, TabLeavesTheDateFromAnyOfItsParts)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* picker = new DatePicker(&window);
    auto* after = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    picker->editor()->setFocus();
    // On the day, a plain QDateTimeEdit would answer Tab by moving to the month; here the first
    // Tab has to reach the next field.
    picker->editor()->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(picker->editor(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    picker->editor()->setFocus();
    QTest::keyClick(picker->editor(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
}

namespace darvolex {
// Lets gtest print a Moment in failure messages as date and time. It has to stand in Moment's own
// namespace, where gtest finds it by argument-dependent lookup.
void PrintTo(const Moment& moment, std::ostream* out)
{
    *out << moment.date.toString(Qt::ISODate).toStdString() << ' ' << moment.time.toString().toStdString();
}
} // namespace darvolex

// A stored value's time of day stays while the clerk leaves the date alone or picks another day; a plain date from
// the program is a day at 00:00.
TEST(DatePicker, KeepsTheTimeOfDayOfTheValueItWasGiven)
{
    const Moment stored{QDate(2026, 3, 5), QTime(14, 30, 15)};
    // Opens the popup and emits the calendar's own signal in place of a double click or Enter on 9
    // March. The ASSERT leaves only this lambda, so the checks after act() still run if no
    // calendar opened.
    const auto pickInCalendar = [](DatePicker& picker) {
        picker.show();
        QApplication::setActiveWindow(&picker);
        picker.openCalendar();
        auto* calendar = qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget());
        ASSERT_NE(calendar, nullptr);
        emit calendar->activated(QDate(2026, 3, 9));
    };
    // act is what happens to a picker already holding stored, and expected is the whole value it
    // must have afterwards.
    struct Case {
        const char* what;
        bool allowEmpty;
        std::function<void(DatePicker&)> act;
        Moment expected;
    };
    for (const Case& c : {
             Case{"untouched", false, [](DatePicker&) {}, stored},
             Case{"another day typed", false,
                  [](DatePicker& picker) {
                      picker.show();
                      QApplication::setActiveWindow(&picker);
                      picker.editor()->setFocus();
                      picker.editor()->setCurrentSection(QDateTimeEdit::DaySection);
                      // Up steps the current section, so 5 March becomes 6 March.
                      QTest::keyClick(picker.editor(), Qt::Key_Up);
                  },
                  Moment{QDate(2026, 3, 6), QTime(14, 30, 15)}},
             Case{"another day from the calendar", false, pickInCalendar, Moment{QDate(2026, 3, 9), QTime(14, 30, 15)}},
             Case{"a plain date from the program", false, [](DatePicker& picker) { picker.setDate(QDate(2026, 4, 1)); },
                  Moment{QDate(2026, 4, 1)}},
             Case{"no date, where one is required", false, [](DatePicker& picker) { picker.setMoment({}); }, stored},
             Case{"untouched, may be empty", true, [](DatePicker&) {}, stored},
             Case{"emptied", true, [](DatePicker& picker) { picker.setMoment({}); }, Moment{}},
             Case{"unticked and ticked again", true,
                  [](DatePicker& picker) {
                      // Unticking empties the picker, yet it remembers the value with its time, so
                      // ticking again restores 14:30:15 as well as the day.
                      picker.tick()->setChecked(false);
                      picker.tick()->setChecked(true);
                  },
                  stored},
         }) {
        SCOPED_TRACE(c.what);
        DatePicker picker;
        // Set before the value, so that the case starts from stored with its rule on emptiness
        // already in place.
        picker.setAllowEmpty(c.allowEmpty);
        picker.setMoment(stored);
        c.act(picker);
        EXPECT_EQ(picker.moment(), c.expected);
        EXPECT_EQ(picker.date(), c.expected.date);
    }
}

// Clerks type a date whole, with the separator of their habit or none; a text that is no date leaves the date as
// it was and says so once, and a picker that may be empty is emptied by rubbing the date out.
TEST(DatePicker, TakesADateTypedWholeAndRefusesOneThatIsNoDate)
{
    // The date each case starts from, and so the expected one wherever the typing is refused.
    const QDate shown(2026, 12, 5);
    const QString refusal = QStringLiteral("Invalid date... Type the day, month and year as dd/mm/yyyy.");
    // typed is sent key by key, "\b" being one Backspace. expected is what the picker holds after
    // Tab, an invalid QDate meaning empty. refused tells whether the message and the return of the
    // keyboard are due.
    struct Case {
        const char* typed;
        bool allowEmpty;
        QDate expected;
        bool refused;
    };
    // 29/02 passes for 2028, a leap year, and not for 2026. A year of two digits is refused rather
    // than completed, and rubbing the date out is refused where a date is required.
    for (const Case& c : {
             Case{"29/11/2026", false, QDate(2026, 11, 29), false},
             Case{"29-11-2026", false, QDate(2026, 11, 29), false},
             Case{"29.11.2026", true, QDate(2026, 11, 29), false},
             Case{"29112026", false, QDate(2026, 11, 29), false},
             Case{"1/3/2026", true, QDate(2026, 3, 1), false},
             Case{"31/02/2026", false, shown, true},
             Case{"31/02/2026", true, shown, true},
             Case{"29/02/2028", false, QDate(2028, 2, 29), false},
             Case{"29/02/2026", false, shown, true},
             Case{"5/3/26", false, shown, true},
             Case{"\b", true, QDate(), false},
             Case{"\b", false, shown, true},
         }) {
        SCOPED_TRACE(std::string(c.typed) + (c.allowEmpty ? ", may be empty" : ""));
        QWidget window;
        auto* picker = new DatePicker(&window);
        auto* after = new QLineEdit(&window);
        picker->setAllowEmpty(c.allowEmpty);
        picker->setMoment({shown, QTime(14, 30)});
        window.show();
        QApplication::setActiveWindow(&window);
        picker->editor()->setFocus();
        // Created after the starting value is set, so it counts only what the typing changes.
        QSignalSpy changed(picker, &DatePicker::changed);
        Script script;
        // Half-typed text such as "31/02/2" passes through the editor here and must be neither
        // refused nor corrected yet.
        QTest::keyClicks(picker->editor(), c.typed);
        // The typing shows as typed, a day that the month lacks included.
        if (*c.typed != '\b') {
            EXPECT_EQ(picker->editor()->text(), QLatin1String(c.typed));
        }
        // Leaving by Tab is what has the typing read as a date.
        QTest::keyClick(picker->editor(), Qt::Key_Tab);
        // Lets posted events run, so that the focus checks see where the keyboard ends up.
        QApplication::processEvents();
        // A refused date keeps the keyboard, for the clerk to type it again.
        EXPECT_TRUE(c.refused ? picker->editor()->hasFocus() : after->hasFocus());
        EXPECT_EQ(picker->date(), c.expected);
        EXPECT_EQ(script.texts(), c.refused ? QStringList{refusal} : QStringList());
        // A refusal leaves the date as it was and must not signal a change; a date that is taken
        // signals once, not once per key.
        EXPECT_EQ(changed.count(), c.expected == shown ? 0 : 1);
        // The time of day stays with a typed day.
        EXPECT_EQ(picker->moment(), (c.expected.isValid() ? Moment{c.expected, QTime(14, 30)} : Moment{}));
        // After a refusal the box shows the old date again, not the refused text. An empty picker
        // may leave blanks in the box, hence trimmed().
        EXPECT_EQ(picker->editor()->text().trimmed(), c.expected.isValid() ? c.expected.toString("dd/MM/yyyy") : "");
    }
}

/// A picker that shows 05/12/2026 and has the keyboard, and a box after it to leave it for.
struct TypingWindow {
    // Sets the date before the editor gets the focus, so the typing in the tests starts over a
    // finished 05/12/2026.
    TypingWindow()
    {
        picker->setDate(QDate(2026, 12, 5));
        window.show();
        QApplication::setActiveWindow(&window);
        picker->editor()->setFocus();
    }
    // Declared first, because the picker and the box are built as its children; it also deletes
    // them.
    QWidget window;
    DatePicker* picker = new DatePicker(&window);
    QLineEdit* after = new QLineEdit(&window);
};

// The typing counts however the clerk leaves it, and Escape gives the date back.
TEST(DatePicker, TakesTheTypingOnEveryWayOutAndEscapeDropsIt)
{
    struct Case {
        const char* what;
        // Does the leaving. It gets both the picker and the box after it, and each case uses the
        // one it needs.
        std::function<void(DatePicker&, QLineEdit&)> leave;
        QDate expected;
    };
    for (const Case& c : {
             Case{"a click elsewhere", [](DatePicker&, QLineEdit&other) { other.setFocus(Qt::MouseFocusReason); },
                  QDate(2026, 11, 29)},
             Case{"Enter", [](DatePicker&picker, QLineEdit&) { QTest::keyClick(picker.editor(), Qt::Key_Return); },
                  QDate(2026, 11, 29)},
             Case{"an Alt letter",
                  [](DatePicker&picker, QLineEdit&) { QTest::keyClick(picker.editor(), Qt::Key_S, Qt::AltModifier); },
                  QDate(2026, 11, 29)},
             Case{"Escape", [](DatePicker&picker, QLineEdit&) { QTest::keyClick(picker.editor(), Qt::Key_Escape); },
                  QDate(2026, 12, 5)},
         }) {
        SCOPED_TRACE(c.what);
        TypingWindow typing;
        DatePicker* picker = typing.picker;
        QLineEdit* other = typing.after;
        QTest::keyClicks(picker->editor(), "29/11/2026");
        EXPECT_EQ(picker->editor()->text(), "29/11/2026");
        // No events are processed between this and the checks, so each way out has to take or drop
        // the typing at once.
        c.leave(*picker, *other);
        EXPECT_EQ(picker->date(), c.expected);
        EXPECT_EQ(picker->editor()->text(), c.expected.toString("dd/MM/yyyy"));
    }
}

// A click elsewhere takes the typing too: a refused date has the keyboard back once its message is answered.
TEST(DatePicker, ARefusedDateLeftByAClickGetsTheKeyboardBack)
{
    TypingWindow typing;
    Script script;
    QTest::keyClicks(typing.picker->editor(), "31/02/2026");
    // Moves the focus as a click would, with the impossible date still in the editor.
    typing.after->setFocus(Qt::MouseFocusReason);
    // Gives a focus change that was put off until after the message its chance to run.
    QApplication::processEvents();
    // One message only, though the focus leaves the editor and returns to it.
    EXPECT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(typing.picker->editor()->hasFocus());
    EXPECT_EQ(typing.picker->date(), QDate(2026, 12, 5));
}

// On many keyboards a digit or a separator takes Shift or AltGr: a key of that kind pressed alone before each
// character, as Caps Lock, goes on with the typing rather than taking the date typed so far.
TEST(DatePicker, TakesADateWhoseCharactersAreTypedWithShift)
{
    for (const Qt::Key modifierKey : {Qt::Key_Shift, Qt::Key_AltGr, Qt::Key_CapsLock}) {
        SCOPED_TRACE(modifierKey);
        TypingWindow typing;
        DatePicker* picker = typing.picker;
        Script script;
        // Sends the modifier key by itself, as a press or a release of its own, straight to the
        // editor.
        const auto sendAlone = [picker, modifierKey](QEvent::Type type) {
            QKeyEvent key(type, modifierKey, Qt::NoModifier);
            QApplication::sendEvent(picker->editor(), &key);
        };
        // For each character the modifier goes down, the character is typed and the modifier comes
        // up, so the editor sees ten such interruptions within one date.
        for (const char character : std::string("29/11/2026")) {
            sendAlone(QEvent::KeyPress);
            QTest::keyClick(picker->editor(), character);
            sendAlone(QEvent::KeyRelease);
        }
        QTest::keyClick(picker->editor(), Qt::Key_Tab);
        EXPECT_EQ(picker->date().toString("dd/MM/yyyy"), "29/11/2026");
        EXPECT_EQ(script.texts(), QStringList());
    }
}

// A date pasted with Ctrl+V or Shift+Insert, as from a mail or a sheet's cell, is taken as one typed: whole, over
// what was typed before it, or refused in words, and never dropped without a word.
TEST(DatePicker, TakesAPastedDateAsATypedOne)
{
    // typedBefore is typed ahead of the paste. shown lists the messages expected and is empty
    // where the date is taken.
    struct Case {
        const char* typedBefore;
        const char* pasted;
        QKeyCombination keys;
        QDate expected;
        QStringList shown;
    };
    // A blank or line break copied along with the date is dropped. In the third case "2" is
    // already in the box and the paste replaces it: joined, they would read "231/12/9999". A month
    // in letters is refused and the starting date stays.
    for (const Case& c : {
             Case{"", "29.11.2026\n", Qt::ControlModifier | Qt::Key_V, QDate(2026, 11, 29), {}},
             Case{"", " 01/01/1900", Qt::ShiftModifier | Qt::Key_Insert, QDate(1900, 1, 1), {}},
             Case{"2", "31/12/9999", Qt::ControlModifier | Qt::Key_V, QDate(9999, 12, 31), {}},
             Case{"",
                  "29 Nov 2026",
                  Qt::ControlModifier | Qt::Key_V,
                  QDate(2026, 12, 5),
                  {"Invalid date... Type the day, month and year as dd/mm/yyyy."}},
         }) {
        SCOPED_TRACE(c.pasted);
        TypingWindow typing;
        DatePicker* picker = typing.picker;
        // The clipboard is shared by the whole program, so each case fills it anew.
        QApplication::clipboard()->setText(c.pasted);
        Script script;
        QTest::keyClicks(picker->editor(), c.typedBefore);
        QTest::keyClick(picker->editor(), c.keys.key(), c.keys.keyboardModifiers());
        QTest::keyClick(picker->editor(), Qt::Key_Tab);
        EXPECT_EQ(picker->date().toString("dd/MM/yyyy"), c.expected.toString("dd/MM/yyyy"));
        EXPECT_EQ(script.texts(), c.shown);
    }
}

TEST(ColumnCombo, EntriesAreTheirFirstColumn)
{
    ColumnCombo combo;
    // An entry of one column; its second cell reads as empty below.
    combo.addItem(" ");
    combo.addRow({"A1", "Exempted under schedule A"});
    combo.addRow({"B2", "Exempted under schedule B"});
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), "A1");
    EXPECT_EQ(combo.cell(2, 1), "Exempted under schedule B");
    EXPECT_EQ(combo.cell(0, 1), "");
    combo.setCurrentIndex(2);
    EXPECT_EQ(combo.currentText(), "B2");
}

TEST(Capitals, TypedLettersBecomeCapitalsAndAssignedTextStays)
{
    QLineEdit box;
    typeInCapitals(&box);
    // Letters are raised as they are typed; the hyphen and the digit pass unchanged.
    QTest::keyClicks(&box, "abc-1x");
    EXPECT_EQ(box.text(), "ABC-1X");
    // Text set by code does not come from the keyboard and keeps its case, so a stored value is
    // not altered by being shown.
    box.setText("mixed Case");
    EXPECT_EQ(box.text(), "mixed Case");
}
