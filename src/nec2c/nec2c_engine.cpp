// nec2c's runs as the engine's results: a run that failed gives its reason,
// one that ended gives its output file read.
#include "nec2c/nec2c_engine.h"

std::vector<NecRun> Nec2cEngine::run(const std::vector<std::string>& decks) {
    std::vector<NecRun> runs;
    runs.reserve(decks.size());
    for (const Nec2cResult& result : session_.run(decks)) {
        NecRun run;
        if (!result.ok()) {
            run.error = result.error;
        } else {
            run.output = parse_nec_output(result.output.text());
            run.error = run.output.error;
        }
        runs.push_back(std::move(run));
    }
    return runs;
}
