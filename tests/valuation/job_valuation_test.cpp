#include "valuation/job_valuation.h"

#include "valuation_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace darvolex::valuation {
namespace {

using namespace testing_support;

struct Figures {
    double fob;
    double cif;
    double freight;
    double insurance;
};

struct WorkedCase {
    const char* name;
    const Rules* rules;
    std::function<Invoice()> invoice;
    Figures expected;
};

class WorkedValuations : public testing::TestWithParam<WorkedCase>
{
};

TEST_P(WorkedValuations, ConvertTheInvoiceByItsIncoterm)
{
    const WorkedCase& c = GetParam();
    const JobValues job = valueJob(c.invoice(), *c.rules);
    EXPECT_DOUBLE_EQ(job.fob, c.expected.fob);
    EXPECT_DOUBLE_EQ(job.cif, c.expected.cif);
    EXPECT_DOUBLE_EQ(job.freight, c.expected.freight);
    EXPECT_DOUBLE_EQ(job.insurance, c.expected.insurance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkedValuations,
    testing::Values(
        // FOB 1000 x 3.5 = 3500; freight 100 x 3.5 = 350; insurance 1% of FOB 3500 = 35; CIF 3500 + 350 + 35
        WorkedCase{"MessageFob",
                   &kMessage,
                   [] {
                       Invoice i = invoiceOf("FOB", 1000, 3.5);
                       i.freight = {100, 3.5, "USD"};
                       i.insurance = percent(1);
                       i.insuranceBasis = "FOB";
                       return i;
                   },
                   {3500, 3885, 350, 35}},
        // CIF 1000 x 3.5 = 3500; freight 350; insurance 10 x 3.5 = 35; FOB 3500 - 350 - 35 = 3115
        WorkedCase{"MessageCif",
                   &kMessage,
                   [] {
                       Invoice i = invoiceOf("CIF", 1000, 3.5);
                       i.freight = {100, 3.5, "USD"};
                       i.insurance = {10, 3.5, "USD"};
                       return i;
                   },
                   {3115, 3500, 350, 35}},
        // the same with 1% insurance on CIF basis: 1% of 3500 = 35 again
        WorkedCase{"MessageCifPercentInsurance",
                   &kMessage,
                   [] {
                       Invoice i = invoiceOf("CIF", 1000, 3.5);
                       i.freight = {100, 3.5, "USD"};
                       i.insurance = percent(1);
                       i.insuranceBasis = "CIF";
                       return i;
                   },
                   {3115, 3500, 350, 35}},
        // FOB basis on a CIF invoice: the message takes the insurance out of the CIF value, 2 x 1000 / 102;
        // the preview takes 2% of the whole CIF value, 20
        WorkedCase{"MessageCifInclusiveInsurance",
                   &kMessage,
                   [] {
                       Invoice i = invoiceOf("CIF", 1000);
                       i.insurance = percent(2);
                       i.insuranceBasis = "FOB";
                       return i;
                   },
                   {1000 - 2000 / 102.0, 1000, 0, 2000 / 102.0}},
        WorkedCase{"PreviewCifPercentOfCif",
                   &kPreview,
                   [] {
                       Invoice i = invoiceOf("CIF", 1000);
                       i.insurance = percent(2);
                       i.insuranceBasis = "FOB";
                       return i;
                   },
                   {980, 1000, 0, 20}},
        // 1000 x 4 = 4000 = CIF; freight 5% of 4000 = 200; insurance 10 x 4 = 40; FOB 4000 - 200 - 40
        WorkedCase{"PrintCif",
                   &kPrintedForm,
                   [] {
                       Invoice i = invoiceOf("CIF", 1000, 4);
                       i.freight = percent(5);
                       i.insurance = {10, 4, "USD"};
                       return i;
                   },
                   {3760, 4000, 200, 40}},
        // net 1000, freight 100; 1% on FOB basis of CFR: 1 x (1000 - 100) / 100 = 9; CIF 1009; FOB 900
        WorkedCase{"PrintCfr",
                   &kPrintedForm,
                   [] {
                       Invoice i = invoiceOf("CFR", 1000);
                       i.freight = {100, 1, "MYR"};
                       i.insurance = percent(1);
                       i.insuranceBasis = "FOB";
                       return i;
                   },
                   {900, 1009, 100, 9}},
        // net 1020, freight 50; 2% on FOB basis of CNI: 2 x 1020 / 102 = 20; CIF 1070; FOB 1000
        WorkedCase{"PrintCni",
                   &kPrintedForm,
                   [] {
                       Invoice i = invoiceOf("CNI", 1020);
                       i.freight = {50, 1, "MYR"};
                       i.insurance = percent(2);
                       i.insuranceBasis = "FOB";
                       return i;
                   },
                   {1000, 1070, 50, 20}},
        // FOB 500 x 4 = 2000; freight 10% = 200; 1% on CIF basis: 1% of 2200 = 22; discount 10 x 4 = 40;
        // CIF 2000 + 200 + 22 - 40 = 2182 while FOB keeps the whole invoice
        WorkedCase{"PrintFob",
                   &kPrintedForm,
                   [] {
                       Invoice i = invoiceOf("FOB", 500, 4);
                       i.freight = percent(10);
                       i.insurance = percent(1);
                       i.insuranceBasis = "CIF";
                       i.discount = {10, 4, "USD"};
                       return i;
                   },
                   {2000, 2182, 200, 22}},
        // FOB 1000; freight 10% = 100; CIF 1100
        WorkedCase{"ReportFobPercentFreight",
                   &kReport,
                   [] {
                       Invoice i = invoiceOf("FOB", 1000);
                       i.freight = percent(10);
                       return i;
                   },
                   {1000, 1100, 100, 0}},
        // discount 50 x 2 = 100; CIF 1000 - 100 = 900 = FOB
        WorkedCase{"ReportCifDiscount",
                   &kReport,
                   [] {
                       Invoice i = invoiceOf("CIF", 1000);
                       i.discount = {50, 2, "USD"};
                       return i;
                   },
                   {900, 900, 0, 0}},
        // CIF 1000; freight 50; insurance 10; FOB 940
        WorkedCase{"EditorCif",
                   &kEditor,
                   [] {
                       Invoice i = invoiceOf("CIF", 1000);
                       i.freight = {50, 1, "MYR"};
                       i.insurance = {10, 1, "MYR"};
                       return i;
                   },
                   {940, 1000, 50, 10}},
        // net 1000 - 100 = 900; 1% on CIF basis of CFR = 9; CIF 909; FOB 909 - 9 = 900
        WorkedCase{"EditorCfrPercentInsurance",
                   &kEditor,
                   [] {
                       Invoice i = invoiceOf("CFR", 1000);
                       i.discount = {100, 1, "MYR"};
                       i.insurance = percent(1);
                       i.insuranceBasis = "CIF";
                       return i;
                   },
                   {900, 909, 0, 9}},
        // freight 10% of 2000 = 200; FOB 1800
        WorkedCase{"PreviewCifPercentFreight",
                   &kPreview,
                   [] {
                       Invoice i = invoiceOf("CIF", 2000);
                       i.freight = percent(10);
                       return i;
                   },
                   {1800, 2000, 200, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A percentage insurance on CIF basis of a CNI invoice is taken of the net invoice value plus the freight: the FOB
// value is only known once the insurance is.
TEST(JobValuation, CniOnCifBasisTakesTheNetValueWithFreight)
{
    Invoice invoice = invoiceOf("CNI", 1000);
    invoice.freight = {50, 1, "MYR"};
    invoice.insurance = percent(2);
    invoice.insuranceBasis = "CIF";
    for (const auto& [name, rules] : kAllRules) {
        const JobValues job = valueJob(invoice, *rules);
        EXPECT_DOUBLE_EQ(job.insurance, 21) << name; // 2% of 1000 + 50
        EXPECT_DOUBLE_EQ(job.cif, 1050) << name;
        EXPECT_DOUBLE_EQ(job.fob, 979) << name; // 1050 - 50 - 21
    }
}

// The discount is a foreign amount like every charge: 10 x 4 = 40 comes off 1000 x 4 = 4000.
TEST(JobValuation, DiscountIsConvertedAtItsRate)
{
    for (const char* incoterm : {"CIF", "CFR", "CNF", "CNI"}) {
        Invoice invoice = invoiceOf(incoterm, 1000, 4);
        invoice.discount = {10, 4, "USD"};
        for (const auto& [name, rules] : kAllRules) {
            const JobValues job = valueJob(invoice, *rules);
            EXPECT_DOUBLE_EQ(job.discount, 40) << incoterm << ' ' << name;
            EXPECT_DOUBLE_EQ(job.cif, 3960) << incoterm << ' ' << name;
        }
    }
}

TEST(JobValuation, StartsFromNothing)
{
    // An incoterm outside the five reads nothing, not even the broken rate, and leaves every figure 0.
    for (const char* incoterm : {"EXW", "", "FCA"}) {
        Invoice invoice = invoiceOf(incoterm, 1000, 4);
        invoice.freight = {100, "abc", "USD"};
        for (const auto& [name, rules] : kAllRules) {
            const JobValues job = valueJob(invoice, *rules);
            EXPECT_EQ(job.invoice + job.cif + job.fob + job.freight + job.insurance + job.total(), 0) << name;
        }
    }
    // A percentage insurance whose basis is outside the table is 0.
    Invoice invoice = invoiceOf("CIF", 1000);
    invoice.insurance = percent(2);
    invoice.insuranceBasis = "EXW";
    for (const auto& [name, rules] : kAllRules) {
        EXPECT_EQ(valueJob(invoice, *rules).insurance, 0) << name;
        EXPECT_EQ(valueJob(invoice, *rules).fob, 1000) << name;
    }
}

/// How each valuation reads codes and marks; expectations in the order of kAllRules.
struct ReadingCase {
    const char* name;
    std::function<Invoice()> invoice;
    double JobValues::*figure;
    std::array<double, 5> expected;
};

class CodeReadings : public testing::TestWithParam<ReadingCase>
{
};

TEST_P(CodeReadings, FollowEachValuationsRules)
{
    const ReadingCase& c = GetParam();
    for (std::size_t index = 0; index < kAllRules.size(); ++index)
        EXPECT_DOUBLE_EQ(valueJob(c.invoice(), *kAllRules[index].second).*c.figure, c.expected[index])
            << kAllRules[index].first;
}

Invoice cifWith(const char* incoterm)
{
    return invoiceOf(incoterm, 1000);
}

// A 10% freight is 100; as an amount at rate 2 it is 20. A 1% insurance is 10 of the CIF value; at rate 3 it is 3.
Invoice withFreightMark(const char* incoterm, const char* mark)
{
    Invoice invoice = invoiceOf(incoterm, 1000);
    invoice.freight = {10, 2, mark};
    return invoice;
}

Invoice withInsurance(const char* mark, const char* basis)
{
    Invoice invoice = invoiceOf("CIF", 1000);
    invoice.insurance = {1, 3, mark};
    invoice.insuranceBasis = basis;
    return invoice;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeReadings,
    testing::Values(
        //                                                 preview editor report message print
        ReadingCase{"LowerCaseIncoterm", [] { return cifWith("cif"); }, &JobValues::cif, {1000, 1000, 1000, 1000, 0}},
        ReadingCase{"LeadingBlank", [] { return cifWith(" CIF"); }, &JobValues::cif, {0, 1000, 0, 1000, 0}},
        ReadingCase{"TrailingBlank", [] { return cifWith("CIF "); }, &JobValues::cif, {0, 1000, 0, 1000, 0}},
        ReadingCase{"FreightMarkWithBlanks",
                    [] { return withFreightMark("CIF", " % "); },
                    &JobValues::freight,
                    {20, 100, 100, 20, 100}},
        ReadingCase{"FreightMarkWithBlanksOnFob",
                    [] { return withFreightMark("FOB", " % "); },
                    &JobValues::freight,
                    {100, 100, 100, 100, 100}},
        ReadingCase{"InsuranceMarkWithBlanks",
                    [] { return withInsurance(" %", "CIF"); },
                    &JobValues::insurance,
                    {3, 10, 10, 3, 10}},
        ReadingCase{
            "LowerCaseBasis", [] { return withInsurance("%", "cif"); }, &JobValues::insurance, {10, 10, 10, 10, 0}},
        ReadingCase{
            "BasisWithBlank", [] { return withInsurance("%", "CIF "); }, &JobValues::insurance, {0, 10, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JobValuation, NullChargesAreZeroOrAnErrorByTheRules)
{
    // A box left empty in the editor is a missing value like Null.
    for (const Value& missing : {Value(), Value(""), Value("  ")}) {
        Invoice invoice = invoiceOf("CIF", 1000);
        invoice.discount = {10, missing, "USD"};
        const std::array<bool, 5> nullIsError{true, false, false, false, true};
        for (std::size_t index = 0; index < kAllRules.size(); ++index) {
            const Rules& rules = *kAllRules[index].second;
            if (nullIsError[index])
                EXPECT_THROW(valueJob(invoice, rules), ConversionError) << kAllRules[index].first;
            else
                EXPECT_DOUBLE_EQ(valueJob(invoice, rules).cif, 1000) << kAllRules[index].first;
        }
    }
}

TEST(JobValuation, EditorReadsOnlyWhatItsItemValuesNeed)
{
    // Port, other and commission charges do not enter the editor's item values, so a box that holds no number there
    // does not stop them.
    Invoice invoice = invoiceOf("CIF", 1000);
    invoice.port = {"1,000.00", 1, "USD"};
    invoice.commission = {5, "x", "USD"};
    EXPECT_DOUBLE_EQ(valueJob(invoice, kEditor).fob, 1000);
    EXPECT_THROW(valueJob(invoice, kReport), ConversionError);
}

TEST(JobValuation, TextThatIsNoNumberIsAnError)
{
    Invoice invoice = invoiceOf("FOB", 1000);
    invoice.freight.rate = "3,5";
    for (const auto& [name, rules] : kAllRules) {
        try {
            valueJob(invoice, *rules);
            ADD_FAILURE() << name;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.description(), "Freight rate is not a number: \"3,5\"") << name;
        }
    }
}

TEST(JobValuation, PrintedFormReadsNoAddedCharges)
{
    Invoice invoice = invoiceOf("CIF", 1000);
    invoice.port = {5, Value(), "USD"};
    const JobValues job = valueJob(invoice, kPrintedForm);
    EXPECT_DOUBLE_EQ(job.cif, 1000);
    EXPECT_EQ(job.port, 0);
    EXPECT_THROW(valueJob(invoice, kPreview), ConversionError);
}

TEST(JobValuation, PrintedFormGoesOnWithoutAnInsuranceItCannotWorkOut)
{
    Invoice invoice = invoiceOf("CIF", 1000);
    invoice.insurance = {Value(), 0, "%"};
    invoice.insuranceBasis = "CIF";
    JobValues job = valueJob(invoice, kPrintedForm);
    EXPECT_EQ(job.insurance, 0);
    EXPECT_DOUBLE_EQ(job.fob, 1000);
    ASSERT_TRUE(job.insuranceError.has_value());
    EXPECT_EQ(job.insuranceError->description(), "Insurance is missing");

    // -100 per cent of a value that holds the insurance
    invoice.insurance.amount = -100;
    invoice.insuranceBasis = "FOB";
    job = valueJob(invoice, kPrintedForm);
    EXPECT_EQ(job.insurance, 0);
    EXPECT_TRUE(job.insuranceError.has_value());
    EXPECT_THROW(valueJob(invoice, kMessage), ConversionError);

    // A basis that is none of the five codes as stored is no error: the insurance is simply 0.
    invoice.insurance.amount = 2;
    invoice.insuranceBasis = "FOB ";
    job = valueJob(invoice, kPrintedForm);
    EXPECT_EQ(job.insurance, 0);
    EXPECT_FALSE(job.insuranceError.has_value());
}

TEST(JobValuation, MessageRoundsWhatItReadsToTheSentPatterns)
{
    // 1000.005 -> 1000.01 and 3.50005 -> 3.5001 (halves away from zero); 1000.01 x 3.5001 = 3500.135001.
    // Freight 10.005 -> 10.01; the insurance amount keeps 4 decimals: 1.00005 -> 1.0001.
    Invoice invoice = invoiceOf("FOB", 1000.005, 3.50005);
    invoice.freight = {10.005, 1, "MYR"};
    invoice.insurance = {1.00005, 1, "MYR"};
    const JobValues job = valueJob(invoice, kMessage);
    EXPECT_DOUBLE_EQ(job.fob, 3500.135001);
    EXPECT_DOUBLE_EQ(job.freight, 10.01);
    EXPECT_DOUBLE_EQ(job.insurance, 1.0001);
    EXPECT_DOUBLE_EQ(job.cif, 3511.145101); // 3500.135001 + 10.01 + 1.0001
    EXPECT_DOUBLE_EQ(valueJob(invoice, kReport).freight, 10.005);
}

TEST(JobValuation, AddedAndAgentCharges)
{
    // FOB 1000, freight 100, insurance 10: CIF 1110. Port 10 + other 20 + commission 30 = 60.
    Invoice invoice = invoiceOf("FOB", 1000);
    invoice.freight = {100, 1, "MYR"};
    invoice.insurance = {10, 1, "MYR"};
    invoice.port = {10, 1, "MYR"};
    invoice.other = {20, 1, "MYR"};
    invoice.commission = {15, 2, "USD"};
    invoice.agentCharge = 5;
    // 5% of the base that the agent's basis names
    for (const auto& [basis, agent] : {std::pair{"FOB", 50.0}, // 1000
                                       {"CNI", 50.5},          // 1000 + 10
                                       {"CIF", 55.5},          // 1110
                                       {"cfr", 55.0},          // 1000 + 100
                                       {"CNF", 55.0},
                                       {"", 0.0},
                                       {"EXW", 0.0}}) {
        invoice.agentBasis = basis;
        const JobValues job = valueJob(invoice, kReport);
        EXPECT_DOUBLE_EQ(job.agentCharge, agent) << basis;
        EXPECT_DOUBLE_EQ(job.fom(), 1170) << basis;
        EXPECT_DOUBLE_EQ(job.total(), 1170 + agent) << basis;
        EXPECT_EQ(valueJob(invoice, kEditor).agentCharge, 0) << basis;
    }
    // No basis: a missing agent charge is never read.
    invoice.agentBasis.clear();
    invoice.agentCharge = Value();
    EXPECT_EQ(valueJob(invoice, kReport).agentCharge, 0);
}

TEST(JobValuation, OverflowIsAnError)
{
    for (const auto& [name, rules] : kAllRules)
        EXPECT_THROW(valueJob(invoiceOf("FOB", 1e200, 1e200), *rules), ConversionError) << name;

    Invoice invoice = invoiceOf("FOB", 1);
    invoice.agentCharge = 1e10;
    invoice.agentBasis = "FOB";
    EXPECT_THROW(CalcAgentChargeByIncoterm(invoice, JobValues{.fob = 1e300}, kReport), ConversionError);
}

} // namespace
} // namespace darvolex::valuation
