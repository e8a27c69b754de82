// Text measured with a real TrueType font: glyph advances, line height, several lines, and
// damaged font files refused with a reason.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"

using namespace engine;

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::vector<std::uint8_t> fileBytes(const char* path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(f)), {});
}

}  // namespace

TEST(TrueTypeFont, MeasuresTextWithTheFontsOwnAdvances) {
    Engine engine;
    TrueTypeFont font;
    std::string error;
    ASSERT_TRUE(font.loadFile(kDejaVu, error)) << error << " (fonts-dejavu-core installs it)";
    // DejaVu Sans: 2048 units per em; 'i' advances 569 units, 'W' 2025, space 651.
    EXPECT_NEAR(font.advance('i', 2048), 569, 0.01);
    EXPECT_NEAR(font.advance('W', 2048), 2025, 0.01);
    EXPECT_NEAR(font.measureWidth("iW i", 20), (569 + 2025 + 651 + 569) * 20 / 2048.0f, 1e-3);
    // The widest line counts; narrow and wide letters differ (no fixed estimate).
    EXPECT_FLOAT_EQ(font.measureWidth("ii\nWW", 20), font.measureWidth("WW", 20));
    EXPECT_GT(font.measureWidth("WWW", 14), 2 * font.measureWidth("iii", 14));
    EXPECT_NEAR(font.lineHeight(2048), 1901 + 483, 1.0);

    auto& label = SceneObject::create("Label").addComponent<Text>();
    label.text = "iW i";
    label.fontSize = 20;
    // Without a font of its own a label measures with the system font it is drawn with.
    ASSERT_NE(TrueTypeFont::systemDefault(), nullptr);
    EXPECT_FLOAT_EQ(label.preferredWidth(),
                    TrueTypeFont::systemDefault()->measureWidth("iW i", 20));
    label.font = &font;
    EXPECT_NEAR(label.preferredWidth(), font.measureWidth("iW i", 20), 1e-4);
    EXPECT_NEAR(label.preferredHeight(), font.lineHeight(20), 1e-4);
    EXPECT_EQ(TrueTypeFont::systemDefault() != nullptr, true);
}

TEST(TrueTypeFont, DamagedFilesAreRefusedWithAReason) {
    std::vector<std::uint8_t> good = fileBytes(kDejaVu);
    ASSERT_GT(good.size(), 1000u);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + 2000);
    std::vector<std::uint8_t> tables = good;
    tables[4] = 0xFF;  // thousands of tables claimed
    const Case cases[] = {
        {"empty", {}, "not a usable TrueType font: too short for a table directory"},
        {"text",
         {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
         "not a usable TrueType font: unknown file signature"},
        {"cut short", cut, "not a usable TrueType font: a table lies outside the file"},
        {"bad directory", tables,
         "not a usable TrueType font: the table directory runs past the end"},
    };
    for (const Case& c : cases) {
        TrueTypeFont font;
        std::string error;
        EXPECT_FALSE(font.load(c.bytes, error)) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
        EXPECT_FALSE(font.isLoaded());
        EXPECT_EQ(font.measureWidth("abc", 12), 0.0f);
    }
    TrueTypeFont font;
    std::string error;
    EXPECT_FALSE(font.loadFile("/nonexistent/Font.ttf", error));
    EXPECT_EQ(error, "font file /nonexistent/Font.ttf not found");
}

TEST(TrueTypeFont, BakesGlyphsBeyondAsciiFromTheFontItself) {
    TrueTypeFont font;
    std::string error;
    ASSERT_TRUE(font.loadFile(kDejaVu, error)) << error;
    // The ad manager's own message: Cyrillic letters, a dash and Latin ones.
    const std::string message =
        "TestMode ON \xE2\x80\x94 \xD0\xB2\xD1\x8B\xD0\xBA\xD0\xBB\xD1\x8E"
        "\xD1\x87\xD0\xB8";  // "TestMode ON — выключи"
    const std::uint32_t cyrillic[] = {0x432, 0x44B, 0x43A, 0x43B, 0x44E, 0x447, 0x438, 0x2014, 'T'};
    TrueTypeFont::Atlas atlas;
    ASSERT_TRUE(font.bakeGlyphs(24, cyrillic, atlas));
    for (std::uint32_t cp : cyrillic) {
        SCOPED_TRACE(cp);
        EXPECT_TRUE(font.hasGlyph(cp));
        const TrueTypeFont::BakedGlyph* glyph = atlas.find(cp);
        ASSERT_NE(glyph, nullptr);
        EXPECT_GT(glyph->x1 - glyph->x0, 2.0f);
        EXPECT_GT(glyph->advance, 5.0f);
        // The glyph's box in the atlas holds ink.
        int ink = 0;
        for (int y = int(glyph->v0 * atlas.height); y < int(glyph->v1 * atlas.height); ++y)
            for (int x = int(glyph->u0 * atlas.width); x < int(glyph->u1 * atlas.width); ++x)
                ink += atlas.coverage[size_t(y) * size_t(atlas.width) + size_t(x)] > 128;
        EXPECT_GT(ink, 10);
    }
    // A character the font lacks measures as the missing-glyph box, not as nothing.
    EXPECT_FALSE(font.hasGlyph(0x10FFFD));
    EXPECT_GT(font.measureWidth(message, 16), font.measureWidth("TestMode ON", 16));
    EXPECT_GT(font.advance(0x10FFFD, 16), 0.0f);
}
