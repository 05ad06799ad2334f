// The staged installation: every file where it belongs, the installed
// program's command line answered without a terminal, and the program
// starts in a terminal, shows the main menu and ends on "7".
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "elf_sections.h"
#include "pty_session.h"

namespace {

// The command-line tests start the installed program as a child process through
// run_without_terminal and compare its exit status and streams with fixed text. The documentation
// tests take what the program itself says, in its help or in its refusals, and search the manual
// and the README for the same words. The last test drives the program through a PtySession,
// because the menus need a terminal. The tests share only these two constant paths, so each can
// run alone and in any order.
const std::string kStage = INSTALL_STAGE;
const std::string kProgram = ANTENNA_CALC_PATH;

// One run with no terminal at all: standard input from /dev/null, standard
// output and error to pipes (or output to `output_file`).
struct Finished {
    int status = -1;  // exit status; -1 when it did not exit by itself
    std::string output;
    std::string error;
};

// Forks, points the child's three standard streams at /dev/null and the pipes, and collects both
// outputs until each reaches its end. When the pipes cannot be made the result keeps its defaults:
// status -1 and empty texts.
Finished run_without_terminal(const std::vector<std::string>& arguments, const char* output_file = nullptr) {
    int output_pipe[2];
    int error_pipe[2];
    if (pipe(output_pipe) != 0 || pipe(error_pipe) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        const int input = open("/dev/null", O_RDONLY);
        // With an output file nothing is written to the output pipe, so finished.output stays
        // empty and the parent sees that pipe end at once.
        const int output = output_file != nullptr ? open(output_file, O_WRONLY) : output_pipe[1];
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(error_pipe[1], STDERR_FILENO);
        // Keeps the spare pipe ends, and whatever else the test runner has open below 256, out of
        // the program; only descriptors 0 to 2 pass on.
        for (int fd = 3; fd < 256; ++fd) close(fd);
        std::vector<char*> argv;
        std::string program = kProgram;
        argv.push_back(program.data());
        // execve takes pointers to writable characters, so the arguments are copied first. The
        // copies must not be resized or moved once argv holds their addresses.
        std::vector<std::string> words = arguments;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        char term[] = "TERM=xterm-256color";
        // TERM is the whole environment, so a variable such as ANTENNA_CALC_SOUND set in the
        // tester's shell cannot change a result.
        char* environment[] = {term, nullptr};
        execve(program.c_str(), argv.data(), environment);
        // Reached only when execve fails. _exit leaves without flushing buffers or running exit
        // handlers inherited from the test runner, and 127 differs from the statuses 0, 1 and 2
        // that the tests expect.
        _exit(127);
    }
    // The parent has to give up its write ends, or its reads would never see the end of the pipes
    // after the child has gone.
    close(output_pipe[1]);
    close(error_pipe[1]);
    Finished finished;
    pollfd watched[2] = {{output_pipe[0], POLLIN, 0}, {error_pipe[0], POLLIN, 0}};
    int open_pipes = 2;
    // Both pipes are watched together, so a child that fills one while the other is silent is not
    // left blocked. The 5000 ms limit is for one silent wait, not for the whole run; output that
    // keeps coming starts it afresh.
    while (open_pipes > 0 && poll(watched, 2, 5000) > 0) {
        for (int i = 0; i < 2; ++i) {
            // A pipe whose writer has closed reports POLLHUP even though only POLLIN was asked
            // for. Testing for nonzero revents therefore still leads to the read that returns 0
            // and closes it.
            if (watched[i].fd < 0 || watched[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = read(watched[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                close(watched[i].fd);
                // poll ignores an entry with a negative descriptor, so a finished pipe can stay in
                // the array while the other is read.
                watched[i].fd = -1;
                --open_pipes;
                continue;
            }
            (i == 0 ? finished.output : finished.error).append(buffer, static_cast<std::size_t>(got));
        }
    }
    for (const pollfd& watch : watched) {
        if (watch.fd >= 0) close(watch.fd);
    }
    int status = 0;
    // Pipes still open here mean that poll timed out or failed. The child is killed so that
    // waitpid cannot hang, and since a killed child did not exit by itself, the status stays -1
    // and fails any comparison with an expected status.
    if (open_pipes > 0) kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) finished.status = WEXITSTATUS(status);
    return finished;
}

// A file that cannot be opened gives an empty string, not an error, so callers whose checks depend
// on the text assert first that it is not empty.
std::string file_text(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// stat follows symbolic links, so a link to a regular file counts as one. The executable test
// looks at the owner's permission bit, not at whether the user running the tests may execute the
// file.
bool is_file(const std::string& path, bool executable = false) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return !executable || (info.st_mode & S_IXUSR) != 0;
}

TEST(InstalledFiles, AreWhereTheyBelong) {
    EXPECT_TRUE(is_file(kStage + "/usr/local/bin/antenna-calc", true));
    EXPECT_TRUE(is_file(kStage + "/usr/local/share/man/man1/antenna-calc.1.gz") ||
                is_file(kStage + "/usr/local/share/man/man1/antenna-calc.1"));
    EXPECT_TRUE(is_file(kStage + "/usr/local/share/doc/antenna-calc/README.md"));
    EXPECT_TRUE(is_file(kStage + "/usr/local/share/doc/antenna-calc/LICENSE"));
    // The picture the README shows, beside it as the README names it.
    EXPECT_TRUE(is_file(kStage + "/usr/local/share/doc/antenna-calc/docs/dipole-14.2-swr.png"));
    EXPECT_TRUE(is_file(kStage + "/usr/local/share/icons/hicolor/scalable/apps/antenna-calc.svg"));
    EXPECT_TRUE(is_file(kStage + "/usr/local/share/bash-completion/completions/antenna-calc"));
}

// The installed program is stripped: no symbol table and no debug sections
// (yet a real program, with its code). The build tree's copy keeps its
// debug information when the build type gives it one.
TEST(InstalledFiles, TheProgramIsStrippedAndTheBuiltOneIsNot) {
    const auto installed = elf_section_names(kProgram);
    // Stops the test here, because the loop below dereferences the optional.
    ASSERT_TRUE(installed.has_value()) << kProgram;
    for (const std::string& name : *installed) {
        EXPECT_FALSE(name.starts_with(".debug_")) << name;
        EXPECT_NE(name, ".symtab");
    }
    // An empty list of names would pass the loop above without a single check; this line makes it
    // fail.
    EXPECT_NE(std::ranges::find(*installed, ".text"), installed->end());
    if (BUILT_WITH_DEBUG_INFO) {
        const auto built = elf_section_names(BUILT_PROGRAM_PATH);
        ASSERT_TRUE(built.has_value()) << BUILT_PROGRAM_PATH;
        EXPECT_NE(std::ranges::find(*built, ".debug_info"), built->end());
        EXPECT_NE(std::ranges::find(*built, ".symtab"), built->end());
    }
}

// The desktop entry opens the program in a terminal and files it with the
// hamradio tools.
TEST(InstalledFiles, DesktopEntryRunsTheProgramInATerminal) {
    const std::string entry = file_text(kStage + "/usr/local/share/applications/antenna-calc.desktop");
    ASSERT_FALSE(entry.empty());
    // The newlines on both sides pin the whole line: Exec=antenna-calc followed by an argument
    // would not match.
    for (const char* line : {"\nExec=antenna-calc\n", "\nTerminal=true\n", "\nIcon=antenna-calc\n"}) {
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    }
    EXPECT_NE(entry.find("\nComment="), std::string::npos);
    const std::size_t categories = entry.find("\nCategories=");
    ASSERT_NE(categories, std::string::npos);
    // Cuts out the Categories line alone, so that HamRadio; elsewhere in the entry does not count.
    // The position found is that of the newline before the key, so the search for the line's end
    // starts one character later; otherwise it would find the same newline and give an empty
    // piece.
    EXPECT_NE(entry.substr(categories, entry.find('\n', categories + 1) - categories).find("HamRadio;"),
              std::string::npos);
}

// Help, version and usage errors need no terminal (a pipe, a package
// build); anything that starts the program goes on to need one.
TEST(InstalledProgram, AnswersItsCommandLineWithoutATerminal) {
    const std::string usage = "Usage: antenna-calc [OPTION...] [COMMAND ARGUMENT...]\n";
    const std::string no_terminal =
        "antenna-calc: standard input and output must be a terminal; "
        "for the commands that answer without one, see antenna-calc --help\n";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string output_starts_with;
        std::string error;
    };
    // Status 2 goes with a command line that is refused, status 1 with one that is accepted but
    // finds no terminal. That is why --sound=off alone gives 1 while --sound=loud gives 2.
    const Case cases[] = {
        {{}, 1, "", no_terminal},
        {{"--help"}, 0, usage, ""},
        {{"--version"}, 0, "antenna-calc " ANTENNA_CALC_VERSION "\n", ""},
        {{"--sound=off"}, 1, "", no_terminal},
        {{"--sound=loud"}, 2, "", "antenna-calc: --sound takes auto, device, bell or off, not \"loud\"\n"},
        {{"-x"}, 2, "", "antenna-calc: no option \"-x\"; antenna-calc --help lists the options\n"},
        // A command answers on standard output, with no terminal.
        {{"dipole", "14.2"}, 0, "Half-wave dipole: 14.2 MHz\nDESIGN FREQUENCY: 14.200 mhz.\n", ""},
        {{"--sound=off", "loop", "delta", "7.1"}, 0, "Quad or delta loop: delta, 7.1 MHz\n", ""},
        {{"dipole", "2500"}, 2, "", "antenna-calc dipole: frequency: \"2500\" is out of range (1 to 2000 MHz)\n"},
        {{"dipole"}, 2, "",
         "antenna-calc dipole: 0 arguments given; it takes FREQUENCY_MHZ (antenna-calc help dipole)\n"},
        {{"dipoles", "14.2"}, 2, "",
         "antenna-calc: no command \"dipoles\" (did you mean dipole?); antenna-calc --help lists the commands\n"},
        // Options after the command, a band, metric, JSON.
        {{"dipole", "20m", "--units=metric"}, 0, "Half-wave dipole: 14.175 MHz (20m band)\n", ""},
        {{"dipole", "14.2", "--format=json"}, 0, "{\"command\":\"dipole\",", ""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += "[" + argument + "] ";
        SCOPED_TRACE(shown);
        const Finished finished = run_without_terminal(c.arguments);
        EXPECT_EQ(finished.status, c.status);
        // Only the start of the output is compared, so a long report is known by its first line,
        // while the error text must match in full.
        EXPECT_EQ(finished.output.substr(0, c.output_starts_with.size()), c.output_starts_with);
        // Every output starts with an empty string, so the comparison above proves nothing in
        // these cases; here the output must really be empty.
        if (c.output_starts_with.empty()) {
            EXPECT_EQ(finished.output, "");
        }
        EXPECT_EQ(finished.error, c.error);
    }
    // The table checks only how this output begins; this line also rules out anything after it.
    EXPECT_EQ(run_without_terminal({"--version"}).output, "antenna-calc " ANTENNA_CALC_VERSION "\n")
        << "one line";
}

TEST(InstalledProgram, HelpThatCannotBeWrittenIsAnError) {
    // Opening /dev/full succeeds, but writing to it fails as on a full disk. The program has to
    // notice the failed write to end with 1 instead of 0.
    const Finished finished = run_without_terminal({"--help"}, "/dev/full");
    EXPECT_EQ(finished.status, 1);
    EXPECT_NE(finished.error.find("antenna-calc: cannot write"), std::string::npos) << finished.error;
}

// The help, the manual page and the README name the same options and
// sound choices (each as it is spelt there).
TEST(InstalledProgram, HelpManualAndReadmeAgreeOnTheOptions) {
    const std::string help = run_without_terminal({"--help"}).output;
    const std::string manual = file_text(MANUAL_SOURCE);
    const std::string readme = file_text(README_PATH);
    ASSERT_FALSE(manual.empty());
    ASSERT_FALSE(readme.empty());
    struct Named {
        const char* in_help;
        const char* in_manual;
        const char* in_readme;
    };
    // The blanks after a choice such as "off     " tie the match to the help's column of choices,
    // so a word like "offers" in running text does not count. The manual's column holds the page's
    // source, with its macros and escaped hyphens.
    const Named names[] = {
        {"-h, --help", ".BR \\-h \", \" \\-\\-help", "--help        # (or -h)"},
        {"-V, --version", ".BR \\-V \", \" \\-\\-version", "--version     # (or -V)"},
        {"--sound=WHEN", ".BI \\-\\-sound= when", "--sound=WHEN"},
        {"auto    ", ".B auto\n", "- `auto`"},
        {"device  ", ".B device\n", "- `device`"},
        {"bell    ", ".B bell\n", "- `bell`"},
        {"off     ", ".B off\n", "- `off`"},
        {"ANTENNA_CALC_SOUND", ".B ANTENNA_CALC_SOUND\n", "`ANTENNA_CALC_SOUND`"},
        {"--units=UNITS", ".BI \\-\\-units= units", "--units=UNITS"},
        {"imperial (", ".B imperial\n", "`imperial`"},
        {"or metric", ".B metric\n", "`metric`"},
        {"--format=FORM", ".BI \\-\\-format= form", "--format=FORM"},
        {"text (the default)", ".B text\n", "`text`"},
        {"or json", ".B json\n", "`json`"},
        {"ANTENNA_CALC_UNITS", ".B ANTENNA_CALC_UNITS\n", "`ANTENNA_CALC_UNITS`"},
    };
    for (const Named& name : names) {
        SCOPED_TRACE(name.in_help);
        EXPECT_NE(help.find(name.in_help), std::string::npos);
        EXPECT_NE(manual.find(name.in_manual), std::string::npos) << name.in_manual;
        EXPECT_NE(readme.find(name.in_readme), std::string::npos) << name.in_readme;
    }
}

// Every command the help lists is in the manual's list of commands (its
// name as the page spells it, hyphens escaped), and without its arguments
// shows its usage.
TEST(InstalledProgram, TheManualListsEveryCommandOfTheHelp) {
    const std::string help = run_without_terminal({"--help"}).output;
    const std::string manual = file_text(MANUAL_SOURCE);
    const std::size_t list = help.find("\nCommands:\n");
    ASSERT_NE(list, std::string::npos);
    std::vector<std::string> names;
    // 11 is the length of "\nCommands:\n", so this is the start of the first entry. The list ends
    // at the first line that does not begin with two blanks.
    std::size_t at = list + 11;
    while (at < help.size() && help.compare(at, 2, "  ") == 0) {
        const std::size_t end = help.find('\n', at);
        // An entry has exactly two blanks before its name; a third marks a line that continues the
        // entry above and names no command.
        if (help[at + 2] != ' ') {
            const std::string name = help.substr(at + 2, help.find(' ', at + 2) - at - 2);
            // A command listed on several successive lines is counted once.
            if (names.empty() || names.back() != name) names.push_back(name);
        }
        at = end + 1;
    }
    EXPECT_EQ(names.size(), 15U);  // every entry of the three menus
    for (const std::string& name : names) {
        std::string spelt;
        // The page writes q-match as q\-match, so the name is converted before the search.
        for (const char c : name) spelt += c == '-' ? std::string("\\-") : std::string(1, c);
        // The page puts quotation marks round the first macro argument when that holds blanks, so
        // both forms are tried. The macro in front keeps dipole from matching inside
        // reduced\-dipole, and the blank behind keeps it from matching a longer name that begins
        // the same way.
        const bool listed = manual.find(".BI " + spelt + " ") != std::string::npos ||
                            manual.find(".BI \"" + spelt + " ") != std::string::npos;
        EXPECT_TRUE(listed) << name;
        const Finished without_arguments = run_without_terminal({name});
        EXPECT_EQ(without_arguments.status, 2) << name;
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with these words.
        EXPECT_EQ(without_arguments.error.rfind("antenna-calc " + name + ": 0 arguments given; it takes ", 0), 0U)
            << without_arguments.error;
    }
}

// A command's entry in the manual's list of commands, on one line: from its
// name to the next entry or paragraph.
std::string manual_entry(const std::string& manual, const std::string& command) {
    std::string spelt;
    for (const char c : command) spelt += c == '-' ? std::string("\\-") : std::string(1, c);
    std::size_t start = manual.find(".BI " + spelt + " ");
    if (start == std::string::npos) start = manual.find(".BI \"" + spelt + " ");
    // Empty means that the command has no entry; the caller asserts on it.
    if (start == std::string::npos) return {};
    // A search that finds nothing gives npos, the largest value, so min picks the boundary that
    // exists. If neither does, the entry runs to the end of the page.
    const std::size_t end = std::min(manual.find("\n.TP\n", start), manual.find("\n.PP\n", start));
    std::string entry = manual.substr(start, end - start);
    // A range may be broken over two source lines; with blanks for newlines it is still found as
    // one phrase.
    std::replace(entry.begin(), entry.end(), '\n', ' ');
    return entry;
}

// Every range a command enforces on a number is stated in the command's
// entry of the manual, with the unit the command reads it in: each case
// puts a word that is not a number in one argument's place, and the
// refusal says the range and unit ("(.01 to 20 dB per 100 ft)").
TEST(InstalledProgram, TheManualStatesEveryRangeInItsUnit) {
    const std::string manual = file_text(MANUAL_SOURCE);
    ASSERT_FALSE(manual.empty());
    // Several commands have cases for more than one form, since the forms take different numbers:
    // coax-transformer with 1 and with 11, line-impedance with ladder and with coax, line-loss
    // with four and with eight arguments.
    const std::vector<std::vector<std::string>> cases = {
        {"dipole", "x"},
        {"double-zepp", "x"},
        {"extended-zepp", "x"},
        {"loop", "quad", "x"},
        {"wire-beam", "x"},
        {"yagi", "x"},
        {"cubical-quad", "x", "0.2"},
        {"cubical-quad", "14", "x"},
        {"vertical", "quarter", "x"},
        {"reduced-dipole", "x", "50", "2", "6"},
        {"coax-transformer", "1", "x"},
        {"coax-transformer", "11", "x", "14"},
        {"q-match", "x", "50"},
        {"q-match", "50", "x"},
        {"line-impedance", "ladder", "x", "0.1"},
        {"line-impedance", "ladder", "6", "x"},
        {"line-impedance", "ladder", "6", "gauge:x"},
        {"line-impedance", "coax", "x", "0.1"},
        {"line-impedance", "coax", "1", "x"},
        {"line-loss", "x", "100", "100", "0"},
        {"line-loss", "1", "x", "100", "0"},
        {"line-loss", "1", "100", "x", "0"},
        {"line-loss", "1", "100", "100", "x"},
        {"line-loss", "x", "10", "20", "1", "2", "100", "100", "0"},
        {"line-loss", "14", "x", "20", "1", "2", "100", "100", "0"},
        {"line-loss", "14", "10", "x", "1", "2", "100", "100", "0"},
        {"line-loss", "14", "10", "20", "x", "2", "100", "100", "0"},
        {"line-loss", "14", "10", "20", "1", "x", "100", "100", "0"},
        {"filter-caps", "x", "1"},
        {"filter-caps", "12", "x"},
        {"rf-output", "x", "1", "B"},
        {"rf-output", "100", "x", "B"},
    };
    // From "(.01 to 20 dB per 100 ft)" the groups are ".01", "20" and " dB per 100 ft", the last
    // with its leading blank. The unit may be missing, and the range ends at a comma or a closing
    // parenthesis.
    const std::regex range(R"(\(([0-9.]+) to ([0-9.]+)( [^),]+)?[),])");
    // Brings ".01" to "0.01", so a bound is searched for in the manual with its leading zero
    // however the message writes it.
    const auto with_leading_zero = [](std::string number) { return number[0] == '.' ? "0" + number : number; };
    for (const std::vector<std::string>& arguments : cases) {
        std::string shown;
        for (const std::string& argument : arguments) shown += "[" + argument + "] ";
        SCOPED_TRACE(shown);
        const Finished refused = run_without_terminal(arguments);
        EXPECT_EQ(refused.status, 2);
        std::smatch said;
        ASSERT_TRUE(std::regex_search(refused.error, said, range)) << refused.error;
        // The example becomes "0.01 to 20 dB per 100 ft". A unit that did not match gives an empty
        // string, leaving the bare range.
        const std::string stated = with_leading_zero(said[1]) + " to " + with_leading_zero(said[2]) + said[3].str();
        const std::string entry = manual_entry(manual, arguments[0]);
        ASSERT_FALSE(entry.empty()) << arguments[0];
        EXPECT_NE(entry.find(stated), std::string::npos) << "\"" << stated << "\" not in: " << entry;
    }
}

TEST(InstalledProgram, StartsAtTheMainMenuAndEndsOnSeven) {
    PtySession program(Launch{.program = kProgram});
    // The key is typed only once the menu is on the screen; if it never appears, the assertion
    // ends the test here.
    ASSERT_TRUE(program.wait_for_text(5, 34, "- MAIN MENU - "));
    EXPECT_EQ(program.text(3, 10, 43), "BY: ZORVEN - QQ0QQ -  7/27/92  VERSION 2.15");
    // One key without Enter is enough to choose from the menu.
    program.type("7");
    const auto ending = program.wait_for_end();
    ASSERT_TRUE(ending.has_value());
    // Checked apart from the status, so that a program stopped in some other way is not taken for
    // one that ended with 0.
    EXPECT_TRUE(ending->exited);
    EXPECT_EQ(ending->status, 0);
    // The last screen can still be read from the session after the program has ended.
    EXPECT_EQ(program.text(11, 39, 2), "73");
}

}  // namespace
