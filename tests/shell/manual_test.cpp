// The manual page against the program's own lists: its COMMANDS section
// has one entry for each entry of the program, in the same order, headed by
// the command's forms as the help writes them and stating every range its
// arguments take; its BANDS table has every band with the frequency it
// stands for and its edges. The page is read from its source, as troff
// would print its words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/arguments.h"
#include "model/bands.h"
#include "model/entries.h"
#include "model/entry.h"
#include "shell/option_table.h"

namespace {

// Stands where a line ended in \c: the next line's text follows at once.
constexpr char kJoin = '\x01';

std::vector<std::string> source_lines(const char* path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The escapes of a piece of text as they print: \- a hyphen, \e a
// backslash, \(xx one character (here "?"), "\ " a space; font changes,
// \& and \% nothing; \c the join; \" starts a comment.
std::string printed_escapes(std::string_view text) {
    std::string printed;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\\' || at + 1 == text.size()) {
            printed += text[at];
            continue;
        }
        const char escape = text[++at];
        switch (escape) {
            case '-': printed += '-'; break;
            case 'e': printed += '\\'; break;
            case ' ': printed += ' '; break;
            case 'c': printed += kJoin; break;
            case '&':
            case '%':
            case '|':
            case '^': break;
            case '"': return printed;
            case '(':
                printed += '?';
                at += 2;
                break;
            case 'f':
                if (at + 1 < text.size()) at += text[at + 1] == '(' ? 3 : 1;
                break;
            default: printed += escape; break;
        }
    }
    return printed;
}

// A macro's arguments: words, or double-quoted strings with "" for a quote.
std::vector<std::string> macro_arguments(std::string_view rest) {
    std::vector<std::string> arguments;
    std::size_t at = 0;
    while (true) {
        while (at < rest.size() && rest[at] == ' ') ++at;
        if (at == rest.size()) break;
        std::string argument;
        if (rest[at] == '"') {
            for (++at; at < rest.size(); ++at) {
                if (rest[at] == '"') {
                    if (at + 1 < rest.size() && rest[at + 1] == '"') {
                        argument += '"';
                        ++at;
                    } else {
                        ++at;
                        break;
                    }
                } else {
                    argument += rest[at];
                }
            }
        } else {
            while (at < rest.size() && rest[at] != ' ') argument += rest[at++];
        }
        arguments.push_back(argument);
    }
    return arguments;
}

// The name of the request or macro a line calls ("TP", "BI"), or empty for
// a line of text.
std::string request_name(std::string_view line) {
    if (line.empty() || (line.front() != '.' && line.front() != '\'')) return {};
    std::size_t end = 1;
    while (end < line.size() && line[end] != ' ') ++end;
    return std::string(line.substr(1, end - 1));
}

// What one source line prints: a text line its text; a font macro its
// arguments, joined by spaces (B, I) or alternating without them (BI, BR,
// IB, IR, RB, RI); any other request nothing.
std::string line_text(std::string_view line) {
    const std::string name = request_name(line);
    if (line.empty() || (line.front() != '.' && line.front() != '\'')) return printed_escapes(line);
    const bool spaced = name == "B" || name == "I" || name == "SM" || name == "SB";
    const bool alternating =
        name == "BI" || name == "BR" || name == "IB" || name == "IR" || name == "RB" || name == "RI";
    if (!spaced && !alternating) return {};
    std::string text;
    const std::vector<std::string> arguments = macro_arguments(line.substr(1 + name.size()));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (spaced && i > 0) text += ' ';
        text += printed_escapes(arguments[i]);
    }
    return text;
}

// The words the lines print, one space between words.
std::string printed_text(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        const std::string text = line_text(line);
        if (text.empty() && !request_name(line).empty()) continue;
        if (!joined.empty() && joined.back() == kJoin) {
            joined.pop_back();
        } else {
            joined += ' ';
        }
        joined += text;
    }
    std::string words;
    for (const char c : joined) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0 || c == kJoin;
        if (blank) {
            if (!words.empty() && words.back() != ' ') words += ' ';
        } else {
            words += c;
        }
    }
    if (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

// The source lines of one section, from its .SH to the next.
std::vector<std::string> section(const std::vector<std::string>& page, std::string_view heading) {
    std::vector<std::string> lines;
    bool inside = false;
    for (const std::string& line : page) {
        if (request_name(line) == "SH") {
            std::string title;
            for (const std::string& word : macro_arguments(std::string_view(line).substr(3))) {
                title += (title.empty() ? "" : " ") + printed_escapes(word);
            }
            inside = title == heading;
            continue;
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

// One entry of a tagged list: its tags (the line after .TP and after each
// .TQ) and all it prints, tags included.
struct ListEntry {
    std::vector<std::string> tags;
    std::string text;
};

// The entries of the tagged paragraphs of a section's lines. An entry ends
// where another paragraph or heading begins.
std::vector<ListEntry> list_entries(const std::vector<std::string>& lines) {
    std::vector<ListEntry> entries;
    std::vector<std::string> entry_lines;
    bool in_entry = false;
    bool tag_next = false;
    const auto finish = [&] {
        if (in_entry) entries.back().text = printed_text(entry_lines);
        entry_lines.clear();
        in_entry = false;
    };
    for (const std::string& line : lines) {
        const std::string name = request_name(line);
        if (name == "TP") {
            finish();
            entries.emplace_back();
            in_entry = true;
            tag_next = true;
            continue;
        }
        if (name == "PP" || name == "LP" || name == "P" || name == "IP" || name == "SS" || name == "HP") {
            finish();
            continue;
        }
        if (!in_entry) continue;
        if (name == "TQ") {
            tag_next = true;
            continue;
        }
        if (tag_next) {
            entries.back().tags.push_back(printed_text({line}));
            tag_next = false;
        }
        entry_lines.push_back(line);
    }
    finish();
    return entries;
}

const std::vector<std::string>& manual() {
    static const std::vector<std::string> page = source_lines(MANUAL_SOURCE);
    return page;
}

// The command an entry of COMMANDS is for: the first word of its first tag.
std::string entry_command(const ListEntry& entry) {
    if (entry.tags.empty()) return {};
    return entry.tags.front().substr(0, entry.tags.front().find(' '));
}

const ListEntry* manual_entry(const std::vector<ListEntry>& entries, std::string_view command) {
    for (const ListEntry& entry : entries) {
        if (entry_command(entry) == command) return &entry;
    }
    return nullptr;
}

// "0.5 to 30 MHz" of "(0.5 to 30 MHz)", "1 to 1000 MHz" of "(1 to 1000
// MHz, counted in whole MHz)": the range and unit without the note.
std::string stated_range(const Argument& argument) {
    std::string range = range_text(argument);
    range = range.substr(1, range.size() - 2);
    return range.substr(0, range.find(", "));
}

TEST(ManualText, ReadsTroffAsPrinted) {
    struct Case {
        std::vector<std::string> lines;
        std::string printed;
    };
    const Case cases[] = {
        {{R"(.BI "loop quad|delta" " FREQUENCY_MHZ")"}, "loop quad|delta FREQUENCY_MHZ"},
        {{R"(.BI "line\-impedance ladder" " SPACING_IN RADIUS_IN" |gauge: GAUGE)"},
         "line-impedance ladder SPACING_IN RADIUS_IN|gauge:GAUGE"},
        {{R"(.B "say ""it"" twice" again)"}, R"(say "it" twice again)"},
        {{".RB [ \\-\\-sound=\\c", ".IR when ]"}, "[--sound=when]"},
        {{"Half-wave, 1 to", ".TQ", "2000 \\fBMHz\\fP, \\%FREQUENCY\\(em", ".\\\" a comment"},
         "Half-wave, 1 to 2000 MHz, FREQUENCY?"},
        {{"tabs\tand   spaces \\e"}, "tabs and spaces \\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        EXPECT_EQ(printed_text(c.lines), c.printed);
    }
}

TEST(Manual, ListsEveryCommandInOrder) {
    const std::vector<ListEntry> entries = list_entries(section(manual(), "COMMANDS"));
    std::vector<std::string> listed;
    for (const ListEntry& entry : entries) listed.push_back(entry_command(entry));
    std::vector<std::string> commands;
    for (const Entry* entry : all_entries()) commands.emplace_back(entry->command);
    EXPECT_EQ(listed, commands);
}

TEST(Manual, HeadsEachEntryWithItsForms) {
    const std::vector<ListEntry> entries = list_entries(section(manual(), "COMMANDS"));
    for (const Entry* entry : all_entries()) {
        SCOPED_TRACE(entry->command);
        const ListEntry* listed = manual_entry(entries, entry->command);
        ASSERT_NE(listed, nullptr);
        std::vector<std::string> forms;
        for (const ArgumentForm& form : entry->forms) {
            forms.push_back(std::string(entry->command) + " " + form_usage(form));
        }
        EXPECT_EQ(listed->tags, forms);
    }
}

TEST(Manual, StatesEachRangeInItsEntry) {
    const std::vector<ListEntry> entries = list_entries(section(manual(), "COMMANDS"));
    for (const Entry* entry : all_entries()) {
        const ListEntry* listed = manual_entry(entries, entry->command);
        ASSERT_NE(listed, nullptr) << entry->command;
        for (const ArgumentForm& form : entry->forms) {
            for (const Argument* argument : form.arguments) {
                if (argument->kind == ArgumentKind::word) continue;
                const std::string range = stated_range(*argument);
                EXPECT_NE(listed->text.find(range), std::string::npos)
                    << entry->command << " " << argument->usage << ": \"" << range << "\" not in: " << listed->text;
            }
        }
    }
}

// Every option of the program's table has its entry, in OPTIONS or in
// MODELLING, headed by its usage (the value's name in lower case there
// when it is one word, "-h, --help" with its letter), stating each of its
// words and ranges.
TEST(Manual, DescribesEveryOption) {
    std::vector<ListEntry> entries = list_entries(section(manual(), "OPTIONS"));
    for (const ListEntry& entry : list_entries(section(manual(), "MODELLING"))) entries.push_back(entry);
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    for (const CommandOption& option : command_options()) {
        SCOPED_TRACE(option.name);
        std::string tag = option_usage(option);
        if (option.letter != 0) tag = std::string("-") + option.letter + ", " + tag;
        // The entry begins with the tag; its text runs on over the lists
        // of its words, up to the next option's entry.
        const auto begins = [&](const ListEntry& entry, const std::string& start) {
            return lower(entry.text).rfind(lower(start) + " ", 0) == 0;
        };
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const ListEntry& entry) { return begins(entry, tag); });
        ASSERT_NE(found, entries.end()) << tag;
        std::string text = found->text;
        for (auto next = found + 1; next != entries.end() && !begins(*next, "-") && next->text.front() != '-'; ++next) {
            text += " " + next->text;
        }
        for (const OptionWord& word : option.words) {
            EXPECT_NE(text.find(word.word), std::string::npos) << word.word;
        }
        for (const OptionRange& range : option.ranges) {
            const std::string stated =
                decimal_text(range.low) + " to " + decimal_text(range.high) + " " + std::string(range.unit);
            EXPECT_NE(text.find(stated), std::string::npos) << stated << " not in: " << text;
        }
    }
}

// The table's rows: the lines between .nf and .fi, each as it prints, the
// heading row first.
TEST(Manual, TablesEveryBand) {
    std::vector<std::string> rows;
    bool in_table = false;
    for (const std::string& line : section(manual(), "BANDS")) {
        const std::string name = request_name(line);
        if (name == "nf" || name == "fi") in_table = name == "nf";
        if (in_table && name.empty()) rows.push_back(printed_text({line}));
    }
    ASSERT_FALSE(rows.empty());
    rows.erase(rows.begin());
    std::vector<std::string> expected;
    for (const Band& band : bands()) {
        expected.push_back(std::string(band.name) + " " + decimal_text(band.design_mhz) + " " +
                           decimal_text(band.low_mhz) + " to " + decimal_text(band.high_mhz));
    }
    EXPECT_EQ(rows, expected);
}

}  // namespace
