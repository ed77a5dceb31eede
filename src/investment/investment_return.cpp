/*
 * Describes six investment-return forms as constant data. Each input field pairs its label with a
 * validation kind and a refusal message. Each form has one section that lists its inputs, result
 * labels, display format and a formula built with the formula library. The formulas read their
 * values through the same InputField constants the section lists, so each formula reads exactly
 * the fields of its own section. Rates are typed as whole percentages and divided by 100 inside
 * the formulas.
 */
#include "investment/investment_return.h"

namespace orvanta {

using enum ValidationKind;
using formula::Input;

namespace {

// The only field in this file that accepts a negative number, so a loss gives a negative ROI.
constexpr InputField kProfitFromInvestment{"Profit from investment", SignedDecimal,
                                           "Profit from investment must be real number !!!"};
constexpr InputField kTotalSumInvested{"Total sum invested", PositiveDecimal,
                                       "Total sum invested must be real possitive number !!!"};
constexpr InputField kNetProfit{"Net profit", PositiveDecimal,
                                "Net profit must be real possitive number !!!"};
constexpr InputField kCapitalInvested{"Capital invested", PositiveDecimal,
                                      "Invested capital must be real possitive number !!!"};
constexpr InputField kCostOfCapital{"Cost of capital %", PositiveDecimal,
                                    "Cost of capital must be real possitive number !!!"};
constexpr InputField kEbit{"EBIT (earnings before interest and taxes)", PositiveDecimal,
                           "EBIT must be real possitive number !!!"};
constexpr InputField kCapitalEmployed{"Capital employed", PositiveDecimal,
                                      "Capital employed must be real possitive number !!!"};
constexpr InputField kIncomeFromInvestments{
    "Income from investments (during all periods)", PositiveDecimal,
    "Income from investment must be real possitive number !!!"};
constexpr InputField kSumInvested{"Sum invested (during all periods)", PositiveDecimal,
                                  "Invested sum must be real possitive number !!!"};
constexpr InputField kInvestmentLiquidationCost{
    "Investment liquidation cost", PositiveDecimal,
    "Investment liquidation cost must be real possitive number !!!"};
constexpr InputField kNoOfPeriodsInvested{"No. of periods invested", NaturalNumber,
                                          "Investment periods mus be natural possitive number !!!"};
constexpr InputField kValueToBeDiscounted{"Value to be discounted", PositiveDecimal,
                                          "Discount value must be real possitive number !!!"};
constexpr InputField kDiscountRatePeriod{"Discount rate (period) %", PositiveDecimal,
                                         "Discount rate must be real possitive number !!!"};
constexpr InputField kNoOfPeriods{"No. of periods", NaturalNumber,
                                  "No. of periods must be possitive natural number !!!"};
constexpr InputField kCurrentValue{"Current value", PositiveDecimal,
                                   "Present value must be real possitive number !!!"};
constexpr InputField kInterestRatePeriod{"Interest rate (period) %", PositiveDecimal,
                                         "Discount rate must be real possitive number !!!"};

}  // namespace

// Example: profit 50 on 200 invested gives 50 ÷ 200 × 100 = 25; a total invested of 0 holds the
// guard of Percentage and shows no value.
const FormDescription ROI_6_1{
    .className = "ROI_6_1",
    .title = "1. ROI (Return on Investment)",
    .sections = {{
        .inputs = {kProfitFromInvestment, kTotalSumInvested},
        .resultLabels = {"ROI (Return on Investment) %"},
        .format = ResultFormat::FourDecimals,
        .compute = formula::Percentage(Input(kProfitFromInvestment), Input(kTotalSumInvested)),
    }},
};

// Example: net profit 1000, capital 5000 and cost 10 % give 1000 − (10 ÷ 100 × 5000) = 500;
// Grouped keeps the parentheses in the printed formula.
const FormDescription EVA_6_2{
    .className = "EVA_6_2",
    .title = "2. EVA (Economic Value Added) ratio",
    .sections = {{
        .inputs = {kNetProfit, kCapitalInvested, kCostOfCapital},
        .resultLabels = {"EVA (Economic Value Added) ratio"},
        .format = ResultFormat::SixDecimals,
        // Negative when capital costs more than it earns.
        .compute = formula::Calculation{.results = {Input(kNetProfit) -
                                                    formula::Grouped(Input(kCostOfCapital) / 100 *
                                                                     Input(kCapitalInvested))}},
    }},
};

// Example: EBIT 300 on capital employed 1500 gives 20; capital employed of 0 shows no value
// through the guard of Percentage.
const FormDescription ROCE_6_3{
    .className = "ROCE_6_3",
    .title = "3. ROCE (Return on Capital Emplyed)",
    .sections = {{
        .inputs = {kEbit, kCapitalEmployed},
        .resultLabels = {"ROCE (Return on Capital Emplyed) %"},
        .format = ResultFormat::TwoDecimals,
        .compute = formula::Percentage(Input(kEbit), Input(kCapitalEmployed)),
    }},
};

// Computes ((income − invested) ÷ periods) ÷ average investment × 100, where the average is half
// the sum invested plus half the liquidation cost. Example: income 1200, invested 1000,
// liquidation cost 200 and 2 periods give 100 ÷ 600 × 100 ≈ 16.67. Zero periods holds the guard
// and shows no value.
const FormDescription ARR_6_4{
    .className = "ARR_6_4",
    .title = "4. ARR (Accounting Rate of Return)",
    .sections = {{
        .inputs = {kIncomeFromInvestments, kSumInvested, kInvestmentLiquidationCost,
                   kNoOfPeriodsInvested},
        .resultLabels = {"ARR (Accounting Rate of Return) %"},
        .format = ResultFormat::SixDecimals,
        // An average investment of 0 divides by zero; the result is then no
        // figure and shows as "NaN" like any other.
        .compute =
            [] {
                // Each Expr is built once and shared, so the sum invested is the same node in the
                // numerator and in the average.
                const formula::Expr invested = Input(kSumInvested);
                const formula::Expr periods = Input(kNoOfPeriodsInvested);
                const formula::Expr averageInvestment =
                    invested * 0.5 + Input(kInvestmentLiquidationCost) * 0.5;
                return formula::Calculation{
                    .results = {formula::Grouped((Input(kIncomeFromInvestments) - invested) /
                                                 periods) /
                                averageInvestment * 100},
                    .guards = {formula::IsZero(periods)},
                    .unguarded = {formula::IsZero(averageInvestment)},
                };
            }(),
    }},
};

// Computes 1 ÷ f × value, where f = (rate ÷ 100 + 1) raised to the number of periods; the Named
// node prints f in the formula and its definition in a where clause. Example: 1100 at 10 % over 1
// period gives f = 1.1 and a discounted value of 1000.
const FormDescription DISCOUNTING_6_5{
    .className = "DISCOUNTING_6_5",
    .title = "5. Discounting",
    .sections = {{
        .inputs = {kValueToBeDiscounted, kDiscountRatePeriod, kNoOfPeriods},
        .resultLabels = {"Discounted value"},
        .format = ResultFormat::TwoDecimals,
        // The factor is at least 1: no guard needed.
        .compute =
            formula::Calculation{
                .results = {1 /
                            formula::Named("f", formula::Pow(Input(kDiscountRatePeriod) / 100 + 1,
                                                             Input(kNoOfPeriods))) *
                            Input(kValueToBeDiscounted)}},
    }},
};

// Computes (rate ÷ 100 + 1) raised to the number of periods, times the current value. Example:
// 1000 at 5 % over 2 periods gives 1.05² × 1000 = 1102.5.
const FormDescription COMPOUNDING_6_6{
    .className = "COMPOUNDING_6_6",
    .title = "6. Compounding",
    .sections = {{
        .inputs = {kCurrentValue, kInterestRatePeriod, kNoOfPeriods},
        .resultLabels = {"Compounding"},
        .format = ResultFormat::TwoDecimals,
        .compute =
            formula::Calculation{.results = {formula::Pow(Input(kInterestRatePeriod) / 100 + 1,
                                                          Input(kNoOfPeriods)) *
                                             Input(kCurrentValue)}},
    }},
};

}  // namespace orvanta
