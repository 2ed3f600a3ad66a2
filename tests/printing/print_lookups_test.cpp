/*
 * Checks that each lookup turns a code into the trimmed text a printed form needs, and what it
 * answers when the code is unknown. Each test writes rows through the same two connections that
 * the lookups read, then compares the answers. A failed query shows only as a note in the shared
 * error collector, so the tests look there as well: an empty answer without a note means that
 * nothing was found, not that the query broke.
 */
#include "printing/print_lookups.h"

#include "support/office.h"

namespace darvolex::printing {
namespace {

class PrintLookupsTest : public test::OnBothEngines
{
protected:
    PrintLookupsTest()
        : m_office(GetParam())
        , m_jobs(m_office.jobConnection())
        , m_master(m_office.masterConnection())
    {
    }

    // Every call builds a new object over the same connections and the same collector, so notes
    // made by a temporary can still be read from m_errors afterwards. The branch is fixed to HQ,
    // which decides which response rows count as the session's own.
    PrintLookups lookups(bool newAhtn = true)
    {
        return PrintLookups(m_jobs, m_master, QStringLiteral("HQ"), newAhtn, m_errors);
    }

    // Stores one response for a job. The time and the status carry blanks on purpose, so a
    // registration that comes back as "9:15" and "87" proves the trimming.
    void response(const char* branch, const char* jobNo, int registered, const char* number)
    {
        m_jobs.execute(QStringLiteral("INSERT INTO RESPONSEK2 (BRANCH, JOB_NO, DECL_TYPE, REGISTED, AA_REGNO, AA_DATE, "
                                      "AA_TIME, STATUS) VALUES (?, ?, 'CD2', ?, ?, ?, '9:15 ', ' 87 ')"),
                       {QString::fromLatin1(branch), QString::fromLatin1(jobNo), registered,
                        QString::fromLatin1(number), Moment{QDate(2027, 3, 5)}});
    }

    // Must stay declared before the connections: members are initialised in declaration order, and
    // both connections are taken from the office.
    test::Office m_office;
    data::Connection m_jobs;
    data::Connection m_master;
    PrintErrors m_errors;
};

TEST_P(PrintLookupsTest, FindsUnitsAndDutyTypesInEachTariff)
{
    // The trailing blank in the unit and the blank duty type are the edge cases here: "KG " has to
    // come back as "KG", and a blank type has to fall back to the default.
    m_master.execute(QStringLiteral("INSERT INTO TARIFF (TC_CODE, TC_UNIT, EXP_TYPE) VALUES ('0101', 'KG ', ' '), "
                                    "('0102', 'LTR', '3')"));
    m_master.execute(QStringLiteral("INSERT INTO TARIFF_AHTN (TC_CODE, TC_UNIT) VALUES ('0101.10', 'UNT')"));
    m_master.execute(QStringLiteral("INSERT INTO TARIFF_AHTN_ITEM (TC_CODE, TC_SUBCODE, TC_UNIT) VALUES "
                                    "('0101.10', 'A', 'TNE'), ('0101.10', 'B', 'MTQ')"));
    PrintLookups newTariff = lookups(true);
    EXPECT_EQ(newTariff.tariffUnit(QStringLiteral("0101")), QStringLiteral("KG"));
    EXPECT_EQ(newTariff.tariffUnit(QStringLiteral("9999")), QString());
    // Type "1" is the answer both for a stored blank (0101) and for a code without a row (9999);
    // only 0102 has a type of its own.
    EXPECT_EQ(newTariff.dutyType(QStringLiteral("0101")), QStringLiteral("1"));
    EXPECT_EQ(newTariff.dutyType(QStringLiteral("0102")), QStringLiteral("3"));
    EXPECT_EQ(newTariff.dutyType(QStringLiteral("9999")), QStringLiteral("1"));
    // Under the new tariff the unit belongs to the whole code, so sub-codes A and B both give UNT
    // although their item rows say TNE and MTQ.
    EXPECT_EQ(newTariff.ahtnUnit(QStringLiteral("0101.10"), QStringLiteral("A")), QStringLiteral("UNT"));
    EXPECT_EQ(newTariff.ahtnUnit(QStringLiteral("0101.10"), QStringLiteral("B")), QStringLiteral("UNT"));

    PrintLookups subCodes = lookups(false);
    // Without the new tariff the item row decides. The sub-code is passed with a trailing blank
    // and must still match A.
    EXPECT_EQ(subCodes.ahtnUnit(QStringLiteral("0101.10"), QStringLiteral("A ")), QStringLiteral("TNE"));
    EXPECT_EQ(subCodes.ahtnUnit(QStringLiteral("0101.10"), QStringLiteral("B")), QStringLiteral("MTQ"));
    EXPECT_EQ(subCodes.ahtnUnit(QStringLiteral("0101.10"), QStringLiteral("C")), QString());
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
}

TEST_P(PrintLookupsTest, FindsStaffStationsPackagesAndCountriesAndAnswersEmptyForUnknownCodes)
{
    // The quote in the code would end the literal early in a query that pasted the code into its
    // text.
    m_master.execute(
        QStringLiteral("INSERT INTO STAFF (CODE, NAME, LEVEL, NRIC) VALUES (?, ' AMINAH ', 'L2', ' 8001 ')"),
        {QStringLiteral("O'NG")});
    // A stored line may itself hold a line break. Only the part before it is printed, trimmed, and
    // a NULL line becomes an empty string.
    m_master.execute(
        QStringLiteral(
            "INSERT INTO STATION (CODE, K2_LINE1, K2_LINE2, K2_LINE3) VALUES ('W01', ?, ' WEST PORT ', NULL)"),
        {QStringLiteral(" KASTAM \r\nSECOND LINE")});
    m_master.execute(QStringLiteral("INSERT INTO PACKAGE (CODE, DESC1) VALUES ('Q1', '  CARDBOARD BOX '), "
                                    "('Q2', 'BAG')"));
    m_master.execute(QStringLiteral("INSERT INTO COUNTRY (CODE, DESC1) VALUES ('QQ', ' QUEENSLAND ')"));
    PrintLookups office = lookups();

    const Staff found = office.staff(QStringLiteral("O'NG"));
    EXPECT_EQ(found.name, QStringLiteral("AMINAH"));
    EXPECT_EQ(found.level, QStringLiteral("L2"));
    EXPECT_EQ(found.nric, QStringLiteral("8001"));
    // An unknown declarant must not sign with the last one's identity.
    const Staff unknown = office.staff(QStringLiteral("NOBODY"));
    EXPECT_TRUE(unknown.name.isEmpty() && unknown.level.isEmpty() && unknown.nric.isEmpty());

    const std::array<QString, 3> none{};
    EXPECT_EQ(office.stationLines(QStringLiteral("W01")),
              (std::array<QString, 3>{QStringLiteral("KASTAM"), QStringLiteral("WEST PORT"), QString()}));
    EXPECT_EQ(office.stationLines(QStringLiteral("X99")), none);
    // Trimming comes before the cut to eight characters: cutting "  CARDBOARD BOX " first would
    // leave only "CARDBO".
    EXPECT_EQ(office.packageDescription(QStringLiteral("Q1")), QStringLiteral("CARDBOAR"));
    EXPECT_EQ(office.packageDescription(QStringLiteral("Q2")), QStringLiteral("BAG"));
    EXPECT_EQ(office.packageDescription(QStringLiteral("Q3")), QString());
    EXPECT_EQ(office.countryDescription(QStringLiteral("QQ")), QStringLiteral("QUEENSLAND"));
    // These rows are written after the lookups were built and must still be found, so the tables
    // have to be read when asked, not on construction.
    m_master.execute(QStringLiteral("INSERT INTO VESSEL (VSL_ID, DESC1) VALUES ('V1', ' A VESSEL OF EIGHTEEN ')"));
    m_master.execute(QStringLiteral("INSERT INTO PORT (CODE, DESC1) VALUES ('QQPRT', 'QUEEN PORT')"));
    // Seventeen characters are kept, counted after the leading blank is gone.
    EXPECT_EQ(office.vesselName(QStringLiteral("V1")), QStringLiteral("A VESSEL OF EIGHT"));
    EXPECT_EQ(office.vesselName(QStringLiteral("  ")), QString());
    EXPECT_EQ(office.placeDescription(QStringLiteral("QQPRT"), false), QStringLiteral("QUEEN PORT"));
    // With the flag set, the port code that was just found gives nothing, and neither does a
    // station's code.
    EXPECT_EQ(office.placeDescription(QStringLiteral("W01"), true), QString());
    EXPECT_EQ(office.placeDescription(QStringLiteral("QQPRT"), true), QString());
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
}

TEST_P(PrintLookupsTest, TakesTheRegistrationOfTheSessionsBranchWithARegisteredResponseFirst)
{
    // The row that must win is stored last. The first belongs to another branch and the second is
    // not registered, so taking simply the first row of the job would give the wrong number.
    response("KL", "J1", 1, "OTHER-BRANCH");
    response("HQ", "J1", 0, "QUERY");
    response("HQ", "J1", 1, " B10-2027-000123 ");
    const Registration registered = lookups().registration(QStringLiteral("J1"));
    EXPECT_EQ(registered.number, QStringLiteral("B10-2027-000123"));
    EXPECT_EQ(registered.date, QStringLiteral("5/3/2027"));
    EXPECT_EQ(registered.time, QStringLiteral("9:15"));
    EXPECT_EQ(registered.status, QStringLiteral("87"));

    // With no registered response, the one stored first is taken.
    response("HQ", "J2", 0, "FIRST");
    response("HQ", "J2", 0, "SECOND");
    EXPECT_EQ(lookups().registration(QStringLiteral("J2")).number, QStringLiteral("FIRST"));
    EXPECT_TRUE(lookups().registration(QStringLiteral("J3")).number.isEmpty());
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
}

TEST_P(PrintLookupsTest, NotesAFailedQueryOnceAndAnswersEmpty)
{
    // Removing the table makes the query itself fail, unlike an unknown code, which only finds no
    // row.
    m_master.execute(QStringLiteral("DROP TABLE PACKAGE"));
    EXPECT_EQ(lookups().packageDescription(QStringLiteral("Q1")), QString());
    EXPECT_TRUE(m_errors.text().startsWith(u"Error : "));
    EXPECT_TRUE(m_errors.text().contains(u", Module : GetPackDesc, Source : "));
    // Notes are joined with "+", so its absence shows that the failure was noted once.
    EXPECT_FALSE(m_errors.text().contains(u'+'));
}

DARVOLEX_ON_BOTH_ENGINES(PrintLookupsTest);

} // namespace
} // namespace darvolex::printing
