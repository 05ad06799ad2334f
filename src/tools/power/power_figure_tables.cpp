// The power tools' figure tables.
#include "tools/power/power_figure_tables.h"

#include <array>

#include "model/power/filter_caps.h"
#include "model/power/rf_output.h"

namespace {

// The rows share their caption constants with the result screen, because draw_result_lines pairs
// the two by text. The last two values arrive already floored: 12 volts at 2 amps gives 6 ohms,
// then 2211 and 4423 mfd.
constexpr std::array kFilterCaps = {
    ScreenFigure{filter_caps_figure::voltage, kFilterVoltageCaption, {{{0, 0, {Piece::value, Style::bare, " volts"}}}}},
    ScreenFigure{filter_caps_figure::current, kFilterCurrentCaption, {{{0, 0, {Piece::value, Style::bare, " amps"}}}}},
    ScreenFigure{filter_caps_figure::load, kFilterLoadCaption, {{{0, 0, {Piece::value, Style::bare, " ohms"}}}}},
    ScreenFigure{filter_caps_figure::low_value, kFilterLowValueCaption, {{{0, 0, {Piece::whole, Style::bare, " mfd"}}}}},
    ScreenFigure{filter_caps_figure::high_value,
                 kFilterHighValueCaption,
                 {{{0, 0, {Piece::whole, Style::bare, " mfd"}}}}},
};

// The column just past the PEP caption: 15 plus its 38 characters gives 53.
constexpr int kPepColumn = kRfPepCaptionColumn + static_cast<int>(kRfPepCaption.size());

// The PEP row needs a fixed place because its figure is drawn before its caption, when the cursor
// is not yet there. The other rows use 0, 0 to follow their captions.
constexpr std::array kRfOutput = {
    ScreenFigure{rf_output_figure::amplifier_class, kRfClassCaption, {{{0, 0, {Piece::word, Style::bare, " OPERATION"}}}}},
    ScreenFigure{rf_output_figure::dc_input, kRfDcInputCaption, {{{0, 0, {Piece::value, Style::bare, " WATTS"}}}}},
    ScreenFigure{rf_output_figure::rms, kRfRmsCaption, {{{0, 0, {Piece::whole, Style::bare, " WATTS"}}}}},
    ScreenFigure{rf_output_figure::pep, kRfPepCaption, {{{kRfPepRow, kPepColumn, {Piece::value, Style::bare, " WATTS"}}}}},
};

}  // namespace

constinit const std::span<const ScreenFigure> kFilterCapsFigures = kFilterCaps;
constinit const std::span<const ScreenFigure> kRfOutputFigures = kRfOutput;
