/*
 * Declares two profit-planning calculators as data, each with sections in two columns. The first
 * form solves for the unit price, the unit count or the markup that give a wanted profit, and the
 * second does the same for a net profit after a tax rate. The after-tax sections divide the net
 * profit by AfterTaxShare to get the profit before taxes. Every section that writes its own
 * Calculation guards each divisor it forms, the margin of price over variable cost among them; the
 * rest use formula::Quotient.
 */
#include "economics/target_profit.h"

namespace orvanta {

using enum ValidationKind;

namespace {

constexpr InputField kProfitWanted{"Profit wanted", PositiveDecimal,
                                   "Profit wanted must be real possitive number !!!"};
constexpr InputField kVariableCostOfUnit{"Variable cost of unit", PositiveDecimal,
                                         "Variable cost must be real possitive number !!!"};
constexpr InputField kFixedCost{"Fixed cost", PositiveDecimal,
                                "Fixed cost must be real possitive number !!!"};
// Checked as a natural number; it is the divisor of the first section's price and also multiplies
// the variable cost.
constexpr InputField kProductionInUnits{"Production in units", NaturalNumber,
                                        "Units produced must be possitive natural number !!!"};
constexpr InputField kProfitNeeded{"Profit needed", PositiveDecimal,
                                   "Profit wanted must be real possitive number !!!"};
constexpr InputField kPriceOfUnit{"Price of unit", PositiveDecimal,
                                  "Unit price must be real possitive number !!!"};
constexpr InputField kTotalCost{"Total cost", PositiveDecimal,
                                "Total cost must be real possitive number !!!"};
// A positive decimal, unlike the other unit counts, which are natural numbers.
constexpr InputField kNoOfUnitsProduced{"No. of units produced", PositiveDecimal,
                                        "No. of units produced must be real possitive number !!!"};
// Read as a percentage, so 20 gives an after-tax share of 1 − 20 / 100 = 0.8.
constexpr InputField kTaxes{"Taxes %", PositiveDecimal, "Taxes must be real possitive number !!!"};
constexpr InputField kNoOfUnits{"No. of units", NaturalNumber,
                                "No. of units must be possitive natural number !!!"};
constexpr InputField kNetProfitWanted{"Net profit wanted", PositiveDecimal,
                                      "Profit wanted must be real possitive number !!!"};
constexpr InputField kUnitsOfNetProfit{"Production in units", NaturalNumber,
                                       "No. of units must be possitive natural number !!!"};
constexpr InputField kTotalProductionCost{"Total production cost", PositiveDecimal,
                                          "Total cost must be real possitive number !!!"};

using formula::Input;
using formula::IsZero;
using formula::Named;

// The share of a profit that is left after taxes; the wanted net profit is
// divided by it to get the profit before taxes. A rate above 100 makes it
// negative, which is accepted.
formula::Expr AfterTaxShare() { return Named("k", 1 - Input(kTaxes) / 100); }

}  // namespace

// Sections 1 and 2 sit in the left column and 3 and 4 in the right. With profit 1000, variable
// cost 5, fixed cost 2000 and 500 units, the first gives (5 × 500 + 1000 + 2000) / 500 = 11.00. At
// price 11 the second gives (2000 + 1000) / (11 − 5) = 500.00 units. Profit 1200 over total cost
// 1000 gives (1.2 − 1) × 100 = 20.0000. Total cost 5000 plus profit 1000 over 500 units gives
// 12.00.
const FormDescription NORIMAS_GAUTI_PELNAS_5_9{
    .className = "NORIMAS_GAUTI_PELNAS_5_9",
    .title = "10. Norimas gauti pelnas",
    .heading = "10. Profit wanted",
    .sections =
        {
            {
                .inputs = {kProfitWanted, kVariableCostOfUnit, kFixedCost, kProductionInUnits},
                .resultLabels = {"Price of unit needed for certain profit"},
                .format = ResultFormat::TwoDecimals,
                .compute =
                    formula::Quotient(Input(kVariableCostOfUnit) * Input(kProductionInUnits) +
                                          Input(kProfitWanted) + Input(kFixedCost),
                                      Input(kProductionInUnits)),
                .column = 0,
            },
            {
                .inputs = {kProfitNeeded, kPriceOfUnit, kVariableCostOfUnit, kFixedCost},
                .resultLabels = {"No. of units needed for certain profit"},
                .format = ResultFormat::TwoDecimals,
                .compute =
                    [] {
                        // The margin per unit divides the fixed cost plus the profit; only a zero
                        // margin is guarded, so a price below the variable cost yields a negative
                        // unit count.
                        const formula::Expr margin =
                            Named("m", Input(kPriceOfUnit) - Input(kVariableCostOfUnit));
                        return formula::Calculation{
                            .results = {(Input(kFixedCost) + Input(kProfitNeeded)) / margin},
                            .guards = {IsZero(margin)},
                        };
                    }(),
                .column = 0,
            },
            {
                .inputs = {kProfitWanted, kTotalCost},
                .resultLabels = {"Markup percentage %"},
                .format = ResultFormat::FourDecimals,
                .compute =
                    formula::Calculation{
                        .results = {(Input(kProfitWanted) / Input(kTotalCost) - 1) * 100},
                        .guards = {IsZero(Input(kTotalCost))},
                    },
                .column = 1,
            },
            {
                .inputs = {kProfitWanted, kTotalCost, kNoOfUnitsProduced},
                .resultLabels = {"Price of unit needed for certain profit"},
                .format = ResultFormat::TwoDecimals,
                .compute = formula::Quotient(Input(kTotalCost) + Input(kProfitWanted),
                                             Input(kNoOfUnitsProduced)),
                .column = 1,
            },
        },
};

// With profit 800 at 20 % tax the share is 0.8 and the profit before taxes 1000. Then 500 units at
// variable cost 5 with fixed cost 2000 need (2500 + 1000 + 2000) / 500 = 11.00 a unit. A price of
// 11 needs (1000 + 2000) / 6 = 500.00 units. A total production cost of 4500 over 500 units needs
// (1000 + 4500) / 500 = 11.00.
const FormDescription NORIMAS_GAUTI_PELNAS_PO_MOK_5_11{
    .className = "NORIMAS_GAUTI_PELNAS_PO_MOK_5_11",
    .title = "11. Wanted net profit after taxes",
    .sections =
        {
            {
                .inputs = {kProfitWanted, kTaxes, kNoOfUnits, kVariableCostOfUnit, kFixedCost},
                .resultLabels = {"Price of unit needed to achieve net profit after taxes"},
                .format = ResultFormat::TwoDecimals,
                .compute =
                    [] {
                        // A tax rate of exactly 100 makes the share zero, which the guard on share
                        // catches, since the share divides the wanted profit.
                        const formula::Expr share = AfterTaxShare();
                        const formula::Expr units = Input(kNoOfUnits);
                        const formula::Expr profitBeforeTaxes =
                            Named("g", Input(kProfitWanted) / share);
                        return formula::Calculation{
                            .results = {(Input(kVariableCostOfUnit) * units + profitBeforeTaxes +
                                         Input(kFixedCost)) /
                                        units},
                            .guards = {IsZero(share), IsZero(units)},
                        };
                    }(),
                .column = 0,
            },
            {
                .inputs = {kNetProfitWanted, kTaxes, kPriceOfUnit, kVariableCostOfUnit, kFixedCost},
                .resultLabels = {"No. of units needed for net profit after taxes"},
                .format = ResultFormat::TwoDecimals,
                .compute =
                    [] {
                        // This section reads kNetProfitWanted, not kProfitWanted; its label
                        // differs, so it is an input of its own.
                        const formula::Expr share = AfterTaxShare();
                        const formula::Expr margin =
                            Named("m", Input(kPriceOfUnit) - Input(kVariableCostOfUnit));
                        return formula::Calculation{
                            .results = {(Input(kNetProfitWanted) / share + Input(kFixedCost)) /
                                        margin},
                            .guards = {IsZero(share), IsZero(margin)},
                        };
                    }(),
                .column = 0,
            },
            {
                .inputs = {kProfitWanted, kTaxes, kUnitsOfNetProfit, kTotalProductionCost},
                .resultLabels = {"Price of unit needed to achieve net profit after taxes"},
                .format = ResultFormat::TwoDecimals,
                .compute =
                    [] {
                        // No variable cost here: the total production cost already covers the
                        // units, so only the cost and the grossed-up profit are spread over them.
                        const formula::Expr share = AfterTaxShare();
                        const formula::Expr units = Input(kUnitsOfNetProfit);
                        return formula::Calculation{
                            .results = {(Input(kProfitWanted) / share +
                                         Input(kTotalProductionCost)) /
                                        units},
                            .guards = {IsZero(share), IsZero(units)},
                        };
                    }(),
                .column = 1,
            },
        },
};

}  // namespace orvanta
