// Figure tables: each piece of a figure's text made from its value (through
// a template, as bare number text, split into feet and inches, a word), the
// label from the caption, and the texts drawn at their places or at the
// cursor, in the figures' order.
#include <gtest/gtest.h>

#include <array>

#include "support/console_fixture.h"
#include "widgets/figure_table.h"

namespace {

constexpr std::array kTable = {
    ScreenFigure{"frequency", "- DESIGN FREQUENCY ->   ", {{{3, 10, {Piece::value, Style::templated, "##.### mhz."}}}}},
    ScreenFigure{"leg",
                 "A-LEG ->  ",
                 {{{5, 10, {Piece::feet, Style::templated, "### ft."}},
                   {5, 20, {Piece::inches, Style::templated, "##.# in."}}}}},
    ScreenFigure{"spacing",
                 "THE SPACEING IS ---> ",
                 {{{7, 10, {Piece::whole_feet, Style::bare, " ft. "}, {Piece::whole_inches, Style::bare, " in."}}}}},
    ScreenFigure{"wire",
                 "WIRE -> ",
                 {{{9, 10, {Piece::feet, Style::bare, " ft. "}, {Piece::inches, Style::templated, "##.# in."}}}}},
    ScreenFigure{"class", "CLASS", {{{0, 0, {Piece::word, Style::bare, " OPERATION"}, {}, Ending::none}}}},
};

Figure word_figure(std::string_view id, std::string word) {
    Figure figure;
    figure.id = id;
    figure.word = std::move(word);
    return figure;
}

TEST(FigureTable, MakesTheLabelAndTextOfEachKindOfPiece) {
    const struct {
        Figure figure;
        const char* label;
        const char* shown;
    } cases[] = {
        {valued_figure("frequency", 14.2f, Unit::mhz), "DESIGN FREQUENCY", "14.200 mhz."},
        // 16.48 ft: 16 ft and 5.76 in, the inches to a tenth.
        {valued_figure("leg", 16.48f, Unit::feet_inches), "A-LEG", " 16 ft.  5.8 in."},
        // Bare number text stands with a blank for the sign and one after; the
        // whole inches are cut, not rounded: 8.24 ft is 8 ft 2.88 in.
        {valued_figure("spacing", 8.24f, Unit::feet_inches), "THE SPACEING IS", " 8  ft.  2  in."},
        {valued_figure("wire", 70.77f, Unit::feet_inches), "WIRE", " 70  ft.  9.2 in."},
        {word_figure("class", "AB"), "CLASS", "AB OPERATION"},
    };
    for (auto test : cases) {
        const ScreenFigure* row = find_screen_figure(kTable, test.figure.id);
        ASSERT_NE(row, nullptr) << test.figure.id;
        show_through(*row, test.figure);
        EXPECT_EQ(test.figure.label, test.label);
        EXPECT_EQ(test.figure.text(), test.shown);
    }
    EXPECT_EQ(find_screen_figure(kTable, "boom"), nullptr);
}

using FigureTableDrawing = ConsoleTest;

// Each text at its place; a spot at row 0 follows where the text before it
// ended; a figure no row knows is not drawn.
TEST_F(FigureTableDrawing, DrawsEachTextAtItsPlaceInTheFiguresOrder) {
    const std::array figures = {valued_figure("leg", 16.48f, Unit::feet_inches),
                                valued_figure("boom", 3, Unit::feet_inches), word_figure("class", "C"),
                                valued_figure("frequency", 7.1f, Unit::mhz)};
    draw_table_figures(kTable, figures);
    EXPECT_EQ(text(5, 10, 7), " 16 ft.");
    EXPECT_EQ(text(5, 20, 8), " 5.8 in.");
    EXPECT_EQ(text(6, 1, 11), "C OPERATION") << "at the cursor after the leg's line break";
    EXPECT_EQ(text(3, 10, 11), " 7.100 mhz.");
    EXPECT_EQ(screen().cursor_row(), 4) << "the last text ends its line";
}

}  // namespace
