// The search over one figure of a design, with the fake engine: a wire
// whose length is the figure, resonating inversely with it. The search
// finds the length that resonates, counts its runs, models the designed
// value first when the variable's design is not the design as designed,
// and gives no figure when a run fails (with the run's error) or no value
// resonates.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <optional>
#include <string>

#include "fake_engine.h"
#include "model/antenna/antenna_model.h"
#include "nec/nec_variable_search.h"

namespace {

constexpr double kDesignMhz = 14.2;

// A model whose variable is one straight wire's length in metres.
AntennaModel wire_model(bool starts_as_designed) {
    AntennaModel model;
    model.design_mhz = kDesignMhz;
    model.design = [](double scale, const NecSweep& sweep) {
        NecDesign design;
        design.wires.push_back({"wire", {0, -5 * scale, 0}, {0, 5 * scale, 0}, 0.001, 0});
        design.sweep = sweep;
        return design;
    };
    ModelVariable length;
    length.figure = {"LENGTH", 10.0, Unit::metres, {}};
    length.designed = 10;
    length.starts_as_designed = starts_as_designed;
    length.design = [](double metres, const NecSweep& sweep) {
        NecDesign design;
        design.wires.push_back({"wire", {0, -metres / 2, 0}, {0, metres / 2, 0}, 0.001, 0});
        design.sweep = sweep;
        return design;
    };
    model.variables.push_back(length);
    return model;
}

TEST(VariableSearch, FindsTheValueThatResonates) {
    for (const bool starts_as_designed : {true, false}) {
        SCOPED_TRACE(starts_as_designed);
        // 10 m resonates at 15 MHz, so 10 x 15 / 14.2 m at the design.
        FakeEngine engine(series_rlc(50, 15.0, 10.0));
        const AntennaModel model = wire_model(starts_as_designed);
        std::string error;
        int runs = 0;
        const std::optional<Figure> cut =
            resonant_variable(model, model.variables[0], default_model_settings(), 15.0, engine, error, runs);
        EXPECT_EQ(error, "");
        ASSERT_TRUE(cut.has_value());
        EXPECT_EQ(cut->label, "LENGTH");
        EXPECT_EQ(cut->unit, Unit::metres);
        EXPECT_NEAR(*cut->value, 10 * 15.0 / kDesignMhz, 10 * 15.0 / kDesignMhz * 0.0005);
        EXPECT_EQ(runs, static_cast<int>(engine.decks().size()));
        EXPECT_LE(runs, 6);
        if (!starts_as_designed) {
            // The first run is the designed value's.
            ASSERT_FALSE(engine.decks().empty());
            EXPECT_NEAR(engine.decks().front().wire_length_m(), 10.0, 1e-9);
        }
    }
}

TEST(VariableSearch, AlreadyResonantNeedsNoRun) {
    FakeEngine engine(series_rlc(50, kDesignMhz, 10.0));
    const AntennaModel model = wire_model(true);
    std::string error;
    int runs = 0;
    const std::optional<Figure> cut =
        resonant_variable(model, model.variables[0], default_model_settings(), kDesignMhz, engine, error, runs);
    ASSERT_TRUE(cut.has_value());
    EXPECT_DOUBLE_EQ(*cut->value, 10.0);
    EXPECT_EQ(runs, 0);
}

TEST(VariableSearch, AFailedRunOrNoResonanceGivesNoFigure) {
    {
        FakeEngine engine(series_rlc(50, 15.0, 10.0));
        engine.failing_run = 0;
        const AntennaModel model = wire_model(true);
        std::string error;
        int runs = 0;
        EXPECT_FALSE(
            resonant_variable(model, model.variables[0], default_model_settings(), 15.0, engine, error, runs));
        EXPECT_EQ(error, engine.failure);
    }
    {
        // Inductive at every frequency: nothing resonates.
        FakeEngine engine([](const FakeDeck&, double) { return std::complex<double>(50, 300); });
        const AntennaModel model = wire_model(true);
        std::string error;
        int runs = 0;
        EXPECT_FALSE(
            resonant_variable(model, model.variables[0], default_model_settings(), 15.0, engine, error, runs));
        EXPECT_EQ(error, "");
    }
}

}  // namespace
