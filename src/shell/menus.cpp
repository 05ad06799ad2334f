// MainMenu, WireMenu and ToolsMenu: each menu is a table of its seven
// entries, drawn afresh by run_menu; a choice opens another menu, calls one
// designer or tool (after which the same menu is shown again), or leaves.
#include "shell/menus.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "console/console.h"
#include "console/fault_report.h"
#include "shell/entry_list.h"
#include "widgets/menu.h"

namespace {

constexpr std::string_view kTitleLine = "BY: ZORVEN - QQ0QQ -  7/27/92  VERSION 2.15";

enum class Menu { main, wire, tools };

// What a menu item does: run an entry, open a menu, end the program, or
// nothing (the menu is shown again). The entries' items come from the list
// of entries, which gives each its place and label.
struct MenuItem {
    enum class Action { run_entry, open_menu, exit_program, nothing };
    std::string_view label;
    Action action = Action::nothing;
    Menu menu = Menu::main;
    EntryId entry = EntryId::half_wave_dipole;
};

using Item = MenuItem::Action;

struct MenuTable {
    MenuName name;
    std::string_view heading_suffix;
    std::array<MenuItem, 7> items;  // those that run no entry
};

constexpr MenuTable kMainMenu{MenuName::main,
                              "- ",
                              {{{" WIRE ANTENNAS ", Item::open_menu, Menu::wire},
                                {},
                                {},
                                {},
                                {},
                                {" -=- NEXT MENU -=-", Item::open_menu, Menu::tools},
                                {" -=- EXIT TO DOS -=-", Item::exit_program}}}};

constexpr MenuTable kWireMenu{MenuName::wire,
                              " 3 -",
                              {{{},
                                {},
                                {},
                                {},
                                {},
                                {"FUTURE EXPANSION", Item::nothing},
                                {"RETURN TO MAIN MENU", Item::open_menu, Menu::main}}}};

constexpr MenuTable kToolsMenu{MenuName::tools,
                               " 2 -",
                               {{{},
                                 {},
                                 {},
                                 {},
                                 {},
                                 {},
                                 {"RETURN TO MAIN MENU", Item::open_menu, Menu::main}}}};

// The menu's seven items: its own, and the entries that stand on it.
std::array<MenuItem, 7> items_of(const MenuTable& table) {
    std::array<MenuItem, 7> items = table.items;
    for (const Entry* entry : all_entries()) {
        if (entry->menu_place.menu != table.name) continue;
        items[static_cast<std::size_t>(entry->menu_place.key - '1')] = {entry->menu_place.label, Item::run_entry,
                                                                         Menu::main, entry->id};
    }
    return items;
}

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
    const std::array<MenuItem, 7> items = items_of(table);
    std::array<std::string_view, 7> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = items[i].label;
    for (;;) {
        const std::string choice = run_menu(kTitleLine, table.heading_suffix, labels);
        const MenuItem& chosen = items[static_cast<std::size_t>(choice[0] - '1')];
        switch (chosen.action) {
            case Item::run_entry: screen_run(chosen.entry)(variables); break;
            case Item::open_menu: return chosen.menu;
            case Item::exit_program: show_exit_screen();
            case Item::nothing: break;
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
