#include "declaration/store/stored_job.h"

#include "declaration/store/job_recordsets.h"
#include "platform/values/text.h"

#include <array>

namespace darvolex::declaration::store {

namespace {

Row fieldsOf(const data::Recordset& rows)
{
    Row fields;
    for (int column = 0; column < rows.columnCount(); ++column)
        fields.set(rows.columnName(column).toUpper(), rows.value(column));
    return fields;
}

bool sameKey(const Row& fields, const Row& key)
{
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
    stored.m_known = !sets.JobFileTb.isEmpty();
    return stored;
}

const Row* StoredJob::find(const QString& table, const Row& key) const
{
    for (const Entry& entry : m_rows)
        if (entry.table == table && sameKey(entry.fields, key))
            return &entry.fields;
    return nullptr;
}

QString StoredJob::asReadCondition(const Statements& statements, const Row* asRead, const Row& values,
                                   data::Params& params) const
{
    if (!asRead)
        return {};
    data::Fields fields;
    for (const auto& [column, value] : values.cells())
        if (compared(column))
            fields.emplace_back(column, asRead->value(column));
    const QString unchanged = statements.connection().unchangedCondition(fields, params);
    return unchanged.isEmpty() ? QString() : " AND " + unchanged;
}

void StoredJob::write(Statements& statements, const QString& table, const Row& key, const Row& values)
{
    const Row* asRead = find(table, key);
    data::Params params;
    const QString set = assignments(values, params);
    QString where = keyCondition(key, params);
    where += asReadCondition(statements, asRead, values, params);
    const data::Recordset stored =
        statements.query(QString("UPDATE %1 SET %2 WHERE %3 RETURNING *").arg(table, set, where), params);
    if (stored.isEmpty() ? asRead != nullptr : asRead == nullptr && m_known)
        throw data::UpdateConflict();
    if (stored.isEmpty())
        insert(statements, table, key, values);
    else
        keep(table, key, stored);
}

void StoredJob::insert(Statements& statements, const QString& table, const Row& key, const Row& values)
{
    data::Params params;
    const QString sql = insertStatement(table, key, values, params);
    keep(table, key, statements.query(sql + " RETURNING *", params));
}

void StoredJob::requireUnchanged(Statements& statements, const QString& table, const Row& key, const Row& values) const
{
    if (!m_known)
        return;
    const Row* asRead = find(table, key);
    data::Params params;
    const QString touch = key.cells().front().first;
    QString where = keyCondition(key, params);
    where += asReadCondition(statements, asRead, values, params);
    const int found = statements.execute(QString("UPDATE %1 SET %2 = %2 WHERE %3").arg(table, touch, where), params);
    if ((found == 0) != (asRead == nullptr))
        throw data::UpdateConflict();
}

void StoredJob::reread(Statements& statements, const QString& table, const Row& key)
{
    data::Params params;
    const QString where = keyCondition(key, params);
    keep(table, key, statements.query(QString("SELECT * FROM %1 WHERE %2").arg(table, where), params));
}

void StoredJob::keep(const QString& table, const Row& key, const data::Recordset& stored)
{
    std::erase_if(m_rows, [&](const Entry& entry) { return entry.table == table && sameKey(entry.fields, key); });
    data::Recordset rows = stored.clone();
    for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
        m_rows.push_back({table, fieldsOf(rows)});
    m_known = true;
}

} // namespace darvolex::declaration::store
