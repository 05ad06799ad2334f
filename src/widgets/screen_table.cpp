// The renderer of screen tables.
#include "widgets/screen_table.h"

#include "console/console.h"
#include "widgets/box.h"
#include "widgets/placement.h"

namespace {

// Draws a table of screen items by visiting each one with an overload for its type, which passes
// the item to the placement or frame helpers. One offset is added to every position, so the same
// table can be drawn elsewhere on the screen. An item type added to the variant needs an overload
// here or the visit won't compile.
struct ItemDrawer {
    Offset offset;

    void operator()(const PlacedText& item) const {
        const int row = item.row + offset.rows;
        const int column = item.column + offset.columns;
        if (item.ending == Ending::line_break) {
            write_line_at(row, column, item.text);
        } else {
            write_text_at(row, column, item.text);
        }
    }
    void operator()(const PlacedGlyph& item) const {
        write_glyph_at(item.row + offset.rows, item.column + offset.columns, item.glyph);
    }
    void operator()(const GlyphRun& item) const {
        write_glyph_run(item.row + offset.rows, item.first_column + offset.columns,
                        item.last_column + offset.columns, item.glyph);
    }
    void operator()(const GlyphColumn& item) const {
        write_glyph_column(item.column + offset.columns, item.first_row + offset.rows,
                           item.last_row + offset.rows, item.glyph);
    }
    void operator()(const Frame& item) const {
        // draw_box takes 16-bit edges in the order left, right, top, bottom, so the shifted values
        // must fit that type.
        draw_box(static_cast<std::int16_t>(item.left + offset.columns),
                 static_cast<std::int16_t>(item.right + offset.columns),
                 static_cast<std::int16_t>(item.top + offset.rows),
                 static_cast<std::int16_t>(item.bottom + offset.rows));
    }
    // Has no position, so the offset does not apply; it affects the items after it.
    void operator()(const ColourChange& item) const { set_colours(item.foreground, item.background); }
};

}  // namespace

void draw_screen(std::span<const ScreenItem> items, Offset offset) {
    const ItemDrawer drawer{offset};
    // Table order matters: where items overlap, the later one overwrites the earlier.
    for (const ScreenItem& item : items) std::visit(drawer, item);
}
