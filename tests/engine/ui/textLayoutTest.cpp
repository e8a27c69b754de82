// A label's text laid out in its rectangle with the system font: lines wrapped at spaces within
// the width, a word wider than the line broken, lines cut at the bottom or running on, the best
// fitting size, and the preferred sizes that layout groups read.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "engine/ui/utf8Text.h"

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    Engine engine;
    const TrueTypeFont* font = TrueTypeFont::systemDefault();

    Text& label(const std::string& text, Vector2 size, int fontSize = 20) {
        SceneObject& o = SceneObject::create("Label");
        o.addComponent<RectTransform>().sizeDelta = size;
        auto& t = o.addComponent<Text>();
        t.text = text;
        t.fontSize = fontSize;
        return t;
    }

    // The characters each shown line draws.
    static std::vector<std::string> shownLines(const Text& t) {
        const std::u32string all = Utf8Text::decode(t.text);
        std::vector<std::string> out;
        for (const TextLayout::Line& line : t.layout().lines)
            out.push_back(
                Utf8Text::encode(std::u32string_view(all).substr(line.first, line.count)));
        return out;
    }

    static bool inside(const Rect& inner, float width, float height) {
        return inner.xMin() >= -0.01f && inner.yMin() >= -0.01f && inner.xMax() <= width + 0.01f &&
               inner.yMax() <= height + 0.01f;
    }

    void SetUp() override {
        if (!font) GTEST_SKIP() << "fonts-dejavu-core provides the system font";
    }
};

TEST_F(TextLayoutTest, WrapsAtTheLastSpaceThatKeepsALineWithinTheWidth) {
    const std::string sentence = "Look over the yard from the lookout and take the key";
    Text& t = label(sentence, Vector2(160, 200));
    const std::vector<std::string> lines = shownLines(t);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLayout::Line& line = t.layout().lines[i];
        EXPECT_LE(line.width, 160.01f) << lines[i];
        EXPECT_NEAR(line.width, font->measureWidth(lines[i], 20), 1e-3);
        EXPECT_NE(lines[i].front(), ' ');
        EXPECT_NE(lines[i].back(), ' ');
        // Each line is as long as it can be: the next line's first word would not fit on it.
        if (i + 1 < lines.size()) {
            const std::string word = lines[i + 1].substr(0, lines[i + 1].find(' '));
            EXPECT_GT(font->measureWidth(lines[i] + " " + word, 20), 160) << lines[i];
        }
        joined += (i ? " " : "") + lines[i];
    }
    EXPECT_EQ(joined, sentence);
    EXPECT_TRUE(t.layout().fits);

    // Running on sideways keeps the text on one line, wider than the rectangle.
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    ASSERT_EQ(shownLines(t), std::vector<std::string>{sentence});
    EXPECT_FALSE(t.layout().fits);
    EXPECT_GT(t.layout().bounds().width, 160);

    // A line break of the text's own always starts a line.
    t.horizontalOverflow = HorizontalWrapMode::Wrap;
    t.text = "Key\nstorehouse";
    EXPECT_EQ(shownLines(t), (std::vector<std::string>{"Key", "storehouse"}));
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksAtTheEdgeAndDoesNotFit) {
    Text& t = label("Flashlight", Vector2(50, 100));
    const std::vector<std::string> lines = shownLines(t);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(t.layout().lines[i].width, 50.01f);
        joined += lines[i];
    }
    EXPECT_EQ(joined, "Flashlight");
    EXPECT_FALSE(t.layout().fits);
}

TEST_F(TextLayoutTest, LinesSitWhereTheAlignmentPutsThem) {
    struct Case {
        TextAnchor alignment;
        float left;  // expected x of the line "Yard" (width w) in a 200 x 100 rectangle
        float top;   // expected top of the two-line block
    };
    Text& t = label("Old\nYard", Vector2(200, 100));
    const float w = font->measureWidth("Yard", 20), block = 2 * font->lineHeight(20);
    for (const Case c : {Case{TextAnchor::UpperLeft, 0, 100},
                         Case{TextAnchor::MiddleCenter, (200 - w) / 2, (100 + block) / 2},
                         Case{TextAnchor::LowerRight, 200 - w, block}}) {
        t.alignment = c.alignment;
        const TextLayout& laid = t.layout();
        ASSERT_EQ(laid.lines.size(), 2u);
        EXPECT_NEAR(laid.lines[1].x, c.left, 1e-3) << int(c.alignment);
        EXPECT_NEAR(laid.bounds().yMax(), c.top, 1e-3) << int(c.alignment);
        EXPECT_NEAR(laid.bounds().height, block, 1e-3);
    }
}

TEST_F(TextLayoutTest, CutTextShowsOnlyTheLinesThatFitItsHeight) {
    const float lineHeight = font->lineHeight(20);
    Text& t = label("one two three four five six", Vector2(60, 2.5f * lineHeight));
    t.alignment = TextAnchor::MiddleCenter;
    const size_t all = t.layout().lines.size();
    ASSERT_GT(all, 2u);
    // Running on: every line, the block centred and past the top and bottom.
    EXPECT_GT(t.layout().bounds().height, 2.5f * lineHeight);
    t.verticalOverflow = VerticalWrapMode::Truncate;
    EXPECT_EQ(shownLines(t), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(inside(t.layout().bounds(), 60, 2.5f * lineHeight));
    EXPECT_FALSE(t.layout().fits);
    // Too low for a single line: nothing is shown.
    t.sceneObject().getComponent<RectTransform>()->sizeDelta = Vector2(60, lineHeight / 2);
    EXPECT_TRUE(t.layout().lines.empty());
    EXPECT_EQ(t.layout().bounds().width, 0);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsWithinItsRange) {
    const std::string description =
        "Look over the yard from the lookout, bring down the target dummy and take the "
        "storehouse key.";
    Text& t = label(description, Vector2(400, 90), 18);
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 8;
    t.resizeTextMaxSize = 40;
    const int fitted = int(t.layout().fontSize);
    EXPECT_TRUE(t.layout().fits);
    EXPECT_TRUE(inside(t.layout().bounds(), 400, 90));
    EXPECT_LT(fitted, 40);
    // One size more no longer fits.
    t.resizeTextForBestFit = false;
    t.fontSize = fitted + 1;
    EXPECT_FALSE(t.layout().fits);
    t.fontSize = fitted;
    EXPECT_TRUE(t.layout().fits);

    t.resizeTextForBestFit = true;
    // A short text stops at the largest size allowed.
    t.text = "Key";
    EXPECT_EQ(t.layout().fontSize, 40);
    // A text that fits at no size of the range is drawn at the smallest.
    t.text = description;
    t.resizeTextMinSize = 30;
    EXPECT_EQ(t.layout().fontSize, 30);
    EXPECT_FALSE(t.layout().fits);
    // Without wrapping the whole text must fit on one line.
    t.resizeTextMinSize = 4;
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    ASSERT_EQ(t.layout().lines.size(), 1u);
    EXPECT_LE(t.layout().lines[0].width, 400.01f);
    EXPECT_GT(font->measureWidth(description, t.layout().fontSize + 1), 400);
}

TEST_F(TextLayoutTest, PreferredSizesMeasureTheWrappedTextAtItsOwnSize) {
    Text& t = label("Look over the yard from the lookout", Vector2(120, 10), 20);
    t.resizeTextForBestFit = true;
    t.verticalOverflow = VerticalWrapMode::Truncate;
    // The width asked for is the unwrapped line's; the height, the lines wrapped to the width.
    EXPECT_NEAR(t.preferredWidth(), font->measureWidth(t.text, 20), 1e-3);
    t.resizeTextForBestFit = false;
    t.verticalOverflow = VerticalWrapMode::Overflow;
    const size_t lines = t.layout().lines.size();
    ASSERT_GT(lines, 2u);
    t.resizeTextForBestFit = true;
    t.verticalOverflow = VerticalWrapMode::Truncate;
    EXPECT_NEAR(t.preferredHeight(), float(lines) * font->lineHeight(20), 1e-3);
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_NEAR(t.preferredHeight(), font->lineHeight(20), 1e-3);
}

}  // namespace
