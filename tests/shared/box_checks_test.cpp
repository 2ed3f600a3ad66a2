/*
 * Drives the checks and selection helpers for input boxes through real Qt widgets and reads back
 * text, colours, focus and selection. The number tests change a box's text and let its signal
 * start the check, while a Script takes the messages that would otherwise be shown. The selection
 * tests need a shown and activated window, because Qt gives keyboard focus only there.
 */
#include "platform/ui/masked_box.h"
#include "platform/ui/messages.h"
#include "platform/values/units.h"
#include "shared/box_checks.h"

#include "platform/ui/field_events.h"
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace darvolex {
namespace {

QColor backColour(const QLineEdit& box)
{
    return box.palette().color(QPalette::Base);
}

/// A number box as the item editors wire it: the check runs at every change of its text, also from code.
struct NumberBox {
    explicit NumberBox(bool highlight)
    {
        // textChanged also follows a setText from code, unlike textEdited, so a reset made by the
        // check can call the check again. The outcome must hold after that second pass too.
        QObject::connect(&box, &QLineEdit::textChanged, [this, highlight] { CheckNumericText(box, highlight); });
    }
    QLineEdit box;
};

TEST(NumberBoxes, EmptiedBoxBecomesZeroInTheValidColour)
{
    ui::Script script;
    NumberBox number(false);
    // The box needs a text first: clearing an empty one changes nothing and emits no signal.
    number.box.setText("12");
    number.box.clear();
    EXPECT_EQ(number.box.text(), "0.0000");
    EXPECT_EQ(backColour(number.box), colourFromBgr(0xFFFFFF));
    EXPECT_TRUE(script.shown().empty());
}

TEST(NumberBoxes, RejectedTextIsWarnedAboutResetAndStaysLightRed)
{
    ui::Script script;
    NumberBox number(true);
    number.box.setText("12x");
    EXPECT_EQ(number.box.text(), "0.0000");
    // The colour is written blue, green, red: 0xC0C0FF has full red and 192 of the others. The box
    // keeps it although "0.0000" is itself a number, which would otherwise get the highlight.
    EXPECT_EQ(backColour(number.box), colourFromBgr(0xC0C0FF));
    // The text must contrast with the box: this red has a lightness of 223, so the text has to
    // stay below 128.
    EXPECT_EQ(backColour(number.box).lightness() > 127, number.box.palette().color(QPalette::Text).lightness() < 128);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "Only Number Allowed...");
    EXPECT_EQ(script.shown()[0].title, "Warning");
    EXPECT_EQ(script.shown()[0].icon, ui::Icon::Critical);
}

TEST(NumberBoxes, NumberKeepsItsTextAndTakesTheHighlight)
{
    ui::Script script;
    for (const auto& [highlight, colour] : {std::pair{true, 0xFFFFC0}, std::pair{false, 0xFFFFFF}}) {
        NumberBox number(highlight);
        number.box.setText("-12.5");
        EXPECT_EQ(number.box.text(), "-12.5");
        EXPECT_EQ(backColour(number.box), colourFromBgr(colour));
    }
    EXPECT_TRUE(script.shown().empty());
}

TEST(TextBoxes, SelectAllGivesFocusAndSelectsTheWholeText)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* box = new QLineEdit("KL-0007", &window);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    // A cursor in the middle shows that the selection starts at 0 and not at the cursor.
    box->setCursorPosition(3);
    SelectAllText(*box);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "KL-0007");
    EXPECT_EQ(box->selectionStart(), 0);

    auto* masked = new ui::MaskedBox(&window);
    masked->setMask("####.## ###");
    other->setFocus();
    // Blanks inside the code count as well: every place that the box shows is selected.
    for (const char* code : {"1234.56 789", "12  .56 789"}) {
        masked->setText(code);
        SelectAllMaskText(*masked);
        // The focus lands on the line inside the masked box, not on the box itself, hence the test
        // for an ancestor.
        EXPECT_TRUE(masked->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(masked->line()->selectedText(), code);
    }
}

TEST(TextBoxes, BoxEnteredByAClickKeepsItsWholeTextSelected)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit(&window);
    auto* box = new QLineEdit("KL-0007", &window);
    auto* masked = new ui::MaskedBox(&window);
    masked->setMask("####.## ###");
    masked->setText("1234.56 789");
    for (QWidget* field : {static_cast<QWidget*>(other), static_cast<QWidget*>(box), static_cast<QWidget*>(masked)})
        layout->addWidget(field);
    ui::onEnter(box, [box] { SelectAllText(*box); });
    ui::onEnter(masked, [masked] { SelectAllMaskText(*masked); });
    window.show();
    QApplication::setActiveWindow(&window);
    for (QLineEdit* line : {box, masked->line()}) {
        other->setFocus();
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(20, line->height() / 2));
        // The click gives focus first and then places the cursor, which would undo a selection
        // made on entering. Pending events have to run before the selection is read.
        QApplication::processEvents();
        EXPECT_TRUE(line->hasFocus());
        EXPECT_EQ(line->selectedText(), line->text());
    }

    // Typing that comes in before the click has been handled is kept.
    other->setFocus();
    SelectAllText(*box);
    QTest::keyClicks(box, "KL-9");
    QApplication::processEvents();
    // K replaces the selected KL-0007 and the rest follows it. A selection made late, while the
    // events run, would show up in the next check.
    EXPECT_EQ(box->text(), "KL-9");
    EXPECT_FALSE(box->hasSelectedText());
}

} // namespace
} // namespace darvolex
