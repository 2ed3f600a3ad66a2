#include "page_office.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace darvolex::declaration::test {

namespace {

TEST(ClausePage, ACodeBringsItsWordingAndAQuestionMarkKeepsATypedOne)
{
    PageOffice office;
    EditorPage* page = office.place(makeClausePage(*office.context, nullptr), 8);
    office.clear(*page);
    auto* details = control<QPlainTextEdit>(page, "txtClauseDtls");
    auto* subject = control<QLabel>(page, "lblClause");

    type(page, "txtClause", " lc1 ");
    EXPECT_EQ(subject->text(), "Letter of credit");
    EXPECT_EQ(details->toPlainText(), "Shipped under L/C 42");

    details->setPlainText("Typed by hand");
    type(page, "txtClause", "?");
    EXPECT_EQ(subject->text(), "");
    EXPECT_EQ(details->toPlainText(), "Typed by hand");

    type(page, "txtClause", "NOSUCH");
    EXPECT_EQ(details->toPlainText(), "");

    type(page, "txtClause", "?");
    details->setPlainText("Line one\nLine two");
    store::Declaration entered;
    page->collectDeclaration(entered);
    auto* fresh = office.place(makeClausePage(*office.context, nullptr), 9);
    office.show(*fresh, entered);
    store::Declaration shown;
    fresh->collectDeclaration(shown);
    EXPECT_EQ(shown.clauseCode, "?");
    EXPECT_EQ(shown.clauseDetails, "Line one\nLine two");

    fresh->setViewOnly(true);
    EXPECT_FALSE(control<QWidget>(fresh, "Frame6")->isEnabled());
}

} // namespace

} // namespace darvolex::declaration::test
