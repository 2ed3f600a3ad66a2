/*
 * Reads all the rows that a job's summary is made from, and defines the keys under which tariff
 * units are filed. readPreviewRows reads the header first, because its transport mode decides
 * which transport table is read and whether vessels are needed. The job's own rows are selected by
 * bound branch and job number, while the code tables are read whole. Last, tariffUnits walks the
 * items and looks up each one's tariff; code that reads the resulting map must build its keys with
 * classificationCode and tariffKey as well.
 */
#include "joblist/job_preview.h"

#include "platform/values/text.h"
#include "shared/recordset_access.h"

#include <array>

namespace darvolex::joblist {

namespace {

struct TransportQuery {
    const char* mode;
    const char* sql;
};

// Each query names just the columns its table is asked for, and DISC_PORT is in all three because
// the summary prints it for every mode. A column that transportLines reads for a mode must be
// listed in that mode's query.
const std::array kTransport{
    TransportQuery{"1", "SELECT HOUSE_BL, OCEAN_BL, VOYAGE_NO, LOAD_PORT, VESSEL_ID, DISC_PORT FROM SMKSEA"},
    TransportQuery{"3", "SELECT HOUSE_BL, OCEAN_BL, EXIT_PORT, DISC_PORT FROM SMKLAND"},
    TransportQuery{"4", "SELECT EXIT_PORT, DISC_PORT FROM SMKAIR"},
};

// Starts with a blank since it is joined directly to a SELECT. Its two marks are bound in the
// order branch, job number, as readPreviewRows fills its parameters.
const QString kJobOfBranch = QStringLiteral(" WHERE BRANCH = ? AND JOB_NO = ?");

// A mode outside the table gives a default-made record set and runs no query.
data::Recordset transportRow(const QString& mode, const data::Params& job)
{
    for (const TransportQuery& query : kTransport)
        if (mode == QLatin1String(query.mode))
            return OpenRecordset(QLatin1String(query.sql) + kJobOfBranch + " AND TRX_TYPE = 'K2'", job);
    return {};
}

// The tariff that classifies an item: the HS tariff for type "P", else one of the two AHTN tariffs.
data::Recordset tariffRow(const data::Recordset& item, bool newAhtn)
{
    const QString code = classificationCode(item);
    if (item.text("HS_TYPE") == u"P")
        return OpenMasterRecordset("SELECT TC_QTYUNIT FROM TARIFF WHERE TC_CODE = ?", {code});
    if (newAhtn)
        return OpenMasterRecordset("SELECT TC_QTYUNIT FROM TARIFF_AHTN WHERE TC_CODE = ?", {code});
    return OpenMasterRecordset("SELECT TC_QTYUNIT FROM TARIFF_AHTN_ITEM WHERE TC_CODE = ? AND TC_SUBCODE = ?",
                               {code, item.text("HS_SUB")});
}

// A unit is looked up once for each key, however many items share it. A code that the tariff does
// not hold gets no entry, so readers of the map must expect a missing key. The walk leaves `items`
// past its last row, and whoever reads them next has to move back to the first.
std::map<QString, QString> tariffUnits(data::Recordset& items, bool newAhtn)
{
    std::map<QString, QString> units;
    for (items.moveFirst(); items.hasCurrent(); items.moveNext()) {
        const QString key = tariffKey(classificationCode(items), items.text("HS_SUB"));
        if (units.contains(key))
            continue;
        data::Recordset tariff = tariffRow(items, newAhtn);
        if (!tariff.isEmpty()) {
            tariff.moveFirst();
            units[key] = tariff.text("TC_QTYUNIT");
        }
    }
    return units;
}

} // namespace

QString tariffKey(const QString& code, const QString& subCode)
{
    // The line feed keeps the two parts apart: code "12" with sub code "3" and code "1" with sub
    // code "23" would both read "123" without it.
    return textKey(code) + u'\n' + textKey(subCode);
}

QString classificationCode(const data::Recordset& item)
{
    // tariffRow makes the same test on HS_TYPE to choose the table. The two must agree, or a code
    // would be looked up in the wrong tariff.
    return item.text("HS_TYPE") == u"P" ? item.text("HS_CODE") : item.text("AHTN_CODE");
}

PreviewRows readPreviewRows(const QString& branch, const QString& jobNo, bool newAhtn)
{
    const data::Params job{branch, jobNo};
    PreviewRows rows;
    // The inner join means that a job without a C2DTLS row gives no header either, and so counts
    // as not found.
    rows.header = OpenRecordset(
        "SELECT jobfile.TRPT_MODE, jobfile.GOOD_DESC1, jobfile.GOOD_DESC2, jobfile.TOT_INV, jobfile.TOT_CURR,"
        " jobfile.TOT_RATE, jobfile.INCOTERM, jobfile.MARKING, c2dtls.SEND_STATION, c2dtls.PACK_QTY,"
        " c2dtls.PACK_TYPE, c2dtls.WEIGHT, c2dtls.WT_UNIT, c2dtls.VOLUME, c2dtls.VOL_UNIT, c2dtls.EXP_DATE,"
        " c2dtls.INV_NO, c2dtls.INV_DATE, c2dtls.PAY_CTY FROM JOBFILE jobfile INNER JOIN C2DTLS c2dtls"
        " ON jobfile.JOB_NO = c2dtls.JOB_NO AND jobfile.BRANCH = c2dtls.BRANCH"
        " WHERE jobfile.BRANCH = ? AND jobfile.JOB_NO = ? AND jobfile.SMK_TYPE = '2'",
        job);
    if (rows.header.isEmpty())
        return rows;
    rows.header.moveFirst();
    rows.traders = OpenRecordset("SELECT * FROM JOBTRD" + kJobOfBranch + " AND SMK_TYPE = 'K2'", job);
    rows.transport = transportRow(trim(rows.header.text("TRPT_MODE")), job);
    rows.documents = OpenRecordset("SELECT * FROM C2DOC" + kJobOfBranch, job);
    rows.containers = OpenRecordset("SELECT CT_NO FROM JCONTAINE" + kJobOfBranch + " AND TRX_TYPE = 'K2'", job);
    rows.items = OpenRecordset("SELECT * FROM C2ITEM" + kJobOfBranch, job);
    rows.charges = OpenRecordset("SELECT * FROM JWRKNOTE" + kJobOfBranch + " AND SMK_TYPE = 'K2'", job);
    rows.stations = OpenMasterRecordset("SELECT CODE, DESC1 FROM STATION");
    rows.packages = OpenMasterRecordset("SELECT CODE, DESC1 FROM PACKAGE");
    rows.countries = OpenMasterRecordset("SELECT CODE, DESC1 FROM COUNTRY");
    // The vessel table serves only to name the vessel of a sea job, so it is left unread for the
    // other modes and when there is no transport row.
    if (!rows.transport.isEmpty() && trim(rows.header.text("TRPT_MODE")) == u"1")
        rows.vessels = OpenMasterRecordset("SELECT VSL_ID, DESC1 FROM VESSEL");
    rows.tariffUnits = tariffUnits(rows.items, newAhtn);
    return rows;
}

} // namespace darvolex::joblist
