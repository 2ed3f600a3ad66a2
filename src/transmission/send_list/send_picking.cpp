/*
 * Carries the clerk's ticks into the session's three pick lists and takes them back out again.
 * CollectPickedJobs fills the lists row by row, and confirmMarkedJobs later blanks the entries of
 * jobs that are not to be sent again. Both rely on a job's position in PickedJobs being its tree
 * row, so entries are blanked and never removed.
 */
#include "transmission/send_list/send_picking.h"

#include "platform/ui/messages.h"
#include "platform/values/text.h"
#include "shared/job_order.h"
#include "shared/recordset_access.h"

namespace darvolex::transmission {

namespace {

// The text in `missing` follows the job number directly, hence its leading comma: "J0001, Station
// is mandatory...".
bool present(const data::Recordset& row, const char* column, const char* missing)
{
    if (!row.value(column).isBlank())
        return true;
    ui::inform(row.text("Job_No") + missing, "Invalid Entry!", ui::Icon::Information);
    return false;
}

} // namespace

bool CollectPickedJobs(data::Recordset& tree, SessionState& state)
{
    state.PickedJobs.clear();
    // The blank first entry shifts declarants and stations by one. With rows 0 and 2 ticked, the
    // jobs are at 0 and 2, their declarants and stations at 1 and 3.
    state.PickedDeclarants = {QString()};
    state.PickedStations = {QString()};
    if (tree.isEmpty())
        return true;
    for (tree.moveFirst(); !tree.atEnd(); tree.moveNext()) {
        // Appended before the tick is tested, so unticked rows take up a place too and the
        // positions stay in step.
        state.PickedJobs.append(QString());
        state.PickedDeclarants.append(QString());
        state.PickedStations.append(QString());
        if (!tree.value("Pick").flag())
            continue;
        state.PickedJobs.last() = tree.text("Job_No");
        // The first missing entry ends the collection, so the clerk gets one message at a time.
        if (!present(tree, "Declarant", ", Declarant is mandatory...")
            || !present(tree, "Station", ", Station is mandatory..."))
            return false;
        state.PickedDeclarants.last() = tree.text("Declarant");
        state.PickedStations.last() = tree.text("Station");
    }
    return true;
}

void ClearPickedJobs(SessionState& state)
{
    for (QStringList* entries : {&state.PickedJobs, &state.PickedDeclarants, &state.PickedStations})
        for (QString& entry : *entries)
            entry.clear();
}

QStringList alreadySent(const QStringList& pickedJobs)
{
    return sentNow(session(), pickedJobs);
}

std::optional<std::vector<HandOverMark>> confirmMarkedJobs(SessionState& state)
{
    const std::vector<HandOverMark> marks = handOverMarks(state, state.PickedJobs);
    // A send that is still running will record its jobs itself: nothing to ask, and nothing to send meanwhile.
    QStringList running;
    for (const HandOverMark& mark : marks)
        if (handOverRunning(state, mark))
            running << runningHandOver(mark);
    if (!running.isEmpty()) {
        ui::inform(running.join(u'\n') + (running.size() == 1 ? u' ' : u'\n') + QStringLiteral("Nothing was sent."),
                   "Send", ui::Icon::Exclamation);
        return std::nullopt;
    }
    std::vector<HandOverMark> sendAgain;
    for (const HandOverMark& mark : marks) {
        // Customs may hold the declaration already: only Yes sends it a second time.
        if (ui::confirm(handOverQuestion(mark), "Send", ui::Icon::Exclamation, ui::Answer::No)) {
            sendAgain.push_back(mark);
            continue;
        }
        // A mark names a job and not a row, so the rows are searched by number; the loop runs on
        // after a match and unpicks a repeated job everywhere.
        for (int row = 0; row < state.PickedJobs.size(); ++row)
            if (sameJobNumber(state.PickedJobs[row], mark.jobNo))
                state.unpick(row);
    }
    // No value means stop, whereas an empty vector means send with no marks to replace, as when no
    // picked job was marked.
    if (std::ranges::none_of(state.PickedJobs, [](const QString& jobNo) { return !trim(jobNo).isEmpty(); }))
        return std::nullopt;
    return sendAgain;
}

std::optional<std::vector<HandOverMark>> confirmMarkedJobs(data::Recordset& tree, SessionState& state)
{
    // Copied first, because the call below blanks entries. If J1, blank, J3 becomes blank, blank,
    // J3, only row 0 is unticked.
    const QStringList picked = state.PickedJobs;
    std::optional<std::vector<HandOverMark>> sendAgain = confirmMarkedJobs(state);
    for (int row = 0; row < picked.size(); ++row)
        if (!picked[row].isEmpty() && state.PickedJobs[row].isEmpty()) {
            tree.moveTo(row);
            tree.setValue("Pick", 0);
            tree.update();
        }
    return sendAgain;
}

} // namespace darvolex::transmission
