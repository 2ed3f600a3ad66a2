#pragma once

#include "platform/data/recordset.h"

#include <array>
#include <optional>

// The code tables that the declaration editor looks codes up in and offers in its pick lists. Each is read when it is
// first asked for and kept while the window is open, so that opening a job reads none of them.
namespace darvolex::declaration {

enum class EditorLookup {
    ClassTb,
    PackageTb,
    UnitTb,
    PortTb,
    CurrencyTb,
    CustRateTb,
    OriginTb,
    TrxTypeTb,
    TariffTb,
    SCNVesselTb,
    SCNTb,
    VesselTb,
    SysparaTbET,
    ConSizeTb,
    SysparaTbTrptMode,
    SysparaTb4,
    SysparaTbPO,
    SysparaTbDT,
    SysparaTb3,
    SysparaTb7,
    DocumentTb,
    StationTb,
    TDocumeTb,
    StaffTb,
    LoginTb,
    AHTNTariffTb,
};
inline constexpr int kEditorLookups = static_cast<int>(EditorLookup::AHTNTariffTb) + 1;

class EditorLookups
{
public:
    /// `branch` and `user` narrow the ship call numbers and the login row; `newAhtn` picks the AHTN table.
    EditorLookups(QString branch, QString user, bool newAhtn);

    /// The set, read on the master connection the first time it is asked for. SCNTb and VesselTb can be changed
    /// and saved; the others are read-only.
    data::Recordset& operator[](EditorLookup which);

    /// Reads the set again at its next use, after the window has written to its table.
    void forget(EditorLookup which);

private:
    QString m_branch, m_user;
    bool m_newAhtn;
    std::array<std::optional<data::Recordset>, kEditorLookups> m_sets;
};

} // namespace darvolex::declaration
