/*
 * Runs a stored job through the whole way to its printed form, on both database engines. A test
 * writes and adjusts the job's rows, loads them with loadPrintJob, and hands them to prepareForm,
 * which yields the values, the page plan and the declarant. Where the printed text matters,
 * layoutForm turns that form and a layout object into bytes, which are split into lines and pages.
 * The fixture's settings, request and error list are shared by these steps, so a test must change
 * them before the step that reads them, and an error from any step stays in the list.
 */
#include "printing/header_source.h"
#include "printing/job_layout.h"
#include "printing/print_job.h"

#include "platform/values/clock.h"
#include "support/every_charge.h"
#include "support/job_builder.h"
#include "support/office.h"

#include "form_row.h"

namespace darvolex::printing {
namespace {

class PrintJobTest : public test::OnBothEngines
{
protected:
    PrintJobTest()
        : m_office(GetParam())
        , m_jobs(m_office.jobConnection())
        , m_master(m_office.masterConnection())
    {
        // The source is set through a static call and outlives the fixture, so the destructor puts
        // the default back; otherwise later tests would run on this fixed day. The date on the
        // form is checked against it.
        Clock::setSource([] { return QDateTime(QDate(2027, 3, 5), QTime(9, 0)); });
        // The declarant D1 and the station W01 are the ones m_request names, so these rows must
        // exist before a form is prepared.
        m_master.execute(QStringLiteral("INSERT INTO STAFF (CODE, NAME, LEVEL, NRIC) VALUES ('D1', 'AMINAH', 'L2', "
                                        "'8001')"));
        m_master.execute(QStringLiteral("INSERT INTO STATION (CODE, K2_LINE1, W_VESSEL) VALUES ('W01', 'KASTAM', 1)"));
        m_master.execute(QStringLiteral("INSERT INTO PROFILE (BRANCH, AGENT_CODE) VALUES ('HQ', 'AG01')"));
    }
    ~PrintJobTest() override { Clock::setSource({}); }

    static office::JobRows withItems(const QString& branch, int count)
    {
        // Item i is described as GOODS i and worth 100 times i, so a printed line can be traced
        // back to the item it came from even after the items change their order or numbers.
        office::JobRows job = test::job(QStringLiteral("J/1"), branch);
        for (int i = 1; i <= count; ++i)
            job.item({.description = QStringLiteral("GOODS %1").arg(i),
                      .tariffCode = QStringLiteral("0101.10 100"),
                      .amount = 100.0 * i});
        return job;
    }

    /// The pages of the job's form, each a list of its lines.
    QList<QStringList> layOut(double fobRm)
    {
        // The job must have been written to m_jobs by now. The presence check is an EXPECT because
        // an ASSERT returns without a value, which does not compile in a function that has to
        // return the pages.
        auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J/1"));
        EXPECT_TRUE(rows.has_value());
        const PreparedForm form = prepareForm(*rows, m_request, m_settings, m_lookups, m_errors);
        // The FOB value comes from the caller and not from the prepared form, so a test can lay
        // out items against a figure it has chosen itself.
        const JobLineSource lines{rows->items,
                                  m_lookups,
                                  m_settings,
                                  rows->header.value(QStringLiteral("TOT_INV")),
                                  rows->details.text(QStringLiteral("CLAUSE_DTL")),
                                  fobRm};
        JobLayout parts(form, readHeaderParties(*rows, m_request, m_settings, m_lookups, form.copyNumber, {}),
                        readHeaderGoods(*rows, m_settings, false, m_lookups, {}), lines, m_errors);
        QStringList all = QString::fromLatin1(layoutForm(form.job, parts, m_errors)).split(QStringLiteral("\r\n"));
        // Every line, the last one too, ends in CR LF, so the split leaves one empty string behind
        // the last line. Left in, it would open a page of its own: 140 lines would give three
        // pages instead of two.
        all.removeLast();
        QList<QStringList> pages;
        for (qsizetype first = 0; first < all.size(); first += 70)
            pages << all.mid(first, 70);
        return pages;
    }

    // Members are built in the order of their declaration: the office comes first because both
    // connections are taken from it, and m_lookups comes after the connections and the error list
    // it is given. Moving it above them would hand it objects not yet built.
    test::Office m_office;
    data::Connection m_jobs;
    data::Connection m_master;
    PrintErrors m_errors;
    PrintLookups m_lookups{m_jobs, m_master, QStringLiteral("HQ"), true, m_errors};
    PrintSettings m_settings{.itemLines = 3};
    // The closing true asks for the EDI form; a test that needs the manual one sets ediForm to
    // false before it prepares the form.
    PrintRequest m_request{QStringLiteral("HQ"), QStringLiteral("J/1"), QStringLiteral("D1"), QStringLiteral("W01"),
                           true};
};

TEST_P(PrintJobTest, ReadsOnlyTheBranchsJob)
{
    // Both branches hold a job J/1, so a read by job number alone would find 7 items instead of 2.
    // Branch PG has none, and the load answers with an empty optional.
    withItems(QStringLiteral("HQ"), 2).container(QStringLiteral("MSKU1234565")).write(m_jobs);
    withItems(QStringLiteral("KL"), 5).write(m_jobs);
    const auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J/1"));
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->items.count(), 2);
    EXPECT_EQ(rows->containers.count(), 1);
    EXPECT_FALSE(loadPrintJob(m_jobs, QStringLiteral("PG"), QStringLiteral("J/1")).has_value());
    // The quote in the job number stays single, since this text is for a reader and not for an SQL
    // statement.
    EXPECT_EQ(missingJobText(QStringLiteral("J'2")), QStringLiteral("Job No. 'J'2' does not exist in declare table!"));
}

TEST_P(PrintJobTest, ValuesTheJobsFobFromItsInvoiceAndWorkNote)
{
    // The charges are a piece of the SET list and not bound values, as they carry several
    // assignments at once; the numbers that vary by case are bound.
    struct Case {
        const char* incoterm;
        double invoice;
        double rate;
        const char* charges;
        double fob;
    };
    const Case cases[] = {
        // FOB: the FOB value is the invoice, 1000.00 x 4.5.
        {"FOB", 1000, 4.5, "FRT_CHGR = 0, INS_CHGR = 0, INS_CURR = 'USD'", 4500},
        // CIF: V = 2000.00 x 4.0 = 8000; freight 100 x 4.0 = 400; insurance 0.5 % of the CIF value = 40;
        // FOB = 8000 - 400 - 40 = 7560.
        {"CIF", 2000, 4.0, "FRT_CHGR = 100, INS_CHGR = 0.5, INS_CURR = '%', INS_TYPE = 'CIF'", 7560},
    };
    withItems(QStringLiteral("HQ"), 1).write(m_jobs);
    for (const Case& c : cases) {
        m_jobs.execute(QStringLiteral("UPDATE JOBFILE SET INCOTERM = ?, TOT_INV = ?, TOT_RATE = ?"),
                       {QString::fromLatin1(c.incoterm), c.invoice, c.rate});
        // The one arg call puts the charges in the place of %1 and does not scan what it inserted,
        // so the percent sign stored as insurance currency in the CIF case reaches the statement
        // as written. Freight uses the same rate as the invoice.
        m_jobs.execute(QStringLiteral("UPDATE JWRKNOTE SET FRT_CURR = 'USD', FRT_RATE = ?, INS_RATE = 1, %1")
                           .arg(QLatin1String(c.charges)),
                       {c.rate});
        auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J/1"));
        ASSERT_TRUE(rows.has_value());
        EXPECT_DOUBLE_EQ(prepareForm(*rows, m_request, m_settings, m_lookups, m_errors).fobRm, c.fob) << c.incoterm;
        EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
    }

    // Without its work note the job is not valued, and the print window is told.
    m_jobs.execute(QStringLiteral("DELETE FROM JWRKNOTE"));
    auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J/1"));
    ASSERT_TRUE(rows.has_value());
    // A missing work note does not stop the preparation: the form still comes back, with a FOB of
    // 0, and the error list carries the reason.
    EXPECT_EQ(prepareForm(*rows, m_request, m_settings, m_lookups, m_errors).fobRm, 0);
    EXPECT_TRUE(m_errors.text().contains(QStringLiteral("Module : WorkNote"))) << m_errors.text().toStdString();
}

TEST_P(PrintJobTest, ValuesEveryItemFromEveryStoredCharge)
{
    test::everyChargeJob(QStringLiteral("J/1"), QStringLiteral("HQ")).write(m_jobs);
    test::fillEveryCharge(m_jobs, QStringLiteral("J/1"));
    auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J/1"));
    ASSERT_TRUE(rows.has_value());
    const double fobRm = prepareForm(*rows, m_request, m_settings, m_lookups, m_errors).fobRm;
    // The lines expected below agree with this figure: insurance of 19.50 at 0.5 % means a CIF
    // value of 3900.00, and less the freight of 200.00 and that insurance, 3680.50 remains.
    EXPECT_DOUBLE_EQ(fobRm, 3680.5);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
    // Runs of blanks are reduced to one before the lines are compared, so this test holds the
    // figures and their wording but not the columns they stand in.
    QStringList lines;
    for (const QStringList& page : layOut(fobRm))
        for (const QString& line : page)
            lines << line.simplified();
    // The form shows whole ringgit: the items' 920.12 and 2,760.38 (Round halves to even on 920.125), unit prices
    // 184.025 and 276.0375, and their sum 3,680.50 as 3681.
    for (const char* expected :
         {"1) 5.00000/KGM 184 920 NIL", "2) 10.00000/KGM 276 2760 NIL", "15.00000 3681 0.00",
          "INSURANCE 0.50% on CIF = RM 19.5000", "FREIGHT USD 50.0000= RM 200.0000 EXCH: 4.0000", "FOB = RM 3681"})
        EXPECT_TRUE(lines.contains(QLatin1String(expected))) << expected;
}

TEST_P(PrintJobTest, CountsTheFormsPagesAndSignsItWithTheChosenDeclarant)
{
    withItems(QStringLiteral("HQ"), 7)
        .container(QStringLiteral("MSKU1234565"))
        .container(QStringLiteral("TGHU7654321"))
        .write(m_jobs);
    m_jobs.execute(QStringLiteral("UPDATE JOBFILE SET NOOFCOPIES = 2, MARKING = ? WHERE BRANCH = 'HQ'"),
                   {QStringLiteral("NO MARKS\r\nMADE IN MALAYSIA")});
    auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J/1"));
    ASSERT_TRUE(rows.has_value());
    const PreparedForm form = prepareForm(*rows, m_request, m_settings, m_lookups, m_errors);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
    EXPECT_EQ(form.variant, FormVariant::Edi);
    // The stored count of 2 makes this printing number 3.
    EXPECT_EQ(form.copyNumber, 3);
    ASSERT_EQ(form.items.size(), 7u);
    // The last item stands alone on its page: items 1 to 3 and 4 to 6 fill two pages and item 7
    // takes the third. The marks fit on these pages, so no sheet is added and pageCount equals
    // mainPages.
    EXPECT_EQ(form.items.back().page, 3);
    EXPECT_EQ(form.job.plan.mainPages, 3);
    EXPECT_EQ(form.job.plan.pageCount, 3);
    // The stored marking is split at its line ends and placed between the invoice number and the
    // containers. The C/NO: label stands before the first container only, and each container
    // number keeps a comma behind it, even the last.
    EXPECT_EQ(form.job.marks.lines, QStringList({"", "Invoice No: INV-J/1", "NO MARKS", "MADE IN MALAYSIA",
                                                 "C/NO:MSKU1234565,", "TGHU7654321,"}));
    EXPECT_EQ(form.job.declarant.name, QStringLiteral("AMINAH"));
    EXPECT_EQ(form.job.declarant.stationLines[0], QStringLiteral("KASTAM"));
    EXPECT_EQ(form.job.declarant.printedOn, QDate(2027, 3, 5));
    EXPECT_EQ(form.job.pageLength, 70);
}

// A layout whose item lines are only the declarant block, to see the pages that every layout shares.
class DeclarantOnly : public JobForm
{
public:
    using JobForm::JobForm;
    // The page argument is left unused because the same block is wanted on whichever main page is
    // being laid out. The header and the sheets still come from JobForm.
    void items(PageBuffer& page, const MainPage&) override { printDeclarantBlock(page, form().job.declarant); }
};

TEST_P(PrintJobTest, NumbersMainPagesAndSheetsAlikeInEveryHeader)
{
    // Twenty lines of marks are more than the main pages take, which forces a marks sheet: 7 items
    // need three main pages, and the sheet makes the fourth.
    QStringList marks;
    for (int i = 1; i <= 20; ++i)
        marks << QStringLiteral("MARK %1").arg(i);
    withItems(QStringLiteral("HQ"), 7).invoice(QStringLiteral("MYR"), 1000, 1).write(m_jobs);
    m_jobs.execute(QStringLiteral("UPDATE JOBFILE SET MARKING = ? WHERE BRANCH = 'HQ'"), {marks.join(u"\r\n")});
    m_jobs.execute(QStringLiteral("UPDATE C2DTLS SET REC_AMT = 0, WEIGHT = 1, VOLUME = 1 WHERE BRANCH = 'HQ'"));
    auto rows = loadPrintJob(m_jobs, QStringLiteral("HQ"), QStringLiteral("J/1"));
    ASSERT_TRUE(rows.has_value());
    const PreparedForm form = prepareForm(*rows, m_request, m_settings, m_lookups, m_errors);
    DeclarantOnly parts(form, readHeaderParties(*rows, m_request, m_settings, m_lookups, form.copyNumber, {}),
                        readHeaderGoods(*rows, m_settings, false, m_lookups, {}), m_errors);
    const QStringList lines = QString::fromLatin1(layoutForm(form.job, parts, m_errors)).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
    // Four pages of 70 lines, and the empty string left by the split after the last line end.
    ASSERT_EQ(lines.size(), 4 * 70 + 1);
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(lines.at(page * 70 + 6).mid(53), QStringLiteral("PAGE :%1/4").arg(page + 1)) << page;
    // The length 7 keeps the NUL among the opening codes. The sheet, whose first line is at index
    // 210, starts with the shorter code alone.
    EXPECT_TRUE(lines.at(0).startsWith(QString::fromLatin1(QByteArray(" \x1b!\0 \x1bM", 7))));
    EXPECT_EQ(lines.at(3 * 70), QStringLiteral(" \x1bM"));
    EXPECT_EQ(lines.at(3 * 70 + 27), QString(35, u' ') + QStringLiteral("Marking"));
    EXPECT_EQ(lines.at(3 * 70 + 58).trimmed(), QStringLiteral("AMINAH"));
}

TEST_P(PrintJobTest, EdiFormCarriesTheFirstItemsDutyToTheSummaryOnTheLastItemsPage)
{
    m_master.execute(QStringLiteral("INSERT INTO TARIFF (TC_CODE) VALUES ('0101.10 100')"));
    office::JobRows job = test::job(QStringLiteral("J/1"), QStringLiteral("HQ")).invoice(QStringLiteral("MYR"), 300, 1);
    for (const double amount : {100.0, 200.0})
        job.item({.description = QStringLiteral("GOODS"),
                  .tariffCode = QStringLiteral("0101.10 100"),
                  .amount = amount,
                  .quantity = 2,
                  .dutyRate = 10});
    job.write(m_jobs);
    m_jobs.execute(QStringLiteral("UPDATE C2ITEM SET DUTY_EXP = 0, SPEC_EXP = 0, METHOD = 'E'"));
    m_jobs.execute(QStringLiteral("UPDATE C2DTLS SET REC_AMT = 0, WEIGHT = 1, VOLUME = 1"));
    // The invoice is in ringgit at a rate of 1, so the FOB passed in equals the invoice of 300 and
    // each item keeps its own amount as its value.
    const QList<QStringList> pages = layOut(300);
    ASSERT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
    // With two items the last one is kept for a page of its own, which is what brings about the
    // carrying forward tested here.
    ASSERT_EQ(pages.size(), 2);

    // Lines are counted from 1 on the form: its line 44 is index 43. Values print without decimals by default.
    EXPECT_EQ(pages[0].at(43).toStdString(), row({{11, "1)"},
                                                  {16, "     2.00000/KGM"},
                                                  {33, "          50"},
                                                  {56, "           100"},
                                                  {71, "10.00%"},
                                                  {81, "       10.00"}})
                                                 .toStdString());
    EXPECT_EQ(pages[0].at(46).toStdString(),
              row({{12, "C/F"}, {16, "     2.00000"}, {56, "           100"}, {76, "       10.00"}}).toStdString());
    EXPECT_EQ(pages[1].at(43).toStdString(),
              row({{12, "B/F"}, {16, "     2.00000"}, {56, "           100"}, {81, "       10.00"}}).toStdString());
    EXPECT_EQ(pages[1].at(44).mid(11, 2), QStringLiteral("2)"));
    // The summary: 4 KGM worth 300, duty 10.00 + 20.00.
    EXPECT_EQ(pages[1].at(47).toStdString(),
              row({{16, "     4.00000"}, {56, "           300"}, {76, "       30.00"}}).toStdString());
    EXPECT_EQ(pages[1].at(58).mid(108), QStringLiteral("       30.00"));
}

TEST_P(PrintJobTest, PutsTheWorkNoteOfTheFormBesideTheItemBox)
{
    // FOB 1000.00 in ringgit with a freight of 350.00 and no insurance: CIF = 1350.
    test::job(QStringLiteral("J/1"), QStringLiteral("HQ"))
        .invoice(QStringLiteral("MYR"), 1000, 1)
        .item({.description = QStringLiteral("GOODS"), .tariffCode = QStringLiteral("0101.10 100"), .amount = 1000})
        .write(m_jobs);
    m_jobs.execute(QStringLiteral("UPDATE JWRKNOTE SET INS_CHGR = 0"));
    m_jobs.execute(QStringLiteral("UPDATE C2ITEM SET DUTY_EXP = 0, SPEC_EXP = 0, METHOD = 'E'"));
    m_jobs.execute(QStringLiteral("UPDATE C2DTLS SET REC_AMT = 0, WEIGHT = 1, VOLUME = 1"));
    // Both forms must show the same block, so the loop changes nothing but the request. Columns
    // are counted from 40, where the note begins, which leaves the marks to its left out of the
    // comparison.
    for (const bool edi : {true, false}) {
        m_request.ediForm = edi;
        const QList<QStringList> pages = layOut(1000);
        ASSERT_EQ(pages.size(), 1) << edi;
        // Form lines 32 to 35 are indexes 31 to 34.
        EXPECT_EQ(pages[0].at(31).mid(40), row({{0, "FOB"},
                                                {14, "MYR"},
                                                {19, "     1000.0000"},
                                                {33, "= RM"},
                                                {39, "          1000"},
                                                {55, "EXCH:  1.0000"}}))
            << edi;
        EXPECT_EQ(pages[0].at(32).mid(40),
                  row({{0, "FREIGHT"}, {14, "MYR"}, {19, "      350.0000"}, {33, "= RM"}, {39, "      350.0000"}}))
            << edi;
        EXPECT_EQ(pages[0].at(33).mid(73), QStringLiteral("  ------------------")) << edi;
        EXPECT_EQ(pages[0].at(34).mid(40), row({{0, "CIF"}, {33, "= RM"}, {39, "          1350"}})) << edi;
    }
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();

    // On the manual air layout the last page carries the short note three rows below the marks instead, with the
    // air page's waybills also when the job goes by road.
    m_jobs.execute(QStringLiteral("UPDATE JOBFILE SET TRPT_MODE = '3'"));
    m_settings.roadManual = QStringLiteral("0");
    // The master waybill is stored with a blank on either side and is expected without them.
    m_jobs.execute(QStringLiteral("INSERT INTO SMKAIR (JOB_NO, BRANCH, TRX_TYPE, MST_AWB, HSE_AWB) VALUES "
                                  "('J/1', 'HQ', 'K2', ' 157-1234 ', 'H88')"));
    m_request.ediForm = false;
    const QList<QStringList> pages = layOut(1000);
    ASSERT_FALSE(pages.isEmpty());
    // This looks for a line equal to the whole text and gives -1 when there is none. The check
    // that follows must therefore stop the test before the position is used as an index.
    const qsizetype mawb = pages[0].indexOf(QStringLiteral("MAWB: 157-1234"));
    ASSERT_GT(mawb, 0) << pages[0].join(u'\n').toStdString();
    EXPECT_EQ(pages[0].at(mawb + 1), QStringLiteral("HAWB: H88"));
    EXPECT_EQ(pages[0].at(mawb + 3).left(22), QStringLiteral("     FOB :     1000.00"));
}

// With the descriptions on the EDI form's main pages, the pages run on until both the items and the description
// blocks (13 rows, then 12, and a page more for the work note) are printed, and nothing is printed twice.
TEST_P(PrintJobTest, PrintsEveryItemAndDescriptionOnceWithTheMarksOnEveryPage)
{
    m_settings.descriptionsOnPage = true;
    struct Case {
        int items;
        int itemPages;
        int pages;
        int blocks;
    };
    // Items on pages of 3, the last alone: 1 -> 1 page, 2 -> 2, 7 -> 3, 14 -> 6. Description rows 2n - 1:
    // 1 -> 1 block + work note page = 2; 2 -> 2; 7 -> 13 rows, 1 block + 1 = 2; 14 -> 27 rows, 3 blocks + 1 = 4.
    for (const Case c : {Case{1, 1, 2, 1}, Case{2, 2, 2, 1}, Case{7, 3, 3, 1}, Case{14, 6, 6, 3}}) {
        // Every round writes the same job number again, so the rows of the round before have to go
        // first; otherwise they would be read and counted along with the new ones.
        for (const char* table : {"C2DOC", "C2DTLS", "C2ITEM", "JCONTAINE", "JOBFILE", "JOBTRD", "JWRKNOTE", "SMKSEA"})
            m_jobs.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        withItems(QStringLiteral("HQ"), c.items).invoice(QStringLiteral("MYR"), 1000, 1).write(m_jobs);
        m_jobs.execute(QStringLiteral("UPDATE JOBFILE SET MARKING = ?"), {QStringLiteral("MARK A\r\nMARK B")});
        m_jobs.execute(QStringLiteral("UPDATE C2ITEM SET DUTY_EXP = 0, SPEC_EXP = 0, METHOD = 'E'"));
        m_jobs.execute(QStringLiteral("UPDATE C2DTLS SET REC_AMT = 0, WEIGHT = 1, VOLUME = 1"));
        const QList<QStringList> pages = layOut(1000);
        ASSERT_EQ(pages.size(), c.pages) << c.items;
        // Counts over all pages together, so a line that is missing and one printed twice both
        // show as a number other than the expected one.
        const auto count = [&](const std::function<bool(const QString&)>& matches) {
            int found = 0;
            for (const QStringList& page : pages)
                found += static_cast<int>(std::count_if(page.begin(), page.end(), matches));
            return found;
        };
        for (int i = 1; i <= c.items; ++i) {
            // One arg call fills both places of %1, giving 3)GOODS 3 for item 3. The whole trimmed
            // text is compared, so 1)GOODS 1 is not found within 11)GOODS 11.
            const QString description = QStringLiteral("%1)GOODS %1").arg(i);
            EXPECT_EQ(count([&](const QString& line) { return line.mid(37, 53).trimmed() == description; }), 1)
                << c.items << " items, " << description.toStdString();
            // The bracket belongs to the text sought at column 11, so the first two characters of
            // item 11's number do not pass for item 1.
            const QString number = QStringLiteral("%1)").arg(i);
            EXPECT_EQ(count([&](const QString& line) { return line.mid(11, number.size()) == number; }), 1)
                << c.items << " items, item " << i;
        }
        for (qsizetype p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].at(6).mid(53).trimmed(), QStringLiteral("PAGE :%1/%2").arg(p + 1).arg(c.pages));
            EXPECT_TRUE(pages[p].at(31).startsWith(QStringLiteral("MARK A"))) << c.items << " page " << p + 1;
            EXPECT_TRUE(pages[p].at(32).startsWith(QStringLiteral("MARK B"))) << c.items << " page " << p + 1;
        }
        // The work note (an FOB job: its last line "CIF ... = RM") stands on every page after the last block.
        EXPECT_EQ(count([](const QString& line) { return line.mid(40, 3) == u"CIF" && line.mid(73, 4) == u"= RM"; }),
                  c.pages - c.blocks)
            << c.items;
        // Each item page closes with a rule; a later page carries the declarant only.
        EXPECT_EQ(count([](const QString& line) { return line.mid(12, 108) == QString(108, u'-'); }), c.itemPages)
            << c.items;
    }
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
}

// Items print by their numbers. Two that share one, as another program may store them, print by their line numbers
// read as numbers (2 before 10, though "10" comes first as a text and was stored first), and one without a number
// prints first, on either engine: the order in which the job went out.
TEST_P(PrintJobTest, PrintsItemsSharingANumberByLineAndOneWithoutANumberFirst)
{
    // Descriptions on the main pages are what make the printed order readable here, from column 37
    // of each line.
    m_settings.descriptionsOnPage = true;
    withItems(QStringLiteral("HQ"), 4).invoice(QStringLiteral("MYR"), 1000, 1).write(m_jobs);
    m_jobs.execute(QStringLiteral("UPDATE C2ITEM SET DUTY_EXP = 0, SPEC_EXP = 0, METHOD = 'E'"));
    m_jobs.execute(QStringLiteral("UPDATE C2DTLS SET REC_AMT = 0, WEIGHT = 1, VOLUME = 1"));
    m_jobs.execute(QStringLiteral("UPDATE C2ITEM SET ITEM_NO = NULL WHERE LINE_NO = '4'"));
    m_jobs.execute(QStringLiteral("UPDATE C2ITEM SET LINE_NO = '10', ITEM_NO = '0002' WHERE LINE_NO = '2'"));
    m_jobs.execute(QStringLiteral("UPDATE C2ITEM SET LINE_NO = '2', ITEM_NO = '0002' WHERE LINE_NO = '3'"));

    QStringList printed;
    // Pages and lines are walked in printing order, so the list shows the order of the items. The
    // number before each bracket is the place in that order and not the stored item number: the
    // item without one prints as 1.
    for (const QStringList& page : layOut(1000))
        for (const QString& line : page)
            if (line.mid(37, 53).contains(QStringLiteral(")GOODS ")))
                printed << line.mid(37, 53).trimmed();
    // Line 4 (no number), line 1 (0001), line 2 (0002, once GOODS 3), line 10 (0002, once GOODS 2).
    EXPECT_EQ(printed, (QStringList{QStringLiteral("1)GOODS 4"), QStringLiteral("2)GOODS 1"),
                                    QStringLiteral("3)GOODS 3"), QStringLiteral("4)GOODS 2")}));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
}

// Tests written with TEST_P run only where their suite is instantiated, so without this line none
// of the tests above would be carried out.
DARVOLEX_ON_BOTH_ENGINES(PrintJobTest);

} // namespace
} // namespace darvolex::printing
