// Report labels from screen labels.
#include "designers/beam/figure_label.h"

namespace {

std::string_view without_trailing(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    // Empty text, or text made only of these characters, gives an empty view.
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace

std::string figure_label(std::string_view screen_label) {
    // Blanks go first, since they would hide the arrow: "REF => " becomes "REF =>", "REF ", then
    // "REF".
    const std::string_view unpadded = without_trailing(screen_label, " ");
    const std::string_view unarrowed = without_trailing(unpadded, "-=>");
    return std::string(without_trailing(unarrowed, " "));
}
