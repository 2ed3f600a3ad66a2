/*
 * Stores registrations, messages, lines and queries in a test office, has the response tree built
 * from them and compares its nested sets with the stored rows. A registration stands at the top,
 * its messages hang under it in CusErr, and a message carries the chapters Item, Query and MSGAAP.
 * A chapter belongs to the row its parent set stands on, so a test places the parent before it
 * reads one. The window tests look at such data through the grid, and one of them covers what the
 * clerk sees when building fails.
 */
#include "platform/ui/column_widths.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/values/error.h"
#include "responses/response_detail_window.h"
#include "responses/response_details.h"
#include "responses_fixture.h"
#include "shared/recordset_access.h"

#include <QApplication>
#include <QCheckBox>
#include <QTreeView>

namespace darvolex::test {
namespace {

using responses::buildResponseDetailTree;

/// The texts of one field down the rows of a set.
QStringList texts(data::Recordset& set, const QString& field)
{
    QStringList values;
    // The walk leaves the set behind its last row, so a caller that wants a chapter afterwards has
    // to place the set on a row again.
    for (set.moveFirst(); !set.atEnd(); set.moveNext())
        values << set.text(field);
    return values;
}

class ResponseDetails : public ResponsesTest
{
protected:
    data::Recordset build(const QString& jobNo)
    {
        // The codes are read anew at each call, so addQueryCode has to run before build for a
        // description to show.
        data::Recordset codes = OpenMasterRecordset("SELECT * FROM SYSPARA2 WHERE TYPE = 'QC'");
        return buildResponseDetailTree(jobNo, codes);
    }
};

TEST_P(ResponseDetails, HangsEachMessagesLinesQueriesAndTextUnderIt)
{
    addRegistration({.jobNo = "A1", .regNo = "B12345", .duty = 1.5});
    // A second registration of the same job adds no second top row: the tree keeps one, here with
    // B12345.
    addRegistration({.jobNo = "A1", .regNo = "SECOND"});
    addMessage({.jobNo = "A1", .counter = 1, .msgType = "963", .remark = "REJECTED", .despatch = "Call the office"});
    addMessage({.jobNo = "A1", .counter = 2, .status = "Q", .remark = "QUERY", .snrf = "S2"});
    // Stored for branch PG while the fixture works in KL, so this message is left out and the
    // messages below end at 2.
    addMessage({.jobNo = "A1", .counter = 3, .remark = "OTHER BRANCH", .branch = "PG"});
    addLine("A1", 1, 7, "E01", "Item 7", "Bad tariff");
    // Item_No repeats the stored numbers 7 and 3, while Line_No is counted afresh as 1 and 2. The
    // rows are therefore not sorted by their stored number.
    addLine("A1", 1, 3, "E02", "Item 3", "Bad weight");
    addLine("A1", 2, 1, "I01", "Noted");
    addQuery("A1", "2", "Q2");
    // Q2 is stored before Q1, yet the chapter lists Q1 first. Only Q1 gets a description; Q2 must
    // stay in the list with an empty one.
    addQuery("A1", "2", "Q1");
    addQueryCode("Q1", "Produce the invoice");

    data::Recordset tree = build("A1");
    ASSERT_EQ(tree.count(), 1);
    tree.moveFirst();
    EXPECT_EQ(tree.text("AA_REGNo"), "B12345");
    EXPECT_EQ(tree.text("AA_Date"), "02/03/2026");
    EXPECT_EQ(tree.value("Duty").number(), 1.5);

    data::Recordset& messages = tree.chapter("CusErr");
    EXPECT_EQ(texts(messages, "Line_No"), QStringList({"1", "2"}));
    // The key is the job number followed directly by the counter: A1 and 1 give A11.
    EXPECT_EQ(texts(messages, "Key"), QStringList({"A11", "A12"}));
    // The first message has an empty status, which stays empty here, although RespStatusText turns
    // an empty text into NORMAL.
    EXPECT_EQ(texts(messages, "RespStatus"), QStringList({"", "QUERY"}));
    EXPECT_EQ(texts(messages, "Pro_Date"), QStringList({"03/03/2026", "03/03/2026"}));

    // texts() has run messages past its end; without this move there is no current row whose
    // chapters could be read.
    messages.moveFirst();
    EXPECT_EQ(texts(messages.chapter("Item"), "Line_No"), QStringList({"1", "2"}));
    EXPECT_EQ(texts(messages.chapter("Item"), "Item_No"), QStringList({"7", "3"}));
    EXPECT_EQ(texts(messages.chapter("Item"), "Error"), QStringList({"Bad tariff", "Bad weight"}));
    EXPECT_EQ(texts(messages.chapter("MSGAAP"), "AAP"), QStringList({"Call the office"}));
    EXPECT_TRUE(messages.chapter("Query").isEmpty());

    messages.moveNext();
    EXPECT_EQ(texts(messages.chapter("Item"), "Line_No"), QStringList({"1"}));
    EXPECT_EQ(texts(messages.chapter("Query"), "Query_Code"), QStringList({"Q1", "Q2"}));
    EXPECT_EQ(texts(messages.chapter("Query"), "Line_No"), QStringList({"1", "2"}));
    EXPECT_EQ(texts(messages.chapter("Query"), "Query_Desc"), QStringList({"Produce the invoice", ""}));
    EXPECT_TRUE(messages.chapter("MSGAAP").isEmpty());
}

TEST_P(ResponseDetails, QueryRowWithoutCodeHidesNoOtherQuery)
{
    addRegistration({.jobNo = "A1"});
    addMessage({.jobNo = "A1"});
    addQuery("A1", "1", "Q7");
    addQuery("A1", "1", Value());
    addQuery("A1", "1", "");

    data::Recordset tree = build("A1");
    tree.moveFirst();
    data::Recordset& messages = tree.chapter("CusErr");
    messages.moveFirst();
    EXPECT_EQ(texts(messages.chapter("Query"), "Query_Code"), QStringList({"Q7"}));
    EXPECT_EQ(texts(messages.chapter("Query"), "Line_No"), QStringList({"1"}));
}

TEST_P(ResponseDetails, ShowsNothingWithoutARegistrationThatHasAMessageType)
{
    // A1 fails on its Null message type even though a message is stored for it; A2 has a type but
    // lies in another branch.
    addRegistration({.jobNo = "A1", .msgType = Value()});
    addMessage({.jobNo = "A1"});
    addRegistration({.jobNo = "A2", .branch = "PG"});
    EXPECT_TRUE(build("A1").isEmpty());
    EXPECT_TRUE(build("A2").isEmpty());
}

TEST_P(ResponseDetails, RefusesAMessageWithoutCounter)
{
    addRegistration({.jobNo = "A1"});
    addMessage({.jobNo = "A1", .counter = Value()});
    EXPECT_THROW(build("A1"), Error);
}

TEST_P(ResponseDetails, LongJobNumberAndCounterMakeAWholeKey)
{
    addRegistration({.jobNo = "KL/2026/0000123"});
    // The 15 characters of the job number and the 10 digits of the counter must arrive as 25
    // characters, with nothing cut off.
    addMessage({.jobNo = "KL/2026/0000123", .counter = 1234567890});
    data::Recordset tree = build("KL/2026/0000123");
    tree.moveFirst();
    EXPECT_EQ(texts(tree.chapter("CusErr"), "Key"), QStringList({"KL/2026/00001231234567890"}));
}

TEST_P(ResponseDetails, WindowOpensCollapsedAndExpandsEveryLevelOnRequest)
{
    addRegistration({.jobNo = "A1"});
    addMessage({.jobNo = "A1", .despatch = "Call the office"});
    addLine("A1", 1, 1, "E01", "Item 1");
    responses::ResponseDetailWindow window("A1");
    EXPECT_EQ(window.windowTitle(), "RESPONSE DETAILS - A1");
    QTreeView* view = window.grid()->view();
    window.show();
    // Qt reports a focus widget only inside the active window, so the window is shown and
    // activated before the check.
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(QApplication::focusWidget(), view); // the keyboard starts in the answers
    const QModelIndex registration = view->model()->index(0, 0);
    EXPECT_FALSE(view->isExpanded(registration));
    window.findChild<QCheckBox*>("chkExpandAllRows")->click();
    EXPECT_TRUE(view->isExpanded(registration));
    // The second click unticks the box again, which has to close what the first one opened.
    window.findChild<QCheckBox*>("chkExpandAllRows")->click();
    EXPECT_FALSE(view->isExpanded(registration));
}

TEST_P(ResponseDetails, CodeAndTextColumnsWidenToTheirLongestValueAndNoOtherChanges)
{
    const QString error = QStringLiteral("TARIFF CODE NOT VALID FOR EXPORT OF THIS GOODS");
    addRegistration({.jobNo = "A1"});
    addMessage({.jobNo = "A1"});
    // The longer code and error stand on the first line and the shorter ones on the second, so a
    // width taken from the last row would fail.
    addLine("A1", 1, 1, "E0213", "Item 1", error);
    addLine("A1", 1, 2, "E01", "Item 2", "Short");
    responses::ResponseDetailWindow window("A1");
    const ui::HierarchicalGrid& grid = *window.grid();
    const QFontMetrics metrics = grid.view()->fontMetrics();
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    // Grid widths are not pixels; columnPixels converts them with the width of a digit, after
    // which they can be compared with the measured text.
    for (const auto& [field, text] : {std::pair{"Res_Code", QString("E0213")}, std::pair{"Error", error}})
        EXPECT_GE(ui::columnPixels(grid.column("Item", field).width, digit), metrics.horizontalAdvance(text)) << field;
    EXPECT_EQ(grid.column("Item", "Desc").width, 2500);   // "Item 1" fits the laid-out width
    EXPECT_EQ(grid.column("Item", "Line_No").width, 350); // numbers keep theirs
}

TEST_P(ResponseDetails, AnswersThatCannotBeReadAreReportedAndNoWindowStays)
{
    addRegistration({.jobNo = "A1"});
    addMessage({.jobNo = "A1", .counter = Value()});
    // The same rows make build throw. Here the error must not leave the call: it ends as one
    // critical message, with no modal window left open.
    responses::showResponseDetails("A1");
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown().front().icon, ui::Icon::Critical);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

DARVOLEX_ON_BOTH_ENGINES(ResponseDetails);

TEST(RespStatusText, NamesOnlyTheExactLetters)
{
    // Capitals and blanks count: "p" and "P " are not the letter P and fall through to NORMAL, as
    // does the unlisted X.
    const std::pair<QString, QString> cases[] = {
        {"P", "P/LESS"}, {"Q", "QUERY"}, {"p", "NORMAL"}, {"P ", "NORMAL"}, {"", "NORMAL"}, {"X", "NORMAL"},
    };
    for (const auto& [status, text] : cases)
        EXPECT_EQ(responses::RespStatusText(status), text) << status.toStdString();
}

} // namespace
} // namespace darvolex::test
