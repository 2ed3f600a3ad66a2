#include "editor_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/column_list.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "shared/session_state.h"

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace darvolex::declaration::test {

namespace {

class EditorStoredValues : public EditorTest
{
protected:
    /// Opens the job, saves it with Update as it is shown and closes the window again.
    void openAndUpdate(const QString& jobNo)
    {
        editJob(jobNo);
        ASSERT_TRUE(editor());
        script.clear();
        press("butUpdate");
        EXPECT_TRUE(script.texts().contains("Record Updated...")) << script.texts().join("|").toStdString();
        closeEditor();
    }

    static QString cell(const Value& value)
    {
        return value.isDate() ? value.dateTime().toString("yyyy-MM-dd HH:mm:ss") : value.text();
    }

    /// The columns' values of the job's row, each as "COLUMN=value" with a date's time of day.
    QStringList columns(const QString& table, const QStringList& names, const QString& jobNo) const
    {
        auto row = jobs.query("SELECT " + names.join(", ") + " FROM " + table + " WHERE BRANCH = 'KL' AND JOB_NO = ?",
                              {jobNo});
        row.moveFirst();
        QStringList texts;
        for (const QString& name : names)
            texts << name + "=" + cell(row.value(name));
        return texts;
    }

    /// The columns of each of the job's lines in the order of their numbers, joined by "|".
    QStringList lines(const QString& table, const QString& names, const QString& jobNo) const
    {
        auto rows = jobs.query(
            "SELECT " + names + " FROM " + table + " WHERE BRANCH = 'KL' AND JOB_NO = ? ORDER BY LINE_NO", {jobNo});
        QStringList texts;
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext()) {
            QStringList cells;
            for (int column = 0; column < rows.columnCount(); ++column)
                cells << cell(rows.value(column));
            texts << cells.join("|");
        }
        return texts;
    }

    /// Runs `open`, which shows a line's dialog; `fill` acts on the dialog, then its button `save` is pressed, which
    /// must close it.
    void saveDialog(const std::function<void()>& open, const QString& save,
                    const std::function<void(QDialog&)>& fill = {})
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            shown = true;
            if (fill)
                fill(*dialog);
            dialog->findChild<ui::PictureButton*>(save)->click();
            if (dialog->isVisible()) {
                ADD_FAILURE() << dialog->windowTitle().toStdString() << " stays open";
                dialog->reject();
            }
        });
        open();
        EXPECT_TRUE(shown);
    }

    /// Opens each stored line of a list page by a double-click and saves it untouched.
    void saveListedLines(int page, const char* list, int count, const QString& save)
    {
        editor()->tabs()->setCurrentIndex(page);
        auto* rows = control<ui::ColumnList>(list);
        for (int row = 0; row < count; ++row)
            saveDialog([&] { emit rows->rowDoubleClicked(row); }, save);
    }

    /// Closes the window, leaving when it asks, and forgets the messages shown so far.
    void closeEditor()
    {
        ui::closeChild(editor());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(editor());
        script.clear();
    }
};

const Moment kOpened{QDate(2026, 12, 1), QTime(8, 15, 30)};
const Moment kExported{QDate(2026, 12, 5), QTime(23, 59, 59)};
const Moment kInvoiced{QDate(2026, 11, 30), QTime(9, 0)};
const Moment kRegistered{QDate(2026, 10, 1), QTime(12, 34, 56)};
const Moment kDeparts{QDate(2026, 12, 7), QTime(6, 45)};

// A job written by another program, with codes that the editor's lists do not offer and dates with a time of day,
// is saved untouched exactly as it was stored, as rows and, on PostgreSQL, through the procedures.
TEST_P(EditorStoredValues, AnUntouchedJobIsSavedAsItWasStored)
{
    QStringList paths{""};
    if (GetParam() == Engine::Postgres)
        paths << "MSSQL";
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        session().DBTYPE = path;
        const QString sea = path + "J1", air = path + "J2", other = path + "J3";
        darvolex::test::job(sea).exporter("L1", "LOCAL ONE").write(jobs);
        darvolex::test::job(air).air().exporter("L1", "LOCAL ONE").write(jobs);
        darvolex::test::job(other).road().exporter("L1", "LOCAL ONE").write(jobs);
        jobs.execute("UPDATE JOBFILE SET OPEN_DATE = ?, INCOTERM = 'ZZZZZ' WHERE JOB_NO = ?", {kOpened, sea});
        jobs.execute("UPDATE C2DTLS SET EXP_DATE = ?, INV_DATE = ?, REG_DATE = ?, SHIPMENT = 'X', CARGO_TYPE = '9',"
                     " BILLING = 'Q', OPERATOR = 'ZZZ', K2_TYPE = '0999', WITH_GE = 1, TE_EXP = 'ZZ', TE_REF = 'GR1',"
                     " WITH_SE = 1, STAX_EXP = 'YY', STAX_REF = 'SR1', STATION = 'KLS' WHERE JOB_NO = ?",
                     {kExported, kInvoiced, kRegistered, sea});
        jobs.execute("UPDATE JWRKNOTE SET INS_TYPE = 'XYZ', COMM_TYPE = 'QQ' WHERE JOB_NO = ?", {sea});
        jobs.execute("UPDATE SMKSEA SET ETD = ? WHERE JOB_NO = ?", {kDeparts, sea});
        jobs.execute("UPDATE SMKAIR SET ETD = ? WHERE JOB_NO = ?", {kDeparts, air});
        jobs.execute("UPDATE JOBFILE SET TRPT_MODE = '9' WHERE JOB_NO = ?", {other});

        for (const QString& jobNo : {sea, air, other})
            openAndUpdate(jobNo);

        EXPECT_EQ(columns("JOBFILE", {"OPEN_DATE", "INCOTERM", "TRPT_MODE"}, sea),
                  QStringList({"OPEN_DATE=2026-12-01 08:15:30", "INCOTERM=ZZZZZ", "TRPT_MODE=1"}));
        EXPECT_EQ(columns("C2DTLS",
                          {"EXP_DATE", "INV_DATE", "REG_DATE", "SHIPMENT", "CARGO_TYPE", "BILLING", "OPERATOR",
                           "K2_TYPE", "TE_EXP", "STAX_EXP"},
                          sea),
                  QStringList({"EXP_DATE=2026-12-05 23:59:59", "INV_DATE=2026-11-30 09:00:00",
                               "REG_DATE=2026-10-01 12:34:56", "SHIPMENT=X", "CARGO_TYPE=9", "BILLING=Q",
                               "OPERATOR=ZZZ", "K2_TYPE=0999", "TE_EXP=ZZ", "STAX_EXP=YY"}));
        EXPECT_EQ(columns("JWRKNOTE", {"INS_TYPE", "COMM_TYPE"}, sea), QStringList({"INS_TYPE=XYZ", "COMM_TYPE=QQ"}));
        EXPECT_EQ(columns("SMKSEA", {"ETD"}, sea), QStringList{"ETD=2026-12-07 06:45:00"});
        EXPECT_EQ(columns("SMKAIR", {"ETD"}, air), QStringList{"ETD=2026-12-07 06:45:00"});
        EXPECT_EQ(columns("JOBFILE", {"TRPT_MODE"}, other), QStringList{"TRPT_MODE=9"});
    }
}

// Codes the lists offer are still found and shown by their entries, and the clerk's choice replaces a kept code.
TEST_P(EditorStoredValues, OfferedCodesShowTheirEntriesAndAChoiceReplacesAKeptCode)
{
    darvolex::test::job("J1").exporter("L1", "LOCAL ONE").write(jobs);
    jobs.execute("UPDATE C2DTLS SET SHIPMENT = 'p', CARGO_TYPE = '7' WHERE JOB_NO = 'J1'");
    editJob("J1");
    ASSERT_TRUE(editor());
    EXPECT_EQ(control<QComboBox>("cboShipment")->currentText(), "P-Partial");
    auto* cargo = control<QComboBox>("cboCargoType");
    EXPECT_EQ(cargo->currentText(), "7");
    EXPECT_EQ(cargo->count(), 3);
    cargo->setCurrentIndex(1);
    script.clear();
    press("butUpdate");
    EXPECT_TRUE(script.texts().contains("Record Updated...")) << script.texts().join("|").toStdString();
    EXPECT_EQ(columns("C2DTLS", {"SHIPMENT", "CARGO_TYPE"}, "J1"), QStringList({"SHIPMENT=P", "CARGO_TYPE=2"}));
}

// Containers and documents stored by another program with codes that the dialogs' lists do not offer, and dates
// with a time of day, are saved untouched as they were stored; a new line still starts from the lists' defaults.
TEST_P(EditorStoredValues, UntouchedContainersAndDocumentsAreSavedAsStored)
{
    master.execute("INSERT INTO DOCUMENT (CODE, DESC1, STATION, TYPE, CTRL_CODE) VALUES ('DD', 'Dated', 0, 'G', 1)");
    darvolex::test::job("J1").exporter("L1", "LOCAL ONE").write(jobs);
    // Container types are 1 to 5 and statuses 2, 3 and 6; date types are E, I and R.
    const QStringList containers{"0001|MSKU1234565|9|7", "0002|TGHU7654320|2|6"};
    const QStringList documents{"1|DD|X|2026-12-05 14:30:00", "2|DD|I|2026-11-01 00:00:00", "3|DD||"};
    for (const QString& line : containers) {
        const QStringList cells = line.split('|');
        jobs.execute("INSERT INTO JCONTAINE (BRANCH, JOB_NO, TRX_TYPE, LINE_NO, CT_NO, SMK_TYPE, SMK_STATUS)"
                     " VALUES ('KL', 'J1', 'K2', ?, ?, ?, ?)",
                     {cells[0], cells[1], cells[2], cells[3]});
    }
    for (const QString& line : documents) {
        const QStringList cells = line.split('|');
        const Value date = cells[3].isEmpty() ? Value() : Value(*parseMoment(cells[3]));
        jobs.execute(
            "INSERT INTO C2DOC (BRANCH, JOB_NO, LINE_NO, CODE, DATE_TYPE, DATE) VALUES ('KL', 'J1', ?, ?, ?, ?)",
            {cells[0], cells[1], cells[2], date});
    }

    editJob("J1");
    ASSERT_TRUE(editor());
    saveListedLines(6, "ctList1", 2, "cmdOK");
    saveListedLines(7, "ctList2", 3, "butSave");
    saveDialog([&] { press("comContainer(0)"); }, "cmdOK",
               [](QDialog& dialog) { dialog.findChild<QLineEdit*>("txtContainer")->setText("CSQU3054383"); });
    saveDialog([&] { press("cmdbtndoc(0)"); }, "butSave",
               [](QDialog& dialog) { dialog.findChild<QLineEdit*>("Text(4)")->setText("DD"); });
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();

    EXPECT_EQ(lines("JCONTAINE", "LINE_NO, CT_NO, SMK_TYPE, SMK_STATUS", "J1"),
              containers + QStringList{"0003|CSQU3054383|1|2"});
    const QString today = Clock::today().toString("yyyy-MM-dd") + " 00:00:00";
    EXPECT_EQ(lines("C2DOC", "LINE_NO, CODE, DATE_TYPE, DATE", "J1"), documents + QStringList{"4|DD||" + today});
}

// Item lines with an exemption method and a cess method that the lists do not offer, and a manufactured date with a
// time of day, are saved untouched as they were stored, in both tariff variants; a new line starts from the first
// method of each list and writes no vehicle row.
TEST_P(EditorStoredValues, UntouchedItemsAreSavedAsStored)
{
    master.execute("INSERT INTO TARIFF (TC_CODE, TC_DESC1, EXP_TYPE, TC_EXPDUTY, TC_UNIT, WITH_GZT, WITH_CESS)"
                   " VALUES ('0101.10 100', 'LIVE HORSES', '1', 10, 'KGM', 0, 0)");
    master.execute("INSERT INTO CUSTRATE (CURR_CODE, SELLRATE, STDDATE, ENDDATE) VALUES ('USD', 4, '2000-01-01', "
                   "'2099-12-31')");
    const office::ItemLine line{.description = "HORSES", .tariffCode = "0101.10 100", .amount = 100};
    // Exemption methods are N, E, D and O; cess methods F and C.
    const QStringList stored{"1|Z|1.25|1|X|1.5|2.25|0.125|0.25|3.5", "2|E|2|1|C|0|4.5|0.5|0.75|1"};
    const QStringList made{"1|15/03/2019 10:30:00", "2|01/02/2020"};
    const QString columns = "LINE_NO, METHOD, DUTY_EXP, WITH_CESS, CESSMETHOD, FLAT_RATE, CONTENT_RATE, RESEARCH_RATE,"
                            " REPLANT_RATE, CESS_EXP";
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "newer" : "older");
        session().NewAHTN = newer;
        const QString jobNo = newer ? "N1" : "O1";
        darvolex::test::job(jobNo)
            .exporter("L1", "LOCAL ONE")
            .consignee("BUYER", "US")
            .invoice("USD", 200, 4)
            .item(line)
            .item(line)
            .write(jobs);
        for (const QString& row : stored) {
            const QStringList cells = row.split('|');
            const auto number = [&cells](int cell) { return Value(cells[cell].toDouble()); };
            jobs.execute("UPDATE C2ITEM SET METHOD = ?, DUTY_EXP = ?, WITH_CESS = ?, CESSMETHOD = ?, FLAT_RATE = ?,"
                         " CONTENT_RATE = ?, RESEARCH_RATE = ?, REPLANT_RATE = ?, CESS_EXP = ?, WITH_SPART = 1"
                         " WHERE JOB_NO = ? AND LINE_NO = ?",
                         {cells[1], number(2), number(3), cells[4], number(5), number(6), number(7), number(8),
                          number(9), jobNo, cells[0]});
        }
        for (const QString& row : made)
            jobs.execute("INSERT INTO C2SPART (BRANCH, JOB_NO, LINE_NO, BRAND, M_YEAR) VALUES ('KL', ?, ?, 'B', ?)",
                         {jobNo, row.section('|', 0, 0), row.section('|', 1)});

        editJob(jobNo);
        ASSERT_TRUE(editor());
        editor()->tabs()->setCurrentIndex(5);
        auto* grid = control<ui::HierarchicalGrid>("SSUltraGrid1");
        for (int row = 0; row < stored.size(); ++row)
            saveDialog(
                [&] {
                    grid->setActiveRow(row);
                    QTest::keyClick(grid->view(), Qt::Key_Return);
                },
                "butSave");
        saveDialog([&] { press("cmdbtnitem(0)"); }, "butSave",
                   [](QDialog& dialog) {
                       QApplication::setActiveWindow(&dialog);
                       auto* code = dialog.findChild<ui::MaskedBox*>("txtCode");
                       code->line()->setFocus(Qt::TabFocusReason);
                       code->setText("0101.10 100");
                       auto* description = dialog.findChild<QLineEdit*>("txtDesc1");
                       description->setFocus(Qt::TabFocusReason); // leaving the code looks it up
                       description->setText("FOALS");
                       for (const auto& [name, text] :
                            {std::pair{"txtStatQty", "2"}, {"txtDeclQty", "2"}, {"txtAmount", "50"}})
                           dialog.findChild<QLineEdit*>(name)->setText(text);
                   });
        EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();

        EXPECT_EQ(lines("C2ITEM", columns, jobNo), stored + QStringList{"3|N|0|0|F|0|0|0|0|0"});
        EXPECT_EQ(lines("C2SPART", "LINE_NO, M_YEAR", jobNo), made);
        closeEditor();
    }
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(EditorStoredValues);

} // namespace darvolex::declaration::test
