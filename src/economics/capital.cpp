/*
 * Defines the economies-of-scale, leverage and cost-of-capital forms. The four capital sources sit
 * in kSources as cost/sum pairs. SourceFields() flattens them into a section's inputs, and the
 * cost-of-capital formula reads the same entries by source number, so the fields shown and the
 * terms computed come from one table. Percent inputs are entered as whole percentages and divided
 * by 100 where the formula needs a fraction.
 */
#include "economics/capital.h"

namespace orvanta {

using enum ValidationKind;
using formula::Input;
using formula::IsZero;
using formula::Named;

namespace {

// The four capital sources, each a cost and a sum, in reading order.
struct CapitalSource {
    InputField cost;
    InputField sum;
};

// Entry k holds source No. k+1; the formula's helpers subtract one from the source number to reach
// it.
constexpr CapitalSource kSources[] = {
    {{"Capital source No.1 cost (year interest) %", PositiveDecimal,
      "Capital source No.1 cost must be real possitive number !!!"},
     {"Capital source No.1 sum", PositiveDecimal,
      "Capital source No.1 sum must be real possitive number !!!"}},
    {{"Capital source No.2 cost (year interest) %", PositiveDecimal,
      "Capital source No.2 cost must be real possitive number !!!"},
     {"Capital source No.2 sum", PositiveDecimal,
      "Capital source No.2 sum must be real possitive number !!!"}},
    {{"Capital source No.3 cost (year interest) %", PositiveDecimal,
      "Capital source No.3 cost must be real possitive number !!!"},
     {"Capital source No.3 sum", PositiveDecimal,
      "Capital source No.3 sum must be real possitive number !!!"}},
    {{"Capital source No.4 cost (year interest) %", PositiveDecimal,
      "Capital source No.4 cost must be real possitive number !!!"},
     {"Capital source No.4 sum", PositiveDecimal,
      "Capital source No.4 sum must be real possitive number !!!"}},
};

// Eight fields, alternating cost and sum for sources 1 to 4, which is the order the inputs appear
// in the section.
std::vector<InputField> SourceFields() {
    std::vector<InputField> fields;
    for (const CapitalSource& source : kSources) {
        fields.push_back(source.cost);
        fields.push_back(source.sum);
    }
    return fields;
}

constexpr InputField kExpenses1{
    "Total production expences No.1 point", PositiveDecimal,
    "Total production expences at point No.1 must be real possitive number !!!"};
constexpr InputField kAmount1{
    "Total production ammount No.1 point", PositiveDecimal,
    "Total production ammount at point No.1 must be real possitive number !!!"};
constexpr InputField kExpenses2{
    "Total production expences No.2 point", PositiveDecimal,
    "Total production expences at point No.2 must be real possitive number !!!"};
constexpr InputField kAmount2{
    "Total production ammount No.2 point", PositiveDecimal,
    "Total production ammount at point No.2 must be real possitive number !!!"};

// Entered as a percentage: 20 stands for 20 %, and the leverage formula divides it by 100.
constexpr InputField kTaxes{"Taxes %", PositiveDecimal, "Taxes must be real possitive number !!!"};
constexpr InputField kCapitalProfitability{
    "Total capital profitability %", PositiveDecimal,
    "Capital profitability must be real possitive number !!!"};
constexpr InputField kInterestRate{"Average interest rate %", PositiveDecimal,
                                   "Average interest rate must be real possitive number !!!"};
constexpr InputField kBorrowedCapital{"Borowed capital", PositiveDecimal,
                                      "Borowed capital must be real possitive number !!!"};
constexpr InputField kOwnedCapital{"Owned capital", PositiveDecimal,
                                   "Capital owned must be real possitive number !!!"};

constexpr InputField kSourceCost{"Capital source cost (year interest) %", PositiveDecimal,
                                 "Capital source cost must be real possitive number !!!"};
constexpr InputField kSourceShare{"Share of the source in all capital %", PositiveDecimal,
                                  "Capital source share must be real possitive number !!!"};

}  // namespace

// Unit cost at point No.1 over unit cost at point No.2, less one, as a percentage. Expenses of
// 1000 for 100 units and 1800 for 200 units give unit costs of 10 and 9, so (10 / 9 − 1) × 100 =
// 11.1111. A cheaper second point gives a positive figure.
const FormDescription MASTO_EKONOMIJA_5_4{
    .className = "MASTO_EKONOMIJA_5_4",
    .title = "4. Economies of scale",
    .sections = {{
        .inputs = {kExpenses1, kAmount1, kExpenses2, kAmount2},
        .resultLabels = {"Economies of scale %"},
        .format = ResultFormat::FourDecimals,
        // Only equal amounts are refused. An amount of 0 at point No.1 or
        // expenses of 0 at point No.2 leave no finite figure ("NaN"); an
        // amount of 0 at point No.2 makes its unit cost infinite: -100.
        .compute =
            [] {
                // Each input is held once so that the result, the guard and the unguarded
                // conditions all refer to the same expressions.
                const formula::Expr expenses1 = Input(kExpenses1);
                const formula::Expr amount1 = Input(kAmount1);
                const formula::Expr expenses2 = Input(kExpenses2);
                const formula::Expr amount2 = Input(kAmount2);
                return formula::Calculation{
                    .results = {(formula::Grouped(expenses1 / amount1) / (expenses2 / amount2) -
                                 1) *
                                100},
                    .guards = {IsZero(amount1 - amount2)},
                    .unguarded = {IsZero(amount1), IsZero(expenses2)},
                };
            }(),
    }},
};

// (1 − t / 100) × (r − i) × B / E. Taxes 15, profitability 12, interest 8, borrowed 50000 and
// owned 100000 give 0.85 × 4 × 0.5 = 1.7000. Owned capital is the only divisor and so the only
// guard; a profitability below the interest rate gives a negative effect, and no borrowing gives
// 0.
const FormDescription OPTIMALUS_SKOLINTO_KAPITALO_DYDIS_5_5{
    .className = "OPTIMALUS_SKOLINTO_KAPITALO_DYDIS_5_5",
    .title = "5. Optimal capital structure",
    .sections = {{
        .inputs = {kTaxes, kCapitalProfitability, kInterestRate, kBorrowedCapital, kOwnedCapital},
        .resultLabels = {"Leverage effect"},
        .format = ResultFormat::FourDecimals,
        .compute =
            formula::Calculation{
                .results = {(1 - Input(kTaxes) / 100) *
                            (Input(kCapitalProfitability) - Input(kInterestRate)) *
                            (Input(kBorrowedCapital) / Input(kOwnedCapital))},
                .guards = {IsZero(Input(kOwnedCapital))},
            },
    }},
};

// Two sections side by side: the left one weighs all four sources. The right one gives one
// source's contribution, share / 100 × cost, with no guard since nothing divides by an input; a
// cost of 10 at a share of 40 gives 4.00.
const FormDescription KAPITALO_KAINA_5_20{
    .className = "KAPITALO_KAINA_5_20",
    .title = "20. Cost of capital",
    .sections =
        {
            {
                .inputs = SourceFields(),
                .resultLabels = {"Average weighted capital cost %"},
                .format = ResultFormat::TwoDecimals,
                // Each source is weighted by its share of the total; a source
                // with a sum of 0 adds nothing, whatever its cost.
                .compute =
                    [] {
                        // Map a source number, 1 to 4, to its kSources entry; any other number
                        // would index outside the array.
                        const auto cost = [](int n) {
                            return Input(kSources[static_cast<std::size_t>(n - 1)].cost);
                        };
                        const auto sum = [](int n) {
                            return Input(kSources[static_cast<std::size_t>(n - 1)].sum);
                        };
                        // The total is named once and shared by every weight and by the guard,
                        // which refuses a total of zero.
                        const formula::Expr total = Named("T", sum(1) + sum(2) + sum(3) + sum(4));
                        // Source n's share of the total, times its cost. Source 1 at 10 % on 60000
                        // and source 2 at 5 % on 40000, with the rest at 0, give T = 100000 and
                        // 0.6 × 10 + 0.4 × 5 = 8.00.
                        const auto weighted = [&](int n) {
                            return formula::Grouped(sum(n) / total) * cost(n);
                        };
                        return formula::Calculation{
                            .results = {weighted(1) + weighted(2) + weighted(3) + weighted(4)},
                            .guards = {IsZero(total)},
                        };
                    }(),
                .column = 0,
                .groupStyle = ResultGroupStyle::InputsInside,
            },
            {
                .inputs = {kSourceCost, kSourceShare},
                .resultLabels = {"Average weighted capital cost %"},
                .format = ResultFormat::TwoDecimals,
                .compute = formula::Calculation{.results = {Input(kSourceShare) / 100 *
                                                            Input(kSourceCost)}},
                .column = 1,
                .groupStyle = ResultGroupStyle::InputsInside,
            },
        },
};

}  // namespace orvanta
