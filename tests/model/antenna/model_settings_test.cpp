// Reading the modelling options: every word each option takes, the ranges
// of the numbers with their edges, the soil each ground stands for, and the
// one-line error of each option refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/antenna/model_settings.h"

namespace {

// The metric factors are written out as doubles, so expected lengths don't lean on the code under
// test: 30 ft becomes 30 * 0.3048 = 9.144 m.
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerInch = 0.0254;

// The option texts by option name ("wire", "height", ...); the rest absent.
ModelOptionTexts texts(std::initializer_list<std::pair<std::string_view, std::optional<std::string>>> given) {
    // An unknown name adds a failure but doesn't stop the loop, so the running test is marked
    // failed and still gets a result. A name paired with std::nullopt leaves that option absent,
    // while an empty string counts as given; the sweep cases depend on that difference.
    ModelOptionTexts texts;
    for (const auto& [name, text] : given) {
        if (name == "wire") texts.wire = text;
        else if (name == "conductor") texts.conductor = text;
        else if (name == "height") texts.height = text;
        else if (name == "ground") texts.ground = text;
        else if (name == "z0") texts.z0 = text;
        else if (name == "sweep") texts.sweep = text;
        else if (name == "coil-q") texts.coil_q = text;
        else if (name == "insulation") texts.insulation = text;
        else ADD_FAILURE() << "no option " << name;
    }
    return texts;
}

// The settings come back even when a text is refused, so the error string is what tells success
// from refusal. Tests that reuse one string clear it before the next checked read, so that an old
// message can't be taken for a new one.
ModelSettings read(const ModelOptionTexts& texts, std::string& error) { return read_model_settings(texts, error); }

TEST(ModelSettings, DefaultsAreNumberFourteenCopperInFreeSpaceOnFiftyOhms) {
    std::string error;
    const ModelSettings settings = read({}, error);
    EXPECT_EQ(error, "");
    // The diameter is a float in millimetres, divided in double. The float's own rounding is
    // therefore part of the expected radius, and a plain 1.628 would differ by far more than
    // EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(settings.wire_radius_m, 1.628f / 1000.0 / 2);
    EXPECT_EQ(settings.wire_text, "#14");
    // The given flags tell a default from the same value typed by the user: "#14" on the option
    // yields this same radius and text, but with wire_given true.
    EXPECT_FALSE(settings.wire_given);
    ASSERT_TRUE(settings.conductivity);
    EXPECT_DOUBLE_EQ(*settings.conductivity, kCopperConductivity);
    EXPECT_EQ(settings.conductor_text, "copper");
    EXPECT_FALSE(settings.conductor_given);
    EXPECT_EQ(settings.ground, NecGround::free_space);
    EXPECT_FALSE(settings.height_given);
    EXPECT_DOUBLE_EQ(settings.z0_ohm, 50);
    EXPECT_DOUBLE_EQ(settings.sweep_percent, 5);
}

TEST(ModelSettings, WireByGaugeOrDiameter) {
    struct Case {
        std::string text;
        double radius_m;
        // Either spelling of a gauge is reported in the # form, while a diameter is reported as it
        // was typed.
        std::string shown;
    };
    // The gauges include both ends, #8 and #30, and the diameters both bounds, 0.1 mm and 101.6
    // mm. 4in is the upper bound again in another unit: 4 * 25.4 = 101.6 mm, a radius of 0.0508 m.
    const std::vector<Case> cases = {
        {"14awg", 1.628f / 1000.0 / 2, "#14"},  {"#14", 1.628f / 1000.0 / 2, "#14"},
        {"8awg", 3.264f / 1000.0 / 2, "#8"},    {"#30", 0.255f / 1000.0 / 2, "#30"},
        {"2mm", 0.001, "2mm"},                  {"0.08in", 0.04 * kMetresPerInch, "0.08in"},
        {"0.1mm", 0.00005, "0.1mm"},            {"101.6mm", 0.0508, "101.6mm"},
        {"4in", 2 * kMetresPerInch, "4in"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        std::string error;
        const ModelSettings settings = read(texts({{"wire", test.text}}), error);
        EXPECT_EQ(error, "");
        // The tolerance is relative, 1e-15 m for the 2mm wire. It absorbs the rounding of the unit
        // conversion in double, but would catch a typed 0.1 mm that had been rounded to a float,
        // which is off by about 1.5e-8 of its value.
        EXPECT_NEAR(settings.wire_radius_m, test.radius_m, test.radius_m * 1e-12);
        EXPECT_EQ(settings.wire_text, test.shown);
        EXPECT_TRUE(settings.wire_given);
    }
}

// The conductor words in any case, "aluminum" as aluminium; the notes name
// each by its own word.
TEST(ModelSettings, ConductorWords) {
    struct Case {
        std::string word;
        // Empty for the perfect conductor, which has no finite conductivity to give.
        std::optional<double> conductivity;
        std::string text;
    };
    // Case is spelled out on each entry because a range-for over a braced list has to deduce one
    // element type, which bare inner braces don't provide.
    for (const Case& test : {Case{"copper", kCopperConductivity, "copper"},
                             Case{"aluminium", kAluminiumAlloyConductivity, "aluminium"},
                             Case{"perfect", std::nullopt, "perfect"}, Case{"Copper", kCopperConductivity, "copper"},
                             Case{"aluminum", kAluminiumAlloyConductivity, "aluminium"},
                             Case{"ALUMINUM", kAluminiumAlloyConductivity, "aluminium"}}) {
        SCOPED_TRACE(test.word);
        std::string error;
        const ModelSettings settings = read(texts({{"conductor", test.word}}), error);
        EXPECT_EQ(error, "");
        // Two optionals are compared here, so an empty one matches only an empty one, and perfect
        // can't pass with some large number in its place.
        EXPECT_EQ(settings.conductivity, test.conductivity);
        EXPECT_EQ(settings.conductor_text, test.text);
        EXPECT_TRUE(settings.conductor_given);
    }
}

// Each ground word gives its own ground, and each real ground its own soil.
TEST(ModelSettings, GroundWordsAndTheirSoils) {
    struct Case {
        std::string word;
        NecGround ground;
        // Relative permittivity first, then conductivity in siemens per metre; empty where the
        // ground is not a real soil, as with free space and perfect ground.
        std::optional<NecSoil> soil;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"free", NecGround::free_space, std::nullopt, "free space"},
        {"perfect", NecGround::perfect, std::nullopt, "perfect ground"},
        {"poor", NecGround::poor, NecSoil{5, 0.001}, "poor ground"},
        {"average", NecGround::average, NecSoil{13, 0.005}, "average ground"},
        {"good", NecGround::good, NecSoil{20, 0.0303}, "good ground"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.word);
        std::string error;
        const ModelSettings settings = read(texts({{"ground", test.word}}), error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(settings.ground, test.ground);
        EXPECT_EQ(ground_named(test.word), test.ground);
        // The text shown is not a word the option takes back: "free" is shown as "free space", and
        // "free space" is among the refused ground texts below.
        EXPECT_EQ(ground_text(test.ground), test.text);
        const std::optional<NecSoil> soil = nec_soil(settings.ground);
        // This has to stop the test on a mismatch, since the block below checks only soil before
        // it dereferences both optionals.
        ASSERT_EQ(soil.has_value(), test.soil.has_value());
        if (soil) {
            EXPECT_DOUBLE_EQ(soil->relative_permittivity, test.soil->relative_permittivity);
            EXPECT_DOUBLE_EQ(soil->conductivity_s_per_m, test.soil->conductivity_s_per_m);
        }
    }
    EXPECT_EQ(ground_named("Poor"), NecGround::poor) << "in any case";
    EXPECT_FALSE(ground_named(""));
}

// Heights from 0.1 m to 300 m in any length unit, over a ground.
TEST(ModelSettings, HeightsWithinTheirRange) {
    struct Case {
        std::string text;
        double metres;
    };
    // The foot and inch cases sit just inside the upper bound: 984 ft is 299.9232 m and 11811 in
    // is 299.9994 m. One foot more, 985 ft or 300.228 m, is among the refused heights below.
    for (const Case& test : {Case{"10m", 10}, Case{"30ft", 30 * kMetresPerFoot}, Case{"400in", 400 * kMetresPerInch},
                             Case{"0.1m", 0.1}, Case{"100mm", 0.1}, Case{"300m", 300}, Case{"984ft", 984 * kMetresPerFoot},
                             Case{"11811in", 11811 * kMetresPerInch}}) {
        SCOPED_TRACE(test.text);
        std::string error;
        // The ground is needed for the height to be accepted at all; without one, or with free
        // space, even a height in range is refused.
        const ModelSettings settings = read(texts({{"height", test.text}, {"ground", "average"}}), error);
        EXPECT_EQ(error, "");
        // One part in 1e9 leaves room for rounding in double but not in float: 984 ft held as a
        // float of metres would be off by about 1.3e-5 m, against the 3e-7 m allowed.
        EXPECT_NEAR(settings.height_m, test.metres, test.metres * 1e-9);
        EXPECT_TRUE(settings.height_given);
    }
}

TEST(ModelSettings, LineImpedanceAndSweepSpanEdges) {
    struct Case {
        // Absent and empty differ here: std::nullopt means the option was not typed, and an empty
        // sweep means it was typed without a value. Both end at the default span of 5.
        std::optional<std::string> z0, sweep;
        double z0_ohm, sweep_percent;
    };
    // Both ranges include their bounds, 1 and 1000 ohms, 0.5 and 50 percent. A percent sign after
    // the span is optional, but a number must stand before it, as the refused "%" shows.
    const std::vector<Case> cases = {
        {"1", std::nullopt, 1, 5},     {"1000", std::nullopt, 1000, 5}, {"75", std::nullopt, 75, 5},
        {"300.5", std::nullopt, 300.5, 5},
        {std::nullopt, "0.5", 50, 0.5}, {std::nullopt, "50", 50, 50},   {std::nullopt, "10%", 50, 10},
        {std::nullopt, "", 50, 5},  // --sweep alone: the default span
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.z0.value_or("-") + " / " + test.sweep.value_or("-"));
        std::string error;
        const ModelSettings settings = read(texts({{"z0", test.z0}, {"sweep", test.sweep}}), error);
        EXPECT_EQ(error, "");
        EXPECT_DOUBLE_EQ(settings.z0_ohm, test.z0_ohm);
        EXPECT_DOUBLE_EQ(settings.sweep_percent, test.sweep_percent);
    }
}

// Each refused text's error, whole: it names the option, what it takes and
// the text given.
TEST(ModelSettings, RefusedTextsAndTheirErrors) {
    // Each of these beginnings stops just before the refused text, which a case appends in double
    // quotes.
    const std::string wire = "--wire takes a gauge from 8awg to 30awg (or #8 to #30) or a diameter with its unit "
                             "(2mm, 0.08in, 0.1 to 101.6 mm), not ";
    const std::string height = "--height takes a height with its unit from 0.1 m to 300 m (10m, 30ft), not ";
    const std::string z0 = "--z0 takes a line impedance from 1 to 1000 ohms, not ";
    const std::string sweep = "--sweep takes a span from 0.5 to 50 percent either side, not ";
    struct Case {
        ModelOptionTexts texts;
        std::string error;
    };
    // Refused heights carry a good ground so that the number or its unit is at fault, not the
    // missing ground. The two cases about the ground use 10m, a height in range, for the opposite
    // reason. 4.01in is just over the wire limit, at 101.854 mm.
    const std::vector<Case> cases = {
        {texts({{"wire", "7awg"}}), wire + "\"7awg\""},
        {texts({{"wire", "#31"}}), wire + "\"#31\""},
        {texts({{"wire", "#14.5"}}), wire + "\"#14.5\""},
        {texts({{"wire", "14"}}), wire + "\"14\""},
        {texts({{"wire", "0.09mm"}}), wire + "\"0.09mm\""},
        {texts({{"wire", "101.7mm"}}), wire + "\"101.7mm\""},
        {texts({{"wire", "4.01in"}}), wire + "\"4.01in\""},
        {texts({{"wire", "2m"}}), wire + "\"2m\""},
        {texts({{"wire", "-2mm"}}), wire + "\"-2mm\""},
        {texts({{"conductor", "coper"}}), "--conductor takes copper, aluminium or perfect, not \"coper\""},
        {texts({{"conductor", "silver"}}), "--conductor takes copper, aluminium or perfect, not \"silver\""},
        {texts({{"ground", "wet"}}), "--ground takes free, perfect, poor, average or good, not \"wet\""},
        {texts({{"ground", "free space"}}), "--ground takes free, perfect, poor, average or good, not \"free space\""},
        {texts({{"height", "0.09m"}, {"ground", "good"}}), height + "\"0.09m\""},
        {texts({{"height", "300.1m"}, {"ground", "good"}}), height + "\"300.1m\""},
        {texts({{"height", "985ft"}, {"ground", "good"}}), height + "\"985ft\""},
        {texts({{"height", "10"}, {"ground", "good"}}), height + "\"10\""},
        {texts({{"height", "-10m"}, {"ground", "good"}}), height + "\"-10m\""},
        {texts({{"height", "10m"}}), "--height needs a ground (--ground=perfect, poor, average or good)"},
        {texts({{"height", "10m"}, {"ground", "free"}}), "--height needs a ground (--ground=perfect, poor, average or good)"},
        {texts({{"z0", "0.99"}}), z0 + "\"0.99\""},
        {texts({{"z0", "1000.1"}}), z0 + "\"1000.1\""},
        {texts({{"z0", "-50"}}), z0 + "\"-50\""},
        {texts({{"z0", "50ohm"}}), z0 + "\"50ohm\""},
        {texts({{"sweep", "0.49"}}), sweep + "\"0.49\""},
        {texts({{"sweep", "50.1%"}}), sweep + "\"50.1%\""},
        {texts({{"sweep", "%"}}), sweep + "\"%\""},
        {texts({{"sweep", "five"}}), sweep + "\"five\""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        std::string error;
        // The settings are dropped because only the message matters for a refused text.
        read(test.texts, error);
        EXPECT_EQ(error, test.error);
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace

namespace {

// The coils' Q: 200 unless given, a plain number within 10 to 10000.
TEST(ModelSettings, CoilQDefaultsToAnAirWoundCoilsAndKeepsToItsRange) {
    std::string error;
    EXPECT_DOUBLE_EQ(read({}, error).coil_q, 200);
    // Both bounds, 10 and 10000, are accepted; 9.9 and 10001 below fall just outside them.
    for (const auto& [text, q] : std::vector<std::pair<std::string, double>>{{"10", 10}, {"350", 350}, {"10000", 10000}}) {
        error.clear();
        EXPECT_DOUBLE_EQ(read(texts({{"coil-q", text}}), error).coil_q, q) << text;
        EXPECT_EQ(error, "") << text;
    }
    // The loop variable is a std::string made from each literal, which lets the expected message
    // be joined with +. The empty text is refused here, unlike an empty sweep, which takes its
    // default.
    for (const std::string text : {"9.9", "10001", "-200", "200q", ""}) {
        error.clear();
        read(texts({{"coil-q", text}}), error);
        EXPECT_EQ(error, "--coil-q takes a coil's Q from 10 to 10000, not \"" + text + "\"") << text;
    }
}

// Each material with its permittivity and usual thickness, in any case; a
// thickness with its unit after a colon replaces the usual one.
TEST(ModelSettings, InsulationMaterialsAndThicknesses) {
    struct Case {
        std::string text;
        // The material is reported in lower case however it was typed, so "PE" gives "pe".
        std::string material;
        double relative_permittivity;
        double thickness_m;
    };
    // The first four take the usual thickness, 0.8 mm for pvc and pe, 0.25 mm for ptfe and 0.5 mm
    // for thhn. The others replace it and leave the permittivity alone: 0.02in becomes 0.000508 m.
    // The last two are the bounds, 0.01 and 10 mm.
    const std::vector<Case> cases = {
        {"pvc", "pvc", 3.5, 0.8e-3},          {"PE", "pe", 2.3, 0.8e-3},
        {"ptfe", "ptfe", 2.1, 0.25e-3},       {"thhn", "thhn", 3.7, 0.5e-3},
        {"pvc:0.6mm", "pvc", 3.5, 0.6e-3},    {"thhn:0.02in", "thhn", 3.7, 0.02 * kMetresPerInch},
        {"pe:0.01mm", "pe", 2.3, 0.01e-3},    {"ptfe:10mm", "ptfe", 2.1, 10e-3},
    };
    std::string error;
    // With no option there is no insulation at all, rather than a material of zero thickness.
    EXPECT_FALSE(read({}, error).insulation.has_value());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        error.clear();
        const ModelSettings settings = read(texts({{"insulation", test.text}}), error);
        EXPECT_EQ(error, "");
        ASSERT_TRUE(settings.insulation.has_value());
        EXPECT_EQ(settings.insulation->material, test.material);
        EXPECT_DOUBLE_EQ(settings.insulation->relative_permittivity, test.relative_permittivity);
        EXPECT_NEAR(settings.insulation->thickness_m, test.thickness_m, 1e-12);
    }
    // A colon must have a material before it and a thickness with its unit after it, so "pvc:",
    // "pvc:0.6" and ":0.6mm" are refused. 11mm and 0.005mm lie outside the range. The message
    // quotes the whole text, material included, even when only the thickness is wrong.
    for (const std::string text : {"rubber", "pvc:", "pvc:0.6", "pvc:11mm", "pvc:0.005mm", "pvc:1ft", ":0.6mm"}) {
        error.clear();
        read(texts({{"insulation", text}}), error);
        EXPECT_EQ(error, "--insulation takes pvc, pe, ptfe or thhn, with a thickness after a colon if not the "
                         "usual (pvc:0.6mm, 0.01 to 10 mm), not \"" + text + "\"")
            << text;
    }
}

}  // namespace
