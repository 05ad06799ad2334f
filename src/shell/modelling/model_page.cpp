// Opening a design's model page: its model made as the command line makes
// it, run off the main thread, and its page drawn from the figures.
#include "shell/modelling/model_page.h"

#include <memory>
#include <optional>
#include <utility>

#include "console/console.h"
#include "console/tone_patterns.h"
#include "model/entries.h"
#include "shell/line_mode.h"
#include "shell/modelling/model_page_layout.h"
#include "shell/text_out.h"
#include "widgets/design_again.h"
#include "widgets/wait_site.h"

namespace {

const std::string kEscape = "\x1b";

// The last design modelled and what came of it, so that opening its page
// again shows it without running nec2c again.
struct ShownModel {
    ShownDesign design;
    std::string title;
    ModelOutcome outcome;
};

class ModelPages {
public:
    explicit ModelPages(ModelPageSetup setup) : setup_(std::move(setup)) {}

    void open(const ShownDesign& design) {
        if (!last_ || !(last_->design == design)) {
            std::optional<ShownModel> made = model_of(design);
            if (!made) return;  // cancelled: nothing kept
            last_ = std::move(made);
        }
        show_outcome(*last_);
    }

private:
    // The design's model, run while the running page shows; none when Esc
    // cancelled it.
    std::optional<ShownModel> model_of(const ShownDesign& design) {
        ShownModel made{design, "", {}};
        const Entry* entry = entry_of(design.entry);
        TextOut ignored;
        const Answered answered = answer_command(*entry, design.arguments, ignored);
        if (!answered.report) {
            made.outcome.error = "this design cannot be modelled";
            return made;
        }
        made.title = answered.report->title;
        const std::optional<AntennaModel> model =
            antenna_model(*entry, answered.arguments, *answered.report, setup_.settings);
        if (!model) {
            made.outcome.error = "no model of this design";
            return made;
        }
        if (setup_.nec2c_missing) {
            made.outcome.error = kNec2cMissingLine;
            return made;
        }
        // A beam's page draws its azimuth pattern.
        ModelSettings settings = setup_.settings;
        if (model->kind == ModelKind::beam) settings.pattern = true;
        active_console().screen() = model_running_screen(made.title);
        ModelJob job(*model, settings, setup_.engine);
        for (;;) {
            const std::string key = wait_key_or_at(WaitSite::question, job.done_fd());
            if (key.empty() && job.done()) break;
            if (key == kEscape) {
                job.cancel();
                return std::nullopt;
            }
            if (!key.empty()) play_pattern(TonePattern::wrong_key);
        }
        made.outcome = job.outcome();
        return made;
    }

    static const Entry* entry_of(EntryId id) {
        for (const Entry* entry : all_entries()) {
            if (entry->id == id) return entry;
        }
        return all_entries().front();
    }

    // The page of the figures, or the line saying why there are none,
    // until any key.
    static void show_outcome(const ShownModel& shown) {
        active_console().screen() = shown.outcome.figures ? model_page_screen(shown.title, *shown.outcome.figures)
                                                          : model_failed_screen(shown.title, shown.outcome.error);
        wait_key_at(WaitSite::question);
    }

    ModelPageSetup setup_;
    std::optional<ShownModel> last_;
};

}  // namespace

void open_model_pages(ModelPageSetup setup) {
    auto pages = std::make_shared<ModelPages>(std::move(setup));
    set_model_page_opener([pages](const ShownDesign& design) { pages->open(design); });
}

void close_model_pages() { set_model_page_opener({}); }
