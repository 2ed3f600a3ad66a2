/*
 * Runs SQL statements through a ResultCursor and gathers their rows into a RowStore. Opening a
 * cursor runs the query, then describes its columns: on SQLite from the schema's declared types
 * where they can be found, otherwise from the type that the driver reports. Each cursor is walked
 * once to its end, and rows that another statement already gave are dropped. What depends on all
 * the rows comes last: finding text columns that hold dates, and ordering by row identity. The
 * store is made after that, from the final column types.
 */
#include "platform/data/result_reader.h"

#include "platform/data/sql_values.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlField>
#include <QSqlRecord>

namespace darvolex::data {

namespace {

/// A type as SQLite keeps it from the schema, which its driver does not pass on: "varchar(15)", "timestamp(0)".
Column fromDeclaredType(const QString& name, const QString& declared)
{
    // Captures the first word and the first number in a bracket right after it: "varchar(15)"
    // gives varchar and 15, "numeric(10,2)" gives numeric and 10, which only the sized text types
    // keep. An empty declaration matches nothing and ends as Text of size 0.
    static const QRegularExpression sized(QStringLiteral(R"(^\s*(\w+)\s*(?:\(\s*(\d+)[^)]*\))?)"));
    const auto match = sized.match(declared.toLower());
    const QString word = match.captured(1);
    const int size = match.captured(2).toInt();
    if (word == u"varchar" || word == u"character" || word == u"char")
        return {name, ColumnType::Text, size};
    if (word == u"text")
        return {name, ColumnType::Memo, 0};
    if (word.startsWith(u"timestamp") || word == u"date" || word == u"datetime")
        return {name, ColumnType::Date, 0};
    if (word == u"numeric" || word == u"decimal" || word == u"real" || word == u"double")
        return {name, ColumnType::Number, 0};
    if (word.contains(u"int"))
        return {name, ColumnType::Integer, 0};
    return {name, ColumnType::Text, 0};
}

// The fallback when no declaration was found. On PostgreSQL the type id tells a memo from a sized
// text, and only there is a length kept; a negative one, which Qt gives for an unknown length,
// becomes 0.
Column fromFieldType(const QSqlField& field, Engine engine)
{
    constexpr int postgresText = 25;
    switch (field.metaType().id()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return {field.name(), ColumnType::Date, 0};
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        return {field.name(), ColumnType::Integer, 0};
    case QMetaType::Double:
        return {field.name(), ColumnType::Number, 0};
    case QMetaType::Bool:
        return {field.name(), ColumnType::Boolean, 0};
    default:
        if (engine == Engine::Postgres && field.typeID() == postgresText)
            return {field.name(), ColumnType::Memo, 0};
        return {field.name(), ColumnType::Text, engine == Engine::Postgres ? std::max(0, field.length()) : 0};
    }
}

/// The declared columns of the tables that a SQLite result reads, looked up once per table and read.
class SqliteCatalog
{
public:
    explicit SqliteCatalog(const QSqlDatabase& database)
        : m_database(database)
    {
    }

    /// SQLite names the table that a column comes from, but not the column when a view or the statement renamed
    /// it: such a column is looked up among the views' own columns.
    std::optional<Column> find(const QString& table, const QString& column)
    {
        if (table.isEmpty())
            return std::nullopt;
        // An answer without rows is kept too, as an empty map, so that each table is asked for
        // only once.
        auto found = m_tables.find(table);
        if (found == m_tables.end())
            found =
                m_tables.insert(table, load(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table}));
        auto declared = found->find(column.toCaseFolded());
        if (declared == found->end()) {
            if (!m_viewColumns)
                m_viewColumns = load(QStringLiteral("SELECT c.name, c.type FROM sqlite_master AS v, "
                                                    "pragma_table_info(v.name) AS c WHERE v.type = 'view'"),
                                     {});
            declared = m_viewColumns->find(column.toCaseFolded());
            if (declared == m_viewColumns->end())
                return std::nullopt;
        }
        return fromDeclaredType(column, *declared);
    }

private:
    /// Column names and their declared types; a name declared with two types is left out.
    QHash<QString, QString> load(const QString& sql, const Params& params)
    {
        QHash<QString, QString> types;
        QSet<QString> ambiguous;
        QSqlQuery query = runStatement(m_database, sql, params);
        while (query.next()) {
            const QString name = query.value(0).toString().toCaseFolded();
            const QString type = query.value(1).toString();
            if (types.contains(name) && types.value(name) != type)
                ambiguous << name;
            types.insert(name, type);
        }
        // Removed after the loop, not during it: with the types A, B, A for one name, an early
        // removal would let the last A back in. A name that several views declare with the same
        // type stays.
        for (const QString& name : std::as_const(ambiguous))
            types.remove(name);
        return types;
    }

    QSqlDatabase m_database;
    QHash<QString, QHash<QString, QString>> m_tables;
    std::optional<QHash<QString, QString>> m_viewColumns;
};

ResultColumns describeResult(Engine engine, const QSqlDatabase& database, const QSqlRecord& record)
{
    ResultColumns result;
    SqliteCatalog catalog(database);
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        if (field.name().compare(kRowIdColumn, Qt::CaseInsensitive) == 0) {
            if (result.rowIdField < 0)
                result.rowIdField = i;
            continue;
        }
        // The catalog runs statements of its own, so it is asked on SQLite alone: on PostgreSQL
        // they would run before the forward-only rows of this result are read, and those rows
        // would be lost.
        const std::optional<Column> declared =
            engine == Engine::Sqlite ? catalog.find(field.tableName(), field.name()) : std::nullopt;
        result.columns.push_back(declared ? *declared : fromFieldType(field, engine));
        // Stores places among the columns, not the fields: with the identity as field 0 and a
        // computed text as field 1, this adds 0 while fields gets 1.
        if (engine == Engine::Sqlite && !declared && result.columns.back().type == ColumnType::Text)
            result.undeclaredTexts.push_back(static_cast<int>(result.columns.size()) - 1);
        result.fields.push_back(i);
    }
    return result;
}

/// SQLite returns a date that a statement computes (max(OPEN_DATE), a CASE) as its stored text: a column whose
/// every value has the stored form of a date is a date column, as PostgreSQL would report it.
void recogniseDates(const ResultColumns& result, std::vector<Column>& columns,
                    std::vector<std::pair<qint64, std::vector<Value>>>& rows)
{
    static const QRegularExpression stored(QStringLiteral(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$)"));
    for (const int column : result.undeclaredTexts) {
        const auto isStoredDate = [&](const auto& row) {
            const Value& value = row.second[column];
            return value.isNull() || (stored.match(value.text()).hasMatch() && parseMoment(value.text()));
        };
        // Nulls pass the test above, so a column of nothing but Nulls, or a result without rows,
        // would count as dates; it needs at least one value to stop being text.
        const bool anyValue =
            std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return !row.second[column].isNull(); });
        if (!anyValue || !std::all_of(rows.begin(), rows.end(), isStoredDate))
            continue;
        columns[column].type = ColumnType::Date;
        // The values were read as text, so each is converted again to match the new column type; a
        // Null goes in as an empty QVariant and stays Null.
        for (auto& row : rows)
            row.second[column] =
                fromSqlValue(row.second[column].isNull() ? QVariant() : row.second[column].text(), ColumnType::Date);
    }
}

bool ordersRows(const QString& sql)
{
    static const QRegularExpression orderBy(QStringLiteral(R"(\bORDER\s+BY\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return orderBy.match(sql).hasMatch();
}

} // namespace

ResultCursor::ResultCursor(const Source& source)
    : m_engine(source.connection.engine()) // an unset connection says so before any statement runs
    , m_query(runQuery(source.connection.database(), source.sql, source.params))
    , m_result(describeResult(m_engine, source.connection.database(), m_query.record()))
{
}

qint64 ResultCursor::rowId() const
{
    return m_result.rowIdField >= 0 ? m_query.value(m_result.rowIdField).toLongLong() : 0;
}

std::shared_ptr<RowStore> readStore(const Source& source, RowStore::Kind kind)
{
    // The explicit vector picks the other overload; passing the source itself would call this one
    // again without end.
    auto store = readStore(std::vector<Source>{source}, kind);
    store->source = source;
    return store;
}

std::shared_ptr<RowStore> readStore(const std::vector<Source>& statements, RowStore::Kind kind)
{
    std::vector<std::pair<qint64, std::vector<Value>>> rows;
    std::optional<ResultColumns> first;
    // A row that two statements read, as keys of one letter case and another may, is kept once.
    QSet<qint64> read;
    for (const Source& source : statements) {
        ResultCursor cursor(source);
        const ResultColumns& result = cursor.result();
        // Checked before any row is read, so a statement with an empty result is refused as well.
        if (kind == RowStore::Kind::Table && result.rowIdField < 0)
            throw Error(QStringLiteral("The rows of \"%1\" have no %2 column and cannot be edited")
                            .arg(source.sql, kRowIdColumn),
                        "Database");
        const std::size_t width = result.columns.size();
        while (cursor.next()) {
            // A single statement may repeat an identity, as a join does, and keeps all its rows;
            // among several statements, the first reading of an identity wins.
            if (statements.size() > 1 && result.rowIdField >= 0) {
                if (read.contains(cursor.rowId()))
                    continue;
                read.insert(cursor.rowId());
            }
            std::vector<Value> values(width);
            for (std::size_t i = 0; i < width; ++i)
                values[i] = cursor.value(int(i));
            rows.emplace_back(cursor.rowId(), std::move(values));
        }
        // Copied, because result belongs to the cursor, which ends with this pass of the loop.
        // These columns describe the whole store, so the other statements must give theirs in the
        // same order.
        if (!first)
            first = result;
    }
    std::vector<Column> columns = first->columns;
    recogniseDates(*first, columns, rows);
    // Identities 1 and 5 from one statement and 3 from the next become 1, 3, 5. An ORDER BY in the
    // first statement leaves the rows as they came, one statement after the other.
    if (!ordersRows(statements.front().sql) && first->rowIdField >= 0)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& left, const auto& right) { return left.first < right.first; });
    auto store = std::make_shared<RowStore>(kind, std::move(columns));
    store->reserve(rows.size());
    for (auto& [rowId, values] : rows)
        store->appendLoaded(std::move(values), rowId);
    return store;
}

std::shared_ptr<RowStore> readAgain(const Source& source, const std::optional<TableTarget>& target)
{
    // With a target the store is of the Table kind, so the statement must read the row identity or
    // this throws.
    auto store = readStore(source, target ? RowStore::Kind::Table : RowStore::Kind::Snapshot);
    store->target = target;
    return store;
}

} // namespace darvolex::data
