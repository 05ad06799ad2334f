// The band table. A band's design frequency is the middle of its edges,
// rounded to the kilohertz where the middle falls between.
#include "model/bands.h"

#include <array>

#include "model/same_letters.h"

namespace {

// From 2m up, the Region 2 allocations as the designs' ranges reach them:
// 13cm spans the band's segments from 2300 to 2450 MHz.
constexpr std::array<Band, 18> kBands{{
    {"160m", 1.9f, 1.8f, 2.0f},
    {"80m", 3.75f, 3.5f, 4.0f},
    {"60m", 5.359f, 5.3515f, 5.3665f},
    {"40m", 7.15f, 7.0f, 7.3f},
    {"30m", 10.125f, 10.1f, 10.15f},
    {"20m", 14.175f, 14.0f, 14.35f},
    {"17m", 18.118f, 18.068f, 18.168f},
    {"15m", 21.225f, 21.0f, 21.45f},
    {"12m", 24.94f, 24.89f, 24.99f},
    {"10m", 28.85f, 28.0f, 29.7f},
    {"6m", 52.0f, 50.0f, 54.0f},
    {"2m", 146.0f, 144.0f, 148.0f},
    {"1.25m", 223.5f, 222.0f, 225.0f},
    {"70cm", 435.0f, 420.0f, 450.0f},
    {"33cm", 915.0f, 902.0f, 928.0f},
    {"23cm", 1270.0f, 1240.0f, 1300.0f},
    {"13cm", 2375.0f, 2300.0f, 2450.0f},
    {"9cm", 3400.0f, 3300.0f, 3500.0f},
}};

}  // namespace

std::span<const Band> bands() { return kBands; }

std::optional<Band> find_band(std::string_view name) {
    for (const Band& band : kBands) {
        if (same_letters(name, band.name)) return band;
    }
    return std::nullopt;
}
