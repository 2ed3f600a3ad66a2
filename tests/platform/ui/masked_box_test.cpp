#include "platform/ui/colours.h"
#include "platform/ui/field_events.h"
#include "platform/ui/masked_box.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using darvolex::ui::MaskedBox;

namespace {

struct MaskCase {
    const char* mask;
    const char* assigned;
    const char* text;
};

class MaskedText : public testing::TestWithParam<MaskCase>
{
};

} // namespace

TEST_P(MaskedText, HoldsLiteralsAndBlanksAtFullLength)
{
    MaskedBox box;
    box.setMask(GetParam().mask);
    box.setText(GetParam().assigned);
    EXPECT_EQ(box.text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MaskedText,
                         testing::Values(MaskCase{"####.## ###", "", "    .      "},
                                         MaskCase{"####.## ##", "", "    .     "},
                                         MaskCase{"####.##.## ##", "", "    .  .     "},
                                         MaskCase{"####.## ###", "8471.30 100", "8471.30 100"},
                                         MaskCase{"####.## ###", "    .      ", "    .      "},
                                         MaskCase{"####.## ###", "0901", "0901.      "},
                                         MaskCase{"####.## ###", "8471.30 1009", "8471.30 100"},
                                         MaskCase{"AA-9999", "my-0012", "my-0012"}));

struct TypedCase {
    const char* mask;
    const char* typed;
    const char* text;
};

class TypedText : public testing::TestWithParam<TypedCase>
{
};

TEST_P(TypedText, FillsThePlacesAndStepsOverTheLiterals)
{
    MaskedBox box;
    box.setMask(GetParam().mask);
    box.show();
    QApplication::setActiveWindow(&box);
    box.selectAll();
    QTest::keyClicks(box.line(), GetParam().typed);
    EXPECT_EQ(box.text(), GetParam().text) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedText,
    testing::Values(TypedCase{"####.## ###", "847130100", "8471.30 100"},
                    // The literals typed as well, as the code is printed: each stands in its own place.
                    TypedCase{"####.## ###", "8471.30 100", "8471.30 100"},
                    TypedCase{"####.##.## ##", "8542.31.00 00", "8542.31.00 00"},
                    TypedCase{"AA-9999", "my-0012", "my-0012"},
                    // A literal typed early jumps to its place and leaves the places before it blank.
                    TypedCase{"####.## ###", "84.30 1", "84  .30 1  "},
                    // A letter is refused where a digit belongs.
                    TypedCase{"####.## ###", "84x71", "8471.      "}));

TEST(MaskedBox, BackspaceDeleteAndPasteEditThePlacesAndKeepTheLiterals)
{
    MaskedBox box;
    box.setMask("####.## ###");
    box.setText("8471.30 100");
    box.show();
    QApplication::setActiveWindow(&box);
    QLineEdit* line = box.line();
    line->setFocus();
    line->end(false);
    // Backspace blanks the place behind the caret and steps back over a literal.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "8471.3     ");
    QTest::keyClicks(line, "9 1");
    EXPECT_EQ(box.text(), "8471.39 1  ");
    // Delete blanks the place under the caret, which stays.
    line->home(false);
    QTest::keyClick(line, Qt::Key_Delete);
    EXPECT_EQ(box.text(), " 471.39 1  ");
    QTest::keyClicks(line, "5");
    EXPECT_EQ(box.text(), "5471.39 1  ");
    // A pasted code replaces the whole selected text, whether or not it holds the literals.
    for (const auto& [pasted, text] : {std::pair{"0901.20 000", "0901.20 000"}, std::pair{"090120", "0901.20    "}}) {
        QApplication::clipboard()->setText(pasted);
        box.selectAll();
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), text) << pasted;
    }
}

TEST(MaskedBox, SignalsAChangeOnlyWhenTheTextIsDifferent)
{
    MaskedBox box;
    box.setMask("####.## ###");
    QSignalSpy changed(&box, &MaskedBox::changed);
    box.setText("    .      ");
    box.setText("");
    EXPECT_EQ(changed.count(), 0);
    box.setText("0901.20 000");
    box.setText("0901.20 000");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().front().toString(), "0901.20 000");
}

TEST(MaskedBox, WithoutALayoutTheMaximumLengthCutsAssignedText)
{
    MaskedBox box;
    box.setMaxLength(5);
    box.setText("SCN123456");
    EXPECT_EQ(box.text(), "SCN12");
}

TEST(MaskedBox, SelectAllTakesTheKeyboardAndMarksTheWholeLayout)
{
    MaskedBox box;
    box.setMask("####.## ###");
    box.setText("8471.30 100");
    box.show();
    QApplication::setActiveWindow(&box);
    box.selectAll();
    EXPECT_TRUE(box.line()->hasFocus());
    EXPECT_EQ(box.line()->selectedText(), "8471.30 100");
}

TEST(MaskedBox, TakesTheColourItIsGiven)
{
    MaskedBox box;
    box.setMask("####.## ###");
    darvolex::ui::setBackColour(&box, darvolex::ui::colour::Error);
    EXPECT_EQ(box.line()->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(darvolex::ui::backColour(&box), darvolex::ui::colour::Error);
}

TEST(MaskedBox, SelectingAllAsTheKeyboardArrivesKeepsTheSelection)
{
    // The entry windows select a box's whole text from its enter handler; Qt's own handling of the arriving
    // keyboard must not put the caret back on the first blank afterwards.
    QWidget form;
    auto* before = new QLineEdit(&form);
    auto* box = new MaskedBox(&form);
    box->move(0, 40);
    box->setMask("####.## ###");
    box->setText("8471.30 100");
    darvolex::ui::onEnter(box, [box] { box->selectAll(); });
    form.show();
    QApplication::setActiveWindow(&form);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        before->setFocus(Qt::TabFocusReason);
        if (key == Qt::Key_Backtab)
            QWidget::setTabOrder(box, before); // the box comes back from the other side
        QTest::keyClick(before, key);
        ASSERT_TRUE(box->line()->hasFocus());
        QApplication::processEvents();
        EXPECT_EQ(box->line()->selectedText(), "8471.30 100") << (key == Qt::Key_Tab ? "Tab" : "Backtab");
    }
}
