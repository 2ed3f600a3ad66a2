#pragma once

#include "declaration/store/declaration.h"
#include "declaration/store/declaration_save.h"
#include "support/office.h"

#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << "\n  " << texts.join("\n  ").toStdString();
}

namespace darvolex::declaration::store::test {

using darvolex::test::Engine;

/// A fresh office with a K2 parameter row for the branch "HQ1", whose job counter stands at `counter`.
class StoreOffice
{
    darvolex::test::Office m_office; // first, so that it outlives the connections below

public:
    explicit StoreOffice(Engine engine, int counter = 7);

    data::Connection job, master;
    StoreSession session{"HQ1", "CLERK1", ""};

    /// Another connection to the job database, as another computer has.
    QSqlDatabase secondJob() { return m_office.secondJobConnection(); }
    /// Every row of the job database and of the counter, as sorted texts: two snapshots are equal exactly when the
    /// database holds the same rows.
    QStringList snapshot() const;
    /// The rows of one table that a query selects, each as "COLUMN=value" texts joined by "|".
    QStringList rows(const QString& sql, const data::Params& params = {}) const;
    int count(const QString& table, const QString& jobNo, const QString& branch = "HQ1") const;
    double counter() const;

    /// Save or Update on the session's path, or the silent store.
    SaveResult save(JobState& state, Declaration& declaration, SaveKind kind = SaveKind::Explicit);
    SaveResult save(Statements& job, JobState& state, Declaration& declaration, SaveKind kind);
    /// The job as an editor opened on it shows it.
    Declaration reload(const QString& jobNo);
};

/// Every box as "column=value" lines, so that a failed comparison shows which boxes differ.
void PrintTo(const Declaration& declaration, std::ostream* out);

/// The state of an editor opened by Add.
JobState newJobState(bool autoNumbered = false);

/// Every box that the mode's pages and the other tabs hold, filled with distinct values.
Declaration filledDeclaration(const QString& modeLetter);
/// What reopening the job shows of `entered`: codes in place of combo entries, numbers in their patterns, only the
/// page of the saved mode.
Declaration expectedAfterLoad(const Declaration& entered);

/// A container, a document, an item with an item code line and a vehicle row under this number and branch.
void addLines(const data::Connection& job, const QString& branch, const QString& jobNo);

} // namespace darvolex::declaration::store::test
