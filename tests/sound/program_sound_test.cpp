// The sound choice in the running program: the real program in a
// pseudo-terminal, its sound device faked by ALSA's file plugin (which
// writes what it plays to a WAV file), a wrong key on MainMenu and its
// pattern of tones (300 Hz for 3 ticks, then 500 Hz for 2). What each
// choice writes to the device, how many bells it rings, whether libasound
// is loaded at all (the process's memory map), that the pattern keeps its
// timing whichever way it is heard, and (under valgrind, where installed)
// that a session with the device leaves no memory lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pty_session.h"
#include "sound/fake_sound_device.h"

namespace {

constexpr double kTick = 1.0 / 18.2;

double seconds_now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// libasound is in the process's memory map.
bool maps_libasound(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    return text.str().find("libasound") != std::string::npos;
}

class ProgramSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/antenna-calc-program-sound-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory_ = pattern;
        recording_ = directory_ / "tones.wav";
        configuration_ = directory_ / "asound.conf";
        write_alsa_configuration(configuration_, file_over_null(recording_, "wav"));
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    Launch launch(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) const {
        Launch launch;
        launch.arguments = arguments;
        launch.environment.push_back("ALSA_CONFIG_PATH=" + configuration_.string());
        launch.environment.insert(launch.environment.end(), environment.begin(), environment.end());
        return launch;
    }

    std::filesystem::path directory_;
    std::filesystem::path recording_;
    std::filesystem::path configuration_;
};

// A wrong key and then "1": WireMenu can only come once the first tone has
// ended, since the second waits for it. Then both menus are left by "7".
struct Session {
    int bells = 0;
    double wrong_key_to_wire_menu = 0;  // seconds
    bool libasound_at_main_menu = true;
    bool libasound_after_the_tones = false;
    bool ended_at_the_exit_screen = false;
};

Session run_wrong_key_session(PtySession& program, double seconds = 5) {
    Session session;
    if (!program.wait_for_text(5, 34, "- MAIN MENU - ", seconds)) return session;
    session.libasound_at_main_menu = maps_libasound(program.pid());
    const double typed = seconds_now();
    program.type("91");
    if (!program.wait_for_text(5, 34, "- MAIN MENU  3 -", seconds)) return session;
    session.wrong_key_to_wire_menu = seconds_now() - typed;
    program.settle(0.5);  // the second tone ends and the device comes to rest
    session.libasound_after_the_tones = maps_libasound(program.pid());
    program.type("77");
    const auto ending = program.wait_for_end(seconds);
    session.ended_at_the_exit_screen = ending && ending->exited && ending->status == 0;
    session.bells = program.bells();
    return session;
}

TEST_F(ProgramSoundTest, EachChoiceSendsTheTonesWhereItSays) {
    const std::string remote = "SSH_CONNECTION=10.0.0.2 50022 10.0.0.1 22";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        int bells;
        bool device_written;
    };
    const Case cases[] = {
        {"auto, local", {}, {}, 0, true},
        {"--sound=auto, local", {"--sound=auto"}, {}, 0, true},
        {"auto, remote", {}, {remote}, 2, false},
        {"auto, remote by SSH_TTY", {}, {"SSH_TTY=/dev/pts/7"}, 2, false},
        {"--sound=device, remote", {"--sound=device"}, {remote}, 0, true},
        {"--sound=bell", {"--sound=bell"}, {}, 2, false},
        {"--sound=off", {"--sound=off"}, {}, 0, false},
        {"ANTENNA_CALC_SOUND=bell", {}, {"ANTENNA_CALC_SOUND=bell"}, 2, false},
        {"ANTENNA_CALC_SOUND=off", {}, {"ANTENNA_CALC_SOUND=off"}, 0, false},
        {"--sound=device over ANTENNA_CALC_SOUND=off", {"--sound=device"}, {"ANTENNA_CALC_SOUND=off"}, 0, true},
        // A libasound.so.2 that has none of the functions, found first: as
        // on a machine without the library, the bell rings, silently.
        {"auto, local, libasound unusable", {}, {"LD_LIBRARY_PATH=" LIBRARY_WITHOUT_FUNCTIONS_DIRECTORY}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(recording_);
        Session session;
        {
            PtySession program(launch(c.arguments, c.environment));
            session = run_wrong_key_session(program);
            EXPECT_EQ(program.standard_error(), "");
        }
        EXPECT_TRUE(session.ended_at_the_exit_screen);
        EXPECT_EQ(session.bells, c.bells) << "one bell per tone, or none";
        EXPECT_FALSE(session.libasound_at_main_menu) << "start-up does not load the sound library";
        EXPECT_EQ(session.libasound_after_the_tones, c.device_written) << "loaded only to use the device";
        EXPECT_GE(session.wrong_key_to_wire_menu, 3 * kTick - 0.005) << "the first tone keeps its length";
        ASSERT_EQ(std::filesystem::exists(recording_), c.device_written);
        if (!c.device_written) continue;

        const std::optional<Recording> recording = read_wav(recording_);
        ASSERT_TRUE(recording.has_value());
        const Measurement measured = measure(*recording);
        ASSERT_EQ(measured.tones.size(), 2U);
        EXPECT_NEAR(measured.tones[0].frequency_hz, 300, 3);
        EXPECT_NEAR(measured.tones[1].frequency_hz, 500, 5);
        EXPECT_NEAR(measured.tones[0].end - measured.tones[0].start, 3 * kTick, 0.005);
        EXPECT_NEAR(measured.tones[1].end - measured.tones[1].start, 2 * kTick, 0.005);
    }
}

// libasound keeps its parsed configuration in a cache of its own; the
// program frees it with the device, so a session that played tones on the
// device ends with nothing definitely or possibly lost.
TEST_F(ProgramSoundTest, ASessionWithTheDeviceLeavesNoMemoryLost) {
    const std::string valgrind = VALGRIND_PATH;
    if (valgrind.empty()) GTEST_SKIP() << "valgrind is not installed";
    const std::filesystem::path log = directory_ / "valgrind.log";
    Launch under_valgrind = launch({}, {});
    under_valgrind.run_under = {valgrind,
                                "--leak-check=full",
                                "--show-leak-kinds=definite,possible",
                                "--errors-for-leak-kinds=definite,possible",
                                "--error-exitcode=99",
                                "--log-file=" + log.string()};
    Session session;
    {
        PtySession program(under_valgrind);
        session = run_wrong_key_session(program, 60);
    }
    std::ifstream log_file(log);
    std::ostringstream log_text;
    log_text << log_file.rdbuf();
    EXPECT_TRUE(session.ended_at_the_exit_screen) << "status 99: valgrind found errors or leaks\n" << log_text.str();
    EXPECT_TRUE(session.libasound_after_the_tones);
    EXPECT_TRUE(std::filesystem::exists(recording_)) << "the device was used";
    EXPECT_NE(log_text.str().find("possibly lost: 0 bytes"), std::string::npos) << log_text.str();
}

}  // namespace
