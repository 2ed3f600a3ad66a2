/*
 * Holds the table that ties a form and type number to a title, a menu button, the procedure that
 * builds the report and the functions that fill the tick list. reportKind searches it by form and
 * type, menuButton by button index. The column arrays decide where the buttons stand on the menu.
 * The lookups return pointers into this static table, so callers may keep them and must not free
 * them.
 */
#include "reports/report_kinds.h"

#include "reports/chits/chit_reports.h"
#include "reports/custom_daily_jobs.h"
#include "reports/daily_job_file.h"
#include "reports/hawb_summary.h"
#include "reports/job_by_container.h"
#include "reports/job_items.h"
#include "reports/local_trader_listing.h"
#include "reports/paperless_chit.h"
#include "reports/second_form.h"
#include "reports/selection_lists.h"
#include "reports/send_reports.h"

#include <array>

namespace darvolex::reports {

namespace {

// The first form's job, send and registration lists.
constexpr ListKind kListed{openListSources, loadSelectionList};
// The local traders, each with its jobs.
constexpr ListKind kTraders{openListSources, loadTraderList};
// The second form's lists: jobs, container jobs, container status and consignment notes.
constexpr ListKind kSecondForm{openSecondFormSources, loadSecondFormList};
// The customised form's registered jobs, by open date and local trader.
constexpr ListKind kRegistered{openRegisteredJobs, loadRegisteredJobList};

// These are the tab numbers that the table and menuColumns use, and the menu adds its pages in the
// same order.
constexpr int General = 0;
constexpr int Chits = 1;
constexpr ReportForm SortA = ReportForm::SortA;
constexpr ReportForm SortB = ReportForm::SortB;
constexpr ReportForm Customize = ReportForm::Customize;

// The titles begin with three blanks: that is how the forms show them.
const std::array kKinds{
    ReportKind{SortA, 1, "   Daily Job File", {0, General, "Daily Job"}, printDailyJobFile, kListed},
    ReportKind{SortA, 2, "   Job Items Listing", {1, General, "Job Items Listing"}, printJobItemsListing, kListed},
    ReportKind{SortA, 3, "   Send Log Report", {5, General, "Send Log"}, printSendLog, kListed},
    ReportKind{
        SortA, 4, "   Local Trader Listing", {4, General, "Job by Local Trader"}, printLocalTraderListing, kTraders},
    ReportKind{SortA, 5, "   Job Audit Trail Listing", {7, General, "Audit Trail"}, printAuditTrailListing, kListed},
    ReportKind{SortA, 6, "   Response Status Report", {8, General, "Response Status"}, printResponseStatus, kListed},
    ReportKind{SortA, 7, "   Paperless Chit", {6, Chits, "Paperless Chit"}, printPaperlessChit, kListed},
    ReportKind{
        SortA, 8, "   Paperless Chit (adv.)", {9, Chits, "Paperless Chit (adv.)"}, printPaperlessChitAdvanced, kListed},
    ReportKind{SortA, 9, "   Registered Job Listing", {}, printRegisteredJobListing, kListed},
    ReportKind{SortA,
               10,
               "   Paperless Audit Trail Listing",
               {11, General, "Paperless Audit Trail Listing"},
               printPaperlessAuditTrail,
               kListed},
    ReportKind{SortA,
               11,
               "   Send Log Without Status Code 87 And 88",
               {14, General, "Send Log (WithOut 87/88)"},
               printSendLogWithout8788,
               kListed},
    ReportKind{
        SortA, 15, "   Customs Advice Slip", {15, Chits, "Customs Advice Slip"}, printCustomsAdviceSlip, kListed},
    ReportKind{
        SortA, 16, "   Identification Slip", {16, Chits, "Identification Slip"}, printIdentificationSlip, kListed},
    ReportKind{SortA, 17, "   HAWB Summary Report", {17, General, "Hawb Summary Report"}, printHawbSummary, kListed},
    ReportKind{SortA, 18, "   Job by Container", {18, General, "Job by Container"}, printJobByContainer, kListed},
    ReportKind{SortB,
               1,
               "   Daily JobFile Report - By Transportation Mode",
               {2, General, "Job by Transport Mode"},
               printJobFileByTrxMode,
               kSecondForm},
    ReportKind{SortB,
               2,
               "   Daily JobFile Report - By Transaction Type",
               {3, General, "Job by Transaction Type"},
               printJobFileByTrxMode,
               kSecondForm},
    ReportKind{SortB, 3, "   Container Summary", {}, printContainerSummary, kSecondForm},
    ReportKind{SortB, 4, "   Container Status", {}, printContainerStatus, kSecondForm},
    ReportKind{SortB, 5, "   Consignment Note Listing", {}, printConsignmentNoteListing, kSecondForm},
    ReportKind{Customize, 12, "", {10, General, "Daily Job (Customize)"}, printCustomDailyJobs, kRegistered},
    ReportKind{Customize, 13, "", {12, General, "Daily Job (With Invoice)"}, printCustomDailyJobs, kRegistered},
    ReportKind{Customize, 14, "", {13, General, "Daily Job (With Item)"}, printCustomDailyJobs, kRegistered},
};

// The numbers in these four arrays are button indices, not report types: 1 is "Job Items Listing",
// which is type 2 of the first form. Together they name each index from 0 to 18 once. The menu
// looks up the kind of every index here and uses it unchecked, so a new entry needs a matching
// kind in the table, and an index above 18 also needs a larger butPrint array.
constexpr std::array kGeneralLeft{1, 5, 7, 8, 10, 13, 11, 18};
constexpr std::array kGeneralRight{0, 2, 3, 4, 12, 14, 17};
constexpr std::array kChitsLeft{6, 15};
constexpr std::array kChitsRight{9, 16};
// Which pair of columns an index is in decides the tab its button appears on; the menu does not
// read the tab number stored with the button, so the two have to be kept in step.
const std::array<std::span<const int>, 2> kGeneralColumns{kGeneralLeft, kGeneralRight};
const std::array<std::span<const int>, 2> kChitColumns{kChitsLeft, kChitsRight};

} // namespace

std::span<const ReportKind> reportKinds()
{
    return kKinds;
}

// Both values are needed, as type numbers repeat between the forms: type 1 is "Daily Job File" on
// the first and the transportation mode report on the second.
const ReportKind* reportKind(ReportForm form, int type)
{
    for (const ReportKind& kind : kKinds)
        if (kind.form == form && kind.type == type)
            return &kind;
    return nullptr;
}

const ReportKind* menuButton(int index)
{
    // Reports without a button carry index -1. Without the test for a negative index, a call with
    // -1 would return the first of them, "Registered Job Listing", in place of null.
    for (const ReportKind& kind : kKinds)
        if (index >= 0 && kind.button.index == index)
            return &kind;
    return nullptr;
}

std::span<const std::span<const int>> menuColumns(int tab)
{
    // A tab number other than 0 gets the chit columns. The result only views the static arrays, so
    // it stays valid after the call.
    return tab == General ? std::span<const std::span<const int>>(kGeneralColumns)
                          : std::span<const std::span<const int>>(kChitColumns);
}

} // namespace darvolex::reports
