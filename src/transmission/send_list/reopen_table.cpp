/*
 * Takes the clerk from a failed send back to the field that a check complained about. A constant
 * table pairs each control name a check can give with an editor page and the control to focus, and
 * reopenRowFor searches it. reopenFailedJob picks the job out of the session's picked jobs by the
 * failed index, prepares the session when no editor is open yet, and hands job, page and control
 * to the editor. GetJobForm reaches the same path from what the session remembers, so both entries
 * follow one set of rules.
 */
#include "transmission/send_list/reopen_table.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/messages.h"

#include <array>

namespace darvolex::transmission {

namespace {

// clang-format off
constexpr std::array kReopenRows{
    ReopenRow{"dtExportDate", 0, "dtExportDate"},
    ReopenRow{"txtTrader(1)", 0, "txtTrader(1)"},   ReopenRow{"txtTrader(2)", 0, "txtTrader(2)"},
    ReopenRow{"txtTrader(3)", 0, "txtTrader(3)"},   ReopenRow{"txtTrader(4)", 0, "txtTrader(4)"},
    ReopenRow{"txtTrader(5)", 0, "txtTrader(5)"},   ReopenRow{"txtTrader(7)", 0, "txtTrader(7)"},
    ReopenRow{"txtTrader(8)", 0, "txtTrader(8)"},   ReopenRow{"txtTrader(9)", 0, "txtTrader(9)"},
    ReopenRow{"txtTrader(10)", 0, "txtTrader(10)"}, ReopenRow{"txtTrader(11)", 0, "txtTrader(11)"},
    ReopenRow{"txtTrader(12)", 0, "txtTrader(12)"},
    ReopenRow{"txtOrigin", 1, "txtOrigin"},         ReopenRow{"txtUnit1", 1, "txtUnit1"},
    ReopenRow{"txtUnit2", 1, "txtUnit2"},           ReopenRow{"txtWeight", 1, "txtWeight"},
    ReopenRow{"txtVolume", 1, "txtVolume"},         ReopenRow{"txtQuantity", 1, "txtQuantity"},
    ReopenRow{"txtPackage", 1, "txtPackage"},       ReopenRow{"txtDesc1", 1, "txtDesc1"},
    ReopenRow{"txtDesc2", 1, "txtDesc2"},           ReopenRow{"txtMarking", 1, "txtMarking"},
    ReopenRow{"cboCargoType", 1, "cboCargoType"},
    ReopenRow{"txtPort(0)", 2, "txtPort(0)"},       ReopenRow{"txtPort(1)", 2, "txtPort(1)"},
    ReopenRow{"txtPort(3)", 2, "txtPort(3)"},       ReopenRow{"txtPort(4)", 2, "txtPort(4)"},
    ReopenRow{"txtPort(6)", 2, "txtPort(6)"},       ReopenRow{"txtPort(7)", 2, "txtPort(7)"},
    ReopenRow{"txtPort(11)", 2, "txtPort(11)"},     ReopenRow{"txtPort(12)", 2, "txtPort(12)"},
    ReopenRow{"txtPort(13)", 2, "txtPort(13)"},
    ReopenRow{"txtPort(2)", 2, "txtPort(2)"},       ReopenRow{"txtPort(5)", 2, "txtPort(5)"},
    ReopenRow{"txtPort(8)", 2, "txtPort(8)"},       ReopenRow{"txtPort(9)", 2, "txtPort(9)"},
    ReopenRow{"txtPort(10)", 2, "txtPort(10)"},     ReopenRow{"txtPort(14)", 2, "txtPort(14)"},
    ReopenRow{"txtExportFinal", 2, "txtExportFinal"},
    ReopenRow{"txtRoadExportFinal", 2, "txtRoadExportFinal"},
    ReopenRow{"txtAirExportFinal", 2, "txtAirExportFinal"},
    ReopenRow{"txtOtherFinalDestination", 2, "txtOtherFinalDestination"},
    ReopenRow{"txtVesselID", 2, "txtVesselID"},     ReopenRow{"txtVoyageNo", 2, "txtVoyageNo"},
    ReopenRow{"txtAir(1)", 2, "txtAir(1)"},         ReopenRow{"txtAir(3)", 2, "txtAir(3)"},
    ReopenRow{"txtAir(2)", 2, "txtAir(2)"},         ReopenRow{"txtAir(4)", 2, "txtAir(4)"},
    ReopenRow{"txtAir(5)", 2, "txtAir(5)"},         ReopenRow{"MBoxAir(0)", 2, "MBoxAir(0)"},
    ReopenRow{"txtSCN", 2, "txtSCN"},               ReopenRow{"txtBook1", 2, "txtBook1"},
    ReopenRow{"txtBook2", 2, "txtBook2"},           ReopenRow{"txtRail(1)", 2, "txtRail(1)"},
    ReopenRow{"txtLorryNo", 2, "txtLorryNo"},       ReopenRow{"txtVehicleNo2", 2, "txtVehicleNo2"},
    ReopenRow{"dtETD", 2, "dtETD"},                 ReopenRow{"dtRoadETD", 2, "dtRoadETD"},
    ReopenRow{"dtAirETD", 2, "dtAirETD"},
    // A rail declaration's departure is its export date, which lies above the pages.
    ReopenRow{"dtRailETD", 2, "dtExportDate"},
    ReopenRow{"cboOperator", 2, "cboOperator"},
    ReopenRow{"txtPaymentCountry", 3, "txtPaymentCountry"},
    ReopenRow{"txtInvoiceNo", 3, "txtInvoiceNo"},   ReopenRow{"txtInvValue", 3, "txtInvValue"},
    ReopenRow{"txtInvCurr", 3, "txtInvCurr"},       ReopenRow{"txtExcRate", 3, "txtExcRate"},
    ReopenRow{"dtInvoiceDate", 3, "dtInvoiceDate"}, ReopenRow{"txtAmountCurr", 3, "txtAmountCurr"},
    ReopenRow{"txtClaimantCompany", 4, "txtClaimantCompany"},
    ReopenRow{"txtClaimantName", 4, "txtClaimantName"},
    ReopenRow{"txtClaimantStatus", 4, "txtClaimantStatus"},
    ReopenRow{"txtClaimantNRIC", 4, "txtClaimantNRIC"},
    ReopenRow{"txtGeneralRefenceNo", 4, "txtGeneralRefenceNo"},
    ReopenRow{"txtSalesRefenceNo", 4, "txtSalesRefenceNo"},
    ReopenRow{"txtSalesStation", 4, "txtSalesStation"},
    ReopenRow{"cboGExemption", 4, "cboGExemption"}, ReopenRow{"cboSExemption", 4, "cboSExemption"},
    ReopenRow{"txtItemDesc1", 5, "txtItemDesc1"},   ReopenRow{"txtItemDesc2", 5, "txtItemDesc2"},
    // Containers and documents are typed in dialogs of their pages' lists.
    ReopenRow{"ctList1", 6, "ctList1"},             ReopenRow{"ctList2", 7, "ctList2"},
};
// clang-format on

} // namespace

// The span looks into a constant array that lives as long as the program, so callers may keep it.
std::span<const ReopenRow> reopenTable()
{
    return kReopenRows;
}

// Scans from the top and takes the first match. The control to focus can differ from the name
// asked for: "dtRailETD" gives page 2 with "dtExportDate", while "dtrailetd" gives none.
std::optional<ReopenRow> reopenRowFor(const QString& name)
{
    for (const ReopenRow& row : kReopenRows)
        if (name == QLatin1String(row.name))
            return row;
    return std::nullopt;
}

void reopenFailedJob(const SendResult& result, SessionState& state)
{
    // Handled first because no single job is at fault: gatewayFailed has already blanked the
    // picked job numbers. The session is left as it is, its control name included.
    if (result.outcome == SendOutcome::GatewayFailed) {
        ui::inform("GetEDI Failed", {});
        return;
    }
    const QString name = result.focus;
    // Cleared even when nothing is opened below. stopAtCheck falls back on the session's name when
    // a check names no control, so a name left here would lead a later failure to the wrong field.
    state.FocusControlName.clear();
    // A batch that stopped before its first job names no job.
    if (result.outcome != SendOutcome::CheckFailed || result.failedIndex < 0
        || result.failedIndex >= state.PickedJobs.size())
        return;
    // The index is in range by now: with three picked jobs, 0 to 2 come this far, while -1 and 3
    // have returned.
    const QString jobNo = state.PickedJobs[result.failedIndex];
    state.FromSendList = true;
    // Only without an open editor do the job and the mode change, and they do so before mendJob is
    // called. An open editor may be on another job, which the session must go on naming.
    if (!declaration::defaultEditor()) {
        state.CurrentJobNo = jobNo;
        state.ViewOnlyMode = !state.K2Edit;
    }
    // A name without a row, an empty one included, makes no call to mendJob.
    if (const auto row = reopenRowFor(name))
        declaration::mendJob(jobNo, row->page, QLatin1String(row->control));
}

// Turns the two session fields back into a SendResult, so that the rules for reopening stay in
// reopenFailedJob alone.
void GetJobForm(SessionState& state)
{
    SendResult kept;
    if (state.FailedJobIndex == kFailedAtGateway) {
        kept.outcome = SendOutcome::GatewayFailed;
    } else {
        // Every index other than kFailedAtGateway passes as a failed check, even the -1 of a batch
        // that never started or was cancelled. The range check in reopenFailedJob turns that one
        // away, so nothing opens.
        kept.outcome = SendOutcome::CheckFailed;
        kept.failedIndex = state.FailedJobIndex;
        kept.focus = state.FocusControlName;
    }
    reopenFailedJob(kept, state);
}

} // namespace darvolex::transmission
