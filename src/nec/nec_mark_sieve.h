// The sieve that tells the output reader which of its marks a line of
// nec2c's output may hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Tells which of a few marks (texts that may stand anywhere in a line) a
// line may hold, so that a reader searches a line only for those: most
// lines can hold none, and a sample of half their bytes shows it.
//
// The sample is the line's bytes at even places, kept in two parts: those
// at places 0, 4, 8, ... and those at places 2, 6, 10, ... A mark starting
// at place p puts its character at offset k at place p + k. So at an even
// p its characters at even offsets are sampled, those at offsets 0, 4, ...
// in one part and those at 2, 6, ... in the other (which in which depends
// on p mod 4); at an odd p likewise those at odd offsets. The mark may
// stand in the line only if, for one of these four ways, each part holds
// the characters that the way puts into it. Keeping the parts apart tells
// a mark from a heading that merely has the mark's letters here and there.
class NecMarkSieve {
public:
    static constexpr std::size_t kMostMarks = 8;
    // Of the marks' distinct characters, blanks aside.
    static constexpr std::size_t kMostCharacters = 24;

    // The marks' characters in a line's sample, a bit each, by part.
    struct Sample {
        std::uint32_t at_0_of_4 = 0;
        std::uint32_t at_2_of_4 = 0;
    };

    // Made at compile time, from the marks.
    template <std::size_t N>
    consteval explicit NecMarkSieve(const std::array<std::string_view, N>& marks);

    // The line's sample. Eight bytes a turn; a turn of blanks only, as in
    // the indent of a heading, is passed over whole. Inline, as it runs for
    // every line.
    Sample sample(std::string_view line) const {
        constexpr std::uint64_t kBlanks = 0x2020202020202020U;
        const auto bits = [this, line](std::size_t at) { return character_bits_[static_cast<unsigned char>(line[at])]; };
        Sample sample;
        std::size_t at = 0;
        for (; at + 8 <= line.size(); at += 8) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, line.data() + at, sizeof bytes);
            if (bytes == kBlanks) continue;
            sample.at_0_of_4 |= bits(at) | bits(at + 4);
            sample.at_2_of_4 |= bits(at + 2) | bits(at + 6);
        }
        for (; at < line.size(); at += 2) (at % 4 == 0 ? sample.at_0_of_4 : sample.at_2_of_4) |= bits(at);
        return sample;
    }

    // Whether any mark may stand in the sampled line, as far as the two
    // parts together tell: whether they hold all of a mark's characters at
    // its even offsets (its even half, which it needs at an even place) or
    // all at its odd ones. Three table look-ups, for the characters missing
    // from the sample a byte at a time, rule most lines out for all marks.
    bool may_hold_a_mark(const Sample& sample) const {
        const std::uint32_t missing = ~(sample.at_0_of_4 | sample.at_2_of_4);
        std::uint32_t ruled_out = 0;
        for (std::size_t byte = 0; byte < halves_ruled_out_.size(); ++byte) {
            ruled_out |= halves_ruled_out_[byte][(missing >> (8 * byte)) & 0xFFU];
        }
        return ruled_out != halves_;
    }

    // Whether marks[mark] may stand in the sampled line.
    bool may_hold(const Sample& sample, std::size_t mark) const {
        const auto has = [](std::uint32_t part, std::uint32_t needed) { return (part & needed) == needed; };
        const std::array<std::uint32_t, 4>& at_offset = at_offset_[mark];
        const std::uint32_t either = sample.at_0_of_4 | sample.at_2_of_4;
        // The mark at an even place, then at an odd one; for each, first
        // whether the sample holds the half at all.
        if (has(either, at_offset[0] | at_offset[2]) &&
            ((has(sample.at_0_of_4, at_offset[0]) && has(sample.at_2_of_4, at_offset[2])) ||
             (has(sample.at_0_of_4, at_offset[2]) && has(sample.at_2_of_4, at_offset[0])))) {
            return true;
        }
        return has(either, at_offset[1] | at_offset[3]) &&
               ((has(sample.at_0_of_4, at_offset[3]) && has(sample.at_2_of_4, at_offset[1])) ||
                (has(sample.at_0_of_4, at_offset[1]) && has(sample.at_2_of_4, at_offset[3])));
    }

private:
    // The bit of each character: 0 for the blank and the characters of no
    // mark.
    std::array<std::uint32_t, 256> character_bits_{};
    // For each mark, the bits of its characters at its offsets 0, 1, 2 and
    // 3 (mod 4).
    std::array<std::array<std::uint32_t, 4>, kMostMarks> at_offset_{};
    // The marks' halves, a bit each (2 m for the even offsets of marks[m],
    // 2 m + 1 for the odd ones); and for each byte of the characters
    // missing from a sample and each of its values, the halves it rules
    // out.
    std::uint32_t halves_ = 0;
    std::array<std::array<std::uint32_t, 256>, kMostCharacters / 8> halves_ruled_out_{};
};

template <std::size_t N>
consteval NecMarkSieve::NecMarkSieve(const std::array<std::string_view, N>& marks) {
    static_assert(N <= kMostMarks);
    std::size_t characters = 0;
    for (std::string_view mark : marks) {
        for (const char character : mark) {
            std::uint32_t& bit = character_bits_[static_cast<unsigned char>(character)];
            if (character == ' ' || bit != 0) continue;
            if (characters == kMostCharacters) throw "the marks have too many characters";
            bit = std::uint32_t{1} << characters++;
        }
    }
    for (std::size_t mark = 0; mark < N; ++mark) {
        std::array<std::uint32_t, 4>& at_offset = at_offset_[mark];
        for (std::size_t offset = 0; offset < marks[mark].size(); ++offset) {
            at_offset[offset % 4] |= character_bits_[static_cast<unsigned char>(marks[mark][offset])];
        }
        for (std::size_t parity = 0; parity < 2; ++parity) {
            const std::uint32_t half = at_offset[parity] | at_offset[parity + 2];
            const std::uint32_t bit = std::uint32_t{1} << (2 * mark + parity);
            halves_ |= bit;
            for (std::size_t byte = 0; byte < halves_ruled_out_.size(); ++byte) {
                for (std::size_t value = 0; value < 256; ++value) {
                    if (((half >> (8 * byte)) & value) != 0) halves_ruled_out_[byte][value] |= bit;
                }
            }
        }
    }
}
