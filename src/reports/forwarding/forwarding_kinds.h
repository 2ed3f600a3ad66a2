#pragma once

#include "platform/data/recordset.h"

#include <QString>

#include <vector>

namespace darvolex::reports::forwarding {

class ForwardingWindow;

inline constexpr data::ColumnType kText = data::ColumnType::Text;
inline constexpr data::ColumnType kDate = data::ColumnType::Date;
inline constexpr data::ColumnType kNumber = data::ColumnType::Number;
inline constexpr data::ColumnType kFlag = data::ColumnType::Boolean;
/// A transaction type's or transport mode's description, as long as the office's code list holds it.
inline constexpr int kCodeText = 35;

/// One record set that a type reads once, as the window opens: on the job or the master database, the branch
/// bound to each "?".
struct SourceQuery {
    const char* name;
    bool master;
    const char* sql;
    bool orderTypeFirst = false; ///< the first "?" takes the window's OrderType
    /// The columns, comma-separated, that the rows are sorted by, in the office's order of job numbers.
    const char* order = nullptr;
};

/// The job parties of the branch, which most reports name.
inline const SourceQuery kJobParties{"JobTrd", false, "SELECT * FROM JOBTRD WHERE BRANCH = ?"};

/// A field of the tick list with its grid column: no caption keeps the grid's own, a width of 0 likewise.
struct ListField {
    data::ColumnDef column;
    const char* caption = nullptr;
    int width = 0;
    bool hidden = false;
};

/// Adds the list rows of the source's current row (a row, or a child row under its group).
using ListFiller = void (*)(ForwardingWindow& window, const data::Recordset& source, data::Recordset& list);
/// Adds the report rows of one ticked list row.
using RowBuilder = void (*)(ForwardingWindow& window, data::Recordset& listRow, data::Recordset& rows);
/// Runs once the report has been opened and given its rows; false when it failed and has told the clerk.
using AfterOpen = bool (*)(ForwardingWindow& window, data::Recordset& rows);

struct SubreportSource {
    const char* subreport;
    const char* source; ///< a source of the type, or "ReportDtl" for the report's second set
};

struct NamedFormula {
    const char* name;
    QString (*value)();
};

/// What sets one report of the forwarding window apart.
struct ForwardingKind {
    int type;
    const char* title;
    std::vector<SourceQuery> sources;
    /// The source that the list is built from, and its date column.
    const char* listSource;
    const char* dateColumn;
    std::vector<ListField> list;
    std::vector<ListField> detail; ///< the child band "Detail"; empty for a flat list
    const char* detailCaption;
    ListFiller fill;
    /// Null for a type that lists without a report.
    const char* layoutFile;
    std::vector<data::ColumnDef> record;
    std::vector<data::ColumnDef> detailRecord;
    RowBuilder build;
    std::vector<SubreportSource> subreports;
    bool dateFormulas; ///< formula fields 1 and 2 take the dates of the last list build
    std::vector<NamedFormula> formulas;
    std::vector<int> deletedAreas;
    AfterOpen afterOpen;
};

/// The kind of a report type, null for a type that the window does not list (20 and 21 print as 1 with no list).
const ForwardingKind* forwardingKind(int type);

const ForwardingKind& customerOrderKind();
const ForwardingKind& incomingOrderKind();
const ForwardingKind& cargoCollectionKind();
const ForwardingKind& driverTripKind();
const ForwardingKind& subContractorKind();
const ForwardingKind& unreturnedKind();
const ForwardingKind& collectionOrderKind();
const ForwardingKind& cargoManifestKind();
const ForwardingKind& telexReleaseKind();
const ForwardingKind& preAlertKind();
const ForwardingKind& loadingManifestKind();

} // namespace darvolex::reports::forwarding
