/*
 * Opens forwarding windows, fills tables, ticks rows and reads back the report for the forwarding
 * tests.
 */
#include "forwarding_fixture.h"

#include "platform/report/report.h"
#include "reports/viewer_window.h"

namespace darvolex::test {

reports::forwarding::ForwardingWindow& ForwardingTest::open(int type, const QString& orderType)
{
    auto* window = new reports::forwarding::ForwardingWindow(type, orderType);
    window->show();
    return *window;
}

void ForwardingTest::insert(const data::Connection& database, const char* columns,
                            std::initializer_list<const char*> rows)
{
    // The row text goes into the statement unchanged, so a quote inside a value must come doubled.
    for (const char* row : rows)
        database.execute(QStringLiteral("INSERT INTO %1 VALUES %2").arg(QLatin1String(columns), QLatin1String(row)));
}

void ForwardingTest::tick(reports::forwarding::ForwardingWindow& window, const char* field, const QStringList& values)
{
    data::Recordset& list = window.rsList;
    for (list.moveFirst(); !list.atEnd(); list.moveNext()) {
        // Rows that do not match are unticked, so a second call replaces the first choice.
        list.setValue("Tick", values.contains(list.text(field)));
        list.update();
    }
}

PdfReader ForwardingTest::printed()
{
    return PdfReader(*reports::ViewerWindow::Report());
}

} // namespace darvolex::test
