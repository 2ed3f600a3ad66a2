#pragma once

#include "platform/data/connection.h"

// The office's tables and views, and the rows that a fresh office needs, on either engine.

namespace darvolex::db {

/// Which tables a database holds: the job tables, the master tables, or both in one database.
enum class Part { Job, Master, Both };

/// True when the database holds no table or view at all. Only reads: an SQLite file is not even given its journal
/// mode, so that a file found empty and refused stays as it was.
bool isEmpty(const QSqlDatabase& database);

/// Creates the `nocase` collation that the schema's texts use (PostgreSQL; SQLite has it built in). Part of
/// createSchema(); on its own for a database that receives only a few tables of its own.
void createCollation(const data::Connection& connection);

/// Runs the statements of a schema text, each ending with a semicolon at the end of a line. On PostgreSQL every
/// table's ROW_ID column is then numbered, as SQLite numbers an INTEGER PRIMARY KEY by itself.
void applySchema(const data::Connection& connection, const QString& text);

/// Creates the tables, indexes and views of this part in one transaction; on PostgreSQL, the stored procedures
/// too. Refuses a database that is not empty, so that nothing is ever overwritten.
void createSchema(const data::Connection& connection, Part part);

/// Creates in a database of this part the tables that the part gained after offices were already at work
/// (K2_HANDOVER in the job database), with their indexes, where they are missing, and gives those tables the columns
/// that they gained since (K2_HANDOVER.HOLDER), and the indexes that older tables gained (RESPK2_KEY); no other table
/// is touched. Returns the tables created, the columns added, as "TABLE.COLUMN", and the indexes made.
QStringList addMissingTables(const data::Connection& connection, Part part);

/// Inserts the rows that a fresh office needs (code lists, units, currencies, countries) in one transaction.
/// Refuses when any table of this part already holds a row.
void insertBaseRows(const data::Connection& connection, Part part);

/// Gives a branch of the office its declaration parameters (the "CD2" row of SMKPARA, with every setting at its
/// usual value) and an empty agent profile, on the master database. Refuses a branch that has them already.
void addBranch(const data::Connection& master, const QString& branch);

} // namespace darvolex::db
