// The feed-point coil's starting turns by frequency (40 up to and including
// 8 MHz, 10 above) and the figure the coil screen and the report show.
#include <gtest/gtest.h>

#include "designers/vertical/vertical_figure_tables.h"
#include "model/vertical/feed_point_coil.h"

namespace {

TEST(FeedPointCoil, TurnsFollowTheFrequency) {
    const struct {
        float frequency;
        float turns;
        const char* text;
    } cases[] = {
        {1.0f, 40, " 40 "},
        {7.9f, 40, " 40 "},
        // Exactly 8 MHz takes the long coil: a tap can always use fewer of
        // its turns.
        {8.0f, 40, " 40 "},
        {8.000001f, 10, " 10 "},
        {30.0f, 10, " 10 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " MHz");
        EXPECT_EQ(feed_point_coil_turns(c.frequency), c.turns);
        Figure figure = feed_point_coil_figure(c.frequency);
        EXPECT_EQ(figure.id, kFeedPointCoilTurns);
        EXPECT_EQ(figure.value, c.turns);
        EXPECT_EQ(figure.unit, Unit::turns);
        // One bare number at the cursor, without a line break: the screen
        // writes it inside its measure and again in its notes.
        const ScreenFigure* row = find_screen_figure(kFeedPointCoilFigures, figure.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->spots[0].row, 0);
        EXPECT_EQ(row->spots[0].ending, Ending::none);
        EXPECT_EQ(row->spots[1].first.piece, Piece::none);
        show_through(*row, figure);
        EXPECT_EQ(figure.label, "START WITH THIS # TURNS");
        EXPECT_EQ(figure.text(), c.text);
    }
}

}  // namespace
