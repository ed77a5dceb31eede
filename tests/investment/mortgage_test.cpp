/*
 * Table-driven cases for the loan payment and remaining-balance forms, each giving a form, its
 * field texts in order, the expected result text and, where given, the exact messages. A second
 * test runs the chooser against a fake view, opening one tool per checked choice, and checks that
 * every chooser target is a registered form class.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalogue/catalogue.h"
#include "investment/mortgage_forms.h"
#include "support/press_case.h"

namespace orvanta {
namespace {

using testing::FakeFormView;
using testing::Press;

using testing::PressCase;

TEST(Mortgage, PaymentAndBalance) {
    // With this rate the 1200-over-12 cases must still give 100.00 and a zero balance, so equal
    // parts must apply whenever 1 + r comes out as 1, not only at a rate of zero.
    const std::string kTiny = "0.0000000000000001";  // 1 + r rounds to 1
    // Worked: 100000 at 1% over 12 gives 1000 / (1 − 1.01^−12) = 1000 / 0.112551 ≈ 8884.88. After
    // 6 payments 100000·1.01^6 − 8884.88·(1.01^6 − 1)/0.01 ≈ 51492.11, and one payment past the
    // last leaves −8884.88. Zero periods give NaN with no message.
    const PressCase cases[] = {
        {&PASKOLOS_6_7, {"100000", "1", "12"}, "8884.88"},
        {&PASKOLOS_6_7, {"200000", "0.5", "360"}, "1199.10"},
        {&PASKOLOS_6_7, {"1000", "10", "1"}, "1100.00"},
        {&PASKOLOS_6_7, {"1000", "1", "0"}, "NaN"},
        // Interest-free loans are repaid in equal parts.
        {&PASKOLOS_6_7, {"1200", "0", "12"}, "100.00"},
        {&PASKOLOS_6_7, {"1200", kTiny, "12"}, "100.00"},
        {&PASKOLOS_6_7, {"1200", "0", "0"}, "NaN"},
        {&PASKOLOS_6_7,
         {"1200", "-1", "2.5"},
         "NaN",
         {"Period interest rate must be real possitive number !!!",
          "No. of periods must be possitive natural number !!!"}},
        {&PASKOLOS_DALINAI_APMOKETOS_6_7, {"100000", "1", "12", "6"}, "51492.11"},
        {&PASKOLOS_DALINAI_APMOKETOS_6_7, {"100000", "1", "12", "0"}, "100000.00"},
        {&PASKOLOS_DALINAI_APMOKETOS_6_7, {"100000", "1", "12", "12"}, "0.00"},
        {&PASKOLOS_DALINAI_APMOKETOS_6_7, {"100000", "1", "12", "13"}, "-8884.88"},
        {&PASKOLOS_DALINAI_APMOKETOS_6_7, {"1200", "0", "12", "3"}, "900.00"},
        {&PASKOLOS_DALINAI_APMOKETOS_6_7, {"1200", kTiny, "12", "12"}, "0.00"},
        {&PASKOLOS_DALINAI_APMOKETOS_6_7, {"1200", "0", "12", "13"}, "-100.00"},
        {&PASKOLOS_DALINAI_APMOKETOS_6_7, {"1200", "0", "0", "0"}, "NaN"},
        {&PASKOLOS_DALINAI_APMOKETOS_6_7, {"1200", "1", "0", "0"}, "NaN"},
        {&PASKOLOS_DALINAI_APMOKETOS_6_7,
         {"", "1", "12", "-1"},
         "NaN",
         {"Mortgage ammount must be real possitive number !!!",
          "Number of payments must be possitive natural number !!!"}},
    };
    for (const PressCase& c : cases) ExpectPress(c);
}

TEST(Mortgage, ChooserOpensTheCheckedToolAndEveryTargetIsRegistered) {
    const std::vector<std::string> tools = {"PASKOLOS_6_7", "PASKOLOS_GRAF_6_7",
                                            "PASKOLOS_DALINAI_APMOKETOS_6_7"};
    // Choice c must open tools[c] alone, so this list follows the chooser's choice order.
    for (std::size_t c = 0; c < tools.size(); ++c) {
        SCOPED_TRACE(c);
        FakeFormView view;
        view.checkedChoices = {c};
        RunChooser(PASKOLOS_MAIN_6_7, view);
        EXPECT_EQ(view.opened, std::vector<std::string>{tools[c]});
    }
    FakeFormView none;
    RunChooser(PASKOLOS_MAIN_6_7, none);
    EXPECT_TRUE(none.opened.empty());
    EXPECT_TRUE(none.messages.empty());

    std::set<std::string_view> registered;
    for (const FormDescription* form : AllFormDescriptions()) registered.insert(form->className);
    // A name registered twice makes the set smaller than the list.
    EXPECT_EQ(registered.size(), AllFormDescriptions().size());  // no class registered twice
    for (const Choice& choice : PASKOLOS_MAIN_6_7.choices)
        EXPECT_TRUE(registered.count(choice.opens));
}

}  // namespace
}  // namespace orvanta
