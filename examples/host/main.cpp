// A host of the K2 component: a main window whose MDI area shows the component's job list.
//
//     k2host <job database> [<master database>]
//
// Both are SQLite files that `darvolex-office --create` or `--sample` made; one file may serve as both. Without a
// database the component refuses the window, and the host reports why.

#include <darvolex/darvolex.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QSqlDatabase>
#include <QSqlError>

#include <cstdio>

namespace {

// The host opens its databases and keeps them open; the component only uses them.
QSqlDatabase openSqlite(const QString& connectionName, const QString& file)
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    database.setDatabaseName(file);
    if (!database.open())
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(database.lastError().text()));
    return database;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList files = application.arguments().mid(1);

    QMainWindow frame;
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.resize(1366, 768);
    // Shown first: a window opened in the area takes its size from the area's.
    frame.show();

    cDarvolex k2;
    k2.attachFrame(area);
    if (!files.isEmpty()) {
        k2.setConnection(openSqlite("jobs", files.first()));
        k2.setConnection2(openSqlite("master", files.value(1, files.first())));
    }
    k2.setUser("ADM");
    k2.setUserName("Administrator");
    k2.setBranch("KL");
    k2.setK2Add(true);
    k2.setK2Edit(true);
    k2.setK2Delete(false);
    k2.setK2Print(true);

    if (!k2.LoadForm("K2DataEntry")) {
        std::fprintf(stderr, "The job list cannot open: %s\n", qPrintable(k2.lastError()));
        return 1;
    }
    return QApplication::exec();
}
