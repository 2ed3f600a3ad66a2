#pragma once

#include "platform/data/recordset.h"
#include "printing/print_lookups.h"
#include "printing/print_settings.h"

#include <optional>
#include <vector>

namespace darvolex::printing {

/// The five layouts of the printed form.
enum class FormVariant { Edi, EdiRoad, Manual, ManualRoad, ManualAir };

/// The layout for a job: the EDI form by its work note, the manual form also by transport mode, since air jobs (and
/// road and post jobs where the branch says so) print on the air layout.
FormVariant formVariant(bool ediForm, const PrintSettings& settings, const QString& transportMode);

/// One item of the job as the form prints it.
struct PrintItemRow {
    /// The duty group, counted from 1; one group for the layouts that do not group by duty.
    int group = 0;
    QString tariffCode;
    double amount = 0;
    QString tariffUnit;
    /// The item number as the form shows it.
    QString label;
    /// The group's totals print after this item.
    bool groupClose = false;
    /// The main page, from 1.
    int page = 0;
    data::Bookmark bookmark = 0;
    /// The amount counts on this item's own page only.
    bool ownPageOnly = false;
};

/// The job's items in the layout's order with their groups and pages. `items` holds the job's item rows and is left
/// sorted in that order. A failure is noted under the layout's own name and gives no table.
std::optional<std::vector<PrintItemRow>> buildItemTable(data::Recordset& items, FormVariant variant,
                                                        const PrintSettings& settings, bool clauseDetails,
                                                        PrintLookups& lookups, PrintErrors& errors);

} // namespace darvolex::printing
