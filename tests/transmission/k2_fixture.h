#pragma once

#include "transmission/k2_job.h"
#include "transmission/k2_writers.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>

// A small office and one declaration of each transport mode, made by hand; and the fields of the expected lines,
// padded as the layouts give their widths.

namespace darvolex::transmission::test {

using Fields = std::map<QString, Value>;

Row row(const Fields& fields);

/// Blanks after the text up to the width; a longer text stays whole.
QString pad(const QString& text, int width);
QString blanks(int width);

/// The tables behind one declaration, kept as plain fields so that a test can change any of them.
struct Office {
    /// Settings and flags; lookups added here come before the master rows below.
    K2Batch batch;
    /// The master tables' rows by table name.
    std::map<QString, std::vector<Fields>> master;
    Fields jobFile, details, transport, workNote;
    std::vector<Fields> documents, items, containers, traders, itemCodes;
    QString mode = QStringLiteral("1");
    QString station = QStringLiteral("PKG");
    QString declarant = QStringLiteral("D1");

    /// A sea declaration of one item, valued FOB, with a container, both traders and two documents.
    Office();
    /// The same declaration by air ("4"), road ("3"), rail ("2") or another mode.
    void byMode(const QString& code);

    JobRows rows() const;
    K2Batch makeBatch() const;
};

/// What writing the office's declaration gave.
struct Written {
    bool ok = false;
    QStringList lines;
    std::optional<CheckFailure> failure;
};

Written writeJob(const Office& office, const QString& jobNo = QStringLiteral("J0001"));

} // namespace darvolex::transmission::test

// Shows texts readably when an expectation fails.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
