/*
 * Defines the two staff forms of their page, both with plain headings and six-decimal results.
 * Head counts are checked as natural numbers, and each result is a quotient built from the same
 * formula terms as the other pages.
 */
#include "ratios/staff_ratios.h"

namespace orvanta {

using enum ValidationKind;

namespace {

// Hired and fired counts are added together in the turnover numerator.
constexpr InputField kEmployeesHired{"No.of employees hired during the year ?", NaturalNumber,
                                     "Staff emplyed mus be natural possitive number !!!"};
constexpr InputField kEmployeesFired{"No.of employees fired during the year ?", NaturalNumber,
                                     "Staff fired mus be natural possitive number !!!"};
// The only staff field checked as a positive decimal rather than a natural number.
constexpr InputField kAverageEmployees{"Average No. of employees during the year ?",
                                       PositiveDecimal,
                                       "Employee turnover rate must be real possitive number !!!"};
// Used twice in its form: once as the numerator and once inside the denominator's sum.
constexpr InputField kAdministrativeStaffNo{
    "Administrative staff No.", NaturalNumber,
    "Administrative staff must be possitive natural number !!!"};
constexpr InputField kNonAdministrativeStaffNo{
    "Non-administrative staff No.", NaturalNumber,
    "Emplyee staff must be possitive natural number !!!"};

}  // namespace

// Head counts are whole people; the average over a year may have decimals.
const FormDescription DARBUOTOJU_TEKAMUMAS{
    .className = "DARBUOTOJU_TEKAMUMAS",
    .title = "3. Employee turnover rate",
    .headingStyle = HeadingStyle::Plain,
    .sections = {{
        .inputs = {kEmployeesHired, kEmployeesFired, kAverageEmployees},
        .resultLabels = {"Employee turnover rate"},
        .format = ResultFormat::SixDecimals,
        // A plain ratio, not a percentage.
        .compute =
            formula::Quotient(formula::Input(kEmployeesHired) + formula::Input(kEmployeesFired),
                              formula::Input(kAverageEmployees)),
    }},
};

// Unlike the turnover form, it sets a heading apart from its title, aligns its labels to the right
// and uses kNoCaption. For example, 4 administrative and 16 other staff give 4 / (4 + 16) =
// 0.200000.
const FormDescription DU_ADMINISTRACIJOS_DARBUOTOJAI{
    .className = "DU_ADMINISTRACIJOS_DARBUOTOJAI",
    .title = "3. Ratio of administrative staff",
    .heading = "Ratio of administrative staff",
    .headingStyle = HeadingStyle::Plain,
    .labelAlignment = LabelAlignment::Right,
    .sections = {{
        .inputs = {kAdministrativeStaffNo, kNonAdministrativeStaffNo},
        .resultCaption = kNoCaption,
        .resultLabels = {"Ratio of administrative staff"},
        .format = ResultFormat::SixDecimals,
        // The share of administrative staff in all staff; no staff at all has none.
        .compute = formula::Quotient(
            formula::Input(kAdministrativeStaffNo),
            formula::Input(kAdministrativeStaffNo) + formula::Input(kNonAdministrativeStaffNo)),
    }},
};

}  // namespace orvanta
