#include "page_office.h"

#include "declaration/frame/exchange_rate.h"
#include "platform/ui/messages.h"

namespace darvolex::declaration::test {

namespace {

class CustomsRates : public darvolex::test::OnBothEngines
{
};

// The office's rates, on 14 March 2026: USD 4.2 from 13 to 15 March (current rate 4.5), EUR 5.05 until yesterday
// (5.1), SGD 3.1 from 10 March (3.3), MYR 1 all year; GBP has none.
TEST_P(CustomsRates, TheSellRateInForceOrTheCurrentRateWithAWarning)
{
    struct Case {
        const char* currency;
        QDate referenceDate;
        bool loading;
        double rate;
        bool warned;
    };
    const QDate today(2026, 3, 14);
    const Case cases[] = {
        {"USD", today, false, 4.2, false},
        {" usd ", QDate(2026, 3, 13), false, 4.2, false},
        {"USD", QDate(2026, 3, 12), false, 4.5, true}, // began after the reference date
        {"EUR", today, false, 5.1, true},              // ran out yesterday
        {"SGD", QDate(2026, 2, 14), false, 3.3, true},
        {"SGD", today, false, 3.1, false},
        {"GBP", today, false, 0, true},
        {"O'B", today, false, 0, true},
        {"", today, false, 0, false},
        {"EUR", today, true, 0, false}, // nothing is said while a job is loaded
        {"USD", QDate(), false, 0, false},
    };
    PageOffice office(GetParam());
    QLineEdit box;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + c.referenceDate.toString().toStdString());
        ui::Script script;
        office.context->IsLoading = c.loading;
        box.setText(c.currency);
        EXPECT_DOUBLE_EQ(GetCustomsRate(*office.context, box, c.referenceDate), c.rate);
        EXPECT_EQ(script.shown().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(script.texts().front(),
                      "This Currency rate has expired. Please update in Control-Custom Exchange Rate.");
            EXPECT_EQ(script.shown().front().title, "Darvolex"); // the default title, no icon
            EXPECT_EQ(script.shown().front().icon, ui::Icon::None);
        }
    }
}

DARVOLEX_ON_BOTH_ENGINES(CustomsRates);

} // namespace

} // namespace darvolex::declaration::test
