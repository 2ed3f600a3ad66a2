#include "printing/header_source.h"

#include "support/job_builder.h"
#include "support/office.h"

namespace darvolex::printing {
namespace {

class HeaderSource : public test::OnBothEngines
{
protected:
    HeaderSource()
        : m_office(GetParam())
        , m_jobs(m_office.jobConnection())
        , m_master(m_office.masterConnection())
        , m_lookups(m_jobs, m_master, QStringLiteral("HQ"), true, m_errors)
    {
        test::job(QStringLiteral("J1"), QStringLiteral("HQ"))
            .exporter(QStringLiteral("EXP1"), QStringLiteral("ACME SDN BHD"))
            .consignee(QStringLiteral("SG TRADING"), QStringLiteral("SG"))
            .document(QStringLiteral("811"), QStringLiteral("PERMIT-9"))
            .write(m_jobs);
        m_jobs.execute(QStringLiteral("UPDATE SMKSEA SET LOAD_PORT = 'MYPKG', DISC_PORT = 'SGSIN', VIA_PORT = NULL, "
                                      "VESSEL_ID = 'V1', VOYAGE_NO = 'V12', FINAL_PORT = 'SG' WHERE BRANCH = 'HQ'"));
        m_jobs.execute(QStringLiteral("UPDATE C2DTLS SET ORIGIN = 'MY', PAY_CTY = 'SG', PACK_QTY = 10, "
                                      "PACK_TYPE = 'Q9' WHERE BRANCH = 'HQ'"));
        m_jobs.execute(QStringLiteral("UPDATE JOBFILE SET L_TRADER = 'EXP1' WHERE BRANCH = 'HQ'"));
        m_master.execute(QStringLiteral("INSERT INTO TRADER (BRANCH, TRADER, ORG_TYPE, NAME) VALUES ('HQ', 'EXP1', "
                                        "'C', 'ACME'), ('KL', 'EXP1', 'X', 'OTHER')"));
        m_master.execute(QStringLiteral("INSERT INTO PROFILE (BRANCH, AGENT_CODE, CTRL_CHAR, ADDRESS1) VALUES ('HQ', "
                                        "'AG01', 'OUR AGENCY', 'LEVEL 3')"));
        m_master.execute(QStringLiteral("INSERT INTO VESSEL (VSL_ID, DESC1) VALUES ('V1', 'OCEAN STAR')"));
        m_master.execute(QStringLiteral("INSERT INTO PORT (CODE, DESC1) VALUES ('MYPKG', 'PORT KLANG'), "
                                        "('SGSIN', 'SINGAPORE')"));
        m_master.execute(QStringLiteral("INSERT INTO PACKAGE (CODE, DESC1) VALUES ('Q9', 'CARTONS EXPORT')"));
    }

    test::Office m_office;
    data::Connection m_jobs;
    data::Connection m_master;
    PrintErrors m_errors;
    PrintLookups m_lookups;
};

TEST_P(HeaderSource, ReadsPartiesReferencesAndPlacesOfTheBranchsJob)
{
    auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J1"));
    ASSERT_TRUE(rows.has_value());
    const PrintRequest request{QStringLiteral("HQ"), QStringLiteral("J1"), QString(), QStringLiteral("W01")};
    const HeaderParties parties = readHeaderParties(*rows, request, {}, m_lookups, 2, {50, 0, 0});
    EXPECT_EQ(parties.exporterId, QStringLiteral("C123456-A"));
    EXPECT_EQ(parties.exporter.name, QStringLiteral("ACME SDN BHD"));
    EXPECT_EQ(parties.consignee.name, QStringLiteral("SG TRADING"));
    EXPECT_EQ(parties.consignee.address[0], QStringLiteral("8 JURONG PORT ROAD"));
    EXPECT_EQ(parties.agentCode, QStringLiteral("AG01"));
    EXPECT_EQ(parties.agent.name, QStringLiteral("OUR AGENCY"));
    EXPECT_EQ(parties.agent.address[0], QStringLiteral("LEVEL 3"));
    EXPECT_EQ(parties.reference811, QStringLiteral("PERMIT-9"));
    EXPECT_TRUE(parties.referenceKpw.isEmpty());
    EXPECT_EQ(parties.originCode, QStringLiteral("MY"));
    EXPECT_EQ(parties.destinationCode, QStringLiteral("SG"));
    EXPECT_EQ(parties.copyNumber, 2);
    EXPECT_EQ(parties.insurance, 50);

    const HeaderGoods goods = readHeaderGoods(*rows, {}, false, m_lookups, {0, 10, 20});
    EXPECT_EQ(goods.transportReference, QStringLiteral("OCEAN STAR/V12"));
    EXPECT_EQ(goods.loadPortName, QStringLiteral("PORT KLANG"));
    EXPECT_EQ(goods.dischargePortName, QStringLiteral("SINGAPORE"));
    EXPECT_TRUE(goods.viaPortCode.isEmpty() && goods.viaPortName.isEmpty());
    EXPECT_EQ(goods.payCountryCode, QStringLiteral("SG"));
    EXPECT_EQ(goods.packages, QStringLiteral("10 CARTONS"));
    EXPECT_EQ(goods.fob, 20);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
}

TEST_P(HeaderSource, NamesTheFirstRowThatTheHeaderNeedsAndTheJobLacks)
{
    const PrintRequest request{QStringLiteral("HQ"), QStringLiteral("J1"), QString(), QStringLiteral("W01")};
    const auto missing = [&](const PrintSettings& settings) {
        auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J1"));
        return rows ? readHeaderParties(*rows, request, settings, m_lookups, 1, {}).missing : MissingRow::None;
    };
    m_jobs.execute(QStringLiteral("UPDATE C2DTLS SET AGENTS = 'NONE' WHERE BRANCH = 'HQ'"));
    EXPECT_EQ(missing({}), MissingRow::None);
    // Each step removes a row that the form reads earlier than the one before.
    m_jobs.execute(QStringLiteral("DELETE FROM SMKSEA WHERE BRANCH = 'HQ'"));
    EXPECT_EQ(missing({}), MissingRow::Transport);
    m_master.execute(QStringLiteral("DELETE FROM PROFILE WHERE BRANCH = 'HQ'"));
    EXPECT_EQ(missing({}), MissingRow::Profile);
    // A forwarding agent that the traders list lacks prints empty: only the branch's own profile is required.
    EXPECT_EQ(missing({.forwardingAgent = true}), MissingRow::Transport);
    m_jobs.execute(QStringLiteral("DELETE FROM JOBTRD WHERE BRANCH = 'HQ' AND CATEGORY = '1'"));
    EXPECT_EQ(missing({}), MissingRow::Consignee);
    m_jobs.execute(QStringLiteral("DELETE FROM JOBTRD WHERE BRANCH = 'HQ' AND CATEGORY = '2'"));
    EXPECT_EQ(missing({}), MissingRow::Exporter);
}

// The exporter's and the forwarding agent's traders are found as the lists and the declaration file find them: the
// branch's own rows only, whatever another branch holds under the same code, and a stored code with blanks or in
// another letter case is the same code.
TEST_P(HeaderSource, FindsTheBranchsTradersAsTheListsFindThem)
{
    struct Case {
        const char* name;
        const char* storedCode; // the branch's code of both traders as TRADER holds it; none for no row
        const char* exporterId;
        const char* agentCode;
        const char* agentName;
    } cases[] = {
        {"the code as the job holds it", "LT2", "C123456-A", "F-1", "FORWARDER"},
        {"stored with blanks after it", "LT2   ", "C123456-A", "F-1", "FORWARDER"},
        {"stored with blanks before it and in small letters", " lt2", "C123456-A", "F-1", "FORWARDER"},
        {"held only by another branch", nullptr, "123456-A", "", ""},
    };
    m_jobs.execute(QStringLiteral("UPDATE JOBFILE SET L_TRADER = 'LT2' WHERE BRANCH = 'HQ'"));
    m_jobs.execute(QStringLiteral("UPDATE C2DTLS SET AGENTS = 'LT2' WHERE BRANCH = 'HQ'"));
    const PrintRequest request{QStringLiteral("HQ"), QStringLiteral("J1"), QString(), QStringLiteral("W01")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_master.execute(QStringLiteral("DELETE FROM TRADER"));
        m_master.execute(QStringLiteral("INSERT INTO TRADER (BRANCH, TRADER, ORG_TYPE, AUTH_CODE, NAME) VALUES ('KL', "
                                        "'LT2', 'P', 'P-9', 'PENANG FORWARDER')"));
        if (c.storedCode)
            m_master.execute(QStringLiteral("INSERT INTO TRADER (BRANCH, TRADER, ORG_TYPE, AUTH_CODE, NAME) VALUES "
                                            "('HQ', ?, 'C', 'F-1', 'FORWARDER')"),
                             {QString::fromLatin1(c.storedCode)});
        auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J1"));
        ASSERT_TRUE(rows.has_value());
        const HeaderParties parties = readHeaderParties(*rows, request, {.forwardingAgent = true}, m_lookups, 1, {});
        EXPECT_EQ(parties.exporterId, QLatin1String(c.exporterId));
        EXPECT_EQ(parties.agentCode, QLatin1String(c.agentCode));
        EXPECT_EQ(parties.agent.name, QLatin1String(c.agentName));
    }
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
}

TEST_P(HeaderSource, TrimsTheLastTwoAddressLinesOfJobPartiesAndTheBranchOnlyOnceJoined)
{
    m_jobs.execute(QStringLiteral("UPDATE JOBTRD SET ADDRESS3 = 'BLOCK A  ', ADDRESS4 = '  SHAH ALAM ' WHERE BRANCH = "
                                  "'HQ' AND CATEGORY = '2'"));
    m_jobs.execute(QStringLiteral("UPDATE C2DTLS SET AGENTS = 'AGT1' WHERE BRANCH = 'HQ'"));
    m_master.execute(
        QStringLiteral("UPDATE PROFILE SET ADDRESS3 = ' LEVEL 3  ', ADDRESS4 = ' KL' WHERE BRANCH = 'HQ'"));
    m_master.execute(QStringLiteral("INSERT INTO TRADER (BRANCH, TRADER, NAME, ADDRESS3, ADDRESS4) VALUES ('HQ', "
                                    "'AGT1', 'AGENT', 'T3  ', '  T4')"));
    const PrintRequest request{QStringLiteral("HQ"), QStringLiteral("J1"), QString(), QStringLiteral("W01")};
    const auto lines = [&](const PrintSettings& settings) {
        auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J1"));
        PageBuffer page(m_errors);
        page.clear(true);
        printHeaderParties(page, readHeaderParties(*rows, request, settings, m_lookups, 1, {}), {}, m_errors);
        return std::pair{page.lineText(7).mid(10, 40), page.lineText(19).mid(10, 40)};
    };
    const QString exporter = QStringLiteral("BLOCK A     SHAH ALAM").leftJustified(40);
    EXPECT_EQ(lines({}), std::pair(exporter, QStringLiteral("LEVEL 3    KL").leftJustified(40)));
    // A trader's lines are trimmed each before they are joined.
    EXPECT_EQ(lines({.forwardingAgent = true}), std::pair(exporter, QStringLiteral("T3, T4").leftJustified(40)));
}

TEST_P(HeaderSource, KeepsTheBlankBetweenTheNumberAndTheKindOfPackages)
{
    const struct {
        const char* quantity;
        const char* type;
        QString packages;
    } cases[] = {
        {"10", "ZZ", QStringLiteral("10 ")},
        {"NULL", "Q9", QStringLiteral(" CARTONS")},
        {"NULL", "ZZ", QStringLiteral(" ")},
    };
    for (const auto& sample : cases) {
        m_jobs.execute(QStringLiteral("UPDATE C2DTLS SET PACK_QTY = %1, PACK_TYPE = ? WHERE BRANCH = 'HQ'")
                           .arg(QString::fromLatin1(sample.quantity)),
                       {QString::fromLatin1(sample.type)});
        auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J1"));
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(readHeaderGoods(*rows, {}, false, m_lookups, {}).packages, sample.packages) << sample.type;
    }
}

DARVOLEX_ON_BOTH_ENGINES(HeaderSource);

} // namespace
} // namespace darvolex::printing

namespace darvolex::printing {
namespace {

TEST(HeaderPage, ShowsValuesOnTheLastPageAndOnPagesOfClosingItemsWithTheirShare)
{
    std::vector<PrintItemRow> items(3);
    items[0].page = items[1].page = 1;
    items[2].page = 2;
    items[2].groupClose = items[2].ownPageOnly = true;
    const Value invoice = 100.0;

    const HeaderPage first = headerPageFor(items, {1, true, false, 1, 2, 75}, 3, invoice);
    EXPECT_FALSE(first.showValues);
    EXPECT_EQ(first.share, 1);
    const HeaderPage closing = headerPageFor(items, {2, true, false, 1, 3, 25}, 3, invoice);
    EXPECT_TRUE(closing.showValues);
    EXPECT_DOUBLE_EQ(closing.share, 0.25);
    EXPECT_EQ(closing.pageCount, 3);
    const HeaderPage last = headerPageFor(items, {3, true, true, 1, 3, 0}, 3, invoice);
    EXPECT_TRUE(last.showValues);
    EXPECT_EQ(last.share, 1);

    EXPECT_THROW(headerPageFor(items, {1, true, false, 1, 2, 75}, 3, 0.0), ConversionError);
    EXPECT_THROW(headerPageFor(items, {1, true, false, 1, 2, 75}, 3, Value()), ConversionError);
}

TEST(HeaderPage, LeavesTheLowerHalfUnprintedWhenTheUpperHalfFails)
{
    HeaderParties parties;
    parties.totalRate = 1.0;
    parties.totalInvoice = QStringLiteral("N/A");
    HeaderGoods goods;
    goods.goods1 = QStringLiteral("GOODS");
    PrintErrors errors;
    PageBuffer page(errors);
    page.clear(true);
    printMainHeader(page, parties, goods, {1, 1, true, 1}, errors);
    EXPECT_TRUE(page.lineText(28).isEmpty());
    EXPECT_TRUE(errors.text().contains(u"Module : FormHeader, Source : "));

    parties.totalInvoice = 10.0;
    page.clear(true);
    printMainHeader(page, parties, goods, {1, 1, true, 1}, errors);
    EXPECT_EQ(page.lineText(28).trimmed(), QStringLiteral("GOODS"));
    EXPECT_EQ(page.line(), 31);
}

} // namespace
} // namespace darvolex::printing

namespace darvolex::printing {
namespace {

TEST(SheetHeader, RepeatsPartiesAndTransportWithoutValuesOrGoods)
{
    HeaderParties parties;
    parties.transportMode = QStringLiteral("1");
    parties.totalRate = 4.2;
    parties.totalInvoice = 100.0;
    parties.insurance = 9;
    parties.receivedAmount = 0.0;
    HeaderGoods goods;
    goods.transportReference = QStringLiteral("MH 601");
    goods.weight = 1.0;
    goods.volume = 1.0;
    goods.fob = 77;
    goods.freight = 66;
    goods.goods1 = QStringLiteral("GOODS");
    PrintErrors errors;
    PageBuffer page(errors);
    page.clear(true);
    printSheetHeader(page, parties, goods, 5, 7, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.text().toStdString();
    EXPECT_EQ(page.line(), 28);
    EXPECT_EQ(page.lineText(1), QStringLiteral(" \x1bM"));
    EXPECT_EQ(page.lineText(7).trimmed(), QStringLiteral("PAGE :5/7"));
    EXPECT_EQ(page.lineText(21).trimmed(), QStringLiteral("1"));
    EXPECT_FALSE(page.lineText(23).contains(u"66.00"));
    EXPECT_FALSE(page.lineText(25).contains(u"77.00"));
    EXPECT_EQ(page.lineText(27), QStringLiteral(" \x1bg"));
    EXPECT_TRUE(page.lineText(28).isEmpty());

    goods.weight = Value();
    parties.totalInvoice = Value();
    page.clear(true);
    printSheetHeader(page, parties, goods, 5, 7, errors);
    EXPECT_EQ(page.line(), 28);
    EXPECT_FALSE(errors.text().contains(u"Module : PartOne"));
    EXPECT_TRUE(errors.text().contains(u"Module : PictureNumPad,"));
}

} // namespace
} // namespace darvolex::printing
