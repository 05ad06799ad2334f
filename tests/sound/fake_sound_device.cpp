// The tests' file-backed sound device and reading back what it wrote.
#include "sound/fake_sound_device.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::uint32_t little_endian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

void write_alsa_configuration(const std::filesystem::path& path, const std::string& default_pcm) {
    std::ofstream(path) << "pcm.!default {\n" << default_pcm << "}\n";
}

std::string file_over_null(const std::filesystem::path& file, const char* format) {
    return "    type file\n    slave.pcm { type null }\n    file \"" + file.string() + "\"\n    format \"" + format +
           "\"\n";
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
