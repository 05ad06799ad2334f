// Line loss and ERP tool: the screens, the loss and power figures and the
// command-line answer.
#pragma once

#include "model/entry.h"
#include "widgets/program_variables.h"

// What is read off LossTable: the operating frequency, the two listed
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

// Whether a loss per 100 ft from the table is kept (0.01 to 38.5 dB).
bool reading_is_kept(float loss_per_100_feet);

struct LineLossFigures {
    float total_line_loss = 0;  // dB
    float power_to_antenna = 0;  // W
    float power_lost = 0;        // W
    float effective_radiated_power = 0;  // W
};

LineLossFigures line_loss_figures(float loss_per_100_feet, float transmitter_power, float feedline_feet,
                                  float antenna_gain);

// Reads no program variable.
void line_loss_tool(ProgramVariables& variables);

// line-loss LOSS_DB_PER_100FT POWER_W LENGTH_FT GAIN_DB, or the table form
// OPERATING_MHZ LOWER_MHZ HIGHER_MHZ LOWER_LOSS HIGHER_LOSS POWER_W
// LENGTH_FT GAIN_DB (told apart by the count).
extern const Entry kLineLossEntry;
