// The help page and the Y-or-N question.
#include <gtest/gtest.h>

#include "support/console_fixture.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

using TextPageTest = ConsoleTest;
using YesNoTest = ConsoleTest;

TEST_F(TextPageTest, TitleLinesAndFrame) {
    set_colours(2, 0);
    move_cursor(16, 5);
    write_text("leftover");
    // Line n goes to row 4 + n, so the eighth is on row 12 and the two empty ones at the end are
    // on rows 13 and 14.
    show_text_page("MY TITLE", {"line one", "", "line three", "", "", "", "", "line eight", "", ""});
    // Columns 2 to 78 make 77 cells: a side, 75 blanks and a side.
    EXPECT_EQ(text(16, 2, 77), std::string(1, '\xba') + std::string(75, ' ') + '\xba') << "cleared first";
    EXPECT_EQ(code(2, 2), 201);
    EXPECT_EQ(code(22, 78), 188);
    expect_text(3, 31, "MY TITLE");
    expect_text(5, 4, "line one");
    expect_text(7, 4, "line three");
    expect_text(12, 4, "line eight");
    EXPECT_EQ(text(13, 3, 75), std::string(75, ' '));
    EXPECT_EQ(text(14, 3, 75), std::string(75, ' '));
    // The page switches from colour 2 to 7 and leaves 7 set when it returns.
    EXPECT_EQ(screen().foreground(), 7);
    EXPECT_EQ(foreground(5, 4), 7);
}

TEST_F(YesNoTest, AnswersAndWrongKeys) {
    struct Case {
        std::string key;
        bool answer;
    };
    const Case cases[] = {{"Y", true}, {"y", true}, {"N", false}, {"n", false}};
    for (const Case& c : cases) {
        backend.type(c.key);
        // Starting from the opposite answer makes the check fail if ask_yes_no never assigns a
        // result.
        bool answer = !c.answer;
        EXPECT_EQ(run([&] { answer = ask_yes_no(" AGAIN? ", 20, 30); }), Outcome::returned);
        EXPECT_EQ(answer, c.answer);
    }
    expect_text(20, 30, " AGAIN? ");
    EXPECT_TRUE(backend.tones().empty());
}

TEST_F(YesNoTest, WrongKeySoundsThePatternWithoutRewritingThePrompt) {
    backend.type("x");
    // Neither "x" nor the extended key ends the question. Each adds one 300, 500 pair, and the
    // loop goes on until "n" arrives.
    backend.press(extended_key(80));
    backend.type("n");
    bool answer = true;
    run([&] { answer = ask_yes_no("Q", 10, 12); });
    EXPECT_FALSE(answer);
    EXPECT_EQ(code(10, 12), 'Q');
    EXPECT_EQ(tone_frequencies(), (std::vector<int>{300, 500, 300, 500}));
}

TEST_F(YesNoTest, KeyTypedBeforeThePromptIsAnsweredAtOnce) {
    // The key is queued before the question appears and must survive until it is read. As answer
    // starts out false, only the "y" can make it true, and zero waits shows that no further key
    // was needed.
    backend.type_ahead("y");
    bool answer = false;
    run([&] { answer = ask_yes_no("Q", 5, 5); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(backend.waits(), 0);
}

}  // namespace
