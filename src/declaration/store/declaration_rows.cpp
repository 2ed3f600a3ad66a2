#include "declaration/store/declaration_rows.h"

#include "declaration/store/job_columns.h"
#include "platform/values/text.h"

namespace darvolex::declaration::store {

namespace {

template <typename Record>
void addColumns(Row& row, const Record& record, std::span<const Column<Record>> columns)
{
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
    row.key.set("SMK_TYPE", "2");
    row.values.set("TRX_TYPE", "2");
    row.values.set("STAX_PAYABLE", 0);
    row.values.set("BY_USER", session.User);
    addColumns(row.values, d, headerColumns());
    return row;
}

// The submission station, the manifest and the postal registration come from the page of the current mode.
void addTransportDetails(Row& values, const Declaration& d, SavePath path)
{
    const auto page = pageOfMode(d.transportModeLetter);
    const TransportFields none;
    const TransportFields& fields = page ? d.page(*page) : none;
    const bool manifested = d.transportModeLetter == "S" || d.transportModeLetter == "L";
    values.set("MANIFEST", manifested ? convertForStore(Form::Text, fields.manifestNo, "MANIFEST", 50) : Value(""));
    values.set("SEND_STATION", convertForStore(Form::Text, fields.station, "SEND_STATION", 3));
    const bool post = d.transportModeLetter == "M";
    // The procedure clears the registration of a job that left the post; the recordsets keep it.
    if (!post && path == SavePath::Recordsets)
        return;
    const std::array<std::tuple<const char*, const QString*, int>, 4> registration{{
        {"JK_STATION", &fields.jkStation, 3},
        {"JK_REG_YEAR", &fields.jkYear, 4},
        {"JK_REG_MONTH", &fields.jkMonth, 2},
        {"JK78_NO", &fields.jk78No, 6},
    }};
    for (const auto& [column, text, size] : registration)
        values.set(column, post ? convertForStore(Form::Text, *text, column, size) : Value(""));
}

KeyedRow detailsRow(const Declaration& d, const StoreSession& session, const QString& jobNo, double sendCount,
                    SavePath path)
{
    KeyedRow row{"C2DTLS", jobKey(session, jobNo), {}};
    addColumns(row.values, d, detailColumns());
    addTransportDetails(row.values, d, path);
    row.values.set("SENDING", 0);
    row.values.set("SEND_COUNT", sendCount);
    row.values.set("STATUS", 0);
    row.values.set("BY_USER", session.User);
    return row;
}

KeyedRow partyRow(const Party& party, const char* category, const StoreSession& session, const QString& jobNo)
{
    KeyedRow row{"JOBTRD", jobKey(session, jobNo), {}};
    row.key.set("SMK_TYPE", "K2");
    row.key.set("SUB_JOB", "00");
    row.key.set("CATEGORY", category);
    addColumns(row.values, party, partyColumns());
    row.values.set("BY_USER", session.User);
    return row;
}

KeyedRow chargesRow(const Declaration& d, const StoreSession& session, const QString& jobNo)
{
    KeyedRow row{"JWRKNOTE", jobKey(session, jobNo), {}};
    row.key.set("SMK_TYPE", "K2");
    const auto columns = chargeColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Charge& charge = d.charges[i];
        row.values.set(columns[i].amount, convertForStore(columns[i].amountForm, charge.amount, columns[i].amount, 0));
        row.values.set(columns[i].currency, convertForStore(Form::Text, charge.currency, columns[i].currency, 3));
        row.values.set(columns[i].rate, convertForStore(Form::Amount4, charge.rate, columns[i].rate, 0));
    }
    row.values.set("INS_TYPE", convertForStore(Form::Text, d.insuranceType, "INS_TYPE", 8));
    row.values.set("COMM_TYPE", convertForStore(Form::Text, d.commissionType, "COMM_TYPE", 8));
    row.values.set("BY_USER", session.User);
    return row;
}

std::optional<KeyedRow> transportRow(const Declaration& d, const StoreSession& session, const QString& jobNo)
{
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

} // namespace

Value KeyedRow::value(const QString& column) const
{
    for (const Row* row : {&key, &values})
        for (const auto& [name, value] : row->cells())
            if (name == column)
                return value;
    return {};
}

QString registrationText(const Declaration& declaration)
{
    const QString& number = declaration.local.registrationNo;
    return trim(trim(declaration.localTraderCode) == "?" ? declaration.local.orgType + number : number);
}

DeclarationRows buildRows(const Declaration& declaration, const StoreSession& session, const QString& jobNo,
                          double sendCount, SavePath path)
{
    DeclarationRows rows{
        headerRow(declaration, session, jobNo),           detailsRow(declaration, session, jobNo, sendCount, path),
        partyRow(declaration.local, "2", session, jobNo), partyRow(declaration.overseas, "1", session, jobNo),
        chargesRow(declaration, session, jobNo),          transportRow(declaration, session, jobNo),
    };
    rows.local.values.set("ROC_NO", convertForStore(Form::Text, registrationText(declaration), "ROC_NO", 18));
    // The procedure stores an empty registration for the overseas partner; the recordsets leave the column alone.
    if (path == SavePath::Procedures)
        rows.overseas.values.set("ROC_NO", "");
    return rows;
}

} // namespace darvolex::declaration::store
