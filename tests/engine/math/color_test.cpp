/*
 * Checks colour blending, conversion and text for Color and Color32, then Gradient, which blends
 * its colour keys and alpha keys separately by time.
 */
#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/gradient.h"

using engine::Color;
using engine::Color32;
using engine::Gradient;
using engine::GradientMode;

TEST(Color, LerpClampsAllFourChannels) {
    Color a(0, 0, 0, 0), b(1, 0.5f, 0.25f, 1);
    EXPECT_TRUE(Color::lerp(a, b, 0.5f) == Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_TRUE(Color::lerp(a, b, 3.0f) == b);
    EXPECT_TRUE(Color::lerp(a, b, -1.0f) == a);
    // Without clamping, t = 2 goes on past b, and channels may exceed 1.
    EXPECT_TRUE(Color::lerpUnclamped(a, b, 2.0f) == Color(2, 1, 0.5f, 2));
}

TEST(Color, NamedAndText) {
    EXPECT_TRUE(Color::red() == Color(1, 0, 0, 1));
    EXPECT_TRUE(Color::clear() == Color(0, 0, 0, 0));
    EXPECT_EQ(Color::gray().toString(), "(0.50, 0.50, 0.50, 1.00)");
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    // Scaling by a number includes alpha.
    EXPECT_TRUE(Color::white() * 0.5f == Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(Color, GammaLinearAndHSV) {
    Color c(0.5f, 1.0f, 0.0f, 0.3f);
    Color l = c.linear();
    // The sRGB curve gives ((0.5 + 0.055) / 1.055)^2.4 = 0.21404. Alpha is not converted.
    EXPECT_NEAR(l.r, 0.214041f, 1e-5f);
    EXPECT_EQ(l.a, 0.3f);
    EXPECT_TRUE(l.gamma() == c);
    float h, s, v;
    Color::RGBToHSV(Color(1, 0, 0), h, s, v);
    EXPECT_NEAR(h, 0.0f, 1e-6f);
    EXPECT_NEAR(s, 1.0f, 1e-6f);
    EXPECT_NEAR(v, 1.0f, 1e-6f);
    // Hue is a fraction of a full turn, so cyan at 180 degrees is 0.5. Value is the largest
    // channel.
    Color::RGBToHSV(Color(0, 0.5f, 0.5f), h, s, v);
    EXPECT_NEAR(h, 0.5f, 1e-6f);
    EXPECT_NEAR(v, 0.5f, 1e-6f);
    EXPECT_TRUE(Color::HSVToRGB(1.0f / 3.0f, 1, 1) == Color(0, 1, 0));
    EXPECT_TRUE(Color::HSVToRGB(0.5f, 1, 0.5f) == Color(0, 0.5f, 0.5f));
    // With zero saturation the hue has no effect.
    EXPECT_TRUE(Color::HSVToRGB(0.3f, 0, 0.7f) == Color(0.7f, 0.7f, 0.7f));
}

TEST(Color32, Conversion) {
    // Channels outside 0..1 are clamped first: -1 becomes 0 and 2 becomes 255.
    Color32 c = Color32::fromColor(Color(1.0f, 0.5f, -1.0f, 2.0f));
    EXPECT_EQ(c, Color32(255, 128, 0, 255));  // 127.5 -> 128 (half to even)
    EXPECT_TRUE(Color32(255, 0, 51, 255).toColor() == Color(1, 0, 0.2f, 1));
    // Here 127.5 is cut to 127, whereas fromColor rounds it to 128.
    EXPECT_EQ(Color32::lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f),
              Color32(127, 127, 127, 127));
}

TEST(Gradient, BlendAndFixed) {
    Gradient g;
    // A gradient with no keys set is white.
    EXPECT_TRUE(g.evaluate(0.3f) == Color::white());
    g.setKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    EXPECT_TRUE(g.evaluate(0.5f) == Color(0.5f, 0, 0.5f, 0.5f));
    EXPECT_TRUE(g.evaluate(-1.0f) == Color(1, 0, 0, 1));
    EXPECT_TRUE(g.evaluate(2.0f) == Color(0, 0, 1, 0));
    // The keys are given out of order and must be used by time. The single alpha key applies
    // everywhere, and t = 0.5 is halfway between 0.25 and 0.75.
    g.setKeys({{Color::green(), 0.75f}, {Color::red(), 0.25f}}, {{0.5f, 0.5f}});
    EXPECT_TRUE(g.evaluate(0.1f) == Color(1, 0, 0, 0.5f));  // before first key
    EXPECT_TRUE(g.evaluate(0.5f) == Color(0.5f, 0.5f, 0, 0.5f));
    EXPECT_TRUE(g.evaluate(0.9f) == Color(0, 1, 0, 0.5f));  // after last
    g.mode = GradientMode::Fixed;
    EXPECT_TRUE(g.evaluate(0.5f) == Color(0, 1, 0, 0.5f));  // key at or after t
    EXPECT_TRUE(g.evaluate(0.25f) == Color(1, 0, 0, 0.5f));
    // Fixed mode does not blend: just past the red key at 0.25, the green key at 0.75 already
    // applies.
    EXPECT_TRUE(g.evaluate(0.26f) == Color(0, 1, 0, 0.5f));
}
