#include "transmission/flat_file.h"

#include "transmission/gateway.h"
#include "transmission/send_titles.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>

#include <algorithm>

namespace darvolex::transmission {

namespace {

// The computer whose send holds the lock, when the lock names one other than this; empty otherwise.
QString otherComputer(const QLockFile& lock)
{
    QString host;
    if (!lock.getLockInfo(nullptr, &host, nullptr) || host == QSysInfo::machineHostName())
        return {};
    return host;
}

// How a send names what it holds, where it makes its lock, and what it says when it can make none there.
struct Holding {
    SendHold held;
    const char* what;
    const char* lockFile;
    const char* noLock;
};

constexpr Holding kHoldings[] = {
    {SendHold::FlatFile, "the EDI file %1", "%1.lock",
     "The EDI file %1 could not be written: no lock could be made beside it."},
    {SendHold::GatewayFolder, "the gateway folder %1", "%1/%2.lock",
     "Nothing was sent: no lock could be made in the gateway folder %1."},
};

const Holding& holding(SendHold what)
{
    return *std::ranges::find(kHoldings, what, &Holding::held);
}

// What one try at the lock found.
enum class Claim { Had, Held, Failed };

// Qt takes a lock that carries this computer's machine id for one of this computer's sends, and breaks it when no
// such send runs here; a computer set up from a copy of this one's system carries the same id under a name of its
// own. A lock that names another computer is therefore left to it, and only this computer's are handed to Qt (one
// that another computer makes between the look and the try is still Qt's to judge).
Claim tryClaim(QLockFile& lock)
{
    if (!otherComputer(lock).isEmpty())
        return Claim::Held;
    if (lock.tryLock(0))
        return Claim::Had;
    return lock.error() == QLockFile::LockFailedError ? Claim::Held : Claim::Failed;
}

// Tries again every tenth of a second, while the clerk is shown the wait, until the lock is had or cannot be made,
// the wait is over or the clerk cancels. A lock once had is tried no more: a second try at it would find it held.
Claim waitForLock(QLockFile& lock, const QString& held, std::chrono::milliseconds wait, const LockWait& waitFor)
{
    Claim found = Claim::Held;
    waitFor(
        kSendTitle, QStringLiteral("Another send is using %1.\nWaiting for it to finish...").arg(held),
        [&] {
            found = tryClaim(lock);
            return found != Claim::Held;
        },
        wait);
    return found;
}

// What the clerk reads when another send kept what this one needs; a lock from another computer is named with where
// it lies.
QString stillHeld(const QLockFile& lock, const QString& held)
{
    const QString host = otherComputer(lock);
    if (host.isEmpty())
        return QStringLiteral("Nothing was sent: another send is using %1. Send again once it is done.").arg(held);
    return QStringLiteral("Nothing was sent: a send on %1 is using %2. Send again once it is done; if no send is "
                          "running on %1, remove %3.")
        .arg(host, held, lock.fileName());
}

} // namespace

std::unique_ptr<QLockFile> claimForSend(SendHold what, const QString& path, const LockWait& waitFor, ToldList& told,
                                        std::chrono::milliseconds wait)
{
    const Holding& row = holding(what);
    const QString held = QString::fromLatin1(row.what).arg(path);
    // A folder's lock goes after one separator, whether or not the folder's name ends in one.
    QString place = path;
    if (place.endsWith(u'/'))
        place.chop(1);
    const QString pattern = QString::fromLatin1(row.lockFile);
    auto lock = std::make_unique<QLockFile>(what == SendHold::GatewayFolder ? pattern.arg(place, kGatewayLog)
                                                                            : pattern.arg(place));
    // A gateway may take its time: a lock is never broken for its age alone.
    lock->setStaleLockTime(0);
    Claim found = tryClaim(*lock);
    if (found == Claim::Held)
        found = waitForLock(*lock, held, wait, waitFor);
    if (found == Claim::Had)
        return lock;
    if (found == Claim::Held)
        told.push_back({stillHeld(*lock, held), kSendTitle, NoticeIcon::Exclamation});
    else
        told.push_back({QString::fromLatin1(row.noLock).arg(path), kInvalidData, NoticeIcon::Information});
    return nullptr;
}

bool writeFlatFile(const QString& path, const QByteArray& bytes, ToldList& told)
{
    QSaveFile file(path);
    // Unbuffered, so that a write that the disk refuses fails here: a buffered one would fail only when the file is
    // put in place, and the file would then stand there cut short.
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        told.push_back({QStringLiteral("The EDI file %1 could not be written: %2").arg(path, file.errorString()),
                        kInvalidData, NoticeIcon::Information});
    return written;
}

bool flatFileIntact(const QString& path, const QByteArray& bytes, ToldList& told)
{
    const QFileInfo file(path);
    if (file.exists() && file.size() == bytes.size())
        return true;
    told.push_back({QStringLiteral("The EDI file %1 is no longer there as written.").arg(path), kInvalidData,
                    NoticeIcon::Information});
    return false;
}

} // namespace darvolex::transmission
