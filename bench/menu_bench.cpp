// `make bench`: runs the program and two floor programs in turn (A B C A B C
// ...) in an 80x25 pseudo-terminal read by libvterm, and prints one table
// of medians and ranges over all samples, with each figure as a ratio to
// both floors, then a verdict against the targets, which are set against
// the plain C floor (the lean limit): start-up, bytes of the first frame and
// of the MainMenu to WireMenu change, key-to-screen latency, CPU and wakeups
// while waiting 5 s at MainMenu, and peak resident memory. The C++ floor's
// ratios show what the C++ runtime alone costs.
//
// Usage: menu_bench PROGRAM CXX_FLOOR C_FLOOR [ROUNDS]   (7 rounds at least)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "proc_stats.h"
#include "pty_session.h"
#include "screen_match.h"

namespace {

using menu_screens::Screen;

constexpr double idle_seconds = 5.0;
// Start-up and key-to-screen vary from run to run by more than the
// differences they are to show: each round takes several of them.
constexpr int starts_per_round = 5;
constexpr int key_presses_per_round = 5;

// The program alone on an 80x25 terminal, as it starts from a shell.
Launch bench_launch(const std::string& program) {
    Launch launch;
    launch.rows = menu_screens::rows;
    launch.columns = menu_screens::columns;
    launch.program = program;
    return launch;
}

// Every figure taken of one program, pooled over the rounds.
struct Samples {
    std::vector<double> startup_ms;
    std::vector<double> startup_cpu_ms;  // CPU up to the first frame and the quiet after it: steadier than the clock
    std::vector<double> first_frame_bytes;
    std::vector<double> change_bytes;
    std::vector<double> key_to_screen_ms;
    std::vector<double> idle_cpu_ms;
    std::vector<double> idle_ticks;
    std::vector<double> idle_wakeups;
    std::vector<double> idle_output_bytes;  // should stay 0: nothing to draw while waiting
    std::vector<double> peak_kib;
};

void expect(const PtySession& run, const std::string& program, const Stretch& stretch, const char* what) {
    if (!stretch.reached) {
        throw std::runtime_error(program + ": " + what + " did not appear; the terminal shows:\n" +
                                 run.screen_dump());
    }
}

// A start only: exec to the complete MainMenu, and its bytes.
void measure_start(const std::string& program, Samples& samples, PtySession& run) {
    const Stretch first = read_until_screen(run, Screen::main_menu);
    expect(run, program, first, "MainMenu");
    samples.startup_ms.push_back((first.last_byte - run.exec_time()) * 1e3);
    samples.startup_cpu_ms.push_back(process_usage(run.pid()).cpu_seconds * 1e3);
    samples.first_frame_bytes.push_back(static_cast<double>(first.bytes));
}

// The whole run: start at MainMenu, wait there, "1" to WireMenu and "7"
// back (several times), "7" to the exit screen. Throws with a screen dump
// when a screen is not the one expected.
void measure_run(const std::string& program, Samples& samples) {
    PtySession run(bench_launch(program));
    measure_start(program, samples, run);

    const ProcessUsage before = process_usage(run.pid());
    samples.idle_output_bytes.push_back(static_cast<double>(run.listen(idle_seconds)));
    const ProcessUsage after = process_usage(run.pid());
    samples.idle_cpu_ms.push_back((after.cpu_seconds - before.cpu_seconds) * 1e3);
    samples.idle_ticks.push_back(static_cast<double>(after.cpu_ticks - before.cpu_ticks));
    samples.idle_wakeups.push_back(static_cast<double>(after.wakeups - before.wakeups));

    for (int press = 0; press < key_presses_per_round; ++press) {
        const double key_time = run.type("1");
        const Stretch change = read_until_screen(run, Screen::wire_menu, 0.05);
        expect(run, program, change, "WireMenu after \"1\"");
        samples.key_to_screen_ms.push_back((change.last_byte - key_time) * 1e3);
        samples.change_bytes.push_back(static_cast<double>(change.bytes));

        run.type("7");
        expect(run, program, read_until_screen(run, Screen::main_menu, 0.05), "MainMenu after \"7\" on WireMenu");
    }
    samples.peak_kib.push_back(static_cast<double>(peak_resident_kib(run.pid())));

    run.type("7");
    const std::optional<Ending> ending = run.wait_for_end(5);
    run.listen(0.05);  // the last output
    if (!ending || !ending->exited || ending->status != 0) {
        throw std::runtime_error(program + ": did not end with status 0 after \"7\" on MainMenu");
    }
    if (!shows(run, Screen::exit_screen, false)) {
        throw std::runtime_error(program + ": the exit screen is not left on display; the terminal shows:\n" +
                                 run.screen_dump());
    }
}

void measure_quick_start(const std::string& program, Samples& samples) {
    PtySession run(bench_launch(program));
    measure_start(program, samples, run);
}

struct Summary {
    double median = 0;
    double low = 0;
    double high = 0;
};

Summary summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    Summary summary;
    const std::size_t n = values.size();
    summary.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    summary.low = values.front();
    summary.high = values.back();
    return summary;
}

// A target on one row of the table: a ratio of the medians to the floor,
// an absolute ceiling, or both. Times are judged by their median; counts
// that must be zero (ticks, wakeups) hold in every run.
struct Target {
    enum class Ceiling { none, median_below, every_run_at_most };
    double max_ratio = 0;  // 0: no ratio target
    Ceiling ceiling = Ceiling::none;
    double ceiling_value = 0;
    const char* text = "";
};
using Ceiling = Target::Ceiling;

struct Row {
    const char* name;
    std::vector<double> Samples::*field;
    int decimals;
    Target target;
};

std::string figure_text(const Summary& s, int decimals) {
    char text[96];
    std::snprintf(text, sizeof text, "%.*f [%.*f-%.*f]", decimals, s.median, decimals, s.low, decimals, s.high);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM CXX_FLOOR C_FLOOR [ROUNDS]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const std::string cxx_floor = argv[2];
    const std::string c_floor = argv[3];
    const int rounds = std::max(7, argc > 4 ? std::atoi(argv[4]) : 7);

    std::printf("Measuring %s against the floors %s (C++) and %s (C)\n"
                "in an 80x25 pseudo-terminal: %d rounds, each one run of each (5 s waiting at MainMenu,\n"
                "%d changes to WireMenu and back) and %d more starts of each, taken in turn; about %.0f s.\n",
                program.c_str(), cxx_floor.c_str(), c_floor.c_str(), rounds, key_presses_per_round,
                starts_per_round - 1, rounds * 3 * (idle_seconds + 2.0));
    std::fflush(stdout);
    Samples ours, cxx_floors, c_floors;
    try {
        for (int round = 1; round <= rounds; ++round) {
            measure_run(program, ours);
            measure_run(cxx_floor, cxx_floors);
            measure_run(c_floor, c_floors);
            for (int start = 1; start < starts_per_round; ++start) {
                measure_quick_start(program, ours);
                measure_quick_start(cxx_floor, cxx_floors);
                measure_quick_start(c_floor, c_floors);
            }
            std::printf("  round %d of %d done\n", round, rounds);
            std::fflush(stdout);
        }
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "menu_bench: %s\n", problem.what());
        return 1;
    }

    // Targets against the plain C floor.
    const std::vector<Row> table = {
        {"start-up to full MainMenu (ms)", &Samples::startup_ms, 2, {1.4, Ceiling::none, 0, "<= 1.4x"}},
        {"start-up: CPU (ms)", &Samples::startup_cpu_ms, 3, {}},
        {"first frame (bytes)", &Samples::first_frame_bytes, 0, {1.0, Ceiling::none, 0, "<= 1.0x"}},
        {"MainMenu to WireMenu (bytes)", &Samples::change_bytes, 0, {1.0, Ceiling::none, 0, "<= 1.0x"}},
        {"key to screen (ms)", &Samples::key_to_screen_ms, 3, {1.5, Ceiling::median_below, 1.0, "<= 1.5x, < 1 ms"}},
        {"idle 5 s: CPU (ms)", &Samples::idle_cpu_ms, 3, {}},
        {"idle 5 s: CPU ticks", &Samples::idle_ticks, 0, {0, Ceiling::every_run_at_most, 0, "0"}},
        {"idle 5 s: wakeups", &Samples::idle_wakeups, 0, {0, Ceiling::every_run_at_most, 0, "0"}},
        {"idle 5 s: output (bytes)", &Samples::idle_output_bytes, 0, {}},
        {"peak resident memory (KiB)", &Samples::peak_kib, 0, {1.7, Ceiling::none, 0, "<= 1.7x"}},
    };

    std::printf("\n%-31s %-24s %-24s %-24s %6s %6s  %-16s %s\n", "median [min-max]", "antenna-calc", "C++ floor",
                "C floor", "xC++", "xC", "target (xC)", "verdict");
    std::vector<std::string> missed;
    int targets = 0;
    for (const Row& row : table) {
        const Summary a = summarise(ours.*row.field);
        const Summary b = summarise(cxx_floors.*row.field);
        const Summary c = summarise(c_floors.*row.field);
        const auto ratio_text = [](double ours_median, double floor_median) {
            char text[16] = "-";
            if (floor_median > 0) std::snprintf(text, sizeof text, "%.3f", ours_median / floor_median);
            return std::string(text);
        };
        const bool has_ratio = c.median > 0;
        const double ratio = has_ratio ? a.median / c.median : 0;

        const Target& target = row.target;
        const bool has_target = target.max_ratio > 0 || target.ceiling != Ceiling::none;
        bool met = true;
        // A floor of zero leaves no ratio: only zero matches it.
        if (target.max_ratio > 0) met = has_ratio ? ratio <= target.max_ratio : a.median == 0;
        if (target.ceiling == Ceiling::median_below) met = met && a.median < target.ceiling_value;
        if (target.ceiling == Ceiling::every_run_at_most) met = met && a.high <= target.ceiling_value;
        const char* verdict = !has_target ? "" : met ? "met" : "MISSED";
        if (has_target) {
            ++targets;
            if (!met) missed.push_back(row.name);
        }
        std::printf("%-31s %-24s %-24s %-24s %6s %6s  %-16s %s\n", row.name, figure_text(a, row.decimals).c_str(),
                    figure_text(b, row.decimals).c_str(), figure_text(c, row.decimals).c_str(),
                    ratio_text(a.median, b.median).c_str(), ratio_text(a.median, c.median).c_str(), row.target.text,
                    verdict);
    }

    std::printf("\nVerdict against the C floor: ");
    if (missed.empty()) {
        std::printf("all %d targets met.\n", targets);
    } else {
        std::printf("%zu of %d targets missed:", missed.size(), targets);
        for (std::size_t i = 0; i < missed.size(); ++i) std::printf("%s %s", i == 0 ? "" : ";", missed[i].c_str());
        std::printf(".\n");
    }
    return 0;
}
