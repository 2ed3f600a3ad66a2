#include "declaration/editor/editor_window.h"
#include "declaration/editor/editor_windows.h"
#include "declaration/editor/field_families.h"
#include "joblist/job_list_window.h"
#include "platform/ui/column_list.h"
#include "platform/ui/field_events.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "print_window_office.h"
#include "reports/report_menu.h"
#include "reports/selection_form.h"
#include "reports/viewer_window.h"
#include "responses/inquiry_window.h"
#include "send_list/send_list_office.h"
#include "support/pdf_reader.h"
#include "support/postgres_server.h"
#include "support/response_details.h"
#include "transmission/reset_list/reset_list_window.h"
#include "transmission/send_list/send_list_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

// A clerk's day through the real windows: a job added from the job list and typed in with an item, a container and a
// document, saved, sent with a field missing, mended where the send list takes the clerk, sent through the gateway,
// answered, read in the inquiry, reset, printed, duplicated and the copy deleted. Its FOB value and duty agree between
// the item page's ringgit totals, the flat file, the printed form and the job list's preview.

namespace darvolex::transmission::test {
namespace {

constexpr int kIdentificationSlip = 16; // its button on the report menu

/// How the item is classified: its code's type and box, the code, the tariff's ad valorem rate in per cent for it, and
/// the duty in ringgit that the rate makes of the item's RM 4,500.00 of FOB value.
struct Classification {
    const char* type;
    const char* box;
    const char* code;
    int rate;
    int duty;
};

constexpr Classification kPdk{"optHSType(0)", "txtCode", "8542.31 000", 10, 450};
constexpr Classification kAhtn{"optHSType(1)", "txtAHTNCode", "8542.31.00 00", 5, 225};

class Day : public SendListWithEditor
{
protected:
    void SetUp() override
    {
        SendListWithEditor::SetUp();
        insert(master, "TRADER",
               {{"BRANCH", "KL1"},
                {"TRADER", "L1"},
                {"CATEGORY", "2"},
                {"NAME", "LOCAL ONE"},
                {"ADDRESS1", "A1"},
                {"ADDRESS2", "A2"},
                {"ROC_NO", "12345-X"},
                {"ORG_TYPE", "C"}});
        session().K2Add = session().K2Delete = true;
        insert(master, "TRADER",
               {{"BRANCH", "KL1"},
                {"TRADER", "O1"},
                {"CATEGORY", "1"},
                {"NAME", "OVERSEAS ONE"},
                {"ADDRESS1", "B1"},
                {"ADDRESS2", "B2"}});
        // The invoice's currency, and the customs rate in force this week.
        insert(master, "CURRENCY", {{"CODE", "USD"}});
        insert(master, "CUSTRATE",
               {{"CURR_CODE", "USD"},
                {"SELLRATE", 4.5},
                {"STDDATE", QDateTime(QDate(2026, 3, 1), QTime(0, 0))},
                {"ENDDATE", QDateTime(QDate(2026, 3, 31), QTime(0, 0))}});
        // The item's tariff line: an ad valorem duty of 10 per cent, without gazette.
        insert(master, "TARIFF",
               {{"TC_CODE", kPdk.code},
                {"TC_DESC1", "CHIPS"},
                {"EXP_TYPE", "1"},
                {"TC_EXPDUTY", kPdk.rate},
                {"TC_UNIT", "KGM"},
                {"WITH_GZT", 0},
                {"WITH_CESS", 0}});
        // The newer tariff's line of the same goods, at 5 per cent: the newer item editor classifies by it. Its
        // calculation type stands in both columns, as the tariff carries it; the editor's totals read the second.
        insert(master, "TARIFF_AHTN",
               {{"TC_CODE", kAhtn.code},
                {"TC_DESC1", "CHIPS"},
                {"EXP_TYPE", "1"},
                {"TC_CALTYPE", "1"},
                {"TC_EXPDUTY", kAhtn.rate},
                {"TC_UNIT", "KGM"},
                {"WITH_GZT", 0},
                {"WITH_CESS", 0}});
        insert(master, "WTUNIT", {{"CODE", "KGM"}, {"DESC1", "Kilogram"}});
        // The editor's lists hold the codes that the clerk picks.
        fillEditorLists();
        // The form prints its values with two decimals.
        master.execute("UPDATE SMKPARA SET TOTAL_VALUE = 2 WHERE BRANCH = 'KL1'");
        // The office's report layouts, as they come with the program.
        const QDir layouts(QCoreApplication::applicationDirPath() + "/Report");
        QDir().mkpath(folder.filePath("Report"));
        for (const QString& name : layouts.entryList(QDir::Files))
            QFile::copy(layouts.filePath(name), folder.filePath("Report/" + name));
    }
    static QLineEdit* box(const QString& name)
    {
        auto* found = qobject_cast<QLineEdit*>(declaration::findControl(editor(), name));
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    static void press(ui::PictureButton* button)
    {
        emit button->triggered();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    /// Presses an editor button and hands the dialog that it shows to `act`, closing it after if it is still open.
    static bool withDialog(const QString& button, const std::function<void(QDialog&)>& act)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        press(qobject_cast<ui::PictureButton*>(declaration::findControl(editor(), button)));
        return shown;
    }
    /// Types into a box of a window as the clerk does, replacing its text; a masked box takes the keys in its line.
    static void typeInto(QWidget& window, const QString& name, const QString& text)
    {
        QWidget* control = declaration::findControl(&window, name);
        ASSERT_TRUE(control) << name.toStdString();
        auto* target = qobject_cast<QLineEdit*>(ui::focusTarget(control));
        ASSERT_TRUE(target) << name.toStdString();
        target->setFocus();
        target->selectAll();
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Tab);
    }
    /// Types into a box of the editor, on the page that holds it.
    static void enter(const QString& name, const QString& text)
    {
        QTabWidget* tabs = editor()->tabs();
        QWidget* target = declaration::findControl(editor(), name);
        ASSERT_TRUE(target) << name.toStdString();
        for (int page = 0; page < tabs->count(); ++page)
            if (tabs->widget(page)->isAncestorOf(target))
                tabs->setCurrentIndex(page);
        typeInto(*editor(), name, text);
    }
    static void click(QWidget& window, const char* button)
    {
        emit window.findChild<ui::PictureButton*>(button)->triggered();
    }
    static QWidget* shownWindow(const char* objectName)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(objectName) && window->isVisible())
                return window;
        return nullptr;
    }
    /// The day itself, from the job list's Add to the reset.
    void runDay();
};

void Day::runDay()
{
    // Add on the job list opens an empty editor; the clerk types the job in, moving on with Tab.
    joblist::JobListWindow list;
    list.show();
    press(list.findChild<ui::PictureButton*>("butAdd"));
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->storedJobNo(), "");
    editor()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor()));
    QLineEdit* number = box("txtJobNo");
    typeInto(*editor(), "txtJobNo", "D1");
    EXPECT_NE(editor()->focusWidget(), number);
    // The whole declaration but its port of discharge, as a clerk in a hurry leaves it.
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"txtTrader(0)", "L1"}, // over the "?" of a partner not yet chosen
             {"txtTrader(6)", "O1"},
             {"txtDesc1", "BOLTS"},
             {"txtInvoiceNo", "INV-1"},
             {"txtExportShipping", "SA1"},
             {"txtInvCurr", "USD"},
             {"txtInvValue", "1000.00"},
             {"txtPort(0)", "MYPKG"},
             {"txtExportFinal", "SG"},
             {"txtOrigin", "MY"},
             {"txtPaymentCountry", "SG"},
             {"txtQuantity", "12"},
             {"txtPackage", "CT"},
             {"txtVoyageNo", "V012"},
             {"txtVesselID", "V1"}})
        enter(name, text);
    EXPECT_EQ(box("txtTrader(1)")->text(), "LOCAL ONE");
    // An item, a container and a document through their dialogs; the first line stores the job under its typed
    // number. The older tariff classifies the item by its PDK code, the newer by its AHTN code.
    const Classification& item = session().NewAHTN ? kAhtn : kPdk;
    EXPECT_TRUE(withDialog("cmdbtnitem(0)", [&item](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog); // a box's lookup runs as the focus leaves it
        typeInto(dialog, "txtDesc1", "CHIPS");
        QTest::mouseClick(dialog.findChild<QRadioButton*>(item.type), Qt::LeftButton);
        typeInto(dialog, item.box, item.code);
        EXPECT_EQ(dialog.findChild<ui::MaskedBox*>(item.box)->text(), item.code);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtStatUnit")->text(), "KGM"); // from the tariff
        typeInto(dialog, "txtStatQty", "10");
        typeInto(dialog, "txtAmount", "1000.00");
        click(dialog, "butSave");
        EXPECT_FALSE(dialog.isVisible());
    }));
    // USD 1,000.00 FOB at 4.5000 is RM 4,500.00 of FOB value; the PDK code's 10 per cent of it is RM 450.00 of duty,
    // the AHTN code's 5 per cent RM 225.00.
    const QString duty = QString::number(item.duty) + ".00";
    const auto figure = [](const char* label) {
        return qobject_cast<QLabel*>(declaration::findControl(editor(), label))->text();
    };
    EXPECT_EQ(figure("lblTotValue"), "1000.00");
    EXPECT_EQ(figure("lblGTotalValue"), "4500.00");
    EXPECT_EQ(figure("lblTotalDutyAmt"), duty);
    EXPECT_EQ(figure("lblDutyBalance"), duty);
    EXPECT_TRUE(withDialog("comContainer(0)", [](QDialog& dialog) {
        typeInto(dialog, "txtContainer", "MSCU1234566");
        click(dialog, "cmdOK");
    }));
    EXPECT_EQ(editor()->storedJobNo(), "D1");
    EXPECT_TRUE(withDialog("cmdbtndoc(0)", [](QDialog& dialog) {
        typeInto(dialog, "Text(4)", "861");
        typeInto(dialog, "Text(6)", "PERMIT-1");
        click(dialog, "butSave");
    }));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" / ").toStdString();
    messages.clear();
    press(editor()->findChild<ui::PictureButton*>("butSave"));
    EXPECT_FALSE(editor()) << messages.texts().join(" / ").toStdString();
    EXPECT_EQ(jobs.scalar("SELECT CT_NO FROM JCONTAINE WHERE JOB_NO = 'D1' AND BRANCH = 'KL1'").text(), "MSCU1234566");
    EXPECT_EQ(jobs.scalar("SELECT REF_NO FROM C2DOC WHERE JOB_NO = 'D1' AND BRANCH = 'KL1'").text(), "PERMIT-1");
    EXPECT_EQ(jobs.scalar("SELECT GOOD_DESC1 FROM JOBFILE WHERE JOB_NO = 'D1' AND BRANCH = 'KL1'").text(), "BOLTS");
    showTodayJobs(true);
    SendListWindow sendList;
    ASSERT_EQ(listed(sendList.tree()), QStringList({"D1"}));

    // The check stops the batch and takes the clerk to the port box; the clerk types it and saves.
    pick(sendList, "D1");
    messages.clear();
    press(sendList.form().button("butSend"));
    ASSERT_EQ(messages.texts(), QStringList({"D1 Disc Port is missing..."}));
    EXPECT_EQ(sentJobs(), 0);
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->storedJobNo(), "D1");
    QLineEdit* port = box("txtPort(1)");
    ASSERT_EQ(editor()->focusWidget(), port);
    QTest::keyClicks(port, "SGSIN");
    messages.clear();
    press(editor()->findChild<ui::PictureButton*>("butSave"));
    EXPECT_FALSE(editor()) << messages.texts().join(" / ").toStdString();

    // Sent again, the job passes the gateway and leaves the send list.
    messages.clear();
    pick(sendList, "D1");
    press(sendList.form().button("butSend"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" / ").toStdString();
    EXPECT_EQ(sentJobs(), 1);
    EXPECT_TRUE(listed(sendList.tree()).isEmpty());
    QFile sent(flatFile());
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    const QString flat = QString::fromLatin1(sent.readAll());
    // The same ringgit in the flat file, in cents over 18 digits: the item's FOB value and duty, the job's duty.
    const QStringList segments = flat.split("\r\n");
    const auto cents = [](int ringgit) { return QStringLiteral("%1").arg(ringgit * 100, 18, 10, QChar('0')); };
    EXPECT_TRUE(segments.contains("MOAA63  " + cents(4500) + " MYR")) << flat.toStdString();
    EXPECT_TRUE(segments.contains("MOAA128 " + cents(4500) + " MYR"));
    EXPECT_TRUE(segments.contains("MOAB55  " + cents(item.duty) + " MYR 16 "));
    EXPECT_TRUE(segments.contains("MOAC55  " + cents(item.duty) + " MYR 16 "));
    for (const char* typed : {"SGSIN", "MSCU1234566", "PERMIT-1", "BOLTS", "LOCAL ONE", "OVERSEAS ONE", "INV-1"})
        EXPECT_TRUE(flat.contains(typed)) << typed;

    // From outside: the authority first rejects it, then registers it; the inquiry shows the first answer's head and
    // both messages under it.
    const Fields key{{"BRANCH", "KL1"}, {"JOB_NO", "D1"}, {"DECL_TYPE", "CD2"}};
    insert(jobs, "RESPONSEK2",
           with(key, {{"REGISTED", 0}, {"MSG_TYPE", "963"}, {"AA_REGNO", "B77"}, {"STATUS", "E"}, {"DUTY_AMT", 0}}));
    insert(jobs, "RESPK2",
           with(key, {{"COUNTER", 1}, {"MSG_TYPE", "963"}, {"STATUS_CODE", "E1"}, {"REMARK1", "REJECTED"}}));
    insert(
        jobs, "RESPONSEK2",
        with(key, {{"REGISTED", 1}, {"MSG_TYPE", "961"}, {"AA_REGNO", "B12345"}, {"STATUS", "88"}, {"DUTY_AMT", 0}}));
    insert(jobs, "RESPK2",
           with(key, {{"COUNTER", 2}, {"MSG_TYPE", "961"}, {"STATUS_CODE", "88"}, {"REMARK1", "REGISTERED"}}));
    responses::InquiryWindow inquiry;
    inquiry.show();
    ASSERT_EQ(listed(inquiry.tree()), QStringList({"D1"}));
    ui::HierarchicalGrid* grid = inquiry.form().SSUltraGrid1;
    grid->setActiveRow(0);
    const darvolex::test::ResponseDetailsShown shown = darvolex::test::openResponseDetails(*grid);
    EXPECT_EQ(shown.title, "RESPONSE DETAILS - D1");
    EXPECT_EQ(shown.rows, QStringList({"B77", "REJECTED", "REGISTERED"}));

    // The identification slip, from the chit tab of the report menu, shows the job under its registration number,
    // as text and as the barcode, with its item; the rejection's number appears nowhere.
    {
        reports::ReportMenu menu;
        menu.show();
        QTest::mouseClick(menu.butPrint[kIdentificationSlip], Qt::LeftButton);
        auto* form = qobject_cast<reports::SelectionForm*>(shownWindow("frmReportSortA"));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->lblTitle->text(), "   Identification Slip");
        // All jobs: a row for each of the job's answers; the registered ones: the registration alone.
        EXPECT_EQ(listed(form->SSUltraGrid1->recordset()), QStringList({"D1", "D1"}));
        form->cboRCategory->setCurrentIndex(1);
        QTest::mouseClick(form->butSearch, Qt::LeftButton);
        ASSERT_EQ(listed(form->SSUltraGrid1->recordset()), QStringList({"D1"}));
        ui::RecordsetModel* model = form->SSUltraGrid1->model();
        ASSERT_TRUE(model->setData(model->index(0, model->column("Tick")), Qt::Checked, Qt::CheckStateRole));
        messages.clear();
        QTest::mouseClick(form->butOK, Qt::LeftButton);
        ASSERT_TRUE(reports::ViewerWindow::Report()) << messages.texts().join(" / ").toStdString();
        const darvolex::test::PdfReader slip(*reports::ViewerWindow::Report());
        EXPECT_FALSE(slip.linesWith("D1").isEmpty()) << slip.text().toStdString();
        EXPECT_FALSE(slip.linesWith("B12345").isEmpty());
        EXPECT_FALSE(slip.linesWith(item.code).isEmpty()); // its item, under the code it was classified by
        EXPECT_FALSE(slip.text().contains("B77"));
        EXPECT_EQ(slip.barcodes(), QStringList({"B12345"}));
        for (const char* window : {"frmReportSortA", "frmCrystalReport"})
            ui::closeChild(shownWindow(window));
        reports::ViewerWindow::Report().reset();
    }

    // The reset list gives it back to the send list.
    ResetListWindow resetList;
    ASSERT_EQ(listed(resetList.tree()), QStringList({"D1"}));
    resetList.form().chkSelectAll->setChecked(true);
    messages.clear();
    press(resetList.form().button("butReset"));
    EXPECT_EQ(messages.texts(), QStringList({"Job(s) have been successfully reset..."}));
    EXPECT_EQ(sentJobs(), 0);
    QTest::mouseClick(sendList.form().butSearch, Qt::LeftButton);
    EXPECT_EQ(listed(sendList.tree()), QStringList({"D1"}));

    // The print window prints it on the counter's printer; the printed form carries the same ringgit.
    {
        auto spooler = std::make_shared<printing::test::FakeSpooler>();
        printing::PrintWindow window;
        window.setSpooler(spooler);
        window.setPrinterChooser([] { return printing::PrinterChoice{"Counter1", 0}; });
        QTest::mouseClick(window.form().butSearch, Qt::LeftButton);
        ui::RecordsetModel* model = window.form().SSUltraGrid1->model();
        ASSERT_GE(model->rowCount(), 1);
        ASSERT_TRUE(
            model->setData(model->index(0, window.jobListing().columnIndex("Print")), Qt::Checked, Qt::CheckStateRole));
        messages.clear();
        QTest::mouseClick(window.form().button("butPrint"), Qt::LeftButton);
        ASSERT_EQ(spooler->documents.size(), 1u) << messages.texts().join(" / ").toStdString();
        const QString printed = QString::fromLatin1(spooler->documents[0].bytes);
        QStringList lines;
        for (const QString& line : printed.split('\n'))
            lines << line.simplified();
        // The item's line: 10 KGM at RM 450 make RM 4,500.00 of FOB value and its duty at its rate; then the page's
        // total. The values take the two decimals of the branch's setting, the unit price none.
        EXPECT_TRUE(lines.contains(QStringLiteral("1) 10.00000/KGM 450 4500.00 %1.00% %2").arg(item.rate).arg(duty)))
            << printed.toStdString();
        EXPECT_TRUE(lines.contains("10.00000 4500.00 " + duty));
        EXPECT_TRUE(lines.contains("C/NO:MSCU1234566, FOB USD 1000.0000= RM 4500.00 EXCH: 4.5000"));
    }

    // On the job list the clerk duplicates it under the branch's next automatic number, then deletes the copy.
    list.SetList();
    auto* rows = list.findChild<ui::ColumnList*>("ctList1");
    const auto select = [rows](const QString& jobNo) {
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->cell(row, 0) == jobNo)
                rows->setCurrentRow(row);
    };
    auto* listTabs = list.findChild<QTabWidget*>("SSTab1");
    listTabs->setCurrentIndex(0);
    select("D1");
    listTabs->setCurrentIndex(1);
    const QString summary = list.findChild<QPlainTextEdit*>("txtSummary")->toPlainText();
    // The preview shows the same item value, duty and FOB value.
    const QStringList previewed = summary.split('\n');
    for (const QString& line : {QString("Value (RM) : 4500"), "Export Duty: " + duty, QString("FOB : 4500.00")})
        EXPECT_TRUE(previewed.contains(line)) << line.toStdString() << "\n" << summary.toStdString();
    listTabs->setCurrentIndex(0);
    ASSERT_EQ(rows->currentRow() >= 0 ? rows->cell(rows->currentRow(), 0) : QString(), "D1") << rows->rowCount();
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        auto* number = dialog->findChild<QLineEdit*>("txtNewJobNo");
        EXPECT_EQ(number->text(), "<Auto No>");
        EXPECT_FALSE(number->isEnabled());
        QTest::mouseClick(dialog->findChild<ui::PictureButton*>("butOK"), Qt::LeftButton);
    });
    messages.clear();
    QTest::mouseClick(list.findChild<ui::PictureButton*>("butDuplicate"), Qt::LeftButton);
    const auto rowsOf = [this](const QString& jobNo) {
        QStringList found;
        for (const char* table : {"JOBFILE", "C2DTLS", "JOBTRD", "JCONTAINE", "C2DOC", "C2ITEM", "SMKSEA"})
            found << table + QStringLiteral(":")
                         + jobs.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BRANCH = 'KL1' AND JOB_NO = ?")
                                           .arg(table),
                                       {jobNo})
                               .text();
        return found;
    };
    const QString copy = jobs.scalar("SELECT JOB_NO FROM JOBFILE WHERE JOB_NO <> 'D1'").text();
    ASSERT_FALSE(copy.isEmpty()) << messages.texts().join(" / ").toStdString();
    EXPECT_EQ(rowsOf(copy), rowsOf("D1"));
    EXPECT_EQ(jobs.scalar("SELECT CT_NO FROM JCONTAINE WHERE JOB_NO = ?", {copy}).text(), "MSCU1234566");
    list.SetList();
    select(copy);
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(list.findChild<ui::PictureButton*>("butDelete"), Qt::LeftButton);
    EXPECT_EQ(messages.texts().last(), "Are you sure you want to delete this record?");
    EXPECT_EQ(rowsOf(copy).join(' ').count(":0"), 7);
    EXPECT_EQ(rowsOf("D1").first(), "JOBFILE:1");
    EXPECT_EQ(jobs.scalar("SELECT L_TRADER FROM JOBFILE WHERE JOB_NO = 'D1'").text(), "L1");
}

// The same day on a database whose header, details and traders are stored through its procedures.
class DayThroughProcedures : public Day
{
protected:
    void SetUp() override
    {
        Day::SetUp();
        session().DBTYPE = "MSSQL";
    }
};

// The same day with the newer tariff in force, for a destination in ASEAN, whose goods the item editor classifies by
// their AHTN code.
class DayOnTheNewerTariff : public Day
{
protected:
    void SetUp() override
    {
        Day::SetUp();
        session().NewAHTN = true;
        insert(master, "COUNTRY", {{"CODE", "SG"}, {"DESC1", "SINGAPORE"}, {"ISASEAN", 1}, {"IS_FTA", 0}});
    }
};

// The newer tariff on a database that stores through its procedures.
class DayThroughProceduresOnTheNewerTariff : public DayOnTheNewerTariff
{
protected:
    void SetUp() override
    {
        DayOnTheNewerTariff::SetUp();
        session().DBTYPE = "MSSQL";
    }
};

TEST_P(DayThroughProceduresOnTheNewerTariff, AJobTypedInFromTheJobListIsSavedSentAnsweredAndReset)
{
    runDay();
}

TEST_P(DayOnTheNewerTariff, AJobTypedInFromTheJobListIsSavedSentAnsweredAndReset)
{
    runDay();
}

TEST_P(Day, AJobTypedInFromTheJobListIsSavedSentAnsweredAndReset)
{
    runDay();
}

TEST_P(DayThroughProcedures, AJobTypedInFromTheJobListIsSavedSentAnsweredAndReset)
{
    runDay();
}

// The job server goes away while a clerk types a new job in: Save says that it failed, stores nothing, and the editor
// stays open with what was typed.
class LostServer : public Day
{
};

TEST_P(LostServer, SaveWithTheEditorOpenSaysSoAndStoresNothing)
{
    joblist::JobListWindow list;
    list.show();
    press(list.findChild<ui::PictureButton*>("butAdd"));
    ASSERT_TRUE(editor());
    editor()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor()));
    typeInto(*editor(), "txtJobNo", "D9");
    enter("txtTrader(0)", "L1");
    enter("txtDesc1", "BOLTS");
    // A session that the server ended is opened again by the next statement: the server itself stops here.
    darvolex::test::PostgresServer& server = darvolex::test::PostgresServer::instance();
    server.interrupt();
    messages.clear();
    press(editor()->findChild<ui::PictureButton*>("butSave"));
    server.resume();
    ASSERT_TRUE(editor()) << messages.texts().join(" / ").toStdString();
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(messages.shown().back().icon, ui::Icon::Critical) << messages.texts().join(" / ").toStdString();
    EXPECT_TRUE(messages.texts().back().contains("The connection to the database was lost"))
        << messages.texts().join(" / ").toStdString();
    EXPECT_EQ(box("txtDesc1")->text(), "BOLTS");
    QSqlDatabase other = office->secondJobConnection();
    QSqlQuery stored(other);
    ASSERT_TRUE(stored.exec("SELECT COUNT(*) FROM JOBFILE WHERE JOB_NO = 'D9'") && stored.next());
    EXPECT_EQ(stored.value(0).toInt(), 0);
    // The clerk leaves the editor; the job list stays.
    messages.answer(ui::Answer::Yes);
    ui::closeChild(editor());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor()) << messages.texts().join(" / ").toStdString();
    EXPECT_TRUE(list.isVisible());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, LostServer, testing::Values(darvolex::test::Engine::Postgres),
                         darvolex::test::engineName);
DARVOLEX_ON_BOTH_ENGINES(Day);
DARVOLEX_ON_BOTH_ENGINES(DayOnTheNewerTariff);
INSTANTIATE_TEST_SUITE_P(Engines, DayThroughProcedures, testing::Values(darvolex::test::Engine::Postgres),
                         darvolex::test::engineName);
INSTANTIATE_TEST_SUITE_P(Engines, DayThroughProceduresOnTheNewerTariff,
                         testing::Values(darvolex::test::Engine::Postgres), darvolex::test::engineName);

} // namespace darvolex::transmission::test
