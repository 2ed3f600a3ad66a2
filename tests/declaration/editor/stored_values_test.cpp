#include "editor_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

#include <QApplication>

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
        ui::closeChild(editor());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The columns' values of the job's row, each as "COLUMN=value" with a date's time of day.
    QStringList columns(const QString& table, const QStringList& names, const QString& jobNo) const
    {
        auto row = jobs.query("SELECT " + names.join(", ") + " FROM " + table + " WHERE BRANCH = 'KL' AND JOB_NO = ?",
                              {jobNo});
        row.moveFirst();
        QStringList texts;
        for (const QString& name : names) {
            const Value value = row.value(name);
            texts << name + "=" + (value.isDate() ? value.dateTime().toString("yyyy-MM-dd HH:mm:ss") : value.text());
        }
        return texts;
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

} // namespace

DARVOLEX_ON_BOTH_ENGINES(EditorStoredValues);

} // namespace darvolex::declaration::test
