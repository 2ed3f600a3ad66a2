/*
 * Opens the recordsets behind each report type and sets up the type filter to match. Types 1 and 2
 * list from rsJob; types 3 to 5 list from rsSource, with rsContainer added for 3 and 4. The lookup
 * sets are opened before the filter is filled, because its items are read from them. The job,
 * container and note queries take the session's branch as a parameter.
 */
#include "reports/second_form.h"
#include "reports/selection_form.h"
#include "reports/selection_sources.h"
#include "shared/job_order.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace darvolex::reports {

namespace {

using data::ColumnType;

// Joins each job to its C2DTLS rows, so a job without one is absent and a job with two comes
// twice. BRANCH is tested on both tables, which is why the caller passes the branch two times.
const QString kJobDetails = QStringLiteral(
    "SELECT A.JOB_NO, A.OPEN_DATE, A.L_TRADER, A.TRX_TYPE, A.TRPT_MODE, A.GOOD_DESC1, A.GOOD_DESC2, B.PACK_QTY,"
    " B.PACK_TYPE, B.WEIGHT, B.WT_UNIT, B.VOLUME, B.VOL_UNIT FROM JOBFILE A, C2DTLS B WHERE A.JOB_NO = B.JOB_NO"
    " AND A.BRANCH = ? AND B.BRANCH = ? AND A.SMK_TYPE = '2'");
const QString kCombinedJobs =
    QStringLiteral("SELECT JOB_NO, DATE, TRX_TYPE, TRPT_MODE, DESC1, DESC2 FROM JCOMBINE WHERE BRANCH = ?"
                   " AND (JOB_NO <> '' OR NOT (JOB_NO IS NULL)) AND SUB_JOB = '00'");

// The container columns, with the size's description from the office's size table.
const std::vector<data::ColumnDef> kSizedContainer{
    {"BRANCH"},  {"JOB_NO"}, {"TRX_TYPE"},   {"LINE_NO"}, {"CT_NO"},      {"SMK_TYPE"},   {"SIZE"},  {"SMK_STATUS"},
    {"BY_USER"}, {"TYPE"},   {"EQP_STATUS"}, {"SEAL_NO"}, {"SEAL_PARTY"}, {"PARTY_NAME"}, {"DESC1"},
};

/// The branch's containers in job and container order, each once per size row of its size: a container of an
/// unknown size is left out.
data::Recordset containersWithSizes()
{
    data::Recordset containers = OpenRecordset(
        "SELECT BRANCH, JOB_NO, TRX_TYPE, LINE_NO, CT_NO, SMK_TYPE, SIZE, SMK_STATUS, BY_USER, TYPE, EQP_STATUS,"
        " SEAL_NO, SEAL_PARTY, PARTY_NAME FROM JCONTAINE WHERE BRANCH = ? ORDER BY JOB_NO, CT_NO",
        {session().Branch});
    sortByJobNumber(containers, {"JOB_NO", "CT_NO"});
    data::Recordset sizes = OpenMasterRecordset("SELECT CODE, DESC1 FROM CONSIZE");
    // The join is done in memory, row by row, and keeps the order in which the containers were
    // sorted. kSizedContainer has to name every column of the container query, since the loop
    // copies them by name.
    data::Recordset joined = data::Recordset::fabricate(kSizedContainer);
    for (containers.moveFirst(); !containers.atEnd(); containers.moveNext()) {
        sizes.setFilter({{"CODE", data::Condition::Op::Equal, containers.value("SIZE")}});
        for (; !sizes.atEnd(); sizes.moveNext()) {
            joined.addNew();
            for (int column = 0; column < containers.columnCount(); ++column)
                joined.setValue(containers.columnName(column), containers.value(column));
            joined.setValue("DESC1", sizes.value("DESC1"));
            joined.update();
        }
    }
    return joined;
}

// "All" goes in first, so index 0 selects it; allTypes later compares the combo's text with that
// same word. The filter is cleared and the set rewound, so that every description is offered
// wherever the set stood before.
void fillTypeFilter(QComboBox& combo, data::Recordset descriptions, const char* column)
{
    combo.addItem("All");
    descriptions.clearFilter();
    for (descriptions.moveFirst(); !descriptions.atEnd(); descriptions.moveNext())
        combo.addItem(descriptions.text(column));
    combo.setCurrentIndex(0);
}

// Type 5 opens no lookup sets, since its two types are written out here and its list shows the
// stored text. The sort buttons are relabelled, but optJobNo still stands for the number and
// optDate for the date.
void openConsignmentNotes(SelectionForm& form)
{
    form.lblCombo1->setText("Type");
    form.Combo1->addItems({"All", "CO", "DO"});
    form.Combo1->setCurrentIndex(0);
    form.optJobNo->setText("Consignment No");
    form.optDate->setText("Issue Date");
    form.rsSource = OpenRecordset("SELECT ISSUE_DATE, CSIGN_NO, TYPE, MFT_NO, VEHICLE_NO, JOB_NO, SUB_JOB FROM JTRXHDR"
                                  " WHERE BRANCH = ? ORDER BY TYPE, CSIGN_NO",
                                  {session().Branch});
}

void openContainerSources(SelectionForm& form)
{
    const QString& branch = session().Branch;
    form.lblCombo1->setText("Container Type");
    form.rsConType = OpenMasterRecordset("SELECT CONTYPENO, CONTYPE FROM SYSPARA WHERE CONTYPE <> ''");
    fillTypeFilter(*form.Combo1, form.rsConType, "CONTYPE");
    // The summary reads the job headers and the containers as stored. The status report reads
    // combined jobs, whose customer names are looked up in rsJob, and containers that carry a size
    // description.
    if (form.ReportType == 3) {
        form.rsSource = OpenRecordset("SELECT * FROM JOBFILE WHERE BRANCH = ? ORDER BY JOB_NO", {branch});
        form.rsContainer = OpenRecordset("SELECT * FROM JCONTAINE WHERE BRANCH = ? ORDER BY JOB_NO, CT_NO", {branch});
        sortByJobNumber(form.rsSource, {"JOB_NO"});
        sortByJobNumber(form.rsContainer, {"JOB_NO", "CT_NO"});
        return;
    }
    form.rsSource = OpenRecordset(kCombinedJobs, {branch});
    form.rsJob = OpenRecordset("SELECT * FROM JOBFILE WHERE BRANCH = ?", {branch});
    form.rsContainer = containersWithSizes();
}

} // namespace

void openSecondFormSources(SelectionForm& form)
{
    const int type = form.ReportType;
    if (type == 5)
        return openConsignmentNotes(form);
    const QString& branch = session().Branch;
    form.rsTrxType = openTrxTypes();
    form.rsTrptMode = openTrptModes();
    // The listings by mode and type name this module's parties only; the container reports every job's.
    form.rsJobTrd = type <= 2 ? OpenRecordset("SELECT * FROM JOBTRD WHERE BRANCH = ? AND SMK_TYPE = 'K2'", {branch})
                              : OpenRecordset("SELECT * FROM JOBTRD WHERE BRANCH = ?", {branch});
    // The lookup sets above serve types 1 to 4. Past this return only types 1 and 2 remain, and
    // they list from rsJob.
    if (type >= 3)
        return openContainerSources(form);
    const bool byMode = type == 1;
    form.lblCombo1->setText(byMode ? "Transportation Type" : "Transaction Type");
    fillTypeFilter(*form.Combo1, byMode ? form.rsTrptMode : form.rsTrxType, byMode ? "MODETYPE" : "TRXTYPE");
    form.rsJob = OpenRecordset(kJobDetails, {branch, branch});
}

} // namespace darvolex::reports
