/*
 * Pins the arithmetic, geometry and text output of Vector2, Vector3 and Vector4, with most of the
 * weight on Vector3. equalsExactly is used where a result must match bit-for-bit values or land on
 * a target, near3 where rounding is expected, and operator== where its own small tolerance is the
 * subject. Many cases probe the degenerate inputs, such as zero-length, parallel and opposite
 * vectors, for which a rule has to stand in for a division. The damping tests feed each call's
 * position and velocity into the next.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "mathTestUtil.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using engine::test::near3;

TEST(Vector3, ConstructionAndConstants) {
    constexpr Vector3 z;
    // static_assert makes the compiler evaluate this, so the constructor must stay constexpr and
    // zero the components.
    static_assert(z.x == 0.0f && z.y == 0.0f && z.z == 0.0f);
    constexpr Vector3 v(1, 2, 3);
    static_assert(v.y == 2.0f);
    EXPECT_TRUE(Vector3::up().equalsExactly({0, 1, 0}));
    EXPECT_TRUE(Vector3::down().equalsExactly({0, -1, 0}));
    EXPECT_TRUE(Vector3::left().equalsExactly({-1, 0, 0}));
    EXPECT_TRUE(Vector3::right().equalsExactly({1, 0, 0}));
    EXPECT_TRUE(Vector3::forward().equalsExactly({0, 0, 1}));
    EXPECT_TRUE(Vector3::back().equalsExactly({0, 0, -1}));
    EXPECT_TRUE(Vector3::one().equalsExactly({1, 1, 1}));
    Vector3 w(4, 5, 6);
    EXPECT_EQ(w[0], 4.0f);
    EXPECT_EQ(w[1], 5.0f);
    EXPECT_EQ(w[2], 6.0f);
    // Writing through the index must reach the named member, so operator[] has to return a
    // reference and not a copy.
    w[1] = 7.0f;
    EXPECT_EQ(w.y, 7.0f);
}

TEST(Vector3, Operators) {
    Vector3 a(1, 2, 3), b(4, 5, 6);
    // Small whole numbers are exact in float, so these operators can be compared without a
    // tolerance.
    EXPECT_TRUE((a + b).equalsExactly({5, 7, 9}));
    EXPECT_TRUE((b - a).equalsExactly({3, 3, 3}));
    EXPECT_TRUE((-a).equalsExactly({-1, -2, -3}));
    EXPECT_TRUE((a * 2.0f).equalsExactly({2, 4, 6}));
    EXPECT_TRUE((2.0f * a).equalsExactly({2, 4, 6}));
    EXPECT_TRUE((b / 2.0f).equalsExactly({2, 2.5f, 3}));
    Vector3 c = a;
    c += b;
    EXPECT_TRUE(c.equalsExactly({5, 7, 9}));
    c -= b;
    EXPECT_TRUE(c.equalsExactly(a));
    c *= 3.0f;
    EXPECT_TRUE(c.equalsExactly({3, 6, 9}));
    c /= 3.0f;
    EXPECT_TRUE(c.equalsExactly(a));
}

TEST(Vector3, ApproximateEquality) {
    // Squared length of the difference below 9.9999994e-11f counts as equal.
    Vector3 a(1, 2, 3);
    EXPECT_TRUE(a == Vector3(1.000005f, 2, 3));  // diff^2 ~ 2.5e-11
    EXPECT_FALSE(a == Vector3(1.00002f, 2, 3));  // diff^2 ~ 4e-10
    EXPECT_TRUE(a != Vector3(1.00002f, 2, 3));
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(9e-6f, 0, 0));   // 8.1e-11
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(1e-5f, 0, 0));  // 1e-10 is not below
}

TEST(Vector3, MagnitudeAndNormalize) {
    Vector3 v(3, 4, 0);
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
    EXPECT_TRUE(near3(v.normalized(), {0.6f, 0.8f, 0}, 1e-6f));
    Vector3 w = v;
    w.normalize();
    EXPECT_TRUE(near3(w, {0.6f, 0.8f, 0}, 1e-6f));
}

TEST(Vector3, NormalizeOfTinyVectorIsZero) {
    struct Case {
        Vector3 v;
        bool zero;
    };
    const Case cases[] = {
        {{1e-5f, 0, 0}, true},                                  // length exactly 1e-5: zero
        {{0, -1e-5f, 0}, true}, {{5e-6f, 5e-6f, 5e-6f}, true},  // ~8.7e-6
        {{0, 0, 0}, true},      {{2e-5f, 0, 0}, false},        {{0, 0, 1e-4f}, false},
    };
    for (const Case& c : cases) {
        Vector3 n = c.v.normalized();
        // At or below the cutoff the result is exactly zero, which callers can test for, and not a
        // noisy direction blown up to unit length. Above it, even a length of 2e-5 must come out
        // as 1.
        if (c.zero) {
            EXPECT_TRUE(n.equalsExactly(Vector3::zero())) << c.v.x << "," << c.v.y << "," << c.v.z;
        } else {
            EXPECT_NEAR(n.magnitude(), 1.0f, 1e-6f);
        }
    }
}

TEST(Vector3, LeftHandedCross) {
    // right, up and forward form a cycle, and the cross product of two neighbours in order gives
    // the third. Swapping the operands would flip the sign.
    EXPECT_TRUE(Vector3::cross(Vector3::right(), Vector3::up()).equalsExactly(Vector3::forward()));
    EXPECT_TRUE(Vector3::cross(Vector3::up(), Vector3::forward()).equalsExactly(Vector3::right()));
    EXPECT_TRUE(Vector3::cross(Vector3::forward(), Vector3::right()).equalsExactly(Vector3::up()));
    // By components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
    EXPECT_TRUE(Vector3::cross({1, 2, 3}, {4, 5, 6}).equalsExactly({-3, 6, -3}));
    EXPECT_FLOAT_EQ(Vector3::dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_FLOAT_EQ(Vector3::distance({1, 1, 1}, {4, 5, 1}), 5.0f);
}

TEST(Vector3, Angle) {
    struct Case {
        Vector3 a, b;
        float deg;
    };
    // The last two rows have no usable direction. Without the rule their cosine would be a
    // division by zero or by about 1e-16.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90},        {{1, 0, 0}, {1, 1, 0}, 45}, {{1, 0, 0}, {-1, 0, 0}, 180},
        {{2, 0, 0}, {5, 0, 0}, 0},         {{0, 0, 0}, {1, 0, 0}, 0},  // zero length -> 0
        {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0},  // product of lengths < 1e-15 -> 0
    };
    for (const Case& c : cases) EXPECT_NEAR(Vector3::angle(c.a, c.b), c.deg, 1e-3f);
}

TEST(Vector3, SignedAngleSign) {
    // About +Y, turning +Z toward +X is positive ("to the right").
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90,
                1e-4);
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90,
                1e-4);
    // The sign depends on which side the axis points to, so the same turn seen about -Y is
    // negative.
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90,
                1e-4);
    // Collinear: cross is zero, sign(0) = +1, so opposite vectors give +180.
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::back(), Vector3::up()), 180,
                1e-4);
    EXPECT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::forward(), Vector3::up()), 0.0f);
}

TEST(Vector3, LerpAndMoveTowards) {
    Vector3 a(0, 0, 0), b(10, 0, 0);
    EXPECT_TRUE(Vector3::lerp(a, b, 0.25f).equalsExactly({2.5f, 0, 0}));
    // lerp clamps t to the range 0 to 1, so 2 and -1 return the ends themselves, while
    // lerpUnclamped runs on to 20.
    EXPECT_TRUE(Vector3::lerp(a, b, 2.0f).equalsExactly(b));
    EXPECT_TRUE(Vector3::lerp(a, b, -1.0f).equalsExactly(a));
    EXPECT_TRUE(Vector3::lerpUnclamped(a, b, 2.0f).equalsExactly({20, 0, 0}));
    EXPECT_TRUE(Vector3::moveTowards(a, b, 3.0f).equalsExactly({3, 0, 0}));
    // Lands exactly on the target when closer than the step.
    Vector3 t(0.1f, 0.2f, 0.3f);
    EXPECT_TRUE(Vector3::moveTowards({0, 0, 0.25f}, t, 5.0f).equalsExactly(t));
    Vector3 p(0, 0, 0);
    // The distance is sqrt(3), about 1.73, so steps of 0.3 arrive on the sixth call. The other
    // four must stay on the target without jitter.
    for (int i = 0; i < 10; ++i) p = Vector3::moveTowards(p, {1, 1, 1}, 0.3f);
    EXPECT_TRUE(p.equalsExactly({1, 1, 1}));
}

TEST(Vector3, ProjectReflectClamp) {
    // The direction need not have unit length: dot is 8, squared length is 4, and 8 / 4 * (0, 2,
    // 0) = (0, 4, 0).
    EXPECT_TRUE(near3(Vector3::project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Vector3::project({3, 4, 5}, Vector3::zero()).equalsExactly(Vector3::zero()));
    EXPECT_TRUE(near3(Vector3::projectOnPlane({3, 4, 5}, {0, 1, 0}), {3, 0, 5}));
    // A zero normal defines no plane, so nothing is removed and the vector comes back unchanged.
    EXPECT_TRUE(Vector3::projectOnPlane({3, 4, 5}, Vector3::zero()).equalsExactly({3, 4, 5}));
    // Reflection is v - 2 * dot(v, n) * n. Here dot is -1, so 2 is added to y.
    EXPECT_TRUE(near3(Vector3::reflect({1, -1, 0}, {0, 1, 0}), {1, 1, 0}));
    EXPECT_TRUE(near3(Vector3::clampMagnitude({3, 4, 0}, 1.0f), {0.6f, 0.8f, 0}));
    // Length 0.5 is under the limit, so the vector must pass through untouched, with no rescaling
    // that could round it.
    EXPECT_TRUE(Vector3::clampMagnitude({0.3f, 0.4f, 0}, 1.0f).equalsExactly({0.3f, 0.4f, 0}));
    EXPECT_TRUE(Vector3::scale({1, 2, 3}, {2, 3, 4}).equalsExactly({2, 6, 12}));
    EXPECT_TRUE(Vector3::min({1, 5, 3}, {2, 3, 4}).equalsExactly({1, 3, 3}));
    EXPECT_TRUE(Vector3::max({1, 5, 3}, {2, 3, 4}).equalsExactly({2, 5, 4}));
}

TEST(Vector3, Slerp) {
    // Direction on the arc, length interpolated.
    Vector3 r = Vector3::slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
    // Lengths 2 and 4 average to 3. A straight lerp would give (1, 0, 2), which is shorter and
    // points elsewhere.
    EXPECT_NEAR(r.magnitude(), 3.0f, 1e-5f);
    EXPECT_TRUE(near3(r.normalized(), Vector3(1, 0, 1).normalized()));
    EXPECT_TRUE(near3(Vector3::slerp({1, 0, 0}, {0, 1, 0}, 1.5f), {0, 1, 0}));  // clamped
    // Opposite directions still go round (no NaN, unit length).
    Vector3 o = Vector3::slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_FALSE(o.hasNaN());
    EXPECT_NEAR(o.magnitude(), 1.0f, 1e-5f);
    // Opposite vectors define no plane for the arc, so one has to be picked. The test accepts
    // whichever is used as long as the midpoint is at right angles to the ends.
    EXPECT_NEAR(Vector3::dot(o, {1, 0, 0}), 0.0f, 1e-5f);
}

TEST(Vector3, RotateTowards) {
    // The third argument limits the turn in radians and the fourth the change in length. The 0
    // here keeps the length at 1.
    Vector3 r = Vector3::rotateTowards({1, 0, 0}, {0, 0, 1}, 45 * engine::Mathf::deg2Rad, 0);
    EXPECT_TRUE(near3(r, Vector3(1, 0, 1).normalized()));
    // Both limits exceed what is needed, 10 radians against about 1.57 and 10 units against 1, so
    // the target is returned exactly.
    EXPECT_TRUE(Vector3::rotateTowards({1, 0, 0}, {0, 0, 2}, 10, 10).equalsExactly({0, 0, 2}));
    // The directions already agree, so only the length moves: 1 + 0.5 = 1.5, short of 3.
    Vector3 m = Vector3::rotateTowards({1, 0, 0}, {3, 0, 0}, 1, 0.5f);
    EXPECT_TRUE(near3(m, {1.5f, 0, 0}));
}

TEST(Vector3, OrthoNormalize) {
    Vector3 n(0, 2, 0), t(1, 1, 0);
    // Both arguments are changed in place. n becomes unit length, then t loses its part along n:
    // (1, 1, 0) becomes (1, 0, 0).
    Vector3::orthoNormalize(n, t);
    EXPECT_TRUE(near3(n, {0, 1, 0}));
    EXPECT_TRUE(near3(t, {1, 0, 0}));
    Vector3 n2(0, 0, 3), t2(0, 0, 1), b2(5, 5, 5);
    Vector3::orthoNormalize(n2, t2, b2);  // parallel tangent is replaced
    // Removing the part of t2 along n2 leaves nothing, so another tangent has to be chosen. Since
    // that choice is free, only unit length and right angles are checked.
    EXPECT_NEAR(t2.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::dot(n2, t2), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::dot(n2, b2), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::dot(t2, b2), 0.0f, 1e-5f);
    EXPECT_NEAR(b2.magnitude(), 1.0f, 1e-5f);
}

TEST(Vector3, SmoothDampReachesTarget) {
    Vector3 p(0, 0, 0), vel;
    Vector3 target(10, -5, 2);
    int frames = 0;
    // The loop ends through the approximate operator!=, so the position needs to come within about
    // 1e-5 of the target. The cap of 2000 frames prevents an endless loop.
    while (p != target && frames < 2000) {
        // vel is updated by each call and has to be passed back in. An infinite speed limit leaves
        // the motion shaped by the smooth time alone.
        p = Vector3::smoothDamp(p, target, vel, 0.3f, engine::Mathf::infinity, 1.0f / 60.0f);
        ++frames;
    }
    EXPECT_TRUE(p == target) << p.toString();
    EXPECT_LT(frames, 300);  // about 2.5 s for a 0.3 s smooth time
    // It never overshoots: x rises monotonically to at most 10.
    Vector3 r(0, 0, 0), rv;
    float last = 0.0f;
    for (int i = 0; i < 600; ++i) {
        r = Vector3::smoothDamp(r, {10, 0, 0}, rv, 0.3f, engine::Mathf::infinity, 1.0f / 60.0f);
        EXPECT_GE(r.x, last);
        EXPECT_LE(r.x, 10.0f);
        last = r.x;
    }
    // Max speed limits the first step.
    Vector3 q(0, 0, 0), v2;
    q = Vector3::smoothDamp(q, {100, 0, 0}, v2, 0.1f, 1.0f, 0.1f);
    // A limit of 1.0 over 0.1 s allows about 0.1 of travel, far less than the 100 to the target;
    // 0.01 is slack.
    EXPECT_LE(q.x, 0.11f);
}

TEST(Vector3, ToStringIsLocaleIndependent) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the string behind the returned pointer, so the name is
    // copied before the locale changes.
    std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may not exist; to_chars ignores it anyway
    // A German locale would print a decimal comma in printf-style output, which is what this
    // guards against.
    EXPECT_EQ(Vector3(1.5f, -2.25f, 0).toString(), "(1.50, -2.25, 0.00)");
    // Exact binary value rounded to nearest, ties to even: 0.125 -> "0.12", 0.375 -> "0.38".
    EXPECT_EQ(Vector2(0.125f, 0.375f).toString(), "(0.12, 0.38)");
    // -0.001 rounds to zero and must lose its minus sign. Large values are written out in full,
    // without an exponent.
    EXPECT_EQ(Vector3(-0.001f, 1234.5678f, 1e6f).toString(), "(0.00, 1234.57, 1000000.00)");
    // The locale belongs to the whole process, so it is restored for later tests. Failed EXPECT
    // checks do not return early, so this line is still reached.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Vector2, Basics) {
    Vector2 a(3, 4);
    EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
    EXPECT_TRUE(Vector2(1e-5f, 0).normalized().equalsExactly(Vector2::zero()));
    // The perpendicular is a quarter turn counterclockwise, (x, y) to (-y, x), which agrees with
    // the positive sign of signedAngle below.
    EXPECT_TRUE(Vector2::perpendicular({1, 0}).equalsExactly({0, 1}));
    EXPECT_NEAR(Vector2::angle({1, 0}, {0, 1}), 90, 1e-4);
    EXPECT_NEAR(Vector2::signedAngle({1, 0}, {0, 1}), 90, 1e-4);
    EXPECT_NEAR(Vector2::signedAngle({1, 0}, {0, -1}), -90, 1e-4);
    EXPECT_NEAR(Vector2::signedAngle({1, 0}, {-1, 0}), 180, 1e-4);  // sign(0) = +1
    EXPECT_TRUE(Vector2::moveTowards({0, 0}, {1, 0}, 5).equalsExactly({1, 0}));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000005f, 2));
    EXPECT_TRUE((2.0f * a).equalsExactly({6, 8}));
    Vector3 v3(a, 7);
    // The widening constructor fills x and y from the Vector2 and takes z separately; xy() undoes
    // it.
    EXPECT_TRUE(v3.equalsExactly({3, 4, 7}));
    EXPECT_TRUE(v3.xy().equalsExactly(a));
}

TEST(Vector4, Basics) {
    Vector4 a(1, 2, 3, 4);
    // 1 + 4 + 9 + 16 = 30, so w counts like the other three components.
    EXPECT_FLOAT_EQ(a.sqrMagnitude(), 30.0f);
    EXPECT_FLOAT_EQ(Vector4::dot(a, a), 30.0f);
    EXPECT_TRUE(Vector4(1e-5f, 0, 0, 0).normalized() == Vector4::zero());
    EXPECT_TRUE(Vector4::lerp(Vector4::zero(), a, 0.5f) == Vector4(0.5f, 1, 1.5f, 2));
    EXPECT_TRUE(a.xyz().equalsExactly({1, 2, 3}));
}
