/*
 * Moves, deletes, locks and looks up a job's rows across its tables, driven by one constant list,
 * so that a table added there is picked up by the loops. Renumbering and deleting write first and
 * look for the hand-over mark last, and a mark found then throws. The caller must therefore run
 * them in a transaction that the exception rolls back, or the rows stay changed.
 */
#include "declaration/store/job_tables.h"

#include "declaration/store/notice.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <QStringList>

#include <array>
#include <string_view>

namespace darvolex::declaration::store {

namespace {

// Table and condition are pasted into the SQL text, since names cannot be bound; they must stay
// constants of this list and never come from input.
struct JobTable {
    const char* table;
    const char* condition; // after "JOB_NO = ? AND BRANCH = ?"
    bool jobOwn;           // false for the send history and the responses, which a new number does not take along
};

// The position of C2DOC matters, because kDocuments points at it by index.
constexpr std::array kJobTables{
    JobTable{"JOBFILE", " AND SMK_TYPE = '2'", true},
    JobTable{"JOBTRD", " AND SMK_TYPE = 'K2'", true},
    JobTable{"JWRKNOTE", " AND SMK_TYPE = 'K2'", true},
    JobTable{"JCONTAINE", " AND TRX_TYPE = 'K2'", true},
    JobTable{"C2DTLS", "", true},
    JobTable{"C2DOC", "", true},
    JobTable{"C2ITEM", "", true},
    JobTable{"C2ITEM2", "", true},
    JobTable{"C2SPART", "", true},
    JobTable{"SMKLAND", " AND TRX_TYPE = 'K2'", true},
    JobTable{"SMKAIR", " AND TRX_TYPE = 'K2'", true},
    JobTable{"SMKSEA", " AND TRX_TYPE = 'K2'", true},
    JobTable{"SMKRAIL", " AND TRX_TYPE = 'K2'", true},
    JobTable{"SMKOTHER", " AND TRX_TYPE = 'K2'", true},
    JobTable{"SMKSENDK2", " AND DECL_TYPE = 'CD2'", false},
    JobTable{"RESPONSEK2", " AND DECL_TYPE = 'CD2'", false},
    JobTable{"RESPK2", " AND DECL_TYPE = 'CD2'", false},
    JobTable{"RESPSTTK2", " AND DECL_TYPE = 'CD2'", false},
    JobTable{"RESPQUERYK2", " AND SYS_ID = 'CD2'", false},
};

// For JOBTRD this runs "UPDATE JOBTRD SET JOB_NO = ? WHERE JOB_NO = ? AND BRANCH = ? AND SMK_TYPE
// = 'K2'", so the new number is bound before the old one.
void moveTableRows(Statements& statements, const JobTable& job, const QString& branch, const QString& oldNo,
                   const QString& newNo)
{
    statements.execute(
        QString("UPDATE %1 SET JOB_NO = ? WHERE JOB_NO = ? AND BRANCH = ?%2").arg(job.table, job.condition),
        {newNo, oldNo, branch});
}

// What the clerk reads of each change refused while a hand-over stands: what cannot be done, and what was not.
constexpr std::array<std::pair<const char*, const char*>, 3> kChanges{{
    {"take a new number", "saved"},
    {"be deleted", "deleted"},
    {"be reset", "reset"},
}};

// The supporting documents, which the save moves as a step of its own.
constexpr std::size_t kDocuments = 5;
// Stops the build when an entry inserted above C2DOC shifts the index, which would otherwise
// rename the rows of another table.
static_assert(std::string_view(kJobTables[kDocuments].table) == "C2DOC");

} // namespace

// Yields 13 of the 14 own tables. The names are compared as QLatin1String because == on two char
// pointers would compare addresses.
std::vector<JobTableRows> duplicatedJobTables()
{
    std::vector<JobTableRows> tables;
    for (const auto& job : kJobTables)
        if (job.jobOwn && QLatin1String(job.table) != QLatin1String("C2SPART"))
            tables.push_back({QString::fromLatin1(job.table), QString::fromLatin1(job.condition)});
    return tables;
}

void RenameJobDocuments(Statements& statements, const QString& branch, const QString& oldNo, const QString& newNo)
{
    moveTableRows(statements, kJobTables[kDocuments], branch, oldNo, newNo);
}

// Returns quietly when there is no mark.
void refuseWhileHandedOver(Statements& statements, const QString& branch, const QString& jobNo, JobChange change)
{
    data::Recordset mark = statements.query(
        "SELECT HANDED_AT, BY_USER FROM K2_HANDOVER WHERE BRANCH = ? AND JOB_NO = ?", {branch, trim(jobNo)});
    mark.moveFirst();
    if (!mark.hasCurrent())
        return;
    // The enum value is the index, so kChanges must keep the order of JobChange: Delete is 1 and
    // reads "cannot be deleted" and "Nothing was deleted".
    const auto& [action, undone] = kChanges[static_cast<std::size_t>(change)];
    const Value handedAt = mark.value("HANDED_AT");
    throw Refusal(
        {QString("%1 cannot %2: it was handed to the gateway on %3 at %4 by %5, and that send is not recorded yet, so "
                 "customs may hold it as %1. Wait until the send is recorded; if its program is gone, send the job "
                 "from the send list, which asks first. Nothing was %6.")
             .arg(trim(jobNo), action, shortDate(handedAt), formatDate(handedAt, u"HH:mm"), trim(mark.text("BY_USER")),
                  undone),
         "Handed to the gateway", ui::Icon::Exclamation});
}

// The document entry is recognised by its address, so the loop must take the entries by reference;
// a copy would never match.
void moveJobRows(Statements& statements, const QString& branch, const QString& oldNo, const QString& newNo)
{
    for (const auto& job : kJobTables) {
        if (&job == &kJobTables[kDocuments])
            RenameJobDocuments(statements, branch, oldNo, newNo);
        else if (job.jobOwn)
            moveTableRows(statements, job, branch, oldNo, newNo);
    }
    // The mark is sought under the old number, because K2_HANDOVER is not among the tables moved
    // above.
    refuseWhileHandedOver(statements, branch, oldNo, JobChange::Renumber);
}

void deleteJobRows(Statements& statements, const QString& branch, const QString& jobNo)
{
    for (const auto& job : kJobTables)
        statements.execute(QString("DELETE FROM %1 WHERE JOB_NO = ? AND BRANCH = ?%2").arg(job.table, job.condition),
                           {jobNo, branch});
    // Comes after the deletes, which include the C2DTLS row that a send waits for; asking earlier
    // would let a send mark the job in between.
    refuseWhileHandedOver(statements, branch, jobNo, JobChange::Delete);
}

// One statement names all the tables in list order, so two callers queue up in the same order
// instead of each holding a table that the other wants.
void lockJobTables(Statements& statements)
{
    if (statements.connection().engine() != data::Engine::Postgres)
        return;
    QStringList tables;
    for (const auto& job : kJobTables)
        tables << QString::fromLatin1(job.table);
    // Self-exclusive, and taken by no statement that only reads.
    statements.execute("LOCK TABLE " + tables.join(", ") + " IN SHARE ROW EXCLUSIVE MODE");
}

// The query gives two rows, one count per table, and either one above 0 is enough: a job with no
// header but one details row gives 0 and 1, hence true.
bool jobExists(Statements& statements, const QString& branch, const QString& jobNo)
{
    auto rows = statements.query("SELECT COUNT(*) FROM JOBFILE WHERE BRANCH = ? AND JOB_NO = ? AND SMK_TYPE = '2'"
                                 " UNION ALL SELECT COUNT(*) FROM C2DTLS WHERE BRANCH = ? AND JOB_NO = ?",
                                 {branch, jobNo, branch, jobNo});

    for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
        if (rows.value(0).number() > 0)
            return true;
    return false;
}

} // namespace darvolex::declaration::store
