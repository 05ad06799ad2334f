// The words, bands and units a ham types on the command line, through the
// real entries: words and bands in any case and printed in their own
// spelling, the bands up to the microwaves, lengths in centimetres, the
// offered coil diameters named in the unit typed, what was typed quoted
// escaped and cut, and line-loss's note when it extrapolates past its table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/antenna/model_settings.h"
#include "model/entries.h"
#include "shell/line_mode.h"

namespace {

struct Ran {
    int status;
    std::string out;
    std::string err;
};

// `words` is the command and its arguments, as after `antenna-calc`.
Ran ran(const std::vector<std::string>& words, AnswerForm form = {}) {
    const Entry* entry = find_entry(words.at(0));
    EXPECT_NE(entry, nullptr) << words.at(0);
    if (entry == nullptr) return {-1, "", ""};
    TextOut out;
    TextOut err;
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    const int status = run_line_command(*entry, arguments, form, out, err);
    return {status, out.str(), err.str()};
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// The answer's first line (its title) or the one-line refusal.
struct WordCase {
    std::vector<std::string> words;
    int status;
    std::string title;  // status 0: the first line of standard output
    std::string err;    // otherwise: standard error
};

TEST(LineWords, AreReadInAnyCaseAndAnswerInTheirOwnSpelling) {
    const WordCase cases[] = {
        {{"rf-output", "2000", "0.5", "c"}, 0, "RF output of an amplifier: 2000 V, 0.5 A, class C", ""},
        {{"rf-output", "2000", "0.5", "aB"}, 0, "RF output of an amplifier: 2000 V, 0.5 A, class AB", ""},
        {{"rf-output", "2000", "0.5", "a"}, 2, "", "antenna-calc rf-output: class: \"a\" is not AB, B or C\n"},
        {{"loop", "QUAD", "14.2"}, 0, "Quad or delta loop: quad, 14.2 MHz", ""},
        {{"loop", "Delta", "7.1"}, 0, "Quad or delta loop: delta, 7.1 MHz", ""},
        {{"vertical", "Five-Eighths", "14.2"}, 0, "Five-eighths-wave vertical: 14.2 MHz", ""},
        {{"vertical", "QUARTER", "7"}, 0, "Quarter-wave vertical: 7 MHz", ""},
        // The line's kind also picks the form of the arguments.
        {{"line-impedance", "COAX", "0.4", "0.1"}, 0, "Coax impedance: shield 0.4 in, inner conductor 0.1 in", ""},
        {{"line-impedance", "Ladder", "2", "0.04"}, 0, "Ladder-line impedance: spacing 2 in, radius 0.04 in", ""},
        // A cable's type was already read in any case; its title is as typed.
        {{"coax-transformer", "rg213/u", "14.2"}, 0, "Quarter-wave coax transformer: cable rg213/u, 14.2 MHz", ""},
        {{"dipole", "20M"}, 0, "Half-wave dipole: 14.175 MHz (20m band)", ""},
        {{"dipole", "70CM"}, 0, "Half-wave dipole: 435 MHz (70cm band)", ""},
    };
    for (const WordCase& c : cases) {
        const Ran answer = ran(c.words);
        EXPECT_EQ(answer.status, c.status) << joined(c.words);
        EXPECT_EQ(answer.out.substr(0, answer.out.find('\n')), c.title) << joined(c.words);
        EXPECT_EQ(answer.err, c.err) << joined(c.words);
    }
    // The JSON input names the word as the usage spells it.
    const Ran json = ran({"line-impedance", "COAX", "0.4", "0.1"}, {OutputUnits::imperial, OutputFormat::json});
    EXPECT_EQ(nlohmann::json::parse(json.out)["inputs"][0]["value"], "coax");
}

TEST(LineWords, NameTheBandsUpToTheMicrowaves) {
    const WordCase cases[] = {
        {{"dipole", "1.25m"}, 0, "Half-wave dipole: 223.5 MHz (1.25m band)", ""},
        {{"dipole", "33cm"}, 0, "Half-wave dipole: 915 MHz (33cm band)", ""},
        {{"dipole", "23cm"}, 0, "Half-wave dipole: 1270 MHz (23cm band)", ""},
        {{"yagi", "23CM"}, 0, "Five-element Yagi: 1270 MHz (23cm band)", ""},
        {{"dipole", "13cm"}, 2, "",
         "antenna-calc dipole: frequency: \"13cm\" (2375 MHz) is out of range (1 to 2000 MHz)\n"},
        {{"yagi", "33cm"}, 0, "Five-element Yagi: 915 MHz (33cm band)", ""},
        {{"cubical-quad", "23cm", "0.2"}, 2, "",
         "antenna-calc cubical-quad: frequency: \"23cm\" (1270 MHz) is out of range (0.5 to 500 MHz)\n"},
        // A band's name is whole: no unit or number may be made of it.
        {{"dipole", "23 cm"}, 2, "", "antenna-calc dipole: frequency: \"23 cm\" is not a number (1 to 2000 MHz)\n"},
        {{"dipole", "24cm"}, 2, "", "antenna-calc dipole: frequency: \"24cm\" is not a number (1 to 2000 MHz)\n"},
    };
    for (const WordCase& c : cases) {
        const Ran answer = ran(c.words);
        EXPECT_EQ(answer.status, c.status) << joined(c.words);
        EXPECT_EQ(answer.out.substr(0, answer.out.find('\n')), c.title) << joined(c.words);
        EXPECT_EQ(answer.err, c.err) << joined(c.words);
    }
    // 13cm and 9cm are within line-loss's reach.
    EXPECT_EQ(ran({"line-loss", "9cm", "100", "1000", "4.5", "8.5", "100", "10", "0"}).status, 0);
}

TEST(LineWords, TakeLengthsInCentimetresAndUnitsInAnyCase) {
    const WordCase cases[] = {
        {{"line-loss", "1.5", "100", "3048cm", "0"}, 0,
         "Line loss and ERP: loss 1.5 dB per 100 ft, 100 W, 100 ft, gain 0 dB", ""},
        {{"line-loss", "1.5", "100", "30.48M", "0"}, 0,
         "Line loss and ERP: loss 1.5 dB per 100 ft, 100 W, 100 ft, gain 0 dB", ""},
        {{"line-loss", "1.5", "100", "100FT", "0"}, 0,
         "Line loss and ERP: loss 1.5 dB per 100 ft, 100 W, 100 ft, gain 0 dB", ""},
        {{"line-impedance", "coax", "1.016CM", "2.54mm"}, 0, "Coax impedance: shield 0.4 in, inner conductor 0.1 in",
         ""},
        {{"line-loss", "1.5", "100", "10cm", "0"}, 2, "",
         "antenna-calc line-loss: length: \"10cm\" is out of range (3.048 to 304.8 m)\n"},
        {{"line-loss", "1.5", "100", "cm", "0"}, 2, "",
         "antenna-calc line-loss: length: \"cm\" is not a number (10 to 1000 ft)\n"},
    };
    for (const WordCase& c : cases) {
        const Ran answer = ran(c.words);
        EXPECT_EQ(answer.status, c.status) << joined(c.words);
        EXPECT_EQ(answer.out.substr(0, answer.out.find('\n')), c.title) << joined(c.words);
        EXPECT_EQ(answer.err, c.err) << joined(c.words);
    }
}

// An offered coil diameter refused names the diameters in the metric unit
// it was typed in, exactly; in inches otherwise (a foot holds no whole
// number of them). What was typed is quoted, not its inches.
TEST(LineWords, RefuseACoilDiameterInTheUnitTyped) {
    const std::string refused = "antenna-calc reduced-dipole: coil diameter: ";
    const WordCase cases[] = {
        {{"reduced-dipole", "7.1", "50", "64mm", "8"}, 2, "",
         refused + "\"64mm\" is not 38.1, 50.8, 63.5 or 76.2 mm\n"},
        {{"reduced-dipole", "7.1", "50", "6.4CM", "8"}, 2, "", refused + "\"6.4CM\" is not 3.81, 5.08, 6.35 or 7.62 cm\n"},
        {{"reduced-dipole", "7.1", "50", "0.06m", "8"}, 2, "",
         refused + "\"0.06m\" is not 0.0381, 0.0508, 0.0635 or 0.0762 m\n"},
        {{"reduced-dipole", "7.1", "50", "0.2ft", "8"}, 2, "", refused + "\"0.2ft\" is not 1.5, 2, 2.5 or 3 in\n"},
        {{"reduced-dipole", "7.1", "50", "2.2in", "8"}, 2, "", refused + "\"2.2in\" is not 1.5, 2, 2.5 or 3 in\n"},
        {{"reduced-dipole", "7.1", "50", "2.2", "8"}, 2, "", refused + "\"2.2\" is not 1.5, 2, 2.5 or 3 in\n"},
        {{"reduced-dipole", "7.1", "50", "500mm", "8"}, 2, "",
         refused + "\"500mm\" is out of range (38.1 to 76.2 mm)\n"},
        // An offered diameter in any of those units is taken, and the title
        // gives it in inches.
        {{"reduced-dipole", "7.1", "50", "50.8mm", "8"}, 0,
         "Reduced-size dipole: 7.1 MHz, 50%, 2 in coil, 8 turns per inch", ""},
        {{"reduced-dipole", "7.1", "50", "3.81cm", "8"}, 0,
         "Reduced-size dipole: 7.1 MHz, 50%, 1.5 in coil, 8 turns per inch", ""},
        {{"reduced-dipole", "7.1", "50", "0.25ft", "8"}, 0,
         "Reduced-size dipole: 7.1 MHz, 50%, 3 in coil, 8 turns per inch", ""},
        {{"reduced-dipole", "7.1", "50", "2.50", "8"}, 0,
         "Reduced-size dipole: 7.1 MHz, 50%, 2.50 in coil, 8 turns per inch", ""},
    };
    for (const WordCase& c : cases) {
        const Ran answer = ran(c.words);
        EXPECT_EQ(answer.status, c.status) << joined(c.words);
        EXPECT_EQ(answer.out.substr(0, answer.out.find('\n')), c.title) << joined(c.words);
        EXPECT_EQ(answer.err, c.err) << joined(c.words);
    }
}

// However long or strange the argument, the refusal is one short line.
TEST(LineWords, QuoteWhatWasTypedEscapedAndCut) {
    const std::string digits(100000, '1');
    const Ran long_number = ran({"dipole", digits});
    EXPECT_EQ(long_number.status, 2);
    EXPECT_EQ(long_number.err, "antenna-calc dipole: frequency: \"" + std::string(64, '1') +
                                   "\"... is out of range (1 to 2000 MHz)\n");
    const Ran long_word = ran({"loop", std::string(70, 'q'), "14.2"});
    EXPECT_EQ(long_word.err,
              "antenna-calc loop: shape: \"" + std::string(64, 'q') + "\"... is not quad or delta\n");
    const Ran csi = ran({"dipole", "14\x9b" "2J\n"});
    EXPECT_EQ(csi.err, "antenna-calc dipole: frequency: \"14\\x9b2J\\n\" is not a number (1 to 2000 MHz)\n");
}

// Past the printed table's 1 to 1000 MHz the loss is extrapolated, and the
// answer says so after its figures; within it, nothing is added.
TEST(LineWords, LineLossNotesAnExtrapolatedLoss) {
    const auto table = [](std::string mhz) {
        return std::vector<std::string>{"line-loss", std::move(mhz), "400", "1000", "4.5", "8.5", "100", "10", "0"};
    };
    const struct {
        std::string mhz;
        std::string note;  // empty: none
    } cases[] = {
        {"1000", ""},
        {"14.2", ""},
        {"1", ""},
        {"1000.1", "the loss is extrapolated beyond the table's 1000 MHz"},
        {"23cm", "the loss is extrapolated beyond the table's 1000 MHz"},
        {"0.5", "the loss is extrapolated below the table's 1 MHz"},
    };
    for (const auto& c : cases) {
        const Ran text = ran(table(c.mhz));
        ASSERT_EQ(text.status, 0) << c.mhz << text.err;
        // The note, if any, is one line after the last figure, the ERP.
        const std::string last = text.out.substr(text.out.rfind('\n', text.out.size() - 2) + 1);
        const std::string before_note = text.out.substr(0, text.out.size() - (c.note.empty() ? 0 : last.size()));
        const std::string erp = before_note.substr(before_note.rfind('\n', before_note.size() - 2) + 1);
        EXPECT_TRUE(erp.starts_with("ERP: ")) << c.mhz << "\n" << text.out;
        if (!c.note.empty()) {
            EXPECT_EQ(last, "note: " + c.note + "\n") << c.mhz;
        }
        EXPECT_EQ(text.out.find("note:"), c.note.empty() ? std::string::npos : text.out.rfind("note:")) << c.mhz;

        for (const OutputUnits units : {OutputUnits::imperial, OutputUnits::metric}) {
            const auto json = nlohmann::json::parse(ran(table(c.mhz), {units, OutputFormat::json}).out);
            if (c.note.empty()) {
                EXPECT_FALSE(json.contains("notes")) << c.mhz;
            } else {
                EXPECT_EQ(json["notes"], nlohmann::json::array({c.note})) << c.mhz;
            }
        }
    }
    // A typed loss has no frequency to extrapolate to.
    EXPECT_EQ(ran({"line-loss", "1.5", "100", "100", "0"}).out.find("note:"), std::string::npos);
}

// --conductor's words in any case, "aluminum" beside "aluminium"; the
// settings name the metal as the notes do.
TEST(LineWords, ConductorsInAnyCaseAndEitherSpelling) {
    const struct {
        std::string given;
        std::string named;  // empty: refused
        std::optional<double> conductivity;
    } cases[] = {
        {"copper", "copper", kCopperConductivity},
        {"COPPER", "copper", kCopperConductivity},
        {"aluminium", "aluminium", kAluminiumAlloyConductivity},
        {"aluminum", "aluminium", kAluminiumAlloyConductivity},
        {"Aluminum", "aluminium", kAluminiumAlloyConductivity},
        {"Perfect", "perfect", std::nullopt},
        {"alu", "", std::nullopt},
        {"brass", "", std::nullopt},
    };
    for (const auto& c : cases) {
        ModelOptionTexts texts;
        texts.conductor = c.given;
        std::string error;
        const ModelSettings settings = read_model_settings(texts, error);
        if (c.named.empty()) {
            EXPECT_EQ(error, "--conductor takes copper, aluminium or perfect, not \"" + c.given + "\"");
            continue;
        }
        EXPECT_EQ(error, "") << c.given;
        EXPECT_EQ(settings.conductor_text, c.named) << c.given;
        EXPECT_EQ(settings.conductivity, c.conductivity) << c.given;
    }
}

}  // namespace
