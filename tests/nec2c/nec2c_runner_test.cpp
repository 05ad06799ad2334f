// Running nec2c: the real one on small decks, and fake ones for every way a
// run can go (a private directory for a session's runs, failures with
// their reasons, a missing program, a hang past the time limit, runs side
// by side in deck order), each with the deck on a pipe and the output in an
// in-memory file, and with both as files in the directory; the fixture
// checks after each test that no directory is left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "nec2c/run_ids.h"
#include "support/runner_fixture.h"

// A run's output in a failed check, as its text.
void PrintTo(const RunOutput& output, std::ostream* stream) {
    *stream << ::testing::PrintToString(std::string(output.text()));
}

namespace {

using std::chrono::steady_clock;

// The processor time this process has used.
std::chrono::microseconds processor_time() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

constexpr const char* kRealNec2c = "/usr/bin/nec2c";

class RealNec2cTest : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        if (access(kRealNec2c, X_OK) != 0) GTEST_SKIP() << kRealNec2c << " is not installed (apt install nec2c)";
    }
};

// Found on PATH, and the same output whether it comes through an in-memory
// file or a file in the directory.
TEST_F(RealNec2cTest, ModelsADipoleFoundOnThePath) {
    RunOptions options = options_for("");
    const std::vector<Nec2cResult> in_memory = run_nec2c({dipole_deck()}, options);
    options.transport = RunTransport::files;
    const std::vector<Nec2cResult> filed = run_nec2c({dipole_deck()}, options);
    ASSERT_EQ(in_memory.size(), 1U);
    ASSERT_TRUE(in_memory[0].ok()) << in_memory[0].error;
    ASSERT_TRUE(filed[0].ok()) << filed[0].error;
    EXPECT_NE(in_memory[0].output.text().find("ANTENNA INPUT PARAMETERS"), std::string::npos)
        << in_memory[0].output.text();
    // The run times nec2c prints are the only lines that may differ.
    const auto without_times = [](std::string_view output) {
        std::istringstream lines{std::string(output)};
        std::string kept;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("TIME") == std::string::npos) kept += line + '\n';
        }
        return kept;
    };
    EXPECT_EQ(without_times(in_memory[0].output.text()), without_times(filed[0].output.text()));
}

TEST_F(RealNec2cTest, ASweepSplitAcrossDecksComesBackInDeckOrder) {
    const std::vector<std::string> frequencies = {"7.1", "14.2", "21.2", "28.5", "3.6"};
    const std::vector<std::string> shown = {"7.1000E+00", "1.4200E+01", "2.1200E+01", "2.8500E+01", "3.6000E+00"};
    std::vector<std::string> decks;
    for (const std::string& frequency : frequencies) decks.push_back(dipole_deck(frequency));
    const std::vector<Nec2cResult> results = run_nec2c(decks, options_for(kRealNec2c));
    ASSERT_EQ(results.size(), decks.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        ASSERT_TRUE(results[i].ok()) << i << ": " << results[i].error;
        EXPECT_NE(results[i].output.text().find("FREQUENCY : " + shown[i] + " MHz"), std::string::npos) << i;
    }
}

TEST_F(RealNec2cTest, ItsErrorComesBackAsOneLine) {
    const std::vector<Nec2cResult> results = run_nec2c({dipole_deck("14.2", 9)}, options_for(kRealNec2c));
    EXPECT_EQ(results[0].status, Nec2cStatus::failed);
    EXPECT_EQ(results[0].error, "nec2c stopped with status 255: \"NO SEGMENT HAS AN ITAG OF 9\"");
}

// nec2c refuses file names longer than a few dozen characters: the runs
// give it short ones in its own directory, however deep TMPDIR is.
TEST_F(RealNec2cTest, ADeepTemporaryDirectoryIsNoTrouble) {
    const std::string deep = scratch_ + "/" + std::string(100, 'd') + "/" + std::string(100, 'e');
    std::filesystem::create_directories(deep);
    RunOptions options = options_for(kRealNec2c);
    options.temporary_root = deep;
    const std::vector<Nec2cResult> results = run_nec2c({dipole_deck()}, options);
    EXPECT_TRUE(results[0].ok()) << results[0].error;
    EXPECT_EQ(names_in(deep), std::vector<std::string>{});
}

class Nec2cRunnerTest : public RunnerFixture, public testing::WithParamInterface<RunTransport> {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        transport_ = GetParam();
    }
    bool in_memory() const { return transport_ == RunTransport::automatic; }
};

INSTANTIATE_TEST_SUITE_P(, Nec2cRunnerTest, testing::Values(RunTransport::automatic, RunTransport::files),
                         [](const testing::TestParamInfo<RunTransport>& info) {
                             return info.param == RunTransport::automatic ? "in_memory" : "files";
                         });

// What a run's process finds: the session's directory under the root, mode
// 0700, with nothing of the program's in it when the deck comes on a pipe,
// the deck and the output alone when they are files; standard input from
// /dev/null; a process group of its own; none of the program's other
// descriptors; the arguments nec2c takes.
TEST_P(Nec2cRunnerTest, EachRunHasAPrivateDirectoryAndAPlainStart) {
    // A descriptor of the program's left open across exec, above the ones a
    // run is given.
    const int opened = open("/dev/null", O_RDONLY);
    const int stray = fcntl(opened, F_DUPFD, 7);
    close(opened);
    ASSERT_GE(stray, 7);
    const std::string program = fake_nec2c("nec2c", kRunIds + "stray=" + std::to_string(stray) + R"sh(
{
  if [ -e /proc/$SELF/fd/$stray ]; then echo "stray inherited"; else echo "stray closed"; fi
  echo "arguments $*"
  echo "directory $(pwd)"
  echo "mode $(stat -c %a .)"
  echo "holds $(ls | tr '\n' ' ')"
  echo "input $(readlink /proc/self/fd/0)"
  echo "group $GROUP $SELF"
  cat "$2"
} > "$4")sh");
    const std::string other_root = scratch_ + "/other";
    std::filesystem::create_directory(other_root);
    struct Case {
        std::string option_root;  // empty: TMPDIR
        std::string expected_root;
    };
    for (const Case& c : {Case{"", temporary_root_}, Case{other_root, other_root}}) {
        RunOptions options = options_for(program);
        options.temporary_root = c.option_root;
        options.parallel = 1;
        const std::vector<Nec2cResult> results = run_nec2c({"CM one\nEN\n", "CM two\nEN\n"}, options);
        ASSERT_EQ(results.size(), 2U);
        std::vector<std::string> directories;
        for (std::size_t i = 0; i < results.size(); ++i) {
            ASSERT_TRUE(results[i].ok()) << results[i].error;
            std::istringstream lines{std::string(results[i].output.text())};
            std::string stray_line, arguments, directory, mode, holds, input, group;
            for (std::string* line : {&stray_line, &arguments, &directory, &mode, &holds, &input, &group}) {
                std::getline(lines, *line);
            }
            const std::string deck((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
            const std::string run = std::to_string(i + 1);
            EXPECT_EQ(stray_line, "stray closed");
            EXPECT_EQ(arguments, in_memory() ? "arguments -i /dev/fd/4 -o /dev/fd/3"
                                            : "arguments -i deck" + run + ".nec -o deck" + run + ".out");
            // The output file is open by then; the earlier run's files are gone.
            EXPECT_EQ(holds, in_memory() ? "holds " : "holds deck" + run + ".nec deck" + run + ".out ");
            EXPECT_TRUE(directory.starts_with("directory " + c.expected_root + "/antenna-calc-nec.")) << directory;
            const std::string pattern = "directory " + c.expected_root + "/antenna-calc-nec.XXXXXX";
            EXPECT_EQ(directory.size(), pattern.size());
            EXPECT_EQ(mode, "mode 700");
            EXPECT_EQ(input, "input /dev/null");
            std::istringstream ids(group.substr(6));
            std::string group_id, process_id;
            ids >> group_id >> process_id;
            EXPECT_EQ(group_id, process_id) << group;
            EXPECT_EQ(deck, i == 0 ? "CM one\nEN\n" : "CM two\nEN\n");
            directories.push_back(directory);
        }
        EXPECT_EQ(directories[0], directories[1]) << "one directory for the runs";
        EXPECT_EQ(names_in(c.expected_root), std::vector<std::string>{});
    }
    close(stray);
}

// A program started with its standard input and output closed makes its
// pipes and files on the descriptors a run is given as its own (0 to 4): the
// run still gets its deck and gives its output.
TEST_P(Nec2cRunnerTest, LowDescriptorsFreeAtTheStart) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const RunOptions options = options_for(fake_nec2c("nec2c", "cat \"$2\" > \"$4\""));
    EXPECT_EXIT(
        {
            close(STDIN_FILENO);
            close(STDOUT_FILENO);
            const std::vector<Nec2cResult> results = run_nec2c({"CM low\nEN\n"}, options);
            if (!results[0].ok()) {
                std::fprintf(stderr, "%s\n", results[0].error.c_str());
                _exit(1);
            }
            std::fprintf(stderr, "%s\n", std::string(results[0].output.text()).c_str());
            _exit(results[0].output.text().starts_with("CM low\nEN\n") ? 0 : 2);
        },
        testing::ExitedWithCode(0), "CM low");
}

// The runs of one session share its directory, made at the first run and
// gone with the session; another session has its own.
TEST_P(Nec2cRunnerTest, ASessionKeepsOneDirectoryUntilItEnds) {
    const std::string program = fake_nec2c("nec2c", "pwd > \"$4\"");
    std::string first;
    {
        Nec2cSession session(options_for(program));
        EXPECT_EQ(leftovers(), std::vector<std::string>{}) << "nothing before the first run";
        first = session.run({"CM\nEN\n"})[0].output.text();
        EXPECT_EQ(leftovers().size(), 1U);
        EXPECT_EQ(session.run({"CM\nEN\n", "CM\nEN\n"})[1].output, first);
    }
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
    EXPECT_NE(run_nec2c({"CM\nEN\n"}, options_for(program))[0].output, first);
}

// A deck larger than a pipe holds goes to the run as a file, whole.
TEST_P(Nec2cRunnerTest, ADeckTooBigForAPipeGoesAsAFile) {
    const std::string program = fake_nec2c("nec2c", "{ echo \"$2\"; cat \"$2\"; } > \"$4\"");
    std::string deck;
    while (deck.size() < 300'000) deck += "CM a comment line of a long deck\n";
    deck += "EN\n";
    const std::vector<Nec2cResult> results = run_nec2c({deck}, options_for(program));
    ASSERT_TRUE(results[0].ok()) << results[0].error;
    EXPECT_EQ(results[0].output, "deck1.nec\n" + deck);
}

// An output many times what a pipe holds comes back whole, the run never
// waiting on this program to take it.
TEST_P(Nec2cRunnerTest, ALargeOutputComesBackWhole) {
    const std::string program =
        fake_nec2c("nec2c", "deck=$(cat \"$2\"); i=0\n"
                            "while [ $i -lt 16 ]; do printf '%s\\n' \"$deck\"; i=$((i + 1)); done > \"$4\"\n"
                            "echo end >> \"$4\"");
    std::string deck = "CM ";
    deck.append(65'000, 'x');
    deck += "\nEN\n";
    std::string expected;
    for (int copy = 0; copy < 16; ++copy) expected += deck;
    expected += "end\n";
    RunOptions options = options_for(program);
    options.time_limit = std::chrono::seconds(20);
    const std::vector<Nec2cResult> results = run_nec2c({deck, deck}, options);
    for (const Nec2cResult& result : results) {
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.output.text().size(), expected.size());
        EXPECT_TRUE(result.output == expected);
    }
}

TEST_P(Nec2cRunnerTest, EachWayOfFailingGivesItsOneLine) {
    struct Case {
        const char* what;
        std::string body;
        Nec2cStatus status;
        std::string error;
        std::string output;  // when ok
    };
    const Case cases[] = {
        {"status 255 with the reason at the end of the output file",
         "printf '  DATA CARD No:   1 EX\\n\\n  SEGMENT DATA ERROR' > \"$4\"; exit 255", Nec2cStatus::failed,
         "nec2c stopped with status 255: \"SEGMENT DATA ERROR\"", ""},
        {"the reason on standard error", "echo 'nec2c: Error reading input file - aborting' >&2; exit 253",
         Nec2cStatus::failed, "nec2c stopped with status 253: \"Error reading input file - aborting\"", ""},
        {"the reason on standard output", "echo 'no memory left'; exit 1", Nec2cStatus::failed,
         "nec2c stopped with status 1: \"no memory left\"", ""},
        {"no reason at all", "exit 4", Nec2cStatus::failed, "nec2c stopped with status 4", ""},
        {"more than a pipe holds on standard error before the reason",
         "{ head -c 300000 /dev/zero | tr '\\0' 'x' | fold -w 80; echo; } >&2; echo 'nec2c: the end' >&2; exit 3",
         Nec2cStatus::failed, "nec2c stopped with status 3: \"the end\"", ""},
        {"killed by a signal", "ulimit -t 1; while :; do :; done", Nec2cStatus::failed, "nec2c was ended by signal 9 (SIGKILL)", ""},
        {"status 0 without the output file", "exit 0", Nec2cStatus::failed,
         "nec2c ended without writing its output file", ""},
        {"status 0 with chatter on standard error is a good run", "echo chatter >&2; echo figures > \"$4\"",
         Nec2cStatus::ok, "", "figures\n"},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string program = fake_nec2c("nec2c-" + std::to_string(++number), c.body);
        const std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n"}, options_for(program));
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].status, c.status) << c.what;
        EXPECT_EQ(results[0].error, c.error) << c.what;
        EXPECT_EQ(results[0].output, c.output) << c.what;
        EXPECT_EQ(leftovers(), std::vector<std::string>{}) << c.what;
    }
}

TEST_P(Nec2cRunnerTest, AProgramThatIsNotThere) {
    const std::string absent = scratch_ + "/absent";
    std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n", "CM\nEN\n"}, options_for(absent));
    ASSERT_EQ(results.size(), 2U);
    for (const Nec2cResult& result : results) {
        EXPECT_EQ(result.status, Nec2cStatus::not_found);
        EXPECT_EQ(result.error, "cannot run \"" + absent + "\": No such file or directory");
    }

    // Left to find it, with ANTENNA_CALC_NEC2C naming nothing.
    setenv(kNec2cVariable, absent.c_str(), 1);
    results = run_nec2c({"CM\nEN\n"}, options_for(""));
    EXPECT_EQ(results[0].status, Nec2cStatus::not_found);
    EXPECT_EQ(results[0].error, nec2c_missing_message(locate_nec2c()));
    EXPECT_NE(results[0].error.find("apt install nec2c"), std::string::npos);

    // ANTENNA_CALC_NEC2C naming a program is the one run.
    setenv(kNec2cVariable, fake_nec2c("my-nec2c", "echo mine > \"$4\"").c_str(), 1);
    results = run_nec2c({"CM\nEN\n"}, options_for(""));
    EXPECT_EQ(results[0].output, "mine\n") << results[0].error;
}

TEST_P(Nec2cRunnerTest, AFileThatMayNotBeRun) {
    const std::string program = fake_nec2c("nec2c", "exit 0");
    chmod(program.c_str(), 0644);
    const std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n"}, options_for(program));
    EXPECT_EQ(results[0].status, Nec2cStatus::failed);
    EXPECT_EQ(results[0].error, "cannot run \"" + program + "\": Permission denied");
}

TEST_P(Nec2cRunnerTest, AnUnusableTemporaryRoot) {
    RunOptions options = options_for(fake_nec2c("nec2c", "exit 0"));
    // Quoted, with a newline in the name escaped: the message stays one line.
    options.temporary_root = scratch_ + "/missing\nline";
    const std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n"}, options);
    EXPECT_EQ(results[0].status, Nec2cStatus::failed);
    EXPECT_EQ(results[0].error,
              "cannot make a temporary directory in \"" + scratch_ + "/missing\\nline\": No such file or directory");
}

TEST_P(Nec2cRunnerTest, NoDecksNoRuns) {
    EXPECT_TRUE(run_nec2c({}, options_for(scratch_ + "/absent")).empty());
}

// A hang is killed at the time limit with whatever it started, even when
// that holds the console pipe open or the hang closed it.
TEST_P(Nec2cRunnerTest, AHangIsStoppedAtTheTimeLimit) {
    const std::string started = scratch_ + "/started";
    struct Case {
        const char* what;
        std::string body;
    };
    const Case cases[] = {
        {"sleeping", kRunIds + "echo $SELF >> " + started + "; exec sleep 60"},
        {"a child holding the pipe", "sh -c '" + kRunIds + "echo $SELF >> " + started + "; exec sleep 60' & wait"},
        {"with its output closed", kRunIds + "exec >/dev/null 2>&1; echo $SELF >> " + started + "; exec sleep 60"},
    };
    int number = 0;
    for (const Case& c : cases) {
        std::filesystem::remove(started);
        RunOptions options = options_for(fake_nec2c("nec2c-" + std::to_string(++number), c.body));
        options.time_limit = std::chrono::seconds(1);
        const auto start = steady_clock::now();
        const auto processor_at_start = processor_time();
        const std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n"}, options);
        const auto took = steady_clock::now() - start;
        // The waiting sleeps.
        EXPECT_LT(processor_time() - processor_at_start, std::chrono::milliseconds(200)) << c.what;
        EXPECT_EQ(results[0].status, Nec2cStatus::timed_out) << c.what;
        EXPECT_EQ(results[0].error, "nec2c took longer than 1 s") << c.what;
        EXPECT_GE(took, std::chrono::seconds(1)) << c.what;
        EXPECT_LT(took, std::chrono::seconds(5)) << c.what;
        const std::vector<pid_t> pids = pids_in(started);
        ASSERT_EQ(pids.size(), 1U) << c.what;
        EXPECT_TRUE(process_gone(pids[0])) << c.what;
        EXPECT_EQ(leftovers(), std::vector<std::string>{}) << c.what;
    }
}

// A run that ends well but leaves something running that holds the console
// pipe is done when it ends, and what it left is stopped, in its process
// group or in a session of its own; a run beside it goes on undisturbed.
TEST_P(Nec2cRunnerTest, ARunIsDoneWhenNec2cEnds) {
    const std::string started = scratch_ + "/started";
    struct Case {
        const char* what;
        std::string leaves;
    };
    const Case cases[] = {
        {"in its group", "sh -c '" + kRunIds + "echo $SELF > " + started + "; exec sleep 60' &\n"
                         "while [ ! -s " + started + " ]; do sleep 0.05; done"},
        {"in a session of its own",
         "setsid sh -c '" + kRunIds + "echo $SELF > " + started + "; exec sleep 60' </dev/null >/dev/null 2>&1 &\n"
         "while [ ! -s " + started + " ]; do sleep 0.05; done"},
    };
    int number = 0;
    for (const Case& c : cases) {
        std::filesystem::remove(started);
        const std::string program =
            fake_nec2c("nec2c-" + std::to_string(++number),
                       "if [ \"$(cat \"$2\")\" = slow ]; then sleep 1; echo slow > \"$4\"; exit 0; fi\n" + c.leaves +
                           "\necho figures > \"$4\"; exit 0");
        const auto start = steady_clock::now();
        const std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n", "slow"}, options_for(program));
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(5)) << c.what;
        EXPECT_EQ(results[0].output, "figures\n") << c.what << ": " << results[0].error;
        EXPECT_EQ(results[1].output, "slow\n") << c.what << ": " << results[1].error;
        const std::vector<pid_t> pids = pids_in(started);
        ASSERT_EQ(pids.size(), 1U) << c.what;
        EXPECT_TRUE(process_gone(pids[0])) << c.what;
    }
}

// The first run that fails decides its batch: the runs beside it are
// stopped at once rather than left to their time limits, the decks not yet
// run are not run, and every deck without a result is given that failure.
TEST_P(Nec2cRunnerTest, TheFirstFailureStopsTheBatch) {
    const std::string started = scratch_ + "/started";
    const std::string program = fake_nec2c("nec2c", kRunIds + "echo $SELF >> " + started + R"sh(
case "$(cat "$2")" in
  good) echo figures > "$4" ;;
  bad) sleep 0.3; echo 'nec2c: the bad one' >&2; exit 3 ;;
  *) exec sleep 30 ;;
esac)sh");
    RunOptions options = options_for(program);
    options.parallel = 3;
    options.time_limit = std::chrono::seconds(20);
    const auto start = steady_clock::now();
    const std::vector<Nec2cResult> results = run_nec2c({"good", "hang", "bad", "hang", "hang", "good"}, options);
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(results.size(), 6U);
    EXPECT_EQ(results[0].output, "figures\n") << results[0].error;
    for (std::size_t deck = 1; deck < results.size(); ++deck) {
        EXPECT_EQ(results[deck].status, Nec2cStatus::failed) << deck;
        EXPECT_EQ(results[deck].error, "nec2c stopped with status 3: \"the bad one\"") << deck;
    }
    const std::vector<pid_t> pids = pids_in(started);
    EXPECT_EQ(pids.size(), 4U) << "the decks after the failure are not run";
    for (const pid_t pid : pids) EXPECT_TRUE(process_gone(pid));
}

// Runs go side by side, never more at once than asked, and the results
// come back in deck order though the runs end in another.
TEST_P(Nec2cRunnerTest, RunsSideBySideKeepTheirOrder) {
    const std::string running = scratch_ + "/running";
    std::filesystem::create_directory(running);
    // Each run notes how many are under way a moment after it starts, then
    // takes as long as its deck says.
    const std::string program = fake_nec2c("nec2c", kRunIds + "deck=\"$2\"; out=\"$4\"\n"
                                                    "touch " + running + "/$SELF\n"
                                                    "sleep 0.3\n"
                                                    "alongside=$(ls " + running + " | wc -l)\n"
                                                    "read delay name < \"$deck\"\n"
                                                    "sleep \"$delay\"\n"
                                                    "rm " + running + "/$SELF\n"
                                                    "echo \"$name $alongside\" > \"$out\"\n");
    const std::vector<std::string> decks = {"0.6 first", "0.2 second", "0 third", "0.4 fourth", "0 fifth", "0 sixth"};
    for (const unsigned parallel : {2U, 3U}) {
        RunOptions options = options_for(program);
        options.parallel = parallel;
        const std::vector<Nec2cResult> results = run_nec2c(decks, options);
        ASSERT_EQ(results.size(), decks.size());
        unsigned most_alongside = 0;
        for (std::size_t i = 0; i < decks.size(); ++i) {
            ASSERT_TRUE(results[i].ok()) << i << ": " << results[i].error;
            std::istringstream line{std::string(results[i].output.text())};
            std::string name;
            unsigned alongside = 0;
            line >> name >> alongside;
            EXPECT_EQ(name, decks[i].substr(decks[i].find(' ') + 1)) << "deck " << i;
            EXPECT_LE(alongside, parallel) << "deck " << i;
            most_alongside = std::max(most_alongside, alongside);
        }
        EXPECT_EQ(most_alongside, parallel);
    }
}

// The processors a process may run on, as /proc lists them.
std::string allowed_processors(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Cpus_allowed_list:")) return line;
    }
    return "no list";
}

// A run that goes alone starts on this program's processor, but neither it
// nor the program stays held there: each may run wherever the program
// could before; nor are runs side by side.
TEST_P(Nec2cRunnerTest, NoRunNorTheProgramIsHeldToOneProcessor) {
    const std::string allowed = allowed_processors("self");
    ASSERT_NE(allowed, "no list");
    // Read once the run has surely been let go.
    const std::string program = fake_nec2c("nec2c", kRunIds + "sleep 0.2; grep Cpus_allowed_list: /proc/$SELF/status > \"$4\"");
    for (const unsigned parallel : {1U, 2U}) {
        RunOptions options = options_for(program);
        options.parallel = parallel;
        for (const Nec2cResult& result : run_nec2c({"CM\nEN\n", "CM\nEN\n"}, options)) {
            ASSERT_TRUE(result.ok()) << result.error;
            EXPECT_EQ(result.output, allowed + "\n") << parallel << " at a time";
        }
        EXPECT_EQ(allowed_processors("self"), allowed) << parallel << " at a time";
    }
}

// On a terminal, the line shows once the runs have gone half a second,
// even before any has ended, is rewritten as they end, and is gone after.
TEST_P(Nec2cRunnerTest, TheProgressLineOnATerminal) {
    PseudoTerminal terminal;
    RunOptions options = options_for(fake_nec2c("nec2c", "sleep 0.7; echo figures > \"$4\""));
    options.parallel = 1;
    options.progress_fd = terminal.slave();
    const std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n", "CM\nEN\n"}, options);
    EXPECT_TRUE(results[0].ok() && results[1].ok());
    const std::string screen = terminal.received();
    EXPECT_EQ(screen.find("\rmodelling with nec2c: 0 of 2 runs\rmodelling with nec2c: 1 of 2 runs"), 0U) << screen;
    const ScreenRow row = row_after(screen);
    EXPECT_EQ(row.cells.find_first_not_of(' '), std::string::npos) << "left on the screen: " << row.cells;
    EXPECT_EQ(row.column, 0U);

    // Quick runs show nothing.
    options.program = fake_nec2c("quick-nec2c", "echo figures > \"$4\"");
    run_nec2c({"CM\nEN\n", "CM\nEN\n"}, options);
    EXPECT_EQ(terminal.received(), "");
}

}  // namespace

namespace {

// The most this process has held in memory at once, in kB.
long peak_resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return -1;
}

// A run that floods its console or its output file costs this program no
// more than a fixed amount, and the run fails with its reason. The floods
// are finite and the fakes limit their own files too, so that a regression
// fails the test rather than filling the machine's memory. Each case runs
// in a forked child, whose peak memory starts at the fork.
TEST_P(Nec2cRunnerTest, AFloodIsBounded) {
    GTEST_FLAG_SET(death_test_style, "fast");
    struct Case {
        const char* what;
        std::string body;
        std::string error;
    };
    const std::string limit_error = "nec2c wrote more than 8 MiB into its output file";
    const Case cases[] = {
        {"128 MiB on standard output", "head -c 134217728 /dev/zero; echo 'nec2c: the end' >&2; exit 3",
         "nec2c stopped with status 3: \"the end\""},
        {"128 MiB in one line on standard error",
         "head -c 134217728 /dev/zero | tr '\\0' x >&2; echo; echo 'nec2c: the end'; exit 3",
         "nec2c stopped with status 3: \"the end\""},
        {"the output file past the limit", "ulimit -f 65536 2>/dev/null; yes 0123456789 > \"$4\"", limit_error},
        {"the output file past the limit, SIGXFSZ ignored",
         "ulimit -f 65536 2>/dev/null; trap '' XFSZ; yes 0123456789 > \"$4\"; exit 0", limit_error},
    };
    int number = 0;
    for (const Case& c : cases) {
        const RunOptions options = options_for(fake_nec2c("nec2c-" + std::to_string(++number), c.body));
        EXPECT_EXIT(
            {
                const long before = peak_resident_kb();
                const std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n"}, options);
                const long grown = peak_resident_kb() - before;
                std::fprintf(stderr, "[%s] grown by %ld kB\n", results[0].error.c_str(), grown);
                _exit(results[0].error == c.error && grown < 32 * 1024 ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << c.what;
        EXPECT_EQ(leftovers(), std::vector<std::string>{}) << c.what;
    }
}

// A run that leaves something behind to truncate or rewrite its output
// file after the program has taken it changes nothing of the output, and
// cannot kill the program with SIGBUS through a mapping.
TEST_P(Nec2cRunnerTest, AnOutputChangedAfterTheRunStaysAsItWas) {
    const std::string done = scratch_ + "/done";
    const std::string program =
        fake_nec2c("nec2c", "out=\"$4\"; case \"$out\" in /*) ;; *) out=\"$(pwd)/$out\";; esac\n"
                            "head -c 100000 /dev/zero | tr '\\0' x > \"$4\"\n"
                            "setsid sh -c \"exec 3>>'$out'; sleep 0.3; truncate -s 0 /dev/fd/3; touch " +
                            done + "\" </dev/null >/dev/null 2>&1 &\n"
                            "exit 0");
    const std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n"}, options_for(program));
    ASSERT_TRUE(results[0].ok()) << results[0].error;
    poll(nullptr, 0, 600);
    EXPECT_EQ(results[0].output.text(), std::string(100000, 'x'));
}

}  // namespace
