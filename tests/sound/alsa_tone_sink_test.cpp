// The tone sink the program chooses at start, through the real libasound and
// with no sound hardware. For this process only, ALSA reads a configuration
// written by the test (ALSA_CONFIG_PATH): a default PCM that is the `file`
// plugin over the `null` device, whose written samples are measured; one that
// cannot open; and one that fails while playing. Whatever ALSA does, nothing
// may reach standard error, and every tone the device cannot play rings the
// bell instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/backend.h"
#include "console/console.h"
#include "console/sound/tone_sink_choice.h"
#include "sound/fake_sound_device.h"

namespace {

constexpr double kTick = 1.0 / 18.2;

double seconds_now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The tone queue on a real clock, handing its tones to a sink and timing
// how long each hand-over takes.
class RealClockBackend : public Backend {
public:
    explicit RealClockBackend(ToneSink& sink) : sink_(sink) {}
    std::string read_key() override { return {}; }
    void wait_for_key(const TextScreen& /*screen*/) override {
        throw ProgramEnd{ProgramEnd::Reason::script_ended, 0};
    }
    void wait_for_key_or(const TextScreen& screen, int /*wake_fd*/) override { wait_for_key(screen); }
    double now() override { return seconds_now(); }
    void sleep_until(double time, const TextScreen& /*screen*/) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(time - now()));
    }
    void start_tone(int frequency_hz, float ticks) override {
        const double before = now();
        sink_.start_tone(frequency_hz, ticks);
        longest_start = std::max(longest_start, now() - before);
    }
    double longest_start = 0;

private:
    ToneSink& sink_;
};

// Standard error sent to a file while it lives.
class CapturedStderr {
public:
    CapturedStderr() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = dup(2);
        dup2(fileno(file_), 2);
    }
    ~CapturedStderr() { restore(); }
    std::string text() {
        restore();
        std::string captured;
        std::rewind(file_);
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) captured += static_cast<char>(c);
        return captured;
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

// Each test writes its ALSA configuration into a directory of its own and
// points this process's ALSA at it.
class AlsaSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/antenna-calc-sound-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory_ = pattern;
        if (const char* previous = std::getenv("ALSA_CONFIG_PATH")) previous_path_ = previous;
    }
    void TearDown() override {
        if (previous_path_) {
            setenv("ALSA_CONFIG_PATH", previous_path_->c_str(), 1);
        } else {
            unsetenv("ALSA_CONFIG_PATH");
        }
        std::filesystem::remove_all(directory_);
    }

    void use_configuration(const std::string& default_pcm) {
        const std::filesystem::path path = directory_ / "asound.conf";
        write_alsa_configuration(path, default_pcm);
        setenv("ALSA_CONFIG_PATH", path.c_str(), 1);
    }

    // The refused-character pattern through the tone queue on the real clock.
    void play_refused_character_pattern(ToneSink& sink) {
        RealClockBackend backend(sink);
        Console console(backend);
        const double begin = seconds_now();
        console.play_tone(200, 4);
        console.play_tone(400, 3);
        console.play_tone(600, 2);
        pattern_returned_after = seconds_now() - begin;
        longest_start = backend.longest_start;
    }
    // Long enough for the last tone to end and the device to come to rest.
    static void wait_out_the_last_tone() {
        std::this_thread::sleep_for(std::chrono::duration<double>(2 * kTick + 0.3));
    }

    std::filesystem::path directory_;
    std::optional<std::string> previous_path_;
    double pattern_returned_after = 0;
    double longest_start = 0;
    int bells = 0;
};

TEST_F(AlsaSinkTest, RefusedCharacterPatternIsWrittenWithExactPitchesAndLengthsAndNoGaps) {
#ifndef ANTENNA_CALC_HAVE_ALSA
    GTEST_SKIP() << "built without libasound";
#endif
    const std::filesystem::path recording_path = directory_ / "tones.wav";
    use_configuration(file_over_null(recording_path, "wav"));
    CapturedStderr captured;
    {
        std::unique_ptr<ToneSink> sink = choose_tone_sink(ToneOutput::device, [this] { ++bells; });
        play_refused_character_pattern(*sink);
        wait_out_the_last_tone();
    }
    EXPECT_EQ(captured.text(), "");
    EXPECT_EQ(bells, 0) << "the device opened, so no bell rang";
    // The program went on as soon as the last tone started.
    EXPECT_GE(pattern_returned_after, 7 * kTick - 0.002);
    EXPECT_LT(pattern_returned_after, 8 * kTick);
    EXPECT_LT(longest_start, kTick) << "starting a tone never waits for the device";

    const std::optional<Recording> recording = read_wav(recording_path);
    ASSERT_TRUE(recording.has_value()) << "no WAV file at " << recording_path;
    ASSERT_GT(recording->sample_rate, 0);
    const Measurement measured = measure(*recording);
    struct Expected {
        double frequency_hz;
        double ticks;
    };
    const Expected expected[] = {{200, 4}, {400, 3}, {600, 2}};
    ASSERT_EQ(measured.tones.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        const MeasuredTone& tone = measured.tones[i];
        EXPECT_NEAR(tone.frequency_hz, expected[i].frequency_hz, 0.01 * expected[i].frequency_hz) << "tone " << i;
        EXPECT_NEAR(tone.end - tone.start, expected[i].ticks * kTick, 0.005) << "tone " << i;
    }
    EXPECT_LE(measured.longest_gap, 0.005);
    // The sound begins promptly after the lead the device is given.
    EXPECT_LT(measured.tones[0].start, 0.1);
}

TEST(ToneMeasurementTest, SeesAGapBetweenTones) {
    // The measurement itself: two tones with 10 ms of silence between them.
    Recording recording{48000, {}};
    const auto add_tone = [&](int half, int halves) {
        for (int h = 0; h < halves; ++h) {
            recording.samples.insert(recording.samples.end(), static_cast<std::size_t>(half), h % 2 ? -900 : 900);
        }
    };
    add_tone(120, 80);
    recording.samples.insert(recording.samples.end(), 480, 0);
    add_tone(60, 90);
    const Measurement measured = measure(recording);
    ASSERT_EQ(measured.tones.size(), 2U);
    EXPECT_NEAR(measured.tones[0].frequency_hz, 200, 0.01);
    EXPECT_NEAR(measured.tones[1].frequency_hz, 400, 0.01);
    EXPECT_NEAR(measured.longest_gap, 0.010, 1e-9);
    EXPECT_NEAR(measured.tones[0].end - measured.tones[0].start, 0.200, 1e-9);
}

TEST_F(AlsaSinkTest, WithoutADeviceEachToneRingsTheBellAndNothingElseIsWritten) {
    // The file plugin over a sound card that is not there: nothing opens.
    const std::filesystem::path recording_path = directory_ / "tones.raw";
    use_configuration("    type file\n    slave.pcm { type hw card 63 }\n    file \"" + recording_path.string() +
                      "\"\n    format \"raw\"\n");
    CapturedStderr captured;
    {
        std::unique_ptr<ToneSink> sink = choose_tone_sink(ToneOutput::device, [this] { ++bells; });
        play_refused_character_pattern(*sink);
    }
    EXPECT_EQ(bells, 3);
    EXPECT_EQ(captured.text(), "");
    EXPECT_FALSE(std::filesystem::exists(recording_path));
}

// The bell and silence never touch the device, even one that would open;
// the queue keeps the pattern's timing with either.
TEST_F(AlsaSinkTest, BellAndSilenceLeaveTheDeviceAlone) {
    const std::filesystem::path recording_path = directory_ / "tones.wav";
    use_configuration(file_over_null(recording_path, "wav"));
    struct Case {
        ToneOutput output;
        int bells;
    };
    for (const Case c : {Case{ToneOutput::bell, 3}, Case{ToneOutput::silent, 0}}) {
        SCOPED_TRACE(c.output == ToneOutput::bell ? "bell" : "silent");
        bells = 0;
        CapturedStderr captured;
        {
            std::unique_ptr<ToneSink> sink = choose_tone_sink(c.output, [this] { ++bells; });
            play_refused_character_pattern(*sink);
        }
        EXPECT_EQ(bells, c.bells);
        EXPECT_GE(pattern_returned_after, 7 * kTick - 0.002);
        EXPECT_EQ(captured.text(), "");
        EXPECT_FALSE(std::filesystem::exists(recording_path));
    }
}

TEST_F(AlsaSinkTest, ADeviceThatStopsWorkingHandsItsTonesToTheBell) {
#ifndef ANTENNA_CALC_HAVE_ALSA
    GTEST_SKIP() << "built without libasound";
#endif
    // Opens, then fails on its first full buffer: every write to /dev/full
    // is refused.
    use_configuration(file_over_null("/dev/full", "raw"));
    CapturedStderr captured;
    {
        std::unique_ptr<ToneSink> sink = choose_tone_sink(ToneOutput::device, [this] { ++bells; });
        play_refused_character_pattern(*sink);
        wait_out_the_last_tone();
        EXPECT_LE(bells, 3);
        const int bells_before = bells;
        play_refused_character_pattern(*sink);
        EXPECT_EQ(bells - bells_before, 3) << "after the failure, every tone rings the bell";
        EXPECT_LT(longest_start, kTick);
    }
    EXPECT_EQ(captured.text(), "");
}

}  // namespace
