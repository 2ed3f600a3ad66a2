/*
 * Turns the command line into an OfficeOptions, or into an exit code and a printed text.
 * parseOptions lets a QCommandLineParser take the words apart by the table in officeOptions(),
 * read() copies the values into the struct, and problem() then checks them and fills in the
 * rights. The order matters, since problem() looks at fields that read() has set. The first
 * problem found goes to stderr through stop(), and no database is opened here.
 */
#include "office_options.h"

#include "database_address.h"
#include "entry/window_table.h"
#include "platform/values/error.h"
#include "platform/values/numbers.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

namespace darvolex::office {

namespace {

// These words are both the default of --rights, joined with commas, and the words readRights
// accepts. A word added here alone would be accepted there but grant nothing.
const QStringList kRights{"add", "edit", "delete", "print"};

// The list replaces the rights rather than adding to them: "add, print" sets canAdd and canPrint
// and clears canEdit and canDelete. Words are compared case-sensitively, and an unknown one gives
// false before any right is written.
bool readRights(const QString& list, OfficeOptions& options)
{
    // Empty parts are dropped, so "add,,print" passes and an empty list grants nothing. A part
    // holding just a space is not empty here; it is trimmed to nothing below and refused.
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

const char* const kDescription =
    "The office's K2 export declarations.\n\n"
    "A database is an SQLite file or a PostgreSQL URL such as postgresql://clerk@dbhost:5432/k2jobs\n"
    "(postgresql://clerk@/k2jobs?host=/run/postgresql for a socket). The URL may carry the connection\n"
    "parameters sslmode, sslrootcert, sslcert, sslkey, connect_timeout, application_name,\n"
    "target_session_attrs, options, keepalives, keepalives_idle, keepalives_interval, keepalives_count\n"
    "and tcp_user_timeout. A PostgreSQL password comes from PGPASSWORD or ~/.pgpass, never from the\n"
    "command line.";

// Used twice, by the parser and by missingValue(), so both see the same options. A value name, the
// third item, makes an option take a value; an entry without one is a plain switch.
QList<QCommandLineOption> officeOptions()
{
    return {
        {"jobs",
         QString("The job database (default: the clerk's own office, %1, made on the first start).")
             .arg(ownOfficePath()),
         "database", ownOfficePath()},
        {"master", "The master database of codes, tariffs and parameters (default: the job database).", "database"},
        {"user", "The user id written with each row (default: CLERK).", "id", "CLERK"},
        {"user-name", "The user's name, shown in the windows (default: the user id).", "name"},
        {"branch", "The branch code (default: KL).", "code", "KL"},
        {"dbtype", "The database type; MSSQL saves through the stored procedures.", "type"},
        {"send-folder", "The folder for the declaration message file.", "folder"},
        {"master-flag", "The Master value handed to the submission component.", "True|False", "False"},
        {"lan", "Write dates in list conditions between single quotes."},
        {"new-ahtn", "Use the newer AHTN tariff."},
        {"scn", "Ship call number mode."},
        {"k2-port", "The item editors' port setting."},
        {"rights", "The clerk's rights, a comma list of add, edit, delete and print (default: all).", "list",
         kRights.join(',')},
        {"create", "Create the tables and base rows in databases that are still empty."},
        {"sample", "Fill databases that are still empty with the sample office."},
        {"setup-only", "Prepare the databases as asked and exit; needs no display."},
        {"open", "The window to open at start, such as K2DataEntry.", "name"},
    };
}

// Needs a parser that has already parsed. The four rights are not set here and keep their default
// of true until readRights replaces them.
OfficeOptions read(const QCommandLineParser& parser)
{
    // The fallback is another option, whose own default counts too: "--user ANN" alone gives ANN
    // as user name as well, and with neither option given both are CLERK.
    auto valueOr = [&](const char* name, const char* fallback) {
        return parser.isSet(name) ? parser.value(name) : parser.value(fallback);
    };
    // Designated initialisers must stand in the order in which OfficeOptions declares its members,
    // so a new field goes in the same place in both.
    return {
        .jobDatabase = parser.value("jobs"),
        .masterDatabase = valueOr("master", "jobs"),
        .user = parser.value("user"),
        .userName = valueOr("user-name", "user"),
        .branch = parser.value("branch"),
        .dbType = parser.value("dbtype"),
        .sendFolder = parser.value("send-folder"),
        .master = parser.value("master-flag"),
        .lan = parser.isSet("lan"),
        .newAhtn = parser.isSet("new-ahtn"),
        .scn = parser.isSet("scn"),
        .k2Port = parser.isSet("k2-port"),
        // With no database named, the clerk's own office is made where it is missing, as --create would; a
        // database named is only opened.
        .create = parser.isSet("create") || parser.isSet("sample") || !(parser.isSet("jobs") || parser.isSet("master")),
        .ownOffice = !parser.isSet("jobs"),
        .sample = parser.isSet("sample"),
        .setupOnly = parser.isSet("setup-only"),
        .window = parser.value("open"),
    };
}

// Returns nullopt so that parseOptions can report, set the exit code and give nothing in a single
// return statement.
std::nullopt_t stop(const QString& problem, int& exitCode)
{
    // The problem is an argument and not the format, so a percent sign in a quoted value is
    // printed as it is.
    std::fprintf(stderr, "darvolex-office: %s\n", qPrintable(problem));
    exitCode = 2;
    return std::nullopt;
}

const char* const kSeeHelp = " See darvolex-office --help.";

QString knownWindows()
{
    QStringList names;
    for (const entry::WindowName& window : entry::kWindowNames)
        names << QString::fromLatin1(window.name);
    return names.join(", ");
}

// An option that takes a value swallows the next word even when that is an option: "--jobs --create" would name a
// database "--create". The option whose value is missing so, or nothing. The option that follows is named without
// its value, which may be a URL with a password.
QString missingValue(const QCommandLineParser& parser)
{
    const QList<QCommandLineOption> options = officeOptions();
    // Cuts the word down to a bare name, so "--master=X" gives "master" and is reported as
    // "--master". A value such as "--old.sqlite" matches no option and is accepted as a value.
    // "help" is tested by itself because addHelpOption() adds it outside officeOptions().
    const auto optionNamed = [&](const QString& word) {
        const QString name = word.mid(2).section(u'=', 0, 0);
        const auto named = [&](const QCommandLineOption& option) { return option.names().contains(name); };
        const bool known = name == u"help" || std::ranges::any_of(options, named);
        return word.startsWith(u"--") && known ? "--" + name : QString();
    };
    for (const QCommandLineOption& option : options) {
        const QString name = option.names().constFirst();
        // Without the isSet() test, defaults would be examined as if they had been typed.
        if (option.valueName().isEmpty() || !parser.isSet(name))
            continue;
        if (const QString next = optionNamed(parser.value(name)); !next.isEmpty())
            return QString("--%1 needs a value, but the option \"%2\" follows it.").arg(name, next);
    }
    return {};
}

// Why the options cannot be used, or nothing when they can.
QString problem(const QCommandLineParser& parser, OfficeOptions& options)
{
    // Comes first because a swallowed option would otherwise surface as a misleading complaint:
    // "--open --create" would be reported as an unknown window.
    if (const QString option = missingValue(parser); !option.isEmpty())
        return option + kSeeHelp;
    // A stray word may be a database address typed without --jobs, so it is quoted through
    // shownAddress().
    if (!parser.positionalArguments().isEmpty())
        return QString("\"%1\" is no option: options begin with \"--\".")
                   .arg(shownAddress(parser.positionalArguments().constFirst()))
               + kSeeHelp;
    if (!readRights(parser.value("rights"), options))
        return QString("--rights is a comma list of add, edit, delete and print, not \"%1\".")
            .arg(parser.value("rights"));
    try {
        // Called just for the exception it throws on unreadable text; the field keeps the text as
        // typed.
        toFlag(options.master);
    } catch (const ConversionError&) {
        return QString("--master-flag is True or False (in any letter case) or a number, not \"%1\".")
            .arg(options.master);
    }
    const auto named = [&](const entry::WindowName& window) { return options.window == QLatin1String(window.name); };
    // An empty name means that no window was asked for and passes; other names must match the
    // table exactly, letter case included.
    if (!options.window.isEmpty() && std::ranges::none_of(entry::kWindowNames, named))
        return QString("--open names no window \"%1\": the windows are %2.").arg(options.window, knownWindows());
    return {};
}

} // namespace

QString ownOfficePath()
{
    // Qt derives this folder from the application's organisation and name, so these must be set
    // before the first call. The path is only composed; nothing is created.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("office-jobs.sqlite");
}

// exitCode is written only when nothing is returned: 0 after help, 2 after a problem.
std::optional<OfficeOptions> parseOptions(const QStringList& arguments, int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    parser.addHelpOption();
    parser.addOptions(officeOptions());
    // parse() reports errors to its caller, where process() would print and end the program
    // itself; help therefore has to be handled here too.
    if (!parser.parse(arguments))
        return stop(parser.errorText() + kSeeHelp, exitCode);
    // Tested before the values are checked, so --help works beside a wrong --rights. In "--jobs
    // --help" the word is taken as the value of --jobs and ends in missingValue() instead.
    if (parser.isSet("help")) {
        // Qt puts this placeholder in the help text while no application object exists.
        std::fputs(qPrintable(parser.helpText().replace("<executable_name>", "darvolex-office")), stdout);
        exitCode = 0;
        return std::nullopt;
    }
    OfficeOptions options = read(parser);
    if (const QString why = problem(parser, options); !why.isEmpty())
        return stop(why, exitCode);
    return options;
}

} // namespace darvolex::office
