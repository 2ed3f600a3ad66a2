#include "reports/chits/chit_builder.h"

namespace darvolex::reports::chits {

namespace {

using Op = data::Condition::Op;

bool findParty(data::Recordset& parties, const QString& jobNo, const char* category)
{
    parties.setFilter({{"JOB_NO", Op::Equal, jobNo}, {"CATEGORY", Op::Equal, category}});
    return !parties.atEnd();
}

void copyAddress(const data::Recordset& from, data::Recordset& row, const char* prefix, int lines)
{
    for (int line = 1; line <= lines; ++line)
        row.setValue(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(line),
                     from.text(QStringLiteral("ADDRESS%1").arg(line)));
}

void fillAgent(const ChitJob& job, data::Recordset& row)
{
    const QString code = job.profile.text("AGENT_CODE");
    row.setValue("AGENT_CODE", job.slip() ? "<" + code + ">" : code);
    row.setValue("AGENT_NAME", job.profile.text("CTRL_CHAR"));
    copyAddress(job.profile, row, "A_ADD", 4);
}

} // namespace

// Names, addresses and the registration number come from the job's own party rows; the master trader row of the
// job's local trader code gives only its organisation type.
void fillParties(const ChitJob& job, data::Recordset& row)
{
    if (job.chit != Chit::AuditTrail)
        fillAgent(job, row);
    data::Recordset& traders = job.sources.traders;
    const QString orgType = findTrader(traders, job.job.text("L_TRADER")) ? traders.text("ORG_TYPE") : QString();
    data::Recordset& parties = job.sources.parties;
    if (findParty(parties, job.jobNo, "2")) {
        row.setValue("L_TRADER", parties.text("NAME"));
        copyAddress(parties, row, "L_ADD", 4);
        row.setValue("L_ROCNO", orgType + parties.text("ROC_NO") + (job.slip() ? ">" : ""));
    }
    if (findParty(parties, job.jobNo, "1")) {
        row.setValue("O_TRADER", parties.text("NAME"));
        // The identification slip prints the invoice total there instead.
        copyAddress(parties, row, "O_ADD", job.chit == Chit::IdentificationSlip ? 3 : 4);
    }
}

} // namespace darvolex::reports::chits
