// The menu screen shared by the three menus.
#include "widgets/menu.h"

#include "console/console.h"
#include "console/tone_patterns.h"
#include "widgets/box.h"
#include "widgets/wait_site.h"

std::string run_menu(std::string_view title, std::string_view heading_suffix,
                     const std::array<std::string_view, 7>& entries) {
    clear_screen();
    set_colours(Colour::light_grey, Colour::black);
    draw_box(4, 76, 4, 23);
    draw_box(20, 60, 6, 22);
    move_cursor(3, 10);
    write_line(title);
    move_cursor(5, 34);
    write_text("- MAIN MENU ");
    write_line(heading_suffix);
    for (int entry = 1; entry <= 7; ++entry) {
        move_cursor(6 + 2 * entry, 28);
        write_text(std::string(1, static_cast<char>('0' + entry)) + ".) ");
        write_line(entries[static_cast<std::size_t>(entry - 1)]);
    }
    move_cursor(22, 30);
    write_line(" [ ENTER ] CHOICE ->  ");

    // Keys are compared as texts: an extended key starts with code 0 and so
    // always sorts below "1".
    for (;;) {
        std::string key = wait_key_at(WaitSite::menu);
        if (key < "1" || key > "7") {
            play_pattern(TonePattern::wrong_key);
            continue;
        }
        return key;
    }
}
