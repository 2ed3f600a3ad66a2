/*
 * Runs the gateway program and turns what it leaves behind into an outcome for the caller and
 * notices for the clerk. A submission stamps the log, runs the program on the API file, compares
 * the log with the stamp and maps its answer to a GatewayRun. The connecting run has no such step:
 * it is judged by how the process ended. The log and the one-line trace are files that outlast a
 * run, so the stamp must come before the program starts.
 */
#include "transmission/gateway.h"

#include "platform/system/component_folder.h"
#include "platform/system/run_and_wait.h"
#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"
#include "transmission/send_titles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace darvolex::transmission {

namespace {

const system::Waiting kSending{kSendTitle, QStringLiteral("Sending to the gateway...")};
const system::Waiting kConnecting{kSendTitle, QStringLiteral("The gateway is connecting to the network...")};

QString programPath(const K2Settings& settings)
{
    // The folder setting ends in its separator; the program's name follows it directly.
    return localPath(settings.gatewayFolder + settings.gatewayProgram);
}

// What identifies the log as it lay before a run.
struct LogStamp {
    bool exists = false;
    QDateTime modified;
    qint64 size = 0;

    // A missing log gets size 0, so a log that is absent both before and after a run does not
    // count as new.
    static LogStamp of(const QString& path)
    {
        const QFileInfo info(path);
        return {info.exists(), info.lastModified(), info.exists() ? info.size() : 0};
    }
    // Existence, time and size all take part, so a log rewritten at the same length still differs
    // by its modification time.
    bool operator==(const LogStamp&) const = default;
};

// Whether this run's log reports success; none when the run left no log of its own or one without an answer.
std::optional<bool> checkGatewayLog(const K2Settings& settings, const LogStamp& before, ToldList& told)
{
    // Traced ahead of the folder check, so the trace names the folder even when it does not exist.
    WriteSmkLog(settings.gatewayFolder);
    if (!QDir(localPath(settings.gatewayFolder)).exists()) {
        told.push_back({QStringLiteral("zPorta.log file not found..."), kInvalidData, NoticeIcon::Information});
        return std::nullopt;
    }
    const QString path = gatewayLogPath(settings);
    const LogStamp after = LogStamp::of(path);
    // A log left by an earlier run proves nothing about this one.
    std::optional<bool> accepted;
    if (after.exists && after != before) {
        // A log that cannot be opened leaves the answer empty, which ends as NoAnswer and not as
        // Refused.
        QFile log(path);
        if (log.open(QIODevice::ReadOnly))
            accepted = logAnswer(log.readAll());
    }
    WriteSmkLog(settings.gatewayFolder);
    return accepted;
}

GatewayRun outcomeOf(const system::RunResult& run, const std::optional<bool>& accepted)
{
    // Tested first because the log is looked at even when the program did not start.
    if (!run.started)
        return GatewayRun::NotStarted;
    if (!accepted)
        return GatewayRun::NoAnswer;
    return *accepted ? GatewayRun::Accepted : GatewayRun::Refused;
}

} // namespace

QString gatewayLogPath(const K2Settings& settings)
{
    return localPath(settings.gatewayFolder + u'\\' + kGatewayLog);
}

std::optional<bool> logAnswer(const QByteArray& log)
{
    // Stays empty until a return code line is met, which keeps "no answer" apart from "refused".
    std::optional<bool> accepted;
    for (const QString& line : splitLines(fromSingleByte(log))) {
        if (line.isEmpty())
            break;
        const QString trimmed = trim(line);
        // One "00" is enough, in whatever order the codes come: 05 then 00 gives false, then true,
        // and 00 then 05 stays true. In "RETURN CODE=00" the text fills indexes 0 to 10, the sign
        // is at 11 and the code starts at 12.
        if (trimmed.startsWith(QStringLiteral("RETURN CODE")))
            accepted = accepted.value_or(false) || trimmed.mid(12, 2) == u"00";
    }
    return accepted;
}

void WriteSmkLog(const QString& text)
{
    const QDateTime now = Clock::now();
    // The earlier trace stays in place until commit() replaces it. A failure to open or commit is
    // not reported, so the trace cannot change a send's outcome.
    QSaveFile trace(QDir(system::componentFolder()).filePath(QStringLiteral("SMKLOG.LOG")));
    if (!trace.open(QIODevice::WriteOnly))
        return;
    trace.write(toSingleByte(shortDate(now.date()) + u' ' + now.time().toString(QStringLiteral("HH:mm:ss")) + u' '
                             + text + QStringLiteral("\r\n")));
    trace.commit();
}

GatewayRun runGatewaySubmission(const K2Settings& settings, const system::ProgramWait& wait, ToldList& told)
{
    const QString apiFile = localPath(settings.submissionApiFile);
    if (!QFileInfo::exists(apiFile)) {
        told.push_back({QStringLiteral("EDI Reposity Directory is missing"), kSendTitle, NoticeIcon::Information});
        return GatewayRun::ApiFileMissing;
    }
    const LogStamp before = LogStamp::of(gatewayLogPath(settings));
    // The gateway's exit code says nothing reliable; its log does.
    const system::RunResult run = system::runAndWait(programPath(settings), {apiFile}, kSending, wait);
    // Decided before the log is looked at, so a cancelled run is never reported as accepted or
    // refused.
    if (run.cancelled) {
        told.push_back({QStringLiteral("The gateway was stopped before it answered, so it is unknown whether customs "
                                       "received the declarations. None of them is recorded as sent; the send list "
                                       "asks before any of them is handed to the gateway again."),
                        kSendTitle, NoticeIcon::Exclamation});
        return GatewayRun::Cancelled;
    }
    // A missing gateway folder adds its own notice here, and the general one below follows it.
    const GatewayRun outcome = outcomeOf(run, checkGatewayLog(settings, before, told));
    if (outcome != GatewayRun::Accepted)
        told.push_back({QStringLiteral("Unable to construct EDI file..."), kSendTitle, NoticeIcon::Information});
    return outcome;
}

// Returns no outcome, so a failure here reaches the caller only as a notice in `told`.
void runGatewayConnect(const K2Settings& settings, const system::ProgramWait& wait, ToldList& told)
{
    const system::RunResult run =
        system::runAndWait(programPath(settings), {localPath(settings.connectApiFile)}, kConnecting, wait);
    if (!run.started || !run.exitedNormally || run.exitCode != 0)
        told.push_back({QStringLiteral("Unable to connect Network..."), kSendTitle, NoticeIcon::Information});
}

} // namespace darvolex::transmission
