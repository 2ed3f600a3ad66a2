#include "transmission/send_batch.h"

#include "platform/values/error.h"
#include "platform/values/text.h"
#include "transmission/batch_writer.h"
#include "transmission/flat_file.h"
#include "transmission/gateway.h"
#include "transmission/hand_over.h"
#include "transmission/hand_over_hold.h"
#include "transmission/k2_reader.h"
#include "transmission/send_recording.h"
#include "transmission/send_titles.h"
#include "transmission/submission_bridge.h"

#include <QDir>
#include <QLocale>

namespace darvolex::transmission {

namespace {

const QString kNotMarked =
    QStringLiteral("The jobs could not be marked as handed to the gateway, so nothing was sent: ");

void clearPickedJobs(SessionState& session)
{
    for (QString& jobNo : session.PickedJobs)
        jobNo.clear();
}

SendResult stopAtCheck(SessionState& session, const WrittenJobs& written, const QString& path, SendResult result)
{
    // What was written so far stays for the clerk to look at; the gateway never sees it.
    writeFlatFile(path, written.out.bytes(), result.told);
    result.told.push_back({written.failure->message, kInvalidData, NoticeIcon::Information});
    if (!written.failure->control.isEmpty())
        session.FocusControlName = written.failure->control;
    session.FailedJobIndex = written.failedIndex;
    result.outcome = SendOutcome::CheckFailed;
    result.failedIndex = written.failedIndex;
    result.focus = session.FocusControlName;
    return result;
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

SendResult gatewayFailed(SessionState& session, GatewayRun run, SendResult result)
{
    clearPickedJobs(session);
    result.outcome = run == GatewayRun::Cancelled ? SendOutcome::Cancelled : SendOutcome::GatewayFailed;
    if (result.outcome == SendOutcome::GatewayFailed)
        session.FailedJobIndex = kFailedAtGateway;
    return result;
}

// What the batch told so far is read before the next step begins.
void tellSoFar(const SendWaits& waits, SendResult& result)
{
    if (!waits.toldSoFar || result.shown == result.told.size())
        return;
    waits.toldSoFar(ToldList(result.told.begin() + static_cast<std::ptrdiff_t>(result.shown), result.told.end()));
    result.shown = result.told.size();
}

// The file is written and the jobs are marked: hand it over, then record the jobs, the optional connect run and
// the hand-over to the submission component.
SendResult handOver(SessionState& session, const K2Settings& settings, const QStringList& sendCodes,
                    const Moment& handedAt, const std::vector<HandOverMark>& sendAgain, const SendWaits& waits)
{
    SendResult result;
    const GatewayRun run = runGatewaySubmission(settings, waits.program, result.told);
    if (run != GatewayRun::Accepted) {
        if (nothingReachedCustoms(run))
            forgetMarks(session, handedAt, sendAgain);
        return gatewayFailed(session, run, std::move(result));
    }
    if (const QStringList notRecorded = RecordK2SendStatus(session, sendCodes, handedAt); !notRecorded.isEmpty())
        result.told.push_back({QStringLiteral("The gateway accepted the EDI file, but these jobs could not be recorded "
                                              "as sent and must not be sent again:\n")
                                   + notRecorded.join(u'\n'),
                               kSendTitle, NoticeIcon::Exclamation});
    if (settings.connect) {
        tellSoFar(waits, result);
        runGatewayConnect(settings, waits.program, result.told);
    }
    if (settings.submissionApi) {
        tellSoFar(waits, result);
        ExportK2ViaApi(settings.apiPath, session.PickedJobs, result.told);
    }
    const qlonglong handed = std::ranges::count_if(sendCodes, [](const QString& code) { return !code.isEmpty(); });
    // Thousands grouped as a clerk reads them, whatever the machine's locale: "1,430 declarations".
    result.doneLine = QLocale(QLocale::English).toString(handed)
                      + (handed == 1 ? QStringLiteral(" declaration") : QStringLiteral(" declarations"))
                      + QStringLiteral(" handed to the gateway");
    result.outcome = SendOutcome::Sent;
    return result;
}

// The marks are committed before the file is written and the gateway runs, so that a crash while it runs leaves
// them behind, and a second send of the same jobs stops here instead of overwriting the file. So does a batch whose
// jobs another send recorded after it read them. Either refusal is told in the clerk's words; any other failure
// with the database's.
std::optional<Moment> markJobs(const SessionState& session, const QString& path, const HandOverHold& hold,
                               const SendStates& read, const std::vector<HandOverMark>& sendAgain, ToldList& told)
{
    try {
        return markHandOver(session, path, hold.holder(), read, sendAgain);
    } catch (const data::UpdateConflict& refused) {
        told.push_back(
            {QStringLiteral("Nothing was sent: ") + refused.description(), kSendTitle, NoticeIcon::Exclamation});
        return std::nullopt;
    } catch (const Error& error) {
        told.push_back({kNotMarked + error.description(), kSendTitle, NoticeIcon::Exclamation});
        return std::nullopt;
    }
}

// None, with the clerk told, when the lock that keeps the marks alive cannot be taken.
std::unique_ptr<HandOverHold> holdForHandOver(const SessionState& session, ToldList& told)
{
    try {
        return std::make_unique<HandOverHold>(session.Connection);
    } catch (const Error& error) {
        told.push_back({kNotMarked + error.description(), kSendTitle, NoticeIcon::Exclamation});
        return nullptr;
    }
}

// The gateway folder, then the flat file: every send takes them in this order, so that no two sends ever hold one
// each while they wait for the other's. A send folder that is the gateway's own holds two lock files apart. A gateway
// folder that is not there has no gateway to share: the run then fails as it would. None when one was not had.
std::vector<std::unique_ptr<QLockFile>> claimForBatch(const K2Settings& settings, const QString& path,
                                                      const LockWait& waitFor, ToldList& told)
{
    const QString gatewayFolder = localPath(settings.gatewayFolder);
    std::vector<std::unique_ptr<QLockFile>> held;
    for (const auto& [what, place] :
         {std::pair{SendHold::GatewayFolder, gatewayFolder}, std::pair{SendHold::FlatFile, path}}) {
        if (what == SendHold::GatewayFolder && !QDir(gatewayFolder).exists())
            continue;
        held.push_back(claimForSend(what, place, waitFor, told));
        if (!held.back())
            return {};
    }
    return held;
}

} // namespace

SendResult sendK2Batch(SessionState& session, const SendWaits& waits, const std::vector<HandOverMark>& sendAgain)
{
    session.FailedJobIndex = -1;
    SendResult stopped;
    // The settings name the file and the gateway; the jobs are read only once both are held, so that a job that the
    // clerk saves while this send waits for another goes out as saved.
    const K2Settings settings = readSettings(session.Connection2, session.Branch);
    // An unset send folder is no folder: the file would otherwise land at the root of the file system.
    if (session.SMKSend.trimmed().isEmpty() || !QDir(localPath(session.SMKSend + u'\\')).exists()) {
        stopped.told.push_back({QStringLiteral("Path not found..."), kInvalidData, NoticeIcon::Information});
        return stopped;
    }
    const QString path = localPath(session.SMKSend + u'\\' + settings.flatFile);
    // From here to its end this batch alone writes, looks at and hands over the file, and runs the gateway: another
    // send into the same folder would otherwise replace the file before the gateway has read it, and another send
    // through the same gateway would read this one's answer in its log, or this one the other's.
    const std::vector<std::unique_ptr<QLockFile>> claims = claimForBatch(settings, path, waits.lock, stopped.told);
    if (claims.empty())
        return stopped;
    const WrittenJobs written = writeJobs(readBatch(session), session);
    if (written.failure)
        return stopAtCheck(session, written, path, std::move(stopped));
    // Held to the end of the batch, whatever the outcome: while it is held, another send of these jobs is told that
    // this one is running rather than asked whether to send them again.
    const std::unique_ptr<HandOverHold> hold = holdForHandOver(session, stopped.told);
    if (!hold)
        return stopped;
    const std::optional<Moment> handedAt = markJobs(session, path, *hold, written.read, sendAgain, stopped.told);
    if (!handedAt)
        return stopped;
    const QByteArray bytes = written.out.bytes();
    if (!writeFlatFile(path, bytes, stopped.told) || !flatFileIntact(path, bytes, stopped.told)) {
        forgetMarks(session, *handedAt, sendAgain);
        return stopped;
    }
    return handOver(session, settings, written.sendCodes, *handedAt, sendAgain, waits);
}

} // namespace darvolex::transmission
