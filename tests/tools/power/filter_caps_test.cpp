// The filter capacitor tool: its input screen, the voltage and current
// fields with their range limits, the figures of the result screen, the
// load resistance it leaves for the menus, the colours it draws in, and the
// again-question.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/glyphs.h"
#include "console/palette.h"
#include "support/console_fixture.h"
#include "tools/power/filter_caps.h"

namespace {

// Drives the filter capacitor tool with scripted keys and checks the screen, the tones and the
// menu variables it leaves behind. run_tool queues the keys and runs the tool until the script is
// used up or the tool returns, so the point where a script stops decides which screen a test sees:
// an empty one stops at the voltage field, a complete supply at the again-question. Tests that run
// the tool more than once put in a fresh backend between runs, because queued keys and recorded
// tones belong to it.
class FilterCapsTest : public ConsoleTest {
protected:
    // The keys are queued first because the tool reads them while it runs. An outcome of
    // script_ended means it still wanted a key when they ran out; returned means it finished by
    // itself.
    Outcome run_tool(std::string_view keys) {
        backend.type(keys);
        return run([&] { filter_caps_tool(variables); });
    }
    // The result row from column 15 to the inner frame's inside edge
    // (column 75), trailing blanks cut.
    std::string result(int row) const { return trimmed_text(row, 15, 61); }

    // The menus' variables: the tool writes the load resistance and leaves
    // the others.
    ProgramVariables variables;
    // These refer into the object handed to the tool, so a test sees the tool's writes through
    // them without copying anything back.
    float& load_resistance = variables.load_resistance;
    float& volts = variables.volts;
    float& amperes = variables.amperes;

    // Each seed differs from what ResultFigures types or expects for the same quantity, so a
    // missing write to the load resistance or a stray one to the others shows up.
    FilterCapsTest() {
        load_resistance = 7;
        volts = 13.5f;
        amperes = 2.5f;
    }
};

TEST_F(FilterCapsTest, InputScreen) {
    EXPECT_EQ(run_tool(""), Outcome::script_ended);

    expect_frame(2, 78, 2, 22);
    expect_text(4, 35, "FILTER CAPS");
    expect_text(6, 10, "This will figure the restive load to be drawn from your power");
    expect_text(8, 10, "filter caps needed ( Rl = Eout/amps ----- c = 5/6.28*60*Rl )");
    // A line starting at column 10 has 68 characters, columns 10 to 77, before it would overwrite
    // the frame's edge at column 78.
    for (int line = 6; line <= 12; ++line) {
        EXPECT_NE(text(line, 10, 10), std::string(10, ' ')) << "seven explanation lines, row " << line;
        EXPECT_EQ(code(line, 78), code_of(Glyph::double_vertical))
            << "the text stays inside the frame, row " << line;
    }
    expect_text(14, 15, " Where   Eout = transformer output voltage");
    expect_text(15, 15, "         amps = amperage to be drawn from supply");
    expect_frame(10, 70, 17, 21);
    expect_text(18, 15, "What is the transformer output in volts --> ");
    expect_text(20, 15, "What is the max amperage to be drawn    --> ");
    // The second prompt is already on the screen while the first field is being read. Each prompt
    // fills 44 characters, columns 15 to 58, which leaves column 59 blank before the field.
    EXPECT_TRUE(waits_in_field(18, 60));
}

struct CapsCase {
    const char* keys;  // volts, Enter, amperes, Enter
    const char* rows[5];  // rows 6, 8, 10, 12 and 14 from column 15
    // Compared for exact equality, so it is the single-precision value itself and may carry more
    // digits than row 10: 44444.44140625 is stored where 44444.44 is shown.
    float load_resistance;
};

// With Rl = volts / amperes, c is 5 / (6.28 * 60 * Rl) in farads, shown in microfarads. The high
// value is floored from 2c, not doubled from the floored low value: 12 volts at 1 ampere gives Rl
// 12 and c 1105.8, so the rows show 1105 and 2211 rather than 2210.
TEST_F(FilterCapsTest, ResultFigures) {
    const CapsCase cases[] = {
        {"300\r.5\r",
         {"Transformer output voltage is ---->  300  volts",
          "The amperage to be drawn is   ---->  .5  amps",
          "The  Rl for this supply will be -->  600  ohms",
          "The low value for this cap is ---->  22  mfd",
          "The high value for this cap is --->  44  mfd"},  // 2c = 44.23, floored
         600},
        {"12\r1\r",
         {"Transformer output voltage is ---->  12  volts",
          "The amperage to be drawn is   ---->  1  amps",
          "The  Rl for this supply will be -->  12  ohms",
          "The low value for this cap is ---->  1105  mfd",
          "The high value for this cap is --->  2211  mfd"},
         12},
        {"4000\r.09\r",  // largest load: c is below 1
         {"Transformer output voltage is ---->  4000  volts",
          "The amperage to be drawn is   ---->  .09  amps",
          "The  Rl for this supply will be -->  44444.44  ohms",
          "The low value for this cap is ---->  0  mfd",
          "The high value for this cap is --->  0  mfd"},
         44444.44140625f},
        {"4\r100\r",  // smallest load
         {"Transformer output voltage is ---->  4  volts",
          "The amperage to be drawn is   ---->  100  amps",
          "The  Rl for this supply will be -->  .04  ohms",
          "The low value for this cap is ---->  331740  mfd",
          "The high value for this cap is --->  663481  mfd"},
         0.0399999991059303284f},
        {"4\r.09\r",
         {"Transformer output voltage is ---->  4  volts",
          "The amperage to be drawn is   ---->  .09  amps",
          "The  Rl for this supply will be -->  44.44444  ohms",
          "The low value for this cap is ---->  298  mfd",
          "The high value for this cap is --->  597  mfd"},
         44.4444427490234375f},
        // c evaluates to 23048.99995 and is held as the float 23049 before
        // it is floored and doubled (unrounded: 23048 and 46097).
        {"4.03\r7\r",
         {"Transformer output voltage is ---->  4.03  volts",
          "The amperage to be drawn is   ---->  7  amps",
          "The  Rl for this supply will be -->  .5757143  ohms",
          "The low value for this cap is ---->  23049  mfd",
          "The high value for this cap is --->  46098  mfd"},
         0.5757142901420593f},
    };
    for (const CapsCase& c : cases) {
        backend = ScriptedBackend{};
        // The previous case overwrote this, so the seed is put back. The volts and amperes need no
        // reset, as the checks below require them to stay untouched.
        load_resistance = 7;
        EXPECT_EQ(run_tool(c.keys), Outcome::script_ended) << c.keys;
        // The figures stand on every other row, from row 6 for i = 0 to row 14 for i = 4. Only
        // trailing blanks are cut, so stray text after a unit fails the comparison.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(result(6 + 2 * i), c.rows[i]) << c.keys << ", row " << 6 + 2 * i;
        }
        EXPECT_EQ(load_resistance, c.load_resistance) << c.keys;
        EXPECT_EQ(volts, 13.5f) << "not the tool's to write";
        EXPECT_EQ(amperes, 2.5f) << "not the tool's to write";
    }
}

// The frames nest in pairs, each inner one two columns and one row further in. The innermost spans
// rows 17 to 19, which leaves row 18 alone for the question.
TEST_F(FilterCapsTest, ResultScreenFramesAndQuestion) {
    EXPECT_EQ(run_tool("300\r.5\r"), Outcome::script_ended);
    expect_frame(2, 78, 2, 22);
    expect_frame(4, 76, 3, 21);
    expect_frame(20, 60, 16, 20);
    expect_frame(22, 58, 17, 19);
    expect_text(18, 32, "DO ANOTHER Y or N");
    // Row 4 carries the title on the input screen and nothing on the result screen, so leftover
    // text there would mean the two were drawn over each other.
    EXPECT_EQ(result(4), "") << "the input screen was cleared";
    EXPECT_FALSE(console.screen().cursor_visible());
}

struct FieldCase {
    const char* keys;
    int field_row;  // the field still being read
};

// Both voltage limits are themselves accepted. A refused value is told from an accepted one by the
// row still being read: 18 while the voltage is wanted, 20 once it has been taken. The accepted
// current limits, .09 and 100, are covered by ResultFigures.
TEST_F(FilterCapsTest, ValuesOutsideTheRangesAreReadAgainSilently) {
    const FieldCase cases[] = {
        {"3.9\r", 18},      // below 4 volts
        {"4001\r", 18},     // above 4000 volts
        {"\r", 18},         // empty: 0 volts
        {"4\r", 20},        // 4 volts is taken
        {"4000\r", 20},     // so is 4000
        {"300\r.08\r", 20},  // below 0.09 amperes
        {"300\r101\r", 20},  // above 100 amperes
        {"300\r\r", 20},
    };
    for (const FieldCase& c : cases) {
        backend = ScriptedBackend{};
        EXPECT_EQ(run_tool(c.keys), Outcome::script_ended) << c.keys;
        EXPECT_TRUE(waits_in_field(c.field_row, 60)) << c.keys;
        EXPECT_EQ(text(18, 15, 44), "What is the transformer output in volts --> ") << c.keys;
        EXPECT_TRUE(backend.tones().empty()) << c.keys;
        // No case here completes both fields, so the seed has to survive the whole loop without
        // being reset. A write made before the current is accepted would fail here.
        EXPECT_EQ(load_resistance, 7.0f) << c.keys;
    }
}

TEST_F(FilterCapsTest, RefusedValuesThenGoodOnesGiveTheirFigures) {
    // The script offers two refused voltages, then 300, then two refused currents, then .5. The
    // result must rest on the accepted pair alone: 300 / .5 = 600 ohms.
    EXPECT_EQ(run_tool("3.9\r4001\r300\r.08\r101\r.5\r"), Outcome::script_ended);
    EXPECT_EQ(result(10), "The  Rl for this supply will be -->  600  ohms");
    EXPECT_EQ(result(14), "The high value for this cap is --->  44  mfd");
}

TEST_F(FilterCapsTest, FieldLengthsAndRefusedKeys) {
    // The voltage field holds four characters. The fifth key is dropped with a single tone, and
    // the blank after 4000 in the expected text shows that it was not written.
    EXPECT_EQ(run_tool("40000"), Outcome::script_ended);
    expect_text(18, 60, "4000 ");
    EXPECT_EQ(tone_frequencies(), std::vector<int>{600});

    backend = ScriptedBackend{};
    // The current field is one character shorter, so 1000 stops at 100, which is still within the
    // range.
    EXPECT_EQ(run_tool("300\r1000"), Outcome::script_ended);
    expect_text(20, 60, "100 ");
    EXPECT_EQ(tone_frequencies(), std::vector<int>{600});

    backend = ScriptedBackend{};
    // A letter is refused as it is typed, with a message and tones, and the field stays open. A
    // number beyond the limits is judged after Enter and gets neither.
    EXPECT_EQ(run_tool("3v"), Outcome::script_ended);
    expect_text(22, 34, "OUT OF RANGE");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(waits_in_field(18, 60));
}

// The tool sets no colour of its own: both screens keep the colours the
// menu left.
TEST_F(FilterCapsTest, ScreensKeepTheColoursInForce) {
    // The colours are set inside the run, immediately before the tool starts, so they are the ones
    // in force when it draws its first screen.
    const auto run_in_cyan = [&](std::string_view keys) {
        backend = ScriptedBackend{};
        backend.type(keys);
        return run([&] {
            set_colours(Colour::cyan, Colour::blue);  // as a menu might leave them
            filter_caps_tool(variables);
        });
    };
    const std::string corner = glyph(Glyph::double_top_left);

    EXPECT_EQ(run_in_cyan(""), Outcome::script_ended);
    expect_marks_in_colours({{2, 2, corner},
                             {4, 35, "FILTER CAPS"},
                             {6, 10, "This will figure the restive load"},
                             {14, 15, " Where   Eout = transformer output voltage"},
                             {17, 10, corner},
                             {18, 15, "What is the transformer output in volts --> "}},
                            Colour::cyan, Colour::blue);

    EXPECT_EQ(run_in_cyan("300\r.5\r"), Outcome::script_ended);
    expect_marks_in_colours({{2, 2, corner},
                             {3, 4, corner},
                             {6, 15, "Transformer output voltage is ---->  300  volts"},
                             {16, 20, corner},
                             {18, 32, "DO ANOTHER Y or N"}},
                            Colour::cyan, Colour::blue);
}

TEST_F(FilterCapsTest, AgainStartsAtTheInputScreenAndNoReturns) {
    EXPECT_EQ(run_tool("300\r.5\rY"), Outcome::script_ended);
    expect_text(4, 35, "FILTER CAPS");
    EXPECT_TRUE(waits_in_field(18, 60));

    backend = ScriptedBackend{};
    // The question takes a single key without Enter, in either case, so the 12 after y goes
    // straight into the voltage field. The row and the load resistance checked below must come
    // from the second supply, not the first.
    EXPECT_EQ(run_tool("300\r.5\ry12\r1\rn"), Outcome::returned);
    EXPECT_EQ(result(12), "The low value for this cap is ---->  1105  mfd");
    EXPECT_EQ(load_resistance, 12.0f);
}

}  // namespace
