// The farewell screen of five nested frames.
#include "console/console.h"
#include "shell/menus.h"
#include "widgets/box.h"

// The frames are drawn from the outside in. The two texts follow, inside the innermost one (rows
// 10 to 14), and ending the program comes last.
void show_exit_screen() {
    clear_screen();
    draw_box(2, 78, 2, 22);
    draw_box(4, 76, 4, 20);
    draw_box(6, 72, 6, 18);
    draw_box(8, 70, 8, 16);
    draw_box(10, 68, 10, 14);
    move_cursor(11, 39);
    write_line("73");
    move_cursor(13, 23);
    write_line("DE  QUEBEC QUEBEC 0 QUEBEC QUEBEC !!!");
    end_program();
}
