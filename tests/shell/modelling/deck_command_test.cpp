// A command with --nec=FILE and the settings but no modelling run: where
// the deck goes, how its last line names the file, why a deck that cannot
// be written is refused, and that a setting alone asks for nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "shell/modelling/model_command.h"

namespace {

struct Ran {
    int status;
    std::string out;
    std::string err;
};

Ran ran(const ModellingRequest& request) {
    TextOut out;
    TextOut err;
    const ModelEnvironment environment;
    const int status =
        run_modelled_command(*find_entry("dipole"), std::vector<std::string>{"14.2"}, {}, request, environment, out, err);
    return {status, out.str(), err.str()};
}

const std::string kAnswer =
    "Half-wave dipole: 14.2 MHz\nDESIGN FREQUENCY: 14.200 mhz.\nA-LEG: 16 ft.  5.7 in.\n"
    "B-LEG: 16 ft.  5.7 in.\nTOTAL LENGTH: 32 ft. 11.5 in.\n";

TEST(DeckCommandTest, TheLastLineNamesTheDeck) {
    std::string folder = ::testing::TempDir() + "deck_command_XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    struct Case {
        std::string name;
        std::string shown;  // as the last line names it
    };
    const Case cases[] = {
        {"dipole.nec", "dipole.nec"},
        {"deck \"1\".nec", "deck \"1\".nec"},
        {"a\x1b[2Jb.nec", "\"a\\e[2Jb.nec\""},
        {"line\nbreak.nec", "\"line\\nbreak.nec\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModellingRequest request;
        request.deck_file = folder + "/" + c.name;
        const Ran answer = ran(request);
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.err, "");
        const std::string shown_folder = c.shown.front() == '"' ? "\"" + folder + "/" : folder + "/";
        const std::string shown = c.shown.front() == '"' ? c.shown.substr(1) : c.shown;
        EXPECT_EQ(answer.out, kAnswer + "NEC-2 deck: " + shown_folder + shown + "\n");
        unlink(request.deck_file->c_str());
    }
    rmdir(folder.c_str());
}

TEST(DeckCommandTest, Refusals) {
    struct Case {
        ModellingRequest request;
        int status;
        std::string err;
    };
    const auto settings = [](auto set) {
        ModellingRequest request;
        set(request);
        return request;
    };
    const Case cases[] = {
        // A setting alone asks for no model: refused, naming it.
        {settings([](ModellingRequest& r) { r.ground = "perfect"; }), 2,
         "antenna-calc dipole: --ground needs --nec, --model or --sweep\n"},
        {settings([](ModellingRequest& r) { r.z0 = "75"; }), 2,
         "antenna-calc dipole: --z0 needs --nec, --model or --sweep\n"},
        {settings([](ModellingRequest& r) { r.wire = "2mm"; r.height = "10m"; r.ground = "good"; }), 2,
         "antenna-calc dipole: --wire needs --nec, --model or --sweep\n"},
        // A bad value is refused for what it is, with or without a run.
        {settings([](ModellingRequest& r) { r.conductor = "gold"; }), 2,
         "antenna-calc dipole: --conductor takes copper, aluminium or perfect, not \"gold\"\n"},
        // A deck that cannot be written says why.
        {settings([](ModellingRequest& r) { r.deck_file = "/dev/full"; }), 1,
         "antenna-calc dipole: cannot write the NEC-2 deck to \"/dev/full\": not a regular file\n"},
        {settings([](ModellingRequest& r) { r.deck_file = "/"; }), 1,
         "antenna-calc dipole: cannot write the NEC-2 deck to \"/\": Is a directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const Ran refused = ran(c.request);
        EXPECT_EQ(refused.status, c.status);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, c.err);
    }
}

// A height or a wire's diameter is judged in the unit it is typed in: the
// ends of the range are within it, written in any unit.
TEST(DeckCommandTest, RangesInTheUnitTyped) {
    struct Case {
        std::string height;
        std::string wire;
        bool taken;
    };
    const Case cases[] = {
        {"300m", "101.6mm", true},   {"0.1m", "0.1mm", true},          {"100mm", "4in", true},
        {"984.2519ft", "2mm", true}, {"11811in", "0.08in", true},      {"300.01m", "2mm", false},
        {"0.09m", "2mm", false},     {"985ft", "2mm", false},          {"10m", "101.7mm", false},
        {"10m", "0.09mm", false},    {"10m", "4.01in", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height + " " + c.wire);
        ModellingRequest request;
        request.deck_file = "";
        request.ground = "good";
        request.height = c.height;
        request.wire = c.wire;
        const Ran answer = ran(request);
        EXPECT_EQ(answer.status, c.taken ? 0 : 2) << answer.err;
        EXPECT_EQ(answer.out.starts_with("CM "), c.taken);
    }
}

}  // namespace
