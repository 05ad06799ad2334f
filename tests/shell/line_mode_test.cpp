// Running a command-line answer: what reaches standard output and standard
// error, and the status, for an answer, a bad argument, a wrong count and an
// arithmetic fault.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/arithmetic.h"
#include "shell/line_mode.h"

namespace {

// A command that halves its one argument, 1 to 100, shown with leading
// blanks the printed line leaves out; above 50 it divides by zero, as a
// figure whose inputs were not guarded would.
FigureReport halve(std::span<const std::string_view> arguments) {
    expect_argument_count(arguments, 1);
    const float value = number_argument(arguments[0], "value", 1, 100, "units");
    const float divisor = value > 50 ? 0.0f : 2.0f;
    const float half = store(checked_divide(value, divisor));
    return {"Half: " + std::string(arguments[0]) + " units",
            {},
            {text_figure("HALF OF IT IS", "  " + std::to_string(static_cast<int>(half)) + " units "),
             text_figure("EMPTY", "   ")}};
}

constexpr Argument kValue{.usage = "VALUE", .name = "value", .range = {1, 100}};
constexpr const Argument* kHalveArguments[] = {&kValue};
constexpr ArgumentForm kHalveForms[] = {{kHalveArguments}};
constexpr Entry kHalve{EntryId::q_match, {MenuName::tools, '2', "HALVE"}, "halve", "halves a value",
                       kHalveForms, halve, EntryKind::tool};

constexpr Argument kA{.usage = "A"}, kB{.usage = "B"}, kC{.usage = "C"}, kD{.usage = "D"}, kE{.usage = "E"};
constexpr const Argument* kAB[] = {&kA, &kB};
constexpr const Argument* kCDE[] = {&kC, &kD, &kE};
constexpr ArgumentForm kTwoForms[] = {{kAB}, {kCDE}};

// A command whose arguments come in two forms shows both in its usage.
TEST(PrintCommandUsage, ShowsEveryForm) {
    constexpr Entry two_forms{EntryId::q_match, {MenuName::tools, '2', "SPLIT"}, "split", "two forms",
                              kTwoForms, halve, EntryKind::tool};
    std::ostringstream out;
    print_command_usage(two_forms, out);
    EXPECT_EQ(out.str(), "Usage: antenna-calc split A B\n   or: antenna-calc split C D E\n");
}

struct LineCase {
    const char* name;
    std::vector<std::string_view> arguments;
    int status;
    const char* out;
    const char* err;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class RunLineCommand : public ::testing::TestWithParam<LineCase> {};

TEST_P(RunLineCommand, PrintsAndEnds) {
    const LineCase& c = GetParam();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run_line_command(kHalve, c.arguments, out, err), c.status);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RunLineCommand,
    ::testing::Values(
        LineCase{"answer", {"8"}, 0, "Half: 8 units\nHALF OF IT IS: 4 units\nEMPTY: \n", ""},
        LineCase{"out_of_range", {"101"}, 2, "",
                 "antenna-calc halve: value: 101 is out of range (1 to 100 units)\n"},
        LineCase{"beyond_any_float", {"9999999999999999999999999999999999999999999"}, 2, "",
                 "antenna-calc halve: value: 9999999999999999999999999999999999999999999 is out of "
                 "range (1 to 100 units)\n"},
        LineCase{"not_a_number", {"4x"}, 2, "",
                 "antenna-calc halve: value: \"4x\" is not a number (1 to 100 units)\n"},
        LineCase{"missing", {}, 2, "", "Usage: antenna-calc halve VALUE\n"},
        LineCase{"extra", {"8", "9"}, 2, "", "Usage: antenna-calc halve VALUE\n"},
        LineCase{"fault", {"60"}, 1, "", "antenna-calc halve: Division by zero\n"}));

// What the screens take as a number: digits with at most one point; the
// "/" that ends a number on the screen, signs, exponents and blanks are not
// numbers here.
TEST(NumberArgument, TakesPlainNumbersOnly) {
    EXPECT_EQ(number_argument("14.2", "f", 1, 30, "MHz"), 14.2f);
    EXPECT_EQ(number_argument(".5", "f", 0.5f, 30, "MHz"), 0.5f);
    EXPECT_EQ(number_argument("30.", "f", 1, 30, "MHz"), 30);
    for (const char* text : {"", ".", "1..2", "14/", "-1", "+1", "1e1", " 14", "14 ", "0x10"}) {
        EXPECT_THROW(number_argument(text, "f", -100, 100, ""), BadArgument) << '"' << text << '"';
    }
}

TEST(NumberArgument, RangeIsCheckedOnTheStoredFloat) {
    // .01 as typed is stored as the float constant 0.01f: at the bound.
    EXPECT_EQ(number_argument(".01", "loss", 0.01f, 20, "dB"), 0.01f);
    try {
        number_argument(".009", "loss", 0.01f, 20, "dB per 100 ft");
        FAIL() << "accepted";
    } catch (const BadArgument& bad) {
        EXPECT_EQ(bad.message, "loss: .009 is out of range (.01 to 20 dB per 100 ft)");
    }
}

TEST(ChoiceArgument, NamesTheWords) {
    constexpr std::string_view kinds[] = {"quad", "delta"};
    EXPECT_EQ(choice_argument("delta", "kind", kinds), 1U);
    try {
        choice_argument("triangle", "kind", kinds);
        FAIL() << "accepted";
    } catch (const BadArgument& bad) {
        EXPECT_EQ(bad.message, "kind: \"triangle\" is not quad or delta");
    }
}

}  // namespace
