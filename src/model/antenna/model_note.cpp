// A note's text with its lengths as the design keeps them.
#include "model/antenna/model_note.h"

#include <utility>

#include "model/antenna/antenna_model.h"
#include "model/arguments.h"

void add_note(AntennaModel& model, ModelNote note) {
    model.notes.push_back(imperial_note_text(note));
    model.length_notes.push_back(std::move(note));
}

std::string imperial_note_text(const ModelNote& note) {
    std::string text;
    for (std::size_t at = 0; at < note.words.size(); ++at) {
        text += note.words[at];
        if (at < note.lengths.size()) {
            text += decimal_text(static_cast<float>(note.lengths[at].value)) + " " +
                    std::string(unit_symbol(note.lengths[at].unit));
        }
    }
    return text;
}
