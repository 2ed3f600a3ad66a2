#include "job_rows.h"

#include "platform/values/clock.h"
#include "platform/values/numbers.h"

#include <array>

namespace darvolex::office {

namespace {

// Every table of a job begins with its branch and job number.
const QStringList kKey{"BRANCH", "JOB_NO"};

TableRows table(const QString& name, const QStringList& columns)
{
    return {name, kKey + columns, {}};
}

struct TransportTable {
    const char* mode;
    const char* table;
    QStringList columns;
    /// Sea, road and air rows carry the departure; rail and the other modes have none.
    bool departs = false;
};

// The port or vehicle columns differ by mode; the values follow the columns in the job's own order.
const std::array kTransports{
    TransportTable{
        "1", "SMKSEA", {"LOAD_PORT", "DISC_PORT", "FINAL_PORT", "VESSEL_ID", "VOYAGE_NO", "SHIP_AGENT"}, true},
    TransportTable{"2", "SMKRAIL", {"LOAD_PORT", "DISC_PORT", "FINAL_PORT", "WAGON_NO"}},
    TransportTable{"3", "SMKLAND", {"EXIT_PORT", "DISC_PORT", "FINAL_PORT", "VEHICLE_NO1"}, true},
    TransportTable{"4", "SMKAIR", {"EXIT_PORT", "DISC_PORT", "FINAL_PORT", "FLIGHT_NO", "MST_AWB"}, true},
};

const TransportTable kOtherTransport{"", "SMKOTHER", {"LOAD_PORT", "DISC_PORT", "FINAL_PORT"}};

const TransportTable& transportFor(const QString& mode)
{
    for (const TransportTable& transport : kTransports)
        if (mode == QLatin1String(transport.mode))
            return transport;
    return kOtherTransport;
}

data::Params transportValues(const QString& mode, const QString& destination, const QString& jobNo)
{
    const QString reference = jobNo.right(6);
    if (mode == "1")
        return {"MYPKG", "SGSIN", destination, "MSC0419", "V" + reference.right(5), "AGT001"};
    if (mode == "2")
        return {"MYPDG", "THBKK", destination, "KTMW" + reference};
    if (mode == "3")
        return {"K01", "J10", destination, "WXY" + reference.right(4)}; // road goes by customs stations
    if (mode == "4")
        return {"MYKUL", "SGSIN", destination, "MH0603", "232-" + reference};
    return {"MYKUL", "SGSIN", destination};
}

} // namespace

JobRows::JobRows(QString jobNo, QString branch)
    : m_jobNo(std::move(jobNo))
    , m_branch(std::move(branch))
    , m_opened(Clock::today())
    , m_containers(table("JCONTAINE", {"TRX_TYPE", "LINE_NO", "CT_NO", "SIZE", "SMK_STATUS", "BY_USER"}))
    , m_documents(table("C2DOC", {"LINE_NO", "CODE", "REF_NO", "DATE", "BY_USER"}))
    , m_sends(table("SMKSENDK2", {"DECL_TYPE", "SEND_CODE", "COUNTER", "BY_USER", "SEND_DATE", "SEND_TIME", "STATUS"}))
    , m_registrations(table(
          "RESPONSEK2", {"DECL_TYPE", "REGISTED", "MSG_TYPE", "AA_REGNO", "AA_DATE", "AA_TIME", "STATUS", "DUTY_AMT"}))
    , m_responses(table("RESPK2", {"DECL_TYPE", "COUNTER", "PRO_DATE", "PRO_TIME", "STATUS_CODE", "MSG_TYPE", "REMARK1",
                                   "STATUS", "DESPATCH"}))
    , m_statusLines(table("RESPSTTK2", {"DECL_TYPE", "COUNTER", "LINE_NO", "RES_CODE", "REMARK", "ERROR", "MSG_TYPE"}))
    , m_queries(table("RESPQUERYK2", {"SYS_ID", "JOB_CNT", "CODE"}))
{
}

JobRows& JobRows::mode(const QString& code)
{
    m_mode = code;
    return *this;
}

JobRows& JobRows::openedOn(QDate date)
{
    m_opened = date;
    return *this;
}

JobRows& JobRows::incoterm(const QString& incoterm)
{
    m_incoterm = incoterm;
    return *this;
}

JobRows& JobRows::invoice(const QString& currency, double amount, double rate)
{
    m_currency = currency;
    m_invoice = amount;
    m_rate = rate;
    return *this;
}

JobRows& JobRows::exporter(const QString& code, const QString& name)
{
    m_exporterCode = code;
    m_exporterName = name;
    return *this;
}

JobRows& JobRows::consignee(const QString& name, const QString& country)
{
    m_consigneeName = name;
    m_destination = country;
    return *this;
}

JobRows& JobRows::goods(const QString& description)
{
    m_goods = description;
    return *this;
}

JobRows& JobRows::item(const ItemLine& line)
{
    m_items.push_back(line);
    return *this;
}

JobRows& JobRows::container(const QString& number, const QString& size)
{
    const QString line = QString::number(m_containers.rows.size() + 1);
    m_containers.rows.push_back(keyed({"K2", line, number, size, "2", m_user}));
    return *this;
}

JobRows& JobRows::document(const QString& code, const QString& reference)
{
    const QString line = QString::number(m_documents.rows.size() + 1);
    m_documents.rows.push_back(keyed({line, code, reference, m_opened, m_user}));
    return *this;
}

JobRows& JobRows::sent(QDate date, const QString& time)
{
    m_sending = true;
    m_sendDate = date;
    m_sendTime = time;
    ++m_sendCount;
    const QString reference =
        QString("%1%2%3").arg(m_branch, date.toString("yyMMdd"), formatNumber(m_sendCount, "000"));
    m_sends.rows.push_back(keyed({"CD2", reference, m_sendCount, m_user, date, time, " "}));
    return *this;
}

JobRows& JobRows::reset()
{
    m_sending = false;
    m_sendDate = {};
    m_sendTime.clear();
    ++m_resetCount;
    return *this;
}

JobRows& JobRows::registered(const QString& registrationNo, QDate date)
{
    const int counter = int(m_responses.rows.size()) + 1;
    m_registrations.rows.push_back(keyed({"CD2", 1, "961", registrationNo, date, "14:05", "88", 0}));
    m_responses.rows.push_back(
        keyed({"CD2", counter, date, "14:05", "88", "961", "DECLARATION REGISTERED", "", "Released for export"}));
    return *this;
}

JobRows& JobRows::rejected(const QString& code, const QString& error, QDate date)
{
    const int counter = int(m_responses.rows.size()) + 1;
    m_registrations.rows.push_back(keyed({"CD2", 0, "963", "REJECTED", date, "11:40", "87", Value()}));
    m_responses.rows.push_back(keyed({"CD2", counter, date, "11:40", "87", "963", "DECLARATION REJECTED", "", ""}));
    m_statusLines.rows.push_back(keyed({"CD2", counter, 1, code, "Item 1", error, "963"}));
    return *this;
}

JobRows& JobRows::queried(const QString& queryCode, QDate date)
{
    const int counter = int(m_responses.rows.size()) + 1;
    // The query stands as the job's answer until it is registered: no registration number, the query's status.
    m_registrations.rows.push_back(keyed({"CD2", 0, "961", "QUERY", date, "16:20", "Q", Value()}));
    m_responses.rows.push_back(
        keyed({"CD2", counter, date, "16:20", "", "961", "CUSTOMS QUERY", "Q", "Produce the commercial invoice"}));
    m_queries.rows.push_back(keyed({"CD2", QString::number(counter), queryCode}));
    return *this;
}

data::Params JobRows::keyed(data::Params values) const
{
    values.insert(values.begin(), {m_branch, m_jobNo});
    return values;
}

TableRows JobRows::header() const
{
    TableRows rows =
        table("JOBFILE", {"SMK_TYPE", "TRX_TYPE", "OPEN_DATE", "TRPT_MODE", "TOT_INV", "TOT_RATE", "TOT_CURR",
                          "INCOTERM", "BY_USER", "GOOD_DESC1", "L_TRADER", "ORIGIN", "STAX_PAYABLE"});
    rows.rows.push_back(keyed({"2", "2", m_opened, m_mode, m_invoice, m_rate, m_currency, m_incoterm, m_user, m_goods,
                               m_exporterCode, "MY", 0}));
    return rows;
}

TableRows JobRows::details() const
{
    TableRows rows = table(
        "C2DTLS", {"SENDING",    "SEND_COUNT", "SEND_DATE", "SEND_TIME", "SEND_STATION", "DECLARANT", "RESET_COUNT",
                   "INV_NO",     "INV_DATE",   "PACK_QTY",  "PACK_TYPE", "WEIGHT",       "WT_UNIT",   "VOLUME",
                   "VOL_UNIT",   "ORIGIN",     "SHIPMENT",  "BY_USER",   "PAY_CTY",      "EXP_DATE",  "K2_TYPE",
                   "CARGO_TYPE", "OPERATOR",   "REC_AMT",   "AMT_CURR",  "AMT_RATE"});
    const bool everSent = m_sendCount > 0;
    rows.rows.push_back(
        keyed({m_sending ? 1 : 0, m_sendCount, m_sendDate, m_sendTime.isEmpty() ? Value() : m_sendTime, "B10",
               everSent ? Value("D001") : Value(), m_resetCount, "INV-" + m_jobNo.right(8), m_opened, 10, "CT", 1250.5,
               "KGM", 3.25, "MTQ", "MY", "F", m_user, m_destination, m_opened, "1000", "G", "WPT   ",
               // No amount received: stored as 0, as the editor saves the empty boxes.
               0, "", 0}));
    return rows;
}

TableRows JobRows::traders() const
{
    TableRows rows =
        table("JOBTRD", {"SMK_TYPE", "SUB_JOB", "CATEGORY", "NAME", "ADDRESS1", "ADDRESS2", "ROC_NO", "BY_USER"});
    rows.rows.push_back(
        keyed({"K2", "00", "2", m_exporterName, "LOT 12, JALAN PERAK", "40000 SHAH ALAM", "123456-A", m_user}));
    rows.rows.push_back(
        keyed({"K2", "00", "1", m_consigneeName, "8 JURONG PORT ROAD", "SINGAPORE 619090", "", m_user}));
    return rows;
}

TableRows JobRows::transport() const
{
    const TransportTable& transport = transportFor(m_mode);
    TableRows rows = table(transport.table, QStringList{"TRX_TYPE", "BY_USER"} + transport.columns);
    data::Params values = keyed({"K2", m_user});
    for (Value& value : transportValues(m_mode, m_destination, m_jobNo))
        values.push_back(std::move(value));
    if (transport.departs) {
        // Two days after the job was opened.
        rows.columns << "ETD";
        values.push_back(m_opened.addDays(2));
    }
    rows.rows.push_back(std::move(values));
    return rows;
}

TableRows JobRows::charges() const
{
    // The charges left empty hold 0, as a saved job's do.
    TableRows rows = table("JWRKNOTE", {"SMK_TYPE", "BY_USER", "FRT_CHGR", "FRT_CURR", "FRT_RATE", "INS_CHGR",
                                        "INS_CURR", "INS_RATE", "INS_TYPE", "PORT_CHGR", "PORT_RATE", "OT_CHGR",
                                        "OT_RATE", "COMM_CHGR", "COMM_RATE", "DISC_CHGR", "DISC_RATE"});
    rows.rows.push_back(keyed({"K2", m_user, 350, m_currency, m_rate, 0.5, "%", 1, "CIF", 0, 0, 0, 0, 0, 0, 0, 0}));
    return rows;
}

TableRows JobRows::items() const
{
    TableRows rows = table("C2ITEM", {"LINE_NO", "ITEM_NO", "ITEM_DESC1", "HS_TYPE", "HS_CODE", "AHTN_CODE", "HS_SUB",
                                      "HS_UNIT", "STAT_QTY", "DECL_QTY", "DECL_UNIT", "ITEM_AMT", "CAL_TYPE",
                                      "DUTY_RATE", "SPEC_RATE", "SPEC_UNIT", "DUTY_EXP", "SPEC_EXP"});
    int line = 0;
    for (const ItemLine& item : m_items) {
        ++line;
        const bool hs = item.codeType == "P";
        rows.rows.push_back(
            keyed({QString::number(line), formatNumber(line, "0000"), item.description, item.codeType,
                   hs ? item.tariffCode : "", hs ? "" : item.tariffCode, item.subCode, item.unit, item.quantity,
                   item.quantity, item.unit, item.amount, item.calcType, item.dutyRate, item.specificRate, item.unit,
                   // Nothing exempted: 0, as the item editor saves it.
                   0, 0}));
    }
    return rows;
}

std::vector<TableRows> JobRows::rows() const
{
    return {header(),    details(), traders(),       transport(), charges(),     items(),  m_containers,
            m_documents, m_sends,   m_registrations, m_responses, m_statusLines, m_queries};
}

void JobRows::write(const data::Connection& jobs) const
{
    for (const TableRows& rows : this->rows())
        insertRows(jobs, rows);
}

} // namespace darvolex::office
