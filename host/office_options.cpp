#include "office_options.h"

#include <QCommandLineParser>

#include <cstdio>

namespace darvolex::office {

namespace {

const QStringList kRights{"add", "edit", "delete", "print"};

bool readRights(const QString& list, OfficeOptions& options)
{
    QStringList rights = list.split(',', Qt::SkipEmptyParts);
    for (QString& right : rights) {
        right = right.trimmed();
        if (!kRights.contains(right))
            return false;
    }
    auto granted = [&](const char* right) { return rights.contains(QLatin1String(right)); };
    options.canAdd = granted("add");
    options.canEdit = granted("edit");
    options.canDelete = granted("delete");
    options.canPrint = granted("print");
    return true;
}

} // namespace

std::optional<OfficeOptions> parseOptions(const QStringList& arguments, int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The office's K2 export declarations.\n\n"
        "A database is an SQLite file or a PostgreSQL URL such as postgresql://clerk@dbhost:5432/k2jobs\n"
        "(postgresql://clerk@/k2jobs?host=/run/postgresql for a socket). A PostgreSQL password comes from\n"
        "PGPASSWORD or ~/.pgpass, never from the command line.");
    parser.addHelpOption();
    const QCommandLineOption jobs("jobs", "The job database.", "database", "office-jobs.sqlite");
    const QCommandLineOption master("master",
                                    "The master database of codes, tariffs and parameters (default: the job "
                                    "database).",
                                    "database");
    const QCommandLineOption user("user", "The user id written with each row.", "id", "CLERK");
    const QCommandLineOption userName("user-name", "The user's name, shown in the windows.", "name");
    const QCommandLineOption branch("branch", "The branch code.", "code", "KL");
    const QCommandLineOption dbType("dbtype", "The database type; MSSQL saves through the stored procedures.", "type");
    const QCommandLineOption sendFolder("send-folder", "The folder for the declaration message file.", "folder");
    const QCommandLineOption masterFlag("master-flag", "The Master value handed to the submission component.",
                                        "True|False", "False");
    const QCommandLineOption lan("lan", "Write dates in list conditions between single quotes.");
    const QCommandLineOption newAhtn("new-ahtn", "Use the newer AHTN tariff.");
    const QCommandLineOption scn("scn", "Ship call number mode.");
    const QCommandLineOption k2Port("k2-port", "The item editors' port setting.");
    const QCommandLineOption rights("rights", "The clerk's rights, a comma list of add, edit, delete and print.",
                                    "list", kRights.join(','));
    const QCommandLineOption create("create", "Create the tables and base rows in databases that are still empty.");
    const QCommandLineOption sample("sample", "Fill databases that are still empty with the sample office.");
    const QCommandLineOption setupOnly("setup-only", "Prepare the databases as asked and exit; needs no display.");
    const QCommandLineOption window("open", "The window to open at start, such as K2DataEntry.", "name");
    parser.addOptions({jobs, master, user, userName, branch, dbType, sendFolder, masterFlag, lan, newAhtn, scn, k2Port,
                       rights, create, sample, setupOnly, window});

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        exitCode = 2;
        return std::nullopt;
    }
    if (parser.isSet("help")) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        exitCode = 0;
        return std::nullopt;
    }

    OfficeOptions options{
        .jobDatabase = parser.value(jobs),
        .masterDatabase = parser.isSet(master) ? parser.value(master) : parser.value(jobs),
        .user = parser.value(user),
        .userName = parser.isSet(userName) ? parser.value(userName) : parser.value(user),
        .branch = parser.value(branch),
        .dbType = parser.value(dbType),
        .sendFolder = parser.value(sendFolder),
        .master = parser.value(masterFlag),
        .lan = parser.isSet(lan),
        .newAhtn = parser.isSet(newAhtn),
        .scn = parser.isSet(scn),
        .k2Port = parser.isSet(k2Port),
        .create = parser.isSet(create) || parser.isSet(sample),
        .sample = parser.isSet(sample),
        .setupOnly = parser.isSet(setupOnly),
        .window = parser.value(window),
    };
    if (!readRights(parser.value(rights), options)) {
        std::fprintf(stderr, "Unknown right in \"%s\": use add, edit, delete and print.\n",
                     qPrintable(parser.value(rights)));
        exitCode = 2;
        return std::nullopt;
    }
    return options;
}

} // namespace darvolex::office
