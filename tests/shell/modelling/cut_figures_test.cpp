// With the real nec2c: the figures a search cuts one at a time (the reduced
// dipole's turns and outer legs, the vertical's radiator over quarter-wave
// radials) resonate when modelled again, and the coils' loss and
// efficiency come out as a lossy coil gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/entries.h"
#include "model/given_arguments.h"
#include "nec/modelling.h"
#include "nec2c/nec2c_engine.h"
#include "shell/modelling/model_command.h"
#include "shell/shown_figures.h"
#include "shell/modelling/real_nec2c_fixture.h"

namespace {

class CutFiguresTest : public RealNec2cFixture {};

// The model at one value of a variable, the rest as designed, and nothing
// more to cut.
AntennaModel at_value(const AntennaModel& model, const ModelVariable& variable, double value) {
    AntennaModel fixed = model;
    fixed.design = [design = variable.design, value](double, const NecSweep& sweep) { return design(value, sweep); };
    fixed.variables.clear();
    fixed.lengths.clear();
    fixed.length_figures.clear();
    return fixed;
}

// Each figure cut, modelled again at its cut value (the other as
// designed), resonates within 0.2 % of the design frequency.
TEST_F(CutFiguresTest, TheReducedDipolesTurnsAndOuterLegsEachResonate) {
    const std::vector<std::vector<std::string>> designs = {
        {"14.2", "50", "2", "8"}, {"7.1", "70", "2", "8"}, {"3.6", "50", "2.5", "6"}, {"28.4", "50", "2", "8"}};
    const ModelSettings settings = default_model_settings();
    for (const std::vector<std::string>& arguments : designs) {
        SCOPED_TRACE(arguments[0] + " MHz, " + arguments[1] + " %");
        const std::optional<AntennaModel> model = model_of("reduced-dipole", arguments, settings);
        ASSERT_TRUE(model.has_value());
        const ModelOutcome outcome = model_antenna(*model, settings, false, engine());
        ASSERT_TRUE(outcome.figures.has_value()) << outcome.error;
        const ModelFigures& figures = *outcome.figures;
        ASSERT_EQ(figures.resonant_lengths.size(), model->variables.size());
        for (std::size_t at = 0; at < model->variables.size(); ++at) {
            const ModelVariable& variable = model->variables[at];
            const Figure& cut = figures.resonant_lengths[at];
            SCOPED_TRACE(variable.figure.label);
            EXPECT_EQ(cut.label, variable.figure.label);
            EXPECT_EQ(cut.unit, variable.figure.unit);
            const ModelOutcome again = model_antenna(at_value(*model, variable, *cut.value), settings, false, engine());
            ASSERT_TRUE(again.figures.has_value()) << again.error;
            ASSERT_TRUE(again.figures->offset_percent.has_value());
            EXPECT_LE(std::abs(*again.figures->offset_percent), 0.2);
        }
        // The coils as wound and their loss are reported, and the loss
        // costs efficiency: below 100 %, and lower for a lower Q.
        ASSERT_TRUE(figures.coil.has_value());
        ASSERT_TRUE(figures.efficiency_percent.has_value());
        EXPECT_LT(*figures.efficiency_percent, 100);
        ModelSettings lossier = settings;
        lossier.coil_q = 50;
        const std::optional<AntennaModel> lossy = model_of("reduced-dipole", arguments, lossier);
        ASSERT_TRUE(lossy.has_value());
        const ModelOutcome lossy_outcome = model_antenna(*lossy, lossier, false, engine());
        ASSERT_TRUE(lossy_outcome.figures && lossy_outcome.figures->efficiency_percent);
        EXPECT_LT(*lossy_outcome.figures->efficiency_percent, *figures.efficiency_percent - 5);
        EXPECT_GT(lossy_outcome.figures->resistance_ohm, figures.resistance_ohm);
    }
}

// The quarter wave over radials: the radials a ground plane needs (a
// quarter wave) come first, then the radiator that resonates over them,
// which, modelled again, resonates within 0.2 %, in free space and over
// the grounds.
TEST_F(CutFiguresTest, TheVerticalsRadiatorResonatesOverQuarterWaveRadials) {
    for (const NecGround ground : {NecGround::free_space, NecGround::average}) {
        for (const char* frequency : {"7.1", "14.2"}) {
            SCOPED_TRACE(std::string(frequency) + " MHz, " + ground_text(ground));
            ModelSettings settings = default_model_settings();
            settings.ground = ground;
            const std::optional<AntennaModel> model = model_of("vertical", {"quarter", frequency}, settings);
            ASSERT_TRUE(model.has_value());
            ASSERT_EQ(model->variables.size(), 1U);
            const ModelOutcome outcome = model_antenna(*model, settings, false, engine());
            ASSERT_TRUE(outcome.figures.has_value()) << outcome.error;
            const std::vector<Figure>& cut = outcome.figures->resonant_lengths;
            ASSERT_EQ(cut.size(), 2U);
            EXPECT_EQ(cut[0].label, "LENGTH OF RADIAL");
            EXPECT_NEAR(*cut[0].value * 0.3048, 299.792458 / model->design_mhz / 4, 1e-6);
            EXPECT_EQ(cut[1].label, "VERTICAL ANTENNA HEIGHT");
            const ModelOutcome again =
                model_antenna(at_value(*model, model->variables[0], *cut[1].value), settings, false, engine());
            ASSERT_TRUE(again.figures && again.figures->offset_percent) << again.error;
            EXPECT_LE(std::abs(*again.figures->offset_percent), 0.2);
        }
    }
}

// Insulated wire is electrically longer: a #14 dipole in PVC resonates
// lower than bare wire by what the added inductance gives, a few percent
// (its share of the wire's own inductance per metre, about 2e-7
// ln(wavelength / radius), halved: 2 to 3.5 % for PVC), and the lengths
// cut for the insulated wire resonate with it.
TEST_F(CutFiguresTest, AnInsulatedDipoleResonatesLowerThanABareOne) {
    for (const char* frequency : {"7.1", "14.2"}) {
        SCOPED_TRACE(frequency);
        ModelSettings insulated = default_model_settings();
        insulated.insulation = WireInsulation{"pvc", 3.5, 0.8e-3};
        const ModelSettings bare = default_model_settings();
        const std::optional<AntennaModel> bare_model = model_of("dipole", {frequency}, bare);
        const std::optional<AntennaModel> insulated_model = model_of("dipole", {frequency}, insulated);
        ASSERT_TRUE(bare_model && insulated_model);
        const ModelOutcome bare_outcome = model_antenna(*bare_model, bare, false, engine());
        const ModelOutcome insulated_outcome = model_antenna(*insulated_model, insulated, false, engine());
        ASSERT_TRUE(bare_outcome.figures && insulated_outcome.figures);
        ASSERT_TRUE(bare_outcome.figures->resonance_mhz && insulated_outcome.figures->resonance_mhz);
        const double lower = 1 - *insulated_outcome.figures->resonance_mhz / *bare_outcome.figures->resonance_mhz;
        EXPECT_GT(lower, 0.02);
        EXPECT_LT(lower, 0.035);
        ASSERT_TRUE(insulated_outcome.figures->insulation.has_value());
        EXPECT_EQ(insulated_outcome.figures->insulation->material, "pvc");

        // The insulated wire's cut lengths, modelled again insulated.
        const std::vector<Figure>& cut = insulated_outcome.figures->resonant_lengths;
        ASSERT_FALSE(cut.empty());
        const double scale = *cut[0].value / *insulated_model->lengths[0].value;
        AntennaModel again = *insulated_model;
        again.design = [design = insulated_model->design, scale](double more, const NecSweep& sweep) {
            return design(scale * more, sweep);
        };
        const ModelOutcome cut_outcome = model_antenna(again, insulated, false, engine());
        ASSERT_TRUE(cut_outcome.figures && cut_outcome.figures->offset_percent);
        EXPECT_LE(std::abs(*cut_outcome.figures->offset_percent), 0.2);
        EXPECT_LT(*cut[0].value, *bare_outcome.figures->resonant_lengths[0].value) << "insulated wire is cut shorter";
    }
}

}  // namespace
