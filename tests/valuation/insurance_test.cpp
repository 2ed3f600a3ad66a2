#include "valuation/insurance.h"

#include "platform/values/error.h"

#include <gtest/gtest.h>

namespace darvolex::valuation {
namespace {

// FOB 1000, CIF-side value 1100, freight 50; every case takes 2 per cent.
constexpr InsuranceBases kBases{.fob = 1000, .cif = 1100, .freight = 50};

struct InsuranceCell {
    const char* basis;
    const char* incoterm;
    double plain; ///< percent x base / 100
    double edi;   ///< the same, but r / (100 + r) where the value already holds the insurance
};

class InsuranceTable : public testing::TestWithParam<InsuranceCell>
{
};

TEST_P(InsuranceTable, TakesThePercentOfTheBaseThatBothCodesName)
{
    const InsuranceCell& c = GetParam();
    EXPECT_DOUBLE_EQ(*CalcChargeByIncoterm(c.basis, c.incoterm, 2, kBases), c.plain);
    EXPECT_DOUBLE_EQ(*CalcChargeByIncotermEDI(c.basis, c.incoterm, 2, kBases), c.edi);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, InsuranceTable,
    testing::Values(InsuranceCell{"FOB", "FOB", 20, 20},               // 2% of 1000
                    InsuranceCell{"FOB", "CIF", 22, 2 * 1050 / 102.0}, // 2% of 1100; 2 x (1100 - 50) / 102
                    InsuranceCell{"FOB", "CFR", 21, 21},               // 2% of 1100 - 50
                    InsuranceCell{"FOB", "CNF", 21, 21},
                    InsuranceCell{"FOB", "CNI", 22, 2 * 1100 / 102.0}, // 2% of 1100; 2 x 1100 / 102
                    InsuranceCell{"CFR", "FOB", 21, 21},               // 2% of 1000 + 50
                    InsuranceCell{"CNF", "CIF", 22, 22},               // 2% of 1100
                    InsuranceCell{"CFR", "CFR", 22, 22}, InsuranceCell{"CFR", "CNI", 22, 22},
                    InsuranceCell{"CIF", "FOB", 21, 21}, // 2% of 1000 + 50
                    InsuranceCell{"CIF", "CIF", 22, 22}, InsuranceCell{"CIF", "CNF", 22, 22},
                    InsuranceCell{"CIF", "CNI", 23, 23}, // 2% of the net value 1100 + freight 50
                    InsuranceCell{"CNI", "FOB", 20, 20}, // 2% of 1000
                    InsuranceCell{"CNI", "CIF", 22, 22}, InsuranceCell{"CNI", "CFR", 21, 21}, // 2% of 1100 - 50
                    InsuranceCell{"CNI", "CNI", 22, 22}));

TEST(Insurance, CodesOutsideTheTableGiveNothing)
{
    for (const auto& [basis, incoterm] :
         {std::pair{"EXW", "CIF"}, {"CIF", "EXW"}, {"", "CIF"}, {"FOB ", "CIF"}, {"FOB", " CIF"}}) {
        EXPECT_FALSE(CalcChargeByIncoterm(basis, incoterm, 2, kBases).has_value()) << basis << '/' << incoterm;
        EXPECT_FALSE(CalcChargeByIncotermEDI(basis, incoterm, 2, kBases).has_value()) << basis << '/' << incoterm;
    }
}

TEST(Insurance, CodesCountInEitherCase)
{
    // "fob" on a "cif" invoice is FOB basis on CIF: 2% of 1100, or 2 x 1050 / 102 where the value holds it
    EXPECT_DOUBLE_EQ(*CalcChargeByIncoterm("fob", "cif", 2, kBases), 22);
    EXPECT_DOUBLE_EQ(*CalcChargeByIncotermEDI("Fob", "Cif", 2, kBases), 2 * 1050 / 102.0);
    // "cnf" is "CFR": 2% of 1100 - 50
    EXPECT_DOUBLE_EQ(*CalcChargeByIncoterm("cni", "cnf", 2, kBases), 21);
}

TEST(Insurance, OverflowIsAnError)
{
    const InsuranceBases huge{.fob = 1e300, .cif = 1e300, .freight = 0};
    EXPECT_THROW(CalcChargeByIncoterm("FOB", "FOB", 1e10, huge), ConversionError);
    EXPECT_THROW(CalcChargeByIncotermEDI("CIF", "CIF", 1e10, huge), ConversionError);
}

TEST(Insurance, MinusHundredPercentOfAnInclusiveValueIsAnError)
{
    EXPECT_THROW(CalcChargeByIncotermEDI("FOB", "CIF", -100, kBases), ConversionError);
    EXPECT_DOUBLE_EQ(*CalcChargeByIncotermEDI("FOB", "FOB", -100, kBases), -1000);
}

} // namespace
} // namespace darvolex::valuation
