// Reading the command line's arguments once: numbers, band names and
// lengths with their units become numbers, words their own spelling and
// index; a refusal waits for the answer to ask, a band or length out of
// range is refused at once; no fitting form leaves the texts to the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/given_arguments.h"
#include "model/entry.h"

namespace {

constexpr std::string_view kShapes[] = {"quad", "delta"};
constexpr Argument kShape{.usage = "quad|delta", .name = "shape", .kind = ArgumentKind::word, .words = kShapes};
constexpr Argument kFrequency = design_frequency_argument({1, 30});
constexpr Argument kLength{.usage = "LENGTH_FT", .name = "length", .unit = Unit::feet, .range = {1, 100}};
constexpr const Argument* kArguments[] = {&kShape, &kFrequency, &kLength};
constexpr ArgumentForm kForms[] = {{kArguments}};
FigureReport no_answer(std::span<const GivenArgument>) { return {}; }
constexpr Entry kSample{EntryId::loop, {MenuName::wire, '4', "SAMPLE"}, "sample", "a sample", kForms, no_answer};

GivenArguments read(std::vector<std::string> texts) { return read_arguments(kSample, texts); }

TEST(GivenArguments, ReadsNumbersBandsLengthsAndWordsOnce) {
    const GivenArguments given = read({"DELTA", "20m", "3m"});
    ASSERT_EQ(given.arguments.size(), 3u);
    EXPECT_EQ(given.arguments[0].text, "delta") << "a word in its own spelling";
    EXPECT_EQ(given.arguments[0].word_as(kShape), 1u);
    EXPECT_EQ(given.arguments[1].text, "14.175");
    EXPECT_EQ(given.arguments[1].number_as(kFrequency), 14.175f);
    EXPECT_EQ(given.title_note, " (20m band)");
    // 3 m is 9.84252 ft, stored as the float.
    EXPECT_EQ(given.arguments[2].number_as(kLength), static_cast<float>(3 / 0.3048L));
    EXPECT_EQ(given.arguments[2].text, decimal_text(static_cast<float>(3 / 0.3048L)));

    const GivenArguments plain = read({"quad", "7.1", "10"});
    EXPECT_EQ(plain.arguments[1].text, "7.1") << "a number keeps its text for the title";
    EXPECT_EQ(plain.arguments[1].number_as(kFrequency), 7.1f);
    EXPECT_EQ(plain.title_note, "");
}

// Each refusal waits in its argument, so an answer asking in its own order
// meets the one it asks for first.
TEST(GivenArguments, KeepsEachRefusalUntilItsValueIsAskedFor) {
    const GivenArguments given = read({"square", "abc", "200"});
    const auto refusal = [](auto ask) {
        try {
            ask();
        } catch (const BadArgument& bad) {
            return bad.message;
        }
        return std::string("answered");
    };
    EXPECT_EQ(refusal([&] { given.arguments[1].number_as(kFrequency); }),
              "frequency: \"abc\" is not a number (1 to 30 MHz)");
    EXPECT_EQ(refusal([&] { given.arguments[0].word_as(kShape); }), "shape: \"square\" is not quad or delta");
    EXPECT_EQ(refusal([&] { given.arguments[2].number_as(kLength); }), "length: \"200\" is out of range (1 to 100 ft)");
}

TEST(GivenArguments, RefusesABandOrLengthOutOfRangeAtOnce) {
    const struct {
        std::vector<std::string> texts;
        const char* message;
    } cases[] = {
        {{"quad", "2m", "10"}, "frequency: \"2m\" (146 MHz) is out of range (1 to 30 MHz)"},
        {{"quad", "14", "40m"}, "length: \"40m\" is out of range (0.3048 to 30.48 m)"},
    };
    for (const auto& test : cases) {
        try {
            read(test.texts);
            ADD_FAILURE() << test.message;
        } catch (const BadArgument& bad) {
            EXPECT_EQ(bad.message, test.message);
        }
    }
}

// Read by another argument than its form's, or with no form fitting, a
// value is read from its text.
TEST(GivenArguments, ReadsFromTheTextWithoutItsFormsArgument) {
    const GivenArguments two = read({"quad", "14"});
    ASSERT_EQ(two.arguments.size(), 2u);
    EXPECT_EQ(two.arguments[1].read_as, nullptr);
    EXPECT_EQ(two.arguments[1].number_as(kFrequency), 14.0f);
    EXPECT_EQ(two.arguments[0].word_as(kShape), 0u);
    EXPECT_THROW(expect_argument_count(two.arguments, 3), WrongArgumentCount);

    const GivenArguments given = read({"quad", "14", "0.5"});
    EXPECT_EQ(given.arguments[1].number_as(kLength), 14.0f) << "the same text, read by another range";
    EXPECT_THROW(given.arguments[2].number_as(kFrequency), BadArgument) << "0.5 is below 1 MHz";
}

}  // namespace
