/*
 * Defines the break-even and marginal-revenue forms as constant descriptions. Each section names
 * its input fields, one result label, a display format, and a formula::Calculation. The
 * calculation's results are expressions over those inputs, and its guards, checked in the order
 * listed, are the conditions under which the section gives no result. The fields are file-local
 * constants, so a section's inputs and its formula refer to the same objects.
 */
#include "economics/break_even.h"

namespace orvanta {

using enum ValidationKind;
using formula::Input;
using formula::IsZero;
using formula::Named;

namespace {

// Label, validation kind and error message; kUnitVariableCost carries the same label with a
// different message and is a distinct field.
constexpr InputField kVariableCostOfTheUnit{"Variable cost of the unit", PositiveDecimal,
                                            "Variable cost must be real possitive number !!!"};
constexpr InputField kProductionQuantityInUnits{
    "Production quantity in units", NaturalNumber,
    "Production quantity in units must be possitive natural number !!!"};
constexpr InputField kFixedCost{"Fixed cost", PositiveDecimal,
                                "Fixed cost must be real possitive number !!!"};
constexpr InputField kPriceOfUnit{"Price of unit", PositiveDecimal,
                                  "Unit cost must be real possitive number !!!"};
constexpr InputField kUnitVariableCost{"Variable cost of the unit", PositiveDecimal,
                                       "Unit variable cost must be real possitive number !!!"};
constexpr InputField kVariableCostOfUnits{"Variable cost of units", PositiveDecimal,
                                          "Variable cost must be real possitive number !!!"};
constexpr InputField kPriceOfTheUnit{"Price of the unit", PositiveDecimal,
                                     "Unit price must be real possitive number !!!"};
constexpr InputField kTotalSalesRevenue{"Total sales revenue", PositiveDecimal,
                                        "Pardavimų pajamos must be real possitive number !!!"};
constexpr InputField kTotalVariableCost{"Total variable cost", PositiveDecimal,
                                        "Variable cost must be real possitive number !!!"};
constexpr InputField kTotalProductionInUnits{
    "Total production in units", NaturalNumber,
    "Production in units must be possitive natural number !!!"};
// The only SignedDecimal field here: the revenue may be entered below zero.
constexpr InputField kSalesRevenueOrUnitCost{"Total sales revenue (or cost of 1 unit)",
                                             SignedDecimal,
                                             "Sales revenue must be real number !!!"};
constexpr InputField kVariableCostOrUnitVariableCost{
    "Total variable cost (or variable cost of 1 unit)", PositiveDecimal,
    "Variable cost must be real possitive number !!!"};

}  // namespace

// First section: the unit price that covers the fixed cost at the given quantity, F / Q + v; fixed
// cost 1000, quantity 200 and variable cost 3 give 8.00. The guard refuses a quantity of zero, the
// only divisor.
const FormDescription LUZIO_TASKAS_5_1{
    .className = "LUZIO_TASKAS_5_1",
    .title = "1. Break-even point (BEP)",
    .sections =
        {
            {
                .inputs = {kVariableCostOfTheUnit, kProductionQuantityInUnits, kFixedCost},
                .resultLabels = {"Cost of unit required to reach BEP"},
                .format = ResultFormat::TwoDecimals,
                .compute =
                    formula::Calculation{
                        .results = {Input(kFixedCost) / Input(kProductionQuantityInUnits) +
                                    Input(kVariableCostOfTheUnit)},
                        .guards = {IsZero(Input(kProductionQuantityInUnits))},
                    },
            },
            {
                .inputs = {kPriceOfUnit, kUnitVariableCost, kFixedCost},
                .resultLabels = {"Sales ammount (units) required to reach BEP"},
                .format = ResultFormat::TwoDecimals,
                // A price below the variable cost gives a negative amount; only
                // a zero margin has no answer.
                .compute =
                    [] {
                        // The margin is built once and used in both the result and the guard, so
                        // both test the same expression; Named labels it "m". Price 10, variable
                        // cost 6 and fixed cost 1000 give 1000 / 4 × 10 = 2500.00.
                        const formula::Expr margin =
                            Named("m", Input(kPriceOfUnit) - Input(kUnitVariableCost));
                        return formula::Calculation{
                            .results = {Input(kFixedCost) / margin * Input(kPriceOfUnit)},
                            .guards = {IsZero(margin)},
                        };
                    }(),
            },
        },
};

const FormDescription LUZIO_TASKAS_VIENETAIS_5_2{
    .className = "LUZIO_TASKAS_VIENETAIS_5_2",
    .title = "2. Break-even point (BEP) in units",
    .sections =
        {
            {
                .inputs = {kVariableCostOfUnits, kFixedCost, kPriceOfTheUnit},
                .resultLabels = {"Ammount of units required to reach BEP"},
                .format = ResultFormat::TwoDecimals,
                .compute =
                    [] {
                        // Units to break even, F / (p − v): fixed cost 1000, price 10 and variable
                        // cost 6 give 250.00, while a price equal to the variable cost trips the
                        // guard.
                        const formula::Expr margin =
                            Named("m", Input(kPriceOfTheUnit) - Input(kVariableCostOfUnits));
                        return formula::Calculation{
                            .results = {Input(kFixedCost) / margin},
                            .guards = {IsZero(margin)},
                        };
                    }(),
            },
            {
                .inputs = {kTotalSalesRevenue, kTotalVariableCost, kFixedCost,
                           kTotalProductionInUnits},
                .resultLabels = {"Ammount of units required to reach BEP"},
                .format = ResultFormat::TwoDecimals,
                // The production is tested before the margin.
                .compute =
                    [] {
                        // From totals, the unit margin is u = (R − V) / Q and the result is F / u.
                        // Revenue 5000, variable cost 3000, production 500 and fixed cost 1000
                        // give u = 4 and 250.00. A zero margin makes u zero, hence its guard; when
                        // both are zero, the production guard answers first.
                        const formula::Expr margin =
                            Input(kTotalSalesRevenue) - Input(kTotalVariableCost);
                        const formula::Expr units = Input(kTotalProductionInUnits);
                        return formula::Calculation{
                            .results = {Input(kFixedCost) / Named("u", margin / units)},
                            .guards = {IsZero(units), IsZero(margin)},
                        };
                    }(),
            },
        },
};

// No division, so no guards: the result is the plain difference, e.g. revenue 1000 less variable
// cost 600 gives 400.00.
const FormDescription RIBINIS_PELNAS_5_3{
    .className = "RIBINIS_PELNAS_5_3",
    .title = "3. Marginal revenue",
    .sections = {{
        .inputs = {kSalesRevenueOrUnitCost, kVariableCostOrUnitVariableCost},
        .resultLabels = {"Marginal revenue (or marginal revenue of 1 unit)"},
        .format = ResultFormat::TwoDecimals,
        .compute = formula::Calculation{.results = {Input(kSalesRevenueOrUnitCost) -
                                                    Input(kVariableCostOrUnitVariableCost)}},
    }},
};

}  // namespace orvanta
