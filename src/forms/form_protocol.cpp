/*
 * Reads and checks a form section's input fields through a FormView, computes the section's
 * results and writes them back, and opens the windows picked in a chooser. ComputeSection drives a
 * press. ReadNumberField checks each field and reports each refusal with ShowMessage, and any
 * refusal makes every result field show no value. Accepted values go to the section's store
 * callback in field order. A section that names a window opens it instead of computing; otherwise
 * the results are shown only when there is one for each result label.
 */
#include "forms/form_protocol.h"

#include <string>

namespace orvanta {

std::optional<double> ReadNumberField(FormView& view, std::size_t section, std::size_t field,
                                      const InputField& input) {
    const std::u16string text = view.InputText(section, field);
    if (!Passes(input.kind, text)) {
        view.ShowMessage({section, field}, input.caption, input.message);
        return std::nullopt;
    }
    const double value = TextToDouble(text);
    // The bound is checked only after the text has passed its kind, and only as a maximum: a value
    // equal to the maximum is accepted.
    if (input.bound && value > input.bound->maximum) {
        view.ShowMessage({section, field}, input.caption, input.bound->message);
        return std::nullopt;
    }
    return value;
}

void ShowResult(FormView& view, std::size_t section, std::size_t result,
                std::optional<double> value, ResultFormat format) {
    view.SetResultText(section, result, FormatResult(value, format));
}

namespace {

void ShowNoValue(const Section& s, std::size_t section, FormView& view) {
    for (std::size_t r = 0; r < s.resultLabels.size(); ++r) {
        ShowResult(view, section, r, std::nullopt, s.format);
    }
}

}  // namespace

void ComputeSection(const FormDescription& form, std::size_t section, FormView& view) {
    // An index past the last section does nothing: no field is read and no message is shown.
    if (section >= form.sections.size()) return;
    const Section& s = form.sections[section];

    bool error = false;
    std::vector<double> x;
    x.reserve(s.inputs.size());
    // Reading goes on past a refused field, so every bad field gets its own message, in field
    // order.
    for (std::size_t i = 0; i < s.inputs.size(); ++i) {
        const std::optional<double> value = ReadNumberField(view, section, i, s.inputs[i]);
        if (!value) {
            error = true;
            x.push_back(0.0);  // placeholder; never used once the flag is set
            continue;
        }
        x.push_back(*value);
        // Each accepted field is stored at once, even when a later field of the same press is
        // refused.
        if (s.store) s.store(s.inputs[i], *value);
    }

    if (error) {
        ShowNoValue(s, section, view);
        return;
    }
    // The window opens only when every input was accepted, and the result fields are left as they
    // were.
    if (!s.opens.empty()) {
        view.OpenWindow(s.opens);
        return;
    }
    const Results results = SectionResults(s, x);
    // A formula that gives fewer values than there are fields would leave a
    // partial result on screen; show none instead.
    if (!results || results->size() != s.resultLabels.size()) {
        ShowNoValue(s, section, view);
        return;
    }
    for (std::size_t r = 0; r < results->size(); ++r) {
        ShowResult(view, section, r, (*results)[r], s.format);
    }
}

void RunChooser(const FormDescription& form, FormView& view) {
    // Every checked choice opens its window in choice order; each runs modally, so the next opens
    // only after the previous one closed.
    for (std::size_t c = 0; c < form.choices.size(); ++c) {
        if (view.IsChoiceChecked(c)) view.OpenWindow(form.choices[c].opens);
    }
}

}  // namespace orvanta
