#include "report_fixture.h"

#include "platform/values/clock.h"
#include "reports/viewer_window.h"
#include "shared/session_state.h"

#include <QApplication>

namespace darvolex::test {

ReportTest::ReportTest()
    : office(GetParam())
    , jobs(office.jobConnection())
    , master(office.masterConnection())
{
    Clock::setSource([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 30)); });
    SessionState& state = session();
    state = SessionState();
    state.Connection = jobs;
    state.Connection2 = master;
    state.Branch = "KL";
    state.User = "CLERK";
    state.UserName = "Siti Aminah";
}

ReportTest::~ReportTest()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        delete window;
    reports::ViewerWindow::Report().reset();
    session() = SessionState();
    Clock::setSource({});
}

QStringList ReportTest::column(data::Recordset rows, const char* field)
{
    QStringList values;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        values << rows.text(field);
    return values;
}

reports::SelectionForm* ReportTest::openForm(const char* objectName)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(objectName) && window->isVisible())
            return qobject_cast<reports::SelectionForm*>(window);
    return nullptr;
}

} // namespace darvolex::test
