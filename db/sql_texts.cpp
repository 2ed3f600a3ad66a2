/*
 * Turns the SQL files built into the program into statements and table names. The names that
 * filesOf gives for a part are the keys of sqlText, and the text found there is what runStatements
 * executes in order and tablesOf searches.
 */
#include "db/sql_texts.h"

#include "platform/values/error.h"

#include <QRegularExpression>

namespace darvolex::db {

namespace {

// Only a semicolon that ends a line, blanks aside, closes a statement: "a; b;" on one line stays
// one. That semicolon is cut off.
QStringList statementsOf(const QString& text)
{
    QStringList result;
    QString statement;
    for (const QString& line : text.split(u'\n')) {
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        statement += line + u'\n';
        if (line.trimmed().endsWith(u';')) {
            result << statement.trimmed().chopped(1);
            statement.clear();
        }
    }
    // A last statement without its semicolon still counts; trailing blank lines do not.
    if (!statement.trimmed().isEmpty())
        result << statement.trimmed();
    return result;
}

} // namespace

std::vector<PartFiles> filesOf(Part part)
{
    const PartFiles job{"job_tables.sql", "job_rows.sql", "job_added_tables.sql"};
    const PartFiles master{"master_tables.sql", "master_rows.sql"};
    switch (part) {
    case Part::Job:
        return {job};
    case Part::Master:
        return {master};
    default:
        return {job, master};
    }
}

QString sqlText(const char* file)
{
    for (const SqlText& text : kSqlTexts)
        if (qstrcmp(text.file, file) == 0)
            return QString::fromUtf8(text.text);
    throw Error(QStringLiteral("The program lacks its SQL text %1").arg(QString::fromLatin1(file)), "Database");
}

void runStatements(const data::Connection& connection, const QString& text)
{
    for (const QString& statement : statementsOf(text))
        connection.execute(statement);
}

QStringList tablesOf(const QString& text)
{
    // With the multiline option "^" matches at each line's start, so an indented or lower-case
    // CREATE TABLE is not listed.
    static const QRegularExpression create(QStringLiteral(R"(^CREATE TABLE (\w+))"),
                                           QRegularExpression::MultilineOption);
    QStringList tables;
    for (auto match = create.globalMatch(text); match.hasNext();)
        tables << match.next().captured(1);
    return tables;
}

} // namespace darvolex::db
