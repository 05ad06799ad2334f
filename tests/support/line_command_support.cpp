// The command tests' helpers.
#include "support/line_command_support.h"

#include "shell/shown_figures.h"

// Compares the figure lines of a command's report with expected ones and with the text on the
// screen. A test gets a report from answer_of, or a refusal as a string from refusal_of, and can
// hand the report to expect_on_screen, which looks up the places listed under each line's label
// and passes each match to expect_at_place. The screen checks read the fixture's current screen,
// so the report must already be shown there.
bool operator==(const FigureLine& a, const FigureLine& b) { return a.label == b.label && a.text == b.text; }

void PrintTo(const FigureLine& line, std::ostream* out) { *out << line.label << ": \"" << line.text << "\""; }

std::vector<FigureLine> lines_of(std::span<const std::string_view> labels,
                                 std::span<const std::string> texts) {
    // This check doesn't stop the function, so the loop is bounded by the shorter list as well.
    EXPECT_EQ(labels.size(), texts.size()) << "a text for each label";
    std::vector<FigureLine> lines;
    for (std::size_t index = 0; index < labels.size() && index < texts.size(); ++index) {
        lines.push_back({std::string(labels[index]), texts[index]});
    }
    return lines;
}

FigureReport answer_of(const Entry& command, const std::vector<std::string_view>& arguments) {
    FigureReport report = command.answer(read_arguments(command, arguments).arguments);
    show_figures(command, report);
    return report;
}

std::string refusal_of(const Entry& command, const std::vector<std::string_view>& arguments) {
    // Reading the arguments and answering are both inside the try, so a refusal from either is
    // reported; other exceptions pass through to the test.
    try {
        command.answer(read_arguments(command, arguments).arguments);
    } catch (const BadArgument& refusal) {
        return refusal.message;
    } catch (const WrongArgumentCount&) {
        return "wrong count";
    }
    return "answered";
}

void LineCommandTest::expect_on_screen(const FigureReport& report,
                                       std::span<const FigurePlace> places) const {
    for (const FigureLine& line : figure_lines(report)) {
        bool placed = false;
        for (const FigurePlace& place : places) {
            // The search goes on after a match, because one label may have several places and each
            // is checked.
            if (place.label != line.label) continue;
            placed = true;
            expect_at_place(line, place);
        }
        if (!placed) ADD_FAILURE() << "no place on the screen for " << line.label;
    }
}

void LineCommandTest::expect_at_place(const FigureLine& line, const FigurePlace& place) const {
    const std::string where = line.label + ": \"" + line.text + "\" at row " + std::to_string(place.row) +
                              ", column " + std::to_string(place.column) + "; the row shows \"" +
                              row(place.row) + "\"";
    const int length = static_cast<int>(line.text.size());
    int end_column = place.column + length;  // the first column after the text
    if (place.parts.second_column == 0) {
        EXPECT_EQ(text(place.row, place.column, length), line.text) << where;
    } else {
        // For "12.5 MHz" (length 8) with second_length 3, the first part gets 8 - 1 - 3 = 4. With
        // neither length given, the second comes out as 0 and is refused below.
        const TwoParts& parts = place.parts;
        // A part's length left out is the rest of the text.
        const int first_length =
            parts.first_length != 0 ? parts.first_length : length - 1 - parts.second_length;
        const int second_length =
            parts.second_length != 0 ? parts.second_length : length - 1 - first_length;
        // Only with both lengths given can the sum disagree with the text.
        if (parts.first_length != 0 && parts.second_length != 0) {
            EXPECT_EQ(length, first_length + 1 + second_length) << where;
        }
        // The range tests come first, so that the index and the substr calls below stay inside the
        // text.
        if (first_length <= 0 || second_length <= 0 || first_length >= length ||
            line.text[first_length] != ' ') {
            ADD_FAILURE() << "no blank between the parts of " << where;
            return;
        }
        EXPECT_EQ(text(place.row, place.column, first_length), line.text.substr(0, first_length))
            << "the first part of " << where;
        EXPECT_EQ(text(place.row, parts.second_column, second_length), line.text.substr(first_length + 1))
            << "the second part of " << where;
        // The room checks below then start after the second part.
        end_column = parts.second_column + second_length;
    }
    if (place.label_at.row != 0) {
        EXPECT_EQ(text(place.label_at.row, place.label_at.column, static_cast<int>(line.label.size())),
                  line.label)
            << "the label at row " << place.label_at.row << ", column " << place.label_at.column
            << "; the row shows \"" << row(place.label_at.row) << "\"";
    }
    if (place.room_ends != 0) {
        // room_ends is itself outside the room: a text of 5 at column 10 ends at 15, so 15 just
        // fits, and with 20 columns 15 to 19 must be blank.
        EXPECT_LE(end_column, place.room_ends) << "the text overruns its room: " << where;
        EXPECT_EQ(trimmed_text(place.row, end_column, place.room_ends - end_column), "")
            << "more than the text stands in its room: " << where;
    } else if (end_column <= TextScreen::columns) {
        EXPECT_EQ(text(place.row, end_column, 1), " ") << "the figure goes on after the text: " << where;
    }
}
