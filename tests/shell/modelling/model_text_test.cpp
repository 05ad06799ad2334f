// The lengths to cut as the modelled answer writes them: the figure's own
// label (in metric without its feet-and-inches note), its text in imperial,
// metres to the millimetre in metric, and in JSON the double's every digit,
// where a design's figure gives its float's shortest decimal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "model/antenna/cut_length.h"
#include "shell/answer_text.h"
#include "shell/modelling/model_text.h"

namespace {

ModelFigures cut_figures() {
    ModelFigures figures;
    figures.setting = "free space, #14 copper wire";
    figures.frequency_mhz = 14.2;
    figures.resonant_lengths = {
        cut_length({"REF (ft, in)", 216.0f, Unit::inch_length, {}}, 0.975),
        cut_length({"A-LEG", 16.478874f, Unit::feet_inches, {}}, 0.9712345678901),
    };
    return figures;
}

std::string written(OutputUnits units) {
    TextOut out;
    write_model_text(cut_figures(), units, false, out);
    return out.str();
}

TEST(ModelText, CutLengthsAreWrittenAsTheAnswersFigures) {
    const std::string imperial = written(OutputUnits::imperial);
    EXPECT_NE(imperial.find("\nCut to, REF (ft, in): 17 ft 6.6 in\n"), std::string::npos) << imperial;
    EXPECT_NE(imperial.find("\nCut to, A-LEG: 16 ft 0.1 in\n"), std::string::npos) << imperial;
    const std::string metric = written(OutputUnits::metric);
    // 216 in x 0.975 = 210.6 in = 5.34924 m; 16.478874 ft x 0.97123... = 4.878 m.
    EXPECT_NE(metric.find("\nCut to, REF: 5.349 m\n"), std::string::npos) << metric;
    EXPECT_NE(metric.find("\nCut to, A-LEG: 4.878 m\n"), std::string::npos) << metric;
}

// A length cut to is a float figure times a modelled scale: JSON gives the
// 7 significant digits it holds (16.478874f x 0.97123456789 is
// 16.004852269307..., given as 16.00485), in metric too.
TEST(ModelText, CutLengthsInJsonHaveTheFloatsSevenDigits) {
    const ModelFigures figures = cut_figures();
    const nlohmann::ordered_json imperial = model_json(figures, OutputUnits::imperial);
    ASSERT_EQ(imperial["resonant_lengths"].size(), 2U);
    EXPECT_EQ(imperial["resonant_lengths"][0]["label"], "REF (ft, in)");
    EXPECT_EQ(imperial["resonant_lengths"][0]["unit"], "ft");
    EXPECT_DOUBLE_EQ(imperial["resonant_lengths"][0]["value"].get<double>(), 216.0 * 0.975 / 12);
    EXPECT_EQ(imperial["resonant_lengths"][1]["value"].get<double>(), 16.00485);
    EXPECT_FALSE(imperial["resonant_lengths"][1].contains("text"));
    const nlohmann::ordered_json metric = model_json(figures, OutputUnits::metric);
    EXPECT_EQ(metric["resonant_lengths"][1]["unit"], "m");
    EXPECT_EQ(metric["resonant_lengths"][1]["value"].get<double>(), 4.878279);
    // The design's own figure of the same number: the float's shortest
    // decimal.
    const Figure design{"A-LEG", 16.478874f, Unit::feet_inches, {}};
    EXPECT_EQ(figure_json(design, OutputUnits::imperial)["value"].get<double>(), 16.478874);
}

}  // namespace
