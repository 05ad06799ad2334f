// The argument-vector fuzz target: the input's bytes, split at NUL bytes,
// are the words after the program's name. The command line is read and a
// command answered as main() would, the modelling options too, with no
// nec2c found (a deck goes to standard output only: the fuzzer writes no
// files); every outcome must be an answer (status 0, nothing on standard
// error), one refusal line on standard error (status 2, nothing on
// standard output), or, for a model asked of a missing nec2c, the answer
// and the one line that says so (status 1); and no byte below 0x20 but the
// line break may reach a terminal. It is built with the standard library's
// assertions on, the shell's sources with it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/line_mode.h"
#include "shell/modelling/model_command.h"
#include "shell/options.h"

namespace {

[[noreturn]] void report(const char* what, const std::vector<std::string>& words, const std::string& text) {
    std::fprintf(stderr, "argument fuzzer: %s\nwords:", what);
    for (const std::string& word : words) std::fprintf(stderr, " [%s]", word.c_str());
    std::fprintf(stderr, "\ntext: %s\n", text.c_str());
    std::abort();
}

bool has_raw_control(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7f) return true;
    }
    return false;
}

constexpr const char* kMissing = "modelling needs nec2c";

void check(int status, const std::string& out, const std::string& err, const std::vector<std::string>& words) {
    if (status == 1 && err.find(kMissing) != std::string::npos) {
        if (out.empty()) report("no answer before the missing nec2c", words, err);
        if (err.back() != '\n' || err.find('\n') != err.size() - 1) report("a missing nec2c not in one line", words, err);
    } else if (status == 0) {
        if (!err.empty()) report("an answer with something on standard error", words, err);
    } else if (status == 2) {
        if (!out.empty()) report("a refusal with something on standard output", words, out);
        if (err.empty() || err.back() != '\n' || err.find('\n') != err.size() - 1) {
            report("a refusal that is not one line", words, err);
        }
    } else {
        report("a status other than 0 and 2", words, out + err);
    }
    if (has_raw_control(err)) report("a raw control byte on standard error", words, err);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words(1);
    for (std::size_t at = 0; at < size && words.size() <= 16; ++at) {
        if (data[at] == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(data[at]);
        }
    }
    if (size == 0) words.clear();
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    const CommandLine line = read_command_line(
        arguments, [](const char*) -> const char* { return nullptr; }, "0.0");
    if (line.start) return 0;
    if (line.command == nullptr) {
        check(line.exit_status, line.standard_output, line.standard_error, words);
        return 0;
    }
    TextOut out;
    TextOut err;
    int status = 0;
    if (line.modelling.any()) {
        if (line.modelling.deck_file && !line.modelling.deck_file->empty()) return 0;
        ModelEnvironment environment;
        environment.nec2c_found = false;
        environment.missing = kMissing;
        status = run_modelled_command(*line.command, line.command_arguments, {line.units, line.format}, line.modelling,
                                      environment, out, err);
    } else {
        status = run_line_command(*line.command, line.command_arguments, {line.units, line.format}, out, err);
    }
    check(status, out.str(), err.str(), words);
    return 0;
}
