#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <memory>

// The batch's flat file on disk: claimed by one batch at a time, written whole, and looked at again before the
// gateway is given it.

namespace darvolex::transmission {

/// How long a batch waits for another send to be done with the file.
inline constexpr std::chrono::milliseconds kFlatFileWait = std::chrono::minutes(1);

/// Claims the file for this batch alone until the lock returned goes, so that two batches sent into one folder at
/// once never write, look at or hand over each other's file: a lock file beside it ("NK2.FLT.lock"). While another
/// send holds it, waits for at most `wait` under a window that the clerk may cancel. A lock left by a send that ended
/// without letting go is taken over when that send ran on this computer; one left from another computer stays, since
/// nobody here can tell whether its send still runs, and the clerk reads where it lies. None, after saying why, when
/// the file could not be claimed.
std::unique_ptr<QLockFile> claimFlatFile(const QString& path, std::chrono::milliseconds wait = kFlatFileWait);

/// Writes the file whole or not at all, replacing an earlier one; says why when it cannot.
bool writeFlatFile(const QString& path, const QByteArray& bytes);

/// True when the file still lies on disk as written; says so when it was removed or changed meanwhile.
bool flatFileIntact(const QString& path, const QByteArray& bytes);

} // namespace darvolex::transmission
