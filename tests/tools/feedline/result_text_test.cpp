// Figures shown in two parts joined into one text.
#include <gtest/gtest.h>

#include "tools/feedline/result_text.h"

namespace {

TEST(JoinedParts, KeepsEachPartAsShownWithOneBlankBetween) {
    EXPECT_EQ(joined_parts(" 11 ft.", " 5.2 in."), " 11 ft.  5.2 in.");
    EXPECT_EQ(joined_parts(".032 -", " 14 - GAUGE WIRE"), ".032 -  14 - GAUGE WIRE");
}

}  // namespace
