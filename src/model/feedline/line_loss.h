// Line loss and ERP: the loss of a feed line, typed in dB per 100 ft or
// interpolated between two frequencies read off the printed loss table,
// the power that reaches the antenna and the effective radiated power, the
// figures of the answer screen, and the entry with the line command
// `line-loss LOSS_DB_PER_100FT POWER_W LENGTH_FT GAIN_DB` (or the table
// form `MHZ LOW_MHZ HIGH_MHZ LOW_LOSS HIGH_LOSS POWER_W LENGTH_FT GAIN_DB`,
// told apart by the count).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "model/entry.h"

// The values the screens' fields and the command line take: a typed loss,
// the table reading and the ERP inputs. The listed frequencies count in
// whole MHz: the range is that of the floored value.
inline constexpr Argument kTypedLoss{.usage = "LOSS_DB_PER_100FT", .name = "loss",
                                     .unit = Unit::db_per_100_feet, .range = {0.01f, 20}};
inline constexpr Argument kTableOperatingFrequency{.usage = "MHZ", .name = "operating frequency",
                                                   .unit = Unit::mhz, .range = {0.5f, 5000}, .takes_band = true};
inline constexpr Argument kTableLowerFrequency{.usage = "LOW_MHZ", .name = "lower listed frequency",
                                               .unit = Unit::mhz, .range = {1, 1000},
                                               .note = "counted in whole MHz"};
inline constexpr Argument kTableHigherFrequency{.usage = "HIGH_MHZ", .name = "higher listed frequency",
                                                .unit = Unit::mhz, .range = {1, 1000},
                                                .note = "counted in whole MHz"};
inline constexpr Argument kTableLowerLoss{.usage = "LOW_LOSS", .name = "loss at the lower frequency",
                                          .unit = Unit::db_per_100_feet, .range = {0.01f, 20}};
inline constexpr Argument kTableHigherLoss{.usage = "HIGH_LOSS", .name = "loss at the higher frequency",
                                           .unit = Unit::db_per_100_feet, .range = {0.01f, 20}};
inline constexpr Argument kErpPower{.usage = "POWER_W", .name = "power", .unit = Unit::watts,
                                    .range = {0.5f, 2500}};
inline constexpr Argument kErpFeedlineLength{.usage = "LENGTH_FT", .name = "length", .unit = Unit::feet,
                                             .range = {10, 1000}};
inline constexpr Argument kErpAntennaGain{.usage = "GAIN_DB", .name = "gain", .unit = Unit::db,
                                          .range = {0, 30}};

// What is read off the table: the operating frequency, the two listed
// frequencies around it (whole MHz) and the losses listed there.
struct TableReading {
    float operating_frequency = 0;  // MHz
    float lower_frequency = 0;
    float higher_frequency = 0;
    float lower_loss = 0;  // dB per 100 ft
    float higher_loss = 0;
};

// The loss per 100 ft at the operating frequency, linear between the two
// listed frequencies (or beyond them), each step held as a float. The two
// listed frequencies must differ.
float interpolated_loss(const TableReading& reading);

// The losses per 100 ft a table reading may come to and be kept.
inline constexpr Range kKeptTableReading{0.01f, 38.5f};

// Whether a loss per 100 ft from the table is kept (0.01 to 38.5 dB).
bool reading_is_kept(float loss_per_100_feet);

struct ErpInputs {
    float transmitter_power = 0;  // W
    float feedline_feet = 0;
    float antenna_gain = 0;  // dB
};

struct LineLossFigures {
    float total_line_loss = 0;           // dB
    float power_to_antenna = 0;          // W
    float power_lost = 0;                // W
    float effective_radiated_power = 0;  // W
};

LineLossFigures line_loss_figures(float loss_per_100_feet, float transmitter_power, float feedline_feet,
                                  float antenna_gain);

// Every value of the answer screen.
struct LineLossAnswers {
    float operating_frequency;
    float transmitter_power;
    float feedline_feet;
    float loss_per_100_feet;
    float total_line_loss;
    float power_lost;
    float power_to_antenna;
    float antenna_gain;
    float effective_radiated_power;
};

LineLossAnswers line_loss_answers(float operating_frequency, float loss_per_100_feet, const ErpInputs& inputs,
                                  const LineLossFigures& figures);

// A line of the answer screen: its figure's code name, value and unit.
struct LineLossAnswerLine {
    std::string_view id;
    float LineLossAnswers::*value;
    Unit unit;
};

// In the order the answer screen writes them.
inline constexpr std::array<LineLossAnswerLine, 9> kLineLossAnswerLines{{
    {"operating_frequency", &LineLossAnswers::operating_frequency, Unit::mhz},
    {"transmitter_output", &LineLossAnswers::transmitter_power, Unit::watts},
    {"feedline_length", &LineLossAnswers::feedline_feet, Unit::feet},
    {"loss_per_100_feet", &LineLossAnswers::loss_per_100_feet, Unit::db_per_100_feet},
    {"total_line_loss", &LineLossAnswers::total_line_loss, Unit::db},
    {"total_power_loss", &LineLossAnswers::power_lost, Unit::watts},
    {"power_to_antenna", &LineLossAnswers::power_to_antenna, Unit::watts},
    {"antenna_gain", &LineLossAnswers::antenna_gain, Unit::db},
    {"erp", &LineLossAnswers::effective_radiated_power, Unit::watts},
}};

// The answer screen's figures, one for each of kLineLossAnswerLines in its
// order.
std::vector<Figure> line_loss_result_figures(const LineLossAnswers& answers);

extern const Entry kLineLossEntry;
