/*
 * Exercises the window that lists a branch's jobs with the answer to each, from the database rows
 * through the search controls to the grid, labels and details dialog. A test writes its jobs, then
 * calls open(), sets a range and clicks a search button, and reads the result from a copy of the
 * window's record tree or from the grid model. The clicks are real, so the window's own handlers
 * do the work. Jobs written without an opening date fall on 14 March 2026, which the window treats
 * as today. A last test checks the tint of a message type without a window.
 */
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "responses/inquiry_window.h"
#include "responses/response_grid.h"
#include "responses_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>

namespace darvolex::test {
namespace {

using responses::InquiryWindow;

class Inquiry : public ResponsesTest
{
protected:
    // The setting row is inserted before the window is built, because it decides whether today's
    // jobs are listed at once. Jobs meant to appear on opening must therefore be written before
    // this call. A test that opens twice has to delete the row in between, or the branch would
    // have two.
    InquiryWindow& open(bool showToday = false)
    {
        master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, SHOW_TODAY_JOBS) VALUES ('KL', 'CD2', ?)", {showToday});
        m_window = std::make_unique<InquiryWindow>();
        m_window->show();
        return *m_window;
    }
    // Looks the control up by object name and type. findChild() returns null if either doesn't
    // match, and the callers use the result unchecked.
    template <typename Control>
    Control* control(const char* name) const
    {
        return m_window->findChild<Control*>(QLatin1String(name));
    }
    // Type 0 lists jobs whether sent or not, 1 the sent ones and 2 those not sent. Setting the
    // controls is not enough: the tests still click a search button afterwards.
    void range(QDate start, QDate end, int type = 0)
    {
        control<ui::DatePicker>("DTPStartDate")->setDate(start);
        control<ui::DatePicker>("DTPEndDate")->setDate(end);
        control<QComboBox>("cboType")->setCurrentIndex(type);
    }
    // Walks a clone, so that reading doesn't move the cursor of the window's own tree. A null
    // reads as an empty text here, and a test that cares about the difference has to ask for the
    // value itself.
    QStringList listed(const char* field = "Job_No") const
    {
        data::Recordset tree = m_window->tree().clone();
        QStringList values;
        for (tree.moveFirst(); !tree.atEnd(); tree.moveNext())
            values << tree.text(field);
        return values;
    }
    void search(const QString& text)
    {
        control<QLineEdit>("txtSearch")->setText(text);
        control<QPushButton>("cmdSearch")->click();
    }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }
    // The column is found by field name, so a test doesn't depend on the order of the columns.
    QModelIndex cell(int row, const QString& field) const
    {
        const ui::HierarchicalGrid* grid = m_window->form().SSUltraGrid1;
        return grid->model()->index(row, grid->model()->column(field));
    }
    // Adds a time of day, which the builder's openedOn() is not given, to try the edges of a day.
    void openedAt(const QString& jobNo, const QDateTime& moment) const
    {
        jobs.execute("UPDATE JOBFILE SET OPEN_DATE = ? WHERE JOB_NO = ?", {moment, jobNo});
    }

    std::unique_ptr<InquiryWindow> m_window;
};

TEST_P(Inquiry, ListsTheChosenDaysAndSendState)
{
    test::job("J1").openedOn(QDate(2026, 3, 10)).write(jobs);
    test::job("J2").sent(QDate(2026, 3, 12)).write(jobs);
    test::job("J3").write(jobs);
    test::job("J4", "PG").openedOn(QDate(2026, 3, 11)).write(jobs);
    // One second separates these jobs: J2 still belongs to 12 March, while J3 at midnight belongs
    // to the 13th.
    openedAt("J2", QDateTime(QDate(2026, 3, 12), QTime(23, 59, 59)));
    openedAt("J3", QDateTime(QDate(2026, 3, 13), QTime(0, 0)));
    // A job whose sending flag was never written has not been sent.
    test::job("J5").openedOn(QDate(2026, 3, 11)).write(jobs);
    jobs.execute("UPDATE C2DTLS SET SENDING = NULL WHERE JOB_NO = 'J5'");
    open();

    struct Case {
        QDate start, end;
        int type;
        bool showAll;
        QStringList jobs;
    };
    // A start after the end gives an empty list. The last row has the same reversed range with
    // chkShowAll ticked, and then neither range nor type counts: J2 is listed although type 2 asks
    // for unsent jobs. J4 of branch PG stays out even so.
    const Case cases[] = {
        {QDate(2026, 3, 10), QDate(2026, 3, 12), 0, false, {"J1", "J2", "J5"}},
        {QDate(2026, 3, 10), QDate(2026, 3, 12), 1, false, {"J2"}},
        {QDate(2026, 3, 10), QDate(2026, 3, 12), 2, false, {"J1", "J5"}},
        {QDate(2026, 3, 13), QDate(2026, 3, 13), 0, false, {"J3"}},
        {QDate(2026, 3, 12), QDate(2026, 3, 10), 0, false, {}},
        {QDate(2026, 3, 12), QDate(2026, 3, 10), 2, true, {"J1", "J2", "J3", "J5"}},
    };
    for (const Case& row : cases) {
        range(row.start, row.end, row.type);
        // A click on the check box starts a search by itself, so butSearch is needed only when the
        // box already has the wanted state.
        if (control<QCheckBox>("chkShowAll")->isChecked() != row.showAll)
            control<QCheckBox>("chkShowAll")->click();
        else
            control<QPushButton>("butSearch")->click();
        EXPECT_EQ(listed(), row.jobs) << row.start.toString().toStdString() << " type " << row.type;
    }
}

TEST_P(Inquiry, SummarisesEachJobsAnswer)
{
    const QDate day(2026, 3, 14);
    test::job("N1").write(jobs);
    test::job("A1").sent(day).write(jobs);
    test::job("R1").sent(day).registered("B100", day).write(jobs);
    test::job("R1", "PG").sent(day).registered("PG999", day).write(jobs);
    // The SNRF comes from this 01S message, while number and message type come from the
    // registration. That is why R1 shows SN1 beside 961.
    addMessage({.jobNo = "R1", .counter = 9, .msgType = "01S", .snrf = "SN1"});
    test::job("X1").sent(day).rejected("E01", "Bad tariff", day).write(jobs);
    // A reset job counts as not sent again, and its old number B200 must not show.
    test::job("Z1").sent(day).registered("B200", day).reset().write(jobs);
    open();
    range(day, day);
    control<QPushButton>("butSearch")->click();

    EXPECT_EQ(listed(), QStringList({"A1", "N1", "R1", "X1", "Z1"}));
    // The values follow the order of the jobs above: A1 was sent without an answer, N1 was never
    // sent, R1 is registered, X1 rejected and Z1 reset.
    EXPECT_EQ(listed("Status"), QStringList({"AWAITING", "NOT SEND", "88", "REJECTED", "NOT SEND"}));
    EXPECT_EQ(listed("AA_REGNo"), QStringList({"", "", "B100", "", ""}));
    EXPECT_EQ(listed("Msg_Type"), QStringList({"", "", "961", "963", ""}));
    EXPECT_EQ(listed("SNRF"), QStringList({"", "", "SN1", "", ""}));
    EXPECT_EQ(listed("User"), QStringList({"CLERK", "", "CLERK", "CLERK", ""}));
    EXPECT_EQ(listed("Duty"), QStringList({"0", "0", "0", "", "0"}));
    data::Recordset tree = m_window->tree().clone();
    // Moves to N1, the unsent job. listed() shows null and empty alike, so the nulls are checked
    // on the values.
    tree.moveTo(1);
    EXPECT_TRUE(tree.value("SNRF").isNull());
    EXPECT_TRUE(tree.value("User").isNull());
}

TEST_P(Inquiry, FindsAnAnswerWhateverTheCaseAndTrailingBlanksOfItsJobNumber)
{
    const QDate day(2026, 3, 14);
    test::job("K1").sent(day).write(jobs);
    // The answers hold "k1 " and "K1  " for job K1, so a match that is exact on case or trailing
    // blanks finds neither.
    addRegistration({.jobNo = "k1 ", .regNo = "B7"});
    addMessage({.jobNo = "K1  ", .msgType = "01S", .snrf = "SN7"});
    open();
    range(day, day);
    control<QPushButton>("butSearch")->click();

    EXPECT_EQ(listed("AA_REGNo"), QStringList{"B7"});
    EXPECT_EQ(listed("SNRF"), QStringList{"SN7"});
}

TEST_P(Inquiry, AJobsFirstAnswerStaysFirstAfterItIsChanged)
{
    const QDate day(2026, 3, 14);
    test::job("R1").sent(day).write(jobs);
    test::job("U1").sent(day).write(jobs);
    addRegistration({.jobNo = "R1", .regNo = "B1", .duty = 1});
    addRegistration({.jobNo = "R1", .regNo = "B2", .duty = 2});
    // With registed 0 the AA_REGNO text is a reason, not a number: E1 appears under Status and the
    // number column stays blank.
    addRegistration({.jobNo = "U1", .registed = 0, .msgType = "963", .regNo = "E1", .duty = 1});
    addRegistration({.jobNo = "U1", .registed = 0, .msgType = "963", .regNo = "E2", .duty = 2});
    // Another program touches the earlier answers after the later ones arrived: they are still the first.
    jobs.execute("UPDATE RESPONSEK2 SET DUTY_AMT = 5 WHERE AA_REGNO IN ('B1', 'E1')");
    // With the table's figures up to date the server reads it from end to end, a changed row where it now lies.
    jobs.execute("ANALYZE RESPONSEK2");
    open();
    range(day, day);
    control<QPushButton>("butSearch")->click();

    EXPECT_EQ(listed(), QStringList({"R1", "U1"}));
    EXPECT_EQ(listed("AA_REGNo"), QStringList({"B1", ""}));
    EXPECT_EQ(listed("Status"), QStringList({"88", "E1"}));
    // The value 5 was written to B1 and E1 alone, so it proves that the first answer was read and
    // in its changed state.
    EXPECT_EQ(listed("Duty"), QStringList({"5", "5"}));
}

TEST_P(Inquiry, AJobsFirstMessageAndFirstSenderStayFirstAfterTheyAreChanged)
{
    const QDate day(2026, 3, 14);
    test::job("S1").sent(day).registered("B1", day).write(jobs);
    jobs.execute("INSERT INTO SMKSENDK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER, BY_USER) VALUES ('KL', 'S1', 'CD2', 2, "
                 "'SECOND')");
    addMessage({.jobNo = "S1", .counter = 1, .msgType = "01S", .snrf = "SN1"});
    addMessage({.jobNo = "S1", .counter = 2, .msgType = "01S", .snrf = "SN2"});
    // The earlier rows are touched after the later ones were written: they are still the first.
    jobs.execute("UPDATE SMKSENDK2 SET STATUS = 'S' WHERE BY_USER <> 'SECOND'");
    jobs.execute("UPDATE RESPK2 SET REMARK1 = 'seen' WHERE SNRF = 'SN1'");
    jobs.execute("ANALYZE SMKSENDK2");
    jobs.execute("ANALYZE RESPK2");
    open();
    range(day, day);
    control<QPushButton>("butSearch")->click();

    EXPECT_EQ(listed("SNRF"), QStringList{"SN1"});
    EXPECT_EQ(listed("User"), QStringList{"CLERK"});
}

TEST_P(Inquiry, ALongAnswerWidensItsColumnAndACutCellShowsItWholeUnderThePointer)
{
    const QDate day(2026, 3, 14);
    const QString answer = QStringLiteral("REJECTED AT THE PORT OF LOADING");
    test::job("X1").sent(day).rejected("E01", "Bad tariff", day).write(jobs);
    jobs.execute("UPDATE RESPONSEK2 SET AA_REGNO = ? WHERE JOB_NO = 'X1'", {answer});
    open();
    range(day, day);
    control<QPushButton>("butSearch")->click();
    QTreeView* view = m_window->form().SSUltraGrid1->view();
    EXPECT_GT(view->visualRect(cell(0, "Status")).width(), view->fontMetrics().horizontalAdvance(answer));
    // Narrowed by the clerk, the column cuts the answer.
    view->header()->resizeSection(cell(0, "Status").column(), 40);
    // The uncut Job_No cell comes first and must give no tip. In the other order, QToolTip::text()
    // could still return the tip of the Status cell.
    for (const auto& [field, tip] : {std::pair{"Job_No", QString()}, std::pair{"Status", answer}}) {
        const QPoint point = view->visualRect(cell(0, field)).center();
        // The event goes to the viewport, where item views handle tool tips, with the point in
        // viewport coordinates and on the screen. sendEvent() returns after handling, so the tip
        // can be read at once.
        QHelpEvent help(QEvent::ToolTip, point, view->viewport()->mapToGlobal(point));
        QApplication::sendEvent(view->viewport(), &help);
        EXPECT_EQ(QToolTip::text(), tip) << field;
    }
}

TEST_P(Inquiry, SearchFindsOneWholeNumberAmongTheBranchsJobs)
{
    test::job("R1").openedOn(QDate(2025, 1, 2)).write(jobs);
    test::job("R10").write(jobs);
    open();
    // Nothing is listed yet, and the search answers with a message. Once butSearch has filled the
    // list, the same number is found, with the blanks around it ignored.
    search("R1");
    EXPECT_EQ(script.texts(), QStringList({"End of Record..."}));
    control<QPushButton>("butSearch")->click();
    EXPECT_FALSE(listed().isEmpty());

    script.clear();
    search("  R1 ");
    EXPECT_EQ(listed(), QStringList({"R1"}));
    // Wildcards and the quote are taken as plain characters, so "R%" finds neither R1 nor R10.
    // Each of the four texts brings one message, hence the count of 4.
    for (const char* text : {"R%", "R_", "R1'", "   "}) {
        search(text);
        EXPECT_TRUE(listed().isEmpty()) << text;
    }
    EXPECT_EQ(script.texts().size(), 4);
    EXPECT_EQ(script.shown().front().title, "Message");
}

TEST_P(Inquiry, OpensEmptyOrWithTodaysJobsAsTheOfficeChose)
{
    test::job("T1").write(jobs);
    test::job("Y1").openedOn(QDate(2026, 3, 13)).write(jobs);
    open(false);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(label("lblQuantity"), "0");
    EXPECT_EQ(label("lblWeight"), "0.0000");
    EXPECT_EQ(label("lblVolume"), "0.0000");
    EXPECT_EQ(label("lblRegNo"), "");
    EXPECT_EQ(label("lblGUser"), "User:Siti Aminah");
    // The first window is destroyed and its setting row deleted, so the second open(true) works
    // from a single row.
    m_window.reset();
    master.execute("DELETE FROM SMKPARA");
    jobs.execute("UPDATE C2DTLS SET PACK_QTY = 4 WHERE JOB_NO = 'T1'");
    open(true);
    EXPECT_EQ(listed(), QStringList({"T1"}));
    // It stands on its first job and shows that job's details.
    EXPECT_EQ(m_window->form().SSUltraGrid1->activeRow(), 0);
    EXPECT_EQ(label("lblQuantity"), "4");
}

TEST_P(Inquiry, TintsAnswersAndShowsTheActiveJobsDetails)
{
    const QDate day(2026, 3, 14);
    test::job("R1").sent(day).registered("B100", day).write(jobs);
    test::job("X1").sent(day).rejected("E01", "Bad tariff", day).write(jobs);
    test::job("Y1").sent(day).write(jobs);
    addRegistration({.jobNo = "Y1", .msgType = "01S", .duty = 12.5});
    // A null volume must leave its label blank, whereas the window without jobs shows 0.0000.
    jobs.execute("UPDATE C2DTLS SET PACK_QTY = 3, WEIGHT = 2.5, VOLUME = NULL WHERE JOB_NO = 'R1'");
    open(true);

    const QAbstractItemModel* model = m_window->form().SSUltraGrid1->model();
    // Row 0 is R1, registered and yellow; row 1 is X1, rejected and pink. Y1 was answered with
    // 01S, which has no tint of its own.
    EXPECT_EQ(model->data(cell(0, "Job_No"), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(model->data(cell(1, "Job_No"), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_NE(model->data(cell(2, "Job_No"), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(model->data(cell(2, "Duty")).toString(), "12.50");
    EXPECT_EQ(model->headerData(model->columnCount() - 1, Qt::Horizontal).toString(), "User");

    m_window->form().SSUltraGrid1->setActiveRow(0);
    EXPECT_EQ(label("lblRegNo"), "B100");
    EXPECT_EQ(label("lblQuantity"), "3");
    EXPECT_EQ(label("lblWeight"), "2.5000");
    EXPECT_EQ(label("lblVolume"), "");
}

TEST_P(Inquiry, EnterOnAJobShowsItsAnswersUntilClosed)
{
    const QDate day(2026, 3, 14);
    test::job("R1").sent(day).registered("B100", day).write(jobs);
    test::job("X1").sent(day).rejected("E01", "Bad tariff", day).write(jobs);
    open(true);
    QTreeView* view = m_window->form().SSUltraGrid1->view();
    m_window->form().SSUltraGrid1->setActiveRow(1);
    QString title;
    int messages = -1;
    // The details dialog is modal, so keyClick() doesn't return until it closes. The check is
    // queued beforehand and runs in the dialog's own event loop, where it reads the values and
    // presses butExit. The -1 would remain if it never got that far.
    QTimer::singleShot(0, [&] {
        QWidget* details = QApplication::activeModalWidget();
        ASSERT_NE(details, nullptr);
        title = details->windowTitle();
        messages = details->findChild<ui::HierarchicalGrid*>("SSUltraGrid1")->model()->rowCount();
        details->findChild<QPushButton*>("butExit")->click();
    });
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(title, "RESPONSE DETAILS - X1");
    EXPECT_EQ(messages, 1);
}

DARVOLEX_ON_BOTH_ENGINES(Inquiry);

TEST(MessageTint, ComparesTheWholeTypeExactly)
{
    // The lowest byte is red: 0xC0C0FF is red FF, green C0, blue C0, the pink that the grid shows
    // for a rejected job. Unlike job numbers, types are compared with their trailing blanks, so
    // "961 " gets no tint.
    const std::pair<QString, std::optional<int>> cases[] = {
        {"963", 0xC0C0FF}, {"961", 0xC0FFFF}, {"961 ", std::nullopt}, {"", std::nullopt}, {"01S", std::nullopt},
    };
    for (const auto& [type, tint] : cases)
        EXPECT_EQ(responses::messageTint(type), tint) << type.toStdString();
}

} // namespace
} // namespace darvolex::test
