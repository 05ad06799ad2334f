// The again-question with the model page's key.
#include "widgets/design_again.h"

#include <charconv>
#include <utility>

#include "console/console.h"
#include "widgets/yes_no.h"

namespace {

// Built on first use and empty until set, so it can be reached even during static initialisation.
ModelPageOpener& opener() {
    static ModelPageOpener shared;
    return shared;
}

}  // namespace

void set_model_page_opener(ModelPageOpener page_opener) { opener() = std::move(page_opener); }

bool ask_design_again(std::string_view prompt, int row, int column, const ShownDesign& design) {
    if (!opener()) return ask_yes_no(prompt, row, column);
    return ask_yes_no_or(prompt, row, column, [&design](const std::string& key) {
        if (key != "M" && key != "m") return false;
        // A copy, not a reference: the model page draws over the live screen, which is then
        // restored from it.
        const TextScreen shown = active_console().screen();
        opener()(design);
        active_console().screen() = shown;
        return true;
    });
}

std::string argument_text(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the end pointer bounds the text.
    return std::string(text, written.ptr);
}
