/*
 * Fills the details panel of a job list from job rows, turning trader and mode codes into names.
 * JobLookups holds the names: read() loads the modes, and readTraders() must run on a list's jobs
 * before their trader names can be found. JobDetailFiller resolves the column numbers once, then
 * sends each job through one private fill() that writes by a callback, either into the tree's
 * current row or into a plain vector of values. It also remembers the names it has found, so a
 * filler belongs to one reading of the traders.
 */
#include "shared/job_details.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "shared/code_lookups.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QSet>

namespace darvolex {

namespace {

using data::ColumnType;

QString nameOf(data::Recordset& lookup, const char* keyColumn, const Value& code, const char* nameColumn)
{
    // A Null code gives an empty name without searching the lookup.
    return code.isNull() ? QString() : LookupFieldValue(lookup, keyColumn, code, nameColumn);
}

// The codes of the rows from the current one to the end, the rows that a list is built from; the current row
// stays current.
QStringList traderCodes(data::Recordset& jobs)
{
    // Most jobs name a trader that an earlier one named in the same spelling: that spelling is passed over at once.
    QSet<QString> seen, spellings;
    // spellings holds the texts as stored and seen their textKey(), so two spellings with one key
    // yield one code, in the first spelling met, less its trailing blanks.
    QStringList codes;
    if (!jobs.hasCurrent())
        return codes;
    // The loop runs the set past its last row, so the place is kept here and restored before
    // returning.
    const data::Bookmark start = jobs.bookmark();
    const int columns[] = {jobs.columnIndex("L_TRADER"), jobs.columnIndex("O_TRADER")};
    for (; jobs.hasCurrent(); jobs.moveNext())
        for (const int column : columns) {
            const Value code = jobs.value(column);
            if (code.isNull() || spellings.contains(code.text()))
                continue;
            spellings.insert(code.text());
            if (const QString key = textKey(code.text()); !seen.contains(key)) {
                seen.insert(key);
                codes << trimRight(code.text());
            }
        }
    jobs.moveToBookmark(start);
    return codes;
}

} // namespace

JobLookups JobLookups::read()
{
    return {OpenMasterRecordset("SELECT MODENO, MODETYPE FROM SYSPARA"), {}};
}

void JobLookups::readTraders(data::Recordset& jobs)
{
    // Replaces the traders of the list read before. A JobDetailFiller that already served that
    // list would still return its remembered names.
    traders =
        BranchTraders::read(session().Connection2, session().Branch, QStringLiteral("TRADER, NAME"), traderCodes(jobs));
}

QString JobLookups::traderName(const Value& code) const
{
    // An unknown code gives a null pointer from find(), which ends as an empty name just as a Null
    // code does.
    const std::vector<Value>* found = code.isNull() ? nullptr : traders.find(code.text());
    return found ? traders.text(*found, u"NAME") : QString();
}

const std::vector<data::ColumnDef>& jobDetailColumns()
{
    // Built on the first call and kept for the rest of the program, so callers may hold the
    // reference.
    static const std::vector<data::ColumnDef> columns{
        {"Consignee"},
        {"Consignor"},
        {"TrptMode"},
        {"Exp_Date"},
        {"Pack_Qty", ColumnType::Number},
        {"Pack_Type"},
        {"Weight", ColumnType::Number},
        {"WT_Unit"},
        {"Volume", ColumnType::Number},
        {"VOL_Unit"},
        {"Good_Desc1"},
        {"Good_Desc2"},
    };
    return columns;
}

void fillJobDetails(data::Recordset& tree, const data::Recordset& job, JobLookups& lookups)
{
    // The filler is built anew here, finding every column again for a single row; for many rows
    // keep one JobDetailFiller.
    JobDetailFiller(tree, job).fill(tree, job, lookups);
}

namespace {

// A column of neither set makes the first fill throw, as a field of an unknown name does.
int columnOf(const data::Recordset& set, const char* name)
{
    return set.columnIndex(QString::fromUtf8(name));
}

} // namespace

JobDetailFiller::JobDetailFiller(const data::Recordset& tree, const data::Recordset& job)
    : m_consignee(columnOf(tree, "Consignee"))
    , m_consignor(columnOf(tree, "Consignor"))
    , m_mode(columnOf(tree, "TrptMode"))
    , m_exported(columnOf(tree, "Exp_Date"))
    , m_localTrader(columnOf(job, "L_TRADER"))
    , m_overseasTrader(columnOf(job, "O_TRADER"))
    , m_jobMode(columnOf(job, "TRPT_MODE"))
    , m_jobExported(columnOf(job, "EXP_DATE"))
{
    // These fields bear the same name in the tree and in the job, so one name finds both columns
    // and the value is copied unchanged.
    for (const char* column :
         {"Pack_Qty", "Pack_Type", "Weight", "WT_Unit", "Volume", "VOL_Unit", "Good_Desc1", "Good_Desc2"})
        m_copied.push_back({columnOf(tree, column), columnOf(job, column)});
}

QString JobDetailFiller::traderName(const Value& code, const JobLookups& lookups)
{
    if (code.isNull())
        return {};
    // An empty name is remembered too, so a code without a trader is looked up once per spelling.
    const auto known = m_traderNames.constFind(code.text());
    return known != m_traderNames.cend() ? *known : *m_traderNames.insert(code.text(), lookups.traderName(code));
}

void JobDetailFiller::fill(data::Recordset& tree, const data::Recordset& job, JobLookups& lookups)
{
    fill(job, lookups, [&](int column, Value value) { tree.setValue(column, value); });
}

void JobDetailFiller::fill(std::vector<Value>& row, const data::Recordset& job, JobLookups& lookups)
{
    fill(job, lookups, [&](int column, Value value) {
        // With 12 fields, columns 0 to 11 pass while -1 and 12 throw instead of writing outside
        // the vector. Fields set earlier in the same fill keep their new values.
        if (column < 0 || std::size_t(column) >= row.size())
            throw Error(QStringLiteral("There is no column %1 of %2").arg(column).arg(row.size()));
        row[std::size_t(column)] = std::move(value);
    });
}

void JobDetailFiller::fill(const data::Recordset& job, JobLookups& lookups, const std::function<void(int, Value)>& set)
{
    set(m_consignee, traderName(job.value(m_localTrader), lookups));
    set(m_consignor, traderName(job.value(m_overseasTrader), lookups));
    // Only the last mode is remembered: modes 1, 1, 2, 1 search the lookup three times.
    // m_modeKnown forces the first search, since m_lastMode holds no job's mode until then.
    if (const Value mode = job.value(m_jobMode); !m_modeKnown || mode != m_lastMode) {
        m_lastModeName = nameOf(lookups.modes, "MODENO", mode, "MODETYPE");
        m_lastMode = mode;
        m_modeKnown = true;
    }
    set(m_mode, m_lastModeName);
    // A Null date sets nothing, so the field keeps what the row already held; the other columns
    // are written on every fill, even when empty.
    if (const Value exported = job.value(m_jobExported); !exported.isNull())
        set(m_exported, shortDate(exported));
    for (const Copied& column : m_copied)
        set(column.tree, job.value(column.job));
}

} // namespace darvolex
