// With the real nec2c: the deck --nec=FILE writes beside --model or
// --sweep is the one the figures come from (its wires segmented at the
// density the convergence check chose), the deck alone is at the
// guideline's segments; and the five-eighths vertical's series coil, fed at
// its base, is the converged model's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "nec/modelling.h"
#include "shell/modelling/model_command.h"
#include "shell/modelling/real_nec2c_fixture.h"

namespace {

class ModelledDeckTest : public RealNec2cFixture {
protected:
    int ran(const std::string& command, const std::vector<std::string>& arguments, const ModellingRequest& request) {
        TextOut out;
        TextOut err;
        const int status = run_modelled_command(*find_entry(command), arguments, {}, request, environment_, out, err);
        EXPECT_EQ(err.str(), "");
        return status;
    }

    std::string read_deck(const std::string& path) {
        std::ifstream file(path);
        std::stringstream deck;
        deck << file.rdbuf();
        return deck.str();
    }

    // The design's model as the command makes it, and its figures.
};

// Each wire's segment count, in the order of its GW card.
std::vector<int> segment_counts(const std::string& deck) {
    std::vector<int> counts;
    std::istringstream lines(deck);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("GW ", 0) != 0) continue;
        std::istringstream card(line.substr(3));
        int tag = 0;
        int segments = 0;
        card >> tag >> segments;
        counts.push_back(segments);
    }
    return counts;
}

TEST_F(ModelledDeckTest, TheDeckWithTheModelIsAtTheDensityModelled) {
    struct Case {
        std::string command;
        std::vector<std::string> arguments;
        bool sweep;
        int least_density;  // the density the model is known to need at least
    };
    const Case cases[] = {
        {"dipole", {"14.2"}, false, 1},                  // converged at the guideline's
        {"double-zepp", {"14.2"}, false, 4},             // a high-impedance feed
        {"vertical", {"five-eighths", "14.2"}, true, 4}, // a loaded radiator, with the sweep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::optional<AntennaModel> model = model_of(c.command, c.arguments);
        ASSERT_TRUE(model.has_value());
        const ModelOutcome outcome = model_antenna(*model, default_model_settings(), false, engine());
        ASSERT_TRUE(outcome.figures.has_value()) << outcome.error;
        const int density = outcome.figures->segment_density;
        EXPECT_GE(density, c.least_density);
        engine_.reset();  // the command's engine watches the signals on its own

        ModellingRequest request;
        request.deck_file = scratch_ + "/modelled.nec";
        if (c.sweep) {
            request.sweep = "";
        } else {
            request.model = true;
        }
        ASSERT_EQ(ran(c.command, c.arguments, request), 0);
        const std::string modelled = read_deck(*request.deck_file);
        EXPECT_EQ(modelled, design_deck(*model, default_model_settings(), density));
        EXPECT_EQ(modelled.find("\nPT "), std::string::npos);  // the user's deck prints the currents

        ModellingRequest alone;
        alone.deck_file = scratch_ + "/alone.nec";
        ASSERT_EQ(ran(c.command, c.arguments, alone), 0);
        const std::vector<int> guideline = segment_counts(read_deck(*alone.deck_file));
        const std::vector<int> finer = segment_counts(modelled);
        ASSERT_EQ(finer.size(), guideline.size());
        ASSERT_FALSE(guideline.empty());
        for (std::size_t wire = 0; wire < guideline.size(); ++wire) {
            SCOPED_TRACE(wire);
            if (density == 1) {
                EXPECT_EQ(finer[wire], guideline[wire]);
            } else {
                // About `density` times the guideline's, each count odd.
                EXPECT_GE(finer[wire], guideline[wire] * density / 2);
                EXPECT_LE(finer[wire], guideline[wire] * density + 1);
            }
        }
    }
}

// The five-eighths vertical at 14.2 MHz, fed at its base where the radials
// meet it: the coil that cancels its reactance is the converged model's,
// 7.13 uH at sixteen times the guideline's segments (128 to 130 ohms of R
// from 16 to 24 times), not the 8.85 uH the guideline's segments alone
// give. A finer model that kept the source where the guideline's first
// segment centres it, 0.42 m up the radiator, would give 8.2 uH and 183 ohms:
// the source must stay at the base at every density.
TEST_F(ModelledDeckTest, TheFiveEighthsCoilIsTheConvergedModels) {
    const std::optional<AntennaModel> model = model_of("vertical", {"five-eighths", "14.2"});
    ASSERT_TRUE(model.has_value());
    const ModelOutcome outcome = model_antenna(*model, default_model_settings(), false, engine());
    ASSERT_TRUE(outcome.figures.has_value()) << outcome.error;
    ASSERT_TRUE(outcome.figures->series_inductance_uh.has_value());
    EXPECT_NEAR(*outcome.figures->series_inductance_uh, 7.13, 7.13 * 0.03);
    EXPECT_NEAR(outcome.figures->resistance_ohm, 129.4, 129.4 * 0.03);
}

}  // namespace
