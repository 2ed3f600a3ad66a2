/*
 * Stands a page of lines on a real database and a fake editor window. The constructor fills the
 * master tables and opens the recordsets of job J1; a suite then builds its page on the shared
 * context and host and names its list. From there a test drives the page through button signals
 * and modal dialogs, and reads the outcome from the list or straight from the job database.
 */
#include "lines_fixture.h"

#include "platform/ui/column_list.h"
#include "platform/ui/picture_button.h"
#include "valuation/invoice.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace darvolex::declaration::test {

// Every request is recorded before the answer is decided, so a refused save counts in saves too.
// onSave runs only on an accepted save and before true is returned, so the caller already finds
// the new number or the reopened sets.
bool FakeHost::storeBeforeAddingLine(bool firstLine)
{
    saves.push_back(firstLine);
    if (refuseSave) {
        ui::inform("Job No is mandatory...", "Invalid Entry!", ui::Icon::Information);
        return false;
    }
    if (onSave)
        onSave();
    return true;
}

valuation::Invoice FakeHost::invoice() const
{
    return {};
}

// Members are built in the order the header declares them: the office first, then the session and
// connections drawn from it, then the context that takes both connections.
LinesTest::LinesTest()
    : office(GetParam())
    , clerk(office)
    , job(office.jobConnection())
    , master(office.masterConnection())
    , context(store::EditorSettings{}, store::StoreSession{"KL", "CLERK", ""}, master, job, false)
{
    master.execute("INSERT INTO DOCUMENT (CODE, DESC1, DOCFORMAT, STATION, TYPE, CTRL_CODE) VALUES "
                   "('CO', 'Certificate of Origin', ' KL-9999 ', 1, 'C', 1), "
                   "('INV', 'Commercial Invoice', NULL, 0, 'G', 0), "
                   "('LIC', 'Export Licence', 'LIC/9999', NULL, 'L', NULL)");
    master.execute("INSERT INTO STATION (CODE, DESC1) VALUES ('KLA', 'Kuala Lumpur Airport'), ('PKL', 'Port Klang')");
    // Four rows belong to branch KL and one to PJ under the same trader, so a query that forgets
    // the branch shows OTHER-BRANCH. NUL has neither date, ISS only an issue date.
    master.execute("INSERT INTO T_DOCUME (BRANCH, TRADER, DOC_ID, REF_NO, STATION, DATE_TYPE, EXP_DATE, ISSUE_DATE, "
                   "DAYS) VALUES "
                   "('KL', 'T001', 'PER', ' PER-77 ', 'PKL', 'E', '2026-03-20 00:00:00', NULL, 10), "
                   "('KL', 'T001', 'EXP', 'EXP-1', NULL, 'E', '2026-03-01 00:00:00', NULL, 10), "
                   "('KL', 'T001', 'ISS', 'ISS-5', 'KLA', 'I', NULL, '2026-01-05 09:30:00', NULL), "
                   "('KL', 'T001', 'NUL', 'NUL-0', NULL, 'E', NULL, NULL, 0), "
                   "('PJ', 'T001', 'CO', 'OTHER-BRANCH', NULL, 'E', NULL, NULL, 5)");
    host.jobNo = "J1";
    reopen("J1");
}

// Replaces the context's sets but leaves host.jobNo alone; a test that moves to another number has
// to set both.
void LinesTest::reopen(const QString& jobNo)
{
    context.sets = store::OpenJobRecordsets(job, "KL", jobNo);
}

void LinesTest::sql(const QString& statement, const data::Params& params) const
{
    job.execute(statement, params);
}

QStringList LinesTest::rows(const QString& query, const data::Params& params) const
{
    QStringList result;
    data::Recordset set = job.query(query, params);
    // A query without rows gives an empty list; a row with the fields KL and T001 gives "KL|T001".
    for (set.moveFirst(); !set.atEnd(); set.moveNext()) {
        QStringList fields;
        for (int column = 0; column < set.columnCount(); ++column)
            fields << set.value(column).text();
        result << fields.join('|');
    }
    return result;
}

QStringList LinesTest::activity() const
{
    return rows("SELECT DESC1 FROM ACTIVITY ORDER BY ROW_ID");
}

bool LinesTest::withDialog(const std::function<void()>& trigger, const std::function<void(QDialog&)>& act)
{
    bool shown = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        shown = true;
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    // The timer is started before the trigger because a modal dialog blocks the trigger in its own
    // event loop, and the timeout fires inside that loop. A dialog that act leaves open is
    // rejected, or the trigger would not return. If no event loop runs, the local timer dies
    // unfired and the result is false.
    timer.start(0);
    trigger();
    return shown;
}

QStringList LinesTest::listed() const
{
    QStringList texts;
    for (int row = 0; row < list().rowCount(); ++row)
        texts << list().row(row).join('|');
    return texts;
}

// The page and listName must be set first; a name that matches no list throws from control.
ui::ColumnList& LinesTest::list() const
{
    return control<ui::ColumnList>(*page, listName);
}

void LinesTest::click(QWidget& parent, const QString& button)
{
    // Emits the signal directly, without a mouse event, so it reaches the page even when the
    // button is disabled.
    emit control<ui::PictureButton>(parent, button).triggered();
}

} // namespace darvolex::declaration::test
