#pragma once

#include "declaration/store/job_state.h"
#include "declaration/store/notice.h"
#include "platform/data/connection.h"

#include <QDate>

#include <functional>
#include <optional>

namespace darvolex::declaration::store {

/// The sea page's boxes that the ship call number button keeps.
struct ShipCallEntry {
    QString shipCallNo, vesselId, voyageNo;
    QDate etd;
    /// The name typed for a vessel that the vessel table does not hold yet; none for a known vessel.
    std::optional<QString> newVesselName;
};

/// The clerk's answer when the number differs from the loaded one and is not yet stored.
enum class ChangedNumber { CreateNew, Overwrite, Cancel };

struct ShipCallResult {
    bool written = false;
    /// The new vessel is in the vessel table now, even when a later check stopped the button.
    bool vesselAdded = false;
    std::optional<Notice> notice;
};

/// Keeps the branch's ship call number record at once, outside any save of the job. `LoadedSCN` becomes the
/// number written. `ask` is called only when a changed number must be created or written over the loaded one.
ShipCallResult SaveShipCallNo(const data::Connection& master, const StoreSession& session, const JobState& state,
                              const ShipCallEntry& entry, QString& LoadedSCN,
                              const std::function<ChangedNumber()>& ask);

} // namespace darvolex::declaration::store
