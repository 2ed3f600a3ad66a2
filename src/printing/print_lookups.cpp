/*
 * Answers the form's questions from two databases: code tables, stations, staff and traders come
 * from the master connection, customs responses from the jobs connection. Simple queries go
 * through master(), which turns a thrown Error into an entry in the shared PrintErrors and an
 * empty recordset, so the methods built on it treat a failure and a missing row alike. dutyType,
 * registration and trader catch for themselves, and hasTariffRow lets the Error out to its caller.
 * Units of quantity are kept between calls in a hash filled on first use; the other answers are
 * read anew each time.
 */
#include "printing/print_lookups.h"

#include "platform/values/text.h"
#include "printing/text_fields.h"
#include "shared/branch_traders.h"

namespace darvolex::printing {

// The error list is held by reference, so it must outlive this object.
PrintLookups::PrintLookups(data::Connection jobs, data::Connection master, QString branch, bool newAhtn,
                           PrintErrors& errors)
    : m_jobs(std::move(jobs))
    , m_master(std::move(master))
    , m_branch(std::move(branch))
    , m_newAhtn(newAhtn)
    , m_errors(errors)
{
}

// `step` is the label under which a failure is entered; apart from that entry the caller sees
// nothing but an empty recordset.
data::Recordset PrintLookups::master(QStringView step, const QString& sql, const data::Params& params)
{
    try {
        return m_master.query(sql, params);
    } catch (const Error& error) {
        m_errors.add(step, error);
        return {};
    }
}

// No row, a failed query and a blank column all give the same empty text.
QString PrintLookups::firstText(QStringView step, const QString& sql, const data::Params& params, const QString& column)
{
    const data::Recordset rows = master(step, sql, params);
    return rows.isEmpty() ? QString() : trim(rows.text(column));
}

QString PrintLookups::tariffUnit(const QString& code)
{
    // The leading letter keeps the tariffs apart in the one hash: code 1234 is stored as T1234
    // here, but under A or S in ahtnUnit.
    const QString key = u'T' + code;
    // An empty answer is stored too, so a missing code or a failed query is asked for, and entered
    // as an error, once and not again for the next item with that code.
    if (!m_units.contains(key))
        m_units.insert(key, firstText(u"GetTCUnit", QStringLiteral("SELECT TC_UNIT FROM TARIFF WHERE TC_CODE = ?"),
                                      {code}, QStringLiteral("TC_UNIT")));
    return m_units.value(key);
}

QString PrintLookups::ahtnUnit(const QString& code, const QString& subCode)
{
    // The line break parts code and sub code, so that 12 with 34 and 123 with 4 get different
    // keys. The sub code is trimmed as in the query below, so padded spellings share one entry.
    const QString key = m_newAhtn ? u'A' + code : u'S' + code + u'\n' + trim(subCode);
    if (m_units.contains(key))
        return m_units.value(key);
    const QString unit =
        m_newAhtn
            ? firstText(u"GetTCUnitAHTN", QStringLiteral("SELECT TC_UNIT FROM TARIFF_AHTN WHERE TC_CODE = ?"), {code},
                        QStringLiteral("TC_UNIT"))
            : firstText(u"GetTCUnitAHTN",
                        QStringLiteral("SELECT TC_UNIT FROM TARIFF_AHTN_ITEM WHERE TC_CODE = ? AND TC_SUBCODE = ?"),
                        {code, trim(subCode)}, QStringLiteral("TC_UNIT"));
    m_units.insert(key, unit);
    return unit;
}

QString PrintLookups::dutyType(const QString& code)
{
    try {
        const data::Recordset rows =
            m_master.query(QStringLiteral("SELECT EXP_TYPE FROM TARIFF WHERE TC_CODE = ?"), {code});
        const QString type = rows.isEmpty() ? QString() : trim(rows.text(QStringLiteral("EXP_TYPE")));
        // No row and a blank type both mean "1", while a failed query gives the empty text below,
        // so a caller can tell the default from a failure.
        return type.isEmpty() ? QStringLiteral("1") : type;
    } catch (const Error& error) {
        m_errors.add(u"C2GetTariff", error);
        return {};
    }
}

bool PrintLookups::hasTariffRow(const QString& hsType, const QString& hsCode, const QString& ahtnCode,
                                const QString& subCode)
{
    // Nothing is caught here, because false has to mean that the code is absent; a swallowed
    // failure would look the same.
    if (hsType == u"P")
        return !m_master.query(QStringLiteral("SELECT 1 FROM TARIFF WHERE TC_CODE = ?"), {hsCode}).isEmpty();
    if (m_newAhtn)
        return !m_master.query(QStringLiteral("SELECT 1 FROM TARIFF_AHTN WHERE TC_CODE = ?"), {ahtnCode}).isEmpty();
    return !m_master
                .query(QStringLiteral("SELECT 1 FROM TARIFF_AHTN_ITEM WHERE TC_CODE = ? AND TC_SUBCODE = ?"),
                       {ahtnCode, subCode})
                .isEmpty();
}

Staff PrintLookups::staff(const QString& code)
{
    const data::Recordset rows =
        master(u"GetStaff", QStringLiteral("SELECT NAME, LEVEL, NRIC FROM STAFF WHERE CODE = ?"), {code});
    if (rows.isEmpty())
        return {};
    return {trim(rows.text(QStringLiteral("NAME"))), trim(rows.text(QStringLiteral("LEVEL"))),
            trim(rows.text(QStringLiteral("NRIC")))};
}

Registration PrintLookups::registration(const QString& jobNo)
{
    try {
        // Rows with a non-zero REGISTED sort first, null counting as 0, and ROW_ID decides among
        // equals. With REGISTED 0, 1, 1 on rows 5, 6, 7, the answer comes from row 6.
        const data::Recordset rows =
            m_jobs.query(QStringLiteral("SELECT AA_REGNO, AA_DATE, AA_TIME, STATUS FROM RESPONSEK2 "
                                        "WHERE BRANCH = ? AND JOB_NO = ? AND DECL_TYPE = 'CD2' "
                                        "ORDER BY CASE WHEN COALESCE(REGISTED, 0) <> 0 THEN 0 ELSE 1 END, ROW_ID"),
                         {m_branch, jobNo});
        if (rows.isEmpty())
            return {};
        // changeDate enters an unreadable date itself and gives blank, so the number, time and
        // status still reach the form.
        return {trim(rows.text(QStringLiteral("AA_REGNO"))),
                changeDate(rows.value(QStringLiteral("AA_DATE")), m_errors), trim(rows.text(QStringLiteral("AA_TIME"))),
                trim(rows.text(QStringLiteral("STATUS")))};
    } catch (const Error& error) {
        m_errors.add(u"GetCustomInfo", error);
        return {};
    }
}

QString PrintLookups::packageDescription(const QString& code)
{
    // The cut comes after firstText has trimmed, so leading blanks do not use up the 8 characters.
    return firstText(u"GetPackDesc", QStringLiteral("SELECT DESC1 FROM PACKAGE WHERE CODE = ?"), {code},
                     QStringLiteral("DESC1"))
        .left(8);
}

QString PrintLookups::countryDescription(const QString& code)
{
    return firstText(u"GetCtCodeDesc", QStringLiteral("SELECT DESC1 FROM COUNTRY WHERE CODE = ?"), {code},
                     QStringLiteral("DESC1"));
}

QString PrintLookups::vesselName(const QString& vesselId)
{
    if (trim(vesselId).isEmpty())
        return {};
    return firstText(u"FormHeader", QStringLiteral("SELECT DESC1 FROM VESSEL WHERE VSL_ID = ?"), {vesselId},
                     QStringLiteral("DESC1"))
        .left(17);
}

QString PrintLookups::placeDescription(const QString& code, bool fromStations)
{
    if (code.isEmpty())
        return {};
    // A table name cannot be a bound parameter, so both statements are written out and only the
    // code is bound.
    return firstText(u"FormHeader",
                     fromStations ? QStringLiteral("SELECT DESC1 FROM STATION WHERE CODE = ?")
                                  : QStringLiteral("SELECT DESC1 FROM PORT WHERE CODE = ?"),
                     {code}, QStringLiteral("DESC1"));
}

TraderRow PrintLookups::trader(const QString& code)
{
    try {
        const BranchTraders traders = BranchTraders::read(
            m_master, m_branch,
            QStringLiteral("TRADER, AUTH_CODE, NAME, ORG_TYPE, ADDRESS1, ADDRESS2, ADDRESS3, ADDRESS4"), {code});
        const std::vector<Value>* found = traders.find(code);
        if (!found)
            return {};
        const auto field = [&](const char* column) { return trim(traders.text(*found, QString::fromLatin1(column))); };
        // The values follow the member order of TraderRow, with the organisation type before the
        // name, although the column list above has them the other way round.
        return {field("AUTH_CODE"),
                field("ORG_TYPE"),
                field("NAME"),
                {field("ADDRESS1"), field("ADDRESS2"), field("ADDRESS3"), field("ADDRESS4")}};
    } catch (const Error& error) {
        m_errors.add(u"FormHeader", error);
        return {};
    }
}

std::optional<TraderRow> PrintLookups::profile()
{
    const data::Recordset rows =
        master(u"FormHeader", QStringLiteral("SELECT * FROM PROFILE WHERE BRANCH = ?"), {m_branch});
    if (rows.isEmpty())
        return std::nullopt;
    const auto field = [&](const char* column) { return trim(rows.text(QString::fromLatin1(column))); };
    // The organisation type stays empty for a profile, and the name is filled from CTRL_CHAR.
    TraderRow row{field("AGENT_CODE"), {}, field("CTRL_CHAR"), {}};
    // Unlike the fields above, the address lines are not trimmed. The columns count from 1, the
    // array from 0.
    for (int i = 0; i < 4; ++i)
        row.address[i] = rows.text(QStringLiteral("ADDRESS%1").arg(i + 1));
    return row;
}

std::pair<QString, QString> PrintLookups::stationName(const QString& code)
{
    const data::Recordset rows =
        master(u"FormHeader", QStringLiteral("SELECT DESC1, LINE_4 FROM STATION WHERE CODE = ?"), {code});
    if (rows.isEmpty())
        return {};
    return {trim(rows.text(QStringLiteral("DESC1"))), trim(rows.text(QStringLiteral("LINE_4")))};
}

bool PrintLookups::takesVesselClauses(const QString& code)
{
    const data::Recordset rows =
        master(u"ProcessItem", QStringLiteral("SELECT W_VESSEL FROM STATION WHERE CODE = ?"), {code});
    return !rows.isEmpty() && rows.value(QStringLiteral("W_VESSEL")).number() != 0;
}

std::array<QString, 3> PrintLookups::stationLines(const QString& code)
{
    const data::Recordset rows = master(
        u"FormHeader", QStringLiteral("SELECT K2_LINE1, K2_LINE2, K2_LINE3 FROM STATION WHERE CODE = ?"), {code});
    if (rows.isEmpty())
        return {};
    std::array<QString, 3> lines;
    // mLine with 1 keeps what stands before the first carriage return, so a column holding several
    // lines cannot spill into the next one.
    for (int i = 0; i < 3; ++i)
        lines[i] = trim(mLine(rows.text(QStringLiteral("K2_LINE%1").arg(i + 1)), 1));
    return lines;
}

} // namespace darvolex::printing
