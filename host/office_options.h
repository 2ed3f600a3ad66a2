#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace darvolex::office {

/// What the office program was asked to do.
struct OfficeOptions {
    QString jobDatabase;
    QString masterDatabase;
    QString user;
    QString userName;
    QString branch;
    QString dbType;
    QString sendFolder;
    QString master;
    bool lan = false;
    bool newAhtn = false;
    bool scn = false;
    bool k2Port = false;
    bool canAdd = true;
    bool canEdit = true;
    bool canDelete = true;
    bool canPrint = true;
    /// Create the schema and base rows in databases that are still empty.
    bool create = false;
    /// No database was named: the clerk's own office, made on the first start.
    bool ownOffice = false;
    /// Fill empty databases with the sample office.
    bool sample = false;
    /// Prepare the databases and stop, without opening the office.
    bool setupOnly = false;
    /// The window to open at start, if any.
    QString window;
};

/// The clerk's own office, in the desktop's data folder for the user: where the office opens when no database is
/// named, as from the desktop's menu.
QString ownOfficePath();

/// Reads the command line; prints help or the problem and gives nothing when the program should stop.
std::optional<OfficeOptions> parseOptions(const QStringList& arguments, int& exitCode);

} // namespace darvolex::office
