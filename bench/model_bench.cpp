// The modelling's speed. Free space: `antenna-calc dipole 14.2 --model`
// against the nec2c runs it starts, run one after another on the same decks
// (the decks are caught by a stand-in nec2c that copies them aside), so the
// program's own share shows: within 1.2x, and at most 5 runs. Over average
// ground, where each frequency costs the ground's integrals: the runs
// spread over the cores against one process for each whole sweep
// (ANTENNA_CALC_NEC2C_JOBS=1). A ratio is the median of each round's.
// A plain C program starting the same runs one after another (FLOOR) shows
// what any program pays for its own start and the waits: the program
// within 1.15x of it.
// Usage: model_bench PROGRAM NEC2C FLOOR [ROUNDS]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "timed_run.h"

namespace {

namespace fs = std::filesystem;

// The wall time in milliseconds, output to /dev/null.
double timed(const std::vector<std::string>& words, const std::vector<std::string>& extra_environment,
             const std::string& directory = {}) {
    static const int null_fd = open("/dev/null", O_WRONLY);
    return timed_run(words, null_fd, extra_environment, directory) / 1000;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM NEC2C FLOOR [ROUNDS]\n", argv[0]);
        return 2;
    }
    const std::string program = fs::absolute(argv[1]);
    const std::string nec2c = argv[2];
    const std::string floor = fs::absolute(argv[3]);
    const int rounds = argc > 4 ? std::max(3, std::atoi(argv[4])) : 15;
    // nec2c runs here where the program runs it: in memory when the system
    // offers a place (the program's own choice), so both write alike.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const fs::path root = std::getenv("TMPDIR") != nullptr && *std::getenv("TMPDIR") != '\0' ? fs::path(std::getenv("TMPDIR"))
                          : runtime != nullptr && *runtime != '\0' && access(runtime, W_OK | X_OK) == 0 ? fs::path(runtime)
                          : access("/dev/shm", W_OK | X_OK) == 0 ? fs::path("/dev/shm")
                          : fs::path("/tmp");
    const fs::path work = root / ("antenna-calc-model-bench." + std::to_string(getpid()));
    fs::create_directories(work / "decks");

    // The stand-in: keeps each deck it is given (a pipe or a file, read
    // once), then runs nec2c on its copy in the run's directory (nec2c
    // takes short file names only).
    const fs::path catcher = work / "catching-nec2c";
    {
        std::ofstream script(catcher);
        script << "#!/bin/sh\nn=$(ls '" << (work / "decks").string() << "' | wc -l)\ncp \"$2\" caught.nec\ncp caught.nec '"
               << (work / "decks").string() << "'/deck$n.nec\nexec '" << nec2c << "' -i caught.nec -o \"$4\"\n";
    }
    fs::permissions(catcher, fs::perms::owner_all);
    const std::vector<std::string> dipole = {program, "dipole", "14.2", "--model"};
    timed(dipole, {"ANTENNA_CALC_NEC2C=" + catcher.string()});
    std::vector<fs::path> decks;
    for (const auto& entry : fs::directory_iterator(work / "decks")) decks.push_back(entry.path());
    std::sort(decks.begin(), decks.end());

    std::vector<std::string> floor_words = {floor, nec2c, (work / "decks").string()};
    for (const fs::path& deck : decks) floor_words.push_back(deck.filename().string());
    std::vector<double> program_times;
    std::vector<double> floor_times;
    std::vector<double> nec2c_times;
    // Each round's program and floor against the same round's runs, which
    // come first in every other round: a machine whose speed drifts between
    // rounds, or that is slower for whatever follows a pause, weighs on
    // both sides alike.
    std::vector<double> ratios;
    std::vector<double> floor_ratios;
    std::vector<double> over_floor;  // the program's time over the floor's
    const auto nec2c_runs = [&] {
        double sum = 0;
        for (const fs::path& deck : decks) {
            sum += timed({nec2c, "-i", deck.filename().string(), "-o", "out.txt"}, {}, deck.parent_path().string());
        }
        return sum;
    };
    for (int round = 0; round < rounds; ++round) {
        const bool runs_first = round % 2 == 1;
        const double runs_before = runs_first ? nec2c_runs() : 0;
        program_times.push_back(timed(dipole, {"ANTENNA_CALC_NEC2C=" + nec2c}));
        floor_times.push_back(timed(floor_words, {}));
        nec2c_times.push_back(runs_first ? runs_before : nec2c_runs());
        ratios.push_back(program_times.back() / nec2c_times.back());
        floor_ratios.push_back(floor_times.back() / nec2c_times.back());
        over_floor.push_back(program_times.back() / floor_times.back());
    }
    const double nec2c_median = median_of(nec2c_times);
    const double ratio = median_of(ratios);
    const double floor_ratio = median_of(floor_ratios);
    const bool runs_met = decks.size() <= 5;
    std::printf("%-44s %10s %10s %8s  %s\n", "modelling (median of rounds, ms)", "program", "nec2c", "ratio", "target");
    std::printf("%-44s %10.1f %10.1f %8.3f  <= 1.2x %s\n", "dipole 14.2 --model, free space", median_of(program_times),
                nec2c_median, ratio, ratio <= 1.2 ? "met" : "MISSED");
    std::printf("%-44s %10.1f %10s %8.3f  of nec2c's time\n", "  the program's own time",
                median_of(program_times) - nec2c_median, "", ratio - 1);
    std::printf("%-44s %10.1f %10s %8.3f  (C, the same runs, no reading)\n", "  the floor", median_of(floor_times), "",
                floor_ratio);
    const double floor_multiple = median_of(over_floor);
    std::printf("%-44s %10s %10s %8.3f  <= 1.15x the floor %s\n", "  the program against the floor", "", "",
                floor_multiple, floor_multiple <= 1.15 ? "met" : "MISSED");
    std::printf("%-44s %10zu %10s %8s  <= 5 %s\n", "  nec2c runs", decks.size(), "", "", runs_met ? "met" : "MISSED");

    const std::vector<std::string> over_ground = {program, "dipole", "14.2", "--model", "--ground=average"};
    std::vector<double> spread;
    std::vector<double> single;
    const int ground_rounds = std::max(3, rounds / 5);
    for (int round = 0; round < ground_rounds; ++round) {
        spread.push_back(timed(over_ground, {"ANTENNA_CALC_NEC2C=" + nec2c}));
        single.push_back(timed(over_ground, {"ANTENNA_CALC_NEC2C=" + nec2c, "ANTENNA_CALC_NEC2C_JOBS=1"}));
    }
    std::printf("%-44s %10.1f %10.1f %7.2fx  faster with %u cores\n", "dipole 14.2 --model, average ground",
                median_of(spread), median_of(single), median_of(single) / median_of(spread), std::thread::hardware_concurrency());
    fs::remove_all(work);
    return 0;
}
