// The vertical designer's figure tables: the result panel's captions and
// figures, and the feed-point coil's turns, by the figures' code names.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "widgets/figure_table.h"

// The result panel: each line's caption at (row, kVerticalPanelColumn),
// which names its figure; the figure follows it at the cursor.
struct VerticalPanelLine {
    int row;
    std::string_view caption;
};

inline constexpr int kVerticalPanelColumn = 30;
inline constexpr std::array<VerticalPanelLine, 3> kVerticalPanel{{
    {6, "VERTICAL ANTENNA HEIGHT --> "},
    {8, "LENGTH OF RADIAL ---------> "},
    {10, "DESIGN FREQUENCY ---------> "},
}};

// The coil screen's heading over its measure, which names the turns.
inline constexpr std::string_view kFeedPointCoilHeading = "START WITH THIS # TURNS";

// The height and the radial as bare whole feet and whole inches, the
// frequency as bare number text, each at the cursor after its caption, in
// the order of kVerticalPanel.
extern const std::span<const ScreenFigure> kVerticalPanelFigures;
// The turns as a bare number at the cursor, without a line break.
extern const std::span<const ScreenFigure> kFeedPointCoilFigures;
