/*
 * Produces three item listings along one path, with an ItemListing constant saying how each
 * differs in columns, order and values. printItems opens the sources, loads JobExtras only for a
 * valued listing and gives runReport a callback into addItemLines. That function finds the job,
 * collects in JobLines what its lines share, and writes one row per item through fillJob and
 * fillItem. The flags decide which columns those two set, so a listing's flags and its column list
 * have to be changed together.
 */
#include "reports/job_items.h"

#include "platform/values/text.h"
#include "reports/report_frame.h"
#include "reports/selection_form.h"
#include "reports/selection_sources.h"
#include "shared/job_invoice.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"
#include "valuation/duty.h"
#include "valuation/job_valuation.h"

#include <optional>

namespace darvolex::reports {

namespace {

using data::ColumnDef;
using data::ColumnType;
using Op = data::Condition::Op;

constexpr ColumnType Number = ColumnType::Number;

/// How one of the item listings differs from the others.
struct ItemListing {
    ReportDescriptor descriptor;
    const char* itemOrder;   ///< the order of a job's items before the report's sort
    bool registeredOnly;     ///< only jobs that customs registered, with their invoice and registration numbers
    bool valued;             ///< item values by the job's valuation, with duty; else the amounts as stored
    bool lineAsNumber;       ///< Line_No as the number that LINE_NO spells, else its text
    bool tariffByType;       ///< the tariff code that HS_TYPE names, else HS_CODE
    const char* description; ///< the field of the item's first description
};

// The twelve columns that fillJob sets for every listing, followed by the listing's own.
std::vector<ColumnDef> jobColumns(std::initializer_list<ColumnDef> more)
{
    std::vector<ColumnDef> columns{{"Job_No"},           {"Date1", ColumnType::Date},
                                   {"Tot_Inv", Number},  {"Tot_Curr"},
                                   {"Tot_Rate", Number}, {"Incoterm"},
                                   {"Weight", Number},   {"WT_Unit"},
                                   {"Volume", Number},   {"Vol_Unit"},
                                   {"L_Name"},           {"O_Name"}};
    columns.insert(columns.end(), more);
    return columns;
}

// The values after the descriptor go by position: item order, registeredOnly, valued,
// lineAsNumber, tariffByType, description. Four of them are plain bools, so swapping two would
// still compile.
const ItemListing kJobItems{
    {"JobItemsListingK2.rpt",
     jobColumns({{"Shipment"},
                 {"Line_No", Number},
                 {"Commodity"},
                 {"Item_Desc2"},
                 {"Decl_Qty", Number},
                 {"Decl_Unit"},
                 {"Item_Amt", Number},
                 {"HS_TYPE"},
                 {"HS_Code"},
                 {"HS_Unit"},
                 {"Origin"},
                 {"Duty", Number},
                 {"DutyExp", Number},
                 {"STax", Number},
                 {"STaxExp", Number},
                 {"Inv_No"},
                 {"AA_RegNo"}}),
     {"Job_No"},
     {"Date1"}},
    "ITEM_NO",
    false,
    true,
    true,
    true,
    "Commodity",
};

/// The item as stored, for the listings that do not value it.
std::vector<ColumnDef> storedItemColumns(std::vector<ColumnDef> columns, ColumnType lineNo,
                                         std::initializer_list<ColumnDef> more = {})
{
    // These match what fillItem writes when a listing is not valued. Stat_Qty is among them
    // because only that path sets it.
    columns.insert(columns.end(), {{"Line_No", lineNo},
                                   {"Item_Desc1"},
                                   {"Item_Desc2"},
                                   {"Stat_Qty", Number},
                                   {"HS_Unit"},
                                   {"Decl_Qty", Number},
                                   {"Decl_Unit"},
                                   {"Item_Amt", Number},
                                   {"HS_Code"}});
    // HS_Type arrives this way for a listing with tariffByType, since fillItem sets it only then.
    columns.insert(columns.end(), more);
    return columns;
}

// Has neither Inv_No nor AA_RegNo, which fillJob leaves alone when a listing is neither
// registered-only nor valued.
const ItemListing kAuditTrail{
    {"AuditTrailListing.rpt", storedItemColumns(jobColumns({}), Number), {"Job_No"}, {"Date1"}},
    "ITEM_NO",
    false,
    false,
    true,
    false,
    "Item_Desc1",
};

// Line_No stays text here, in step with lineAsNumber being false, so the sorts ask for NUMERIC; as
// plain text, line "10" would come before "2".
const ItemListing kRegisteredJobs{
    {"REGJOBLISTING.rpt",
     storedItemColumns(jobColumns({{"Inv_No"}, {"AA_RegNo"}}), ColumnType::Text, {{"HS_Type"}}),
     {"Job_No", "Line_No NUMERIC"},
     {"Date1", "Job_No", "Line_No NUMERIC"}},
    "LINE_NO NUMERIC",
    true,
    false,
    false,
    true,
    "Item_Desc1",
};

/// "0012" is line 12; an empty or unreadable line number is 0.
int lineNumber(const QString& text)
{
    // The whole text has to be a number: "12A" gives 0, not 12.
    return text.trimmed().toInt();
}

QString tariffCode(const data::Recordset& item, bool byType)
{
    // Without byType the type is not looked at. With it, any type other than exactly "P", an empty
    // one included, takes the joined code: AHTN_CODE "1234" and HS_SUB "00" give "123400".
    if (!byType || item.text("HS_TYPE") == u"P")
        return item.text("HS_CODE");
    return item.text("AHTN_CODE") + item.text("HS_SUB");
}

/// The work notes and answers of the ticked jobs, read once for a run and looked up by job.
struct JobExtras {
    explicit JobExtras(const std::vector<Value>& jobs)
        : notes(OpenRecordsetIn("SELECT * FROM JWRKNOTE WHERE BRANCH = ? AND SMK_TYPE = 'K2' AND JOB_NO IN (%1)",
                                {session().Branch}, jobs))
        // With their row numbers, so that a job's answers come in the order in which they were written.
        , answers(OpenRecordsetIn("SELECT ROW_ID, JOB_NO, AA_REGNO, REGISTED FROM RESPONSEK2 WHERE BRANCH = ?"
                                  " AND JOB_NO IN (%1)",
                                  {session().Branch}, jobs))
    {
    }
    data::Recordset notes;
    data::Recordset answers;
};

/// The job's registration number: a registered answer's before any other; Null without an answer.
Value registrationNumber(JobExtras& extras, const QString& jobNo)
{
    data::Recordset& answers = extras.answers;
    answers.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    if (answers.isEmpty())
        return {};
    // The cursor is reset when no answer is registered, so the first one written is used. Of three
    // answers with only the second registered, the second one's number is returned; with none
    // registered, the first one's.
    if (!moveToRegistered(answers))
        answers.moveFirst();
    return answers.value("AA_REGNO");
}

/// The job's invoice with the charges of its work note; a job without a work note is valued without charges.
valuation::Invoice jobInvoice(JobExtras& extras, const data::Recordset& job, const QString& jobNo)
{
    data::Recordset& note = extras.notes;
    note.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    // Both readers are declared as FieldReader because two lambdas have different types and could
    // not be the two arms of the conditional below. This one answers Null for every charge.
    const FieldReader noCharge = [](const QString&) { return Value(); };
    // Reads the note on which the filter has left the cursor; if a job has several notes, their
    // charges are not added up.
    const FieldReader charges = [&note](const QString& column) { return note.value(column); };
    return readInvoiceFields([&job](const QString& column) { return job.value(column); },
                             note.isEmpty() ? noCharge : charges);
}

/// What every line of one job shows.
struct JobLines {
    QString local;
    QString overseas;
    // Set only for a valued listing, like the registration below. Other listings leave both at
    // their defaults and do not read them.
    valuation::Invoice invoice;
    Value registration;
};

// Reads the job row on which the caller left the cursor; for registered jobs that is the
// registered row, not necessarily the first.
void fillJob(const ItemListing& listing, const data::Recordset& job, const JobLines& lines, data::Recordset& rows)
{
    rows.setValue("Job_No", job.text("JOB_NO"));
    rows.setValue("Date1", dateOrNull(job.value("OPEN_DATE")));
    // This loop and the next work because the source and the report use the same names for these
    // columns.
    for (const char* number : {"Tot_Inv", "Tot_Rate", "Weight", "Volume"})
        rows.setValue(number, numberOrNull(job.value(number)));
    for (const char* text : {"Tot_Curr", "Incoterm", "WT_Unit", "Vol_Unit"})
        rows.setValue(text, job.text(text));
    rows.setValue("L_Name", lines.local);
    rows.setValue("O_Name", lines.overseas);
    if (listing.registeredOnly || listing.valued)
        rows.setValue("Inv_No", job.value("INV_NO"));
    // Here the number comes from the job row itself. A valued listing takes it from the customs
    // answers below, and that value would win if both flags were set.
    if (listing.registeredOnly)
        rows.setValue("AA_RegNo", job.value("AA_REGNO"));
    if (!listing.valued)
        return;
    rows.setValue("AA_RegNo", lines.registration);
    rows.setValue("Origin", job.text("ORIGIN"));
    // Only "F" means full; every other value, an empty one included, is shown as partial.
    rows.setValue("Shipment", job.text("SHIPMENT").trimmed() == u"F" ? "FULL" : "PARTIAL");
}

// The exemption is shown as a deduction; an item without one shows 0, never -0.
void fillDuty(const data::Recordset& item, double value, data::Recordset& rows)
{
    // An item for which no duty can be worked out falls back to an empty Duty, so its row is still
    // written.
    const valuation::Duty duty =
        valuation::CalcItemDuty(trim(item.text("CAL_TYPE")), readDutyBasis(item, value)).value_or(valuation::Duty{});
    rows.setValue("Duty", duty.duty);
    rows.setValue("DutyExp", duty.exempted == 0 ? 0.0 : -duty.exempted);
    // Both columns get a fixed 0, not a calculated amount.
    rows.setValue("STax", 0.0);
    rows.setValue("STaxExp", 0.0);
}

void fillItem(const ItemListing& listing, const data::Recordset& item, const JobLines& lines, data::Recordset& rows)
{
    const QString line = item.text("LINE_NO");
    // Wrapped in Value on both sides because the arms of a conditional need one type. "0012"
    // becomes the number 12 or stays "0012", matching the column type in the descriptor.
    rows.setValue("Line_No", listing.lineAsNumber ? Value(lineNumber(line)) : Value(line));
    // The target column differs: "Commodity" in the valued listing, "Item_Desc1" in the other two.
    rows.setValue(listing.description, item.text("ITEM_DESC1"));
    rows.setValue("Item_Desc2", item.text("ITEM_DESC2"));
    rows.setValue("Decl_Qty", numberOrNull(item.value("DECL_QTY")));
    rows.setValue("Decl_Unit", item.text("DECL_UNIT"));
    rows.setValue("HS_Unit", item.text("HS_UNIT"));
    rows.setValue("HS_Code", tariffCode(item, listing.tariffByType));
    if (listing.tariffByType)
        rows.setValue("HS_Type", item.value("HS_TYPE"));
    if (!listing.valued) {
        rows.setValue("Stat_Qty", numberOrNull(item.value("STAT_QTY")));
        rows.setValue("Item_Amt", numberOrNull(item.value("ITEM_AMT")));
        return;
    }
    // The same value is shown as the amount and passed on as the basis of the duty, so the two
    // agree on the row.
    const double value = valuation::CalcJobValuation(lines.invoice, item.value("ITEM_AMT"));
    rows.setValue("Item_Amt", value);
    fillDuty(item, value, rows);
}

void addItemLines(const ItemListing& listing, SelectionForm& form, JobExtras* extras, data::Recordset& listRow,
                  data::Recordset& rows)
{
    const QString jobNo = listRow.text("Job_No");
    data::Recordset& job = form.rsThird;
    job.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    // moveToRegistered both tests and moves: on success the job stays on its registered row, which
    // fillJob then reads. The atEnd test comes first so that it is not tried on an empty result.
    if (job.atEnd() || (listing.registeredOnly && !moveToRegistered(job)))
        return;
    data::Recordset& items = form.rsSecond;
    items.setFilter({{"JOB_NO", Op::Equal, jobNo}});
    // A job without items gives no line at all, not a line with only its job data.
    if (items.atEnd())
        return;
    items.setSort({listing.itemOrder});
    // Looked up once per job, before the item loop, as each line repeats the same names.
    JobLines lines{partyName(form, "2", jobNo), partyName(form, "1", jobNo), {}, {}};
    if (extras) {
        lines.invoice = jobInvoice(*extras, job, jobNo);
        lines.registration = registrationNumber(*extras, jobNo);
    }
    for (items.moveFirst(); !items.atEnd(); items.moveNext()) {
        rows.addNew();
        fillJob(listing, job, lines, rows);
        fillItem(listing, items, lines, rows);
        rows.update();
    }
}

std::shared_ptr<Report> printItems(SelectionForm& form, const ItemListing& listing)
{
    openTickedSources(form);
    // Declared outside the callback, which refers to it for each job, and left empty for listings
    // that are not valued, so they skip both queries.
    std::optional<JobExtras> extras;
    if (listing.valued)
        extras.emplace(tickedJobs(form));
    return runReport(form, listing.descriptor,
                     [&](SelectionForm& form, data::Recordset& listRow, data::Recordset& rows) {
                         // A null pointer tells addItemLines that there is nothing to value.
                         addItemLines(listing, form, extras ? &*extras : nullptr, listRow, rows);
                     });
}

} // namespace

// The only one of the three listings that is valued, and so the only one that reads work notes and
// customs answers.
std::shared_ptr<Report> printJobItemsListing(SelectionForm& form)
{
    return printItems(form, kJobItems);
}

std::shared_ptr<Report> printAuditTrailListing(SelectionForm& form)
{
    return printItems(form, kAuditTrail);
}

std::shared_ptr<Report> printRegisteredJobListing(SelectionForm& form)
{
    return printItems(form, kRegisteredJobs);
}

} // namespace darvolex::reports
