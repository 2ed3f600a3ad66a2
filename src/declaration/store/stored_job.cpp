/*
 * Keeps a copy of a job's rows as last read or written and uses it to notice changes made by
 * others. The copy comes from the window's sets; write() and the require methods put the
 * remembered values into the WHERE clause of an UPDATE and judge by the number of rows hit,
 * throwing data::UpdateConflict when it does not fit the copy. After a write the copy takes the
 * new values, so later checks in the same save compare with those. Once the copy counts as known,
 * a row found in the database but not in the copy is a conflict too.
 */
#include "declaration/store/stored_job.h"

#include "declaration/store/job_recordsets.h"
#include "platform/values/text.h"

#include <array>

namespace darvolex::declaration::store {

namespace {

StoredJob::Fields fieldsOf(const data::Recordset& rows)
{
    StoredJob::Fields fields;
    // QHash compares QString keys case-sensitively; storing the names in capitals makes a lookup
    // independent of how the database spells its columns.
    for (int column = 0; column < rows.columnCount(); ++column)
        fields.insert(rows.columnName(column).toUpper(), rows.value(column));
    return fields;
}

bool sameKey(const StoredJob::Fields& fields, const Row& key)
{
    // The job number is left out, so a key of JOB_NO alone matches the first kept row of the
    // table. Other values are compared as trimmed text, so padding does not matter.
    for (const auto& [column, value] : key.cells())
        if (column != "JOB_NO" && !sameText(trim(fields.value(column).text()), trim(value.text())))
            return false;
    return true;
}

// The sets of the tables that a save writes.
constexpr std::array<std::pair<const char*, data::Recordset JobRecordsets::*>, 9> kSavedTables{{
    {"JOBFILE", &JobRecordsets::JobFileTb},
    {"C2DTLS", &JobRecordsets::C2DTLSTb},
    {"JOBTRD", &JobRecordsets::JobTrdTb},
    {"JWRKNOTE", &JobRecordsets::JWrkNoteTb},
    {"SMKSEA", &JobRecordsets::SMKSeaTb},
    {"SMKAIR", &JobRecordsets::SMKAirTb},
    {"SMKLAND", &JobRecordsets::SMKLandTb},
    {"SMKRAIL", &JobRecordsets::SMKRailTb},
    {"SMKOTHER", &JobRecordsets::SMKOtherTb},
}};

// The send state is no clerk's entry: the send list and the reset list change it while a job is open, and the save
// reads it again for itself.
bool compared(const QString& column)
{
    return column != "SENDING" && column != "SEND_COUNT";
}

} // namespace

StoredJob StoredJob::of(const JobRecordsets& sets)
{
    StoredJob stored;
    for (const auto& [table, member] : kSavedTables) {
        const data::Recordset& set = sets.*member;
        if (set.columnCount() == 0)
            continue;
        // A clone sees every row of the set, whatever filter the window put on it.
        data::Recordset rows = set.clone();
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
            stored.m_rows.push_back({table, fieldsOf(rows)});
    }
    // The header alone decides whether the job is known, even when the other sets hold rows.
    stored.m_known = !sets.JobFileTb.isEmpty();
    return stored;
}

template <class Rows>
auto StoredJob::findIn(Rows& rows, const QString& table, const Row& key) -> decltype(&rows.front().fields)
{
    for (auto& entry : rows)
        if (entry.table == table && sameKey(entry.fields, key))
            return &entry.fields;
    return nullptr;
}

const StoredJob::Fields* StoredJob::find(const QString& table, const Row& key) const
{
    return findIn(m_rows, table, key);
}

QString StoredJob::asReadCondition(const Statements& statements, const Fields* asRead, const Row& values,
                                   data::Params& params) const
{
    if (!asRead)
        return {};
    data::Fields fields;
    // The columns about to be written are checked against their old values. A change that someone
    // else made to another column of the row does not stop the save.
    for (const auto& [column, value] : values.cells())
        if (compared(column))
            fields.emplace_back(column, asRead->value(column));
    const QString unchanged = statements.connection().unchangedCondition(fields, params);
    return unchanged.isEmpty() ? QString() : " AND " + unchanged;
}

void StoredJob::write(Statements& statements, const QString& table, const Row& key, const Row& values)
{
    const Fields* asRead = find(table, key);
    data::Params params;
    // The parameters must follow the question marks: new values for SET, then the key, then the
    // values as read.
    const QString set = assignments(values, params);
    QString where = keyCondition(key, params);
    where += asReadCondition(statements, asRead, values, params);
    const bool found = statements.execute(QString("UPDATE %1 SET %2 WHERE %3").arg(table, set, where), params) > 0;
    // A row that was read must be hit; a miss means that it was changed or deleted since. A row
    // that was not read must be absent if the job is known, and a hit means that someone added it.
    // For a job not yet known such a hit is accepted, and the row has been overwritten.
    if (found ? asRead == nullptr && m_known : asRead != nullptr)
        throw data::UpdateConflict();
    if (found)
        keepWritten(table, key, values);
    else
        insert(statements, table, key, values);
}

void StoredJob::insert(Statements& statements, const QString& table, const Row& key, const Row& values)
{
    insertRow(statements, table, key, values);
    keepWritten(table, key, values);
}

void StoredJob::requireUnchanged(Statements& statements, const QString& table, const Row& key, const Row& values) const
{
    if (!m_known)
        return;
    const Fields* asRead = find(table, key);
    data::Params params;
    // Setting the first key column to itself leaves the values alone and still gives a row count
    // to judge by. The key needs at least one column, since front() of an empty vector is
    // undefined.
    const QString touch = key.cells().front().first;
    QString where = keyCondition(key, params);
    where += asReadCondition(statements, asRead, values, params);
    const int found = statements.execute(QString("UPDATE %1 SET %2 = %2 WHERE %3").arg(table, touch, where), params);
    // No row hit is right exactly when none was read; either mismatch is a conflict.
    if ((found == 0) != (asRead == nullptr))
        throw data::UpdateConflict();
}

void StoredJob::requireAllUnchanged(Statements& statements) const
{
    for (const Entry& entry : m_rows) {
        data::Fields fields;
        // The kept columns themselves identify the row here, as no separate key condition is
        // added.
        for (auto cell = entry.fields.cbegin(); cell != entry.fields.cend(); ++cell)
            if (compared(cell.key()))
                fields.emplace_back(cell.key(), cell.value());
        data::Params params;
        const QString where = statements.connection().unchangedCondition(fields, params);
        if (statements.execute(QString("UPDATE %1 SET BRANCH = BRANCH WHERE %2").arg(entry.table, where), params) == 0)
            throw data::UpdateConflict();
    }
}

void StoredJob::reread(Statements& statements, const QString& table, const Row& key)
{
    data::Params params;
    const QString where = keyCondition(key, params);
    // When the query finds nothing, the copy ends up without the row, because keep() removes the
    // old entries before it adds the new ones.
    keep(table, key, statements.query(QString("SELECT * FROM %1 WHERE %2").arg(table, where), params));
}

void StoredJob::keepWritten(const QString& table, const Row& key, const Row& values)
{
    // The database holds what was bound: compared with the same values, the row is found again.
    Fields* fields = findIn(m_rows, table, key);
    if (!fields) {
        m_rows.push_back({table, {}});
        // The pointer is taken after push_back(), which may move the entries to new memory.
        fields = &m_rows.back().fields;
        for (const auto& [column, value] : key.cells())
            fields->insert(column, value);
    }
    // The values go in after the key, so where both name a column the new value stays. Names are
    // stored as the caller spells them and must be in capitals to replace the entries made by
    // fieldsOf().
    for (const auto& [column, value] : values.cells())
        fields->insert(column, value);
}

void StoredJob::keep(const QString& table, const Row& key, const data::Recordset& stored)
{
    std::erase_if(m_rows, [&](const Entry& entry) { return entry.table == table && sameKey(entry.fields, key); });
    data::Recordset rows = stored.clone();
    for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
        m_rows.push_back({table, fieldsOf(rows)});
}

} // namespace darvolex::declaration::store
