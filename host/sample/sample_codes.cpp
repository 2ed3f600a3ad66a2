#include "sample_codes.h"

namespace darvolex::office {

namespace {

std::vector<TableRows> places()
{
    return {
        {"PORT",
         {"CODE", "DESC1"},
         {{"MYPKG", "PORT KLANG"},
          {"MYPEN", "PENANG"},
          {"MYKUL", "KL INTERNATIONAL AIRPORT"},
          {"MYBKH", "BUKIT KAYU HITAM"},
          {"MYPDG", "PADANG BESAR"},
          {"SGSIN", "SINGAPORE"},
          {"SGWDL", "WOODLANDS"},
          {"THBKK", "BANGKOK"},
          {"CNSHA", "SHANGHAI"},
          {"JPTYO", "TOKYO"},
          {"USLAX", "LOS ANGELES"},
          {"DEHAM", "HAMBURG"}}},
        {"STATION",
         {"CODE", "DESC1", "K2_LINE1", "LINE_4", "W_VESSEL"},
         {{"B10", "PELABUHAN KLANG (UTARA)", "JABATAN KASTAM, PELABUHAN KLANG", "B10", 1},
          {"W14", "KLIA KARGO", "KOMPLEKS KARGO UDARA KLIA", "W14", 0},
          {"P20", "PELABUHAN PULAU PINANG", "JABATAN KASTAM, BUTTERWORTH", "P20", 1},
          {"K01", "BUKIT KAYU HITAM", "KOMPLEKS SEMPADAN BUKIT KAYU HITAM", "K01", 0},
          {"J10", "BSI JOHOR BAHRU", "KOMPLEKS BANGUNAN SULTAN ISKANDAR, JOHOR BAHRU", "J10", 0}}},
        {"VESSEL", {"VSL_ID", "DESC1"}, {{"MSC0419", "MSC ISABELLA"}, {"EVR2201", "EVER GIVEN BAY"}}},
        {"CCLASS", {"CODE", "DESC1"}, {{"G", "GENERAL CARGO"}, {"B", "BULK CARGO"}, {"R", "REEFER CARGO"}}},
        // The status codes of customs' answers that chits and slips print.
        {"RESCODE", {"CAT", "ERR_CODE"}, {{"S", "E0231"}}},
    };
}

// Rates in force around today, and an earlier period for each that has ended.
TableRows exchangeRates(QDate today)
{
    TableRows rates{"CUSTRATE", {"CURR_CODE", "STDDATE", "ENDDATE", "SELLRATE", "CURRATE"}, {}};
    const std::vector<std::pair<const char*, double>> current{
        {"MYR", 1.0}, {"USD", 4.4725}, {"SGD", 3.3150}, {"EUR", 4.8810}, {"JPY", 0.0298}, {"GBP", 5.6420},
    };
    const QDate start = today.addDays(-today.dayOfWeek() + 1);
    for (const auto& [currency, rate] : current) {
        rates.rows.push_back({currency, start.addDays(-7), start.addDays(-1), rate * 1.01, rate});
        rates.rows.push_back({currency, start, start.addDays(6), rate, rate});
    }
    return rates;
}

std::vector<TableRows> people()
{
    return {
        {"STAFF",
         {"CODE", "NAME", "LEVEL", "NRIC"},
         {{"D001", "AMINAH BINTI YUSOF", "DECLARANT", "800101-14-5566"},
          {"D002", "LIM CHEE KEONG", "DECLARANT", "790505-07-1234"},
          {"D003", "RAJESH A/L KUMAR", "SENIOR DECLARANT", "820312-10-7788"}}},
        {"TRADER",
         {"BRANCH", "TRADER", "CATEGORY", "NAME", "ADDRESS1", "ADDRESS2", "ADDRESS3", "ADDRESS4", "ROC_NO", "ORG_TYPE",
          "AUTH_CODE"},
         {{"KL", "EXP001", "2", "SERI MAJU ELECTRONICS SDN BHD", "LOT 12, JALAN PERAK", "40000 SHAH ALAM", "SELANGOR",
           "", "123456-A", "C", ""},
          {"KL", "EXP002", "2", "PERDANA PALM OIL BHD", "WISMA PERDANA", "JALAN AMPANG", "50450 KUALA LUMPUR", "",
           "987654-K", "C", ""},
          {"KL", "OVS001", "1", "LION CITY TRADING PTE LTD", "8 JURONG PORT ROAD", "SINGAPORE 619090", "", "", "", "",
           ""},
          {"KL", "AGT001", "3", "OCEANIC SHIPPING AGENCY", "PORT KLANG", "", "", "", "445566-U", "C", "SA0421"},
          {"PG", "AGT001", "3", "OCEANIC SHIPPING AGENCY (PENANG)", "BUTTERWORTH", "", "", "", "445566-U", "C",
           "SA0422"},
          {"PG", "EXP001", "2", "BAYAN LEPAS PRECISION SDN BHD", "PLOT 88, FTZ PHASE 4", "11900 BAYAN LEPAS", "", "",
           "556677-X", "C", ""},
          {"PG", "OVS001", "1", "SIAM PARTS CO LTD", "99 SUKHUMVIT ROAD", "BANGKOK 10110", "", "", "", "", ""}}},
    };
}

// Every duty type in both tariffs: 1 ad valorem, 2 specific, 3 the higher of the two, 4 both.
std::vector<TableRows> tariffs()
{
    const QStringList columns{"TC_CODE",   "TC_DESC1", "EXP_TYPE",   "TC_EXPDUTY", "SPEC_AMT",
                              "SPEC_UNIT", "TC_UNIT",  "TC_QTYUNIT", "WITH_GZT",   "WITH_CESS"};
    return {
        {"TARIFF",
         columns,
         {{"8542.31 000", "PROCESSORS AND CONTROLLERS", "1", 0, 0, "", "UNT", "UNT", 0, 0},
          {"1511.10 000", "CRUDE PALM OIL", "2", 0, 25, "TNE", "TNE", "TNE", 1, 1},
          {"4001.22 000", "TECHNICALLY SPECIFIED NATURAL RUBBER", "3", 5, 0.2, "KGM", "KGM", "KGM", 0, 1},
          {"4403.41 000", "MERANTI LOGS", "4", 10, 30, "MTQ", "MTQ", "MTQ", 0, 0}}},
        {"TARIFF_AHTN",
         columns + QStringList{"TC_CALTYPE"},
         {{"8542.31.00 00", "ELECTRONIC INTEGRATED CIRCUITS", "1", 0, 0, "", "UNT", "UNT", 0, 0, "1"},
          {"1511.10.00 00", "CRUDE PALM OIL", "2", 0, 25, "TNE", "TNE", "TNE", 1, 1, "2"},
          {"4001.22.00 00", "NATURAL RUBBER, TSNR", "3", 5, 0.2, "KGM", "KGM", "KGM", 0, 1, "3"},
          {"4403.41.00 00", "DARK RED MERANTI LOGS", "4", 10, 30, "MTQ", "MTQ", "MTQ", 0, 0, "4"}}},
        {"TARIFF_AHTN_HEADER",
         {"TC_CODE", "TC_DESC1", "WITH_SUB"},
         {{"8542.31 00", "PROCESSORS AND CONTROLLERS", 0}, {"1511.10 00", "CRUDE PALM OIL", 1}}},
        {"TARIFF_AHTN_ITEM",
         columns + QStringList{"TC_SUBCODE", "TC_CALTYPE"},
         {{"8542.31 00", "PROCESSORS AND CONTROLLERS", "1", 0, 0, "", "UNT", "UNT", 0, 0, "", "1"},
          {"1511.10 00", "CRUDE PALM OIL, IN BULK", "2", 0, 25, "TNE", "TNE", "TNE", 1, 1, "A", "2"},
          {"1511.10 00", "CRUDE PALM OIL, OTHER", "3", 5, 25, "TNE", "TNE", "TNE", 1, 1, "B", "3"},
          {"4403.41 00", "DARK RED MERANTI LOGS", "4", 10, 30, "MTQ", "MTQ", "MTQ", 0, 0, "", "4"}}},
        {"TPRODUCT",
         {"TRADER", "PRODUCT_ID", "TARIFF_CODE", "AHTN_CODE", "NEW_AHTN_CODE", "PROD_DESC1"},
         {{"EXP001", "MCU-32", "8542.31 000", "8542.31 00", "8542.31.00 00", "32-BIT MICROCONTROLLER"},
          {"EXP002", "CPO-BULK", "1511.10 000", "1511.10 00A", "1511.10.00 00", "CRUDE PALM OIL IN BULK"}}},
    };
}

} // namespace

std::vector<TableRows> sampleMasterRows(QDate today)
{
    std::vector<TableRows> rows;
    for (auto part : {places(), people(), tariffs()})
        rows.insert(rows.end(), part.begin(), part.end());
    rows.push_back(exchangeRates(today));
    return rows;
}

std::vector<TableRows> sampleJobCodeRows()
{
    return {
        {"TARIFF_AHTN_SUB", {"SUB_CODE", "SUB_TYPE"}, {{"A", "01"}, {"B", "02"}}},
        {"USER_ACCESS",
         {"USERID", "BRANCH", "GROUPID"},
         {{"CLERK", "KL", "USER"}, {"CLERK", "PG", "USER"}, {"ADM", "KL", "ADMIN"}, {"ADM", "PG", "ADMIN"}}},
    };
}

} // namespace darvolex::office
