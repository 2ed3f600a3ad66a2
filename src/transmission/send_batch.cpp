#include "transmission/send_batch.h"

#include "platform/ui/messages.h"
#include "platform/values/text.h"
#include "transmission/gateway.h"
#include "transmission/k2_fields.h"
#include "transmission/k2_reader.h"
#include "transmission/k2_writers.h"
#include "transmission/send_recording.h"
#include "transmission/submission_bridge.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace darvolex::transmission {

namespace {

constexpr int kGatewayFailure = 1000;
const QString kInvalidData = QStringLiteral("Invalid Data!");

QString at(const QStringList& list, qsizetype index)
{
    return index >= 0 && index < list.size() ? list[index] : QString();
}

// The file is written whole or not at all; true when it lies on disk as written.
bool writeFlatFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        ui::inform(QStringLiteral("The EDI file %1 could not be written: %2").arg(path, file.errorString()),
                   kInvalidData, ui::Icon::Information);
    return written;
}

bool stillThere(const QString& path, const QByteArray& bytes)
{
    const QFileInfo file(path);
    if (file.exists() && file.size() == bytes.size())
        return true;
    ui::inform(QStringLiteral("The EDI file %1 is no longer there as written.").arg(path), kInvalidData,
               ui::Icon::Information);
    return false;
}

// Writes one job; a check that failed, or a value that the file cannot carry, comes back as the failure.
std::optional<CheckFailure> writeJob(const K2Tables& tables, const SessionState& session, int index, K2Output& out,
                                     QString& sendCode)
{
    const QString& jobNo = session.PickedJobs[index];
    const JobRows* rows = tables.find(jobNo);
    const JobRows none;
    K2Job job(tables.batch, rows ? *rows : none, jobNo);
    job.station = at(session.PickedStations, index + 1);
    job.declarant = at(session.PickedDeclarants, index + 1);
    try {
        if (writeDeclaration(job, out)) {
            sendCode = job.sendCode;
            return std::nullopt;
        }
        return job.failure;
    } catch (const FieldError& error) {
        return CheckFailure{jobNo + u' ' + error.description()
                                + QStringLiteral(" cannot be sent: it is negative, too long or no number..."),
                            {}};
    } catch (const ConversionError& error) {
        return CheckFailure{jobNo + u' ' + error.description(), {}};
    }
}

void clearPickedJobs(SessionState& session)
{
    for (QString& jobNo : session.PickedJobs)
        jobNo.clear();
}

SendResult gatewayFailed(SessionState& session)
{
    session.FailedJobIndex = kGatewayFailure;
    return {SendOutcome::GatewayFailed, -1};
}

} // namespace

SendResult SendK2Declarations(SessionState& session)
{
    session.FailedJobIndex = -1;
    const K2Tables tables = readTables(session);
    const K2Settings& settings = tables.batch.settings;
    const QString folder = localPath(session.SMKSend + u'\\');
    if (!QDir(folder).exists()) {
        ui::inform(QStringLiteral("Path not found..."), kInvalidData, ui::Icon::Information);
        return {};
    }
    const QString path = localPath(session.SMKSend + u'\\' + settings.flatFile);

    K2Output out;
    QStringList sendCodes(session.PickedJobs.size());
    for (int i = 0; i < session.PickedJobs.size(); ++i) {
        if (trim(session.PickedJobs[i]).isEmpty())
            continue;
        if (const auto failure = writeJob(tables, session, i, out, sendCodes[i])) {
            // What was written so far stays for the clerk to look at; the gateway never sees it.
            writeFlatFile(path, out.bytes());
            ui::inform(failure->message, kInvalidData, ui::Icon::Information);
            if (!failure->control.isEmpty())
                session.FocusControlName = failure->control;
            session.FailedJobIndex = i;
            return {SendOutcome::CheckFailed, i};
        }
    }
    const QByteArray bytes = out.bytes();
    if (!writeFlatFile(path, bytes) || !stillThere(path, bytes))
        return {};

    const GatewayRun run = runGatewaySubmission(settings);
    if (run != GatewayRun::Accepted) {
        clearPickedJobs(session);
        return gatewayFailed(session);
    }
    if (const QStringList notRecorded = RecordK2SendStatus(session, sendCodes); !notRecorded.isEmpty())
        ui::inform(QStringLiteral("The gateway accepted the EDI file, but these jobs could not be recorded as sent "
                                  "and must not be sent again:\n")
                       + notRecorded.join(u'\n'),
                   QStringLiteral("Send"), ui::Icon::Exclamation);
    if (settings.connect)
        runGatewayConnect(settings);
    if (settings.submissionApi)
        ExportK2ViaApi(settings.apiPath, session.PickedJobs);
    return {SendOutcome::Sent, -1};
}

} // namespace darvolex::transmission
