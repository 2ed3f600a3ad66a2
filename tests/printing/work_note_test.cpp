/*
 * Prints work notes onto a page buffer and checks them by row and column: the invoice amount, the
 * charges that lead from its incoterm to the other basis, a rule and the total. Most tests start
 * from the job that cifJob() builds and change the one value they are about. What cannot be
 * printed is expected in an error list, not as an exception.
 */
#include "printing/work_note.h"

#include <gtest/gtest.h>

namespace darvolex::printing {
namespace {

// The figures belong together: 1000 USD at 4.4 is RM 4400, 1.1% of that is 48.40, and freight of
// 100 USD is RM 440. The FOB value stands by itself: the subtraction would give 3911.60, but the
// note prints the stored 4000.
WorkNoteSource cifJob()
{
    WorkNoteSource source;
    source.incoterm = QStringLiteral("CIF");
    source.invoiceCurrency = QStringLiteral("USD");
    source.invoiceRate = 4.4;
    source.invoiceTotal = 1000.0;
    source.charges = WorkNoteCharges{{QStringLiteral("%"), 1.1, 1.0, QStringLiteral("CIF"), 48.4},
                                     {QStringLiteral("USD"), 100.0, 4.4, QString(), 0}};
    source.cifRm = 4400;
    source.fobRm = 4000;
    source.totalDecimals = 2;
    return source;
}

class WorkNote : public testing::Test
{
protected:
    void print(const WorkNoteSource& source, double pageValue, bool manual)
    {
        m_page.clear(true);
        m_page.setLine(30);
        printWorkNote(m_page, source, pageValue, manual, m_errors);
    }
    QString at(int row, int column, int length) const { return m_page.lineText(row).mid(column, length); }

    // Declared before the page, which is built with a reference to it.
    PrintErrors m_errors;
    PageBuffer m_page{m_errors};
};

TEST_F(WorkNote, LeadsFromTheInvoiceThroughEachChargeToTheOtherBasis)
{
    print(cifJob(), 1000, false);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
    // The padding puts CIF in columns 40 to 42 and starts the currency in column 54; the column
    // numbers in the other tests follow from this layout.
    EXPECT_EQ(m_page.lineText(32), QStringLiteral("CIF").rightJustified(43).leftJustified(54)
                                       + QStringLiteral("USD       1000.0000= RM         4400.00  EXCH:  4.4000"));
    EXPECT_EQ(m_page.lineText(33).mid(40), QStringLiteral("INSURANCE     1.10% on CIF       = RM         48.4000"));
    EXPECT_EQ(m_page.lineText(34).mid(40),
              QStringLiteral("FREIGHT       USD        100.0000= RM        440.0000  EXCH:  4.4000"));
    EXPECT_EQ(m_page.lineText(35).mid(73), QStringLiteral("  ------------------"));
    EXPECT_EQ(m_page.lineText(36).mid(40),
              QStringLiteral("FOB") + QString(30, u' ') + QStringLiteral("= RM         4000.00"));
    EXPECT_EQ(m_page.line(), 37);
}

TEST_F(WorkNote, SharesChargesAndTotalOutOnTheManualFormButKeepsThePercentage)
{
    // A page worth 500 of the invoice's 1000 carries half of each amount: insurance 48.40 becomes
    // 24.20, freight 440 becomes 220 and the total 4000 becomes 2000. The rate of 1.10% is not an
    // amount and stays whole.
    print(cifJob(), 500, true);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.text().toStdString();
    EXPECT_EQ(at(32, 59, 14), QStringLiteral("      500.0000"));
    EXPECT_EQ(at(33, 54, 5), QStringLiteral("1.10%"));
    EXPECT_EQ(at(33, 79, 14), QStringLiteral("       24.2000"));
    EXPECT_EQ(at(34, 59, 14), QStringLiteral("       50.0000"));
    EXPECT_EQ(at(34, 79, 14), QStringLiteral("      220.0000"));
    EXPECT_EQ(at(36, 79, 14), QStringLiteral("       2000.00"));
}

TEST_F(WorkNote, ShowsOnlyTheChargesThatTheIncotermLeadsThrough)
{
    WorkNoteSource source = cifJob();
    source.incoterm = QStringLiteral("CFR");
    // From CFR the note leads to CIF, so freight has no line. Insurance of zero takes no line
    // either, and the rule moves up to row 33.
    source.charges->insurance.amount = 0.0;
    print(source, 1000, false);
    EXPECT_EQ(at(33, 73, 20), QStringLiteral("  ------------------"));
    EXPECT_EQ(at(34, 40, 3), QStringLiteral("CIF"));
    EXPECT_EQ(at(34, 79, 14), QStringLiteral("       4400.00"));

    // The incoterm is matched exactly: small letters or a trailing blank count as unknown. The
    // page still moves on from 30 to 32, but nothing is written.
    for (const char* none : {"cif", "CIF ", ""}) {
        source.incoterm = QString::fromLatin1(none);
        print(source, 1000, false);
        EXPECT_EQ(m_page.line(), 32) << none;
        EXPECT_TRUE(m_page.lineText(32).isEmpty()) << none;
    }

    source = cifJob();
    // With the descriptions on this page no note is printed, and the line stays at 34, where it
    // was set.
    source.descriptionsOnPage = true;
    m_page.clear(true);
    m_page.setLine(34);
    printWorkNote(m_page, source, 1000, false, m_errors);
    EXPECT_EQ(m_page.line(), 34);
    EXPECT_TRUE(m_page.lineText(32).isEmpty());
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(WorkNote, StopsAtAJobWithoutChargesAndSkipsAChargeWithoutRate)
{
    WorkNoteSource source = cifJob();
    source.charges.reset();
    print(source, 1000, false);
    EXPECT_EQ(at(32, 40, 3), QStringLiteral("CIF"));
    EXPECT_TRUE(m_page.lineText(34).isEmpty());
    EXPECT_TRUE(m_errors.text().endsWith(u", Module : PrtWorkNote, Source : Darvolex"));

    PrintErrors errors;
    source = cifJob();
    // A charge without a rate leaves its row 34 empty and the rule stays at 35, unlike a charge of
    // zero, which gives up its row.
    source.charges->freight.rate = Value();
    m_page.clear(true);
    printWorkNote(m_page, source, 1000, false, errors);
    EXPECT_TRUE(m_page.lineText(34).isEmpty());
    EXPECT_EQ(at(35, 73, 4), QStringLiteral("  --"));
    EXPECT_TRUE(errors.text().contains(u", Module : PrtWN,  Source : "));

    source = cifJob();
    // The manual form divides the page value by the invoice total, here 500 by 0. That is reported
    // as an error and the first row stays empty.
    source.invoiceTotal = 0.0;
    m_page.clear(true);
    printWorkNote(m_page, source, 500, true, errors);
    EXPECT_TRUE(m_page.lineText(32).isEmpty());
    EXPECT_TRUE(errors.text().contains(u"Division by zero, Module : PrtWorkNoteManual, Source : "));
}

} // namespace
} // namespace darvolex::printing
