/*
 * Pins the numeric rules of the static helpers in engine::Mathf, from sign and rounding through
 * blending, angle wrapping and damping to powers of two and gamma. The tests call the helpers
 * directly and share no state, so each can run alone. Exact comparison is used where a result has
 * to land on one particular float or integer, and a tolerance where rounding may leave a small
 * error.
 */
#include <gtest/gtest.h>

#include "engine/math/mathf.h"

using engine::Mathf;

TEST(Mathf, Constants) {
    EXPECT_EQ(Mathf::deg2Rad, 0.017453292f);
    EXPECT_NEAR(Mathf::rad2Deg * Mathf::deg2Rad, 1.0f, 1e-6f);
    EXPECT_GT(Mathf::epsilon, 0.0f);
    EXPECT_EQ(Mathf::maxValue, 3.4028235e38f);
}

TEST(Mathf, SignRules) {
    EXPECT_EQ(Mathf::sign(0.0f), 1.0f);  // engine rule: sign(0) = +1
    // Negative zero compares equal to zero, so it follows the same rule. Reading the sign bit
    // instead would give -1 here.
    EXPECT_EQ(Mathf::sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(2.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::sign3(0.0f), 0.0f);  // three-way sign for Parts that say so
    EXPECT_EQ(Mathf::sign3(3.0f), 1.0f);
    EXPECT_EQ(Mathf::sign3(-3.0f), -1.0f);
}

TEST(Mathf, RoundHalfToEven) {
    struct Case {
        float in;
        int out;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Adding 0.5 and flooring
    // would turn 2.5 into 3. The quotient 1.0f / 0.4f rounds to 2.5 in float, so it tests a half
    // that comes from a division.
    const Case cases[] = {{2.5f, 2},   {3.5f, 4},        {-2.5f, -2},      {0.5f, 0},
                          {-0.5f, 0},  {1.5f, 2},        {2.4f, 2},        {2.6f, 3},
                          {-3.5f, -4}, {1.0f / 0.4f, 2}, {1.0f / 0.25f, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::roundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::truncToInt(2.7f), 2);
    EXPECT_EQ(Mathf::truncToInt(-2.7f), -2);
    // Floor moves toward negative infinity and truncation toward zero: -2.5 floors to -3, though
    // -2.7 truncates to -2.
    EXPECT_EQ(Mathf::floorToInt(-2.5f), -3);
    EXPECT_EQ(Mathf::ceilToInt(2.1f), 3);
    EXPECT_NEAR(Mathf::frac(3.25f), 0.25f, 1e-6f);
    // The fraction is measured up from the floor, so negative input still gives a value from 0 to
    // 1: -0.25 - (-1) = 0.75.
    EXPECT_NEAR(Mathf::frac(-0.25f), 0.75f, 1e-6f);
}

TEST(Mathf, ClampLerpInverseLerp) {
    EXPECT_EQ(Mathf::clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::clamp(-1, 0, 3), 0);
    EXPECT_EQ(Mathf::clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::lerp(0, 10, 0.3f), 3.0f);
    EXPECT_EQ(Mathf::lerp(0, 10, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::lerpUnclamped(0, 10, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::inverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::inverseLerp(10, 20, 25), 1.0f);
    // Equal ends would mean dividing 7 - 5 by 0; the rule is to return 0 instead.
    EXPECT_EQ(Mathf::inverseLerp(5, 5, 7), 0.0f);
}

TEST(Mathf, MoveTowardsLandsExactly) {
    EXPECT_EQ(Mathf::moveTowards(0, 1, 0.3f), 0.3f);
    // Only 0.1 is left and the step is 0.3, so the target itself is returned, not 1.2.
    EXPECT_EQ(Mathf::moveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_EQ(Mathf::moveTowards(1, -1, 0.5f), 0.5f);
}

TEST(Mathf, DeltaAngleWraps) {
    struct Case {
        float a, b, d;
    };
    // The result is the shortest signed turn from a to b. 350 to 10 is -340, plus 360 gives 20; 0
    // to 540 loses one turn and gives 180. A half turn reads +180 whichever way the inputs point,
    // as 0 to -180 shows.
    const Case cases[] = {{0, 90, 90},    {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                          {0, 540, 180},  {1080, 0, 0},  {359, 1, 2},    {-170, 170, -20},
                          {0, -180, 180}, {90, -90, 180}};
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::deltaAngle(c.a, c.b), c.d, 1e-4f) << c.a << " " << c.b;
    EXPECT_NEAR(Mathf::moveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_NEAR(Mathf::moveTowardsAngle(350, 10, 50), 10, 1e-4f);
    // The blend adds half of the +20 turn to the start, 350 + 10, and is not wrapped back to 0.
    EXPECT_NEAR(Mathf::lerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::lerpAngle(10, 350, 0.5f), 0, 1e-4f);
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_NEAR(Mathf::repeat(5.5f, 2), 1.5f, 1e-6f);
    // Negative input wraps upward: -0.5 - floor(-0.25) * 2 = 1.5. The C++ remainder would keep the
    // minus sign.
    EXPECT_NEAR(Mathf::repeat(-0.5f, 2), 1.5f, 1e-6f);
    EXPECT_NEAR(Mathf::repeat(-370, 360), 350, 1e-4f);
    // Triangle wave of period 2 * length.
    const float pp[][2] = {{0, 0}, {0.5f, 0.5f},   {1, 1},       {1.5f, 0.5f},
                           {2, 0}, {2.25f, 0.25f}, {-0.5f, 0.5f}};
    for (const auto& c : pp) EXPECT_NEAR(Mathf::pingPong(c[0], 1), c[1], 1e-6f) << c[0];
}

TEST(Mathf, SmoothStepAndApproximately) {
    EXPECT_EQ(Mathf::smoothStep(0, 1, 0.5f), 0.5f);
    // The curve is 3t^2 - 2t^3, so t = 0.25 gives 0.1875 - 0.03125.
    EXPECT_NEAR(Mathf::smoothStep(0, 1, 0.25f), 0.15625f, 1e-6f);
    EXPECT_EQ(Mathf::smoothStep(0, 1, 2), 1.0f);
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::approximately(0.0f, 0.0f));
}

TEST(Mathf, SmoothDampReachesTarget) {
    float x = 0, v = 0;
    int frames = 0;
    // v carries the velocity from one call to the next, so it must outlive the loop body. The
    // frame cap keeps a damper that never settles from hanging the run.
    while (!Mathf::approximately(x, 10) && frames < 1000) {
        x = Mathf::smoothDamp(x, 10, v, 0.2f, 1.0f / 60.0f);
        EXPECT_LE(x, 10.0f);  // never overshoots
        ++frames;
    }
    EXPECT_LT(frames, 1000);
    EXPECT_NEAR(x, 10, 1e-4f);
    // Max speed: at most maxSpeed * dt per step (roughly).
    float y = 0, vy = 0;
    // The six-argument form takes the speed limit before the time step, so 2.0 * 0.5 allows about
    // 1.0 of travel.
    y = Mathf::smoothDamp(y, 100, vy, 0.1f, 2.0f, 0.5f);
    EXPECT_LE(y, 1.01f);
    // Angle version goes the short way round.
    float a = 350, va = 0;
    for (int i = 0; i < 600; ++i) a = Mathf::smoothDampAngle(a, 10, va, 0.2f, 1.0f / 60.0f);
    // The short way from 350 to 10 is +20, so the angle settles at 370 and is not wrapped.
    EXPECT_NEAR(a, 370, 1e-3f);
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::isPowerOfTwo(1));
    EXPECT_TRUE(Mathf::isPowerOfTwo(64));
    // Zero passes the usual n & (n - 1) bit test, so it needs its own rejection.
    EXPECT_FALSE(Mathf::isPowerOfTwo(0));
    EXPECT_FALSE(Mathf::isPowerOfTwo(12));
    EXPECT_EQ(Mathf::nextPowerOfTwo(17), 32);
    EXPECT_EQ(Mathf::nextPowerOfTwo(16), 16);
    EXPECT_EQ(Mathf::closestPowerOfTwo(5), 4);
    EXPECT_EQ(Mathf::closestPowerOfTwo(7), 8);
    // 6 lies 2 away from both 4 and 8, and the tie goes up.
    EXPECT_EQ(Mathf::closestPowerOfTwo(6), 8);
    EXPECT_EQ(Mathf::closestPowerOfTwo(1), 1);
}

TEST(Mathf, Gamma) {
    // The expected value follows the sRGB curve: ((0.5 + 0.055) / 1.055)^2.4.
    EXPECT_NEAR(Mathf::gammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
    EXPECT_NEAR(Mathf::linearToGammaSpace(0.214041f), 0.5f, 1e-5f);
    EXPECT_EQ(Mathf::gammaToLinearSpace(0.0f), 0.0f);
    EXPECT_NEAR(Mathf::gammaToLinearSpace(1.0f), 1.0f, 1e-6f);
}
