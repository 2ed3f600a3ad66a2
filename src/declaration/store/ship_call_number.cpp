/*
 * Checks the sea page's entry, settles which ship call row it belongs to, and writes that row. A
 * new vessel is inserted first, because the entry check then looks its ID up in the vessel table.
 * Each step hands back a notice to stop the save, and database errors become a notice too.
 */
#include "declaration/store/ship_call_number.h"

#include "declaration/store/statements.h"
#include "platform/values/text.h"

namespace darvolex::declaration::store {

namespace {

Notice invalidEntry(const char* text, const char* focus, const char* title = "Invalid Entry!", int page = -1)
{
    return {text, title, ui::Icon::Information, focus, page};
}

bool exists(const data::Connection& master, const QString& sql, const data::Params& params)
{
    return !master.query(sql, params).isEmpty();
}

// Reads the new name without testing that there is one, so call it only when newVesselName is set.
std::optional<Notice> addVessel(const data::Connection& master, const ShipCallEntry& entry)
{
    if (entry.newVesselName->isEmpty())
        return invalidEntry("Vessel Description is mandatory...", "txtVesselIDDesc", "Invalid Entry");
    if (trim(entry.vesselId).isEmpty())
        return invalidEntry("Invalid Vessel ID...", "txtVesselID");
    master.execute("INSERT INTO VESSEL (VSL_ID, DESC1) VALUES (?, ?)", {entry.vesselId, *entry.newVesselName});
    return std::nullopt;
}

std::optional<Notice> checkEntry(const data::Connection& master, const ShipCallEntry& entry)
{
    if (trim(entry.shipCallNo).isEmpty())
        return invalidEntry("SCN is mandatory...", "txtSCN");
    if (trim(entry.voyageNo).isEmpty())
        return invalidEntry("Voyage No is mandatory...", "txtVoyageNo", "Invalid Entry!", 2);
    if (!exists(master, "SELECT VSL_ID FROM VESSEL WHERE VSL_ID = ?", {trim(entry.vesselId)}))
        return invalidEntry("Invalid Vessel ID...", "txtVesselID");
    return std::nullopt;
}

// The number of the row to write over, or empty for a new row; none when the clerk cancelled.
std::optional<QString> rowToWrite(const data::Connection& master, const QString& branch, const QString& code,
                                  const QString& loaded, const std::function<ChangedNumber()>& ask)
{
    // A number already stored in the branch is written over without asking, whichever number was
    // loaded.
    if (exists(master, "SELECT SCN FROM SCN WHERE BRANCH = ? AND SCN = ?", {branch, code}))
        return code;
    if (loaded.isEmpty() || loaded == code)
        return QString();
    // With "A1" loaded and "B2" typed, Overwrite returns "A1", CreateNew returns an empty string,
    // and Cancel returns no value at all. The caller must keep the last two apart.
    switch (ask()) {
    case ChangedNumber::Cancel:
        return std::nullopt;
    case ChangedNumber::Overwrite:
        return trim(loaded);
    default:
        return QString();
    }
}

} // namespace

ShipCallResult SaveShipCallNo(const data::Connection& master, const StoreSession& session, const JobState& state,
                              const ShipCallEntry& entry, QString& LoadedSCN, const std::function<ChangedNumber()>& ask)
{
    ShipCallResult result;
    if (state.ViewOnly)
        return result;
    try {
        if (entry.newVesselName) {
            // The assignment is intended: it keeps the notice for the caller and tests whether
            // there is one.
            if ((result.notice = addVessel(master, entry)))
                return result;
            result.vesselAdded = true;
        }
        if ((result.notice = checkEntry(master, entry)))
            return result;
        const QString code = trim(entry.shipCallNo);
        const auto target = rowToWrite(master, session.Branch, code, LoadedSCN, ask);
        // Cancelling leaves without a notice, yet a vessel added above stays added.
        if (!target)
            return result;
        Statements statements(master);
        Row key;
        key.set("BRANCH", session.Branch);
        // The key finds the row and the values carry the typed number, so overwriting "A1" with
        // "B2" renumbers the old row.
        key.set("SCN", target->isEmpty() ? code : *target);
        Row values;
        values.set("SCN", code);
        values.set("M_VOYNO", trim(entry.voyageNo));
        values.set("VSL_ID", trim(entry.vesselId));
        values.set("ETD_DATE", Value(entry.etd));
        // A row that has gone since it was loaded is added again rather than lost.
        writeRow(statements, "SCN", key, values);
        // Set only after the write succeeded, so a failure leaves the loaded number as it was for
        // the next try.
        LoadedSCN = code;
        result.written = true;
        // Success carries a notice as well, so callers must test `written` to tell the outcome.
        result.notice = Notice{"SCN record updated...", "Save"};
    } catch (const Error& error) {
        result.notice =
            Notice{"The ship call number was not saved: " + error.description(), error.source(), ui::Icon::Critical};
    }
    return result;
}

} // namespace darvolex::declaration::store
