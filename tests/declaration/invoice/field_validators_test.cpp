#include "declaration/editor/field_validators.h"
#include "platform/data/recordset.h"
#include "platform/ui/colours.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace darvolex::declaration {

namespace {

using ui::colour::Error;
using ui::colour::Mandatory;
using ui::colour::Normal;

/// A box on page 2 of SSTab1, with the page 0 in front, and a table of two currency codes.
class FieldCheck : public testing::Test
{
protected:
    FieldCheck()
    {
        tabs.setObjectName("SSTab1");
        for (int i = 0; i < 3; ++i)
            tabs.addTab(new QWidget, QString::number(i));
        box = new QLineEdit(tabs.widget(2));
        codes.addNew();
        codes.setValue("Code", "USD");
        codes.update();
        codes.addNew();
        codes.setValue("Code", "O'B");
        codes.update();
        tabs.show();
        QApplication::setActiveWindow(&tabs);
    }

    void enter(const QString& text, int colour = Normal)
    {
        tabs.setCurrentIndex(0);
        box->setText(text);
        ui::setBackColour(box, colour);
        script.clear();
    }

    /// The check failed with this message, page 2 in front and the box light red.
    void expectRefused(bool refused, const QString& message)
    {
        EXPECT_TRUE(refused);
        EXPECT_EQ(script.texts(), QStringList{message});
        EXPECT_EQ(tabs.currentIndex(), 2);
        EXPECT_EQ(ui::backColour(box), Error);
    }

    QTabWidget tabs;
    QLineEdit* box;
    data::Recordset codes = data::Recordset::fabricate({{"Code"}});
    ui::Script script;
};

TEST_F(FieldCheck, TextAndNumbers)
{
    enter("   ");
    expectRefused(CheckMandatoryText(*box, "Job No is mandatory...", 2), "Job No is mandatory...");
    EXPECT_TRUE(box->hasFocus());
    enter("0");
    EXPECT_FALSE(CheckMandatoryText(*box, "Job No is mandatory...", 2));
    EXPECT_EQ(ui::backColour(box), Mandatory);

    for (const char* wrong : {"-1", "abc"}) {
        enter(wrong);
        expectRefused(CheckMandatoryNumber(*box, "empty", "invalid", 2), "invalid");
    }
    enter("");
    expectRefused(CheckMandatoryNumberPlain(*box, "empty", "invalid", 2), "empty");
    enter(" 12.5 ", Error);
    EXPECT_FALSE(CheckMandatoryNumber(*box, "empty", "invalid", 2));
    EXPECT_EQ(ui::backColour(box), Mandatory);
    enter("0", Error);
    EXPECT_FALSE(CheckMandatoryNumberPlain(*box, "empty", "invalid", 2));
    EXPECT_EQ(ui::backColour(box), Normal);
    EXPECT_EQ(box->text(), "0") << "a check changes no text";
}

TEST_F(FieldCheck, Codes)
{
    enter("");
    expectRefused(CheckCodeExists(*box, codes, "Code", "empty", "unknown", 2, CodeMode::Mandatory), "empty");
    enter("  "); // blanks are a code that is not there
    expectRefused(CheckCodeExists(*box, codes, "Code", "empty", "unknown", 2, CodeMode::Mandatory), "unknown");
    enter("EUR");
    expectRefused(CheckCodeExistsPlain(*box, codes, "Code", "empty", "unknown", 2, CodeMode::Optional), "unknown");
    EXPECT_FALSE(box->hasFocus()) << "the caller places the keyboard";

    enter("", Error);
    EXPECT_FALSE(CheckCodeExists(*box, codes, "Code", "empty", "unknown", 2, CodeMode::Optional));
    EXPECT_EQ(ui::backColour(box), Error) << "an empty optional code keeps its colour";
    EXPECT_TRUE(script.shown().empty());

    enter(" usd ");
    EXPECT_FALSE(CheckCodeExists(*box, codes, "Code", "empty", "unknown", 2, CodeMode::Mandatory));
    EXPECT_EQ(ui::backColour(box), Mandatory);
    enter("O'B");
    EXPECT_FALSE(CheckCodeExistsPlain(*box, codes, "Code", "empty", "unknown", 2, CodeMode::Mandatory));
    EXPECT_EQ(ui::backColour(box), Normal);
    EXPECT_EQ(codes.count(), 1) << "the look-up's filter stays";
}

} // namespace

} // namespace darvolex::declaration
