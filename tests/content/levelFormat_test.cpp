// Journal lines are formatted to their whole length, however long the text around the number.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/levelKit.h"

TEST(LevelFormat, LongLinesAreNeverCut) {
    const std::string head(150, 'x');
    EXPECT_EQ(content::format((head + " %.1f m").c_str(), 2.5), head + " 2.5 m");
    EXPECT_EQ(content::format("%6.2f s  ", 3.5), "  3.50 s  ");
    EXPECT_EQ(content::format("", 1), "");
}
