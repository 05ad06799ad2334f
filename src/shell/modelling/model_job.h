// One design's model run off the main thread, so that the full-screen
// program keeps reading keys and redrawing while nec2c runs: the thread
// says it is done through a descriptor the console's wait watches, and a
// cancel reaches the runs through another (RunOptions::cancel_fd), which
// stops them and removes their directory before the thread ends.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "model/antenna/antenna_model.h"
#include "nec/modelling.h"
#include "nec/nec_engine.h"

// Makes the engine a model runs through, given the descriptor that becomes
// readable when its runs are to stop.
using ModelEngineFactory = std::function<std::unique_ptr<NecEngine>(int cancel_fd)>;

class ModelJob {
public:
    // Starts the model (with its sweep, for the page's curve) at once.
    ModelJob(AntennaModel model, ModelSettings settings, ModelEngineFactory engine);
    // Cancels the model if it still runs, and waits for its thread.
    ~ModelJob();
    ModelJob(const ModelJob&) = delete;
    ModelJob& operator=(const ModelJob&) = delete;

    // Readable once the model is done (or failed).
    int done_fd() const { return done_read_; }
    bool done() const { return done_.load(); }
    // Asks the runs to stop and waits until they are gone.
    void cancel();
    // The figures or why there are none; once done.
    const ModelOutcome& outcome() const { return outcome_; }

private:
    void run(const AntennaModel& model, const ModelSettings& settings, const ModelEngineFactory& engine);

    int cancel_read_ = -1, cancel_write_ = -1;
    int done_read_ = -1, done_write_ = -1;
    std::atomic<bool> done_{false};
    ModelOutcome outcome_;
    std::thread thread_;
};
