// The options the program takes, each written once: its name, whether it
// takes a value, the words or range of that value, and its line of the
// help. The command line is read from this table, and --help, a command's
// own help, the completion scripts and the tests are made from it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/antenna/model_settings.h"

// Whether an option takes a value: none (--model), an optional one, only
// after "=" (--nec[=FILE]), or a required one, after "=" or as the next
// word (--sound=off, --sound off).
enum class OptionValue { none, optional, required };

// Where the option stands in --help, and what it belongs to.
enum class OptionGroup {
    program,    // the screens and the program itself (--sound, --help)
    commands,   // the commands of the line mode (--units, --format)
    modelling,  // the modelling of an antenna command (--model, --wire)
};

// What a modelling option does: asks for modelling, or sets a setting of
// the model read by read_model_settings.
enum class ModellingRole { none, action, setting };

struct CommandOption {
    std::string_view name;  // "sound", written --sound
    char letter = 0;        // 'h' for -h; 0 for none
    OptionValue value = OptionValue::none;
    std::string_view value_name{};           // "WHEN", as in --sound=WHEN
    std::span<const OptionWord> words{};     // the words the value is one of
    std::span<const OptionRange> ranges{};   // the ranges of a number value
    OptionGroup group = OptionGroup::program;
    ModellingRole modelling = ModellingRole::none;
    // The setting's text among the modelling option texts.
    std::optional<std::string> ModelOptionTexts::*setting = nullptr;
    // The help's text after the option's name, its lines apart by '\n'.
    std::string_view help{};
};

// Every option, in the order --help lists them.
std::span<const CommandOption> command_options();

// The option of that name ("sound"), or null.
const CommandOption* find_option(std::string_view name);

// "--sound", "--nec[=FILE]", "--units=UNITS": as the help writes it.
std::string option_usage(const CommandOption& option);

// The options that ask for modelling: "--nec, --model or --sweep".
std::string modelling_actions();
