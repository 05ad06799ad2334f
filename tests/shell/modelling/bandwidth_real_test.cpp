// With the real nec2c: the model's SWR bandwidth edges lie within 0.1 % of
// those of a sweep fifty times as fine as the search's of the same deck,
// for a dipole and a quarter-wave vertical (edges found between the
// search's points), a narrow VHF Yagi (its edges modelled again), a 10 m
// Yagi whose lowest SWR lies in a narrow second dip the search's points
// step over, and a dipole over a real ground.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/entries.h"
#include "model/given_arguments.h"
#include "nec/model_batch.h"
#include "nec/modelling.h"
#include "nec/nec_figures.h"
#include "shell/modelling/real_nec2c_fixture.h"
#include "shell/shown_figures.h"

namespace {

class BandwidthRealTest : public RealNec2cFixture {};

TEST_F(BandwidthRealTest, EdgesLieWithinATenthOfAPercentOfAFineSweeps) {
    struct Design {
        std::string command;
        std::vector<std::string> arguments;
        NecGround ground = NecGround::free_space;
    };
    const std::vector<Design> designs = {{"dipole", {"14.2"}},
                                         {"vertical", {"quarter", "7.1"}},
                                         {"yagi", {"144"}},
                                         {"yagi", {"28.5"}},
                                         {"dipole", {"7.1"}, NecGround::average}};
    for (const Design& design : designs) {
        SCOPED_TRACE(design.command + " " + design.arguments.back() + ", " + ground_text(design.ground));
        ModelSettings given = default_model_settings();
        given.ground = design.ground;
        const std::optional<AntennaModel> model = model_of(design.command, design.arguments, given);
        ASSERT_TRUE(model.has_value());
        const ModelOutcome outcome = model_antenna(*model, given, false, engine());
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const ModelFigures& figures = *outcome.figures;
        ASSERT_TRUE(figures.bandwidth);
        const NecBandwidth& edges = figures.bandwidth->edges;
        ASSERT_TRUE(edges.two_to_one.low_mhz && edges.two_to_one.high_mhz) << "both 2:1 edges within 25 %";

        // The fine sweep: from 1 % below the lower 2:1 edge to 1 % above
        // the upper one, in steps of a fiftieth of a percent of the design
        // frequency, at the segmentation the figures come from.
        const double design_mhz = figures.frequency_mhz;
        const double low = *edges.two_to_one.low_mhz - design_mhz * 0.01;
        const double high = *edges.two_to_one.high_mhz + design_mhz * 0.01;
        const double step = design_mhz * 0.0002;
        const int count = static_cast<int>(std::ceil((high - low) / step)) + 1;
        const ModelSettings settings = settings_for(*model, given);
        Batch batch(*model, settings, engine());
        const std::size_t place = batch.add(1.0, NecSweep{low, step, count}, std::nullopt, figures.segment_density);
        std::string error;
        int runs = 0;
        ASSERT_TRUE(batch.run(engine(), error, runs)) << error;
        std::vector<NecSwrPoint> fine;
        for (const Impedance& point : batch.sweep(place).points) {
            fine.push_back({point.frequency_mhz, nec_swr(point.resistance_ohm, point.reactance_ohm, settings.z0_ohm)});
        }
        const std::optional<NecBandwidth> reference = nec_bandwidth(fine);
        ASSERT_TRUE(reference);
        const double tolerance = design_mhz * 0.001;
        for (const auto& [found, exact] : {std::pair{edges.two_to_one, reference->two_to_one},
                                           std::pair{edges.one_and_a_half, reference->one_and_a_half}}) {
            SCOPED_TRACE(found.level);
            ASSERT_EQ(found.low_mhz.has_value(), exact.low_mhz.has_value());
            ASSERT_EQ(found.high_mhz.has_value(), exact.high_mhz.has_value());
            if (found.low_mhz) {
                EXPECT_NEAR(*found.low_mhz, *exact.low_mhz, tolerance);
            }
            if (found.high_mhz) {
                EXPECT_NEAR(*found.high_mhz, *exact.high_mhz, tolerance);
            }
        }
    }
}

}  // namespace
