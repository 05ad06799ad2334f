// An entry of the program: one designer or tool, described once and read by
// every front end. The menus take its place and label, the line mode its
// command, argument forms and answer, the help and the completion its
// arguments with their units, ranges and words.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/arguments.h"
#include "model/figure.h"
#include "model/given_arguments.h"

enum class MenuName { main, wire, tools };

// Where the entry stands on its menu: the key that chooses it ("1" to "7")
// and its label there.
struct MenuPlace {
    MenuName menu;
    char key;
    std::string_view label;
};

// Every entry, in the order of the menus; the shell finds each one's screens
// by it.
enum class EntryId {
    half_wave_dipole,
    double_zepp,
    extended_double_zepp,
    loop,
    wire_beam,
    yagi,
    cubical_quad,
    vertical,
    reduced_dipole,
    coax_transformer,
    q_match,
    line_impedance,
    line_loss,
    filter_caps,
    rf_output,
};

// What the entry is, for the modelling options: an antenna that can be
// modelled, or a tool that cannot.
enum class EntryKind { antenna, tool };

struct AntennaModel;
struct ModelSettings;

// One way of giving the arguments: the arguments in order.
struct ArgumentForm {
    std::span<const Argument* const> arguments;
};

struct Entry {
    EntryId id;
    MenuPlace menu_place;
    std::string_view command;
    std::string_view summary;
    std::span<const ArgumentForm> forms;
    // The answer for arguments read once (read_arguments) by the form that
    // fits them; throws BadArgument, WrongArgumentCount or ArithmeticFault.
    FigureReport (*answer)(std::span<const GivenArgument> arguments);
    EntryKind kind = EntryKind::antenna;
    // An antenna's NEC-2 model for the same arguments, made from its typed
    // design (model/antenna/antenna_model.h completes it with what every
    // model shares); none for a tool. Throws as `answer` does.
    AntennaModel (*model)(std::span<const GivenArgument> arguments, const ModelSettings& settings) = nullptr;
};

// The form the arguments are given in: the one with as many arguments
// whose words fit the words given (the first with as many when none fits),
// or nullptr.
const ArgumentForm* form_with(const Entry& entry, std::span<const std::string> arguments);

// The usage of a form: its arguments' usage words, "quad|delta FREQUENCY_MHZ".
std::string form_usage(const ArgumentForm& form);

// Every form's usage, joined by " | ".
std::string entry_usage(const Entry& entry);

// Every form's usage, joined by " or ".
std::string entry_usage_words(const Entry& entry);
