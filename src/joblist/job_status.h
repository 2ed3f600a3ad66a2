#pragma once

#include "declaration/store/send_state.h"

#include <QString>

#include <array>

// What the job list shows as a job's send state, and the four lists that the clerk chooses between.
namespace darvolex::joblist {

enum class ListKind { Unsent, Registered, Sent, All };

struct ListType {
    const char* caption;
    ListKind kind;
};

/// The entries of the list-type box, in its order.
inline constexpr std::array kListTypes{
    ListType{"U - Unsent Jobs", ListKind::Unsent},
    ListType{"R - Regist'd Jobs", ListKind::Registered},
    ListType{"S - Sent Jobs", ListKind::Sent},
    ListType{"A - All Jobs", ListKind::All},
};

/// A job's send columns as the list reads them, and whether customs registered the declaration.
struct ListedState {
    SendState send;
    bool registered = false;
};

/// "New", "Regist'd", "Sent" or "Reset", from the stored columns: "Sent" is countedSent().
QString K2JobStatus(const ListedState& state);

/// The status that a row of this list shows. The unsent list knows only "New" and "Reset"; the registered and sent
/// lists show their own name.
QString shownStatus(ListKind kind, const ListedState& state);

/// Only jobs shown as new or reset may be edited or deleted.
bool mayChange(const QString& shownStatus);

} // namespace darvolex::joblist
