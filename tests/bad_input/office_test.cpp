#include "hostile_values.h"

#include "db/schema.h"
#include "declaration/editor/editor_window.h"
#include "declaration/editor/editor_windows.h"
#include "joblist/items_export.h"
#include "joblist/job_list_window.h"
#include "platform/system/component_folder.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/values/error.h"
#include "printing/window/print_run.h"
#include "reports/report_kinds.h"
#include "reports/report_menu.h"
#include "reports/selection_form.h"
#include "reports/viewer_window.h"
#include "responses/inquiry_form.h"
#include "responses/inquiry_window.h"
#include "shared/session_state.h"
#include "support/clerk_session.h"
#include "support/job_builder.h"
#include "transmission/k2_fields.h"
#include "transmission/k2_reader.h"
#include "transmission/k2_writers.h"
#include "transmission/send_list/send_list_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

// A job whose every text column holds a hostile text, and its twin of the same number in another branch, taken
// through the job list, the editor, the flat file, the printed form, the goods export, the reports and the inquiry.
// Nothing escapes as an exception, the twin stays as it was to the byte, no file is written outside the office's
// folder and the form shows control characters as blanks.

namespace darvolex::test {
namespace {

const QStringList kTables{"JOBFILE",    "C2DTLS",   "JOBTRD",    "SMKSEA",     "SMKAIR",    "SMKLAND",
                          "SMKRAIL",    "SMKOTHER", "C2ITEM",    "C2DOC",      "JCONTAINE", "JWRKNOTE",
                          "RESPONSEK2", "RESPK2",   "RESPSTTK2", "RESPQUERYK2"};
// The job's key, and the codes that make it a K2 export job at all: a job without them is in none of the lists.
const QSet<QString> kKeys{"ROW_ID",    "BRANCH",  "JOB_NO",   "SMK_TYPE", "TRX_TYPE",
                          "DECL_TYPE", "SUB_JOB", "CATEGORY", "SYS_ID"};

// The table's rows of a branch's job, every field with its kind, in a fixed order.
QByteArray snapshot(const data::Connection& jobs, const QString& table, const QString& branch)
{
    data::Recordset rows =
        jobs.query("SELECT * FROM " + table + " WHERE BRANCH = ? AND JOB_NO = 'J1' ORDER BY ROW_ID", {branch});
    QByteArray bytes;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        for (int column = 0; column < rows.columnCount(); ++column) {
            const Value value = rows.value(column);
            bytes += rows.columnName(column).toUtf8()
                     + (value.isNull()   ? "~"
                        : value.isText() ? "'"
                                         : "#")
                     + value.text().toUtf8() + '\x1f';
        }
    return bytes;
}

QByteArray snapshot(const data::Connection& jobs, const QString& branch)
{
    QByteArray all;
    for (const QString& table : kTables)
        all += table.toUtf8() + ':' + snapshot(jobs, table, branch) + '\n';
    return all;
}

// Every field of a branch's job but the row numbers, by table, place of the row and column.
std::map<QString, Value> fields(const data::Connection& jobs, const QString& branch)
{
    std::map<QString, Value> all;
    for (const QString& table : kTables) {
        data::Recordset rows =
            jobs.query("SELECT * FROM " + table + " WHERE BRANCH = ? AND JOB_NO = 'J1' ORDER BY ROW_ID", {branch});
        int row = 0;
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext(), ++row)
            for (int column = 0; column < rows.columnCount(); ++column)
                if (rows.columnName(column).toUpper() != "ROW_ID")
                    all[table + u'.' + QString::number(row) + u'.' + rows.columnName(column).toUpper()] =
                        rows.value(column);
    }
    return all;
}

// Every file below the folder, by its path.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The lines of two forms that differ but for blanks at their ends, shown with their control characters as codes.
std::string differingLines(const QByteArray& form, const QByteArray& expected)
{
    auto shown = [](const QByteArray& line) {
        std::string text;
        for (char c : line)
            text += static_cast<unsigned char>(c) < 0x20 ? "<" + std::to_string(int(c)) + ">" : std::string(1, c);
        return text;
    };
    const QList<QByteArray> lines = form.split('\n');
    const QList<QByteArray> expectedLines = expected.split('\n');
    std::string differences;
    for (qsizetype i = 0; i < std::max(lines.size(), expectedLines.size()); ++i) {
        // A blank at the end of a line shows nothing.
        const QByteArray line = lines.value(i).trimmed();
        const QByteArray want = expectedLines.value(i).trimmed();
        if (line != want)
            differences += "\nline " + std::to_string(i + 1) + ": " + shown(line) + "\n  not: " + shown(want);
    }
    return differences;
}

// The value as it fits a text column of this size, without the blanks that the cut leaves at its end.
Value fitted(const Value& value, int size)
{
    if (value.isNull() || size <= 0)
        return value;
    QString text = value.text().left(size);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

class HostileOffice : public OnBothEngines
{
protected:
    void SetUp() override
    {
        // The office's own folder, with the report layouts that come with the program.
        system::setComponentFolder(root.filePath("office"));
        QDir().mkpath(root.filePath("office/Report"));
        const QDir layouts(QCoreApplication::applicationDirPath() + "/Report");
        for (const QString& name : layouts.entryList(QDir::Files))
            QFile::copy(layouts.filePath(name), root.filePath("office/Report/" + name));
        db::addBranch(master, "KL");
        master.execute("UPDATE SMKPARA SET SHOW_TODAY_JOBS = 0 WHERE BRANCH = 'KL'");
        master.execute("UPDATE PROFILE SET AGENT_CODE = 'AG01' WHERE BRANCH = 'KL'");
        QDir().mkpath(root.filePath("exports"));
        master.execute("INSERT INTO STAFF (CODE, NAME, LEVEL, NRIC) VALUES ('D1', 'AMINAH', 'L2', '8001')");
        master.execute("INSERT INTO STATION (CODE, DESC1, K2_LINE1) VALUES ('W01', 'PORT KLANG', 'KASTAM')");
        master.execute("INSERT INTO TARIFF (TC_CODE) VALUES ('0101.10 100')");
        for (const char* branch : {"KL", "PG"})
            job("J1", branch)
                .invoice("USD", 200, 4.2)
                .exporter("E1", "EXPORTS SDN BHD")
                .consignee("STABLES PTE", "SG")
                .goods("HORSES")
                .item({.description = "PUREBRED HORSES", .tariffCode = "0101.10 100", .amount = 200})
                .container("MSCU1000001")
                .document("380", "INV-1")
                .rejected("E1", "TARIFF CODE UNKNOWN", {2026, 3, 14})
                .write(jobs);
        jobs.execute("UPDATE C2DTLS SET DECLARANT = 'D1', SEND_STATION = 'W01'");
        // The rejection's status lines and the authority's query.
        for (const char* branch : {"KL", "PG"}) {
            jobs.execute("INSERT INTO RESPSTTK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER, LINE_NO, RES_CODE, REMARK, ERROR,"
                         " MSG_TYPE) VALUES (?, 'J1', 'CD2', 1, 1, 'E1', 'CHECK TARIFF', 'TARIFF', '963')",
                         {branch});
            jobs.execute(
                "INSERT INTO RESPQUERYK2 (BRANCH, JOB_NO, SYS_ID, JOB_CNT, CODE) VALUES (?, 'J1', 'CD2', '1', 'Q01')",
                {branch});
        }
        // A row in each of the other transport tables too, as a job whose mode was changed leaves them: a mode
        // that is no known code reads the table of other modes.
        for (const char* table : {"SMKAIR", "SMKLAND", "SMKRAIL", "SMKOTHER"})
            for (const char* branch : {"KL", "PG"})
                jobs.execute(
                    QStringLiteral("INSERT INTO %1 (BRANCH, JOB_NO, TRX_TYPE, DISC_PORT) VALUES (?, 'J1', 'K2', "
                                   "'SGSIN')")
                        .arg(QLatin1String(table)),
                    {branch});
        SessionState& state = session();
        state.K2Add = state.K2Edit = state.K2Delete = state.K2Print = true;
    }
    void TearDown() override
    {
        if (QWidget* editor = declaration::defaultEditor())
            delete editor;
        for (QWidget* window : QApplication::topLevelWidgets())
            delete window;
        reports::ViewerWindow::Report().reset();
        system::setComponentFolder({});
    }

    // Puts the value into every text column of branch KL's job J1 but its keys, as far as each column holds it; where
    // the rows of the job share a unique key, into one row only.
    void fill(const Value& value) const
    {
        for (const QString& table : kTables) {
            const data::Recordset shape = jobs.query("SELECT * FROM " + table + " WHERE 1 = 0");
            for (int column = 0; column < shape.columnCount(); ++column) {
                const QString name = shape.columnName(column);
                const data::ColumnType type = shape.columnType(name);
                if (kKeys.contains(name.toUpper())
                    || (type != data::ColumnType::Text && type != data::ColumnType::Memo))
                    continue;
                const Value fit = fitted(value, shape.definedSize(name));
                const QString update =
                    "UPDATE " + table + " SET " + name + " = ? WHERE BRANCH = 'KL' AND JOB_NO = 'J1'";
                try {
                    jobs.execute(update, {fit});
                } catch (const Error&) {
                    // A column of a unique key: one row of the job takes the value.
                    jobs.execute(update + " AND ROW_ID = (SELECT MIN(ROW_ID) FROM " + table
                                     + " WHERE BRANCH = 'KL' AND JOB_NO = 'J1')",
                                 {fit});
                }
            }
        }
    }

    // Each step runs on its own: an exception that escapes one is a fault, and the others still run.
    template <typename Step>
    void run(const char* step, Step&& body)
    {
        SCOPED_TRACE(step);
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << step << " threw: " << error.what();
        }
    }

    // The text is also what the clerk searches for, with the characters that patterns give a meaning to.
    static QString searched(const QString& text) { return text + QStringLiteral("%*?[_\\"); }

    void throughJobList(const QString& text)
    {
        joblist::JobListWindow list;
        list.show();
        list.findChild<QComboBox*>("cboType")->setCurrentIndex(3);
        list.SetList();
        for (int column = 0; column < 5; ++column) {
            list.ListSearch(column, text);
            list.ListSearch(column, searched(text));
        }
        script.savePath(root.filePath("exports/items"));
        joblist::exportJobItems("KL", "J1");
    }

    void throughEditor()
    {
        declaration::editJob("J1");
        auto* editor = static_cast<declaration::EditorWindow*>(declaration::defaultEditor());
        ASSERT_TRUE(editor) << script.texts().join(" / ").toStdString();
        editor->Save(true);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (QWidget* open = declaration::defaultEditor())
            delete open;
    }

    // The fields that opening the job in the editor and saving it changes.
    QStringList editorChanges(const Value& value)
    {
        fill(value);
        const std::map<QString, Value> before = fields(jobs, "KL");
        throughEditor();
        QStringList changed;
        for (const auto& [name, stored] : fields(jobs, "KL"))
            if (!before.contains(name) || before.at(name) != stored)
                changed << name;
        return changed;
    }

    void throughFlatFile()
    {
        SessionState state = session();
        state.PickedJobs = {"J1"};
        const transmission::K2Batch batch = transmission::readBatch(state);
        transmission::JobReads reads(state);
        const transmission::JobTables tables = reads.read(transmission::jobGroups(state.Branch, state.PickedJobs)[0]);
        reads.finish();
        ASSERT_TRUE(tables.find("J1"));
        transmission::K2Job job(batch, *tables.find("J1"), "J1");
        job.station = "W01";
        job.declarant = "D1";
        transmission::K2Output out;
        try {
            if (!transmission::writeDeclaration(job, out))
                return;
        } catch (const transmission::FieldError&) {
            return; // refused with a message by the batch
        } catch (const ConversionError&) {
            return;
        }
        for (const QString& line : out.lines()) {
            EXPECT_TRUE(QRegularExpression("^[A-Z]{3}").match(line).hasMatch()) << line.toStdString();
            for (QChar c : line)
                EXPECT_GE(c.unicode(), 0x20) << line.toStdString();
        }
    }

    QByteArray throughPrint(const QString& jobNo = "J1")
    {
        const printing::PrintRun run = printing::runPrintJob(
            {.branch = "KL", .jobNo = jobNo, .declarant = "D1", .station = "W01"}, printing::reportFolder());
        EXPECT_FALSE(run.path.isEmpty()) << run.errorText.toStdString();
        if (run.path.isEmpty())
            return {};
        EXPECT_TRUE(run.path.startsWith(printing::reportFolder().absolutePath() + u'/')) << run.path.toStdString();
        QFile file(run.path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Every report of the menu, on every job of the year.
    void throughReports()
    {
        for (int button = 0; button <= 18; ++button) {
            const reports::ReportKind* kind = reports::menuButton(button);
            ASSERT_TRUE(kind);
            reports::openReportForm(*kind);
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<reports::SelectionForm*>(window); form && form->isVisible()) {
                    form->dtpDayFrom->setDate({2026, 1, 1});
                    form->dtpDayTo->setDate({2026, 12, 31});
                    form->RefreshList();
                    for (form->rsList.moveFirst(); !form->rsList.atEnd(); form->rsList.moveNext()) {
                        form->rsList.setValue("Tick", true);
                        form->rsList.update();
                    }
                    form->ok();
                    form->close();
                }
        }
    }

    void throughInquiry(const QString& text)
    {
        responses::InquiryWindow inquiry;
        inquiry.show();
        inquiry.findChild<QCheckBox*>("chkShowAll")->click();
        EXPECT_FALSE(inquiry.tree().isEmpty());
        for (const QString& search : {text, searched(text)}) {
            inquiry.form().txtSearch->setText(search);
            inquiry.form().cmdSearch->click();
        }
        inquiry.form().txtSearch->clear();
        inquiry.findChild<QCheckBox*>("chkShowAll")->click();
        inquiry.findChild<QCheckBox*>("chkShowAll")->click();
        EXPECT_FALSE(inquiry.tree().isEmpty());
        ui::HierarchicalGrid* grid = inquiry.form().SSUltraGrid1;
        grid->setActiveRow(0);
        // The answer's details, in full, closed again at once.
        QTimer::singleShot(0, [] {
            if (QWidget* details = QApplication::activeModalWidget())
                details->close();
        });
        QTest::keyClick(grid->view(), Qt::Key_Return);
    }

    // The files written below the temporary root since `before`, outside the office's folder and the exports folder.
    QStringList strayFiles(const QStringList& before) const
    {
        const QString office = QDir(root.filePath("office")).absolutePath() + u'/';
        const QString exports = QDir(root.filePath("exports")).absolutePath() + u'/';
        QStringList stray;
        for (const QString& file : filesBelow(root.path()))
            if (!before.contains(file) && !file.startsWith(office) && !file.startsWith(exports))
                stray << file;
        return stray;
    }

    Office office{GetParam()};
    ClerkSession clerk{office};
    data::Connection jobs = office.jobConnection();
    data::Connection master = office.masterConnection();
    QTemporaryDir root;
    ui::Script script;
};

TEST_P(HostileOffice, EveryTextColumnThroughEveryWindowLeavesTheTwinAndTheFoldersAlone)
{
    for (const Hostile& hostile : hostileValues(4000)) {
        if (hostile.name == std::string("nul") && GetParam() == Engine::Postgres)
            continue; // PostgreSQL texts cannot hold the character at all
        SCOPED_TRACE(hostile.name);
        // A text with control characters prints as the same text with blanks in their place. Only a line break in a
        // text of several lines (the marks, a description) starts a new line of its box, and the pages keep their
        // length.
        const QString text = hostile.value.text();
        QString blanked = text;
        for (QChar& c : blanked)
            if (c.unicode() < 0x20)
                c = u' ';
        if (blanked != text) {
            fill(blanked);
            const QByteArray blankedForm = throughPrint();
            fill(hostile.value);
            const QByteArray form = throughPrint();
            if (text.contains(u'\n')) {
                EXPECT_EQ(form.count('\n'), blankedForm.count('\n'));
                EXPECT_EQ(form.count('\f'), blankedForm.count('\f'));
            } else {
                EXPECT_EQ(differingLines(form, blankedForm), "");
            }
        }
        fill(hostile.value);
        const QByteArray twin = snapshot(jobs, "PG");
        const QStringList before = filesBelow(root.path());

        run("job list", [&] { throughJobList(text); });
        // The editor keeps a hostile text as it keeps a plain one of the same length: what its save puts right (an
        // unknown code, a reference without its flag) it puts right alike. A text of several lines comes back with
        // its line ends as the text box writes them, and "W" is a billing code of its list.
        run("editor", [&] {
            const Value plain = hostile.value.isNull() ? Value() : Value(QString(text.size(), u'W'));
            const QStringList plainChanges = editorChanges(plain);
            QStringList unlike = editorChanges(hostile.value);
            for (const QString& name : plainChanges)
                unlike.removeAll(name);
            unlike.removeIf([&](const QString& name) {
                return name == "C2DTLS.0.BILLING"
                       || (text.contains(u'\n') && (name.endsWith(".MARKING") || name.endsWith(".CLAUSE_DTL")));
            });
            EXPECT_EQ(unlike.join(u' ').toStdString(), "");
            fill(hostile.value);
        });
        run("flat file", [&] { throughFlatFile(); });
        run("print", [&] { throughPrint(); });
        run("reports", [&] { throughReports(); });
        run("inquiry", [&] { throughInquiry(text); });
        run("send list", [&] {
            transmission::SendListWindow send;
            send.show();
            QTest::mouseClick(send.form().butSearch, Qt::LeftButton);
            EXPECT_EQ(send.tree().count(), 1);
        });

        EXPECT_EQ(snapshot(jobs, "PG"), twin);
        EXPECT_EQ(strayFiles(before), QStringList());
        script.clear();
    }
}

// A job number names the print file: whatever it holds, the file lies in the report folder.
TEST_P(HostileOffice, AJobNumberWithPathPartsPrintsIntoTheReportFolder)
{
    const QStringList before = filesBelow(root.path());
    for (const QString& jobNo : QStringList{"../../J2", "..\\..\\J3", "/tmp/J4", "A:B*C?|<D>"}) {
        SCOPED_TRACE(jobNo.toStdString());
        job(jobNo)
            .invoice("MYR", 100, 1)
            .item({.description = "GOODS", .tariffCode = "0101.10 100", .amount = 100})
            .write(jobs);
        jobs.execute("UPDATE C2DTLS SET DECLARANT = 'D1', SEND_STATION = 'W01' WHERE JOB_NO = ?", {jobNo});
        run("print", [&] { EXPECT_FALSE(throughPrint(jobNo).isEmpty()); });
        script.savePath(root.filePath("exports/items"));
        run("goods export", [&] { joblist::exportJobItems("KL", jobNo); });
    }
    EXPECT_EQ(strayFiles(before), QStringList());
}

DARVOLEX_ON_BOTH_ENGINES(HostileOffice);

} // namespace
} // namespace darvolex::test
