// The wire designers' figure tables: the captions, places and templates of
// the length panel (dipole, both zepps, quad), the delta loop screen and the
// wire beam screen, by the figures' code names. The screens draw through
// them and the command line makes its labels and texts from them.
#pragma once

#include <span>
#include <string_view>

#include "widgets/figure_table.h"

// The captions the length panel writes before each figure (above the
// total's).
inline constexpr std::string_view kPanelFrequencyCaption = "- DESIGN FREQUENCY ->   ";
inline constexpr std::string_view kPanelALegCaption = "A-LEG ->  ";
inline constexpr std::string_view kPanelBLegCaption = "B-LEG ->  ";
inline constexpr std::string_view kPanelTotalCaption = "- TOTAL LENGTH -";

// The captions the delta screen writes before each figure.
inline constexpr std::string_view kDeltaFrequencyCaption = "DESIGN FREQUENCY -->  ";
inline constexpr std::string_view kDeltaLegCaption = "LENGTH OF LEGS 1,2,3 -> ";
inline constexpr std::string_view kDeltaWireCaption = "THE LENGTH OF THE WIRE NEEDED IS -> ";

// The captions the wire beam screen writes before each figure.
inline constexpr std::string_view kBeamFrequencyCaption = "DESIGN FREQUENCY IS ";
inline constexpr std::string_view kBeamLegACaption = "THE LENGTH OF LEG-A IS ------------------> ";
inline constexpr std::string_view kBeamLegBCaption = "THE LENGTH OF LEG-B IS ------------------> ";
inline constexpr std::string_view kBeamSpacingCaption = "THE SPACEING BETWEEN ELEMENTS IS --------> ";
inline constexpr std::string_view kBeamDirectorCaption = "THE LENGTH OF THE DIRECTOR IS -----------> ";

// Each leg and the total in whole feet and inches at two columns.
extern const std::span<const ScreenFigure> kLengthPanelFigures;
// The leg and the wire as bare whole feet, then the inches.
extern const std::span<const ScreenFigure> kDeltaLoopFigures;
// The lengths as bare whole feet and bare whole inches from column 53.
extern const std::span<const ScreenFigure> kWireBeamFigures;
