/*
 * Keeps one folder choice for the whole process; while it is empty the program's directory is
 * returned, so setting an empty string undoes a choice.
 */
#include "platform/system/component_folder.h"

#include <QCoreApplication>

namespace darvolex::system {

namespace {
QString& chosenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString componentFolder()
{
    return chosenFolder().isEmpty() ? QCoreApplication::applicationDirPath() : chosenFolder();
}

void setComponentFolder(const QString& folder)
{
    chosenFolder() = folder;
}

} // namespace darvolex::system
