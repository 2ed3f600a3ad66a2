#pragma once

#include "db/schema.h"

#include <QStringList>

#include <vector>

namespace darvolex::db {

/// A SQL file of this folder, built into the program.
struct SqlText {
    const char* file;
    const char* text;
};

/// The schema, the base rows and the stored procedures (procedures/*.sql).
extern const std::vector<SqlText> kSqlTexts;

/// The files of a part: its tables, its base rows, and the tables that it gained later (none for some parts).
struct PartFiles {
    const char* tables;
    const char* rows;
    const char* addedTables = nullptr;
};
std::vector<PartFiles> filesOf(Part part);

/// The text of one file; throws when the program lacks it.
QString sqlText(const char* file);

/// Runs the statements of a text one by one: each ends with a semicolon at the end of a line. Comment lines are
/// left out.
void runStatements(const data::Connection& connection, const QString& text);

/// The tables that a text creates, in its order.
QStringList tablesOf(const QString& text);

} // namespace darvolex::db
