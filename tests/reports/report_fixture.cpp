#include "report_fixture.h"

#include "reports/viewer_window.h"

#include <QApplication>

namespace darvolex::test {

ReportTest::ReportTest()
    : office(GetParam())
    , jobs(office.jobConnection())
    , master(office.masterConnection())
{
}

ReportTest::~ReportTest()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        delete window;
    reports::ViewerWindow::Report().reset();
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
