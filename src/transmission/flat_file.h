#pragma once

#include <QByteArray>
#include <QString>

// The batch's flat file on disk: written whole, and looked at again before the gateway is given it.

namespace darvolex::transmission {

/// Writes the file whole or not at all, replacing an earlier one; says why when it cannot.
bool writeFlatFile(const QString& path, const QByteArray& bytes);

/// True when the file still lies on disk as written; says so when it was removed or changed meanwhile.
bool flatFileIntact(const QString& path, const QByteArray& bytes);

} // namespace darvolex::transmission
