/*
 * Lists the customs answers of one job as lines under its chit. addResponseLines goes through the
 * job's answers and, for each, filters the statuses by the answer's counter and adds those with a
 * listed code. Answers, statuses and codes are separate recordsets, so filtering the inner ones
 * does not move the outer loop.
 */
#include "reports/chits/chit_builder.h"

#include "platform/values/text.h"

namespace darvolex::reports::chits {

namespace {

using Op = data::Condition::Op;

bool knownStatus(data::Recordset& codes, const data::Recordset& status)
{
    codes.setFilter({{"ERR_CODE", Op::Equal, trim(status.text("RES_CODE"))}});
    return !codes.atEnd();
}

void addLine(const ChitJob& job, const data::Recordset& message, const data::Recordset& status, int number,
             data::Recordset& lines)
{
    // On the identification slip a third line with the remark Approved prints as "3." and "-
    // Approved"; other chits show the message type and the plain remark.
    const bool numbered = job.chit == Chit::IdentificationSlip;
    lines.addNew();
    // Relies on addResponseLines having left registrations on the job's row.
    lines.setValue("JOB_NO", job.sources.registrations.text("JOB_NO"));
    lines.setValue("PRO_DATE", dateOnly(message.value("PRO_DATE")));
    lines.setValue("PRO_TIME", message.text("PRO_TIME"));
    lines.setValue("MSG_TYPE", numbered ? QString::number(number) + "." : message.text("MSG_TYPE"));
    lines.setValue("RES_CODE", status.text("RES_CODE"));
    lines.setValue("REMARK", (numbered ? "- " : "") + status.text("REMARK"));
    lines.update();
}

} // namespace

// A status line belongs to the answer of the same counter; only codes that customs lists as status codes print.
void addResponseLines(const ChitJob& job, data::Recordset& lines)
{
    ChitSources& sources = job.sources;
    if (!findJob(sources.registrations, job.jobNo) || !findJob(sources.responses, job.jobNo))
        return;
    int number = 0;
    for (data::Recordset& message = sources.responses; !message.atEnd(); message.moveNext()) {
        const QString counter = trim(message.text("COUNTER"));
        // Without a counter an answer cannot be tied to its status lines, so it is passed over.
        if (counter.isEmpty())
            continue;
        data::Recordset& statuses = sources.statuses;
        statuses.setFilter({{"JOB_NO", Op::Equal, job.jobNo}, {"COUNTER", Op::Equal, counter}});
        for (; !statuses.atEnd(); statuses.moveNext())
            if (knownStatus(sources.statusCodes, statuses))
                addLine(job, message, statuses, ++number, lines);
    }
}

} // namespace darvolex::reports::chits
