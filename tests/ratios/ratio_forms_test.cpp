/*
 * Checks the form descriptions of the first three catalogue pages as data. Each must be complete
 * and uniquely named, with result captions following the first-label rule or a listed override.
 * Pressing section 0 of an untouched form against a fake view must give the listed messages in
 * field order and NaN in every result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "support/fake_form_view.h"

namespace orvanta {
namespace {

using testing::FakeFormView;
using testing::Message;

// The financial statement, staff and solvency pages.
std::vector<const FormDescription*> RatioForms() {
    // Pages are taken by position 0 to 2, so reordering the catalogue changes which forms these
    // tests cover.
    std::vector<const FormDescription*> forms;
    for (std::size_t page : {0, 1, 2}) {
        for (const CatalogueEntry& entry : Catalogue()[page].entries)
            forms.push_back(&entry.opens.Form());
    }
    return forms;
}

TEST(RatioForms, EveryFormIsComplete) {
    // A result box is captioned with its first result's label unless the form
    // says otherwise.
    const std::map<std::string_view, std::string_view> ownCaptions = {
        {"ALTMAN_Z_3", "Altman Z"},
        {"ROA_3_2", ""},
        {"BSR_3_3", "Leverage ratio %"},
        {"BTMK_3_5", ""},
        {"DU_ADMINISTRACIJOS_DARBUOTOJAI", ""},
    };
    std::set<std::string_view> names;
    for (const FormDescription* form : RatioForms()) {
        SCOPED_TRACE(std::string(form->className));
        // insert reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(form->className).second) << "class name used twice";
        EXPECT_FALSE(form->title.empty());
        // An ASSERT ends the whole test, so forms after the first without sections go unchecked.
        ASSERT_FALSE(form->sections.empty());
        for (const Section& section : form->sections) {
            EXPECT_FALSE(section.inputs.empty());
            // Also keeps resultLabels[0] below in range.
            ASSERT_FALSE(section.resultLabels.empty());
            EXPECT_TRUE(section.compute.has_value());
            // A listed override replaces the first-label rule for every section of that form.
            const auto own = ownCaptions.find(form->className);
            EXPECT_EQ(section.ResultCaption(),
                      own == ownCaptions.end() ? section.resultLabels[0] : own->second);
        }
    }
}

// Listed in catalogue order, page by page (a form added later is held by its
// folder's table of worked figures). An untouched form shows one message per
// field in reading order, then "NaN" in every result.
TEST(RatioForms, CatalogueOrderAndEmptyFields) {
    // Wraps a text with the common caption so each entry below gives only the text.
    const auto error = [](const char* text) { return Message{"ERROR !!!", text}; };
    const Message netProfit = error("Net profit must be real number !!!");
    const Message cashFlow = error("Cash flow must be real number !!!");
    const Message currentAssets = error("Current assets must be real possitive number !!!");
    const Message currentLiabilities =
        error("Current liabilities must be real possitive number !!!");
    const Message totalLiabilities = error("Total liabilities must be real possitive number !!!");
    const Message totalAssets = error("Total assets must be real possitive number !!!");
    const Message sales = error("Sales must be real possitive number !!!");
    const std::vector<std::pair<std::string_view, std::vector<Message>>> expected = {
        {"ALTMAN_Z_3",
         {{"_KLAIDA !!!_", "Trumpalaikis turtas turi būti realus teigiamas skaičius"},
          currentLiabilities,
          error("Retained earnings must be real number !!!"),
          error("Earnings before taxes must be real number !!!"),
          error("Equity must be real number !!!"),
          totalLiabilities,
          error("Sales must be real number !!!")}},
        {"ROA_3_2", {netProfit, error("Total assets must be real number !!!")}},
        {"BSR_3_3", {totalLiabilities, totalAssets}},
        {"ABSOLIUTAUS_MOKUMO_KOEF_3_4",
         {error("Cash must be real possitive number !!!"), currentLiabilities}},
        {"BTMK_3_5", {currentAssets, currentLiabilities}},
        {"ILGALAIKIU_SKOLU_KEOF_3_6",
         {error("Non-current liabilities must be real possitive number !!!"), totalAssets}},
        {"APYVARTINIO_KAPITALO_KOEF_3_7", {currentAssets, currentLiabilities, totalAssets}},
        {"APYVARTINIO_KAPITALO_APYV_3_8", {currentAssets, currentLiabilities, sales}},
        {"DARBUOTOJU_TEKAMUMAS",
         {error("Staff emplyed mus be natural possitive number !!!"),
          error("Staff fired mus be natural possitive number !!!"),
          error("Employee turnover rate must be real possitive number !!!")}},
        {"DU_ADMINISTRACIJOS_DARBUOTOJAI",
         {error("Administrative staff must be possitive natural number !!!"),
          error("Emplyee staff must be possitive natural number !!!")}},
        {"GRYN_PARD_PELNINGUMAS_4_1", {netProfit, sales}},
        {"GRYNOJO_VEIKL_RENTAB_ROD_4_2",
         {netProfit, error("Total cost must be real possitive number !!!")}},
        {"NUOSAVO_KAPITALO_PELNINGUMAS_4_3", {netProfit, error("Equity must be real number !!!")}},
        {"GRYNOJO_PINIGU_SRAUTO_GRI_IS_PARD_4_4", {cashFlow, sales}},
        {"GRYN_PIN_SR_GRAZA_IS_TT_4_5", {cashFlow, currentAssets}},
        {"GRYN_PINIGU_SR_IR_PELNAS_4_6", {cashFlow, netProfit}},
        {"PINIGU_SR_IR_ISLAIDU_ATITIKIMAS_4_7", {cashFlow, totalLiabilities}},
        {"VISU_ISIP_APM_PINIG_KOEF_4_8",
         {error("Cash flow from operations must be real possitive number !!!"), totalLiabilities}},
    };
    const auto forms = RatioForms();
    auto at = forms.begin();
    for (const auto& [className, messages] : expected) {
        SCOPED_TRACE(std::string(className));
        // The search resumes from the last match, so a form listed out of catalogue order counts
        // as missing, while unlisted forms in between are skipped.
        at = std::find_if(at, forms.end(), [&](const FormDescription* form) {
            return form->className == className;
        });
        ASSERT_NE(at, forms.end()) << "missing, or out of catalogue order";
        const FormDescription& form = **at;
        FakeFormView view;
        // Only section 0 is computed, on a fresh fake view whose fields the test never fills.
        ComputeSection(form, 0, view);
        // Compared as ordered vectors, so the messages must follow the fields' reading order.
        EXPECT_EQ(view.messages, messages);
        const std::size_t resultCount = form.sections[0].resultLabels.size();
        for (std::size_t r = 0; r < resultCount; ++r) EXPECT_EQ(view.Result(0, r), "NaN");
    }
}

}  // namespace
}  // namespace orvanta
