#pragma once

#include "valuation/invoice.h"
#include "valuation/rules.h"

#include <array>
#include <utility>

namespace darvolex::valuation::testing_support {

/// An invoice in ringgit terms: every charge 0 at rate 1, no percentages.
inline Invoice invoiceOf(const char* incoterm, double value, double rate = 1)
{
    Invoice invoice;
    invoice.incoterm = incoterm;
    invoice.value = value;
    invoice.rate = rate;
    for (Charge* charge :
         {&invoice.port, &invoice.freight, &invoice.insurance, &invoice.other, &invoice.commission, &invoice.discount})
        *charge = {0, 1, "MYR"};
    return invoice;
}

inline Charge percent(double amount, const char* mark = "%")
{
    return {amount, 0, mark};
}

/// The five valuations, in the order the tables below list their expectations.
inline const std::array<std::pair<const char*, const Rules*>, 5> kAllRules{{
    {"preview", &kPreview},
    {"editor", &kEditor},
    {"report", &kReport},
    {"message", &kMessage},
    {"printed form", &kPrintedForm},
}};

} // namespace darvolex::valuation::testing_support
