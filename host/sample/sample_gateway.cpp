#include "sample_gateway.h"

#include "platform/values/error.h"

#include <QDir>
#include <QSaveFile>

namespace darvolex::office {

namespace {

void writeApiFile(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("OUTCOME=accept\r\n") < 0 || !file.commit())
        throw Error(QString("The gateway file \"%1\" cannot be written: %2").arg(path, file.errorString()));
}

} // namespace

void pointAtGatewaySimulator(const data::Connection& master, const QString& programFolder, const QString& sendFolder)
{
    const QString folder = QDir(sendFolder).absolutePath();
    if (!QDir().mkpath(folder))
        throw Error(QString("The send folder \"%1\" cannot be made.").arg(folder));
    const QString submission = QDir(folder).filePath("SUBNK2.API");
    const QString connect = QDir(folder).filePath("CONNECT.API");
    writeApiFile(submission);
    writeApiFile(connect);
    master.execute("UPDATE SMKPARA SET NORVANT_SW = ?, NORVANT_REC = ?, NORVANT = ?, NORVANT_CONNECT = ? "
                   "WHERE SYS_ID = 'CD2'",
                   {"darvolex_gateway", QDir(programFolder).absolutePath() + u'/', submission, connect});
}

} // namespace darvolex::office
