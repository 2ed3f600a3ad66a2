#pragma once

#include "platform/system/run_and_wait.h"
#include "platform/values/notice.h"
#include "transmission/k2_job.h"

#include <QString>

#include <optional>

// The hand-over of a finished flat file to the transmission gateway, and what its log says of it.

namespace darvolex::transmission {

/// The name of the gateway's log in its folder; a send's lock on the folder is named after it.
inline const QString kGatewayLog = QStringLiteral("zPorta.log");

/// The gateway's log in its folder.
QString gatewayLogPath(const K2Settings& settings);

/// What the log answers: true when one of its "RETURN CODE" lines before the first empty line carries "00", false
/// when they all carry another code, none when no such line stands there, as in a log cut off before the gateway had
/// its answer. The code stands in columns 13 and 14, whatever is in column 12.
std::optional<bool> logAnswer(const QByteArray& log);

/// Replaces the one-line trace in the component's folder: the date, the time and the text.
void WriteSmkLog(const QString& text);

/// What a run of the gateway gave. Only after Accepted and Refused, and when the gateway never ran, is it known
/// whether customs received the file.
enum class GatewayRun {
    Accepted,
    ApiFileMissing, ///< "EDI Reposity Directory is missing": the gateway was not run
    NotStarted,     ///< the program could not be started
    Refused,        ///< this run's log answers with another code than "00"
    NoAnswer,       ///< the gateway ended without a log of this run that answers: it may have sent the file or not
    Cancelled,      ///< the clerk ended the gateway before it answered
};

/// Runs the gateway on the submission API file, under a waiting window that the clerk may cancel, and reads the log
/// that this run wrote. Adds to `told` the gateway's own failure messages, or after Cancel that the outcome is unknown.
/// `wait` shows the clerk the run.
GatewayRun runGatewaySubmission(const K2Settings& settings, const system::ProgramWait& wait, ToldList& told);

/// The second run that connects the gateway to the network; only tells when it fails or is cancelled.
void runGatewayConnect(const K2Settings& settings, const system::ProgramWait& wait, ToldList& told);

} // namespace darvolex::transmission
