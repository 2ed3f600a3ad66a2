/*
 * Turns the rows of a stored job back into a Declaration. loadDeclaration reads the header,
 * derives the mode letter from the stored mode code and then reads the details; the steps after
 * that lean on the result, since the letter selects the transport table and the trader code
 * decides how the registration is split. The station travels from the details row through
 * jobSendStation to the page of the job's mode. A missing transport or charges row leaves the
 * defaults of its boxes standing, while the two parties are cleared first.
 */
#include "declaration/store/declaration_load.h"

#include "declaration/store/job_columns.h"
#include "declaration/store/notice.h"
#include "platform/values/text.h"

namespace darvolex::declaration::store {

namespace {

template <typename Record>
void loadColumns(Record& record, const data::Recordset& row, std::span<const Column<Record>> columns)
{
    for (const auto& column : columns)
        loadValue(record, column, row.value(column.name));
}

void loadDetails(Declaration& d, const data::Recordset& row, const LoadContext& context)
{
    for (const auto& writer : writerColumns())
        for (const auto& column : writer.details) {
            // loadValue skips a column whose tick is off, so a tick has to be loaded before the
            // columns that it governs; otherwise the tick of the defaults would decide.
            loadValue(d, column, row.value(column.name));
            // The transaction type's claimant tick stands, and shows the claimant stored with the job.
            if (QLatin1String(column.name) == "CLAIM" && !d.claimant && context.typeWantsClaimant)
                d.claimant = context.typeWantsClaimant(d.k2Type);
        }
    // This has to be settled before loadTransport, which copies it to the page of the job's mode.
    d.jobSendStation = row.text("SEND_STATION");
    if (d.jobSendStation.isEmpty())
        d.jobSendStation = trim(context.defaultStation);
}

bool moveToParty(data::Recordset& traders, const char* category)
{
    // The categories are the ones that partyRow writes: "2" for the local partner, "1" for the
    // overseas one. A filter that matches no row leaves no current row, which the caller takes as
    // no such partner.
    traders.setFilter(
        {{"CATEGORY", data::Condition::Op::Equal, category}, {"SUB_JOB", data::Condition::Op::Equal, "00"}});
    return traders.hasCurrent();
}

void loadParties(Declaration& d, data::Recordset& traders)
{
    d.local = {};
    if (moveToParty(traders, "2")) {
        loadColumns(d.local, traders, partyColumns(PartySide::Local));
        const QString registration = traders.text("ROC_NO");
        // A trader typed in by hand keeps its organisation type in front of the number.
        if (trim(d.localTraderCode) == "?") {
            // "B12345" splits into type "B" and number "12345"; registrationText joins them again
            // on a save.
            d.local.orgType = registration.left(1);
            d.local.registrationNo = registration.mid(1);
        } else {
            d.local.registrationNo = registration;
        }
    }
    d.overseas = {};
    if (moveToParty(traders, "1"))
        loadColumns(d.overseas, traders, partyColumns(PartySide::Overseas));
}

void loadTransport(LoadedJob& job, JobRecordsets& sets, const data::Recordset& details)
{
    Declaration& d = job.declaration;
    const auto page = pageOfMode(d.transportModeLetter);
    if (!page)
        return;
    data::Recordset& row = sets.transport(*page);
    row.moveFirst();
    if (!row.hasCurrent())
        return;
    TransportFields& fields = d.page(*page);
    loadColumns(fields, row, transportTable(*page).columns);
    // Reached only when the mode's table has a row; without one the page keeps the station of the
    // defaults.
    fields.station = d.jobSendStation;
    if (d.transportModeLetter == "S" || d.transportModeLetter == "L")
        fields.manifestNo = details.text("MANIFEST");
    if (d.transportModeLetter == "M") {
        fields.jkStation = details.text("JK_STATION");
        fields.jkYear = details.text("JK_REG_YEAR");
        fields.jkMonth = details.text("JK_REG_MONTH");
        fields.jk78No = details.text("JK78_NO");
    }
    if (*page == TransportPage::Sea)
        job.LoadedSCN = row.text("SCN_NO");
}

void loadCharges(Declaration& d, data::Recordset& notes)
{
    notes.moveFirst();
    if (!notes.hasCurrent())
        return;
    const auto columns = chargeColumns();
    // Columns and charges are paired by position, so chargeColumns() must follow the order of
    // d.charges and hold no more than kCharges entries.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        d.charges[i].amount = loadedText(columns[i].amountForm, notes.value(columns[i].amount));
        d.charges[i].currency = notes.text(columns[i].currency);
        d.charges[i].rate = loadedText(Form::Amount4, notes.value(columns[i].rate));
    }
    d.insuranceType = notes.text("INS_TYPE");
    d.commissionType = notes.text("COMM_TYPE");
}

} // namespace

QString modeLetterOfCode(const QString& code)
{
    static const QStringList kLetters{"S", "R", "L", "A", "M"};
    // The first character picks the letter by position: "3" is at index 2 and gives "L". A code
    // that starts with anything else than 1 to 5, or is empty, gives "O".
    const qsizetype position = QStringList{"1", "2", "3", "4", "5"}.indexOf(code.left(1));
    return position < 0 ? "O" : kLetters[position];
}

void requireStoredHeader(JobRecordsets& sets, const QString& jobNo)
{
    sets.JobFileTb.moveFirst();
    if (!sets.JobFileTb.hasCurrent())
        throw Refusal({"Job " + jobNo + " is not stored as a K2 declaration; it cannot be opened.", "Message"});
}

LoadedJob loadDeclaration(JobRecordsets& sets, const LoadContext& context, Declaration defaults)
{
    // The stored rows are captured before the early return and before loadParties puts its filter
    // on the trader rows.
    LoadedJob job{std::move(defaults), {}, StoredJob::of(sets)};
    Declaration& d = job.declaration;
    sets.JobFileTb.moveFirst();
    if (!sets.JobFileTb.hasCurrent())
        return job;
    sets.C2DTLSTb.moveFirst();
    if (!sets.C2DTLSTb.hasCurrent())
        throw Refusal({"The K2 details of job " + sets.JobFileTb.text("JOB_NO") + " are missing; it cannot be opened.",
                       "Message"});
    d.jobNo = sets.JobFileTb.text("JOB_NO");
    d.marked = true; // the marking is read whole; its tick follows from it
    for (const auto& writer : writerColumns())
        loadColumns(d, sets.JobFileTb, writer.header);
    // A marking of blanks alone loads with the tick off.
    d.marked = !trim(d.marking).isEmpty();
    // The letter is not stored, so it is derived here, once the header has filled transportMode
    // and before loadTransport needs it.
    d.transportModeLetter = modeLetterOfCode(d.transportMode);
    loadDetails(d, sets.C2DTLSTb, context);
    loadParties(d, sets.JobTrdTb);
    loadTransport(job, sets, sets.C2DTLSTb);
    loadCharges(d, sets.JWrkNoteTb);
    return job;
}

} // namespace darvolex::declaration::store
