// A sound device for the tests, with no sound hardware: an ALSA
// configuration whose default PCM is the `file` plugin over the `null`
// device, and reading back what it wrote (a WAV file's samples, and the
// tones found in them).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// An ALSA configuration file at `path` whose default PCM is `default_pcm`
// (the body of a PCM definition), for ALSA_CONFIG_PATH.
void write_alsa_configuration(const std::filesystem::path& path, const std::string& default_pcm);

// The body of a PCM that writes what it plays to `file` in `format` ("wav"
// or "raw") over the null device.
std::string file_over_null(const std::filesystem::path& file, const char* format);

// A WAV file's first channel and its sample rate.
struct Recording {
    int sample_rate = 0;
    std::vector<std::int16_t> samples;
};

// The recording in a 16-bit WAV file, or nothing when there is none. The
// samples run to the end of the file, whatever its size fields say.
std::optional<Recording> read_wav(const std::filesystem::path& path);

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

Measurement measure(const Recording& recording);
