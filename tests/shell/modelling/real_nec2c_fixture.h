// What the tests that model with the real nec2c share: the runner fixture's
// private directory, a skip where nec2c is not installed, the environment a
// command runs with, and one engine for the test's direct models, gone
// before the fixture looks for leftovers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/entries.h"
#include "nec2c/nec2c_engine.h"
#include "shell/line_mode.h"
#include "shell/modelling/model_command.h"
#include "support/runner_fixture.h"

class RealNec2cFixture : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        if (!is_executable_file("/usr/bin/nec2c")) GTEST_SKIP() << "nec2c is not installed (apt install nec2c)";
        environment_.run = options_for("/usr/bin/nec2c");
    }

    void TearDown() override {
        engine_.reset();
        RunnerFixture::TearDown();
    }

    // The design's model as the command makes it, with the settings.
    static std::optional<AntennaModel> model_of(const std::string& command, const std::vector<std::string>& arguments,
                                                const ModelSettings& settings = default_model_settings()) {
        TextOut err;
        const Entry& entry = *find_entry(command);
        const Answered answered = answer_command(entry, arguments, err);
        if (!answered.report) return std::nullopt;
        return antenna_model(entry, answered.arguments, *answered.report, settings);
    }

    // The real nec2c, as the command runs it.
    Nec2cEngine& engine() {
        if (!engine_) engine_.emplace(environment_.run);
        return *engine_;
    }

    ModelEnvironment environment_;
    std::optional<Nec2cEngine> engine_;
};
