#include "editor_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "declaration/store/job_tables.h"
#include "platform/ui/picture_button.h"
#include "shared/session_state.h"

#include <QApplication>

namespace darvolex::declaration::test {

namespace {

class TwoClerks : public EditorTest
{
protected:
    /// The save paths of the engine: rows on both, the database's procedures on PostgreSQL too.
    QStringList savePaths() const
    {
        return office.engine() == Engine::Postgres ? QStringList{"", "MSSQL"} : QStringList{""};
    }

    static void update(EditorWindow& window)
    {
        emit qobject_cast<ui::PictureButton*>(findControl(&window, "butUpdate"))->triggered();
    }

    QString stored(const QString& column, const QString& jobNo) const
    {
        return jobs.scalar("SELECT " + column + " FROM JOBFILE WHERE JOB_NO = ?", {jobNo}).text();
    }
};

// Two clerks open one job and both change it: the first to save stores the job; the second is refused, writes
// nothing, and keeps what was typed on the screen. A job that the other clerk deleted meanwhile is not written again.
TEST_P(TwoClerks, TheLaterSaveOverwritesNobodyAndRecreatesNothing)
{
    for (const QString& path : savePaths()) {
        SCOPED_TRACE(path.isEmpty() ? "rows" : "procedures");
        session().DBTYPE = path;
        const QString number = "J" + path;
        darvolex::test::job(number).exporter("L1", "LOCAL ONE").write(jobs);
        editJob(number);
        EditorWindow other({EditorMode::Edit, number});
        // Each save is what the next one proves: one window saves again and again without a conflict.
        for (const char* text : {"SECOND CLERK FIRST", "SECOND CLERK"}) {
            script.clear();
            qobject_cast<QLineEdit*>(findControl(&other, "txtDesc1"))->setText(text);
            update(other);
            ASSERT_TRUE(script.texts().contains("Record Updated...")) << script.texts().join("|").toStdString();
        }

        type("txtDesc1", "FIRST CLERK");
        const QStringList before = snapshot();
        script.clear();
        press("butUpdate");
        ASSERT_EQ(script.texts().size(), 2) << script.texts().join("|").toStdString();
        EXPECT_EQ(script.texts()[1],
                  "The specified row could not be located for updating: Some values may have been changed since it "
                  "was last read. Nothing of this job was saved; close it and open it again to see the other clerk's "
                  "changes.");
        EXPECT_EQ(script.shown()[1].title, "Error");
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(stored("GOOD_DESC1", number), "SECOND CLERK");
        ASSERT_TRUE(editor());
        EXPECT_EQ(box("txtDesc1")->text(), "FIRST CLERK");

        store::Statements statements(jobs);
        store::deleteJobRows(statements, "KL", number);
        const QStringList deleted = snapshot();
        script.clear();
        other.findChild<QLineEdit*>("txtDesc1")->setText("AFTER THE DELETE");
        update(other);
        ASSERT_EQ(script.texts().size(), 2) << script.texts().join("|").toStdString();
        EXPECT_EQ(script.texts()[1], "Job No " + number + " was deleted by another user. Nothing was saved.");
        EXPECT_EQ(snapshot(), deleted);
        closeEditor();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(TwoClerks);

} // namespace darvolex::declaration::test
