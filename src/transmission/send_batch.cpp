#include "transmission/send_batch.h"

#include "platform/ui/messages.h"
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

constexpr int kGatewayFailure = 1000;

const QString kNotMarked =
    QStringLiteral("The jobs could not be marked as handed to the gateway, so nothing was sent: ");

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
    const qlonglong handed = std::ranges::count_if(sendCodes, [](const QString& code) { return !code.isEmpty(); });
    // Thousands grouped as a clerk reads them, whatever the machine's locale: "1,430 declarations".
    ui::tellDone(QLocale(QLocale::English).toString(handed)
                 + (handed == 1 ? QStringLiteral(" declaration") : QStringLiteral(" declarations"))
                 + QStringLiteral(" handed to the gateway"));
    return {SendOutcome::Sent, -1};
}

// The marks are committed before the file is written and the gateway runs, so that a crash while it runs leaves
// them behind, and a second send of the same jobs stops here instead of overwriting the file. So does a batch whose
// jobs another send recorded after it read them. Either refusal is told in the clerk's words; any other failure
// with the database's.
std::optional<Moment> markJobs(const SessionState& session, const QString& path, const HandOverHold& hold,
                               const SendStates& read, const std::vector<HandOverMark>& sendAgain)
{
    try {
        return markHandOver(session, path, hold.holder(), read, sendAgain);
    } catch (const data::UpdateConflict& refused) {
        ui::inform(QStringLiteral("Nothing was sent: ") + refused.description(), kSendTitle, ui::Icon::Exclamation);
        return std::nullopt;
    } catch (const Error& error) {
        ui::inform(kNotMarked + error.description(), kSendTitle, ui::Icon::Exclamation);
        return std::nullopt;
    }
}

// None, with the clerk told, when the lock that keeps the marks alive cannot be taken.
std::unique_ptr<HandOverHold> holdForHandOver(const SessionState& session)
{
    try {
        return std::make_unique<HandOverHold>(session.Connection);
    } catch (const Error& error) {
        ui::inform(kNotMarked + error.description(), kSendTitle, ui::Icon::Exclamation);
        return nullptr;
    }
}

// The gateway folder, then the flat file: every send takes them in this order, so that no two sends ever hold one
// each while they wait for the other's. A send folder that is the gateway's own holds two lock files apart. A gateway
// folder that is not there has no gateway to share: the run then fails as it would. None when one was not had.
std::vector<std::unique_ptr<QLockFile>> claimForBatch(const K2Settings& settings, const QString& path)
{
    const QString gatewayFolder = localPath(settings.gatewayFolder);
    std::vector<std::unique_ptr<QLockFile>> held;
    for (const auto& [what, place] :
         {std::pair{SendHold::GatewayFolder, gatewayFolder}, std::pair{SendHold::FlatFile, path}}) {
        if (what == SendHold::GatewayFolder && !QDir(gatewayFolder).exists())
            continue;
        held.push_back(claimForSend(what, place));
        if (!held.back())
            return {};
    }
    return held;
}

} // namespace

SendResult SendK2Declarations(SessionState& session, const std::vector<HandOverMark>& sendAgain)
{
    session.FailedJobIndex = -1;
    // The settings name the file and the gateway; the jobs are read only once both are held, so that a job that the
    // clerk saves while this send waits for another goes out as saved.
    const K2Settings settings = readSettings(session.Connection2, session.Branch);
    // An unset send folder is no folder: the file would otherwise land at the root of the file system.
    if (session.SMKSend.trimmed().isEmpty() || !QDir(localPath(session.SMKSend + u'\\')).exists()) {
        ui::inform(QStringLiteral("Path not found..."), kInvalidData, ui::Icon::Information);
        return {};
    }
    const QString path = localPath(session.SMKSend + u'\\' + settings.flatFile);
    // From here to its end this batch alone writes, looks at and hands over the file, and runs the gateway: another
    // send into the same folder would otherwise replace the file before the gateway has read it, and another send
    // through the same gateway would read this one's answer in its log, or this one the other's.
    const std::vector<std::unique_ptr<QLockFile>> claims = claimForBatch(settings, path);
    if (claims.empty())
        return {};
    const WrittenJobs written = writeJobs(readBatch(session), session);
    if (written.failure)
        return stopAtCheck(session, written, path);
    // Held to the end of the batch, whatever the outcome: while it is held, another send of these jobs is told that
    // this one is running rather than asked whether to send them again.
    const std::unique_ptr<HandOverHold> hold = holdForHandOver(session);
    if (!hold)
        return {};
    const std::optional<Moment> handedAt = markJobs(session, path, *hold, written.read, sendAgain);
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
