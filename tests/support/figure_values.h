// Checks of what a report carries besides its texts: each figure's label,
// stored value and unit, and each input's name, value, unit or word, in
// order. A value taken from a figure's rounded text, or a length in the
// wrong unit, shows up against the exact float.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>

#include "model/figure.h"

struct FigureValue {
    const char* label;
    std::optional<float> value;  // none for a word
    Unit unit;
};

inline void expect_figure_values(const FigureReport& report, std::span<const FigureValue> expected) {
    ASSERT_EQ(report.figures.size(), expected.size()) << report.title;
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const Figure& figure = report.figures[index];
        EXPECT_EQ(figure.label, expected[index].label) << report.title;
        EXPECT_EQ(figure.value, expected[index].value) << figure.label;
        EXPECT_EQ(figure.unit, expected[index].unit) << figure.label;
    }
}

struct InputValue {
    const char* name;
    std::optional<float> value;  // none for a word
    Unit unit;
    const char* word = "";
};

inline void expect_inputs(const FigureReport& report, std::span<const InputValue> expected) {
    ASSERT_EQ(report.inputs.size(), expected.size()) << report.title;
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const FigureInput& input = report.inputs[index];
        EXPECT_EQ(input.name, expected[index].name) << report.title;
        EXPECT_EQ(input.value, expected[index].value) << input.name;
        EXPECT_EQ(input.unit, expected[index].unit) << input.name;
        EXPECT_EQ(input.word, expected[index].word) << input.name;
    }
}
