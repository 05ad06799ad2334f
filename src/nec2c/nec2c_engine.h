// The NEC-2 engine that runs nec2c: every batch through one session (one
// private directory, one watch on the ending signals), each output read
// where nec2c wrote it.
#pragma once

#include "nec/nec_engine.h"
#include "nec2c/nec2c_runner.h"

class Nec2cEngine final : public NecEngine {
public:
    explicit Nec2cEngine(const RunOptions& options) : options_(options), session_(options) {}

    unsigned runs_at_once() const override { return ::runs_at_once(options_); }
    std::vector<NecRun> run(const std::vector<std::string>& decks) override;

private:
    RunOptions options_;
    Nec2cSession session_;
};
