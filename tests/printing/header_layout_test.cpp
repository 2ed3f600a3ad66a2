#include "printing/header_source.h"
#include "printing/job_form.h"
#include "printing/print_job.h"

#include "support/job_builder.h"
#include "support/office.h"

#include "form_row.h"

// One job with every header field at its longest, laid out through the job's own rows, checked row by row against
// the form's columns. Its one item is worth the whole invoice, so the page carries the whole of every value.

namespace darvolex::printing {
namespace {

/// A text of exactly `length` characters that starts with `tag`, so that a misplaced field shows whose it is.
QString filled(const char* tag, int length)
{
    QString text = QString::fromLatin1(tag);
    for (int digit = 1; text.size() < length; ++digit)
        text += QChar(u'0' + digit % 10);
    return text;
}

QString codes(const char* bytes, int length)
{
    return QString::fromLatin1(bytes, length);
}

/// The row with its printer codes written out, for readable failures.
std::string visible(const QString& text)
{
    std::string shown;
    for (const QChar character : text)
        shown += character < u' ' ? QStringLiteral("<%1>").arg(character.unicode(), 2, 16, QChar(u'0')).toStdString()
                                  : std::string(1, static_cast<char>(character.unicode()));
    return shown;
}

const QString kMasterOff = codes("\x1b!\0", 3);
const QString kTwelvePitch = codes("\x1bM", 2);

QString condensed(const QString& text)
{
    return codes("\x1bP\x1b"
                 "CF\x1b!\x04",
                 8)
           + text
           + codes("\x1bP\x1b"
                   "CF\x1bM \x1b!\0\x1bM",
                   13);
}

// The job's fields.
const QString kJobNo = QStringLiteral("K2/HQ/26/123456");
const QString kRoc = filled("ROC", 18);
const QString kExporterName = QStringLiteral("EX\x1bN") + filled("AME", 31);
const std::array kExporterAddress{filled("EA1-", 35), filled("EA2-", 35), filled("EA3-", 35), filled("EA4-", 35)};
const QString kConsigneeName = filled("CN", 35);
const std::array kConsigneeAddress{filled("CA1-", 35), filled("CA2-", 35), filled("CA3-", 35), filled("CA4-", 35)};
const QString kAuthCode = filled("AUTH", 14);
const QString kAgentName = filled("AN", 35);
const std::array kAgentAddress{filled("AA1-", 35), filled("AA2-", 35), filled("AA3-", 35), filled("AA4-", 35)};
const QString kStationName = filled("STATION", 30);
const std::array kStationLines{filled("SL1-", 40), filled("SL2-", 40), filled("SL3-", 40)};
const QString kReference811 = filled("R811-", 25);
const QString kReferenceKpw = filled("RKPW-", 20);
const QString kRegistrationNo = filled("REG", 35);
const QString kGoods1 = filled("GOODS1-", 70);
const QString kGoods2 = filled("GOODS2-", 70);

class HeaderLayout : public test::OnBothEngines
{
protected:
    HeaderLayout()
        : m_office(GetParam())
        , m_jobs(m_office.jobConnection())
        , m_master(m_office.masterConnection())
    {
        test::job(kJobNo, QStringLiteral("HQ"))
            .item({.description = QStringLiteral("GOODS"),
                   .tariffCode = QStringLiteral("0101.10 100"),
                   .amount = 1234567.89})
            .document(QStringLiteral("811"), kReference811)
            .document(QStringLiteral("KPW"), kReferenceKpw)
            .write(m_jobs);
        test::job(kJobNo, QStringLiteral("KL"))
            .registered(QStringLiteral("OTHER BRANCH"), QDate(2026, 12, 1))
            .write(m_jobs);
        writeJob();
        writeCodeTables();
    }

    void writeJob()
    {
        m_jobs.execute(QStringLiteral("UPDATE JOBFILE SET L_TRADER = 'EXP001', TRPT_MODE = '1', TOT_INV = 1234567.89, "
                                      "TOT_RATE = 123.4567, NOOFCOPIES = 11, GOOD_DESC1 = ?, GOOD_DESC2 = ? "
                                      "WHERE BRANCH = 'HQ'"),
                       {kGoods1, kGoods2});
        m_jobs.execute(QStringLiteral("UPDATE C2DTLS SET AGENTS = 'AGT001', ORIGIN = 'MY', AMT_CURR = 'USD', "
                                      "REC_AMT = 123456789.12, EXP_DATE = ?, PAY_CTY = 'JP', WEIGHT = 1234567.8912, "
                                      "WT_UNIT = 'KGM', VOLUME = 98765.4321, VOL_UNIT = 'MTQ', PACK_QTY = 1234, "
                                      "PACK_TYPE = 'PL' WHERE BRANCH = 'HQ'"),
                       {Moment{QDate(2026, 12, 28)}});
        const auto party = [&](const char* category, const QString& name, const auto& address) {
            m_jobs.execute(QStringLiteral("UPDATE JOBTRD SET NAME = ?, ADDRESS1 = ?, ADDRESS2 = ?, ADDRESS3 = ?, "
                                          "ADDRESS4 = ?, ROC_NO = ? WHERE BRANCH = 'HQ' AND CATEGORY = ?"),
                           {name, address[0], address[1], address[2], address[3], kRoc, QString::fromLatin1(category)});
        };
        party("2", kExporterName, kExporterAddress);
        party("1", kConsigneeName, kConsigneeAddress);
        m_jobs.execute(
            QStringLiteral("UPDATE SMKSEA SET VESSEL_ID = 'VSL000001', VOYAGE_NO = 'VOY123', "
                           "SCN_NO = 'SCN001', LOAD_PORT = 'MYPKG', DISC_PORT = 'SGSIN', VIA_PORT = 'LKCMB', "
                           "FINAL_PORT = 'SG' WHERE BRANCH = 'HQ'"));
        // An answer that did not register the job comes before the one that did.
        m_jobs.execute(QStringLiteral("INSERT INTO RESPONSEK2 (BRANCH, JOB_NO, DECL_TYPE, REGISTED, AA_REGNO, AA_DATE, "
                                      "AA_TIME, STATUS) VALUES ('HQ', ?, 'CD2', 0, 'NOT YET', ?, '09:00', '99'), "
                                      "('HQ', ?, 'CD2', 1, ?, ?, '14:05', '88+D')"),
                       {kJobNo, Moment{QDate(2026, 12, 20)}, kJobNo, kRegistrationNo, Moment{QDate(2026, 12, 24)}});
    }

    void writeCodeTables()
    {
        m_master.execute(
            QStringLiteral("INSERT INTO TRADER (BRANCH, TRADER, ORG_TYPE, AUTH_CODE, NAME, ADDRESS1, "
                           "ADDRESS2, ADDRESS3, ADDRESS4) VALUES ('HQ', 'EXP001', 'C', '', 'ACME', '', "
                           "'', '', ''), ('HQ', 'AGT001', '', ?, ?, ?, ?, ?, ?), ('KL', 'AGT001', 'X', "
                           "'OTHER', 'OTHER', '', '', '', '')"),
            {kAuthCode, kAgentName, kAgentAddress[0], kAgentAddress[1], kAgentAddress[2], kAgentAddress[3]});
        m_master.execute(QStringLiteral("INSERT INTO STATION (CODE, DESC1, LINE_4, K2_LINE1, K2_LINE2, K2_LINE3) "
                                        "VALUES ('W01', ?, 'L4CD', ?, ?, ?)"),
                         {kStationName, kStationLines[0] + QStringLiteral("\r\nSECOND LINE"), kStationLines[1],
                          kStationLines[2] + QStringLiteral("\r\nX")});
        m_master.execute(QStringLiteral("DELETE FROM COUNTRY WHERE CODE IN ('MY', 'SG', 'JP')"));
        m_master.execute(QStringLiteral("DELETE FROM PACKAGE WHERE CODE = 'PL'"));
        m_master.execute(QStringLiteral("INSERT INTO COUNTRY (CODE, DESC1) VALUES ('MY', 'MALAYSIA FEDERATION'), "
                                        "('SG', 'SINGAPORE REPUBLIC OF'), ('JP', 'JAPAN EMPIRE OF THE SUN')"));
        m_master.execute(QStringLiteral("INSERT INTO VESSEL (VSL_ID, DESC1) VALUES ('VSL000001', "
                                        "'OCEAN STAR OF THE EAST')"));
        m_master.execute(QStringLiteral("INSERT INTO PORT (CODE, DESC1) VALUES ('MYPKG', 'PORT KLANG WESTPORTS'), "
                                        "('SGSIN', 'SINGAPORE PSA TERMINAL'), ('LKCMB', 'COLOMBO SOUTH HARBOUR')"));
        m_master.execute(QStringLiteral("INSERT INTO PACKAGE (CODE, DESC1) VALUES ('PL', 'PALLETISED CARGO')"));
    }

    test::Office m_office;
    data::Connection m_jobs;
    data::Connection m_master;
};

// The header alone: the item block is left empty.
class HeaderOnly : public JobForm
{
public:
    using JobForm::JobForm;
    void items(PageBuffer&, const MainPage&) override {}
};

/// Rows 1 to 29 of a main page (`sheet` false) or of a continuation sheet, composed by hand from the form's columns.
std::vector<QString> expectedRows(bool sheet, int page, int pageCount)
{
    const QString pageNo = QString::number(page);
    std::vector<Texts> rows(30);
    rows[1] = sheet ? Texts{{1, kTwelvePitch}} : Texts{{1, kMasterOff}, {5, kTwelvePitch}};
    rows[2] = {{37, u'C' + kRoc}};
    rows[4] = {{10, QStringLiteral("EX NAME") + kExporterName.mid(7) + QString(5, u' ')}};
    rows[5] = {{10, kExporterAddress[0] + QString(5, u' ')},
               {53, QStringLiteral("24/12/2026")},
               {64, u'\x0e' + kRegistrationNo + u'\x14'}};
    rows[6] = {{10, kExporterAddress[1] + QString(5, u' ')}, {53, QStringLiteral("14:05")}};
    rows[7] = {{10, kExporterAddress[2] + u' ' + kExporterAddress[3]},
               {53, QStringLiteral("PAGE :%1/%2").arg(pageNo).arg(pageCount)}};
    rows[8] = {{64, kStationName}, {90, QStringLiteral(" L4CD")}};
    rows[9] = {{0, kJobNo}};
    rows[10] = {{10, kConsigneeName + QString(5, u' ')}, {73, condensed(kStationLines[0].left(35))}};
    rows[11] = {{0, QStringLiteral("Page ") + (page < 10 ? pageNo + u' ' : pageNo)},
                {10, kConsigneeAddress[0] + QString(5, u' ')},
                {73, condensed(kStationLines[1].left(35))}};
    rows[12] = {{0, QStringLiteral("Code:88+D")},
                {10, kConsigneeAddress[1] + QString(5, u' ')},
                {73, condensed(kStationLines[2].left(35))}};
    rows[13] = {{0, QStringLiteral("Salinan:12")}, {10, kConsigneeAddress[2] + u' ' + kConsigneeAddress[3]}};
    rows[14] = {{37, kAuthCode}};
    rows[15] = {{69, condensed((kReference811 + u'/' + kReferenceKpw).left(37))}};
    rows[16] = {{10, kAgentName + QString(5, u' ')}};
    rows[17] = {{10, kAgentAddress[0] + QString(5, u' ')},
                {53, QStringLiteral("MALAYSIA FEDERA")},
                {69, QStringLiteral(" MY")},
                {75, QStringLiteral("SINGAPORE REPUB")},
                {92, QStringLiteral(" SG")}};
    rows[18] = {{10, kAgentAddress[1] + QString(5, u' ')}};
    rows[19] = {{10, kAgentAddress[2] + QStringLiteral(", ") + kAgentAddress[3]},
                {61, QStringLiteral("USD")},
                {69, QStringLiteral("123456789.12")}};
    rows[21] = {{10, QStringLiteral("1")}, {37, QStringLiteral("28/12/2026")}};
    // The long reference prints condensed, and the rest of the row moves right; the places' codes overwrite the last
    // two codes of its wrapper.
    rows[23] = {{10, condensed(QStringLiteral("OCEAN STAR OF THE/VOY123   "))},
                {56, kMasterOff + kTwelvePitch + QStringLiteral("PORT KLANG WEST")},
                {76, QStringLiteral(" MYPKG")},
                {87, QStringLiteral("JAPAN EMPIRE OF")},
                {106, QStringLiteral(" JP")}};
    rows[25] = {{10, QStringLiteral("SINGAPORE PSA ")},   {24, QStringLiteral(" SGSIN")},
                {31, QStringLiteral("COLOMBO SOUTH ")},   {46, QStringLiteral(" LKCMB")},
                {52, QStringLiteral("1234567.8912/KGM")}, {67, QStringLiteral(" 98765.4321/MTQ")}};
    rows[27] = {{1, codes("\x1bg", 2)}};
    if (!sheet) {
        rows[21].insert(rows[21].end(), {{53, QStringLiteral("123.4567")},
                                         {67, QStringLiteral("  152415677.63")},
                                         {82, QStringLiteral("12345678901.23")}});
        rows[23].push_back({111, QStringLiteral("98765432109.87")});
        rows[25].push_back({85, QStringLiteral("12345678.90")});
        rows[28] = {{30, QStringLiteral("1234 PALLETIS")}, {49, kGoods1}};
        rows[29] = {{49, kGoods2}};
    }
    std::vector<QString> lines;
    for (const Texts& texts : rows)
        lines.push_back(row(texts));
    return lines;
}

TEST_P(HeaderLayout, PlacesEveryFieldAtItsLongestInItsColumnsOnThePageAndTheSheet)
{
    const PrintSettings settings{.forwardingAgent = true};
    const PrintRequest request{QStringLiteral("HQ"), kJobNo, QString(), QStringLiteral("W01")};
    PrintErrors errors;
    PrintLookups lookups(m_jobs, m_master, QStringLiteral("HQ"), true, errors);
    auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), kJobNo);
    ASSERT_TRUE(rows.has_value());
    const PreparedForm form = prepareForm(*rows, request, settings, lookups, errors);
    const HeaderValues values{12345678901.23, 98765432109.87, 12345678.90};
    HeaderOnly parts(form, readHeaderParties(*rows, request, settings, lookups, form.copyNumber, values),
                     readHeaderGoods(*rows, settings, false, lookups, values), errors);

    const QStringList lines = QString::fromLatin1(layoutForm(form.job, parts, errors)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 70 + 1);
    const std::vector<QString> main = expectedRows(false, 1, 1);
    for (int row = 1; row <= 29; ++row)
        EXPECT_EQ(visible(lines.at(row - 1)), visible(main[row].isEmpty() ? QStringLiteral(" ") : main[row]))
            << "row " << row;

    PageBuffer sheet(errors);
    sheet.clear(true);
    parts.sheetHeader(sheet, 12, 14);
    EXPECT_EQ(sheet.line(), 28);
    const std::vector<QString> repeated = expectedRows(true, 12, 14);
    for (int row = 1; row <= 29; ++row)
        EXPECT_EQ(visible(sheet.lineText(row)), visible(repeated[row])) << "sheet row " << row;
    EXPECT_TRUE(errors.isEmpty()) << errors.text().toStdString();
}

DARVOLEX_ON_BOTH_ENGINES(HeaderLayout);

TEST(HeaderOfAPage, LeavesAPageWithoutItsShareOfTheInvoiceBlankAndGoesOnFromLine1)
{
    const PreparedForm form;
    HeaderParties parties;
    parties.totalInvoice = 0.0;
    PrintErrors errors;
    HeaderOnly parts(form, parties, {}, errors);
    PageBuffer page(errors);
    page.clear(true);
    parts.header(page, {1, true, true, 1, 1, 75}, 1);
    EXPECT_EQ(page.line(), 1);
    EXPECT_EQ(page.lastLine(), 0);
    EXPECT_TRUE(errors.text().contains(u", Module : FormHeader, Source : ")) << errors.text().toStdString();
}

} // namespace
} // namespace darvolex::printing
