#include "joblist/job_listing.h"

#include "declaration/store/job_changes.h"
#include "platform/data/field_order.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QHash>
#include <QSet>

namespace darvolex::joblist {

namespace {

const QString kRegistered =
    QStringLiteral("SELECT JOB_NO FROM RESPONSEK2 WHERE BRANCH = ? AND DECL_TYPE = 'CD2' AND REGISTED <> 0");

// The list type is applied in the query, so that the database hands over only the rows shown.
QString kindCondition(ListKind kind)
{
    switch (kind) {
    case ListKind::Unsent:
        return QStringLiteral(" AND c2dtls.SENDING = 0");
    case ListKind::Registered:
        return " AND c2dtls.SENDING <> 0 AND jobfile.JOB_NO IN (" + kRegistered + ")";
    case ListKind::Sent:
        return " AND c2dtls.SENDING <> 0 AND jobfile.JOB_NO NOT IN (" + kRegistered + ")";
    case ListKind::All:
        break;
    }
    return {};
}

data::RowReader listedJobs(const JobListQuery& query)
{
    data::Params params{query.branch, Moment{query.first, QTime(0, 0)}, Moment{query.last, QTime(23, 59, 59)}};
    if (query.kind == ListKind::Registered || query.kind == ListKind::Sent)
        params.push_back(query.branch);
    return ReadRows(
        "SELECT jobfile.JOB_NO, jobfile.OPEN_DATE, jobfile.TRPT_MODE, jobfile.TRX_TYPE, jobfile.L_TRADER, jobfile.NAME,"
        " c2dtls.SENDING, c2dtls.SEND_COUNT FROM View_jobfile_trd jobfile INNER JOIN C2DTLS c2dtls"
        " ON jobfile.JOB_NO = c2dtls.JOB_NO AND jobfile.BRANCH = c2dtls.BRANCH"
        " WHERE jobfile.CATEGORY = '2' AND jobfile.BRANCH = ? AND jobfile.SMK_TYPE_TRD = 'K2'"
        " AND jobfile.SMK_TYPE = '2' AND jobfile.OPEN_DATE >= ? AND jobfile.OPEN_DATE <= ?"
            + kindCondition(query.kind) + " ORDER BY jobfile.JOB_NO, jobfile.OPEN_DATE",
        params);
}

// All registered job numbers of the branch, read once: the rows test them in memory.
QSet<QString> registeredJobs(const QString& branch)
{
    QSet<QString> jobs;
    data::RowReader rows = ReadRows(kRegistered, {branch});
    while (rows.next())
        jobs.insert(textKey(trim(rows.value(0).text())));
    return jobs;
}

// The few transport modes by their code, so that naming a row's mode costs no filter of the lookup.
class ModeNames
{
public:
    explicit ModeNames(data::Recordset& transportModes)
    {
        for (transportModes.moveFirst(); transportModes.hasCurrent(); transportModes.moveNext()) {
            const QString code = textKey(transportModes.text("MODENO"));
            if (!m_byKey.contains(code))
                m_byKey.insert(code, transportModes.text("MODETYPE"));
        }
    }

    /// The name of the mode that a row holds, any letter case and trailing blanks: each spelling is looked up once.
    const QString& name(const QString& code)
    {
        auto found = m_bySpelling.constFind(code);
        if (found == m_bySpelling.cend())
            found = m_bySpelling.insert(code, m_byKey.value(textKey(code)));
        return *found;
    }

private:
    QHash<QString, QString> m_byKey;
    QHash<QString, QString> m_bySpelling;
};

/// A row of the list with what orders it: its job number made comparable and its opening date.
struct ListedJob {
    Value number;
    Value opened;
    QStringList cells;
};

/// The rows by job number and date, as a record set sorted by those columns orders them (shared/job_order.h).
std::vector<QStringList> inJobOrder(std::vector<ListedJob> listed)
{
    std::ranges::stable_sort(listed, [](const ListedJob& left, const ListedJob& right) {
        if (const auto order = data::compareComparable(left.number, right.number); std::is_neq(order))
            return std::is_lt(order);
        return std::is_lt(data::compareFields(left.opened, right.opened));
    });
    std::vector<QStringList> rows;
    rows.reserve(listed.size());
    for (ListedJob& job : listed)
        rows.push_back(std::move(job.cells));
    return rows;
}

} // namespace

std::vector<QStringList> readJobList(const JobListQuery& query, data::Recordset& transportModes)
{
    // Only the list of all jobs tells registered jobs from sent ones; the others choose them in the query. Both
    // lookups are read before the list, whose rows are read as they come.
    const QSet<QString> registered = query.kind == ListKind::All ? registeredJobs(query.branch) : QSet<QString>();
    ModeNames modes(transportModes);
    data::RowReader jobs = listedJobs(query);
    // The columns are found once: a day's list reads thousands of rows.
    const int jobNo = jobs.columnIndex("JOB_NO");
    const int opened = jobs.columnIndex("OPEN_DATE");
    const int mode = jobs.columnIndex("TRPT_MODE");
    const int trader = jobs.columnIndex("NAME");
    const int sending = jobs.columnIndex("SENDING");
    const int sendCount = jobs.columnIndex("SEND_COUNT");
    std::vector<ListedJob> listed;
    while (jobs.next()) {
        const QString number = jobs.value(jobNo).text();
        SendState state{jobs.value(sendCount), jobs.value(sending)};
        state.registered = !state.neverSent() && registered.contains(textKey(trim(number)));
        listed.push_back({data::comparable(jobs.value(jobNo)),
                          jobs.value(opened),
                          {number, shortDate(jobs.value(opened)), modes.name(jobs.value(mode).text()),
                           jobs.value(trader).text(), shownStatus(query.kind, state)}});
    }
    return inJobOrder(std::move(listed));
}

bool sentSinceListed(const QString& branch, const QString& jobNo)
{
    return declaration::store::sentSinceListed(session().Connection, branch, jobNo);
}

} // namespace darvolex::joblist
