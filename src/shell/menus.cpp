// MainMenu, WireMenu and ToolsMenu: each menu is drawn afresh by run_menu,
// and its choice opens another menu or calls one designer, after which the
// same menu is shown again.
#include "shell/menus.h"

#include "console/console.h"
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
#include "widgets/menu.h"

namespace {

constexpr std::string_view kTitleLine = "BY: ZORVEN - QQ0QQ -  7/27/92  VERSION 2.15";

enum class Menu { main, wire, tools };

Menu run_main_menu(ProgramVariables& v) {
    for (;;) {
        const std::string choice = run_menu(kTitleLine, "- ",
                                            {" WIRE ANTENNAS ", " YAGHI BEAM ANTENNA",
                                             " CUBICAL QUAD ANTENNA", " 1/4 or 5/8 VERTICAL ",
                                             " REDUCED SIZE DIPOLE", " -=- NEXT MENU -=-",
                                             " -=- EXIT TO DOS -=-"});
        switch (choice[0]) {
            case '1': return Menu::wire;
            case '2': design_yagi(v.design_frequency); break;
            case '3': design_two_element_quad(v.design_frequency, v.design_spacing); break;
            case '4': design_vertical(v.design_frequency); break;
            case '5': design_reduced_dipole(v.design_frequency); break;
            case '6': return Menu::tools;
            default: show_exit_screen();
        }
    }
}

Menu run_wire_menu(ProgramVariables& v) {
    for (;;) {
        const std::string choice =
            run_menu(kTitleLine, " 3 -",
                     {"DIPOLE ANTENNA", "DOUBLE ZEPP", "DOUBLE EXTENDED ZEPP",
                      "QUAD OR DELTA LOOP ANTENNA", "HF WIRE BEAM", "FUTURE EXPANSION",
                      "RETURN TO MAIN MENU"});
        switch (choice[0]) {
            case '1': design_half_wave_dipole(v.design_frequency); break;
            case '2': design_double_zepp(v.design_frequency); break;
            case '3': design_extended_double_zepp(v.design_frequency); break;
            case '4': design_loop(v.design_frequency); break;
            case '5': design_wire_beam(v.design_frequency); break;
            case '6': break;  // nothing there yet: the menu is shown again
            default: return Menu::main;
        }
    }
}

Menu run_tools_menu(ProgramVariables& v) {
    for (;;) {
        const std::string choice =
            run_menu(kTitleLine, " 2 -",
                     {"1/4 WAVE COAX TRANSFORMER", "`Q' MATCH Z TRANSFORMER ",
                      "LADDER LINE OR COAX `Z'", "LINE LOSS & ERP", "FILTER CAPS", "RF-OUTPUT",
                      "RETURN TO MAIN MENU"});
        switch (choice[0]) {
            case '1':
                coax_transformer_tool(v.design_frequency, v.velocity_factor, v.coax_name,
                                      v.quarter_wave_feet, v.quarter_wave_inches);
                break;
            case '2': q_match_tool(v.design_frequency); break;
            case '3':
                line_impedance_tool(v.design_frequency, v.wire_gauge, v.ladder_line_impedance,
                                    v.line_spacing);
                break;
            case '4': line_loss_tool(v.design_frequency); break;
            case '5': filter_caps_tool(v.load_resistance, v.volts, v.amperes); break;
            case '6': rf_output_tool(v.volts, v.amperes); break;
            default: return Menu::main;
        }
    }
}

}  // namespace

void run_program(ProgramVariables& variables) {
    clear_screen();
    Menu menu = Menu::main;
    for (;;) {
        switch (menu) {
            case Menu::main: menu = run_main_menu(variables); break;
            case Menu::wire: menu = run_wire_menu(variables); break;
            case Menu::tools: menu = run_tools_menu(variables); break;
        }
    }
}
