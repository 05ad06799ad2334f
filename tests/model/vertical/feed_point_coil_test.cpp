// The feed-point coil's starting turns by frequency (40 up to and including
// 8 MHz, 10 above) and the figure the coil screen and the report show.
#include <gtest/gtest.h>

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
        const Figure figure = feed_point_coil_figure(c.frequency);
        EXPECT_EQ(figure.label, "START WITH THIS # TURNS");
        EXPECT_EQ(figure.value, c.turns);
        EXPECT_EQ(figure.unit, Unit::turns);
        // One bare number at the cursor, without a line break: the screen
        // writes it inside its measure and again in its notes.
        ASSERT_EQ(figure.parts.size(), 1u);
        EXPECT_EQ(figure.parts[0].row, 0);
        EXPECT_EQ(figure.parts[0].text, c.text);
        EXPECT_EQ(figure.parts[0].ending, Ending::none);
    }
}

}  // namespace
