#include "office_program.h"

#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

#include <pwd.h>

namespace darvolex::test {

Outcome office(const QStringList& arguments, const passwd* account)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!account)
        process.start(DARVOLEX_OFFICE_PROGRAM, arguments);
    else
        process.start("setpriv", QStringList{"--reuid=" + QString::number(account->pw_uid),
                                             "--regid=" + QString::number(account->pw_gid), "--clear-groups", "--",
                                             DARVOLEX_OFFICE_PROGRAM}
                                     + arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

QString postgresUrl(const QSqlDatabase& database)
{
    QUrl url;
    url.setScheme("postgresql");
    url.setUserName(database.userName());
    url.setPath("/" + database.databaseName());
    QUrlQuery query;
    query.addQueryItem("host", database.hostName());
    url.setQuery(query);
    return url.toString();
}

} // namespace darvolex::test
