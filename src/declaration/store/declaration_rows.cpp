/*
 * Builds from one Declaration the keyed rows that a save writes; nothing is stored here. buildRows
 * makes each row with its key and own columns, lets the trader, cargo and invoice writers add
 * theirs to the header and details, and sets the registration last. Texts pass through
 * convertForStore, so a bad entry throws a Refusal while the rows are still only in memory. The
 * mode letter decides which transport page is used, and the save path decides how the postal
 * registration and the overseas ROC_NO are treated.
 */
#include "declaration/store/declaration_rows.h"

#include "declaration/store/job_columns.h"
#include "platform/values/text.h"

namespace darvolex::declaration::store {

namespace {

template <typename Record>
void addColumns(Row& row, const Record& record, std::span<const Column<Record>> columns)
{
    // storedValue applies the column's tick and form and may throw, which abandons the whole
    // build.
    for (const auto& column : columns)
        row.set(column.name, storedValue(record, column));
}

Row jobKey(const StoreSession& session, const QString& jobNo)
{
    Row key;
    key.set("BRANCH", session.Branch);
    key.set("JOB_NO", jobNo);
    return key;
}

KeyedRow headerRow(const Declaration& d, const StoreSession& session, const QString& jobNo)
{
    KeyedRow row{"JOBFILE", jobKey(session, jobNo), {}};
    // The header is keyed with "2", while the party and charges rows carry "K2" under the same
    // column name; the two must not be mixed up.
    row.key.set("SMK_TYPE", "2");
    row.values.set("TRX_TYPE", "2");
    row.values.set("STAX_PAYABLE", 0);
    row.values.set("BY_USER", session.User);
    addColumns(row.values, d, writerColumns(Writer::Job).header);
    return row;
}

// The submission station, the manifest and the postal registration come from the page of the current mode.
void addTransportDetails(Row& values, const Declaration& d, SavePath path)
{
    const auto page = pageOfMode(d.transportModeLetter);
    // Gives the reference below something empty to bind to when the letter has no page; it has to
    // live as long as fields does.
    const TransportFields none;
    const TransportFields& fields = page ? d.page(*page) : none;
    const bool manifested = d.transportModeLetter == "S" || d.transportModeLetter == "L";
    const bool post = d.transportModeLetter == "M";
    // The box matters only for naming a refused entry. For a mode other than sea or road the value
    // is empty, so the road name picked there is never used.
    const char* manifestBox = d.transportModeLetter == "S" ? "txtSeaManifestNo" : "txtRoadManifestNo";
    values.set("MANIFEST", manifested ? convertForStore(Form::Text, fields.manifestNo, manifestBox, 50) : Value(""));
    // The page's letter ends the box name, as in "txtSalesStationTypeL" for road. Post is the
    // exception: it shares the page of the other modes, so "M" becomes "O".
    const QByteArray stationBox = "txtSalesStationType" + (post ? QByteArray("O") : d.transportModeLetter.toLatin1());
    values.set("SEND_STATION", convertForStore(Form::Text, sendStation(d), stationBox, 3));
    // The procedure clears the registration of a job that left the post; the recordsets keep it.
    if (!post && path == SavePath::Recordsets)
        return;
    // The entries point into fields rather than copy it, which holds because d and none both
    // outlive the loop. Each number is the most characters that its column takes.
    const std::array<std::tuple<const char*, const char*, const QString*, int>, 4> registration{{
        {"JK_STATION", "txtJKStation", &fields.jkStation, 3},
        {"JK_REG_YEAR", "txtJK(0)", &fields.jkYear, 4},
        {"JK_REG_MONTH", "txtJK(1)", &fields.jkMonth, 2},
        {"JK78_NO", "txtJK(2)", &fields.jk78No, 6},
    }};
    for (const auto& [column, box, text, size] : registration)
        values.set(column, post ? convertForStore(Form::Text, *text, box, size) : Value(""));
}

KeyedRow detailsRow(const Declaration& d, const StoreSession& session, const QString& jobNo, double sendCount,
                    SavePath path)
{
    KeyedRow row{"C2DTLS", jobKey(session, jobNo), {}};
    addColumns(row.values, d, writerColumns(Writer::Job).details);
    addTransportDetails(row.values, d, path);
    // SENDING and STATUS are 0 in every row built here, whatever the job held before. The send
    // count comes from the caller, who must pass the current one if it is to be kept.
    row.values.set("SENDING", 0);
    row.values.set("SEND_COUNT", sendCount);
    row.values.set("STATUS", 0);
    row.values.set("BY_USER", session.User);
    return row;
}

KeyedRow partyRow(const Party& party, PartySide side, const StoreSession& session, const QString& jobNo)
{
    KeyedRow row{"JOBTRD", jobKey(session, jobNo), {}};
    row.key.set("SMK_TYPE", "K2");
    row.key.set("SUB_JOB", "00");
    // loadParties finds the partner again by this category and the "00" above, so the values must
    // agree with its filter.
    row.key.set("CATEGORY", side == PartySide::Local ? "2" : "1");
    addColumns(row.values, party, partyColumns(side));
    row.values.set("BY_USER", session.User);
    return row;
}

std::optional<KeyedRow> transportRow(const Declaration& d, const StoreSession& session, const QString& jobNo)
{
    // Only the page of the current mode yields a row; what the clerk typed on the other pages
    // stays in the record. An unknown letter yields none, so callers must check the optional.
    const auto page = pageOfMode(d.transportModeLetter);
    if (!page)
        return std::nullopt;
    const TransportTable& table = transportTable(*page);
    KeyedRow row{table.table, jobKey(session, jobNo), {}};
    row.key.set("TRX_TYPE", "K2");
    addColumns(row.values, d.page(*page), table.columns);
    row.values.set("BY_USER", session.User);
    return row;
}

void addWriter(DeclarationRows& rows, const Declaration& d, Writer writer)
{
    // One writer may own columns in both tables, so its two lists are added together to rows that
    // already have their keys.
    const WriterColumns& columns = writerColumns(writer);
    addColumns(rows.header.values, d, columns.header);
    addColumns(rows.details.values, d, columns.details);
}

} // namespace

void SaveTraderCodes(DeclarationRows& rows, const Declaration& declaration)
{
    addWriter(rows, declaration, Writer::TraderCodes);
}

void SaveCargoDetails(DeclarationRows& rows, const Declaration& declaration)
{
    addWriter(rows, declaration, Writer::CargoDetails);
}

void SaveInvoiceDetails(DeclarationRows& rows, const Declaration& declaration)
{
    addWriter(rows, declaration, Writer::InvoiceDetails);
}

KeyedRow SaveCharges(const Declaration& d, const StoreSession& session, const QString& jobNo)
{
    KeyedRow row{"JWRKNOTE", jobKey(session, jobNo), {}};
    row.key.set("SMK_TYPE", "K2");
    const auto columns = chargeColumns();
    // The position in chargeColumns() selects both the charge and its boxes, so the two must keep
    // the same order.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Charge& charge = d.charges[i];
        // For i = 2 the boxes are txtWNote(2), txtWCurr(2) and txtWNote(10): amounts and rates
        // share one control array, with the rates 8 places on.
        const QByteArray amountBox = "txtWNote(" + QByteArray::number(int(i)) + ")";
        const QByteArray currencyBox = "txtWCurr(" + QByteArray::number(int(i)) + ")";
        const QByteArray rateBox = "txtWNote(" + QByteArray::number(int(i) + 8) + ")";
        // A size of 0 switches the length check off.
        row.values.set(columns[i].amount, convertForStore(columns[i].amountForm, charge.amount, amountBox, 0));
        row.values.set(columns[i].currency, convertForStore(Form::Text, charge.currency, currencyBox, 3));
        row.values.set(columns[i].rate, convertForStore(Form::Amount4, charge.rate, rateBox, 0));
    }
    row.values.set("INS_TYPE", convertForStore(Form::Text, d.insuranceType, "cboInsuranceType", 8));
    row.values.set("COMM_TYPE", convertForStore(Form::Text, d.commissionType, "cboBuyCommType", 8));
    row.values.set("BY_USER", session.User);
    return row;
}

QString sendStation(const Declaration& declaration)
{
    const auto page = pageOfMode(declaration.transportModeLetter);
    // The station is taken from the current page, not from jobSendStation, which holds only what
    // was loaded.
    return page ? trim(declaration.page(*page).station) : QString();
}

Value KeyedRow::value(const QString& column) const
{
    // The key is searched before the values, so it wins if a column is in both. An unknown column
    // gives a default Value, not an error.
    for (const Row* row : {&key, &values})
        for (const auto& [name, value] : row->cells())
            if (name == column)
                return value;
    return {};
}

QString registrationText(const Declaration& declaration)
{
    const QString& number = declaration.local.registrationNo;
    // With the code "?", type "B" and number "12345" are stored as "B12345", the form that
    // loadParties splits; with another code the type letter is left out.
    return trim(trim(declaration.localTraderCode) == "?" ? declaration.local.orgType + number : number);
}

DeclarationRows buildRows(const Declaration& declaration, const StoreSession& session, const QString& jobNo,
                          double sendCount, SavePath path)
{
    // Braced members are built from left to right, so with several bad entries the clerk is told
    // of the one in the earliest row.
    DeclarationRows rows{
        headerRow(declaration, session, jobNo),
        detailsRow(declaration, session, jobNo, sendCount, path),
        partyRow(declaration.local, PartySide::Local, session, jobNo),
        partyRow(declaration.overseas, PartySide::Overseas, session, jobNo),
        SaveCharges(declaration, session, jobNo),
        transportRow(declaration, session, jobNo),
    };
    SaveTraderCodes(rows, declaration);
    SaveCargoDetails(rows, declaration);
    SaveInvoiceDetails(rows, declaration);
    // Set apart from the party columns because it joins two members. The limit of 18 covers the
    // joined text, so a type letter leaves 17 characters for the number.
    rows.local.values.set("ROC_NO", convertForStore(Form::Text, registrationText(declaration), "txtTrader(12)", 18));
    // The procedure stores an empty registration for the overseas partner; the recordsets leave the column alone.
    if (path == SavePath::Procedures)
        rows.overseas.values.set("ROC_NO", "");
    return rows;
}

} // namespace darvolex::declaration::store
