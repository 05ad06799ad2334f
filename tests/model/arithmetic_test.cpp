// Checked arithmetic: each fault ends the program with the report naming it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/arithmetic.h"
#include "support/console_fixture.h"

namespace {

using ArithmeticTest = ConsoleTest;

TEST_F(ArithmeticTest, FaultsShowTheirMessageWaitForAKeyAndEnd) {
    struct Case {
        std::function<void()> fault;
        const char* message;
    };
    // The store cases lie past the largest float, about 3.4e38, one on each side of zero. 10 to
    // the 5000th is too large even for an 80-bit long double, whose limit is near 1.2e4932.
    const Case cases[] = {
        {[] { checked_divide(1, 0); }, "Division by zero"},
        {[] { store(3.5e38L); }, "Overflow"},
        {[] { store(-1e39L); }, "Overflow"},
        {[] { checked_log(0); }, "Illegal function call"},
        {[] { checked_log(-2); }, "Illegal function call"},
        {[] { checked_sqrt(-1); }, "Illegal function call"},
        {[] { checked(std::numeric_limits<Real>::infinity()); }, "Overflow"},
        {[] { checked_pow(10, 5000); }, "Overflow"},
    };
    for (const Case& c : cases) {
        // The cases share one console, so the flag is cleared before each.
        console.reporting_fault = false;
        move_cursor(5, 5);
        write_text("designer screen");
        // Exactly one key is queued; script_finished() below shows that the report used it.
        backend.type("k");
        EXPECT_EQ(run(c.fault), Outcome::fatal_error) << c.message;
        EXPECT_EQ(row(23), c.message);
        EXPECT_EQ(row(24), "Hit any key to return to system");
        EXPECT_EQ(text(5, 5, 15), "designer screen") << "the rest of the screen stays";
        EXPECT_TRUE(backend.script_finished());
    }
}

// With no key queued, the wait runs out of script, so the outcome is script_ended, not
// fatal_error.
TEST_F(ArithmeticTest, ReportWaitsForTheKey) {
    EXPECT_EQ(run([] { checked_divide(2, 0); }), Outcome::script_ended);
    EXPECT_EQ(row(23), "Division by zero");
}

TEST(StoreTest, RoundsOnceToNearestFloat) {
    EXPECT_EQ(store(1.15L), 1.15f);
    EXPECT_EQ(store(3.4028234663852886e38L), std::numeric_limits<float>::max());
    // Halfway between 1 and the next float goes to the even neighbour.
    EXPECT_EQ(store(1.0L + std::ldexp(1.0L, -24)), 1.0f);
    // Halfway between 1 + 2^-23 and 1 + 2^-22; the latter has the even significand.
    EXPECT_EQ(store(1.0L + 3 * std::ldexp(1.0L, -24)), 1.0f + std::ldexp(1.0f, -22));
    // 14.2f is slightly under 14.2, which lifts the quotient from 32.95774648 to 32.95774692,
    // across the midpoint 32.95774651, so it rounds up.
    EXPECT_EQ(store(checked_divide(468, 14.2f)), 32.95774841308594f);
}

}  // namespace
