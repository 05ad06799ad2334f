// What runs NEC-2 decks, as the modelling sees it: a batch of whole decks
// in, each deck's results per frequency out, or why its run failed. The
// search (modelling.h) is written against this, so it can be tested with a
// fake engine; nec2c/nec2c_engine.h runs the real nec2c.
#pragma once

#include <string>
#include <vector>

#include "nec/nec_output.h"

// One deck's run: its results, or why there are none.
struct NecRun {
    NecOutput output;   // every frequency the run reached
    std::string error;  // one line without a newline when the run failed

    bool ok() const { return error.empty(); }
};

class NecEngine {
public:
    virtual ~NecEngine() = default;

    // How many runs go on side by side at most; a sweep over a real ground
    // is split into that many decks.
    virtual unsigned runs_at_once() const = 0;

    // Runs every deck and gives each deck's run, in the order of `decks`.
    virtual std::vector<NecRun> run(const std::vector<std::string>& decks) = 0;
};
