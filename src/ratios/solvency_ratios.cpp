/*
 * Builds the eight percentage forms of the solvency page through one helper, which fills in
 * everything but the texts and the two fields. Fields used by more than one form are constants
 * here; the rest are written inline at their form. Which figure may be negative follows from each
 * field's validation kind: net profit, operating cash flow and equity are signed, while sales,
 * expenses, current assets and total liabilities must be positive.
 */
#include "ratios/solvency_ratios.h"

namespace orvanta {
namespace {

using enum ValidationKind;

// Every form of this page is one percentage of a numerator over a denominator;
// they differ in their texts and in which figure may be negative.
FormDescription PercentageForm(std::string_view className, std::string_view title,
                               std::string_view caption, InputField numerator,
                               InputField denominator) {
    // The numerator is always the first input and the denominator the second. The caption becomes
    // the single result label, and no result caption is set, so each form keeps that field's
    // default.
    return {
        .className = className,
        .title = title,
        .sections = {{
            .inputs = {numerator, denominator},
            .resultLabels = {caption},
            .format = ResultFormat::TwoDecimals,
            .compute = formula::Percentage(formula::Input(numerator), formula::Input(denominator)),
        }},
    };
}

// Signed; forms 1 to 3 use it as the numerator, and form 6 uses it as the denominator.
constexpr InputField kNetProfit{"Net profit", SignedDecimal, "Net profit must be real number !!!"};
constexpr InputField kSales{"Sales", PositiveDecimal, "Sales must be real possitive number !!!"};
// Signed operating cash flow, the numerator of forms 4 to 7.
constexpr InputField kCashFlow{"Cash flow from operations", SignedDecimal,
                               "Cash flow must be real number !!!"};
// Unlike the financial page's field of the same figure, its label has no colon.
constexpr InputField kTotalLiabilities{"Total liabilities", PositiveDecimal,
                                       "Total liabilities must be real possitive number !!!"};

}  // namespace

const FormDescription GRYN_PARD_PELNINGUMAS_4_1 =
    PercentageForm("GRYN_PARD_PELNINGUMAS_4_1", "1. Net profit to sales ratio",
                   "Net profit to sales ratio %", kNetProfit, kSales);

// The denominator is written inline because no other form asks for total expenses.
const FormDescription GRYNOJO_VEIKL_RENTAB_ROD_4_2 = PercentageForm(
    "GRYNOJO_VEIKL_RENTAB_ROD_4_2", "2. Profit percentage", "Profit percentage %", kNetProfit,
    {"Total expenses", PositiveDecimal, "Total cost must be real possitive number !!!"});

// Equity is signed, so return on equity is still computed when equity is negative.
const FormDescription NUOSAVO_KAPITALO_PELNINGUMAS_4_3 = PercentageForm(
    "NUOSAVO_KAPITALO_PELNINGUMAS_4_3", "3. Return on equity (ROE)", "Return on equity (ROE) %",
    kNetProfit, {"Equity", SignedDecimal, "Equity must be real number !!!"});

const FormDescription GRYNOJO_PINIGU_SRAUTO_GRI_IS_PARD_4_4 =
    PercentageForm("GRYNOJO_PINIGU_SRAUTO_GRI_IS_PARD_4_4", "4. Operating cash flow to sales ratio",
                   "Operating cash flow to sales ratio %", kCashFlow, kSales);

// The denominator is current assets, which must be positive.
const FormDescription GRYN_PIN_SR_GRAZA_IS_TT_4_5 = PercentageForm(
    "GRYN_PIN_SR_GRAZA_IS_TT_4_5", "5. Operating cash flow to current assets ratio %",
    "Operating cash flow to current assets ratio %", kCashFlow,
    {"Current assets", PositiveDecimal, "Current assets must be real possitive number !!!"});

// The denominator here is the signed net profit, so both terms of this percentage may be negative.
const FormDescription GRYN_PINIGU_SR_IR_PELNAS_4_6 =
    PercentageForm("GRYN_PINIGU_SR_IR_PELNAS_4_6", "6. Cash flow to net profit ratio",
                   "Cash flow to net profit ratio %", kCashFlow, kNetProfit);

// Entries 7 and 8 give the same figure; only 8 refuses a negative cash flow.
const FormDescription PINIGU_SR_IR_ISLAIDU_ATITIKIMAS_4_7 =
    PercentageForm("PINIGU_SR_IR_ISLAIDU_ATITIKIMAS_4_7", "7. Cash flow to total debt ratio",
                   "Cash flow to total debt ratio %", kCashFlow, kTotalLiabilities);

// This inline field carries the same label as kCashFlow but is positive and has its own error
// text, so one figure is validated differently on forms 7 and 8.
const FormDescription VISU_ISIP_APM_PINIG_KOEF_4_8 =
    PercentageForm("VISU_ISIP_APM_PINIG_KOEF_4_8", "8. Cash coverage of all liabilities",
                   "Cash coverage of all liabilities ratio %",
                   {"Cash flow from operations", PositiveDecimal,
                    "Cash flow from operations must be real possitive number !!!"},
                   kTotalLiabilities);

}  // namespace orvanta
