// A seeded random run of the argument-vector fuzz target in the ordinary
// sanitizer build: vectors of words drawn from the commands, options,
// numbers, bands, units and a few hostile bytes, with random edits.
// Usage: argument_random ROUNDS SEED
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Joins randomly drawn words with NUL bytes into one input and hands it to the fuzz target, which
// splits it back into arguments and aborts on a broken rule. One generator feeds every draw, so a
// seed repeats its run only while the draws and their order stay the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Adding or removing a word changes what an existing seed produces. A NUL inside an entry would
// end it early, as the views are built from C strings.
constexpr std::string_view kWords[] = {
    "dipole", "double-zepp", "extended-zepp", "loop", "wire-beam", "yagi", "cubical-quad", "vertical",
    "reduced-dipole", "coax-transformer", "q-match", "line-impedance", "line-loss", "filter-caps", "rf-output",
    "help", "quad", "delta", "quarter", "five-eighths", "ladder", "coax", "gauge:8", "gauge:31", "gauge:",
    "AB", "B", "C", "RG8/U", "11", "--help", "-h", "--version", "--units=metric", "--units=imperial",
    "--units", "--format=json", "--format", "--sound=off", "--sound", "--", "-", "", "0", "1", "14.2", "-1",
    "+7", ".5", "1e9", "99999999999999999999999999999999999999999", "0.0001", "20m", "70cm", "6m", "30m",
    "2.5in", "64mm", "100ft", "50", "90", "2", "8", "10", "1.5", "3", "4000", "0.09", "999", "1000", "5000",
    "\x1b[2J", "a\nb", "\xff", "\xc2\x9b", "%", "50%", "--completion=bash", "--completion=zsh",
    "--model", "--sweep", "--sweep=3", "--sweep=90", "--nec", "--nec=-", "--nec=", "--wire=2mm", "--wire=#14",
    "--wire=7awg", "--wire", "--conductor=aluminium", "--conductor=gold", "--ground=perfect", "--ground=average",
    "--ground", "--ground=wet", "--height=10m", "--height=300m", "--height=30ft", "--height=10", "--z0=75",
    "--z0=0", "--z0", "perfect", "good", "2mm", "10m",
};

}  // namespace

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1;
    std::mt19937 random(seed);
    // Both bounds are inclusive, hence the minus one.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kWords) - 1);
    std::uniform_int_distribution<int> count(0, 10);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> percent(0, 99);
    for (long round = 0; round < rounds; ++round) {
        std::string input;
        const int words = count(random);
        for (int word = 0; word < words; ++word) {
            // "dipole" and "14.2" become 11 bytes: 6, the NUL, then 4. No words and a single empty
            // word both give an empty input.
            if (word > 0) input += '\0';
            std::string text(kWords[pick(random)]);
            // Now and then a random byte in, or a word cut short.
            if (percent(random) < 15) text.insert(text.begin() + static_cast<long>(random() % (text.size() + 1)),
                                                 static_cast<char>(byte(random)));
            // The remainder is below the present length, so "loop" keeps 0 to 3 characters; the
            // empty check prevents a remainder by zero.
            if (percent(random) < 10 && !text.empty()) text.resize(random() % text.size());
            input += text;
        }
        // The size goes along because the input holds NULs, including any inserted at random,
        // which split a word in two.
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    // Reached only when no round has aborted.
    std::printf("%ld argument vectors, no finding\n", rounds);
    return 0;
}
