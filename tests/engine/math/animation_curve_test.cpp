/*
 * Checks how AnimationCurve evaluates, wraps and edits its keys, against values worked out by
 * hand. Keyframe takes time, value, in tangent and out tangent. Keys stay sorted by time, so the
 * indices returned by addKey and moveKey depend on the keys already there.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/animationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(AnimationCurve, EmptyAndSingleKey) {
    AnimationCurve c;
    // An empty curve gives 0, and a single key gives its value at every time.
    EXPECT_EQ(c.evaluate(0.5f), 0.0f);
    c.addKey(1.0f, 7.0f);
    EXPECT_EQ(c.evaluate(-5.0f), 7.0f);
    EXPECT_EQ(c.evaluate(5.0f), 7.0f);
}

TEST(AnimationCurve, HermiteValues) {
    // v0 = 0, v1 = 1 over [0, 2], out0 = 1, in1 = 0.
    AnimationCurve c{Keyframe(0, 0, 0, 1), Keyframe(2, 1, 0, 0)};
    // s = 0.5: h00 = .5, h10 = .125, h01 = .5, h11 = -.125 -> 0.125*2*1 + 0.5*1 = 0.75
    EXPECT_NEAR(c.evaluate(1.0f), 0.75f, 1e-6f);
    // s = 0.25: h10 = 0.140625, h01 = 0.15625 -> 0.28125 + 0.15625 = 0.4375
    EXPECT_NEAR(c.evaluate(0.5f), 0.4375f, 1e-6f);
    EXPECT_EQ(c.evaluate(0.0f), 0.0f);
    EXPECT_EQ(c.evaluate(2.0f), 1.0f);
    // Three keys with tangents on both sides.
    AnimationCurve d{Keyframe(0, 0, 0, 0), Keyframe(1, 1, 2, -1), Keyframe(3, 0, 0, 0)};
    // Segment 0..1 at s=.5: h00*0 + h10*1*0 + h01*1 + h11*1*2 = 0.5 - 0.25 = 0.25
    EXPECT_NEAR(d.evaluate(0.5f), 0.25f, 1e-6f);
    // Segment 1..3 at t=2 (s=.5, dt=2): .5*1 + .125*2*(-1) + 0 + 0 = 0.25
    EXPECT_NEAR(d.evaluate(2.0f), 0.25f, 1e-6f);
}

TEST(AnimationCurve, LinearConstantEaseInOut) {
    AnimationCurve l = AnimationCurve::linear(0, 0, 2, 10);
    // The line from (0, 0) to (2, 10) has slope 5.
    for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) EXPECT_NEAR(l.evaluate(t), 5.0f * t, 1e-5f);
    AnimationCurve k = AnimationCurve::constant(0, 1, 3);
    EXPECT_EQ(k.evaluate(0.4f), 3.0f);
    AnimationCurve e = AnimationCurve::easeInOut(0, 0, 1, 1);
    EXPECT_NEAR(e.evaluate(0.5f), 0.5f, 1e-6f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(e.evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep
    EXPECT_EQ(e.length(), 2);
}

TEST(AnimationCurve, InfiniteTangentIsAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve c{Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)};
    // An infinite tangent holds the left value right up to the next key, where the curve jumps.
    EXPECT_EQ(c.evaluate(0.99f), 1.0f);
    EXPECT_EQ(c.evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, WrapModes) {
    AnimationCurve c = AnimationCurve::linear(1, 0, 3, 2);  // value = t - 1 on [1, 3]
    EXPECT_EQ(c.evaluate(0.0f), 0.0f);                      // clamp before
    EXPECT_EQ(c.evaluate(10.0f), 2.0f);                     // clamp after
    c.postWrapMode = WrapMode::Loop;
    // The range is 2 long, so 3.5 wraps to 1.5, value 0.5, and 6.25 wraps to 2.25, value 1.25.
    EXPECT_NEAR(c.evaluate(3.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(c.evaluate(6.25f), 1.25f, 1e-5f);
    c.postWrapMode = WrapMode::PingPong;
    // 3.5 lies 0.5 past the end and mirrors to 2.5. A full there-and-back takes 4, so 5.5 equals
    // 1.5.
    EXPECT_NEAR(c.evaluate(3.5f), 1.5f, 1e-5f);
    EXPECT_NEAR(c.evaluate(5.5f), 0.5f, 1e-5f);
    c.preWrapMode = WrapMode::Loop;
    // Before the start, Loop moves 0.5 forward to 2.5, while PingPong mirrors it about 1 to 1.5.
    EXPECT_NEAR(c.evaluate(0.5f), 1.5f, 1e-5f);
    c.preWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(c.evaluate(0.5f), 0.5f, 1e-5f);
}

TEST(AnimationCurve, AddMoveRemoveKeys) {
    AnimationCurve c;
    EXPECT_EQ(c.addKey(1, 10), 0);
    EXPECT_EQ(c.addKey(0, 5), 0);
    EXPECT_EQ(c.addKey(2, 20), 2);
    EXPECT_EQ(c.addKey(1, 99), -1);  // time taken: unchanged
    EXPECT_EQ(c[1].value, 10.0f);
    EXPECT_EQ(c.length(), 3);
    // The key leaves times 0, 1, 2 and goes back in at 3, giving 1, 2, 3, so its new index is 2.
    EXPECT_EQ(c.moveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(c[0].time, 1.0f);
    EXPECT_EQ(c[2].time, 3.0f);
    // A refused move must leave the key where it was, not drop it.
    EXPECT_EQ(c.moveKey(0, Keyframe(2, 1)), -1);  // would collide
    EXPECT_EQ(c.length(), 3);
    c.removeKey(1);
    EXPECT_EQ(c.length(), 2);
    EXPECT_EQ(c[1].time, 3.0f);
}
