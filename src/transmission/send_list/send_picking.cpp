#include "transmission/send_list/send_picking.h"

#include "platform/ui/messages.h"
#include "platform/values/text.h"
#include "shared/job_order.h"
#include "shared/recordset_access.h"

namespace darvolex::transmission {

namespace {

bool present(const data::Recordset& row, const char* column, const char* missing)
{
    if (!row.value(column).isBlank())
        return true;
    ui::inform(row.text("Job_No") + missing, "Invalid Entry!", ui::Icon::Information);
    return false;
}

// Unpicks the job of tree row `row`: its entry of the send state and its tick.
void unpick(data::Recordset& tree, SessionState& state, int row)
{
    state.PickedJobs[row].clear();
    state.PickedDeclarants[row + 1].clear();
    state.PickedStations[row + 1].clear();
    tree.moveTo(row);
    tree.setValue("Pick", 0);
    tree.update();
}

} // namespace

bool CollectPickedJobs(data::Recordset& tree, SessionState& state)
{
    state.PickedJobs.clear();
    state.PickedDeclarants = {QString()};
    state.PickedStations = {QString()};
    if (tree.isEmpty())
        return true;
    for (tree.moveFirst(); !tree.atEnd(); tree.moveNext()) {
        state.PickedJobs.append(QString());
        state.PickedDeclarants.append(QString());
        state.PickedStations.append(QString());
        if (!tree.value("Pick").flag())
            continue;
        state.PickedJobs.last() = tree.text("Job_No");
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
    QStringList marks;
    data::Params values{session().Branch};
    for (const QString& jobNo : pickedJobs)
        if (!trim(jobNo).isEmpty()) {
            marks << QStringLiteral("?");
            values.push_back(trim(jobNo));
        }
    QStringList sent;
    if (marks.isEmpty())
        return sent;
    data::Recordset rows =
        OpenRecordset(QString("SELECT JOB_NO FROM C2DTLS WHERE BRANCH = ? AND SENDING <> 0 AND JOB_NO IN (%1) "
                              "ORDER BY JOB_NO")
                          .arg(marks.join(u',')),
                      values);
    sortByJobNumber(rows, {"JOB_NO"});
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        sent << rows.text("JOB_NO");
    return sent;
}

std::optional<std::vector<HandOverMark>> confirmMarkedJobs(data::Recordset& tree, SessionState& state)
{
    std::vector<HandOverMark> sendAgain;
    for (const HandOverMark& mark : handOverMarks(state, state.PickedJobs)) {
        // Customs may hold the declaration already: only Yes sends it a second time.
        if (ui::confirm(handOverQuestion(mark), "Send", ui::Icon::Exclamation, ui::Answer::No)) {
            sendAgain.push_back(mark);
            continue;
        }
        for (int row = 0; row < state.PickedJobs.size(); ++row)
            if (trim(state.PickedJobs[row]).compare(trim(mark.jobNo), Qt::CaseInsensitive) == 0)
                unpick(tree, state, row);
    }
    if (std::ranges::none_of(state.PickedJobs, [](const QString& jobNo) { return !trim(jobNo).isEmpty(); }))
        return std::nullopt;
    return sendAgain;
}

} // namespace darvolex::transmission
