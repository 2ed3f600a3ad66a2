/*
 * Works the document page through its list and dialog, then compares C2DOC, the list, the messages
 * and the activity entries. The code typed into the dialog drives the other boxes: it opens or
 * closes them, colours them and, for a trader's document, fills them, so tests enter the code
 * before the values that depend on it. Answers and lookup picks are queued in script before the
 * click that uses them. Expected dates and expiry messages rest on 14 March 2026 being the current
 * day.
 */
#include "lines_fixture.h"

#include "support/mnemonics.h"

#include "declaration/lines/line_pages.h"
#include "platform/ui/colours.h"
#include "platform/ui/column_list.h"
#include "platform/ui/date_picker.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace darvolex::declaration::test {

namespace {

using ui::Answer;

// Holds a document page wired to the test's host, with short accessors for the dialog's boxes, so
// that the tests can read and fill them by index.
class DocumentPageTest : public LinesTest
{
protected:
    DocumentPageTest()
    {
        page.reset(makeDocumentPage(context, host, nullptr));
        listName = "ctList2";
        page->showDeclaration({});
    }

    // Gives one text per line with the columns joined by '|', for one branch. LINE_NO is a text
    // without padding, so this order puts 10 before 2; only the page's list shows the numeric
    // order.
    QStringList stored(const QString& branch = "KL")
    {
        return rows(
            "SELECT JOB_NO, LINE_NO, CODE, STATION, REF_NO, DATE_TYPE, DATE, BY_USER FROM C2DOC WHERE BRANCH = ? "
            "ORDER BY JOB_NO, LINE_NO",
            {branch});
    }

    // Writes a line of job J1 past the page. Station, date type and date are left out and come
    // back from stored() as empty columns.
    void storeDocument(const QString& branch, const QString& lineNo, const QString& code, const QString& reference)
    {
        sql("INSERT INTO C2DOC (BRANCH, JOB_NO, LINE_NO, CODE, REF_NO, BY_USER) VALUES (?, 'J1', ?, ?, ?, 'OTHER')",
            {branch, lineNo, code, reference});
    }

    // Index 4 is the document code, 5 the station and 6 the reference number. The box has to exist
    // in the dialog, as the found pointer is dereferenced at once.
    static QLineEdit& box(QDialog& dialog, int index)
    {
        return *dialog.findChild<QLineEdit*>(QString("Text(%1)").arg(index));
    }
    static QComboBox& dateType(QDialog& dialog) { return *dialog.findChild<QComboBox*>("Combo2"); }
    static ui::DatePicker& date(QDialog& dialog) { return *dialog.findChild<ui::DatePicker*>("dtDate"); }
    static void save(QDialog& dialog) { click(dialog, "butSave"); }

    // Opens the dialog for a new line and hands it to fill. Nothing is stored unless fill calls
    // save(), which lets tests look at the dialog's behaviour alone.
    void add(const std::function<void(QDialog&)>& fill)
    {
        withDialog([&] { click(*page, "cmdbtndoc(0)"); }, fill);
    }
};

// Takes two documents through add, change and delete, with the table, the list and the activity
// entries compared along the way.
TEST_P(DocumentPageTest, AddsChangesAndDeletesDocuments)
{
    add([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Document<ADD>");
        EXPECT_EQ(darvolex::test::mnemonicClashes(dialog), QStringList()); // Alt+S saves, Alt+C cancels
        EXPECT_EQ(dialog.findChild<QLabel*>("lblLineNo")->text(), "1");
        box(dialog, 4).setText("CO");
        box(dialog, 5).setText("KLA");
        EXPECT_EQ(dialog.findChild<QLabel*>("Label(9)")->text(), "Kuala Lumpur Airport");
        // The blanks around the reference are dropped on saving: the row below holds CO-1.
        box(dialog, 6).setText(" CO-1 ");
        dateType(dialog).setCurrentIndex(1);
        date(dialog).setDate(QDate(2026, 4, 30));
        save(dialog);
    });
    add([&](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLabel*>("lblLineNo")->text(), "2");
        box(dialog, 4).setText("INV");
        save(dialog);
    });
    // The first add, on a job without lines, asks the host to save with true, the second with
    // false.
    EXPECT_EQ(host.saves, (std::vector<bool>{true, false}));
    // The invoice takes no station and no date, so those columns stay empty, while the certificate
    // stores E for entry 1 of the date type.
    EXPECT_EQ(stored(), (QStringList{"J1|1|CO|KLA|CO-1|E|30/04/2026|CLERK", "J1|2|INV|||||CLERK"}));
    EXPECT_EQ(listed(), (QStringList{"1|CO|Certificate of Origin|KLA|CO-1|E - Expiry Date|30/04/2026",
                                     "2|INV|Commercial Invoice||||"}));

    withDialog([&] { emit list().rowDoubleClicked(0); },
               [&](QDialog& dialog) {
                   EXPECT_EQ(dialog.windowTitle(), "Document<EDIT>");
                   EXPECT_EQ(box(dialog, 5).text(), "KLA");
                   EXPECT_EQ(box(dialog, 6).text(), "CO-1");
                   EXPECT_EQ(dateType(dialog).currentIndex(), 1);
                   EXPECT_EQ(date(dialog).date(), QDate(2026, 4, 30));
                   box(dialog, 4).setText("LIC"); // needs no station and no date
                   EXPECT_FALSE(box(dialog, 5).isEnabled());
                   box(dialog, 6).setText("LIC/1");
                   save(dialog);
               });
    list().setCurrentRow(0);
    script.answer(Answer::Yes);
    click(*page, "cmdbtndoc(1)");

    EXPECT_EQ(stored(), QStringList{"J1|1|INV|||||CLERK"});
    EXPECT_EQ(activity(), (QStringList{"Job No : J1 - Document Code : CO is successfully created.",
                                       "Job No : J1 - Document Code : INV is successfully created.",
                                       "Job No : J1 - New Document Code : LIC, Old Document Code : CO is successfully "
                                       "modified.",
                                       "Job No : J1 - Document Code : LIC is successfully deleted."}));
    EXPECT_EQ(script.texts(), (QStringList{"Are you sure you want to delete this document?", "Record Deleted..."}));
}

// Types one code after another into a fresh dialog and compares all that follows from it. CO and
// INV come from the document table, ZZZ is in neither source, and the last four are the trader's
// own documents.
TEST_P(DocumentPageTest, FollowsTheCodeThroughTheDocumentTableAndTheTradersDocuments)
{
    // Describes the dialog right after the code is typed; an empty date means that the date box
    // holds none.
    struct Case {
        QString code;
        QString description;
        bool stationOpen, dateTypeOpen;
        QString tooltip, reference, station;
        int dateTypeEntry;
        QDate date;
        QStringList messages;
    };
    const QDate today(2026, 3, 14);
    // Known codes leave the typed reference X alone, the unknown one clears it, and the trader's
    // documents replace it with their own. Expiry is counted from 14 March: the 20th gives 6 days,
    // the same day gives 0 and is not yet expired, and the 1st is reported as expired. ISS has
    // date type entry 2 and a past date but gives no message.
    const std::vector<Case> cases{
        {"CO", "Certificate of Origin", true, true, "KL-9999", "X", "", 0, today, {}},
        {"INV", "Commercial Invoice", false, false, "", "X", "", 0, {}, {}},
        {"ZZZ", "", true, true, "", "", "", 0, today, {}},
        {"PER",
         "",
         true,
         true,
         "",
         "PER-77",
         "PKL",
         1,
         QDate(2026, 3, 20),
         {"Expire Date 20/Mar/2026 will be expired in 6 days..."}},
        {"EXP", "", true, true, "", "EXP-1", "", 1, QDate(2026, 3, 1), {"Expire Date 01/03/2026 is expired..."}},
        {"ISS", "", true, true, "", "ISS-5", "KLA", 2, QDate(2026, 1, 5), {}},
        {"NUL", "", true, true, "", "NUL-0", "", 1, today, {"Expire Date 14/Mar/2026 will be expired in 0 days..."}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.code.toStdString());
        script.clear();
        add([&](QDialog& dialog) {
            // Entered before the code, so that the comparison below shows whether the code kept,
            // cleared or replaced it.
            box(dialog, 6).setText("X");
            box(dialog, 4).setText(expected.code);
            EXPECT_EQ(dialog.findChild<QLabel*>("Label(10)")->text(), expected.description);
            EXPECT_EQ(box(dialog, 5).isEnabled(), expected.stationOpen);
            EXPECT_EQ(dateType(dialog).isEnabled(), expected.dateTypeOpen);
            EXPECT_EQ(box(dialog, 6).toolTip(), expected.tooltip);
            EXPECT_EQ(box(dialog, 6).text(), expected.reference);
            EXPECT_EQ(box(dialog, 5).text(), expected.station);
            EXPECT_EQ(dateType(dialog).currentIndex(), expected.dateTypeEntry);
            EXPECT_EQ(date(dialog).date(), expected.date);
            // Compared while the dialog is open and unsaved: the expiry message comes with the
            // code, not with saving.
            EXPECT_EQ(script.texts(), expected.messages);
        });
    }
    // The table's colours: a general document needs no reference; a station is asked for.
    add([&](QDialog& dialog) {
        box(dialog, 4).setText("CO");
        EXPECT_EQ(ui::backColour(&box(dialog, 6)), ui::colour::Mandatory);
        EXPECT_EQ(ui::backColour(&box(dialog, 5)), ui::colour::Mandatory);
        // Changing the code in the same dialog must also take back the colours set by the code
        // before it.
        box(dialog, 4).setText("INV");
        EXPECT_EQ(ui::backColour(&box(dialog, 6)), ui::colour::Normal);
        EXPECT_EQ(ui::backColour(&box(dialog, 5)), ui::colour::Normal);
    });
    // None of the dialogs above was saved, so looking up codes alone stores nothing.
    EXPECT_TRUE(stored().isEmpty());
}

TEST_P(DocumentPageTest, APickedTraderDocumentFillsTheLine)
{
    // Picks count from 0 and must be queued before the lookup button is clicked.
    script.pick(2); // ISS, the trader's third document
    add([&](QDialog& dialog) {
        click(dialog, "imgTDocumentCode");
        EXPECT_EQ(box(dialog, 4).text(), "ISS");
        EXPECT_EQ(box(dialog, 6).text(), "ISS-5");
        EXPECT_EQ(dateType(dialog).currentIndex(), 2);
        save(dialog);
    });
    // After a pick from the trader's list a typed code that is none of the trader's starts an expiry date.
    script.pick(1);
    add([&](QDialog& dialog) {
        click(dialog, "imgTDocumentCode");
        EXPECT_EQ(box(dialog, 6).text(), "EXP-1");
        // Without a pick beforehand, CO keeps the reference and leaves the date type at entry 0,
        // as the test above shows. After the pick it clears the reference of the picked document
        // and sets entry 1.
        box(dialog, 4).setText("CO");
        EXPECT_EQ(box(dialog, 6).text(), "");
        EXPECT_EQ(dateType(dialog).currentIndex(), 1);
        EXPECT_TRUE(date(dialog).isEnabled());
    });
    EXPECT_EQ(script.pickTitles(), (QStringList{"Lookup Table - Trader Document", "Lookup Table - Trader Document"}));
    // The standing document's date is taken with its time of day.
    EXPECT_EQ(stored(), QStringList{"J1|1|ISS|KLA|ISS-5|I|05/01/2026 09:30:00|CLERK"});
}

// The checks run in a fixed order of code, station, reference and repeat, and the first that fails
// gives the only message and moves the focus to a box. A code that is not in the table passes
// without station or reference.
TEST_P(DocumentPageTest, RefusesWhatTheCodeAsksForButLetsUnknownCodesPass)
{
    storeDocument("KL", "1", "INV", "DUP-1");
    reopen("J1");
    struct Case {
        QString code, station, reference;
        QStringList messages;
        QString focus;
    };
    // The repeated reference is found under another code, in lower case and between blanks, so
    // only its text counts. ZZZ is stored twice: an empty reference is no repeat.
    const std::vector<Case> cases{
        {"", "", "", {"Supporting Code is mandatory..."}, "Text(4)"},
        {"  ", "", "", {"Supporting Code is mandatory..."}, "Text(4)"},
        {"CO", "", "R1", {"Station is required..."}, "Text(5)"},
        {"CO", "KLA", "  ", {"Reference No is mandatory..."}, "Text(6)"},
        {"LIC", "", " dup-1 ", {"Document already exist..."}, "Text(4)"},
        {"ZZZ", "", "", {}, {}},
        {"ZZZ", "", "", {}, {}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.code + "/" + entry.reference).toStdString());
        script.clear();
        QString focus;
        add([&](QDialog& dialog) {
            dialog.show();
            dialog.activateWindow();
            // The code goes in first, because typing ZZZ would clear a reference entered before
            // it.
            box(dialog, 4).setText(entry.code);
            box(dialog, 5).setText(entry.station);
            box(dialog, 6).setText(entry.reference);
            save(dialog);
            // Focus is read only from a dialog that is still open; after a successful save it
            // stays empty, as the last two cases expect.
            if (dialog.isVisible() && dialog.focusWidget() != nullptr)
                focus = dialog.focusWidget()->objectName();
        });
        EXPECT_EQ(script.texts(), entry.messages);
        EXPECT_EQ(focus, entry.focus);
    }
    // The unknown code was stored with the current day as its date although no date type was
    // chosen.
    EXPECT_EQ(stored(),
              (QStringList{"J1|1|INV||DUP-1|||OTHER", "J1|2|ZZZ||||14/03/2026|CLERK", "J1|3|ZZZ||||14/03/2026|CLERK"}));
}

// Line numbers are texts read as numbers: line 10 follows line 9, whatever the order of storing.
TEST_P(DocumentPageTest, ListsLinesInTheOrderOfTheirNumbers)
{
    // Stored out of order on purpose; sorted as texts they would come out as 1, 10, 2, 9.
    for (const char* line : {"10", "9", "1", "2"})
        storeDocument("KL", line, "INV", QString("KL-") + line);
    reopen("J1");
    page->jobLoaded();
    QStringList lines;
    for (const QString& row : listed())
        lines << row.section('|', 0, 0);
    EXPECT_EQ(lines, (QStringList{"1", "2", "9", "10"}));
}

// Deletes the first line of a job that exists in two branches, then repeats the delete with the
// activity table out of reach.
TEST_P(DocumentPageTest, DeletesAndRenumbersOnlyTheBranchsDocuments)
{
    for (const QString branch : {"PJ", "KL"}) {
        storeDocument(branch, "1", "INV", branch + "-1");
        storeDocument(branch, "2", "CO", branch + "-2");
        storeDocument(branch, "3", "LIC", branch + "-3");
    }
    reopen("J1");
    page->jobLoaded();
    storeDocument("KL", "4", "INV", "KL-4"); // by another window, after this one read the job
    // Taken before the delete, so that any renumbering in the other branch shows up as a
    // difference.
    const QStringList other = stored("PJ");
    list().setCurrentRow(0);
    script.answer(Answer::Yes);
    click(*page, "cmdbtndoc(1)");

    EXPECT_EQ(stored("PJ"), other);
    EXPECT_EQ(stored(), (QStringList{"J1|1|CO||KL-2|||OTHER", "J1|2|LIC||KL-3|||OTHER", "J1|3|INV||KL-4|||OTHER"}));
    // The list was read again after the delete and now shows the other window's line too.
    EXPECT_EQ(listed(), (QStringList{"1|CO|Certificate of Origin||KL-2||", "2|LIC|Export Licence||KL-3||",
                                     "3|INV|Commercial Invoice||KL-4||"}));

    // With this table renamed the activity entry cannot be written, and the delete and its
    // renumbering must be undone with it.
    sql("ALTER TABLE ACTIVITY RENAME TO ACTIVITY_OFF");
    script.clear();
    script.answer(Answer::Yes);
    list().setCurrentRow(0);
    click(*page, "cmdbtndoc(1)");
    EXPECT_EQ(stored().size(), 3);
    EXPECT_EQ(list().rowCount(), 3);
    // The question and the failure message; the check stops the test before the second one is
    // indexed if it is missing.
    ASSERT_EQ(script.texts().size(), 2);
    EXPECT_TRUE(script.texts()[1].startsWith("Nothing has been stored: "));
}

} // namespace

// Instantiates the suite; the TEST_P bodies above do not run without it.
DARVOLEX_ON_BOTH_ENGINES(DocumentPageTest);

} // namespace darvolex::declaration::test
