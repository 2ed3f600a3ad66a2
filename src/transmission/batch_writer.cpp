/*
 * Writes the session's picked jobs into one output, group by group, and stops at the first
 * failure. writeJobs() steps through the groups and the picked list together, while writeJob()
 * writes one job and turns a failed check or a thrown error into a CheckFailure.
 */
#include "transmission/batch_writer.h"

#include "platform/values/error.h"
#include "platform/values/text.h"
#include "transmission/k2_fields.h"
#include "transmission/k2_reader.h"
#include "transmission/k2_writers.h"

namespace darvolex::transmission {

namespace {

// Writes one job; a check that failed, or a value that the file cannot carry, comes back as the failure.
std::optional<CheckFailure> writeJob(const K2Batch& batch, const JobTables& tables, const SessionState& session,
                                     int index, K2Output& out, QString& sendCode)
{
    const QString& jobNo = session.PickedJobs[index];
    // A job whose rows were not found goes on with an empty JobRows in their place.
    const JobRows* rows = tables.find(jobNo);
    const JobRows none;
    K2Job job(batch, rows ? *rows : none, jobNo);
    job.station = session.pickedStation(index);
    job.declarant = session.pickedDeclarant(index);
    try {
        // The send code is handed over only on success, so a failed job's entry stays empty.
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

} // namespace

WrittenJobs writeJobs(const K2Batch& batch, const SessionState& session)
{
    WrittenJobs written;
    written.sendCodes = QStringList(session.PickedJobs.size());
    JobReads reads(session);
    // The groups hold the picked jobs that are not empty, in the order picked.
    int next = 0;
    // `next` runs on across the groups and is never reset. With picks "A", "", "B" in one group of
    // size 2, index 0 is written, 1 is skipped without lowering `left`, and 2 is written, so the
    // send codes keep the picked indexes.
    for (const JobGroup& group : jobGroups(session.Branch, session.PickedJobs)) {
        const JobTables tables = reads.read(group);
        keepSendStates(tables, written.read);
        for (qsizetype left = group.size; left > 0 && !written.failure; ++next) {
            if (trim(session.PickedJobs[next]).isEmpty())
                continue;
            --left;
            written.failure = writeJob(batch, tables, session, next, written.out, written.sendCodes[next]);
            // Set for each job tried, so it names a failed job only while `failure` is set. It is
            // taken here because the loop still advances `next` after a failure.
            written.failedIndex = next;
        }
        if (written.failure)
            break;
    }
    reads.finish();
    return written;
}

} // namespace darvolex::transmission
