/*
 * Drives the print window through its buttons and checks every trace a command leaves. A test
 * stores jobs, opens the window with some of them selected, queues the clerk's answers in a script
 * and presses a button. It then compares the messages shown, the documents the fake spooler
 * received, the files in the report folder, the stored copy counts and the remaining selection.
 * The order matters: answers and refusals by the printer have to be set before the press, because
 * the whole command runs inside it.
 */
#include "print_window_office.h"

#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/recordset_model.h"
#include "support/sheet_reader.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

// Previewing, printing and exporting the selection: what reaches the printer, what is counted, and what stays
// selected.

namespace darvolex::printing::test {
namespace {

using darvolex::test::readSheet;
using darvolex::test::SheetCells;

using PrintCommands = PrintWindowSuite;

// The click is delivered at once and the command has finished when this returns, message boxes
// included. A box that needs a particular answer must have it queued beforehand.
void press(PrintWindow& window, const char* button)
{
    QTest::mouseClick(window.form().button(button), Qt::LeftButton);
}

TEST_P(PrintCommands, PreviewsTheSelectionInPrintOrderAndPagesThroughIt)
{
    // The slash in this number cannot stand in a file name; its file is KLJ&1.txt.
    store("J/1");
    store("J2");
    store("J3");
    auto window = openWithSelected({"J3", "J/1", "J2"});
    ui::Script script;
    press(*window, "butPreview");
    EXPECT_EQ(shown(script), "");
    EXPECT_EQ(printFiles(), (QStringList{"KLJ&1.txt", "KLJ2.txt", "KLJ3.txt"}));
    // The preview follows the order of the selection, so J3 comes first here although its file is
    // the last one in the folder listing above.
    ASSERT_EQ(window->previewFiles().size(), 3);
    EXPECT_TRUE(window->previewFiles().at(0).endsWith("KLJ3.txt"));
    EXPECT_TRUE(window->Frame2->isVisibleTo(window.get()));
    EXPECT_FALSE(window->SSTab1->isVisibleTo(window.get()));
    // The printer's codes show as dots, each in its own column.
    const QString shown = window->txtPreview->toPlainText();
    // The form opens with a blank, ESC, "!", NUL, a blank, ESC and "M". Each control byte turns
    // into exactly one dot, so the columns after it stay where the printer puts them.
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8(" \u00b7!\u00b7 \u00b7M"))) << shown.left(20).toStdString();
    EXPECT_TRUE(shown.contains("J3"));

    // Three clicks for three files: the last click finds no further form and must leave the index
    // on 2. Going back is tested the same way at the first form.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    EXPECT_EQ(window->previewIndex(), 2);
    EXPECT_TRUE(window->txtPreview->toPlainText().contains("J2"));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(window->cmdPrevious, Qt::LeftButton);
    EXPECT_EQ(window->previewIndex(), 0);

    // Close unticks the job list and keeps the selection.
    QTest::mouseClick(window->cmdClose, Qt::LeftButton);
    EXPECT_TRUE(window->SSTab1->isVisibleTo(window.get()));
    EXPECT_EQ(window->selectedJobs().count(), 3);
    // The listing is walked on a clone, so the check does not move the window's own position in
    // the list.
    data::Recordset listing = window->jobListing().clone();
    for (listing.moveFirst(); listing.hasCurrent(); listing.moveNext())
        EXPECT_EQ(listing.value("Print").integer(), 0) << listing.text("Job_No").toStdString();
    EXPECT_TRUE(spooler->documents.empty());
    // The helper gives -1 when no count is stored: previewing a job must not count as printing it.
    EXPECT_EQ(storedCount("J2"), -1);
}

// The details panel, which stays beside the preview, shows the job whose form the preview shows, and the job list
// stands on that job.
TEST_P(PrintCommands, TheDetailsShowTheJobThatThePreviewShows)
{
    // Each job gets a date of its own, so the date in the details panel tells which job is shown
    // there.
    const std::pair<const char*, const char*> exported[] = {
        {"J/1", "01/03/2026"}, {"J2", "02/03/2026"}, {"J3", "03/03/2026"}};
    for (const auto& [jobNo, day] : exported) {
        store(jobNo);
        jobs.execute("UPDATE C2DTLS SET EXP_DATE = ? WHERE JOB_NO = ?",
                     {QDateTime(QDate::fromString(day, "dd/MM/yyyy"), QTime(0, 0)), jobNo});
    }
    auto window = openWithSelected({"J3", "J/1", "J2"});
    window->form().SSUltraGrid1->setActiveRow(1);
    ui::Script script;
    // Reads the two places separately, the label in the details panel and the list row under the
    // grid's active row, so a panel that lags behind the list shows up as a mismatched pair.
    const auto shownJob = [&] {
        data::Recordset listing = window->jobListing().clone();
        listing.moveTo(window->form().SSUltraGrid1->activeRow());
        return QStringList{window->form().detail("lblImportDate")->text(), listing.text("Job_No")};
    };
    press(*window, "butPreview");
    EXPECT_EQ(shown(script), "");
    EXPECT_EQ(shownJob(), (QStringList{"03/03/2026", "J3"}));
    QTest::mouseClick(window->cmdNext, Qt::LeftButton);
    EXPECT_EQ(shownJob(), (QStringList{"01/03/2026", "J/1"}));
    // Closing must not jump back to the row that was active before the preview; the job viewed
    // last stays current.
    QTest::mouseClick(window->cmdClose, Qt::LeftButton);
    EXPECT_EQ(shownJob(), (QStringList{"01/03/2026", "J/1"}));
}

TEST_P(PrintCommands, ThePreviewTakesTheKeyboardAndCloseOrEscapeGivesItBackToPreview)
{
    store("J2");
    auto window = openWithSelected({"J2"});
    window->show();
    // A widget reports focus only inside the active window, so the checks below need the window
    // both shown and active.
    QApplication::setActiveWindow(window.get());
    ui::Script script;
    press(*window, "butPreview");
    EXPECT_EQ(shown(script), "");
    EXPECT_TRUE(window->txtPreview->hasFocus());
    QTest::mouseClick(window->cmdClose, Qt::LeftButton);
    EXPECT_TRUE(window->form().button("butPreview")->hasFocus());
    // Escape from the preview's text leaves it as Close does.
    press(*window, "butPreview");
    ASSERT_TRUE(window->txtPreview->hasFocus());
    QTest::keyClick(window->txtPreview, Qt::Key_Escape);
    EXPECT_FALSE(window->Frame2->isVisible());
    EXPECT_TRUE(window->form().button("butPreview")->hasFocus());
}

TEST_P(PrintCommands, SkipsAJobWhoseRunWroteNoFileEvenWhenAnEarlierPreviewLeftOne)
{
    store("J1");
    store("J2");
    auto window = openWithSelected({"J1", "J2"});
    ui::Script script;
    press(*window, "butPreview");
    ASSERT_EQ(printFiles().size(), 2);
    // From here on a run for J2 writes no file, but the one from the first preview is still in the
    // folder and could be mistaken for a new one.
    jobs.execute("DELETE FROM JOBFILE WHERE JOB_NO = 'J2'");

    // Answers are used in the order in which they are queued: Ok closes the error, Yes goes on to
    // the remaining jobs.
    script.answer(ui::Answer::Ok);
    script.answer(ui::Answer::Yes);
    press(*window, "butPreview");
    EXPECT_EQ(shown(script), (QStringList{"Job No. 'J2' does not exist in declare table!", "Do you want to continue?"})
                                 .join(" | ")
                                 .toStdString());
    // Only J1 may be listed, even though KLJ2.txt still exists. The list has to come from what
    // this run wrote, not from what the folder holds.
    ASSERT_EQ(window->previewFiles().size(), 1);
    EXPECT_TRUE(window->previewFiles().at(0).endsWith("KLJ1.txt"));

    script.clear();
    script.answer(ui::Answer::Ok);
    script.answer(ui::Answer::Yes);
    press(*window, "butPrint");
    EXPECT_EQ(spooler->documents.size(), 1u);
    EXPECT_EQ(storedCount("J1"), 1);
    EXPECT_EQ(script.texts().last().toStdString(), "Documents has been sent to printer!") << shown(script);
    // The job that printed nothing stays selected; its old preview file is not sent.
    EXPECT_EQ(jobNumbers(window->selectedJobs()), QStringList{"J2"});
    // Printing removes the file of the job it sent. The file that remains is J2's from the first
    // preview, which this run neither built nor sent.
    EXPECT_EQ(printFiles(), QStringList{"KLJ2.txt"});
}

// The form that went out before the stop is still named when it printed "?" for letters beyond the code page.
TEST_P(PrintCommands, AJobWithEveryCopySentLeavesTheSelectionAlsoWhenTheClerkStops)
{
    store("J1");
    store("J2");
    jobs.execute("UPDATE C2ITEM SET ITEM_DESC1 = '茶叶 TEA' WHERE JOB_NO = 'J1'");
    auto window = openWithSelected({"J1", "J2"});
    // The job is removed only after the window has opened, so it is still selected when its turn
    // comes and fails in the middle of the run, after J1 has been sent.
    jobs.execute("DELETE FROM C2DTLS WHERE JOB_NO = 'J2'");
    ui::Script script;
    script.answer(ui::Answer::Ok);
    // Refusing to go on ends the run, but J1 is already at the printer and must be treated as
    // printed.
    script.answer(ui::Answer::No);
    press(*window, "butPrint");
    // After a stop there is no closing message about documents sent, yet the notice about
    // unprintable letters still appears.
    EXPECT_EQ(shown(script), "Job No. 'J2' does not exist in declare table! | Do you want to continue? | These jobs "
                             "hold letters that the printer cannot print, which come out as \"?\": J1");
    EXPECT_EQ(spooler->documents.size(), 1u);
    EXPECT_EQ(jobNumbers(window->selectedJobs()), QStringList{"J2"});
}

TEST_P(PrintCommands, SendsEachCopyAsItIsBuiltAndCountsOnlyTheCopiesThatWereSent)
{
    store("J1");
    store("J2");
    // The number counts copies beyond the first: 1 gives two sends for each job, and the 4 used
    // further down gives five.
    auto window = openWithSelected({"J1", "J2"}, 1);
    // Sends are numbered from zero over the whole command, and a refused one is not added to the
    // documents.
    spooler->failing = {1}; // J2's first copy
    ui::Script script;
    press(*window, "butPrint");

    EXPECT_EQ(
        shown(script),
        (QStringList{"The printer is out of paper", "Documents has been sent to printer!"}).join(" | ").toStdString());
    ASSERT_EQ(spooler->documents.size(), 3u);
    for (const FakeSpooler::Document& document : spooler->documents) {
        EXPECT_EQ(document.printer, "Counter1");
        EXPECT_EQ(document.name, "Receipt");
        // The length is passed because the sequence holds a NUL, where a plain C string would end.
        EXPECT_TRUE(document.bytes.startsWith(QByteArray(" \x1b!\0 \x1bM", 7)));
        // A page on the default paper is 70 lines long, so a whole number of pages leaves no
        // remainder. A line too many or too few would shift every following form on the paper.
        EXPECT_EQ(document.bytes.count("\r\n") % 70, 0);
    }
    // Sends run J1, J2 (refused), J1, J2; each copy is built again and carries its own number.
    EXPECT_TRUE(spooler->documents[0].bytes.contains("Salinan:1"));
    EXPECT_TRUE(spooler->documents[1].bytes.contains("Salinan:2"));
    // This is J2's second attempt, yet it carries number 1. The refused copy used up no number, so
    // the copy number follows what was sent and not how often it was tried.
    EXPECT_TRUE(spooler->documents[2].bytes.contains("Salinan:1"));
    EXPECT_EQ(storedCount("J1"), 2);
    EXPECT_EQ(storedCount("J2"), 1);
    // Only the job with every copy sent leaves the selection; the other shows the copy it got.
    data::Recordset& selected = window->selectedJobs();
    ASSERT_EQ(jobNumbers(selected), QStringList{"J2"});
    selected.moveFirst();
    EXPECT_EQ(selected.value("Copies").integer(), 1);
    // The files are removed for the refused copy too, not only for those that were sent.
    EXPECT_TRUE(printFiles().isEmpty());
    // The job list shows the counts now stored; the job printed whole is no longer ticked, the other stays ticked
    // with its selection.
    ui::RecordsetModel* list = window->form().SSUltraGrid1->model();
    const int copies = window->jobListing().columnIndex("Copies");
    const int print = window->jobListing().columnIndex("Print");
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows << QStringList{list->index(row, window->jobListing().columnIndex("Job_No")).data().toString(),
                            list->index(row, copies).data().toString(),
                            list->index(row, print).data(Qt::CheckStateRole).toInt() == Qt::Checked ? "ticked" : "-"}
                    .join(' ');
    // Each row reads job number, stored copies and tick. The columns are read through the grid's
    // model, so this is what the clerk sees, not only what the tables hold.
    EXPECT_EQ(rows.join(" | ").toStdString(), "J1 2 - | J2 1 ticked");
}

TEST_P(PrintCommands, PrintsTheChosenPagesOnTheChosenPaper)
{
    store("J1"); // two items, each on a page of its own
    auto window = openWithSelected({"J1"});
    data::Recordset& selected = window->selectedJobs();
    selected.moveFirst();
    // The first and last page are both 2, so only the second page may be printed.
    selected.setValue("SNo", 2);
    selected.setValue("ENo", 2);
    selected.update();
    window->chkA4->setChecked(true);
    ui::Script script;
    press(*window, "butPrint");
    ASSERT_EQ(spooler->documents.size(), 1u);
    const QByteArray& form = spooler->documents[0].bytes;
    // A page on A4 has 66 lines instead of 70, so this number proves both the paper and that a
    // single page came out.
    EXPECT_EQ(form.count("\r\n"), 66);
    // The total after the slash is still that of the whole job, even when only some of its pages
    // are printed.
    EXPECT_TRUE(form.contains("PAGE :2/2"));
    EXPECT_FALSE(form.contains("PAGE :1/2"));
}

// A range that holds none of the job's pages prints nothing, says so and counts nothing; one that holds some of them
// prints those and counts the copy, as before.
TEST_P(PrintCommands, ARangeWithoutPagesOfTheJobPrintsAndCountsNothing)
{
    // The order of the cases matters: the tables and the spooler are not reset between them, so
    // the two that expect no count must run before the one that prints.
    struct Case {
        int first, last;
        const char* shown;
        int printed; // documents that reached the printer, and the stored count after them (-1 for none)
    } cases[] = {
        {3, 999, "Nothing to print: job J1 has 1 page. | No Document has been printed!", -1},
        {2, 2, "Nothing to print: job J1 has 1 page. | No Document has been printed!", -1},
        {1, 999, "Total of 1 page(s) will be printed... | Documents has been sent to printer!", 1},
    };
    // The last argument is the number of items. One item fills one page, so a range starting at 2
    // already lies past the end.
    store("J1", "D1", "W01", 1);
    master.execute("UPDATE SMKPARA SET PAGE_ALERT = 1"); // the page count is told only for pages that print
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("pages %1 to %2").arg(c.first).arg(c.last).toStdString());
        // A fresh window for each case restores the selection and the page range.
        auto window = openWithSelected({"J1"});
        data::Recordset& selected = window->selectedJobs();
        selected.moveFirst();
        selected.setValue("SNo", c.first);
        selected.setValue("ENo", c.last);
        selected.update();
        ui::Script script;
        press(*window, "butPrint");
        EXPECT_EQ(shown(script), c.shown);
        // The -1 that means no stored count is raised to 0 here, because it also stands for no
        // documents.
        EXPECT_EQ(int(spooler->documents.size()), std::max(c.printed, 0));
        EXPECT_EQ(storedCount("J1"), c.printed);
        EXPECT_TRUE(printFiles().isEmpty());
    }
}

// A job without goods has no page to print: once the clerk goes on past its error, nothing is sent or counted.
TEST_P(PrintCommands, AJobWithoutGoodsPrintsAndCountsNothing)
{
    store("J1", "D1", "W01", 0);
    auto window = openWithSelected({"J1"});
    ui::Script script;
    // Ok closes the error about the missing goods and Yes goes on, which leads to the message that
    // there is nothing to print.
    script.answer(ui::Answer::Ok);
    script.answer(ui::Answer::Yes);
    press(*window, "butPrint");
    EXPECT_EQ(shown(script), "Error : There is no goods for this Job No J1 | Do you want to continue? | Nothing to "
                             "print: job J1 has 0 pages. | No Document has been printed!");
    EXPECT_TRUE(spooler->documents.empty());
    EXPECT_EQ(storedCount("J1"), -1);
    EXPECT_TRUE(printFiles().isEmpty());
}

TEST_P(PrintCommands, SaysSoWhenNoCopyReachedThePrinter)
{
    store("J1");
    auto window = openWithSelected({"J1"});
    // Refuses the first send, which is the only one in this run.
    spooler->failing = {0};
    ui::Script script;
    press(*window, "butPrint");
    EXPECT_EQ(shown(script),
              (QStringList{"The printer is out of paper", "No Document has been printed!"}).join(" | ").toStdString());
    EXPECT_EQ(storedCount("J1"), -1);
    // The job stays selected, so the clerk can print again once the printer is ready.
    EXPECT_EQ(window->selectedJobs().count(), 1);
    EXPECT_TRUE(printFiles().isEmpty());
}

TEST_P(PrintCommands, StopsBeforeBuildingAnythingWhenASelectedJobFailsItsCheck)
{
    store("J1");
    store("J2");
    auto window = openWithSelected({"J1", "J2"});
    // The fault is put in the last job on purpose. J1 would pass, so a command that checked each
    // job just before building it would already have sent J1.
    data::Recordset& selected = window->selectedJobs();
    selected.moveLast();
    selected.setValue("Station", "ZZZ");
    selected.update();
    ui::Script script;
    press(*window, "butPrint");
    press(*window, "butPreview");
    // Print and preview make the same check, and each shows its message once.
    EXPECT_EQ(shown(script), (QStringList{"Invalid Station...", "Invalid Station..."}).join(" | ").toStdString());
    EXPECT_TRUE(printFiles().isEmpty());
    EXPECT_TRUE(spooler->documents.empty());
}

TEST_P(PrintCommands, HoldsAUserToTheReprintRuleForEverySelectedJob)
{
    // Each case sets the user's group, the branch's setting and the count of J2 only; J1 always
    // counts as never printed.
    struct Case {
        const char* group;
        std::optional<int> authorised; // none: the branch has no settings row
        std::optional<int> printed;    // the second job's stored count
        const char* refusal;           // "" allows
    };
    const char* second = "You are not allow to do second printing, Please inform Adminstrator for futher instruction!";
    const char* another =
        "You are not allow to do another printing, Please inform Adminstrator for futher instruction!";
    // With the setting at 0, a user may print only what was never printed: a count of 0 passes and
    // 1 is refused. With 1, a single reprint passes and a count of 2 is refused with the other
    // text. A branch without a settings row behaves as if it had 1. The rule applies only to the
    // group written exactly "USER", so "user" and "ADMIN" may print even at a count of 5.
    const Case cases[] = {
        {"USER", 0, std::nullopt, ""},
        {"USER", 0, 0, ""},
        {"USER", 0, 1, second},
        {"USER", 0, 2, second},
        {"USER", 1, 1, ""},
        {"USER", 1, 2, another},
        {"USER", std::nullopt, 1, ""},
        {"USER", std::nullopt, 2, another},
        {"user", 0, 5, ""},
        {"ADMIN", 0, 5, ""},
    };
    store("J1");
    store("J2");
    auto window = openWithSelected({"J1", "J2"}, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " " << c.authorised.value_or(-1) << " "
                                        << c.printed.value_or(-1));
        // The rows are replaced while the window is already open, so the rule has to be read when
        // the button is pressed and not when the window opens.
        jobs.execute("DELETE FROM USER_ACCESS");
        jobs.execute("INSERT INTO USER_ACCESS (USERID, BRANCH, GROUPID) VALUES ('CLERK', 'KL', ?)", {c.group});
        master.execute("DELETE FROM SMKPARA");
        if (c.authorised)
            master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, AUTHORIEDFORMPRINTING) VALUES ('KL', 'CD2', ?)",
                           {*c.authorised});
        // The counts of both jobs are cleared first, because an allowed case before this one has
        // raised them.
        jobs.execute("UPDATE JOBFILE SET NOOFCOPIES = NULL");
        jobs.execute("UPDATE JOBFILE SET NOOFCOPIES = ? WHERE JOB_NO = 'J2'",
                     {c.printed ? Value(*c.printed) : Value()});
        spooler->documents.clear();
        // The cursor of the job list stands on the first job, which was never printed.
        window->jobListing().moveFirst();
        ui::Script script;
        press(*window, "butPrint");
        if (*c.refusal) {
            EXPECT_EQ(shown(script), (QStringList{c.refusal}).join(" | ").toStdString());
            EXPECT_TRUE(spooler->documents.empty());
            EXPECT_EQ(window->selectedJobs().count(), 2);
        } else {
            // Five copies in one command, whatever the rule allows afterwards.
            EXPECT_EQ(spooler->documents.size(), 10u);
            EXPECT_EQ(script.texts().last().toStdString(), "Documents has been sent to printer!") << shown(script);
            EXPECT_TRUE(window->selectedJobs().isEmpty());
            // The printed jobs have left the selection, so the next case needs a new window. The
            // swap puts it in place, and the old one is destroyed at the end of the statement.
            openWithSelected({"J1", "J2"}, 4).swap(window);
        }
    }
}

TEST_P(PrintCommands, TellsThePageTotalWhenTheBranchAsksAndPrintsWithDefaultsWithoutSettings)
{
    store("J1", "D1", "W01", 1);
    master.execute("UPDATE SMKPARA SET PAGE_ALERT = 1");
    auto window = openWithSelected({"J1"});
    ui::Script script;
    press(*window, "butPrint");
    EXPECT_EQ(shown(script),
              (QStringList{"Total of 1 page(s) will be printed...", "Documents has been sent to printer!"})
                  .join(" | ")
                  .toStdString());

    // Without a settings row printing still works, and the page total is no longer told.
    master.execute("DELETE FROM SMKPARA");
    window = openWithSelected({"J1"});
    script.clear();
    press(*window, "butPrint");
    EXPECT_EQ(shown(script), (QStringList{"Documents has been sent to printer!"}).join(" | ").toStdString());
    // The count goes on from the first print and does not start again for the new window.
    EXPECT_EQ(storedCount("J1"), 2);
}

// The printer's code page has no Chinese: the form prints "?" in their place, and the clerk learns which jobs.
TEST_P(PrintCommands, NamesTheJobsWhoseTextsThePrinterCannotPrint)
{
    store("J1");
    store("J2");
    store("J3");
    // J2 keeps its plain text, so a notice that simply named every selected job would fail.
    jobs.execute("UPDATE C2ITEM SET ITEM_DESC1 = '茶叶 TEA' WHERE JOB_NO IN ('J1', 'J3')");
    const QString notice = "These jobs hold letters that the printer cannot print, which come out as \"?\": J1, J3";
    auto window = openWithSelected({"J1", "J2", "J3"});
    ui::Script script;
    press(*window, "butPreview");
    // The preview warns as well, so the clerk can learn of the lost letters before any paper is
    // used.
    EXPECT_EQ(shown(script), notice.toStdString());
    QTest::mouseClick(window->cmdClose, Qt::LeftButton);

    script.clear();
    press(*window, "butPrint");
    EXPECT_EQ(shown(script), (QStringList{"Documents has been sent to printer!", notice}).join(" | ").toStdString());
    ASSERT_EQ(spooler->documents.size(), 3u);
    // One "?" stands for each letter, two here, so the text after them keeps its column.
    EXPECT_TRUE(spooler->documents[0].bytes.contains("?? TEA"));
    EXPECT_FALSE(spooler->documents[1].bytes.contains("?? TEA"));
}

TEST_P(PrintCommands, ExportsEachJobsGoodsAsASheetThatShowsItsTextsAsStored)
{
    office::JobRows job = darvolex::test::job("J1").invoice("MYR", 150, 1);
    // The description holds "&", "<" and ">", which are markup in many sheet formats and have to
    // come back unchanged.
    job.item({.description = "NUTS & BOLTS <M8>", .tariffCode = "07318151", .amount = 150, .quantity = 2.5});
    job.write(jobs);
    // There is no WHERE, so this has to run before J2 is stored.
    jobs.execute("UPDATE C2DTLS SET DECLARANT = 'D1', SEND_STATION = 'W01'");
    store("J2");
    master.execute("UPDATE SMKPARA SET SUPPLIER_NAME = 'ACME & SONS'");
    auto window = openWithSelected({"J1", "J2"});
    ui::Script script;
    // The path is given without an extension; the export adds ".xls" itself.
    const QString path = folder.filePath("goods");
    script.savePath(path);
    script.savePath({}); // Cancel for the second job
    QTest::mouseClick(window->butExcel, Qt::LeftButton);

    // The unit has a column of its own under an empty heading, which leaves the quantity beside it
    // a bare number.
    EXPECT_EQ(readSheet(path + ".xls"),
              (SheetCells{{"Description of Goods to be purchased", "Quantity", "", "Approximate Value",
                           "Classification Under Customs Duties Order", "Suppliers` Name"},
                          {"NUTS & BOLTS <M8>", "2.5", "KGM", "150", "07318151", "ACME & SONS"}}));
    EXPECT_EQ(shown(script), "");
    EXPECT_EQ(QDir(folder.path()).entryList({"*.xls"}), QStringList{"goods.xls"});
    EXPECT_EQ(script.doneLines(), QStringList{"Exported " + path + ".xls"});
    // The quantity and the value are numbers that a clerk sums beneath them.
    EXPECT_EQ(readSheet(darvolex::test::withTotals(path + ".xls", {2, 4}), darvolex::test::Reader::LibreOffice).back(),
              (std::vector<std::string>{"", "2.5", "", "150"}));

    // A file that cannot be written is reported.
    script.savePath(folder.filePath("missing/goods"));
    // The folder "missing" was never created, so opening the file fails.
    QTest::mouseClick(window->butExcel, Qt::LeftButton);
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts().at(0).contains("missing/goods.xls"));
    // A failed export adds no line of its own; the one counted here is from the export before.
    EXPECT_EQ(script.doneLines().size(), 1);
    // Exporting leaves the selection alone, unlike printing.
    EXPECT_EQ(window->selectedJobs().count(), 2);

    // Both jobs exported: one line names both files, not only the last.
    script.savePath(folder.filePath("first"));
    script.savePath(folder.filePath("second"));
    QTest::mouseClick(window->butExcel, Qt::LeftButton);
    // The first line is skipped because it belongs to the earlier export.
    EXPECT_EQ(script.doneLines().mid(1),
              QStringList{"Exported " + folder.filePath("first.xls") + ", " + folder.filePath("second.xls")});
}

DARVOLEX_ON_BOTH_ENGINES(PrintCommands);

} // namespace
} // namespace darvolex::printing::test
