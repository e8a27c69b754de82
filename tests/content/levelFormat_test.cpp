// Journal lines are formatted to their whole length, however long the text around the number,
// and alike on every processor.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/levelKit.h"

TEST(LevelFormat, LongLinesAreNeverCut) {
    const std::string head(150, 'x');
    EXPECT_EQ(content::format((head + " %.1f m").c_str(), 2.5), head + " 2.5 m");
    EXPECT_EQ(content::format("%6.2f s  ", 3.5), "  3.50 s  ");
    EXPECT_EQ(content::format("", 1), "");
}

// A value a hair either side of zero is the same step rounded apart on another processor: both
// print as zero, so that the journals match. A number that is not zero keeps its sign.
TEST(LevelFormat, AValueThatPrintsAsZeroHasNoMinusSign) {
    const struct {
        const char* fmt;
        double value;
        const char* text;
    } cases[] = {
        {"z %.0f, 3 km/h", -0.3, "z 0, 3 km/h"},
        {"%6.2f s", -0.001, "  0.00 s"},
        {"%.1f", -0.0, "0.0"},
        {"%.0f", -0.6, "-1"},
        {"at %.2f m", -0.05, "at -0.05 m"},
        {"F12 %.0f", -10.2, "F12 -10"},
        {"%.0f", 0.4, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(content::format(c.fmt, c.value), c.text) << c.fmt;
}
