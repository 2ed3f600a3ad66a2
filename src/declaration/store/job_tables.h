#pragma once

#include "declaration/store/statements.h"

#include <QString>

#include <vector>

// The tables that hold one K2 job's rows, each with the condition that makes a row this module's.
namespace darvolex::declaration::store {

/// A job table and what follows "JOB_NO = ? AND BRANCH = ?" to select the job's rows in it.
struct JobTableRows {
    QString table;
    QString condition;
};

/// The tables whose rows a duplicated job takes along: the job's own, without the chassis numbers.
std::vector<JobTableRows> duplicatedJobTables();

/// What is done to a job that customs may hold under its number.
enum class JobChange { Renumber, Delete, Reset };

/// Throws Refusal, telling the clerk why and what to do, when the job carries a hand-over mark (K2_HANDOVER): a send
/// of it is running, or one ended without its outcome recorded, so customs may hold the declaration under this
/// number. That send records the job, or the send list asks about it, under this number alone. On PostgreSQL a change
/// looks for the mark after it has written the job's details row: a send that marks the job meanwhile waits for the
/// change to end and then finds the job changed.
void refuseWhileHandedOver(Statements& statements, const QString& branch, const QString& jobNo, JobChange change);

/// Gives every row of the job under `oldNo` the number `newNo`: header, details, traders, charges, every transport
/// table and every kind of line. Rows of other branches and of other declaration types stay where they are. Refuses
/// a job that carries a hand-over mark (refuseWhileHandedOver()).
void moveJobRows(Statements& statements, const QString& branch, const QString& oldNo, const QString& newNo);

/// Gives the job's supporting documents of this branch the number `newNo`; one step of moving the job's rows.
void RenameJobDocuments(Statements& statements, const QString& branch, const QString& oldNo, const QString& newNo);

/// Deletes every row of the job, its send history and its responses included, as deleting a job from the list does.
/// Refuses a job that carries a hand-over mark (refuseWhileHandedOver()).
void deleteJobRows(Statements& statements, const QString& branch, const QString& jobNo);

/// Inside a transaction: waits until every transaction that writes to a job table has ended, and holds back every
/// other until this one ends, so that what it reads of a job stays true until it commits. SQLite's write lock does
/// this already.
void lockJobTables(Statements& statements);

/// True when the branch has a K2 header or details row under this number.
bool jobExists(Statements& statements, const QString& branch, const QString& jobNo);

} // namespace darvolex::declaration::store
