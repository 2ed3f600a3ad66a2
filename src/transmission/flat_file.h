#pragma once

#include "platform/values/notice.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

// The batch's flat file on disk: claimed by one batch at a time, written whole, and looked at again before the
// gateway is given it.

namespace darvolex::transmission {

/// How long a batch waits for another send to be done with what it holds.
inline constexpr std::chrono::milliseconds kFlatFileWait = std::chrono::minutes(1);

/// Shows the clerk that a send waits, with `title` and `text`, asking `settled` every tenth of a second until it
/// answers true, `wait` is over or the clerk cancels; it is asked no more once it has answered true. The window layer
/// gives it (ui::waitUntil).
using LockWait = std::function<void(const QString& title, const QString& text, const std::function<bool()>& settled,
                                    std::chrono::milliseconds wait)>;

/// What a send holds for itself alone, each by a lock file: the send folder's flat file, which every batch into that
/// folder writes under one name ("NK2.FLT.lock" beside it), and the gateway's folder, whose log tells each run's
/// answer ("zPorta.log.lock" in it).
enum class SendHold { FlatFile, GatewayFolder };

/// Claims `path`, the flat file or the gateway folder, for this batch alone until the lock returned goes, so that two
/// batches never write, look at or hand over each other's file, nor read each other's answer. While another send
/// holds it, waits for at most `wait` through `waitFor`, which the clerk may cancel. A lock left by a send that ended
/// without letting go is taken over when that send ran on this computer; one left from another computer stays, since
/// nobody here can tell whether its send still runs, and the clerk reads where it lies. None, with why in `told`, when
/// it could not be claimed.
std::unique_ptr<QLockFile> claimForSend(SendHold what, const QString& path, const LockWait& waitFor, ToldList& told,
                                        std::chrono::milliseconds wait = kFlatFileWait);

/// Writes the file whole or not at all, replacing an earlier one; adds why to `told` when it cannot.
bool writeFlatFile(const QString& path, const QByteArray& bytes, ToldList& told);

/// True when the file still lies on disk as written; adds to `told` that it was removed or changed meanwhile.
bool flatFileIntact(const QString& path, const QByteArray& bytes, ToldList& told);

} // namespace darvolex::transmission
