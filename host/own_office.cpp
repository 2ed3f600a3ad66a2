#include "own_office.h"

#include "platform/values/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace darvolex::office {

namespace {

// Long enough for a first start to make an office on a slow disk.
constexpr int kWaitForOtherStartMs = 60000;

QString cannotBeMade(const QString& why)
{
    return QString("Your own office cannot be made: %1. --jobs names an office elsewhere.").arg(why);
}

} // namespace

OwnOffice::OwnOffice(const QString& database)
{
    const QString folder = QFileInfo(database).absolutePath();
    std::error_code failure;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), failure);
    if (failure)
        throw Error(
            cannotBeMade(QString("the folder \"%1\" cannot be made (%2)")
                             .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(failure.message()))));
    // Two starts at once, as from a double click in the menu, would both find the office missing and make it.
    m_lock = std::make_unique<QLockFile>(database + ".lock");
    if (!m_lock->tryLock(kWaitForOtherStartMs))
        throw Error(
            m_lock->error() == QLockFile::LockFailedError
                ? QString("Your own office in \"%1\" is still being opened by another start of the office.")
                      .arg(QDir::toNativeSeparators(folder))
                : cannotBeMade(QString("the folder \"%1\" cannot be written").arg(QDir::toNativeSeparators(folder))));
    m_isNew = !QFileInfo::exists(database);
}

} // namespace darvolex::office
