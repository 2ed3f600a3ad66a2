#include "platform/ui/colours.h"
#include "platform/ui/field_events.h"
#include "platform/ui/masked_box.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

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

TEST(MaskedBox, TypingFillsThePlacesAndStepsOverTheLiterals)
{
    MaskedBox box;
    box.setMask("####.## ###");
    box.show();
    box.line()->setFocus();
    box.line()->home(false);
    QTest::keyClicks(box.line(), "847130100");
    EXPECT_EQ(box.text(), "8471.30 100");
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
