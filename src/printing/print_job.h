#pragma once

#include "printing/form_pages.h"
#include "printing/item_table.h"
#include "printing/page_descriptions.h"
#include "printing/work_note.h"

#include <optional>

namespace darvolex::printing {

/// What the print window asks for one job.
struct PrintRequest {
    QString branch;
    QString jobNo;
    /// The staff code and the customs station chosen for the job.
    QString declarant;
    QString station;
    bool ediForm = false;
    PageRange range;
    /// A4 pages have 66 lines, the continuous form 70.
    bool a4Paper = false;
};

/// The job's rows that its form is made of, all of the branch.
struct PrintJobRows {
    data::Recordset header;
    data::Recordset details;
    data::Recordset items;
    data::Recordset containers;
    data::Recordset sea;
    data::Recordset traders;
    data::Recordset documents;
    /// The job's work note: its charges and how its insurance is quoted.
    data::Recordset workNote;
    /// The transport row of the job's mode (sea, rail, road, air, or other for any other mode).
    data::Recordset transport;
    /// The air page, whose waybills the short work note shows whatever the mode.
    data::Recordset air;
};

/// The transport table of a mode.
QString transportTable(const QString& mode);

/// The job's rows, or none when the branch has no such export job.
std::optional<PrintJobRows> loadPrintJob(const data::Connection& jobs, const QString& branch, const QString& jobNo);

/// The text for a job that is not there.
QString missingJobText(const QString& jobNo);

/// A job ready to be laid out: its item table and every page and sheet counted.
struct PreparedForm {
    FormVariant variant = FormVariant::Manual;
    std::vector<PrintItemRow> items;
    /// The description blocks of the EDI form's main pages, when the branch prints them there.
    std::vector<DescriptionLine> pageDescriptions;
    FormJob job;
    /// The number of this printed copy, 1 for the first.
    int copyNumber = 1;
    /// The job's FOB value in ringgit, from its invoice and work-note charges; 0 when they cannot be valued.
    double fobRm = 0;
    /// Its insurance and freight in ringgit, valued the same way.
    double insuranceRm = 0;
    double freightRm = 0;
    /// The work notes that main pages carry beside their item box, and the transport mode that chooses the air one.
    WorkNoteSource chargesNote;
    AirWorkNoteSource airNote;
    QString transportMode;
};

/// Builds the item table, the marks box, the description rows, the page plan and the declarant block. Failures are
/// noted in `errors`; an item table that cannot be built leaves a job without items.
PreparedForm prepareForm(PrintJobRows& rows, const PrintRequest& request, const PrintSettings& settings,
                         PrintLookups& lookups, PrintErrors& errors);

} // namespace darvolex::printing
