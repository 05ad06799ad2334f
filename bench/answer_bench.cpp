// The line mode's speed: `antenna-calc dipole 14.2` in its default form, in
// metric and in JSON, each timed against the plain C floor writing the same
// lines (taken from the program's own answer). Runs go in pairs, the
// program first in one pair and the floor first in the next, so that the
// machine's load falls on both alike; the verdict takes the median of the
// pairs' ratios, each form within 1.5x of the floor.
// Usage: answer_bench PROGRAM C_FLOOR [RUNS]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "timed_run.h"

namespace {

// What the program answers, read through a pipe.
std::string answer_of(const std::vector<std::string>& words) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) std::exit(1);
    timed_run(words, pipe_fds[1]);
    close(pipe_fds[1]);
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipe_fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    close(pipe_fds[0]);
    return text;
}


}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM C_FLOOR [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const std::string floor = argv[2];
    const int runs = argc > 3 ? std::max(11, std::atoi(argv[3])) : 201;
    const int null_fd = open("/dev/null", O_WRONLY);

    struct Form {
        const char* name;
        std::vector<std::string> words;
    };
    const Form forms[] = {
        {"dipole 14.2", {program, "dipole", "14.2"}},
        {"dipole 14.2 --units=metric", {program, "dipole", "14.2", "--units=metric"}},
        {"dipole 14.2 --format=json", {program, "dipole", "14.2", "--format=json"}},
    };
    std::printf("%-30s %14s %14s %8s  %s\n", "answer (median of runs, us)", "antenna-calc", "C floor", "ratio",
                "target");
    bool all_met = true;
    for (const Form& form : forms) {
        const std::vector<std::string> floor_words = {floor, answer_of(form.words)};
        std::vector<double> ours;
        std::vector<double> lean;
        std::vector<double> ratios;
        for (int run = 0; run < runs; ++run) {
            if (run % 2 == 1) lean.push_back(timed_run(floor_words, null_fd));
            ours.push_back(timed_run(form.words, null_fd));
            if (run % 2 == 0) lean.push_back(timed_run(floor_words, null_fd));
            ratios.push_back(ours.back() / lean.back());
        }
        const double ratio = median_of(ratios);
        const bool met = ratio <= 1.5;
        all_met = all_met && met;
        std::printf("%-30s %14.0f %14.0f %8.3f  <= 1.5x %s\n", form.name, median_of(ours), median_of(lean), ratio,
                    met ? "met" : "MISSED");
    }
    std::printf("\n%s\n", all_met ? "every line-mode target met" : "a line-mode target missed");
    return 0;
}
