/*
 * Checks that draws repeat for equal seeds and stay inside their ranges, with the upper bound
 * excluded for integers and included for floats. RandomGenerator objects hold their own sequence,
 * while Random offers static draws from a shared state that can be seeded, saved and restored.
 * Fixed seeds make the statistical checks repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/math/random.h"

using engine::Random;
using engine::RandomGenerator;

TEST(Random, SeedIsDeterministic) {
    RandomGenerator a(42), b(42), c(43);
    std::vector<float> va, vb, vc;
    for (int i = 0; i < 20; ++i) {
        va.push_back(a.value());
        vb.push_back(b.value());
        vc.push_back(c.value());
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
    Random::initState(7);
    int x = Random::range(0, 1000);
    Random::initState(7);
    EXPECT_EQ(Random::range(0, 1000), x);
    // The state is taken before the draw, so restoring it replays that same draw.
    auto st = Random::state();
    float f = Random::value();
    Random::setState(st);
    EXPECT_EQ(Random::value(), f);
}

TEST(Random, IntegerRangeExcludesUpperBound) {
    RandomGenerator g(12345);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        int v = g.range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen.insert(v);
    }
    // With about 2000 draws expected per value, a missing one points to a range error rather than
    // bad luck.
    EXPECT_EQ(seen.size(), 10u);  // 0..9 all drawn, 10 never
    std::set<int> coin;
    for (int i = 0; i < 1000; ++i) coin.insert(g.range(-1, 1));
    EXPECT_EQ(coin, (std::set<int>{-1, 0}));  // {-1, 0}: the bound 1 is excluded
    std::set<int> wide;
    for (int i = 0; i < 50000; ++i) wide.insert(g.range(0, 101));
    EXPECT_EQ(wide.size(), 101u);  // "0 to 100 inclusive"
    EXPECT_EQ(*wide.rbegin(), 100);
    // max <= min gives min.
    EXPECT_EQ(g.range(5, 5), 5);
    EXPECT_EQ(g.range(5, 2), 5);
    // The range from 3 up to but not including 4 holds a single integer.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(g.range(3, 4), 3);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    RandomGenerator g(99);
    bool sawMin = false, sawMax = false;
    // An exact end value is a rare hit among millions of floats, hence the large limit. The loop
    // stops once both ends have been seen.
    for (int i = 0; i < 20000000 && !(sawMin && sawMax); ++i) {
        float v = g.range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        if (v == 2.0f) sawMin = true;
        if (v == 3.0f) sawMax = true;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
    for (int i = 0; i < 1000; ++i) {
        float v = g.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, GeometricDraws) {
    RandomGenerator g(5);
    double sumX = 0;
    int heads = 0;
    for (int i = 0; i < 2000; ++i) {
        engine::Vector2 c = g.insideUnitCircle();
        ASSERT_LE(c.sqrMagnitude(), 1.0f + 1e-6f);
        sumX += c.x;
        engine::Vector3 s = g.insideUnitSphere();
        ASSERT_LE(s.sqrMagnitude(), 1.0f + 1e-5f);
        engine::Vector3 o = g.onUnitSphere();
        ASSERT_NEAR(o.magnitude(), 1.0f, 1e-5f);
        engine::Quaternion q = g.rotation();
        ASSERT_NEAR(q.magnitude(), 1.0f, 1e-5f);
        heads += g.coin() ? 1 : 0;
    }
    // For a uniform disc the mean of 2000 x values has a deviation of about 0.011, so 0.05 leaves
    // over four deviations.
    EXPECT_NEAR(sumX / 2000, 0.0, 0.05);
    // 2000 fair tosses deviate by about 22 from 1000, so a margin of 100 is similarly wide.
    EXPECT_GT(heads, 900);
    EXPECT_LT(heads, 1100);
}
