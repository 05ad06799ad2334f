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

// A WAV file's first channel and its sample rate.
struct Recording {
    int sample_rate = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t little_endian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::optional<Recording> read_wav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return {};
    Recording recording;
    int channels = 0;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = little_endian(bytes, at + 4, 4);
        if (id == "fmt ") {
            channels = static_cast<int>(little_endian(bytes, at + 10, 2));
            recording.sample_rate = static_cast<int>(little_endian(bytes, at + 12, 4));
            bits = static_cast<int>(little_endian(bytes, at + 22, 2));
        } else if (id == "data") {
            if (channels <= 0 || bits != 16) return {};
            // The size field may not have been brought up to date: the
            // samples run to the end of the file.
            const std::size_t frame_bytes = 2 * static_cast<std::size_t>(channels);
            for (std::size_t frame = at + 8; frame + frame_bytes <= bytes.size(); frame += frame_bytes) {
                recording.samples.push_back(static_cast<std::int16_t>(little_endian(bytes, frame, 2)));
            }
            return recording;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

// What the samples hold: the tones found in them, by the runs of equal sign
// their halves make.
struct MeasuredTone {
    double frequency_hz;
    double start;  // seconds from the start of the recording
    double end;
};
struct Measurement {
    std::vector<MeasuredTone> tones;
    double longest_gap = 0;  // seconds between two tones that neither fills
};

Measurement measure(const Recording& recording) {
    struct Run {
        int sign;
        std::size_t start;
        std::size_t length;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < recording.samples.size(); ++i) {
        const int sign = (recording.samples[i] > 0) - (recording.samples[i] < 0);
        if (runs.empty() || runs.back().sign != sign) runs.push_back({sign, i, 0});
        ++runs.back().length;
    }
    // The halves of one tone: consecutive runs (not silent) of nearly one
    // length. A half cut short where a tone ends, or a silence, breaks the
    // group; groups of a few runs are such boundary pieces, not tones.
    struct Group {
        std::size_t first;
        std::size_t last;  // run indexes
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].sign == 0) continue;
        const double length = static_cast<double>(runs[i].length);
        const double previous = i > 0 ? static_cast<double>(runs[i - 1].length) : 0;
        const bool continues = !groups.empty() && groups.back().last + 1 == i &&
                               std::abs(length - previous) <= std::max(2.0, 0.05 * previous);
        if (continues) {
            groups.back().last = i;
        } else {
            groups.push_back({i, i});
        }
    }
    std::erase_if(groups, [](const Group& group) { return group.last - group.first + 1 < 6; });

    Measurement measurement;
    const double rate = recording.sample_rate;
    std::vector<double> half_lengths;
    for (const Group& group : groups) {
        const double start = static_cast<double>(runs[group.first].start);
        const double end = static_cast<double>(runs[group.last].start + runs[group.last].length);
        const double half = (end - start) / static_cast<double>(group.last - group.first + 1);
        half_lengths.push_back(half);
        measurement.tones.push_back({rate / (2 * half), start, end});
    }
    if (groups.empty()) return measurement;
    // The first tone starts with the first sound, the last ends with it.
    std::size_t first_sound = 0;
    while (runs[first_sound].sign == 0) ++first_sound;
    measurement.tones.front().start = static_cast<double>(runs[first_sound].start);
    std::size_t last_sound = runs.size() - 1;
    while (runs[last_sound].sign == 0) --last_sound;
    measurement.tones.back().end = static_cast<double>(runs[last_sound].start + runs[last_sound].length);
    // Between two tones, each reaches at most one of its halves beyond its
    // last whole half, and never into silence; where both can reach the same
    // place the boundary lies there and there is no gap.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        double latest_end = std::min(measurement.tones[i].end + half_lengths[i],
                                     static_cast<double>(runs[groups[i + 1].first].start));
        double earliest_start =
            std::max(measurement.tones[i + 1].start - half_lengths[i + 1], measurement.tones[i].end);
        for (std::size_t run = groups[i].last + 1; run < groups[i + 1].first; ++run) {
            if (runs[run].sign != 0) continue;
            latest_end = std::min(latest_end, static_cast<double>(runs[run].start));
            earliest_start = std::max(earliest_start, static_cast<double>(runs[run].start + runs[run].length));
        }
        if (earliest_start <= latest_end) {
            measurement.tones[i].end = measurement.tones[i + 1].start = (earliest_start + latest_end) / 2;
        } else {
            measurement.tones[i].end = latest_end;
            measurement.tones[i + 1].start = earliest_start;
            measurement.longest_gap = std::max(measurement.longest_gap, (earliest_start - latest_end) / rate);
        }
    }
    for (MeasuredTone& tone : measurement.tones) {
        tone.start /= rate;
        tone.end /= rate;
    }
    return measurement;
}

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
        std::ofstream(path) << "pcm.!default {\n" << default_pcm << "}\n";
        setenv("ALSA_CONFIG_PATH", path.c_str(), 1);
    }
    std::string file_over_null(const std::filesystem::path& file, const char* format) const {
        return "    type file\n    slave.pcm { type null }\n    file \"" + file.string() + "\"\n    format \"" +
               format + "\"\n";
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
        std::unique_ptr<ToneSink> sink = choose_tone_sink([this] { ++bells; });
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
        std::unique_ptr<ToneSink> sink = choose_tone_sink([this] { ++bells; });
        play_refused_character_pattern(*sink);
    }
    EXPECT_EQ(bells, 3);
    EXPECT_EQ(captured.text(), "");
    EXPECT_FALSE(std::filesystem::exists(recording_path));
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
        std::unique_ptr<ToneSink> sink = choose_tone_sink([this] { ++bells; });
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
