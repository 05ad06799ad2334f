// The reading of nec2c 1.3's output files: the stored outputs of the sample
// designs (impedances, efficiencies, patterns), the stored outputs of faulty
// decks (nec2c's reasons, a crash, a stopped run, a result that is not a
// number), and small changes to a real output that show the reader's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nec/nec_output.h"
#include "nec/nec_test_files.h"

namespace {

struct ImpedanceCase {
    std::size_t frequency;
    double frequency_mhz;
    double resistance_ohm;
    double reactance_ohm;
};

struct StoredRunCase {
    const char* name;
    std::size_t frequencies;
    int tag;
    int segment;
    std::vector<ImpedanceCase> impedances;
    double first_efficiency_percent;
    std::size_t pattern_points;
};

TEST(NecOutput, ReadsTheImpedanceAtTheSourceForEachFrequency) {
    const StoredRunCase cases[] = {
        {"dipole_free_space", 9, 1, 6, {{0, 13.8, 64.669, -62.256}, {6, 14.4, 72.843, -0.16295}, {8, 14.6, 75.773, 20.381}},
         98.81, 4},
        // Over average ground: the Sommerfeld solution.
        {"dipole_average_ground", 9, 1, 6, {{0, 13.8, 65.428, -72.043}, {7, 14.5, 71.558, -0.52757}}, 98.83, 4},
        {"quad_loop", 4, 1, 4, {{2, 14.3, 122.33, -5.7225}}, 100.0, 0},
        // The source segment is counted across the wires: the driven
        // element's 6th of 11, after the reflector's 11.
        {"yagi", 3, 2, 17, {{0, 14.0, 31.834, -12.581}, {2, 14.4, 26.656, 23.938}}, 99.55, 12},
        {"loaded_dipole", 5, 1, 8, {{3, 7.2, 46.160, 14.680}}, 90.71, 0},
        {"vertical", 5, 1, 1, {{2, 14.2, 37.114, 2.4699}}, 100.0, 2},
    };
    for (const StoredRunCase& test : cases) {
        SCOPED_TRACE(test.name);
        const NecOutput output = parse_nec_output(stored_output(test.name));
        EXPECT_TRUE(output.ok()) << output.error;
        ASSERT_EQ(output.frequencies.size(), test.frequencies);
        for (const NecFrequencyResult& result : output.frequencies) {
            ASSERT_EQ(result.sources.size(), 1U);
            EXPECT_EQ(result.sources[0].tag, test.tag);
            EXPECT_EQ(result.sources[0].segment, test.segment);
            EXPECT_EQ(result.pattern.size(), test.pattern_points);
            EXPECT_TRUE(result.efficiency_percent.has_value());
        }
        for (const ImpedanceCase& expected : test.impedances) {
            const NecFrequencyResult& result = output.frequencies[expected.frequency];
            EXPECT_DOUBLE_EQ(result.frequency_mhz, expected.frequency_mhz);
            EXPECT_DOUBLE_EQ(result.sources[0].resistance_ohm, expected.resistance_ohm);
            EXPECT_DOUBLE_EQ(result.sources[0].reactance_ohm, expected.reactance_ohm);
        }
        EXPECT_DOUBLE_EQ(*output.frequencies[0].efficiency_percent, test.first_efficiency_percent);
    }
}

TEST(NecOutput, ReadsTheTotalGainInEachDirectionOfThePattern) {
    const NecOutput yagi = parse_nec_output(stored_output("yagi"));
    ASSERT_TRUE(yagi.ok()) << yagi.error;
    const NecFrequencyResult& first = yagi.frequencies.at(0);
    struct GainCase {
        double theta_deg;
        double phi_deg;
        std::optional<double> total_dbi;
    };
    const GainCase cases[] = {
        {90.0, 0.0, 8.22},      {90.0, 30.0, 5.52},  {90.0, 180.0, -10.41}, {90.0, 120.0, -27.17},
        {90.0, 90.0, -999.99},  // no field along the elements
        {90.0, 360.0, 8.22},    {90.0, -30.0, 5.52},  // phi modulo 360
        {90.0, 15.0, std::nullopt}, {45.0, 0.0, std::nullopt},
    };
    for (const GainCase& test : cases) {
        EXPECT_EQ(nec_gain_dbi(first, test.theta_deg, test.phi_deg), test.total_dbi)
            << "theta " << test.theta_deg << ", phi " << test.phi_deg;
    }
    // Each frequency has its own pattern.
    EXPECT_EQ(nec_gain_dbi(yagi.frequencies.at(1), 90.0, 0.0), 8.45);

    // Over ground, at 30 degrees elevation (theta 60).
    const NecOutput dipole = parse_nec_output(stored_output("dipole_average_ground"));
    EXPECT_EQ(nec_gain_dbi(dipole.frequencies.at(0), 60.0, 0.0), 6.88);
    EXPECT_EQ(nec_gain_dbi(dipole.frequencies.at(0), 60.0, 90.0), -2.88);
}

TEST(NecOutput, GivesNec2csReasonWhenItStopped) {
    struct FaultCase {
        const char* name;
        std::string error;
    };
    const FaultCase cases[] = {
        {"fault_unknown_card", "nec2c stopped: FAULTY DATA CARD LABEL AFTER GEOMETRY SECTION"},
        {"fault_no_end_card", "nec2c stopped: COMMAND DATA CARD ERROR: CARD'S MNEMONIC CODE TOO SHORT OR MISSING."},
        {"fault_non_numeric_field",
         "nec2c stopped: GEOMETRY DATA CARD \"GW\" ERROR: NON-NUMERICAL CHARACTER 'x' IN INTEGER FIELD AT CHAR. 7"},
        {"fault_below_ground", "nec2c stopped: GEOMETRY DATA ERROR -- SEGMENT 1 EXTENDS BELOW GROUND"},
        {"fault_source_beyond_wire", "nec2c stopped: NO SEGMENT HAS AN ITAG OF 1"},
        {"fault_load_on_missing_tag", "nec2c stopped: LOADING DATA CARD ERROR, NO SEGMENT HAS AN ITAG = 7"},
        {"fault_long_comment",
         "nec2c stopped: ERROR: INCORRECT LABEL FOR A COMMENT CARD (nec2c: A memory allocation request has failed - "
         "aborting)"},
        // No reason in the output: it stops short, and standard error says why.
        {"fault_zero_segments",
         "nec2c's output stops before the end of the run (nec2c crashed or was stopped) (nec2c: floating point "
         "exception)"},
        {"fault_zero_length_wire_stopped",
         "nec2c's output stops before the end of the run (nec2c crashed or was stopped) (nec2c: termination request "
         "received)"},
        // A run that ends normally with an impedance of "-NAN".
        {"fault_zero_length_wire_nan", "nec2c printed an input impedance that is not a number"},
    };
    for (const FaultCase& test : cases) {
        const NecOutput output = parse_nec_output(stored_output(test.name), stored_error_stream(test.name));
        EXPECT_FALSE(output.ok()) << test.name;
        EXPECT_EQ(output.error, test.error) << test.name;
    }
}

TEST(NecOutput, KeepsTheFrequenciesOfARunCutShort) {
    const std::string whole = stored_output("dipole_free_space");
    // Cut in the fourth frequency, before its impedance.
    std::size_t cut = 0;
    for (int frequency = 0; frequency < 4; ++frequency) cut = whole.find("FREQUENCY :", cut + 1);
    const NecOutput output = parse_nec_output(whole.substr(0, cut + 40));
    EXPECT_EQ(output.error, "nec2c's output stops before the end of the run (nec2c crashed or was stopped)");
    ASSERT_EQ(output.frequencies.size(), 4U);
    EXPECT_EQ(output.frequencies[2].sources.size(), 1U);
    EXPECT_DOUBLE_EQ(output.frequencies[3].frequency_mhz, 14.1);
    EXPECT_TRUE(output.frequencies[3].sources.empty());
}

// A real output changed in one place.
std::string changed(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// What a misread line changes: the error, and for each frequency the
// counts of its sources and directions and whether it has an efficiency.
std::string outline(const NecOutput& output) {
    std::string outline = output.error;
    for (const NecFrequencyResult& result : output.frequencies) {
        outline += " | " + std::to_string(result.frequency_mhz) + ": " + std::to_string(result.sources.size()) +
                   " sources, " + std::to_string(result.pattern.size()) + " directions" +
                   (result.efficiency_percent ? ", efficiency" : "");
    }
    return outline;
}

// The text with its line ends made CR LF.
std::string crlf_ended(const std::string& text) {
    std::string crlf;
    for (char character : text) {
        if (character == '\n') crlf += '\r';
        crlf += character;
    }
    return crlf;
}

TEST(NecOutput, ReadsWhatOtherWaysOfWritingTheSameNumbersGive) {
    const std::string whole = stored_output("dipole_free_space");
    // Fields of the fixed-width table that touch, as a three-digit exponent
    // would make them.
    const NecOutput touching =
        parse_nec_output(changed(whole, " 6.4669E+01 -6.2256E+01", " 6.4669E+01-6.2256E+101"));
    EXPECT_TRUE(touching.ok()) << touching.error;
    EXPECT_DOUBLE_EQ(touching.frequencies.at(0).sources.at(0).reactance_ohm, -6.2256E+101);

    // Line ends of CR LF.
    const NecOutput dos = parse_nec_output(crlf_ended(whole));
    EXPECT_TRUE(dos.ok()) << dos.error;
    EXPECT_EQ(dos.frequencies.size(), 9U);
    EXPECT_DOUBLE_EQ(dos.frequencies.at(8).sources.at(0).resistance_ohm, 75.773);
}

TEST(NecOutput, ReadsLinesEndedByCrLfAsTheSame) {
    // Empty lines among the headings above a pattern's rows, and reasons
    // for stopping that run over two lines, each line ended by CR LF.
    for (const char* name : {"yagi", "dipole_average_ground", "fault_non_numeric_field", "fault_no_end_card"}) {
        const std::string text = stored_output(name);
        const std::string stream = stored_error_stream(name);
        EXPECT_EQ(outline(parse_nec_output(crlf_ended(text), stream)), outline(parse_nec_output(text, stream))) << name;
    }
}

// The text without the lines between the first line that holds `after`
// and the next line that holds `before`.
std::string joined(const std::string& text, const std::string& after, const std::string& before) {
    const std::size_t from = text.find('\n', text.find(after)) + 1;
    const std::size_t to = text.rfind('\n', text.find(before, from)) + 1;
    EXPECT_LT(from, to) << after << " ... " << before;
    return text.substr(0, from) + text.substr(to);
}

TEST(NecOutput, ReadsTheLineRightAfterATablesLastRow) {
    // The blank lines and headings that nec2c writes after a table taken
    // out: the next mark stands on the line after the last row.
    const std::string whole = stored_output("dipole_free_space");
    struct JoinCase {
        const char* what;
        const char* last_row;
        const char* next_mark;
    };
    const JoinCase cases[] = {
        {"the efficiency after the input parameters", " 6.4669E+01 -6.2256E+01", "EFFICIENCY"},
        {"the next frequency after the pattern", "   90.00    270.00   -999.99  -999.99  -999.99", "FREQUENCY :"},
    };
    const std::string expected = outline(parse_nec_output(whole));
    for (const JoinCase& test : cases) {
        EXPECT_EQ(outline(parse_nec_output(joined(whole, test.last_row, test.next_mark))), expected) << test.what;
    }
}

TEST(NecOutput, RefusesWhatIsNotAWholeRun) {
    struct TextCase {
        const char* what;
        std::string text;
        std::string error;
    };
    const std::string whole = stored_output("dipole_free_space");
    const std::size_t first_frequency = whole.find("                               --------- FREQUENCY");
    const std::size_t end = whole.rfind("  DATA CARD No:");  // the EN card
    const TextCase cases[] = {
        {"empty", "", "nec2c wrote no output"},
        {"blank", "\n   \n\n", "nec2c wrote no output"},
        {"not nec2c's", "FREQUENCY : 14 MHz\nTOTAL RUN TIME: 0 msec\n", "the text is not an output of nec2c"},
        {"no frequency run", whole.substr(0, first_frequency) + whole.substr(end),
         "nec2c ran no frequency: the deck has no XQ or RP card"},
        {"a gain that is not a number", changed(whole, "   90.00      0.00   -999.99     2.04     2.04",
                                                 "   90.00      0.00   -999.99     2.04      nan"),
         "nec2c printed a gain or an angle that is not a number"},
        {"a frequency without its number", changed(whole, "FREQUENCY : 1.3800E+01 MHz", "FREQUENCY : MHz"),
         "the output has a FREQUENCY line without a number"},
    };
    for (const TextCase& test : cases) {
        EXPECT_EQ(parse_nec_output(test.text).error, test.error) << test.what;
    }
}

TEST(NecOutput, ReadsNoCommentOfTheDeckAsOutput) {
    // The deck's comments come back in the output's head; one that looks
    // like a frequency line must not open one.
    const std::string whole = stored_output("dipole_free_space");
    const NecOutput output = parse_nec_output(
        changed(whole, "                               half-wave dipole\n",
                "                               FREQUENCY : 1.0000E+00 MHz\n"));
    EXPECT_TRUE(output.ok()) << output.error;
    EXPECT_EQ(output.frequencies.size(), 9U);
}

// The text with each line that holds the mark begun at the mark, after
// `place` other characters, among them the separators that numbers after
// a mark follow; what follows the mark is kept or cut off.
std::string with_mark_at(const std::string& text, const std::string& mark, std::size_t place, bool keep_rest) {
    std::string before;
    while (before.size() < place) before += "x=:"[before.size() % 3];
    std::string moved;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        const std::string line = text.substr(start, end - start);
        const std::size_t at = line.find(mark);
        if (at == std::string::npos) {
            moved += line;
        } else {
            moved += before + (keep_rest ? line.substr(at) : mark + "\n");
        }
        start = end;
    }
    return moved;
}

TEST(NecOutput, TakesEachMarkWhereverItStandsInItsLine) {
    // The reader searches a line only for the marks a sample of its bytes
    // lets through, and the sample depends on where in the line a mark
    // stands, and how near its end. A comment that looks like a frequency
    // shows whether the comments are still told from the output.
    const std::string whole = changed(stored_output("dipole_free_space"), "                               half-wave dipole\n",
                                      "                               FREQUENCY : 1.0000E+00 MHz\n");
    const std::string expected = outline(parse_nec_output(whole));
    struct MarkCase {
        const char* mark;
        bool keep_rest;  // the numbers after the frequency and the efficiency
    };
    const MarkCase cases[] = {
        {"NUMERICAL ELECTROMAGNETICS CODE", false}, {"---- COMMENTS ----", false}, {"STRUCTURE SPECIFICATION", false},
        {"FREQUENCY :", true},  {"ANTENNA INPUT PARAMETERS", false}, {"RADIATION PATTERNS", false},
        {"EFFICIENCY", true},   {"TOTAL RUN TIME:", false},
    };
    for (const MarkCase& test : cases) {
        // Every place modulo 8, each far enough in for a separator before
        // the mark.
        for (std::size_t place = 16; place < 24; ++place) {
            EXPECT_EQ(outline(parse_nec_output(with_mark_at(whole, test.mark, place, test.keep_rest))), expected)
                << test.mark << " at " << place;
        }
    }
}

}  // namespace
