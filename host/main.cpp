// darvolex-office: the office's own host for the component. It opens the two databases, prepares them when asked,
// hands the session to the component and offers its windows in an MDI frame.

#include "database_address.h"
#include "office_database.h"
#include "office_frame.h"
#include "office_options.h"
#include "office_setup.h"
#include "own_office.h"

#include <darvolex/darvolex.h>

#include "platform/values/error.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

using darvolex::office::OfficeOptions;

// Hands over databases that are already open, then the user, settings and rights. A refusal is not
// reported here: the caller reads the component's lastError afterwards.
void assignSession(cDarvolex& component, const OfficeOptions& options, const QSqlDatabase& jobs,
                   const QSqlDatabase& master)
{
    component.setConnection(jobs);
    component.setConnection2(master);
    component.setUser(options.user);
    component.setUserName(options.userName);
    component.setBranch(options.branch);
    component.setDBTYPE(options.dbType);
    component.setSMKSend(options.sendFolder);
    component.setLAN(options.lan);
    component.setNewAHTN(options.newAhtn);
    component.setSCN(options.scn);
    component.setK2Port(options.k2Port);
    component.setK2Add(options.canAdd);
    component.setK2Edit(options.canEdit);
    component.setK2Delete(options.canDelete);
    component.setK2Print(options.canPrint);
    component.setMaster(options.master);
}

// Returns the exit code 1, so that main can report and leave in one statement. The message box
// needs a QApplication: before one exists, or in a setup-only run, the cast gives null and the
// message goes to stderr alone.
int fail(const QString& message)
{
    std::fprintf(stderr, "darvolex-office: %s\n", qPrintable(message));
    // Started from the desktop's menu, the office has no terminal that would show the reason.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, "Darvolex office", message);
    return 1;
}

// The databases for the status bar; one that serves as both is named once.
QString databasesShown(const OfficeOptions& options)
{
    using darvolex::office::shownAddress;
    if (options.masterDatabase == options.jobDatabase)
        return "jobs and master: " + shownAddress(options.jobDatabase);
    // Both addresses go in with one arg call. Chained calls would search the first address for
    // place marks too, and a "%2F" in it would be taken for %2.
    return QString("jobs: %1 | master: %2")
        .arg(shownAddress(options.jobDatabase), shownAddress(options.masterDatabase));
}

bool hasDisplay()
{
    // A variable that is set but empty counts as missing. QT_QPA_PLATFORM is enough by itself,
    // since a platform such as "offscreen" needs no display.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv)
{
    // Converted by hand because no application object exists yet: the options decide which kind is
    // made.
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    QCoreApplication::setApplicationName("darvolex-office");
    int exitCode = 0;
    const std::optional<OfficeOptions> options = darvolex::office::parseOptions(arguments, exitCode);
    if (!options)
        return exitCode;
    // Checked before the QApplication is made, since Qt ends the process itself when it finds no
    // display to connect to.
    if (!options->setupOnly && !hasDisplay())
        return fail("there is no display to show the office on.");
    const std::unique_ptr<QCoreApplication> application = options->setupOnly
                                                              ? std::make_unique<QCoreApplication>(argc, argv)
                                                              : std::make_unique<QApplication>(argc, argv);

    // The clerk's own office lives in a folder that a first start makes, with the office in it.
    std::optional<darvolex::office::OwnOffice> ownOffice;
    // Optional because they are filled only inside the try block, yet are needed after it for the
    // session.
    std::optional<darvolex::data::Connection> jobs, master;
    try {
        if (options->ownOffice)
            ownOffice.emplace(options->jobDatabase);
        const bool oneDatabase = options->masterDatabase == options->jobDatabase;
        using darvolex::db::Part;
        // One database for both parts is opened once, as Part::Both, so it is checked for the job
        // table and the master table alike; master then becomes a copy of the same connection. The
        // two addresses are compared as text.
        jobs = darvolex::office::openDatabase(options->jobDatabase, "jobs",
                                              {oneDatabase ? Part::Both : Part::Job, options->create});
        master = oneDatabase ? *jobs
                             : darvolex::office::openDatabase(options->masterDatabase, "master",
                                                              {Part::Master, options->create});
        darvolex::office::prepareDatabases(*options, *jobs, *master);
    } catch (const std::exception& error) {
        return fail(QString::fromUtf8(error.what()));
    }
    // Reached only when both databases are open and prepared: a failure above returns with the own
    // office unreleased.
    const bool firstStart = ownOffice && ownOffice->isNew();
    if (ownOffice)
        ownOffice->release();
    if (options->setupOnly)
        return 0;

    // Declared before the frame that is built on it, so it is destroyed after the frame.
    cDarvolex component;
    const QString where =
        QString("Branch %1 | %2 | %3").arg(options->branch, options->userName, databasesShown(*options));
    darvolex::office::OfficeFrame frame(component, "Darvolex office", where);
    component.attachFrame(frame.area());
    assignSession(component, *options, jobs->database(), master->database());
    // Asked before the frame is shown, so a refused session ends with the message alone and no
    // empty window.
    if (!component.lastError().isEmpty())
        return fail(component.lastError());
    frame.showOnScreen();
    if (firstStart)
        frame.tell(QString("A new, empty office was made in the folder \"%1\".")
                       .arg(QDir::toNativeSeparators(QFileInfo(options->jobDatabase).absolutePath())));
    if (!options->window.isEmpty())
        frame.open(options->window);
    return QApplication::exec();
}
