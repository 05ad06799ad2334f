// The model page laid out from hand-made figures: each figure's line at its
// place, the notes wrapped in their colour, the bandwidth's line and its
// curve (before the sweep table's), a beam's azimuth pattern, the text cut
// where it would run past the frame, and the running and missing pages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/glyphs.h"
#include "console/palette.h"
#include "model/antenna/cut_length.h"
#include "shell/modelling/model_page_layout.h"
#include "support/console_fixture.h"

namespace {

// The base that nearly every test copies and then extends. It fills rows 4 to 8 (heading,
// impedance, resonance, SWR, one cut length), so a note or bandwidth line added by a test starts
// at row 9. Adding a figure here shifts the rows those tests expect.
ModelFigures dipole_figures() {
    ModelFigures figures;
    figures.frequency_mhz = 14.2;
    figures.resistance_ohm = 69.04;
    figures.reactance_ohm = -30.26;
    figures.resonance_mhz = 14.48812;
    figures.offset_percent = 2.029;
    figures.swr = 1.8234;
    // The second argument scales the length: 16.478874 ft times 1.0203 is 16.8134 ft, and 0.8134
    // ft is 9.76 in, hence the "16 ft 9.8 in" expected on the page.
    figures.resonant_lengths = {cut_length({"A-LEG", 16.478874f, Unit::feet_inches, {}}, 1.0203)};
    return figures;
}

// The points of a sweep from 13.5 to 14.9 MHz, SWR 1.2 at 14.2 rising either side.
std::vector<NecSwrPoint> swr_points() {
    std::vector<NecSwrPoint> points;
    for (int step = 0; step <= 14; ++step) {
        // Each frequency is computed from the integer step, so rounding does not build up along
        // the sweep. At both ends the distance is 0.7 MHz, giving 1.2 + 8 * 0.49 = 5.12.
        const double mhz = 13.5 + 0.1 * step;
        points.push_back({mhz, 1.2 + 8 * std::pow(mhz - 14.2, 2)});
    }
    return points;
}

std::string row_of(const TextScreen& screen, int row) {
    std::string text = screen.row_text(row);
    // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the result is an
    // empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The first row from row 4 whose text at column 3 starts with `start`, or 0.
int row_starting(const TextScreen& screen, const std::string& start) {
    // Row 23, the prompt's row, is searched too. Screen rows count from 1, so the 0 returned for
    // no match cannot be mistaken for a place.
    for (int row = 4; row <= 23; ++row) {
        if (screen.text_at(row, 3, static_cast<int>(start.size())) == start) return row;
    }
    return 0;
}

TEST(ModelPageLayout, TheFiguresStandInOrderFromRowFour) {
    const TextScreen page = model_page_screen("Half-wave dipole: 14.2 MHz", dipole_figures());
    // The figures are given with more digits than the page shows, so the rounding is tested too:
    // -30.26 becomes "- j30.3" with its sign ahead of the j, and 2.029 becomes "+2.03". The
    // 41-character title at column 20 leaves 19 columns to its left and 20 to its right.
    const std::vector<Mark> marks = {
        {2, 20, "-=- MODEL: Half-wave dipole: 14.2 MHz -=-"},
        {4, 3, "Modelled with nec2c: free space, #14 copper wire"},
        {5, 3, "Impedance at 14.2000 MHz: 69.0 - j30.3 ohms"},
        {6, 3, "Resonance: 14.4881 MHz (+2.03 %)"},
        {7, 3, "SWR at 14.2000 MHz on 50 ohms: 1.82"},
        {8, 3, "Cut to, A-LEG: 16 ft 9.8 in"},
        {23, 22, "PRESS ANY KEY TO RETURN TO THE DESIGN"},
    };
    for (const Mark& mark : marks) {
        EXPECT_EQ(page.text_at(mark.row, mark.column, static_cast<int>(mark.text.size())), mark.text)
            << "row " << mark.row;
    }
    EXPECT_EQ(page.cell(2, 20).foreground, code_of(Colour::white));
    EXPECT_EQ(page.cell(5, 3).foreground, code_of(Colour::light_grey));
    // Nothing else: no curve without a sweep, no pattern.
    for (int row = 9; row <= 22; ++row) EXPECT_EQ(page.text_at(row, 2, 78), std::string(78, ' ')) << row;
    EXPECT_FALSE(page.cursor_visible());
    EXPECT_EQ(page.scroll_count(), 0U);
}

TEST(ModelPageLayout, TheFrameIsTheProgramsDoubleLine) {
    const TextScreen page = model_page_screen("Half-wave dipole: 14.2 MHz", dipole_figures());
    EXPECT_EQ(page.cell(1, 1).code, code_of(Glyph::double_top_left));
    EXPECT_EQ(page.cell(1, 80).code, code_of(Glyph::double_top_right));
    EXPECT_EQ(page.cell(24, 1).code, code_of(Glyph::double_bottom_left));
    EXPECT_EQ(page.cell(24, 80).code, code_of(Glyph::double_bottom_right));
    for (int row = 2; row <= 23; ++row) {
        EXPECT_EQ(page.cell(row, 1).code, code_of(Glyph::double_vertical)) << row;
        EXPECT_EQ(page.cell(row, 80).code, code_of(Glyph::double_vertical)) << row;
    }
    for (int column = 2; column <= 79; ++column) EXPECT_EQ(page.cell(1, column).code, code_of(Glyph::double_horizontal));
    // Row 25 is the program's own: left blank.
    EXPECT_EQ(row_of(page, 25), "");
}

TEST(ModelPageLayout, BeamsGiveGainAndFrontToBackAndTheTrimmedFigures) {
    ModelFigures figures = dipole_figures();
    figures.gain_dbi = 10.334;
    figures.front_to_back_db = 23.6;
    figures.trimmed_gain_dbi = 10.3;
    figures.trimmed_front_to_back_db = 23.61;
    const TextScreen page = model_page_screen("Five-element Yagi: 14.2 MHz", figures);
    // The command line's own lines, one figure a line.
    EXPECT_EQ(row_starting(page, "Forward gain: 10.33 dBi"), 8);
    EXPECT_EQ(row_starting(page, "Front to back: 23.60 dB"), 9);
    // Row 10 is left for the cut length, which the two gain lines push down from row 8, so the
    // trimmed figures begin at row 11.
    EXPECT_EQ(row_starting(page, "Trimmed as cut, forward gain: 10.30 dBi"), 11);
    EXPECT_EQ(row_starting(page, "Trimmed as cut, front to back: 23.61 dB"), 12);
}

TEST(ModelPageLayout, OverAGroundTheGreatestGainAndWhereItPoints) {
    ModelFigures figures = dipole_figures();
    figures.gain_dbi = 5.123;
    figures.take_off_deg = 22;
    figures.azimuth_deg = 90;
    // With an elevation and azimuth set, the gain is worded as the greatest one and its direction
    // joins the same line, still at row 8.
    EXPECT_EQ(row_starting(model_page_screen("x", figures), "Greatest gain: 5.12 dBi at 22 degrees elevation, azimuth 90 degrees"), 8);
}

TEST(ModelPageLayout, NotesAreWrappedUnderTheirLeadInYellow) {
    ModelFigures figures = dipole_figures();
    figures.notes = {"the SWR at the design frequency is 29.2 on 50 ohms, above 10: fed as designed, the antenna "
                     "takes little of the power"};
    const TextScreen page = model_page_screen("x", figures);
    EXPECT_EQ(page.text_at(9, 3, 76),
              "note: the SWR at the design frequency is 29.2 on 50 ohms, above 10: fed as  ");
    // The first line ends after "as" because "designed," would run past the frame at column 80.
    // The continuation is indented by six, the width of "note: ".
    EXPECT_EQ(page.text_at(10, 3, 40), "      designed, the antenna takes little");
    EXPECT_EQ(page.cell(9, 3).foreground, code_of(Colour::yellow));
    // Column 9 is the first letter of the continuation; columns 3 to 8 hold only the indent.
    EXPECT_EQ(page.cell(10, 9).foreground, code_of(Colour::yellow));
}

TEST(ModelPageLayout, TheBandwidthGivesItsLineAndItsCurve) {
    ModelFigures figures = dipole_figures();
    ModelBandwidth bandwidth;
    bandwidth.sweep = swr_points();
    bandwidth.edges.minimum_mhz = 14.2;
    bandwidth.edges.minimum_swr = 1.2;
    // These edges agree with swr_points: 1.2 + 8 d² reaches 2 at d = 0.31623 MHz, so the band is
    // 14.2 ± 0.31623 MHz, 632.46 kHz wide, or 4.45 % of 14.2 MHz. Change the curve and these must
    // change with it.
    bandwidth.edges.two_to_one = {2, 13.88377, 14.51623, 632.46, 4.45};
    figures.bandwidth = bandwidth;
    // The sweep table's points are not drawn while the bandwidth's are there.
    figures.sweep = {{10, 50, 0, 1}, {11, 50, 0, 1}};
    const TextScreen page = model_page_screen("x", figures);
    EXPECT_EQ(row_starting(page, "SWR under 2: 13.8838 to 14.5162 MHz, 632.5 kHz (4.45 %)"), 9);
    // The curve below the text: its header, then the points spread over the rows left.
    EXPECT_EQ(page.text_at(11, 3, 10), "      SWR ");
    EXPECT_EQ(page.cell(11, 3).foreground, code_of(Colour::cyan));
    // The curve has rows 12 to 22, eleven rows for fifteen points, so some points get no row; the
    // first and last frequencies must still be there.
    const int first = 12;
    EXPECT_EQ(page.text_at(first, 3, 10), "  13.5000 ");
    EXPECT_EQ(page.text_at(22, 3, 10), "  14.9000 ");
    // SWR 5.12 at 13.5 MHz: 21 of the 30 columns (30 log10 5.12) shaded,
    // over the 2:1 line's place.
    EXPECT_EQ(page.text_at(first, 13, 22), std::string(21, static_cast<char>(code_of(Glyph::light_shade))) + " ");
    // The design's row is marked; SWR 1.2 there leaves the 2:1 line showing.
    const int design = row_starting(page, "  14.2000");
    // Stops the test here if the row is missing, because 0 is no row to read cells from.
    ASSERT_GT(design, 0);
    // The 2:1 line stands at 30 log10 2 = 9.03, so nine columns after the bar's start at 13. SWR
    // 1.2 shades only about two columns (30 log10 1.2 = 2.4) and cannot cover it.
    EXPECT_EQ(page.cell(design, 13 + 9).code, code_of(Glyph::line_vertical));
    EXPECT_NE(row_of(page, design).find("< design"), std::string::npos);
}

TEST(ModelPageLayout, WithoutTheBandwidthTheSweepTableGivesTheCurve) {
    ModelFigures figures = dipole_figures();
    for (const NecSwrPoint& point : swr_points()) figures.sweep.push_back({point.frequency_mhz, 50, 0, point.swr});
    const TextScreen page = model_page_screen("x", figures);
    // One row higher than with a bandwidth, whose own text line is absent here; a row stays free
    // between the text and the header.
    EXPECT_EQ(page.text_at(10, 3, 10), "      SWR ");
    EXPECT_EQ(page.text_at(11, 3, 10), "  13.5000 ");
}

TEST(ModelPageLayout, ABeamsPatternIsDrawnBesideTheCurve) {
    ModelFigures figures = dipole_figures();
    for (const NecSwrPoint& point : swr_points()) figures.sweep.push_back({point.frequency_mhz, 50, 0, point.swr});
    ModelPattern pattern;
    for (int angle = 0; angle < 360; angle += 5) {
        // A smooth figure from 10 at 0 degrees through 0 at the sides to -10 behind.
        pattern.azimuth.push_back({double(angle), 10 * std::cos(angle * M_PI / 180)});
    }
    figures.pattern = pattern;
    const TextScreen page = model_page_screen("x", figures);
    EXPECT_EQ(page.text_at(10, 54, 15), "AZIMUTH PATTERN");
    EXPECT_EQ(page.cell(10, 54).foreground, code_of(Colour::cyan));
    int outline = 0;
    for (int row = 11; row <= 22; ++row) {
        for (int column = 54; column <= 79; ++column) outline += page.cell(row, column).code == '*';
        // Never over the frame.
        EXPECT_EQ(page.cell(row, 80).code, code_of(Glyph::double_vertical)) << row;
    }
    // A loose lower bound: the exact number of stars depends on how the outline is rounded to
    // character cells.
    EXPECT_GT(outline, 8);
    // The curve keeps its place on the left.
    EXPECT_EQ(page.text_at(11, 3, 10), "  13.5000 ");
}

TEST(ModelPageLayout, TooManyLinesAreCutWithAWordWhereToReadThem) {
    ModelFigures figures = dipole_figures();
    // Five lines of figures and thirty notes make 35 lines, against the 19 rows from 4 to 22.
    for (int note = 0; note < 30; ++note) figures.notes.push_back("note number " + std::to_string(note));
    const TextScreen page = model_page_screen("x", figures);
    EXPECT_EQ(page.text_at(22, 3, 3), "...");
    EXPECT_EQ(page.text_at(23, 22, 37), "PRESS ANY KEY TO RETURN TO THE DESIGN");
    // Lines written past the bottom would scroll the screen and carry the title and frame away.
    EXPECT_EQ(page.scroll_count(), 0U);
}

TEST(ModelPageLayout, TheRunningAndFailedPages) {
    const TextScreen running = model_running_screen("Half-wave dipole: 14.2 MHz");
    EXPECT_EQ(running.text_at(2, 20, 41), "-=- MODEL: Half-wave dipole: 14.2 MHz -=-");
    EXPECT_EQ(running.text_at(11, 2, 78), std::string(21, ' ') + "MODELLING THE DESIGN WITH NEC2C ..." + std::string(22, ' '));
    EXPECT_EQ(running.text_at(13, 35, 11), "ESC CANCELS");
    // No return prompt while the model runs, since Esc is the key offered then.
    EXPECT_EQ(running.text_at(23, 2, 78), std::string(78, ' '));
    const TextScreen failed = model_failed_screen("Half-wave dipole: 14.2 MHz", "NEC2C IS NOT INSTALLED: apt install nec2c");
    // The reason takes row 11, where the running page has its message, and the return prompt is
    // back at row 23.
    EXPECT_EQ(failed.text_at(11, 20, 41), "NEC2C IS NOT INSTALLED: apt install nec2c");
    EXPECT_EQ(failed.cell(11, 20).foreground, code_of(Colour::yellow));
    EXPECT_EQ(failed.text_at(23, 22, 37), "PRESS ANY KEY TO RETURN TO THE DESIGN");
}

}  // namespace
