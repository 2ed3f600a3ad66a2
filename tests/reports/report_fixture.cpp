/*
 * Holds the steps that the report tests share: open a selection form, tick jobs, run the report
 * and read the PDF back. The helpers work on the windows that are open in the application and on
 * the viewer's one current report, so the destructor clears both between tests.
 */
#include "report_fixture.h"

#include "platform/report/report.h"
#include "platform/ui/date_picker.h"
#include "reports/viewer_window.h"
#include "support/job_builder.h"

#include <QRadioButton>

#include <QApplication>

namespace darvolex::test {

ReportTest::ReportTest()
    : office(GetParam())
    , jobs(office.jobConnection())
    , master(office.masterConnection())
{
}

// This body runs before the members are destroyed, so the windows go while the office and its
// connections still exist.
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

reports::SelectionForm& ReportTest::openFirstForm(const reports::ReportKind& kind, QDate from, QDate to)
{
    reports::openReportForm(kind);
    reports::SelectionForm& form = *openForm("frmReportSortA");
    form.dtpDayFrom->setDate(from);
    form.dtpDayTo->setDate(to);
    form.RefreshList();
    return form;
}

// The assertion returns from this helper only, not from the calling test, and it needs the void
// return type.
void ReportTest::tickOnce(data::Recordset& list, const QStringList& jobNumbers)
{
    for (const QString& jobNo : jobNumbers) {
        list.setFilter({{"Job_No", data::Condition::Op::Equal, jobNo}});
        ASSERT_FALSE(list.atEnd()) << jobNo.toStdString();
        list.setValue("Tick", true);
        list.update();
    }
    list.clearFilter();
}

PdfReader ReportTest::print(reports::SelectionForm& form, bool byDate)
{
    (byDate ? form.optDate : form.optJobNo)->setChecked(true);
    form.ok();
    return PdfReader(*reports::ViewerWindow::Report());
}

// The separator keeps neighbouring lines apart, so an expected text cannot match across two of
// them.
std::string ReportTest::line(const PdfReader& pdf, const QString& part)
{
    return pdf.linesWith(part).join(" | ").toStdString();
}

// A closed form can remain among the top-level widgets until its deferred deletion runs, hence the
// test for visibility.
reports::SelectionForm* ReportTest::openForm(const char* objectName)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(objectName) && window->isVisible())
            return qobject_cast<reports::SelectionForm*>(window);
    return nullptr;
}

void ReportTest::writeItemsSharingANumber(const QString& jobNo)
{
    job(jobNo)
        .openedOn({2026, 1, 2})
        .exporter("T2", "ORCHID")
        .item({.description = "ALPHA GOODS"})
        .item({.description = "BRAVO GOODS"})
        .item({.description = "CHARLIE GOODS"})
        .item({.description = "DELTA GOODS"})
        .registered("K2-5006", {})
        .write(jobs);
    const data::Params key{jobNo};
    jobs.execute("UPDATE C2ITEM SET ITEM_NO = NULL WHERE JOB_NO = ? AND LINE_NO = '4'", key);
    jobs.execute("UPDATE C2ITEM SET LINE_NO = '10', ITEM_NO = '0002' WHERE JOB_NO = ? AND LINE_NO = '2'", key);
    jobs.execute("UPDATE C2ITEM SET LINE_NO = '2', ITEM_NO = '0002' WHERE JOB_NO = ? AND LINE_NO = '3'", key);
}

} // namespace darvolex::test
