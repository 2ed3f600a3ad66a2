#pragma once

#include "platform/data/connection.h"

#include <QStringList>

namespace darvolex::declaration::store {

/// The branch's "CD2" parameters and the code lists that an editor reads when it opens. Values are as stored: a
/// Null stays Null.
struct EditorSettings {
    Value autoDescription, showTodayJobs, nextJobNo, billing, isoPort, checkWeight, station, portSea, portAir;

    /// Entries of the code lists, in the order of their codes: code, "-" and description; the incoterms are their
    /// descriptions alone.
    QStringList GECodeList, STCodeList, ITCodeList, SECodeList, BFCodeList;

    /// A new job's number box starts as "<Auto No>" unless the counter is 0.
    bool autoJobNo() const;
    bool showsBilling() const;
    bool portsArePorts() const;
};

/// Throws Refusal when the branch has no "CD2" row: the editor cannot open without it.
EditorSettings readEditorSettings(const data::Connection& master, const QString& branch);

} // namespace darvolex::declaration::store
