// The power tools' figure tables: the captions of the filter-capacitor and
// RF-output results and how each figure is written after its caption, by
// the figures' code names.
#pragma once

#include <span>
#include <string_view>

#include "widgets/figure_table.h"

// The captions the filter-capacitor results write before each figure, top
// to bottom.
inline constexpr std::string_view kFilterVoltageCaption = "Transformer output voltage is ----> ";
inline constexpr std::string_view kFilterCurrentCaption = "The amperage to be drawn is   ----> ";
inline constexpr std::string_view kFilterLoadCaption = "The  Rl for this supply will be --> ";
inline constexpr std::string_view kFilterLowValueCaption = "The low value for this cap is ----> ";
inline constexpr std::string_view kFilterHighValueCaption = "The high value for this cap is ---> ";

// The captions the RF-output results write before each figure.
inline constexpr std::string_view kRfClassCaption = "THESE FIGURES ARE FOR CLASS ";
inline constexpr std::string_view kRfDcInputCaption = "YOUR DC-INPUT WILL BE        -------> ";
inline constexpr std::string_view kRfRmsCaption = "YOUR EXPECTED 'RMS' RF-OUTPUT ------> ";
inline constexpr std::string_view kRfPepCaption = "YOUR EXPECTED 'PEP' RF-OUTPUT ------> ";

// The PEP line: its caption's place. Its figure stands where the caption
// ends and is written before it.
inline constexpr int kRfPepRow = 18;
inline constexpr int kRfPepCaptionColumn = 15;

// Each figure as bare number text and its unit's words at the cursor after
// its caption; the capacitor values cut to whole microfarads.
extern const std::span<const ScreenFigure> kFilterCapsFigures;
// The class as its text and " OPERATION", the DC input and the RMS output
// (cut to whole watts) at the cursor after their captions, the PEP at its
// place on the PEP line.
extern const std::span<const ScreenFigure> kRfOutputFigures;
