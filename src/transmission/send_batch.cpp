#include "transmission/send_batch.h"

#include "platform/ui/messages.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "transmission/batch_writer.h"
#include "transmission/flat_file.h"
#include "transmission/gateway.h"
#include "transmission/hand_over.h"
#include "transmission/k2_reader.h"
#include "transmission/send_recording.h"
#include "transmission/submission_bridge.h"

#include <QDir>

namespace darvolex::transmission {

namespace {

constexpr int kGatewayFailure = 1000;
const QString kInvalidData = QStringLiteral("Invalid Data!");
const QString kSendTitle = QStringLiteral("Send");

void clearPickedJobs(SessionState& session)
{
    for (QString& jobNo : session.PickedJobs)
        jobNo.clear();
}

SendResult stopAtCheck(SessionState& session, const WrittenJobs& written, const QString& path)
{
    // What was written so far stays for the clerk to look at; the gateway never sees it.
    writeFlatFile(path, written.out.bytes());
    ui::inform(written.failure->message, kInvalidData, ui::Icon::Information);
    if (!written.failure->control.isEmpty())
        session.FocusControlName = written.failure->control;
    session.FailedJobIndex = written.failedIndex;
    return {SendOutcome::CheckFailed, written.failedIndex};
}

// Nothing of the batch reached the gateway: its marks go again, and those that the clerk agreed to send again come
// back.
void forgetMarks(const SessionState& session, const Moment& handedAt, const std::vector<HandOverMark>& sendAgain)
{
    try {
        unmarkHandOver(session, handedAt, sendAgain);
    } catch (const Error&) {
        // A mark left behind only makes the next send of the job ask first.
    }
}

// Whether the gateway's answer leaves customs without the file for sure.
bool nothingReachedCustoms(GatewayRun run)
{
    return run == GatewayRun::ApiFileMissing || run == GatewayRun::NotStarted || run == GatewayRun::Refused;
}

SendResult gatewayFailed(SessionState& session, GatewayRun run)
{
    clearPickedJobs(session);
    if (run == GatewayRun::Cancelled)
        return {SendOutcome::Cancelled, -1};
    session.FailedJobIndex = kGatewayFailure;
    return {SendOutcome::GatewayFailed, -1};
}

// The file is written and the jobs are marked: hand it over, then record the jobs, the optional connect run and
// the hand-over to the submission component.
SendResult handOver(SessionState& session, const K2Settings& settings, const QStringList& sendCodes,
                    const Moment& handedAt, const std::vector<HandOverMark>& sendAgain)
{
    const GatewayRun run = runGatewaySubmission(settings);
    if (run != GatewayRun::Accepted) {
        if (nothingReachedCustoms(run))
            forgetMarks(session, handedAt, sendAgain);
        return gatewayFailed(session, run);
    }
    if (const QStringList notRecorded = RecordK2SendStatus(session, sendCodes, handedAt); !notRecorded.isEmpty())
        ui::inform(QStringLiteral("The gateway accepted the EDI file, but these jobs could not be recorded as sent "
                                  "and must not be sent again:\n")
                       + notRecorded.join(u'\n'),
                   kSendTitle, ui::Icon::Exclamation);
    if (settings.connect)
        runGatewayConnect(settings);
    if (settings.submissionApi)
        ExportK2ViaApi(settings.apiPath, session.PickedJobs);
    return {SendOutcome::Sent, -1};
}

// The marks are committed before the file is written and the gateway runs, so that a crash while it runs leaves
// them behind, and a second send of the same jobs stops here instead of overwriting the file. So does a batch whose
// jobs another send recorded after it read them. Either refusal is told in the clerk's words; any other failure
// with the database's.
std::optional<Moment> markJobs(const SessionState& session, const QString& path, const SendStates& read,
                               const std::vector<HandOverMark>& sendAgain)
{
    try {
        return markHandOver(session, path, read, sendAgain);
    } catch (const data::UpdateConflict& refused) {
        ui::inform(QStringLiteral("Nothing was sent: ") + refused.description(), kSendTitle, ui::Icon::Exclamation);
        return std::nullopt;
    } catch (const Error& error) {
        ui::inform(QStringLiteral("The jobs could not be marked as handed to the gateway, so nothing was sent: ")
                       + error.description(),
                   kSendTitle, ui::Icon::Exclamation);
        return std::nullopt;
    }
}

} // namespace

SendResult SendK2Declarations(SessionState& session, const std::vector<HandOverMark>& sendAgain)
{
    session.FailedJobIndex = -1;
    const K2Batch batch = readBatch(session);
    const K2Settings& settings = batch.settings;
    // An unset send folder is no folder: the file would otherwise land at the root of the file system.
    if (session.SMKSend.trimmed().isEmpty() || !QDir(localPath(session.SMKSend + u'\\')).exists()) {
        ui::inform(QStringLiteral("Path not found..."), kInvalidData, ui::Icon::Information);
        return {};
    }
    const QString path = localPath(session.SMKSend + u'\\' + settings.flatFile);
    // From here to its end this batch alone writes, looks at and hands over the file: another send into the same
    // folder would otherwise replace it before the gateway has read it.
    const std::unique_ptr<QLockFile> claim = claimFlatFile(path);
    if (!claim)
        return {};
    const WrittenJobs written = writeJobs(batch, session);
    if (written.failure)
        return stopAtCheck(session, written, path);
    const std::optional<Moment> handedAt = markJobs(session, path, written.read, sendAgain);
    if (!handedAt)
        return {};
    const QByteArray bytes = written.out.bytes();
    if (!writeFlatFile(path, bytes) || !flatFileIntact(path, bytes)) {
        forgetMarks(session, *handedAt, sendAgain);
        return {};
    }
    return handOver(session, settings, written.sendCodes, *handedAt, sendAgain);
}

} // namespace darvolex::transmission
