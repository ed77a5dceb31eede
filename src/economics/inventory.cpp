/*
 * Declares two inventory calculators as data: the Economic Order Quantity, the square root of
 * twice the yearly demand times the order cost over the storing cost of one unit, and the Economic
 * Order Value, the yearly ordering cost plus the storing cost of half an order. Each field is
 * declared once, and the same constant goes to a section's inputs and to its formula, which reads
 * the field by its label. Both descriptions are built at static initialisation, and that is when
 * their formula field check runs.
 */
#include "economics/inventory.h"

#include <cmath>

namespace orvanta {

using enum ValidationKind;
using formula::Input;
using formula::IsZero;
using formula::Named;

namespace {

// kInventoryDemandDuringTheYear and kYearlyDemand carry the same label, as do kStoringCost and
// kStoringOfOneUnit; each form uses only one of each pair, so each formula reads its own form's
// field.
constexpr InputField kInventoryDemandDuringTheYear{
    "Inventory demand during the year", PositiveDecimal,
    "Inventory demand during the year must be real possitive number !!!"};
constexpr InputField kStoringCost{
    "Expences of storing one inventory unit", PositiveDecimal,
    "Expences of storing one inventory unit must be real possitive number !!!"};
constexpr InputField kOrderExecutionCosts{
    "Order execution costs", PositiveDecimal,
    "Order execution costs must be real possitive number !!!"};
constexpr InputField kEoqUnits{"Economic Order Quantity (EOQ) in units", PositiveDecimal,
                               "EOQ must be real possitive number !!!"};
constexpr InputField kStoringOfOneUnit{
    "Expences of storing one inventory unit", PositiveDecimal,
    "Storing of one inventory unit must be real possitive number !!!"};
constexpr InputField kYearlyDemand{"Inventory demand during the year", PositiveDecimal,
                                   "Yearly inventory demand must be real possitive number !!!"};
constexpr InputField kOneOrderExecutionCosts{
    "One order execution costs", PositiveDecimal,
    "Order execution costs must be real possitive number !!!"};

}  // namespace

// With demand 1000, order cost 50 and storing cost 4, q is 2000 × 50 / 4 = 25000 and the result is
// 158.1139. The guards catch a zero storing cost, or a q that is negative or not a number, before
// the root.
const FormDescription OPTIMALUS_UZSAKYMAS_5_18{
    .className = "OPTIMALUS_UZSAKYMAS_5_18",
    .title = "18. Economic Order Quantity (EOQ)",
    .sections = {{
        .inputs = {kInventoryDemandDuringTheYear, kStoringCost, kOrderExecutionCosts},
        .resultLabels = {"Economic Order Quantity"},
        .format = ResultFormat::FourDecimals,
        // Twice the demand as the demand added to itself, then the order
        // cost, then the storing cost; an overflowing input can still make
        // the quotient undefined, and it has no root then.
        .compute =
            [] {
                // Bound once because the demand appears twice in q and the storing cost appears
                // both in q and in a guard.
                const formula::Expr demand = Input(kInventoryDemandDuringTheYear);
                const formula::Expr storing = Input(kStoringCost);
                const formula::Expr q =
                    Named("q", (demand + demand) * Input(kOrderExecutionCosts) / storing);
                return formula::Calculation{
                    .results = {formula::Sqrt(q)},
                    .guards = {IsZero(storing),
                               formula::Either(formula::IsNegative(q), formula::IsNotANumber(q))},
                };
            }(),
    }},
};

// With yearly demand 1000, EOQ 100, order cost 50 and storing cost 4: 1000 / 100 × 50 = 500 for
// the orders plus 100 × 0.5 × 4 = 200 for the stock, giving 700.00. Only the EOQ, the sole
// divisor, is guarded.
const FormDescription INVESTICIJOS_I_ATSARGAS_ESANT_OUD_5_19{
    .className = "INVESTICIJOS_I_ATSARGAS_ESANT_OUD_5_19",
    .title = "19.  Economic Order Value",
    .sections = {{
        .inputs = {kEoqUnits, kStoringOfOneUnit, kYearlyDemand, kOneOrderExecutionCosts},
        .resultLabels = {"Economic Order Value"},
        .format = ResultFormat::TwoDecimals,
        // Yearly ordering cost plus yearly storing cost of the average stock.
        .compute =
            formula::Calculation{
                .results = {Input(kYearlyDemand) / Input(kEoqUnits) *
                                Input(kOneOrderExecutionCosts) +
                            Input(kEoqUnits) * 0.5 * Input(kStoringOfOneUnit)},
                .guards = {IsZero(Input(kEoqUnits))},
            },
    }},
};

}  // namespace orvanta
