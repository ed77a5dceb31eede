/*
 * Declares six turnover calculators as data, each with one section and one result: cash cycle
 * length, days production stays in stock, inventory turnover in times and in days, asset turnover,
 * and receivable turnover in days. Each ratio is either a plain formula::Quotient of two fields or
 * a Calculation that guards its one divisor. The period lengths are checked as natural numbers and
 * the amounts as positive decimals.
 */
#include "economics/turnover.h"

namespace orvanta {

using enum ValidationKind;
using formula::Input;
using formula::IsZero;
using formula::Named;

namespace {

// The cash form and the inventory form each declare their own period field, with differently spelt
// labels, so they are separate inputs.
constexpr InputField kCashPeriodLength{
    "Accounting period length (365 days recommended)", NaturalNumber,
    "Accounting period length must be possitive natural number !!!"};
constexpr InputField kAverageCashBalanceDuringPeriod{
    "Average cash balance (during period)", PositiveDecimal,
    "Average cash balance must be real possitive number !!!"};
constexpr InputField kCashRevenue{"Cash revenue", PositiveDecimal,
                                  "Cash revenue must be real possitive number !!!"};
constexpr InputField kManufacturedProductionStock{
    "Manufactured production stock", PositiveDecimal,
    "Manufactured production stock must be real possitive number !!!"};
constexpr InputField kAverageValueOfDayProductionSales{
    "Average value of day production sales", PositiveDecimal,
    "Average value of day production sales must be real possitive number !!!"};
// kCostOfGoodsSold and kCostOfSales share the label "Cost of goods sold"; since formulas read
// fields by label, they are one input to a formula, each checked with its own message.
constexpr InputField kCostOfGoodsSold{"Cost of goods sold", PositiveDecimal,
                                      "Inventories cost of sale must be real possitive number !!!"};
constexpr InputField kAverageInventoryValue{
    "Average inventory value", PositiveDecimal,
    "Average inventory value must be real possitive number !!!"};
constexpr InputField kCostOfSales{"Cost of goods sold", PositiveDecimal,
                                  "Cost of sales must be real possitive number !!!"};
constexpr InputField kInventoryPeriodLength{"Accounting period length (365 days recomended)",
                                            NaturalNumber,
                                            "No. of days must be possitive natural number !!!"};
constexpr InputField kTotalSalesRevenue{"Total sales revenue", PositiveDecimal,
                                        "Total sales revenue must be real possitive number !!!"};
constexpr InputField kAverageAssetValue{"Average asset value", PositiveDecimal,
                                        "Average asset value must be real possitive number !!!"};
constexpr InputField kAccountsReceivable{"Accounts receivable (average value)", PositiveDecimal,
                                         "Accounts receivable must be real possitive number !!!"};
constexpr InputField kSales{"Sales", PositiveDecimal, "Sales must be real possitive number !!!"};
constexpr InputField kNoOfDays365Recomended{"No. of days (365 recomended)", NaturalNumber,
                                            "No. of days must be possitive natural number !!!"};

}  // namespace

// Average cash 50000 over 365 days with cash revenue 1000000 gives 50000 × 365 / 1000000 = 18.25,
// shown as 18.250000; the product is formed before dividing by the revenue.
const FormDescription PINIGU_APYVARTOS_CIKLO_TRUKME_5_12{
    .className = "PINIGU_APYVARTOS_CIKLO_TRUKME_5_12",
    .title = "12. Cash turnover cycle length",
    .sections = {{
        .inputs = {kCashPeriodLength, kAverageCashBalanceDuringPeriod, kCashRevenue},
        .resultLabels = {"Cash turnover cycle length"},
        .format = ResultFormat::SixDecimals,
        .compute = formula::Quotient(
            Input(kAverageCashBalanceDuringPeriod) * Input(kCashPeriodLength), Input(kCashRevenue)),
    }},
};

// A stock of 30000 with daily sales of 1500 gives 20.00 days.
const FormDescription PPRODUKCIJOS_BUVIMO_SANDELIUOSE_L_DIEN_5_13{
    .className = "PPRODUKCIJOS_BUVIMO_SANDELIUOSE_L_DIEN_5_13",
    .title = "13. Storing of production length period (days)",
    .sections = {{
        .inputs = {kManufacturedProductionStock, kAverageValueOfDayProductionSales},
        .resultLabels = {"Storing of production length period (days)"},
        .format = ResultFormat::TwoDecimals,
        .compute = formula::Quotient(Input(kManufacturedProductionStock),
                                     Input(kAverageValueOfDayProductionSales)),
    }},
};

// A cost of goods sold of 600000 on an average inventory of 100000 gives 6.00 times.
const FormDescription ATSARGU_APYVARTUMAS_KARTAIS_5_14{
    .className = "ATSARGU_APYVARTUMAS_KARTAIS_5_14",
    .title = "14. Inventory turnover (times)",
    .sections = {{
        .inputs = {kCostOfGoodsSold, kAverageInventoryValue},
        .resultLabels = {"Inventory turnover (times)"},
        .format = ResultFormat::TwoDecimals,
        .compute = formula::Quotient(Input(kCostOfGoodsSold), Input(kAverageInventoryValue)),
    }},
};

// An average inventory of 100000 with a cost of sales of 600000 over 365 days gives 100000 /
// 600000 × 365 ≈ 60.83 days. That is the period divided by the times-based turnover.
const FormDescription ATSARGU_APYVARTUMAS_DIENOMIS_5_15{
    .className = "ATSARGU_APYVARTUMAS_DIENOMIS_5_15",
    .title = "15. Inventory turnover (days)",
    .sections = {{
        .inputs = {kCostOfSales, kAverageInventoryValue, kInventoryPeriodLength},
        .resultLabels = {"Inventory turnover (days)"},
        .format = ResultFormat::TwoDecimals,
        // The cost of goods sold is the divisor here, not the inventory.
        .compute =
            formula::Calculation{
                .results = {Input(kAverageInventoryValue) / Input(kCostOfSales) *
                            Input(kInventoryPeriodLength)},
                .guards = {IsZero(Input(kCostOfSales))},
            },
    }},
};

// Sales revenue of 2000000 on average assets of 800000 gives 2.50.
const FormDescription vTURTO_APYVARTUMAS_KARTAIS_5_16{
    .className = "vTURTO_APYVARTUMAS_KARTAIS_5_16",
    .title = "16. Asset turnover (times)",
    .sections = {{
        .inputs = {kTotalSalesRevenue, kAverageAssetValue},
        .resultLabels = {"Asset turnover (times)"},
        .format = ResultFormat::TwoDecimals,
        .compute = formula::Quotient(Input(kTotalSalesRevenue), Input(kAverageAssetValue)),
    }},
};

// The heading set here is shown in place of the title. Receivables of 150000 on sales of 1200000
// over 365 days give 45.625 days, shown with two decimals; only the sales, the sole divisor, is
// guarded.
const FormDescription DEBITORINIO_ISISKOLINIMO_APYV_DIENOMIS_5_17{
    .className = "DEBITORINIO_ISISKOLINIMO_APYV_DIENOMIS_5_17",
    .title = "17. Accounts receivable turnover (in days)",
    .heading = "17.  Accounts receivable turnover (in days)",
    .sections = {{
        .inputs = {kAccountsReceivable, kSales, kNoOfDays365Recomended},
        .resultLabels = {"Accounts receivable turnover (in days)"},
        .format = ResultFormat::TwoDecimals,
        .compute =
            formula::Calculation{
                .results = {Input(kAccountsReceivable) / Input(kSales) *
                            Input(kNoOfDays365Recomended)},
                .guards = {IsZero(Input(kSales))},
            },
    }},
};

}  // namespace orvanta
