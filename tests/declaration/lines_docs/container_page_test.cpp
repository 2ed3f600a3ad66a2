/*
 * Works the container page through its buttons, list and dialog, then compares the rows in
 * JCONTAINE, the list, the messages and the activity entries. Rows seeded by SQL bypass the page,
 * so a test calls reopen() after seeding and before it uses them. Answers to message boxes are
 * queued in script before the click that raises them. withDialog() takes two callables: the first
 * opens a dialog, the second works on it while it is open, so whatever must be known about the
 * open dialog is copied into locals there. The user in each row tells seeded lines (OTHER) from
 * those entered in the dialog (CLERK).
 */
#include "lines_fixture.h"

#include "support/mnemonics.h"

#include "declaration/lines/line_pages.h"
#include "platform/ui/column_list.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace darvolex::declaration::test {

namespace {

using ui::Answer;

// Holds a container page wired to the test's host, with helpers for the two ways a line gets into
// the table: through the dialog with add(), or straight by SQL with storeContainers().
class ContainerPageTest : public LinesTest
{
protected:
    ContainerPageTest()
    {
        // The page is built first, since the next lines set the list it is checked by and show it
        // an empty declaration; tests that need a job load one themselves.
        page.reset(makeContainerPage(context, host, nullptr));
        listName = "ctList1";
        page->showDeclaration({});
    }

    // Gives one text per line, columns joined by '|', in line order and for one branch only. Null
    // and an empty text look the same here, so a test that must tell them apart needs its own
    // query.
    QStringList stored(const QString& branch = "KL")
    {
        return rows("SELECT JOB_NO, LINE_NO, CT_NO, SMK_TYPE, SIZE, SMK_STATUS, BY_USER, TRX_TYPE FROM JCONTAINE "
                    "WHERE BRANCH = ? ORDER BY JOB_NO, LINE_NO",
                    {branch});
    }

    /// Fills the dialog and presses OK.
    static void enter(QDialog& dialog, const QString& number, int type = 0, const QString& size = {}, int status = 0)
    {
        // The indexes are positions in the boxes, not stored codes: type entry 0 is stored as 1
        // and entry 1 as 2, while status entry 0 is stored as 2 and entry 1 as 3. The defaults
        // therefore give a row with type 1, no size and status 2.
        dialog.findChild<QLineEdit*>("txtContainer")->setText(number);
        dialog.findChild<QComboBox*>("cboCType")->setCurrentIndex(type);
        dialog.findChild<QLineEdit*>("txtCSize")->setText(size);
        dialog.findChild<QComboBox*>("cboCStatus")->setCurrentIndex(status);
        click(dialog, "cmdOK");
    }

    // Adds a line as the clerk would, with the page's own checks in force: a number that is
    // refused leaves the table as it was.
    void add(const QString& number, int type = 0, const QString& size = {}, int status = 0)
    {
        withDialog([&] { click(*page, "comContainer(0)"); },
                   [&](QDialog& dialog) { enter(dialog, number, type, size, status); });
    }

    // Numbers the lines from 0001 on every call, padded to four digits as the page does, so a
    // second call for the same branch and job would repeat line numbers. Every line gets the same
    // type, size and status, which makes a copied or untouched line easy to recognise.
    void storeContainers(const QString& branch, const QString& jobNo, const QStringList& numbers)
    {
        int line = 0;
        for (const QString& number : numbers)
            sql("INSERT INTO JCONTAINE (BRANCH, JOB_NO, TRX_TYPE, LINE_NO, CT_NO, SMK_TYPE, SIZE, SMK_STATUS, BY_USER) "
                "VALUES (?, ?, 'K2', ?, ?, '1', '40HC', '2', 'OTHER')",
                {branch, jobNo, QString("%1").arg(++line, 4, 10, QChar('0')), number});
    }
};

// A container needs a job number to be stored under, so adding to a new job has the host save
// first. The line must carry the number that save produced, J7, and not the empty one from before
// the click.
TEST_P(ContainerPageTest, AddsAFirstContainerUnderTheNumberOfTheSilentSave)
{
    host.jobNo.clear(); // a new job, not stored yet
    // Stands in for the host's save: the job gets its number and is opened again under it, all
    // before the dialog comes up.
    host.onSave = [this] {
        host.jobNo = "J7";
        reopen("J7");
    };
    QString caption, lineNo;
    withDialog([&] { click(*page, "comContainer(0)"); },
               [&](QDialog& dialog) {
                   caption = dialog.windowTitle();
                   EXPECT_EQ(darvolex::test::mnemonicClashes(dialog), QStringList());
                   lineNo = dialog.findChild<QLabel*>("lblLineNo")->text();
                   // The description follows the size code as it is entered, before OK is pressed.
                   dialog.findChild<QLineEdit*>("txtCSize")->setText("20GP");
                   EXPECT_EQ(dialog.findChild<QLabel*>("lblCSize")->text(), "20 Foot General Purpose");
                   enter(dialog, "CSQU3054383", 1, "20GP", 1);
               });

    // Exactly one save was asked for, with true as its argument.
    EXPECT_EQ(host.saves, std::vector<bool>{true});
    EXPECT_EQ(caption, "Container<ADD>");
    EXPECT_EQ(lineNo, "0001");
    // Entry 1 in both boxes became type 2 and status 3. The table keeps the bare codes, while the
    // list below shows them with their descriptions.
    EXPECT_EQ(stored(), QStringList{"J7|0001|CSQU3054383|2|20GP|3|CLERK|K2"});
    EXPECT_EQ(listed(), QStringList{"0001|CSQU3054383|2 - Reefer|20GP|3 - Less Than Container Load"});
    EXPECT_EQ(control<QLabel>(*page, "lblTotalContainer").text(), "1");
    EXPECT_EQ(activity(), QStringList{"Job No : J7 - Container No : CSQU3054383 is successfully created."});
    // CSQU3054383 carries its right check digit, so the whole entry passes without a question.
    EXPECT_TRUE(script.texts().isEmpty());
}

// Runs one job through change, refused delete, confirmed delete and a new line; each step builds
// on the rows the one before it left.
TEST_P(ContainerPageTest, ChangesAndDeletesLinesAndRenumbersTheRest)
{
    storeContainers("KL", "J1", {"CSQU3054383", "MSCU1234566", "TGHU9876542"});
    reopen("J1");
    page->jobLoaded();
    // Forgets earlier saves, so that the empty list checked after the change speaks for the
    // double-click alone.
    host.saves.clear();

    // A double-click opens the line for change without storing the job; the number changes.
    withDialog([&] { emit list().rowDoubleClicked(1); },
               [&](QDialog& dialog) {
                   EXPECT_EQ(dialog.windowTitle(), "Container<EDIT>");
                   EXPECT_EQ(dialog.findChild<QLineEdit*>("txtContainer")->text(), "MSCU1234566");
                   // Stored type 1 and status 2 both come back as entry 0 of their boxes, the
                   // reverse of what enter() relies on.
                   EXPECT_EQ(dialog.findChild<QComboBox*>("cboCType")->currentIndex(), 0);
                   EXPECT_EQ(dialog.findChild<QComboBox*>("cboCStatus")->currentIndex(), 0);
                   dialog.findChild<QLineEdit*>("txtContainer")->setText("ABCU0000017");
                   click(dialog, "cmdOK");
               });
    EXPECT_TRUE(host.saves.empty());
    // Only the number changed; the line keeps its position, its size and the user who entered it.
    EXPECT_EQ(stored()[1], "J1|0002|ABCU0000017|1|40HC|2|OTHER|K2");

    list().setCurrentRow(1);
    script.answer(Answer::No);
    click(*page, "comContainer(1)");
    EXPECT_EQ(stored().size(), 3);
    script.answer(Answer::Yes);
    click(*page, "comContainer(1)");

    // The line behind the deleted one moved up from 0003 to 0002, leaving no gap.
    EXPECT_EQ(stored(),
              (QStringList{"J1|0001|CSQU3054383|1|40HC|2|OTHER|K2", "J1|0002|TGHU9876542|1|40HC|2|OTHER|K2"}));
    // The selection stays at the same position, which now holds the line that moved up.
    EXPECT_EQ(list().currentRow(), 1);
    EXPECT_EQ(control<QLabel>(*page, "lblTotalContainer").text(), "2");
    EXPECT_EQ(activity(), (QStringList{"Job No : J1 - New Container No : ABCU0000017, Old Container No : MSCU1234566 "
                                       "is successfully modified.",
                                       "Job No : J1 - Container No : ABCU0000017 is successfully deleted."}));
    EXPECT_EQ(script.texts(), (QStringList{"Are you sure you want to delete this container?",
                                           "Are you sure you want to delete this container?", "Record Deleted..."}));

    // The new line follows the highest number.
    add("MSCU1234566");
    // The highest number left is 0002, so the new line gets 0003. Its number is free again,
    // because the line that once held it was renamed before it was deleted.
    EXPECT_EQ(stored().last(), "J1|0003|MSCU1234566|1||2|CLERK|K2");
}

// A line stored without a type or status shows none and keeps none, Null or empty, until the clerk picks one.
TEST_P(ContainerPageTest, AStoredEmptyTypeShowsEmptyAndIsSavedBackUnchanged)
{
    // One line holds empty texts and the other Nulls, so both ways of having no value make the
    // round trip through the dialog.
    sql("INSERT INTO JCONTAINE (BRANCH, JOB_NO, TRX_TYPE, LINE_NO, CT_NO, SMK_TYPE, SIZE, SMK_STATUS, BY_USER) "
        "VALUES ('KL', 'J1', 'K2', '0001', 'CSQU3054383', '', '40HC', '', 'OTHER'), "
        "('KL', 'J1', 'K2', '0002', 'MSCU1234566', NULL, '40HC', NULL, 'OTHER')");
    reopen("J1");
    page->jobLoaded();
    for (int row : {0, 1})
        withDialog([&] { emit list().rowDoubleClicked(row); },
                   [&](QDialog& dialog) {
                       EXPECT_EQ(dialog.findChild<QComboBox*>("cboCType")->currentText(), "") << row;
                       EXPECT_EQ(dialog.findChild<QComboBox*>("cboCStatus")->currentText(), "") << row;
                       click(dialog, "cmdOK");
                   });
    EXPECT_EQ(stored(), (QStringList{"J1|0001|CSQU3054383||40HC||OTHER|K2", "J1|0002|MSCU1234566||40HC||OTHER|K2"}));
    EXPECT_EQ(rows("SELECT LINE_NO FROM JCONTAINE WHERE SMK_TYPE IS NULL AND SMK_STATUS IS NULL"), QStringList{"0002"});

    withDialog([&] { emit list().rowDoubleClicked(0); },
               [&](QDialog& dialog) {
                   dialog.findChild<QComboBox*>("cboCType")->setCurrentIndex(1);
                   click(dialog, "cmdOK");
               });
    // Entry 1 still stands for type 2, so starting from no choice does not shift the entries. The
    // status was not touched and stays empty.
    EXPECT_EQ(stored().first(), "J1|0001|CSQU3054383|2|40HC||OTHER|K2");
}

// Enter on the list opens the chosen line, as a double-click does; the keyboard alone reaches every line.
TEST_P(ContainerPageTest, EnterOpensTheChosenLine)
{
    storeContainers("KL", "J1", {"CSQU3054383", "MSCU1234566"});
    reopen("J1");
    page->jobLoaded();
    list().setCurrentRow(1);
    QString opened;
    // withDialog() tells whether a dialog came up at all, so a key press that opens nothing fails
    // here and not only at the comparison below.
    EXPECT_TRUE(withDialog([&] { QTest::keyClick(&list(), Qt::Key_Return); },
                           [&](QDialog& dialog) { opened = dialog.findChild<QLineEdit*>("txtContainer")->text(); }));
    EXPECT_EQ(opened, "MSCU1234566");
}

// Each case tries to add one number to a job that already holds CSQU3054383; the dialog must stay
// open, so that the clerk can correct the entry.
TEST_P(ContainerPageTest, RefusesAnEntryBeforeWritingAnything)
{
    storeContainers("KL", "J1", {"CSQU3054383"});
    reopen("J1");
    // The answers are used up in the order of the questions, and messages lists everything shown
    // for the entry, questions included.
    struct Case {
        QString typed;
        std::vector<Answer> answers;
        QStringList messages;
    };
    // The check digit is asked about first, and only after a Yes do the checks for an empty and a
    // repeated number follow. By ISO 6346, MSCU123456 has the weighted sum 5528, which leaves 6
    // when divided by 11, so a final 0 is wrong. The lower-case number fails that check too, yet
    // still counts as a repeat of the stored one.
    const std::vector<Case> cases{
        {"MSCU1234560", {Answer::No}, {"Invalid container no. Continue?"}},
        {"", {Answer::Yes}, {"Invalid container no. Continue?", "Container No is mandatory .."}},
        {"   ", {Answer::Yes}, {"Invalid container no. Continue?", "Container No is mandatory .."}},
        {" csqu3054383", {Answer::Yes}, {"Invalid container no. Continue?", "Container No already exist..."}},
        {"CSQU3054383", {}, {"Container No already exist..."}},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.typed.toStdString());
        // Clears the messages of the case before, so that each comparison sees its own only.
        script.clear();
        for (Answer answer : refused.answers)
            script.answer(answer);
        bool stillOpen = false;
        withDialog([&] { click(*page, "comContainer(0)"); },
                   [&](QDialog& dialog) {
                       enter(dialog, refused.typed);
                       // Read here, while the dialog is still being worked on; after withDialog()
                       // returns it could no longer be asked.
                       stillOpen = dialog.isVisible();
                   });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(script.texts(), refused.messages);
    }
    // Only the seeded line is there, and no activity entry was written for any refused number.
    EXPECT_EQ(stored().size(), 1);
    EXPECT_TRUE(activity().isEmpty());
}

// The number is checked as it is saved, without the blanks around it: a right number typed with blanks asks nothing.
TEST_P(ContainerPageTest, ChecksTheNumberAsItIsSaved)
{
    reopen("J1");
    const QStringList typed{"CSQU3054383 ", " MSCU1234566", "  TGHU9876542  "};
    for (const QString& number : typed) {
        SCOPED_TRACE(number.toStdString());
        add(number);
    }
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(" / ").toStdString();
    // The numbers are stored without their blanks, and the lines follow each other from 0001 on a
    // job that had none.
    EXPECT_EQ(stored(), (QStringList{"J1|0001|CSQU3054383|1||2|CLERK|K2", "J1|0002|MSCU1234566|1||2|CLERK|K2",
                                     "J1|0003|TGHU9876542|1||2|CLERK|K2"}));
}

// Copies the selected line once for each pasted number that is accepted. A number that is already
// on the job is reported and skipped, and one with a wrong check digit is put to the clerk,
// without stopping the numbers after it.
TEST_P(ContainerPageTest, DuplicatesTheSelectedContainerUnderPastedNumbers)
{
    storeContainers("KL", "J1", {"CSQU3054383"});
    reopen("J1");
    page->jobLoaded();
    // These three answers have to stand in the order in which the pasted numbers raise their
    // messages.
    script.answer(Answer::Ok);  // CSQU3054383 is on the job already
    script.answer(Answer::Yes); // MSCU1234560 fails its check digit: taken all the same
    script.answer(Answer::No);  // BAD1 too: left out
    withDialog([&] { click(*page, "comContainer(2)"); },
               [&](QDialog& dialog) {
                   EXPECT_EQ(dialog.windowTitle(), "Input Box");
                   EXPECT_EQ(darvolex::test::mnemonicClashes(dialog), QStringList());
                   auto* numbers = dialog.findChild<QPlainTextEdit*>("Text1");
                   // Typed letters turn into capitals at once; the paste below then replaces this
                   // text.
                   QTest::keyClicks(numbers, "msc");
                   EXPECT_EQ(numbers->toPlainText(), "MSC");
                   // Mixes all three kinds of line end with empty lines and a number between
                   // blanks. Five numbers come out of it, and BAD1 appears without its blanks in
                   // the question.
                   numbers->setPlainText("MSCU1234566\r\nCSQU3054383\rMSCU1234560\n\n BAD1 \r\nTGHU9876542\n");
                   click(dialog, "cmdOK");
               });

    // The copies take type, size, status and user from the selected line. Skipped numbers use up
    // no line number, so the three accepted ones become 0002 to 0004.
    EXPECT_EQ(stored(),
              (QStringList{"J1|0001|CSQU3054383|1|40HC|2|OTHER|K2", "J1|0002|MSCU1234566|1|40HC|2|OTHER|K2",
                           "J1|0003|MSCU1234560|1|40HC|2|OTHER|K2", "J1|0004|TGHU9876542|1|40HC|2|OTHER|K2"}));
    EXPECT_EQ(script.texts(), (QStringList{"Container No already exist.", "Invalid container no MSCU1234560. Continue?",
                                           "Invalid container no BAD1. Continue?"}));
    EXPECT_EQ(activity(), QStringList{"Job No : J1 - Container No : MSCU1234560 is successfully created."});
    EXPECT_EQ(list().rowCount(), 4);
}

// Both branches have a job J1 and share a container number, so a statement that left out the
// branch would show up in the other branch's rows.
TEST_P(ContainerPageTest, LeavesAnotherBranchsContainersOfTheSameJobAlone)
{
    storeContainers("PJ", "J1", {"CSQU3054383", "MSCU1234566"});
    storeContainers("KL", "J1", {"TGHU9876542", "MSCU1234566"});
    reopen("J1");
    page->jobLoaded();
    // Taken before the add and the delete, to be compared whole afterwards.
    const QStringList other = stored("PJ");
    add("CSQU3054383"); // the other branch's number is no duplicate here
    list().setCurrentRow(0);
    script.answer(Answer::Yes);
    click(*page, "comContainer(1)");

    EXPECT_EQ(stored("PJ"), other);
    EXPECT_EQ(stored(), (QStringList{"J1|0001|MSCU1234566|1|40HC|2|OTHER|K2", "J1|0002|CSQU3054383|1||2|CLERK|K2"}));
}

// The container row and its activity entry stand or fall together: when the second cannot be
// written, the first must be undone, for an add as well as for a delete with its renumbering.
TEST_P(ContainerPageTest, AFailedWriteKeepsNothingAndSaysSo)
{
    storeContainers("KL", "J1", {"CSQU3054383", "MSCU1234566"});
    reopen("J1");
    page->jobLoaded();
    sql("ALTER TABLE ACTIVITY RENAME TO ACTIVITY_OFF"); // the activity row, written last, fails

    bool stillOpen = false;
    withDialog([&] { click(*page, "comContainer(0)"); },
               [&](QDialog& dialog) {
                   enter(dialog, "TGHU9876542");
                   stillOpen = dialog.isVisible();
               });
    list().setCurrentRow(0);
    script.answer(Answer::Yes);
    click(*page, "comContainer(1)");

    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(stored(),
              (QStringList{"J1|0001|CSQU3054383|1|40HC|2|OTHER|K2", "J1|0002|MSCU1234566|1|40HC|2|OTHER|K2"}));
    EXPECT_EQ(list().rowCount(), 2);
    // Stops the test if a message is missing, since the lines below index into the list. The three
    // are the failed add, the delete question and the failed delete.
    ASSERT_EQ(script.texts().size(), 3);
    // Only the fixed beginning is compared; the rest of the message is left open.
    EXPECT_TRUE(script.texts()[0].startsWith("Nothing has been stored: "));
    EXPECT_EQ(script.texts()[1], "Are you sure you want to delete this container?");
    EXPECT_TRUE(script.texts()[2].startsWith("Nothing has been stored: "));
}

TEST_P(ContainerPageTest, AChangeToALineThatChangedOrWentMeanwhileIsRefused)
{
    storeContainers("KL", "J1", {"CSQU3054383", "MSCU1234566"});
    reopen("J1");
    page->jobLoaded();
    // Opens the first line, runs meanwhile() behind the open dialog and only then presses OK, so
    // the page saves against data that is no longer what it read. Returns whether the dialog
    // stayed open.
    const auto changeFirstLine = [&](const std::function<void()>& meanwhile) {
        bool stillOpen = false;
        withDialog([&] { emit list().rowDoubleClicked(0); },
                   [&](QDialog& dialog) {
                       meanwhile();
                       enter(dialog, "TGHU9876542");
                       stillOpen = dialog.isVisible();
                   });
        return stillOpen;
    };

    // Another clerk changed the line after this window read it.
    EXPECT_TRUE(changeFirstLine([&] { sql("UPDATE JCONTAINE SET SIZE = '20RF' WHERE LINE_NO = '0001'"); }));
    // The other clerk's size 20RF survives, and the new number was not written.
    EXPECT_EQ(stored()[0], "J1|0001|CSQU3054383|1|20RF|2|OTHER|K2");
    EXPECT_EQ(script.texts(), QStringList{"The specified row could not be located for updating: Some values may have "
                                          "been changed since it was last read."});

    // The line went, and the window read its lines again.
    script.clear();
    EXPECT_TRUE(changeFirstLine([&] {
        // Here the page's own lines are refreshed as well, so the line being edited is missing
        // from them and another message is due than for a changed row.
        sql("DELETE FROM JCONTAINE WHERE LINE_NO = '0001'");
        reopen("J1");
    }));
    EXPECT_EQ(script.texts(), QStringList{"This container is no longer on the job; nothing has been stored."});
    // The remaining line keeps 0002, because the row was deleted by SQL and not through the page,
    // which would have renumbered.
    EXPECT_EQ(stored(), QStringList{"J1|0002|MSCU1234566|1|40HC|2|OTHER|K2"});
    EXPECT_TRUE(activity().isEmpty());
}

TEST_P(ContainerPageTest, DoesNothingWithoutASelectionOrAStoredJobOrInAViewWindow)
{
    storeContainers("KL", "J1", {"CSQU3054383"});
    reopen("J1");
    page->jobLoaded();
    // Row -1 clears the selection; delete and duplicate then neither ask nor report anything.
    list().setCurrentRow(-1);
    click(*page, "comContainer(1)");
    click(*page, "comContainer(2)");
    EXPECT_TRUE(script.texts().isEmpty());

    // Without a stored job the add stops at the host's refusal, and no dialog opens.
    host.refuseSave = true;
    EXPECT_FALSE(withDialog([&] { click(*page, "comContainer(0)"); }, [](QDialog&) {}));
    EXPECT_EQ(script.texts(), QStringList{"Job No is mandatory..."});

    host.refuseSave = false;
    host.viewOnly = true;
    page->setViewOnly(true);
    EXPECT_FALSE(control<QGroupBox>(*page, "Frame12").isEnabled());
    // Selects a line first, so that a missing selection cannot be the reason why nothing happens.
    list().setCurrentRow(0);
    EXPECT_FALSE(withDialog([&] { click(*page, "comContainer(0)"); }, [](QDialog&) {}));
    // The signal is emitted directly and so reaches the page although the frame is disabled; the
    // page itself has to turn it down.
    EXPECT_FALSE(withDialog([&] { emit list().rowDoubleClicked(0); }, [](QDialog&) {}));
    click(*page, "comContainer(1)");
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(host.saves.size(), 1);
    page->setViewOnly(false);
    EXPECT_TRUE(control<QGroupBox>(*page, "Frame12").isEnabled());
}

} // namespace

// TEST_P only describes the tests; without this instantiation none of the bodies above would run.
DARVOLEX_ON_BOTH_ENGINES(ContainerPageTest);

} // namespace darvolex::declaration::test
