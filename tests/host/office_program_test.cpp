#include "office_program.h"
#include "support/office.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

namespace {

using darvolex::test::office;
using darvolex::test::Outcome;
using darvolex::test::postgresUrl;

// An SQLite database of another program: a table with a row, in the rollback journal's mode.
bool someoneElsesDatabase(const QString& file)
{
    bool made = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "someoneElses");
        database.setDatabaseName(file);
        QSqlQuery query(database);
        made = database.open() && query.exec("CREATE TABLE notes (line TEXT)")
               && query.exec("INSERT INTO notes VALUES ('kept')");
    }
    QSqlDatabase::removeDatabase("someoneElses");
    return made;
}

class OfficeProgram : public testing::Test
{
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(OfficeProgram, HelpListsTheOptionsWithoutADisplay)
{
    const Outcome run = office({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--jobs", "--master", "--user", "--branch", "--rights", "--create", "--sample"})
        EXPECT_TRUE(run.output.contains(option)) << option;
    EXPECT_TRUE(run.output.contains("PGPASSWORD"));
}

TEST_F(OfficeProgram, ADatabaseThatCannotBeOpenedStopsWithAReason)
{
    QFile junk(path("junk.sqlite"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    struct Case {
        QStringList arguments;
        const char* reason;
    };
    const std::vector<Case> cases{
        {{"--jobs", path("missing.sqlite"), "--setup-only"}, "does not exist"},
        {{"--jobs", path("junk.sqlite"), "--setup-only"}, "cannot be opened"},
        {{"--jobs", folder.path(), "--create", "--setup-only"}, "cannot be opened"},
        {{"--jobs", "postgresql://clerk:secret@localhost/k2", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "postgresql://clerk:secret@local host:99999/k2", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "postgresql://clerk@localhost/k2?sslmode=disable&password=secret", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "postgresql://clerk@localhost:99999/k2", "--setup-only"}, "is no PostgreSQL URL"},
        {{"--jobs", "postgresql://clerk:pa?secret@localhost/k2", "--setup-only"},
         "\"postgresql://clerk:*****@localhost/k2\" is no PostgreSQL URL: Invalid port"},
        {{"--jobs", "postgresql://clerk@localhost:1/k2", "--setup-only"}, "cannot be opened"},
        {{"--jobs", "postgresql://clerk@localhost", "--setup-only"}, "names no database"},
        {{"--jobs", "postgresql://clerk@localhost/k2?PASSWORD=secret", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "postgresql://clerk@localhost/k2?%70assword=secret", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "postgresql://clerk@localhost/k2?sslmode=require&PassWord=secret", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "POSTGRES://clerk@localhost/k2?Pa%2573sword=secret", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "postgresql://clerk@localhost/k2?sslmod=require", "--setup-only"},
         "parameter \"sslmod\" is unknown"},
        {{"--jobs", "postgresql://clerk@localhost/k2?options=-c%20a=1;b", "--setup-only"}, "cannot hold a \";\""},
        {{"--jobs", "postgressql://clerk:secret@localhost/k2", "--setup-only"}, "\"postgressql://\" is no known kind"},
        {{"--setup-only", "postgresql://clerk:secret@localhost/k2?password=secret"},
         "\"postgresql://clerk:*****@localhost/k2?password=*****\" is no option"},
        // The driver would take an encoded ":" as part of the user's name, and a "/" in the password as the end of
        // the server's name and port: either way the password would travel as a name.
        {{"--jobs", "postgresql://clerk%3Asecret@localhost/k2", "--setup-only"}, "PGPASSWORD"},
        {{"--setup-only", "postgresql://clerk%3asecret@localhost/k2"},
         "\"postgresql://clerk%3a*****@localhost/k2\" is no option"},
        {{"--jobs", "postgresql://clerk:5432/secret@localhost/k2", "--setup-only"}, "PGPASSWORD"},
        {{"--setup-only", "postgresql://clerk:5432/secret@localhost/k2"},
         "\"postgresql://clerk:*****@localhost/k2\" is no option"},
        {{"--jobs", "postgresql://clerk@localhost/k2?password%00=secret", "--setup-only"}, "cannot hold \"%00\""},
        {{"--jobs", "postgresql://clerk@localhost/k2?application_name=a%00&sslmode=verify-full", "--setup-only"},
         "cannot hold \"%00\""},
        {{"--jobs", "postgresql://clerk@localhost/k2?sslmode=require#password=secret", "--setup-only"},
         "ends before any \"#\""},
        {{"--jobs", "postgresql://clerk@localhost/k2?sslmode=verify-full&sslmode=disable", "--setup-only"},
         "parameter \"sslmode\" more than once"},
        {{"--jobs", "postgresql://clerk@localhost/k2?&sslmode=require", "--setup-only"}, "parameter without a name"},
        // SQLite keeps a database of these names in memory only.
        {{"--jobs", "", "--create", "--setup-only"}, "\"\" names no database file"},
        {{"--jobs", path("jobs.sqlite"), "--master", ":memory:", "--create", "--setup-only"},
         "\":memory:\" names no database file"},
        {{"--jobs", "--master=postgresql://clerk:secret@localhost/k2", "--setup-only"},
         "--jobs needs a value, but the option \"--master\" follows it."},
        // A URL mistyped into a file name, or one without its scheme, carries its password all the same.
        {{"--jobs", "postgresql:/clerk:secret@localhost/k2", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "postgresql//clerk:secret@localhost/k2", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "postgresql:/clerk:secret@localhost/k2", "--create", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "a:secret@dbhost/k2jobs", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "a:secret@dbhost/k2jobs", "--create", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "clerk:pa/secret@dbhost/k2jobs", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "A%3Asecret@dbhost/k2jobs", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "clerk%253asecret@dbhost/k2jobs", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "clerk@dbhost/k2jobs?PassWord=secret", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "postgresql://clerk%253Asecret@localhost/k2", "--setup-only"}, "PGPASSWORD"},
        // A connection string of keywords and values written for the driver, with its password in it.
        {{"--jobs", "host=dbhost user=clerk password=secret dbname=k2jobs", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "host=dbhost PassWord = secret", "--create", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "user=clerk%20pass%2577ord=secret", "--setup-only"}, "PGPASSWORD"},
        {{"--jobs", "host=dbhost&password=secret", "--setup-only"}, "PGPASSWORD"},
        {{"--setup-only", "host=dbhost password=secret dbname=k2"}, "\"host=dbhost password=*****\" is no option"},
        {{"--setup-only", "a:secret@dbhost/k2 password=secret"}, "\"a:*****@dbhost/k2 password=*****\" is no option"},
        {{"--setup-only", "a:secret@dbhost/k2jobs"}, "\"a:*****@dbhost/k2jobs\" is no option"},
        {{"--setup-only", "a%3Asecret@dbhost/k2jobs?password=secret"},
         "\"a%3A*****@dbhost/k2jobs?password=*****\" is no option"},
        {{"--setup-only", "postgresql://clerk%253Asecret@localhost/k2"},
         "\"postgresql://clerk%253A*****@localhost/k2\" is no option"},
        {{"--rights", "add,sign", "--setup-only"},
         "--rights is a comma list of add, edit, delete and print, not \"add,sign\"."},
    };
    for (const Case& c : cases) {
        const Outcome run = office(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.output.contains(c.reason)) << run.output.toStdString();
        // A password given on the command line is never repeated.
        EXPECT_FALSE(run.output.contains("secret")) << run.output.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path("missing.sqlite")));
    EXPECT_FALSE(QFile::exists("a:secret@dbhost"));
    EXPECT_FALSE(QFile::exists("host=dbhost PassWord = secret"));
}

TEST_F(OfficeProgram, CreatesTheSampleOfficeOnceAndNeverSeedsADatabaseWithData)
{
    const QStringList databases{"--jobs", path("jobs.sqlite"), "--master", path("master.sqlite")};
    const Outcome created = office(databases + QStringList{"--sample", "--setup-only"});
    ASSERT_EQ(created.exitCode, 0) << created.output.toStdString();
    const QByteArray before = [&] {
        QFile file(path("jobs.sqlite"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    const Outcome again = office(databases + QStringList{"--sample", "--setup-only"});
    EXPECT_NE(again.exitCode, 0);
    EXPECT_TRUE(again.output.contains("already holds tables")) << again.output.toStdString();
    // Creating again leaves a database with tables as it is.
    EXPECT_EQ(office(databases + QStringList{"--create", "--setup-only"}).exitCode, 0);
    QFile after(path("jobs.sqlite"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(OfficeProgram, AnEmptyDatabaseNeedsToBeCreatedFirst)
{
    const QStringList databases{"--jobs", path("jobs.sqlite")};
    ASSERT_EQ(office(databases + QStringList{"--create", "--setup-only"}).exitCode, 0);
    EXPECT_EQ(office(databases + QStringList{"--setup-only"}).exitCode, 0);

    QFile(path("empty.sqlite")).open(QIODevice::WriteOnly);
    const Outcome run = office({"--jobs", path("empty.sqlite"), "--setup-only"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("--create")) << run.output.toStdString();
}

TEST_F(OfficeProgram, AStartThatCannotGoOnSaysWhatIsWrongAndWhatToDo)
{
    const QString jobs = path("jobs.sqlite");
    ASSERT_EQ(office({"--jobs", jobs, "--create", "--setup-only"}).exitCode, 0);
    QFile junk(path("junk.sqlite"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    const QString junkPath = junk.fileName();
    const QString foreign = path("foreign.sqlite");
    ASSERT_TRUE(someoneElsesDatabase(foreign));
    struct Case {
        QStringList arguments;
        int exitCode;
        QString message;
    };
    const std::vector<Case> cases{
        {{"--jobs", jobs, "--master-flag", "maybe", "--setup-only"},
         2,
         "--master-flag is True or False (in any letter case) or a number, not \"maybe\"."},
        {{"--jobs", jobs, "--open", "NoSuchWindow", "--setup-only"},
         2,
         "--open names no window \"NoSuchWindow\": the windows are K2DataEntry, SendK2, StatusK2, K2Report2, Reset2, "
         "ReportK2, K2ReportLaser."},
        {{"--jobs", jobs, "--branch", "XX", "--setup-only"},
         1,
         "The branch \"XX\" has no parameter row (SMKPARA, SYS_ID \"CD2\") in \"" + jobs + "\": its branches are KL."},
        {{"--jobs", "postgressql://clerk@dbhost/k2jobs", "--setup-only"},
         1,
         "\"postgressql://\" is no known kind of database: a PostgreSQL URL begins with postgresql:// or postgres://, "
         "and an SQLite database is named by its file's path."},
        {{"--jobs", path("gone/jobs.sqlite"), "--create", "--setup-only"},
         1,
         "The database \"" + path("gone/jobs.sqlite") + "\" cannot be opened: the folder \"" + path("gone")
             + "\" does not exist (SQLite: unable to open database file)"},
        {{"--jobs", junkPath, "--setup-only"},
         1,
         "The database \"" + junkPath
             + "\" cannot be opened: the file is no SQLite database (SQLite: file is not a database)"},
        {{"--jobs", foreign, "--create", "--setup-only"},
         1,
         "The database \"" + foreign
             + "\" is no office database: it holds tables, but not the office's table JOBFILE (SQLite: no such table: "
               "JOBFILE)"},
        {{"--jobs", jobs, "--master", foreign, "--setup-only"},
         1,
         "The database \"" + foreign
             + "\" is no office database: it holds tables, but not the office's table SMKPARA (SQLite: no such table: "
               "SMKPARA)"},
        {{"--jobs", "--create", "--setup-only"},
         2,
         "--jobs needs a value, but the option \"--create\" follows it. See darvolex-office --help."},
        {{"--jobs", jobs, "--setup-only", "--branch", "--user=KL"},
         2,
         "--branch needs a value, but the option \"--user\" follows it. See darvolex-office --help."},
        {{"--jobs", jobs, "--setup-only", "--bogus"}, 2, "Unknown option 'bogus'. See darvolex-office --help."},
        {{"--jobs", jobs, "stray", "--setup-only"},
         2,
         "\"stray\" is no option: options begin with \"--\". See darvolex-office --help."},
    };
    for (const Case& c : cases) {
        const Outcome run = office(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.output.trimmed().toStdString(), ("darvolex-office: " + c.message).toStdString());
    }
}

TEST_F(OfficeProgram, ARefusedFileStaysExactlyAsItWas)
{
    {
        // A database file with no tables: only its header page.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "headerOnly");
        database.setDatabaseName(path("header-only.sqlite"));
        ASSERT_TRUE(database.open());
        QSqlQuery(database).exec("PRAGMA user_version = 7");
    }
    QSqlDatabase::removeDatabase("headerOnly");
    QFile(path("empty.sqlite")).open(QIODevice::WriteOnly);
    QFile junk(path("junk.sqlite"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    const auto bytes = [](const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray("(unreadable)");
    };
    ASSERT_TRUE(someoneElsesDatabase(path("foreign.sqlite")));
    const std::vector<std::pair<QString, QStringList>> refused{{"empty.sqlite", {}},
                                                               {"header-only.sqlite", {}},
                                                               {"junk.sqlite", {}},
                                                               {"foreign.sqlite", {}},
                                                               {"foreign.sqlite", {"--create"}}};
    for (const auto& [name, more] : refused) {
        const QByteArray before = bytes(path(name));
        const Outcome run = office(QStringList{"--jobs", path(name), "--setup-only"} + more);
        EXPECT_NE(run.exitCode, 0) << name.toStdString();
        EXPECT_EQ(bytes(path(name)), before) << name.toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList({name + "-*"}, QDir::Files), QStringList()) << name.toStdString();
    }
}

TEST_F(OfficeProgram, AFolderThatCannotBeWrittenIsNamed)
{
    // Root writes anywhere: the office then runs as an ordinary user.
    const passwd* account = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    if (geteuid() == 0 && !account)
        GTEST_SKIP() << "running as root, the test needs the user nobody";
    const QString shelf = path("shelf");
    const QString jobs = shelf + "/jobs.sqlite";
    ASSERT_TRUE(QDir().mkpath(shelf));
    ASSERT_EQ(office({"--jobs", jobs, "--create", "--setup-only"}).exitCode, 0);
    const auto open = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                      | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), open | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(shelf, open));
    ASSERT_TRUE(QFile::setPermissions(jobs, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther));
    const Outcome run = office({"--jobs", jobs, "--setup-only"}, account);
    QFile::setPermissions(shelf, open | QFileDevice::WriteOwner);
    EXPECT_EQ(run.exitCode, 1);
    const QString expected = "darvolex-office: The database \"" + jobs + "\" cannot be opened: the folder \"" + shelf
                             + "\" cannot be written (SQLite: attempt to write a readonly database)";
    EXPECT_EQ(run.output.trimmed().toStdString(), expected.toStdString());
}

TEST_F(OfficeProgram, CreatesAndRefusesOnPostgreSqlOverASocket)
{
    const darvolex::test::Office empty(darvolex::data::Engine::Postgres, darvolex::test::Contents::Empty);
    const QStringList databases{"--jobs", postgresUrl(empty.job()), "--master", postgresUrl(empty.master())};
    const Outcome created = office(databases + QStringList{"--sample", "--setup-only"});
    ASSERT_EQ(created.exitCode, 0) << created.output.toStdString();
    EXPECT_GT(darvolex::data::Connection(empty.job()).scalar("SELECT count(*) FROM JOBFILE").number(), 0);

    const Outcome again = office(databases + QStringList{"--sample", "--setup-only"});
    EXPECT_NE(again.exitCode, 0);
    EXPECT_TRUE(again.output.contains("already holds tables")) << again.output.toStdString();

    const darvolex::test::Office other(darvolex::data::Engine::Postgres, darvolex::test::Contents::Empty);
    ASSERT_TRUE(QSqlQuery(other.job()).exec("CREATE TABLE notes (line TEXT)"));
    const Outcome foreign = office({"--jobs", postgresUrl(other.job()), "--create", "--setup-only"});
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_TRUE(foreign.output.contains("is no office database: it holds tables, but not the office's table JOBFILE "
                                        "(PostgreSQL: ERROR:  relation \"jobfile\" does not exist"))
        << foreign.output.toStdString();
}

// Started from the desktop's menu, the office has no terminal: a start that cannot go on waits on a message box
// until the clerk has read why.
TEST_F(OfficeProgram, WithADisplayAStartThatCannotGoOnWaitsForTheClerkToReadWhy)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(DARVOLEX_OFFICE_PROGRAM, {"--jobs", path("missing.sqlite")});
    ASSERT_TRUE(process.waitForStarted());
    const bool ended = process.waitForFinished(3000);
    const QString output = QString::fromLocal8Bit(process.readAll());
    process.kill();
    process.waitForFinished();
    EXPECT_FALSE(ended) << "ended without waiting for the clerk: " << output.toStdString();
    EXPECT_TRUE(output.contains("does not exist (--create makes a new one)")) << output.toStdString();
}

TEST_F(OfficeProgram, WithoutADisplayItSaysSoInOneLine)
{
    ASSERT_EQ(office({"--jobs", path("jobs.sqlite"), "--create", "--setup-only"}).exitCode, 0);
    const Outcome run = office({"--jobs", path("jobs.sqlite")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.output.trimmed().count('\n'), 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("no display"));
}

} // namespace

TEST_F(OfficeProgram, TheSampleOfficeSendsThroughTheSimulatorAndNothingElseDoes)
{
    const QStringList sample{"--jobs",   path("jobs.sqlite"), "--master",      path("master.sqlite"),
                             "--sample", "--setup-only",      "--send-folder", path("outbox")};
    ASSERT_EQ(office(sample).exitCode, 0);
    const QStringList plain{"--jobs", path("plain.sqlite"), "--create", "--setup-only", "--branch", "KL"};
    ASSERT_EQ(office(plain).exitCode, 0);

    const auto gatewayOf = [](const QString& file) {
        QStringList settings;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "gateway");
            database.setDatabaseName(file);
            EXPECT_TRUE(database.open());
            QSqlQuery query("SELECT NORVANT_SW, NORVANT_REC, NORVANT FROM SMKPARA WHERE SYS_ID = 'CD2'", database);
            while (query.next())
                settings << query.value(0).toString() + '|' + query.value(1).toString() + '|'
                                + query.value(2).toString();
        }
        QSqlDatabase::removeDatabase("gateway");
        return settings;
    };
    const QString program = QFileInfo(DARVOLEX_OFFICE_PROGRAM).absolutePath() + '/';
    const QString api = QDir(path("outbox")).absoluteFilePath("SUBNK2.API");
    const QStringList sampled = gatewayOf(path("master.sqlite"));
    ASSERT_FALSE(sampled.isEmpty());
    for (const QString& row : sampled)
        EXPECT_EQ(row, "darvolex_gateway|" + program + '|' + api);
    EXPECT_TRUE(QFile::exists(program + "darvolex_gateway"));
    EXPECT_TRUE(QFile::exists(api));
    for (const QString& row : gatewayOf(path("plain.sqlite")))
        EXPECT_FALSE(row.contains("darvolex_gateway")) << row.toStdString();
}

TEST_F(OfficeProgram, GivesAnOfficeOfAnEarlierVersionTheHandOverTableAndChangesNothingElse)
{
    const QStringList databases{"--jobs", path("jobs.sqlite"), "--master", path("master.sqlite")};
    ASSERT_EQ(office(databases + QStringList{"--sample", "--setup-only"}).exitCode, 0);
    // Every table of the job database with its rows, in a form that a change to any of them alters.
    const auto contents = [&](const char* before) {
        QStringList tables;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "earlier");
            database.setDatabaseName(path("jobs.sqlite"));
            EXPECT_TRUE(database.open());
            if (before)
                QSqlQuery(before, database);
            QSqlQuery names("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", database);
            while (names.next()) {
                QSqlQuery rows("SELECT * FROM " + names.value(0).toString(), database);
                QStringList values;
                while (rows.next())
                    for (int column = 0; column < rows.record().count(); ++column)
                        values << rows.value(column).toString();
                tables << names.value(0).toString() + ": " + values.join('|');
            }
        }
        QSqlDatabase::removeDatabase("earlier");
        return tables;
    };
    const QStringList earlier = contents("DROP TABLE K2_HANDOVER");
    ASSERT_FALSE(earlier.join('\n').contains("K2_HANDOVER"));

    const Outcome run = office(databases + QStringList{"--setup-only"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    QStringList expected = earlier;
    expected << "K2_HANDOVER: ";
    expected.sort();
    QStringList now = contents(nullptr);
    now.sort();
    EXPECT_EQ(now, expected);
}

// Started with no database named, as from the desktop's menu, the office makes the clerk's own office in the data
// folder. A folder that cannot be made is named with why; two first starts at once (a double click in the menu) both
// open the one office that the first of them made.
class OwnOffice : public OfficeProgram
{
protected:
    void SetUp() override { qputenv("XDG_DATA_HOME", path("data").toLocal8Bit()); }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }
    QString ownFolder() const { return path("data/darvolex-office"); }
};

TEST_F(OwnOffice, AFolderThatCannotBeMadeIsNamedWithWhy)
{
    QFile blocker(path("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Outcome run = office({"--setup-only"});
    EXPECT_EQ(run.exitCode, 1);
    const QString expected = "darvolex-office: Your own office cannot be made: the folder \"" + ownFolder()
                             + "\" cannot be made (Not a directory). --jobs names an office elsewhere.";
    EXPECT_EQ(run.output.trimmed().toStdString(), expected.toStdString());
}

TEST_F(OwnOffice, TwoFirstStartsAtOnceBothOpenTheOneOffice)
{
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(QDir(path("data")).removeRecursively());
        QProcess second;
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(DARVOLEX_OFFICE_PROGRAM, {"--setup-only"});
        const Outcome first = office({"--setup-only"});
        ASSERT_TRUE(second.waitForFinished(60000));
        EXPECT_EQ(first.exitCode, 0) << first.output.toStdString();
        EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();
        EXPECT_EQ(office({"--jobs", ownFolder() + "/office-jobs.sqlite", "--setup-only"}).exitCode, 0);
    }
}
