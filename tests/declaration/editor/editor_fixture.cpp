/*
 * Prepares a branch and a clerk's rights for the editor tests, drives the default editor as
 * keyboard and buttons would, and removes the windows that a test leaves open. The helpers look
 * the editor up afresh on each call, because a press may have closed it. Snapshots turn stored
 * rows into sorted text that tests compare before and after an action.
 */
#include "editor_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

#include <QApplication>
#include <QTest>

namespace darvolex::declaration::test {

namespace {

// The tables that snapshot() reads; a change in any other job table does not show there.
const QStringList kJobTables{"JOBFILE", "C2DTLS",   "JOBTRD",   "JWRKNOTE", "JCONTAINE", "C2DOC",
                             "C2ITEM",  "C2ITEM2",  "C2SPART",  "SMKSEA",   "SMKRAIL",   "SMKLAND",
                             "SMKAIR",  "SMKOTHER", "ACTIVITY", "SMKSENDK2"};

} // namespace

EditorTest::EditorTest()
    : office(GetParam())
    , clerk(office)
    , jobs(office.jobConnection())
    , master(office.masterConnection())
{
    master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, STATION, PORT_SEA, PORT_AIR, BILLING, ISOPORT)"
                   " VALUES ('KL', 'CD2', 7, 'KLS', 'MYPKG', 'MYKUL', 1, 0)");
    master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME, ADDRESS1, ADDRESS2, ADDRESS3, ADDRESS4, ROC_NO,"
                   " ORG_TYPE) VALUES ('KL', 'L1', '2', 'LOCAL ONE', 'A1', 'A2', 'A3', 'A4', '12345-X', 'C')");
    master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME, ADDRESS1, ADDRESS2, ADDRESS3, ADDRESS4)"
                   " VALUES ('KL', 'O1', '1', 'OVERSEAS ONE', 'B1', 'B2', 'B3', 'B4')");
    master.execute("INSERT INTO CCLASS (CODE, DESC1) VALUES ('1', 'General'), ('2', 'Dangerous')");
    // The rights lie in the session state, not in the database, so they are set for each test.
    session().K2Add = session().K2Edit = true;
}

EditorTest::~EditorTest()
{
    if (QWidget* window = defaultEditor())
        ui::closeChild(window);
    // Closing only posts the deletion, and no event loop runs here to carry it out.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleting one window can delete others of the list with it, so each is held by a guarded pointer.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<EditorWindow*>(window))
            windows.append(window);
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

EditorWindow* EditorTest::editor() const
{
    return qobject_cast<EditorWindow*>(defaultEditor());
}

void EditorTest::activate() const
{
    if (QApplication::activeWindow() != editor()) {
        editor()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor()));
    }
}

void EditorTest::type(const QString& name, const QString& text) const
{
    QLineEdit* target = box(name);
    // Only a box in the active window can take the keyboard focus.
    activate();
    target->setFocus();
    // With everything selected, the first key replaces the old text. An empty text sends no key
    // and leaves the box as it was.
    target->selectAll();
    QTest::keyClicks(target, text);
}

void EditorTest::closeEditor() const
{
    // Deleting sends no close event, hence no question; without an editor this does nothing.
    delete editor();
}

void EditorTest::press(const char* button) const
{
    emit control<ui::PictureButton>(QLatin1String(button))->triggered();
    // A closed window goes when the event loop next runs.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList EditorTest::snapshot() const
{
    QStringList texts;
    for (const QString& table : kJobTables) {
        auto rows = jobs.query("SELECT * FROM " + table);
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext()) {
            QStringList cells;
            // ROW_ID is left out, so a row deleted and stored again with the same values compares
            // as equal.
            for (int i = 0; i < rows.columnCount(); ++i)
                if (rows.columnName(i).compare("ROW_ID", Qt::CaseInsensitive) != 0)
                    cells << rows.value(i).text();
            texts << table + ":" + cells.join("|");
        }
    }
    // The job counter is in the master database, but a number used up is a change too.
    texts << "counter:" + master.scalar("SELECT NEXT_JOB_NO FROM SMKPARA WHERE BRANCH = 'KL'").text();
    // The queries ask for no order, so sorting makes snapshots comparable.
    texts.sort();
    return texts;
}

int EditorTest::count(const QString& table, const QString& jobNo) const
{
    return jobs.scalar("SELECT COUNT(*) FROM " + table + " WHERE JOB_NO = ? AND BRANCH = 'KL'", {jobNo}).integer();
}

} // namespace darvolex::declaration::test
