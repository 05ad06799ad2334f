// The table of the options: each option's name, value, words or range,
// and help, in the order --help lists them.
#include "shell/option_table.h"

#include <array>
#include <vector>

#include "shell/options.h"

namespace {

// Holds one constant table of options and answers questions about it: the whole list, one option
// by name, its written form, and which options ask for modelling. The word lists and ranges come
// first because the table's entries keep spans onto them. Each word carries its enumerator as an
// int, so that lists for different enums share one type; the command line's reader casts it back
// to the option's own enum. The table is never changed, so pointers and spans into it can be kept.
template <typename Enum>
constexpr OptionWord word(std::string_view text, Enum value) {
    return {text, static_cast<int>(value)};
}

// ANTENNA_CALC_SOUND is looked up through the option's entry, so a word added here is accepted by
// the variable as well as by --sound.
constexpr std::array<OptionWord, 4> kSoundWords{{
    word("auto", SoundChoice::automatic),
    word("device", SoundChoice::device),
    word("bell", SoundChoice::bell),
    word("off", SoundChoice::off),
}};
constexpr std::array<OptionWord, 2> kUnitWords{{
    word("imperial", OutputUnits::imperial),
    word("metric", OutputUnits::metric),
}};
constexpr std::array<OptionWord, 2> kFormatWords{{
    word("text", OutputFormat::text),
    word("json", OutputFormat::json),
}};
// The command line keeps the matched word's text rather than its value: --completion=ZSH reaches
// completion_script as "zsh".
constexpr std::array<OptionWord, 2> kShellWords{{
    word("bash", CompletionShell::bash),
    word("zsh", CompletionShell::zsh),
}};
// One-element arrays give the table's spans something lasting to point at. The help texts repeat
// the limits as plain words ("0.5 to 50 percent"), so a changed range needs its help changed too.
constexpr std::array<OptionRange, 1> kSweepRanges{kSweepRange};
constexpr std::array<OptionRange, 1> kWireRanges{kWireDiameterRange};
constexpr std::array<OptionRange, 1> kHeightRanges{kHeightRange};
constexpr std::array<OptionRange, 1> kZ0Ranges{kZ0Range};
constexpr std::array<OptionRange, 1> kCoilQRanges{kCoilQRange};
// --insulation has this range beside its words, as its value can hold both a material and, after a
// colon, a thickness.
constexpr std::array<OptionRange, 1> kInsulationRanges{kInsulationThicknessRange};
constexpr std::array<OptionRange, 1> kVelocityFactorRanges{kVelocityFactorRange};

// An option without a letter gets the getopt code 256 plus its place here: --units, at place 3, is
// 259. The array's size is counted by hand: too small does not compile, too large leaves entries
// with empty names. With `setting` given, keep_option stores the text unchecked, so a bare --sweep
// stores "" and still counts as given. Without it, the option needs its own branch in keep_option,
// or it is accepted and ignored.
const std::array<CommandOption, 19> kOptions{{
    {.name = "sound",
     .value = OptionValue::required,
     .value_name = "WHEN",
     .words = kSoundWords,
     .group = OptionGroup::program,
     .help = "how the tones are heard:\n"
             "  auto    the sound device; the terminal bell in a\n"
             "          remote (ssh) session or when the device\n"
             "          fails (the default)\n"
             "  device  the sound device; the bell when it fails\n"
             "  bell    the terminal bell\n"
             "  off     nothing"},
    {.name = "help",
     .letter = 'h',
     .group = OptionGroup::program,
     .help = "print this help and exit (COMMAND --help: the\ncommand's own)"},
    {.name = "version", .letter = 'V', .group = OptionGroup::program, .help = "print the version and exit"},
    {.name = "units",
     .value = OptionValue::required,
     .value_name = "UNITS",
     .words = kUnitWords,
     .group = OptionGroup::commands,
     .help = "imperial (feet and inches, the default) or metric\n(metres, millimetres); ANTENNA_CALC_UNITS too"},
    {.name = "format",
     .value = OptionValue::required,
     .value_name = "FORM",
     .words = kFormatWords,
     .group = OptionGroup::commands,
     .help = "text (the default) or json"},
    {.name = "completion",
     .value = OptionValue::required,
     .value_name = "SHELL",
     .words = kShellWords,
     .group = OptionGroup::commands,
     .help = "print the bash or zsh completion script"},
    {.name = "nec",
     .value = OptionValue::optional,
     .value_name = "FILE",
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::action,
     .help = "write the design's NEC-2 deck to FILE after the\n"
             "answer; with no FILE or with -, the deck alone to\n"
             "standard output"},
    {.name = "model",
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::action,
     .help = "model the design with nec2c and print its figures;\nwithout a command, the full-screen program with M\nfor the model page (ANTENNA_CALC_MODEL=1 too)"},
    {.name = "sweep",
     .value = OptionValue::optional,
     .value_name = "PERCENT",
     .ranges = kSweepRanges,
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::action,
     .setting = &ModelOptionTexts::sweep,
     .help = "model it, sweeping 0.5 to 50 percent either side (5)"},
    {.name = "wire",
     .value = OptionValue::required,
     .value_name = "WIRE",
     .ranges = kWireRanges,
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::setting,
     .setting = &ModelOptionTexts::wire,
     .help = "8awg to 30awg, #8 to #30, or a diameter of 0.1 to\n101.6 mm (2mm, 0.08in); #14 unless given"},
    {.name = "conductor",
     .value = OptionValue::required,
     .value_name = "METAL",
     .words = kConductorWords,
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::setting,
     .setting = &ModelOptionTexts::conductor,
     .help = "copper (the default), aluminium or perfect"},
    {.name = "height",
     .value = OptionValue::required,
     .value_name = "LENGTH",
     .ranges = kHeightRanges,
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::setting,
     .setting = &ModelOptionTexts::height,
     .help = "lowest wire over the ground, 0.1 to 300 m (10m, 30ft)"},
    {.name = "ground",
     .value = OptionValue::required,
     .value_name = "KIND",
     .words = kGroundWords,
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::setting,
     .setting = &ModelOptionTexts::ground,
     .help = "free (space, the default), perfect, poor, average\nor good"},
    {.name = "z0",
     .value = OptionValue::required,
     .value_name = "OHMS",
     .ranges = kZ0Ranges,
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::setting,
     .setting = &ModelOptionTexts::z0,
     .help = "the line the SWR is reckoned on, 1 to 1000 ohms\n(the design's feed line, else 50)"},
    {.name = "coil-q",
     .value = OptionValue::required,
     .value_name = "Q",
     .ranges = kCoilQRanges,
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::setting,
     .setting = &ModelOptionTexts::coil_q,
     .help = "the loading coils' Q, for their loss: 10 to 10000 (200,\nan air-wound coil's, unless given)"},
    {.name = "insulation",
     .value = OptionValue::required,
     .value_name = "MATERIAL[:THICK]",
     .words = kInsulationWords,
     .ranges = kInsulationRanges,
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::setting,
     .setting = &ModelOptionTexts::insulation,
     .help = "insulated wire: pvc, pe, ptfe or thhn,\nof the usual thickness or one of 0.01 to 10 mm\n(pvc:0.6mm, thhn:0.02in); bare wire unless given"},
    {.name = "pattern",
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::setting,
     .setting = &ModelOptionTexts::pattern,
     .help = "the radiation pattern: an azimuth and an elevation cut,\ntheir gain, beamwidths and front to back and rear"},
    {.name = "plot",
     .value = OptionValue::required,
     .value_name = "FILE",
     .group = OptionGroup::modelling,
     .help = "with --model or --sweep: draw the SWR curve (and\nthe pattern's cuts) to FILE, .svg or .png"},
    {.name = "vf",
     .value = OptionValue::required,
     .value_name = "FACTOR",
     .ranges = kVelocityFactorRanges,
     .group = OptionGroup::modelling,
     .modelling = ModellingRole::setting,
     .setting = &ModelOptionTexts::velocity_factor,
     .help = "the velocity factor of the line a quarter-wave\nsection is cut from, 0.5 to 1 (0.66, solid\npolyethylene coax)"},
}};

}  // namespace

std::span<const CommandOption> command_options() { return kOptions; }

// Names match whole, in their own case and without dashes: "sound" is found, "--sound" and "Sound"
// are not. The reading of the environment variables relies on "sound" and "units" being found, so
// those two names must stay in the table.
const CommandOption* find_option(std::string_view name) {
    for (const CommandOption& option : kOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// The names are gathered before they are joined, because the word before the last one depends on
// how many there are. Only the role counts, so --plot, which has none, is left out.
std::string modelling_actions() {
    std::vector<std::string> names;
    for (const CommandOption& option : kOptions) {
        if (option.modelling == ModellingRole::action) names.push_back("--" + std::string(option.name));
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Of three names the second follows ", " and the third " or "; of two, the second follows
        // " or ". A single name stands alone, and no names give "".
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

// The letter is left to print_option_help, which also pads by this text's length: "--units=UNITS"
// after six blanks is 19 long and gets three more to reach column 22.
std::string option_usage(const CommandOption& option) {
    std::string usage = "--" + std::string(option.name);
    switch (option.value) {
        case OptionValue::none: break;
        // The "=" is inside the brackets because an optional value must be attached: in "--nec
        // deck" the word "deck" is read as an operand.
        case OptionValue::optional: usage += "[=" + std::string(option.value_name) + "]"; break;
        case OptionValue::required: usage += "=" + std::string(option.value_name); break;
    }
    return usage;
}
