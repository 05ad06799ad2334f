// The lines of the modelled figures shared by the answer and the model page.
#include "shell/modelling/model_lines.h"

#include <cmath>
#include <optional>

#include "shell/answer_text.h"
#include "shell/modelling/model_numbers.h"
#include "shell/modelling/setting_line.h"

namespace {

// The elevation is left out when there is none, so the text then ends at "dBi". With 7.126 and
// 28.4 it reads "7.13 dBi at 28 degrees elevation". The plain and the trimmed gain both pass
// through here and so keep one wording.
std::string gain_text(double gain_dbi, const std::optional<double>& elevation_deg) {
    std::string text = model_printed("%.2f", gain_dbi) + " dBi";
    if (elevation_deg) text += " at " + model_printed("%.0f", *elevation_deg) + " degrees elevation";
    return text;
}

}  // namespace

// The setting and impedance come first whatever the figures hold; a figure that is not set simply
// adds no line. The order matters to the model page: it wraps these lines and, when they overflow,
// cuts from the end, so the later ones are lost first.
std::vector<std::string> model_summary_lines(const ModelFigures& figures, OutputUnits units) {
    std::vector<std::string> lines;
    lines.push_back("Modelled with " + figures.engine + ": " + setting_line(figures.setting_parts, units));
    lines.push_back("Impedance at " + model_mhz_text(figures.frequency_mhz) + ": " +
                    model_impedance_text(figures.resistance_ohm, figures.reactance_ohm));
    if (figures.series_inductance_uh) {
        lines.push_back("Series coil to cancel the reactance: " + model_printed("%.3f", *figures.series_inductance_uh) +
                        " uH");
    }
    if (figures.series_capacitance_pf) {
        lines.push_back("Series capacitor to cancel the reactance: " +
                        model_printed("%.1f", *figures.series_capacitance_pf) + " pF");
    }
    // A loaded design's coils: as designed and as wound, their loss and
    // the efficiency it leaves.
    if (figures.coil) {
        lines.push_back("Coils: " + model_printed("%.2f", figures.coil->designed_uh) + " uH designed, " +
                        model_printed("%.2f", figures.coil->wound_uh) + " uH as wound (modelled), Q " +
                        model_printed("%g", figures.coil->q) + ": " + model_printed("%.2f", figures.coil->loss_ohm) +
                        " ohms loss each");
    }
    if (figures.efficiency_percent) {
        lines.push_back("Efficiency: " + model_printed("%.1f", *figures.efficiency_percent) + " %");
    }
    if (figures.resonance_mhz) {
        std::string line = "Resonance: " + model_mhz_text(*figures.resonance_mhz);
        // The plus flag writes the sign of a positive offset too: 1.5 gives "(+1.50 %)". An offset
        // without a resonance is not shown.
        if (figures.offset_percent) line += " (" + model_printed("%+.2f", *figures.offset_percent) + " %)";
        lines.push_back(line);
    }
    if (figures.swr) {
        lines.push_back("SWR at " + model_mhz_text(figures.frequency_mhz) + " on " + model_printed("%g", figures.z0_ohm) +
                        (figures.z0_from_design ? " ohms, the design's feed line" : " ohms") + ": " +
                        model_swr_text(*figures.swr));
    }
    if (figures.gain_dbi) {
        // A design with a forward of its own (a beam) gives its forward
        // gain; any other, over a ground, its greatest and where it points.
        std::string line = (figures.azimuth_deg ? "Greatest gain: " : "Forward gain: ") +
                           gain_text(*figures.gain_dbi, figures.take_off_deg);
        // The same optional chose "Greatest gain" above, so an azimuth never follows a forward
        // gain.
        if (figures.azimuth_deg) line += ", azimuth " + model_printed("%.0f", *figures.azimuth_deg) + " degrees";
        lines.push_back(line);
    }
    if (figures.front_to_back_db) {
        lines.push_back("Front to back: " + model_printed("%.2f", *figures.front_to_back_db) + " dB");
    }
    for (const Figure& length : figures.resonant_lengths) {
        lines.push_back("Cut to, " + figure_line_label(length, units) + ": " + figure_line_text(length, units));
    }
    // The trimmed figures are tested apart from the untrimmed ones and from each other, so either
    // line can appear alone.
    if (figures.trimmed_gain_dbi) {
        lines.push_back("Trimmed as cut, forward gain: " +
                        gain_text(*figures.trimmed_gain_dbi, figures.trimmed_take_off_deg));
    }
    if (figures.trimmed_front_to_back_db) {
        lines.push_back("Trimmed as cut, front to back: " + model_printed("%.2f", *figures.trimmed_front_to_back_db) +
                        " dB");
    }
    return lines;
}

std::vector<std::string> model_note_texts(const ModelFigures& figures, OutputUnits units) {
    std::vector<std::string> texts;
    // The two lists are matched by index: the entries of length_notes stand for the first entries
    // of notes, in the same order. With two length notes and five notes, 0 and 1 are worded afresh
    // in the chosen units and 2 to 4 are copied as they are. The count follows notes, so a length
    // note past its end would not be shown.
    for (std::size_t at = 0; at < figures.notes.size(); ++at) {
        texts.push_back(at < figures.length_notes.size() ? note_text(figures.length_notes[at], units) : figures.notes[at]);
    }
    return texts;
}
