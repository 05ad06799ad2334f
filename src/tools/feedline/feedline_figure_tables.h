// The feed-line tools' figure tables: captions, places and templates of the
// result figures, by the figures' code names.
#pragma once

#include <span>
#include <string_view>

#include "widgets/figure_table.h"

// The caption the matching-section result writes before its figure.
inline constexpr std::string_view kQMatchSectionCaption = "MATCHING SECTION IMPEDANCE IN OHMS ->  ";

// The captions the coax transformer's result writes before each figure.
inline constexpr std::string_view kCoaxCableCaption = "TYPE COAX              ->  ";
inline constexpr std::string_view kCoaxFactorCaption = "VELOCITY FACTOR        ->  ";
inline constexpr std::string_view kCoaxLengthCaption = "1/4 WAVE TRANSFORMER   ->  ";

// The cable's name, the factor in bare number text and the quarter wave in
// whole feet through "### ft." and inches through "##.# in.".
extern const std::span<const ScreenFigure> kCoaxTransformerFigures;
// The line-loss answer screen's lines, in the order it writes them: each
// value through its template at the cursor, where its caption ends.
extern const std::span<const ScreenFigure> kLineLossFigures;
// The captions the line-impedance screens write before each figure: the
// conductor's prompt (a gauge's conductor is shown in place of its field)
// and the impedance's caption, for each kind of line.
inline constexpr std::string_view kLadderRadiusCaption = "ENTER RADIUS OF CONDUCTOR    ->";
inline constexpr std::string_view kCoaxInnerConductorCaption = "ENTER DIAMETER OF INNER CONDUCTOR    ->";
inline constexpr std::string_view kLadderImpedanceCaption = "THE IMPEDANCE FOR THIS LINE IS ->";
inline constexpr std::string_view kCoaxImpedanceCaption = "THE IMPEDANCE FOR THIS COAX IS       ->";

// A gauge's conductor on row 14, its size through ".### -" and then its
// gauge in bare number text and "- GAUGE WIRE"; the impedance on row 18
// through "####.# ohms."; at each kind's columns.
extern const std::span<const ScreenFigure> kLineImpedanceFigures;
// The section's impedance through "####.# OHMS" at row 19, column 54.
extern const std::span<const ScreenFigure> kQMatchFigures;
