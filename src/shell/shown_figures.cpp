// Finding each figure's row in its entry's screen tables.
#include "shell/shown_figures.h"

#include <array>

#include "designers/beam/quad_figure_tables.h"
#include "designers/beam/yagi_figure_table.h"
#include "designers/reduced_dipole/plan_figure_table.h"
#include "designers/vertical/vertical_figure_tables.h"
#include "designers/wire/wire_figure_tables.h"
#include "tools/feedline/feedline_figure_tables.h"
#include "tools/power/power_figure_tables.h"

namespace {

// Groups the screens' figure tables into one fixed list per calculator, picks the list by entry
// id, and walks it to relabel a report's figures in place. The lists live at namespace scope
// because callers get only a span over them, which would dangle over a local array. Order within a
// list counts, since the search stops at the first table that has the figure's id.
const std::array<std::span<const ScreenFigure>, 1> kLengthPanelTables = {kLengthPanelFigures};
// For a loop, an id present in both tables takes its row from kLengthPanelFigures, and
// kDeltaLoopFigures is reached only when the first has none.
const std::array<std::span<const ScreenFigure>, 2> kLoopTables = {kLengthPanelFigures, kDeltaLoopFigures};
const std::array<std::span<const ScreenFigure>, 1> kWireBeamTables = {kWireBeamFigures};
const std::array<std::span<const ScreenFigure>, 1> kYagiTables = {kYagiLengthFigures};
const std::array<std::span<const ScreenFigure>, 2> kQuadTables = {kQuadSpreaderFigures, kQuadTableFigures};
const std::array<std::span<const ScreenFigure>, 2> kReducedDipoleTables = {kPlansHeadingFigures, kPlanScreenFigures};
const std::array<std::span<const ScreenFigure>, 1> kQMatchTables = {kQMatchFigures};
const std::array<std::span<const ScreenFigure>, 1> kLineLossTables = {kLineLossFigures};
const std::array<std::span<const ScreenFigure>, 1> kLineImpedanceTables = {kLineImpedanceFigures};
const std::array<std::span<const ScreenFigure>, 1> kCoaxTransformerTables = {kCoaxTransformerFigures};
const std::array<std::span<const ScreenFigure>, 1> kFilterCapsTables = {kFilterCapsFigures};
const std::array<std::span<const ScreenFigure>, 1> kRfOutputTables = {kRfOutputFigures};
const std::array<std::span<const ScreenFigure>, 2> kVerticalTables = {kVerticalPanelFigures, kFeedPointCoilFigures};

}  // namespace

std::span<const std::span<const ScreenFigure>> entry_figure_tables(EntryId id) {
    switch (id) {
        case EntryId::half_wave_dipole:
        case EntryId::double_zepp:
        // These three entries share one list, so a change to it alters the figures of all of them.
        case EntryId::extended_double_zepp: return kLengthPanelTables;
        case EntryId::loop: return kLoopTables;
        case EntryId::wire_beam: return kWireBeamTables;
        case EntryId::yagi: return kYagiTables;
        case EntryId::cubical_quad: return kQuadTables;
        case EntryId::vertical: return kVerticalTables;
        case EntryId::reduced_dipole: return kReducedDipoleTables;
        case EntryId::q_match: return kQMatchTables;
        case EntryId::line_loss: return kLineLossTables;
        case EntryId::line_impedance: return kLineImpedanceTables;
        case EntryId::coax_transformer: return kCoaxTransformerTables;
        case EntryId::filter_caps: return kFilterCapsTables;
        case EntryId::rf_output: return kRfOutputTables;
    }
    // An id without a case gets an empty list, so show_figures finds no row and leaves that
    // entry's report as it was.
    return {};
}

void show_figures(const Entry& entry, FigureReport& report) {
    const auto tables = entry_figure_tables(entry.id);
    for (Figure& figure : report.figures) {
        // A figure without an id has nothing to be looked up by, so it keeps its label and text.
        if (figure.id.empty()) continue;
        for (const std::span<const ScreenFigure> table : tables) {
            if (const ScreenFigure* row = find_screen_figure(table, figure.id)) {
                show_through(*row, figure);
                // Leaves only the table loop; the next figure starts again from the first table.
                break;
            }
        }
    }
}
