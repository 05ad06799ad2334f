// MainMenu, WireMenu and ToolsMenu: each menu is a table of its seven
// entries, drawn afresh by run_menu; a choice opens another menu, calls one
// designer or tool (after which the same menu is shown again), or leaves.
#include "shell/menus.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "designers/beam/two_element_quad.h"
#include "designers/beam/yagi.h"
#include "designers/reduced_dipole/reduced_dipole.h"
#include "designers/vertical/vertical.h"
#include "designers/wire/double_zepp.h"
#include "designers/wire/half_wave_dipole.h"
#include "designers/wire/loop.h"
#include "designers/wire/wire_beam.h"
#include "tools/feedline/coax_transformer.h"
#include "tools/feedline/line_impedance.h"
#include "tools/feedline/line_loss.h"
#include "tools/feedline/q_match.h"
#include "tools/power/filter_caps.h"
#include "tools/power/rf_output.h"
#include "console/console.h"
#include "console/fault_report.h"
#include "widgets/menu.h"

namespace {

constexpr std::string_view kTitleLine = "BY: ZORVEN - QQ0QQ -  7/27/92  VERSION 2.15";

enum class Menu { main, wire, tools };

// What a menu entry does: run a designer or tool, open a menu, end the
// program, or nothing (the menu is shown again).
struct MenuEntry {
    enum class Action { run_entry, open_menu, exit_program, nothing };
    std::string_view label;
    Action action;
    void (*entry)(ProgramVariables&) = nullptr;
    Menu menu = Menu::main;
};

using Entry = MenuEntry::Action;

struct MenuTable {
    std::string_view heading_suffix;
    std::array<MenuEntry, 7> entries;
};

constexpr MenuTable kMainMenu{"- ",
                              {{{" WIRE ANTENNAS ", Entry::open_menu, nullptr, Menu::wire},
                                {" YAGHI BEAM ANTENNA", Entry::run_entry, design_yagi},
                                {" CUBICAL QUAD ANTENNA", Entry::run_entry, design_two_element_quad},
                                {" 1/4 or 5/8 VERTICAL ", Entry::run_entry, design_vertical},
                                {" REDUCED SIZE DIPOLE", Entry::run_entry, design_reduced_dipole},
                                {" -=- NEXT MENU -=-", Entry::open_menu, nullptr, Menu::tools},
                                {" -=- EXIT TO DOS -=-", Entry::exit_program}}}};

constexpr MenuTable kWireMenu{" 3 -",
                              {{{"DIPOLE ANTENNA", Entry::run_entry, design_half_wave_dipole},
                                {"DOUBLE ZEPP", Entry::run_entry, design_double_zepp},
                                {"DOUBLE EXTENDED ZEPP", Entry::run_entry, design_extended_double_zepp},
                                {"QUAD OR DELTA LOOP ANTENNA", Entry::run_entry, design_loop},
                                {"HF WIRE BEAM", Entry::run_entry, design_wire_beam},
                                {"FUTURE EXPANSION", Entry::nothing},
                                {"RETURN TO MAIN MENU", Entry::open_menu, nullptr, Menu::main}}}};

constexpr MenuTable kToolsMenu{" 2 -",
                               {{{"1/4 WAVE COAX TRANSFORMER", Entry::run_entry, coax_transformer_tool},
                                 {"`Q' MATCH Z TRANSFORMER ", Entry::run_entry, q_match_tool},
                                 {"LADDER LINE OR COAX `Z'", Entry::run_entry, line_impedance_tool},
                                 {"LINE LOSS & ERP", Entry::run_entry, line_loss_tool},
                                 {"FILTER CAPS", Entry::run_entry, filter_caps_tool},
                                 {"RF-OUTPUT", Entry::run_entry, rf_output_tool},
                                 {"RETURN TO MAIN MENU", Entry::open_menu, nullptr, Menu::main}}}};

const MenuTable& table_of(Menu menu) {
    switch (menu) {
        case Menu::wire: return kWireMenu;
        case Menu::tools: return kToolsMenu;
        case Menu::main: break;
    }
    return kMainMenu;
}

// Runs one menu until a choice leaves it; returns the menu to show next.
Menu run_one_menu(const MenuTable& table, ProgramVariables& variables) {
    std::array<std::string_view, 7> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = table.entries[i].label;
    for (;;) {
        const std::string choice = run_menu(kTitleLine, table.heading_suffix, labels);
        const MenuEntry& chosen = table.entries[static_cast<std::size_t>(choice[0] - '1')];
        switch (chosen.action) {
            case Entry::run_entry: chosen.entry(variables); break;
            case Entry::open_menu: return chosen.menu;
            case Entry::exit_program: show_exit_screen();
            case Entry::nothing: break;
        }
    }
}

}  // namespace

void run_program(ProgramVariables& variables) {
    run_with_fault_report([&variables] {
        clear_screen();
        Menu menu = Menu::main;
        for (;;) menu = run_one_menu(table_of(menu), variables);
    });
    // The menus end only by ProgramEnd, which passes through.
    std::abort();
}
