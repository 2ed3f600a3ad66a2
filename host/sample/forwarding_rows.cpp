/*
 * Supplies the sample office's freight forwarding data, with job numbers and dates worked out from
 * a given day so that the sample looks current. Two functions return rows as literals, table by
 * table, and write nothing themselves; describeForwardingJobs updates job rows that must already
 * be there. The rows are tied together by repeated keys, such as job, consignment, manifest, trip,
 * trader and driver codes, so a key changed in one table has to be changed wherever it recurs. All
 * three functions need the same `today`, or their job numbers no longer agree.
 */
#include "forwarding_rows.h"

#include <array>

namespace darvolex::office {

namespace {

// Six digits for the day followed by the counter, padded with zeros to four: on a day written
// 260305, counter 1 gives "2603050001". A counter above 9999 is not cut and would make the number
// longer.
QString job(QDate today, int counter)
{
    return today.toString("yyMMdd") + QString::number(counter).rightJustified(4, '0');
}

// Counts backwards, so a negative number of days lies ahead: at(today, 4, 14, 0) is four days ago
// at 14:00, and at(today, -5, 6, 0) is five days from now at 06:00. Without hour and minute the
// result is midnight, which is how the date columns here are filled.
QDateTime at(QDate today, int daysAgo, int hour = 0, int minute = 0)
{
    return QDateTime(today.addDays(-daysAgo), QTime(hour, minute));
}

} // namespace

// Adds the customer's name and the shipping marks to existing jobs. An UPDATE that matches no row
// is no error in SQL, so if the JOBFILE rows were written later, or for another day, this would
// change nothing and say nothing.
void describeForwardingJobs(const data::Connection& jobs, QDate today)
{
    struct Header {
        int counter;
        const char* customer;
        const char* marking;
    };
    // The counters are those of j1, j2, j3 and j6 in sampleForwardingRows; 4 and 5 have no rows in
    // this data. The marks hold several lines in one value, separated by CR LF. "C/NO. 1-46" on
    // job 1 agrees with the 40 and 6 cartons of its two sub-jobs.
    const std::array headers{
        Header{1, "SERI MAJU ELECTRONICS SDN BHD", "SERI MAJU\r\nSINGAPORE\r\nC/NO. 1-46"},
        Header{2, "PERDANA PALM OIL BHD", "PPO/RTM\r\nFLEXITANK 1-2"},
        Header{3, "PRESISI PLASTIK SDN BHD", "OSAKA MOULD\r\nPORT KLANG\r\nCASE 1-3"},
        Header{6, "PERDANA PALM OIL BHD", "PPO/LCT\r\nBUNDLE 1-24"},
    };
    // The values are bound to the question marks by position, so their order must follow the
    // statement: name, marks, then job number. The branch is fixed in the text and has to stay the
    // "KL" of the rows below.
    for (const Header& header : headers)
        jobs.execute("UPDATE JOBFILE SET CUST_NAME = ?, MARKING = ? WHERE BRANCH = 'KL' AND JOB_NO = ?",
                     {header.customer, header.marking, job(today, header.counter)});
}

// Each entry gives a table, its columns and its rows. Values belong to columns by position alone,
// so a column added or moved needs the same change in every row of that table. A foreign code must
// exist where it is looked up: the DRIVER, SUBCONT and SHIP_AGENT values here are the codes listed
// in sampleForwardingMasterRows.
std::vector<TableRows> sampleForwardingRows(QDate today)
{
    // The jobs differ on purpose in how far their data goes: job 1 has two sub-jobs, jobs 2 and 3
    // have one, and job 6 uses "00" and has no vessel or consignment rows. Job 3 has a consignment
    // without a manifest and a vessel without a trip id.
    const QString j1 = job(today, 1), j2 = job(today, 2), j3 = job(today, 3), j6 = job(today, 6);
    // Quantities recur across tables and must be changed together. Job 1's sub-jobs weigh 860.5
    // and 95 and measure 4.2 and 0.6, which gives the 955.5 and 4.8 of its JREPACK row.
    // Consignment CN260001 carries the first sub-job, so JTRXDTL repeats 860.5 and 4.2, and RELORD
    // repeats 40 cartons and 860.5. Booking BK260301 names job 1 and asks for one 40HC, the size
    // of that job's container; BK260302 is still open and so has no job number.
    return {
        {"JCOMBINE",
         {"BRANCH", "JOB_NO", "SUB_JOB", "DATE", "TRX_TYPE", "TRPT_MODE", "DESC1", "DESC2", "PACK_QTY", "PACK_TYPE",
          "WEIGHT", "WT_UNIT", "VOLUME", "VOL_UNIT"},
         {{"KL", j1, "01", at(today, 0, 10, 30), "2", "1", "32-BIT MICROCONTROLLERS", "IN ANTI-STATIC TRAYS", 40, "CT",
           860.5, "KGM", 4.2, "M3"},
          {"KL", j1, "02", at(today, 0, 10, 30), "2", "1", "DEVELOPMENT BOARDS", "", 6, "CT", 95, "KGM", 0.6, "M3"},
          {"KL", j2, "01", at(today, 3), "2", "1", "CRUDE PALM OIL", "IN FLEXITANKS", 2, "TK", 42000, "KGM", 46, "M3"},
          {"KL", j3, "01", at(today, 10), "1", "1", "INJECTION MOULDS", "FOR PLASTIC HOUSINGS", 3, "CS", 5400, "KGM",
           12.5, "M3"},
          // Sub-job "00": the export job's own cargo, neither split nor combined.
          {"KL", j6, "00", at(today, 7, 15, 0), "2", "1", "MERANTI LOGS", "SQUARE-EDGED, BUNDLED", 24, "BD", 38500,
           "KGM", 120.5, "M3"}}},
        {"JREPACK",
         {"BRANCH", "JOB_NO", "TPACK_QTY", "TPACK_TYPE", "TWEIGHT", "TVOLUME", "DESC1", "DESC2"},
         {{"KL", j1, 2, "PL", 955.5, 4.8, "MICROCONTROLLERS AND BOARDS", "ON TWO SHRINK-WRAPPED PALLETS"}}},
        {"JOBTRD",
         {"BRANCH", "JOB_NO", "SMK_TYPE", "SUB_JOB", "CATEGORY", "NAME", "ADDRESS1", "ADDRESS2", "ADDRESS3"},
         {{"KL", j1, "FW", "01", "1", "SERI MAJU ELECTRONICS SDN BHD", "LOT 12, JALAN PERAK", "40000 SHAH ALAM",
           "SELANGOR"},
          {"KL", j1, "FW", "01", "2", "LION CITY TRADING PTE LTD", "8 JURONG PORT ROAD", "SINGAPORE 619090", ""},
          {"KL", j1, "FW", "02", "1", "SERI MAJU ELECTRONICS SDN BHD", "LOT 12, JALAN PERAK", "40000 SHAH ALAM",
           "SELANGOR"},
          {"KL", j1, "FW", "02", "2", "LION CITY TRADING PTE LTD", "8 JURONG PORT ROAD", "SINGAPORE 619090", ""},
          {"KL", j2, "FW", "01", "1", "PERDANA PALM OIL BHD", "WISMA PERDANA", "JALAN AMPANG", "50450 KUALA LUMPUR"},
          {"KL", j2, "FW", "01", "2", "ROTTERDAM OILS BV", "WAALHAVEN 12", "3089 ROTTERDAM", "NETHERLANDS"},
          {"KL", j3, "FW", "01", "1", "PRESISI PLASTIK SDN BHD", "12 JALAN PERUSAHAAN", "13600 PERAI", ""},
          {"KL", j3, "FW", "01", "2", "OSAKA MOULD WORKS KK", "3-1 NANKO", "OSAKA", "JAPAN"},
          {"KL", j6, "FW", "00", "1", "PERDANA PALM OIL BHD", "WISMA PERDANA", "JALAN AMPANG", "50450 KUALA LUMPUR"},
          {"KL", j6, "FW", "00", "2", "LION CITY TRADING PTE LTD", "8 JURONG PORT ROAD", "SINGAPORE 619090", ""}}},
        {"SEAFILE",
         {"BRANCH", "JOB_NO", "SUB_JOB", "SHIP_AGENT", "OCEAN_BL", "HOUSE_BL", "VESSEL", "VOY_NO", "ETA_DATE",
          "ETA_TIME", "LOAD_PORT", "DISC_PORT", "V_TRIP_ID"},
         {{"KL", j1, "01", "SHP001", "MSCUKL2603001", "DVX-KL-0001", "MSC ANNA", "FA611W", at(today, -5),
           at(today, -5, 6, 0), "MYPKG", "SGSIN", "MYPKG26031"},
          {"KL", j2, "01", "SHP002", "EGLVKL2603117", "DVX-KL-0002", "EVER GIVEN", "1025-089W", at(today, -20),
           at(today, -20, 14, 0), "MYPKG", "DEHAM", "MYPKG26032"},
          {"KL", j3, "01", "SHP001", "MSCUJP2602090", "DVX-KL-0003", "MSC BEATRICE", "JP608E", at(today, -2),
           at(today, -2, 9, 30), "JPTYO", "MYPKG", ""}}},
        {"JCONTAINE",
         // The equipment status is a container type of the office's code list: "1" dry cargo, "4" flat rack.
         {"BRANCH", "JOB_NO", "SMK_TYPE", "LINE_NO", "CT_NO", "SIZE", "SEAL_NO", "EQP_STATUS"},
         {{"KL", j1, "F", "9001", "MSCU4410020", "40HC", "ML-884201", "1"},
          {"KL", j2, "F", "9001", "EGHU9004519", "20GP", "EG-550112", "1"},
          {"KL", j2, "F", "9002", "EGHU9004524", "20GP", "EG-550113", "1"},
          {"KL", j3, "F", "9001", "MSCU7781236", "20GP", "ML-220876", "1"},
          {"KL", j6, "F", "9001", "EGHU3000033", "40GP", "EG-771031", "4"}}},
        {"JTRXHDR",
         {"BRANCH", "CSIGN_NO", "TYPE", "ISSUE_DATE", "MFT_NO", "VEHICLE_NO", "JOB_NO", "SUB_JOB", "DRIVER", "SUBCONT",
          "RETURNED"},
         {{"KL", "CN260001", "DO", at(today, 0, 8, 15), "MF260001", "WPR 4471", j1, "01", "DRV01", "HAU001", "0"},
          {"KL", "CN260002", "DO", at(today, 0, 8, 20), "MF260001", "WPR 4471", j1, "02", "DRV01", "HAU001", "0"},
          {"KL", "CN260003", "CO", at(today, 4, 14, 0), "", "BKE 9021", j3, "01", "DRV02", "HAU002", "0"},
          {"KL", "CN260004", "DO", at(today, 6), "MF260002", "WPR 4471", j2, "01", "DRV01", "HAU001", "1"}}},
        {"JTRXDTL",
         {"BRANCH", "CSIGN_NO", "WEIGHT", "VOLUME"},
         {{"KL", "CN260001", 860.5, 4.2},
          {"KL", "CN260002", 95, 0.6},
          {"KL", "CN260003", 5400, 12.5},
          {"KL", "CN260004", 42000, 46}}},
        {"MFTLHDR",
         {"BRANCH", "MFT_NO", "TYPE", "ISSUE_DATE", "DEPT_DATE", "VEHICLE_NO", "DRIVER", "DRIVER_NAME", "DRIVER_IC"},
         {{"KL", "MF260001", "RO", at(today, 0, 9, 0), at(today, 0, 11, 0), "WPR 4471", "DRV01", "ROSLAN BIN HASSAN",
           "780312-10-5523"},
          {"KL", "MF260002", "DO", at(today, 6), at(today, 6), "WPR 4471", "DRV01", "ROSLAN BIN HASSAN",
           "780312-10-5523"}}},
        {"RELORD",
         {"BRANCH", "RONO", "MFT_NO", "DO_NO", "JOB_NO", "SUB_JOB", "VEHICLE_NO", "DRIVER_NAME", "DELINS", "ADDR1",
          "ADDR2", "ADDR3", "QTYOUT", "PACK_TYPE", "WEIGHTOUT"},
         {{"KL", "RO2601", "MF260001", "CN260001", j1, "01", "WPR 4471", "ROSLAN BIN HASSAN",
           "NORTHPORT CONTAINER YARD", "JALAN PELABUHAN UTARA", "42000 PELABUHAN KLANG", "SELANGOR", 40, "CT", 860.5},
          {"KL", "RO2602", "MF260001", "CN260002", j1, "02", "WPR 4471", "ROSLAN BIN HASSAN",
           "NORTHPORT CONTAINER YARD", "JALAN PELABUHAN UTARA", "42000 PELABUHAN KLANG", "SELANGOR", 6, "CT", 95}}},
        {"SCHDTL",
         {"BRANCH", "JOB_NO", "SUB_JOB", "DOC_ID", "DOC_DESC", "STATUS"},
         {{"KL", j1, "02", "IMMFT", "Manifest", 0}}},
        {"BOOKING",
         {"BRANCH",        "BOOKING_NO", "RECEIVED_ON",    "REQUIRE_DATE", "CUST_BOOKING_NO", "CUSTOMER_CODE",
          "CUSTOMER_NAME", "TRX_TYPE",   "TRPT_MODE",      "GOODS_DESC1",  "GOODS_DESC2",     "PACK_QTY",
          "PACK_TYPE",     "WEIGHT",     "WT_UNIT",        "VOLUME",       "VOL_UNIT",        "BOOKING_PERSON",
          "TEL",           "EMAIL",      "BOOKING_STATUS", "JOB_NO",       "BY_USER",         "INSTRUCTION"},
         {{"KL",
           "BK260301",
           at(today, 5, 9, 40),
           at(today, 0, 15, 0),
           "SM-PO-7781",
           "EXP001",
           "SERI MAJU ELECTRONICS SDN BHD",
           "2",
           "1",
           "32-BIT MICROCONTROLLERS",
           "IN ANTI-STATIC TRAYS",
           40,
           "CT",
           860.5,
           "KGM",
           4.2,
           "M3",
           "MS TAN MEI LING",
           "03-5511 2200",
           "logistics@serimaju.example",
           "CONFIRMED",
           j1,
           "ADMIN",
           "COLLECT FROM LOADING BAY 3; CALL ONE HOUR BEFORE ARRIVAL"},
          {"KL",
           "BK260302",
           at(today, 2, 11, 5),
           at(today, -4),
           "PP-2603-12",
           "EXP002",
           "PERDANA PALM OIL BHD",
           "2",
           "1",
           "CRUDE PALM OIL",
           "IN FLEXITANKS",
           2,
           "TK",
           42000,
           "KGM",
           46,
           "M3",
           "ENCIK RAHMAN",
           "03-2161 8800",
           "",
           "OPEN",
           "",
           "ADMIN",
           "FLEXITANKS TO BE HEATED BEFORE DISCHARGE"}}},
        {"BOOKINGDTL",
         {"BRANCH", "BOOKING_NO", "CONT_SIZE_CODE", "CONT_SIZE_NAME", "CONT_COUNT"},
         {{"KL", "BK260301", "40HC", "40 FT HIGH CUBE", 1}, {"KL", "BK260302", "20GP", "20 FT GENERAL PURPOSE", 2}}},
    };
}

// Holds the codes that the job rows refer to. In TRADER, category "3" has the hauliers that
// JTRXHDR names in SUBCONT, and "4" the agents that SEAFILE names in SHIP_AGENT. The full name of
// DRV01 is also written out in MFTLHDR and RELORD, so renaming that driver means changing those
// rows too.
std::vector<TableRows> sampleForwardingMasterRows(QDate today)
{
    // The SCN rows are found by the trip ids in SEAFILE and must repeat its vessel, voyage and
    // arrival. For MYPKG26031, addDays(5) at 06:00 is the same moment as at(today, -5, 6, 0)
    // there; the signs differ because at() counts backwards. A date column holds midnight, and its
    // time column holds the same day with the hour, so both move together. The second trip also
    // fills the F_ columns and has "F" in LOADVSL, which gives the sample one row of either kind.
    return {
        {"FTDRIVER", {"CODE", "FULLNAME"}, {{"DRV01", "ROSLAN BIN HASSAN"}, {"DRV02", "KUMAR A/L SUBRAMANIAM"}}},
        {"TRADER",
         {"BRANCH", "TRADER", "CATEGORY", "NAME", "ADDRESS1", "ADDRESS2", "ADDRESS3", "PERSON_IN_CHARGE", "FAX_NO"},
         {{"KL", "HAU001", "3", "CEPAT HAULAGE SDN BHD", "LOT 3, JALAN SUNGAI PINANG", "41200 KLANG", "SELANGOR",
           "MR LOH", ""},
          {"KL", "HAU002", "3", "UTARA TRANSPORT SDN BHD", "PLOT 88, PERAI INDUSTRIAL ESTATE", "13600 PERAI",
           "PULAU PINANG", "ENCIK ZAINAL", ""},
          {"KL", "SHP001", "4", "MEDITERRANEAN SHIPPING (M) SDN BHD", "LEVEL 8, WISMA MSC", "JALAN KASTAM",
           "42000 PELABUHAN KLANG", "MR ANDREW LIM", "03-3167 0000"},
          {"KL", "SHP002", "4", "EVERGREEN SHIPPING (M) SDN BHD", "SUITE 3A, MENARA EVERGREEN",
           "PERSIARAN RAJA MUDA MUSA", "42000 PELABUHAN KLANG", "MS JOANNE CHEW", "03-3168 1111"}}},
        {"SCN",
         {"BRANCH", "SCN", "V_TRIP_ID", "M_VESSEL", "M_VOYNO", "F_VESSEL", "F_VOYNO", "LOADVSL", "ETD_DATE", "ETD_TIME",
          "ETA_DATE", "ETA_TIME"},
         {{"KL", "S26031", "MYPKG26031", "MSC ANNA", "FA611W", "", "", "M", QDateTime(today.addDays(3), QTime(0, 0)),
           QDateTime(today.addDays(3), QTime(22, 0)), QDateTime(today.addDays(5), QTime(0, 0)),
           QDateTime(today.addDays(5), QTime(6, 0))},
          {"KL", "S26032", "MYPKG26032", "EVER GIVEN", "1025-089W", "KOTA PERDANA", "KP310N", "F",
           QDateTime(today.addDays(4), QTime(0, 0)), QDateTime(today.addDays(4), QTime(18, 0)),
           QDateTime(today.addDays(20), QTime(0, 0)), QDateTime(today.addDays(20), QTime(14, 0))}}},
    };
}

} // namespace darvolex::office
