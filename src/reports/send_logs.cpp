#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "reports/send_reports.h"

namespace darvolex::reports {

namespace {

using data::ColumnType;
using Op = data::Condition::Op;

const std::vector<data::ColumnDef> kSendLogRecord{
    {"Job_No"},
    {"Date1", ColumnType::Date},
    {"Send_Date", ColumnType::Date},
    {"Send_Time"},
    {"INV_NO"},
    {"BY_USER"},
    {"AA_REGNO"},
    {"L_Name"},
    {"O_Name"},
};

const ReportDescriptor kSendLog{"SendLog.rpt", kSendLogRecord, {"Job_No"}, {"Date1", "Job_No"}};
const ReportDescriptor kWithout8788{"JOBWO8887.rpt", kSendLogRecord, {"Job_No"}, {"Date1", "Job_No"}};

/// The job's row to print among its pairs of answer and send: a registration before any other answer, then the
/// latest send, so that the registration number and the sender belong to what customs accepted.
bool moveToBestRow(data::Recordset& source, const QString& jobNo)
{
    source.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    if (source.atEnd())
        return false;
    data::Bookmark best = source.bookmark();
    std::pair<bool, double> bestRank{false, -1};
    for (; !source.atEnd(); source.moveNext()) {
        const std::pair<bool, double> rank{numberOrZero(source.value("REGISTED")) != 0,
                                           numberOrZero(source.value("COUNTER"))};
        if (rank > bestRank) {
            bestRank = rank;
            best = source.bookmark();
        }
    }
    source.moveToBookmark(best);
    return true;
}

/// The send log names the send; the variant puts the answer's status and registration time in its place.
void addSendLine(SelectionForm& form, const QString& jobNo, data::Recordset& rows, bool withoutStatus8788)
{
    data::Recordset& source = form.rsJob;
    if (!moveToBestRow(source, jobNo))
        return;
    addJobPartiesRow(form, source, rows);
    rows.setValue("AA_REGNO", source.text("AA_REGNO"));
    if (withoutStatus8788) {
        rows.setValue("INV_NO", source.text("STATUS"));
        rows.setValue("BY_USER", "EXPORT");
        rows.setValue("Send_Date", dateOrNull(source.value("AA_DATE")));
        rows.setValue("Send_Time", source.text("AA_TIME"));
    } else {
        rows.setValue("INV_NO", source.text("INV_NO"));
        rows.setValue("BY_USER", source.text("BY_USER"));
        rows.setValue("Send_Date", dateOrNull(source.value("SEND_DATE")));
        rows.setValue("Send_Time", source.text("SEND_TIME"));
    }
    rows.update();
}

std::shared_ptr<Report> printLog(SelectionForm& form, const ReportDescriptor& descriptor, bool withoutStatus8788)
{
    return runReport(form, descriptor,
                     [withoutStatus8788](SelectionForm& form, data::Recordset& listRow, data::Recordset& rows) {
                         addSendLine(form, listRow.text("Job_No"), rows, withoutStatus8788);
                     });
}

} // namespace

std::shared_ptr<Report> printSendLog(SelectionForm& form)
{
    return printLog(form, kSendLog, false);
}

std::shared_ptr<Report> printSendLogWithout8788(SelectionForm& form)
{
    return printLog(form, kWithout8788, true);
}

} // namespace darvolex::reports
