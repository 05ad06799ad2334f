// --pattern with the real nec2c: the dipole's azimuth cut in free space,
// its nulls off the wire's ends and its beamwidth; the answer's text and
// JSON; and the refusal without --model or --sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "nec/modelling.h"
#include "shell/modelling/model_command.h"
#include "shell/modelling/real_nec2c_fixture.h"

namespace {

class PatternCommandTest : public RealNec2cFixture {
protected:
    struct Ran {
        int status;
        std::string out;
        std::string err;
    };

    Ran ran(const std::vector<std::string>& arguments, const ModellingRequest& request, AnswerForm form = {}) {
        TextOut out;
        TextOut err;
        const int status = run_modelled_command(*find_entry(arguments.front()), {arguments.begin() + 1, arguments.end()},
                                                form, request, environment_, out, err);
        return {status, out.str(), err.str()};
    }

    static ModellingRequest pattern_request() {
        ModellingRequest request;
        request.model = true;
        request.pattern = "";
        return request;
    }
};

// The dipole along y: nulls along the wire (90 and 270), the lobes
// broadside (0 and 180), a half-power beamwidth about 78 degrees, and all
// round one gain in the plane through its broadside.
TEST_F(PatternCommandTest, TheDipolesAzimuthCutHasItsNullsOffTheWiresEnds) {
    AnswerForm json;
    json.format = OutputFormat::json;
    const Ran answer = ran({"dipole", "14.2"}, pattern_request(), json);
    ASSERT_EQ(answer.status, 0) << answer.err;
    const nlohmann::json pattern = nlohmann::json::parse(answer.out)["model"]["pattern"];
    const nlohmann::json& azimuth = pattern["azimuth"];
    ASSERT_EQ(azimuth.size(), 180U);
    std::vector<std::pair<double, double>> by_gain;
    for (const nlohmann::json& point : azimuth) by_gain.emplace_back(point["dbi"], point["deg"]);
    std::sort(by_gain.begin(), by_gain.end());
    EXPECT_EQ((std::vector<double>{by_gain[0].second, by_gain[1].second}), (std::vector<double>{90, 270}));
    // Broadside, 0 and 180, as strong as any direction.
    EXPECT_EQ(azimuth[0]["dbi"].get<double>(), by_gain.back().first);
    EXPECT_EQ(azimuth[90]["dbi"].get<double>(), by_gain.back().first);
    EXPECT_NEAR(pattern["beamwidth_azimuth_deg"].get<double>(), 78, 1.5);
    EXPECT_NEAR(pattern["gain_dbi"].get<double>(), 2.1, 0.1);
    EXPECT_EQ(pattern["azimuth_deg"], 0);
    EXPECT_EQ(pattern["elevation_deg"], 0);
    EXPECT_EQ(pattern["front_to_back_db"], 0);
    EXPECT_FALSE(pattern.contains("beamwidth_elevation_deg"));
    EXPECT_EQ(pattern["elevation"].size(), 180U);
}

TEST_F(PatternCommandTest, TheTextGivesTheFiguresAndBothPlots) {
    const Ran answer = ran({"vertical", "quarter", "14.2"}, pattern_request());
    ASSERT_EQ(answer.status, 0) << answer.err;
    EXPECT_NE(answer.out.find("\nPattern of the design as it stands:\n"), std::string::npos) << answer.out;
    EXPECT_NE(answer.out.find("\nBeamwidth (-3 dB): azimuth omnidirectional, elevation "), std::string::npos)
        << answer.out;
    EXPECT_NE(answer.out.find("\nAzimuth cut at 0 degrees elevation"), std::string::npos);
    EXPECT_NE(answer.out.find("\nElevation cut through azimuth "), std::string::npos);
}

// --pattern needs a model, not a deck, alone or with --nec.
TEST_F(PatternCommandTest, PatternNeedsTheModel) {
    ModellingRequest alone;
    alone.pattern = "";
    const Ran without = ran({"dipole", "14.2"}, alone);
    EXPECT_EQ(without.status, 2);
    EXPECT_EQ(without.err, "antenna-calc dipole: --pattern needs --model or --sweep\n");
    // Another setting without an action is refused first, as before.
    ModellingRequest wire = alone;
    wire.wire = "12awg";
    EXPECT_EQ(ran({"dipole", "14.2"}, wire).err, "antenna-calc dipole: --wire needs --nec, --model or --sweep\n");
    ModellingRequest deck = alone;
    deck.deck_file = "";
    const Ran deck_only = ran({"dipole", "14.2"}, deck);
    EXPECT_EQ(deck_only.status, 2);
    EXPECT_EQ(deck_only.out, "");
    EXPECT_EQ(deck_only.err, "antenna-calc dipole: --pattern needs --model or --sweep\n");
}

}  // namespace
