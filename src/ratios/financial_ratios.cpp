/*
 * Defines the seven forms of the enterprise financial ratios page, each a single section that
 * lists its input fields, one result label, a decimal format and a formula built from
 * formula::Input terms. The fields are shared constants, so a figure asked on several forms, such
 * as current assets or current liabilities, has the same label, validation kind and error text on
 * each. Forms whose result is a percentage show two decimals; plain quotients show six.
 */
#include "ratios/financial_ratios.h"

namespace orvanta {

using enum ValidationKind;
using formula::Input;

namespace {

// Signed, since a loss is a negative net profit.
constexpr InputField kNetProfit{"Net profit", SignedDecimal, "Net profit must be real number !!!"};
// Only the ROA form uses this signed total; the other forms that ask for total assets take the
// positive kTotalAssets instead.
constexpr InputField kSignedTotalAssets{"Total assets", SignedDecimal,
                                        "Total assets must be real number !!!"};
// Its label ends in a colon, as does kTotalAssetsColon's; the pair is used only on the leverage
// form.
constexpr InputField kTotalLiabilities{"Total liabilities:", PositiveDecimal,
                                       "Total liabilities must be real possitive number !!!"};
constexpr InputField kTotalAssetsColon{"Total assets:", PositiveDecimal,
                                       "Total assets must be real possitive number !!!"};
// Cash, like the other balance figures below, must not be negative.
constexpr InputField kCash{"Cash", PositiveDecimal, "Cash must be real possitive number !!!"};
constexpr InputField kCurrentLiabilities{"Current liabilities", PositiveDecimal,
                                         "Current liabilities must be real possitive number !!!"};
constexpr InputField kCurrentAssets{"Current assets", PositiveDecimal,
                                    "Current assets must be real possitive number !!!"};
constexpr InputField kNonCurrentLiabilities{
    "Non-current liabilities", PositiveDecimal,
    "Non-current liabilities must be real possitive number !!!"};
// The positive total assets shared by the non-current liabilities form and the working capital
// form.
constexpr InputField kTotalAssets{"Total assets", PositiveDecimal,
                                  "Total assets must be real possitive number !!!"};
// Only the working capital turnover form asks for sales.
constexpr InputField kSales{"Sales", PositiveDecimal, "Sales must be real possitive number !!!"};

}  // namespace

// Net profit over signed total assets, so both terms may be negative; for example, a net profit of
// 50 over total assets of 1000 is shown under the percent label with two decimals.
const FormDescription ROA_3_2{
    .className = "ROA_3_2",
    .title = "2. ROA (Return on Assets)",
    .sections = {{
        .inputs = {kNetProfit, kSignedTotalAssets},
        .resultCaption = kNoCaption,
        .resultLabels = {"ROA (Return on Assets) %"},
        .format = ResultFormat::TwoDecimals,
        .compute = formula::Percentage(Input(kNetProfit), Input(kSignedTotalAssets)),
    }},
};

// The only form on this page with a result caption of its own text.
const FormDescription BSR_3_3{
    .className = "BSR_3_3",
    .title = "3. Leverage ratio",
    .sections = {{
        .inputs = {kTotalLiabilities, kTotalAssetsColon},
        .resultCaption = "Leverage ratio %",
        .resultLabels = {"Leverage ratio %:"},
        .format = ResultFormat::TwoDecimals,
        .compute = formula::Percentage(Input(kTotalLiabilities), Input(kTotalAssetsColon)),
    }},
};

// A plain quotient: cash 200 over current liabilities 800 gives 0.250000.
const FormDescription ABSOLIUTAUS_MOKUMO_KOEF_3_4{
    .className = "ABSOLIUTAUS_MOKUMO_KOEF_3_4",
    .title = "4. Absolute solvency ratio",
    .sections = {{
        .inputs = {kCash, kCurrentLiabilities},
        .resultLabels = {"Absolute solvency ratio"},
        .format = ResultFormat::SixDecimals,
        .compute = formula::Quotient(Input(kCash), Input(kCurrentLiabilities)),
    }},
};

// The same two current figures as the working capital forms, with their current assets divided by
// their current liabilities.
const FormDescription BTMK_3_5{
    .className = "BTMK_3_5",
    .title = "5. Short term solvency ratio",
    .sections = {{
        .inputs = {kCurrentAssets, kCurrentLiabilities},
        .resultCaption = kNoCaption,
        .resultLabels = {"Short term solvency ratio"},
        .format = ResultFormat::SixDecimals,
        .compute = formula::Quotient(Input(kCurrentAssets), Input(kCurrentLiabilities)),
    }},
};

// Non-current liabilities as a percentage of the positive total assets.
const FormDescription ILGALAIKIU_SKOLU_KEOF_3_6{
    .className = "ILGALAIKIU_SKOLU_KEOF_3_6",
    .title = "6. Non-current liabilities to Total assets ratio",
    .sections = {{
        .inputs = {kNonCurrentLiabilities, kTotalAssets},
        .resultLabels = {"Non-current liabilities to Total assets ratio %"},
        .format = ResultFormat::TwoDecimals,
        .compute = formula::Percentage(Input(kNonCurrentLiabilities), Input(kTotalAssets)),
    }},
};

// Three inputs, and the numerator is a difference: current assets 500, current liabilities 300 and
// total assets 1000 give 0.200000, while swapping the first two gives -0.200000.
const FormDescription APYVARTINIO_KAPITALO_KOEF_3_7{
    .className = "APYVARTINIO_KAPITALO_KOEF_3_7",
    .title = "7. Working capital ratio",
    .sections = {{
        .inputs = {kCurrentAssets, kCurrentLiabilities, kTotalAssets},
        .resultLabels = {"Working capital ratio"},
        .format = ResultFormat::SixDecimals,
        // Negative working capital stays negative.
        .compute = formula::Quotient(Input(kCurrentAssets) - Input(kCurrentLiabilities),
                                     Input(kTotalAssets)),
    }},
};

// Sales divided by working capital: sales 1200 over 500 - 300 gives 6.000000. When current assets
// equal current liabilities, the divisor is zero.
const FormDescription APYVARTINIO_KAPITALO_APYV_3_8{
    .className = "APYVARTINIO_KAPITALO_APYV_3_8",
    .title = "8. Working capital turnover ratio",
    .sections = {{
        .inputs = {kCurrentAssets, kCurrentLiabilities, kSales},
        .resultLabels = {"Working capital turnover ratio"},
        .format = ResultFormat::SixDecimals,
        // One difference for the guard and the divisor, so they cannot disagree.
        .compute =
            formula::Quotient(Input(kSales), Input(kCurrentAssets) - Input(kCurrentLiabilities)),
    }},
};

}  // namespace orvanta
