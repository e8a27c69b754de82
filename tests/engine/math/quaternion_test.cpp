/*
 * Pins the rotation conventions of Quaternion: left-handed turns in degrees, Euler angles applied
 * z, then x, then y, and read back from 0 up to 360. Rotations are built by several routes and
 * compared either by their effect on vectors or through sameRotation. The distinction matters
 * because q and -q turn vectors alike, yet operator== tells them apart. The remaining cases cover
 * input with no direct answer, such as zero, parallel or opposite vectors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "mathTestUtil.h"

using engine::Quaternion;
using engine::Vector3;
using engine::test::near3;
using engine::test::sameRotation;

TEST(Quaternion, IdentityAndDefault) {
    Quaternion q;
    // Default construction has to yield a usable rotation with w = 1, since four zeros would not
    // describe one.
    EXPECT_TRUE(q.equalsExactly(Quaternion::identity()));
    EXPECT_TRUE(near3(q * Vector3(1, 2, 3), {1, 2, 3}, 0));
}

TEST(Quaternion, LeftHandedRotation) {
    // +Z rotated 90 degrees about +Y gives +X.
    EXPECT_TRUE(near3(Quaternion::angleAxis(90, Vector3::up()) * Vector3::forward(), {1, 0, 0}));
    // +Y rotated 90 about +X gives +Z; +X rotated 90 about +Z gives +Y.
    EXPECT_TRUE(near3(Quaternion::angleAxis(90, Vector3::right()) * Vector3::up(), {0, 0, 1}));
    EXPECT_TRUE(near3(Quaternion::angleAxis(90, Vector3::forward()) * Vector3::right(), {0, 1, 0}));
    EXPECT_TRUE(near3(Quaternion::euler(0, 90, 0) * Vector3::forward(), {1, 0, 0}));
    // Pitch down: positive x turns forward toward -Y.
    EXPECT_TRUE(near3(Quaternion::euler(90, 0, 0) * Vector3::forward(), {0, -1, 0}));
}

TEST(Quaternion, EulerOrderIsZThenXThenY) {
    const float cases[][3] = {{30, 40, 50}, {-10, 0, 0},    {80, -120, 15},
                              {0, 270, 33}, {170, 10, -60}, {45, 45, 45}};
    for (const auto& c : cases) {
        // The rightmost factor acts first, so writing y * x * z applies z, then x, then y.
        Quaternion expected = Quaternion::angleAxis(c[1], Vector3::up()) *
                              Quaternion::angleAxis(c[0], Vector3::right()) *
                              Quaternion::angleAxis(c[2], Vector3::forward());
        Quaternion q = Quaternion::euler(c[0], c[1], c[2]);
        EXPECT_TRUE(sameRotation(q, expected, 1e-3f)) << c[0] << " " << c[1] << " " << c[2];
        // operator== would reject -q, so this requires euler to return the same one of the two
        // equivalent quaternions as the product does.
        EXPECT_TRUE(q == expected);  // same sign too
        // And applying to a vector: z first, then x, then y.
        Vector3 v(0.3f, -0.7f, 1.1f);
        Vector3 stepwise = Quaternion::angleAxis(c[1], Vector3::up()) *
                           (Quaternion::angleAxis(c[0], Vector3::right()) *
                            (Quaternion::angleAxis(c[2], Vector3::forward()) * v));
        EXPECT_TRUE(near3(q * v, stepwise));
        EXPECT_TRUE(sameRotation(Quaternion::euler(Vector3(c[0], c[1], c[2])), q, 1e-4f));
    }
}

TEST(Quaternion, EulerReadBackIn0To360) {
    struct Case {
        Vector3 in, out;
    };
    // Whole turns are dropped, so 735 reads 15, and negative angles gain a turn, so -45 reads 315.
    // These inputs keep x within 90 degrees of level, where the read-back gives the same pose
    // angles modulo 360.
    const Case cases[] = {
        {{-10, 0, 0}, {350, 0, 0}},  // a pivot turned -10 about x reads 350
        {{0, -90, 0}, {0, 270, 0}},     {{0, 0, -45}, {0, 0, 315}},
        {{30, 40, 50}, {30, 40, 50}},   {{0, 360, 0}, {0, 0, 0}},
        {{0, 720 + 15, 0}, {0, 15, 0}}, {{-30, -60, -90}, {330, 300, 270}},
        {{0, 0, 0}, {0, 0, 0}},         {{89, 10, 0}, {89, 10, 0}},
    };
    for (const Case& c : cases) {
        Vector3 e = Quaternion::euler(c.in).eulerAngles();
        EXPECT_TRUE(near3(e, c.out, 2e-3f)) << c.in.toString() << " -> " << e.toString();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The upper bound is strict. A component of -1e-6 plus 360 rounds to exactly 360.0f in
            // float, so adding a turn to negative values is not enough to keep it.
            EXPECT_LT(e[i], 360.0f);
        }
    }
    // x beyond 90 reads back as the equivalent (180 - x, y + 180, z + 180).
    Vector3 e = Quaternion::euler(100, 0, 0).eulerAngles();
    // 100 becomes 180 - 100 = 80, with y and z each turned by 180 to make up for it.
    EXPECT_TRUE(near3(e, {80, 180, 180}, 2e-3f)) << e.toString();
}

TEST(Quaternion, EulerRoundTripManyAngles) {
    // The uneven steps give 10 * 10 * 7 = 700 poses, including x = 89 close to the pole. Rotations
    // are compared, not angles, because several angle triples describe one pose.
    for (float x = -170; x <= 170; x += 37)
        for (float y = -350; y <= 350; y += 71)
            for (float z = -180; z <= 180; z += 53) {
                Quaternion q = Quaternion::euler(x, y, z);
                Vector3 e = q.eulerAngles();
                EXPECT_TRUE(sameRotation(Quaternion::euler(e), q, 0.01f))
                    << x << " " << y << " " << z << " -> " << e.toString();
            }
    // Gimbal: x = 90 and -90 still round-trip.
    for (float x : {90.0f, -90.0f}) {
        Quaternion q = Quaternion::euler(x, 30, 20);
        Vector3 e = q.eulerAngles();
        EXPECT_TRUE(sameRotation(Quaternion::euler(e), q, 0.05f)) << e.toString();
        // At the pole, y and z turn about the same line, so only their combination survives. The
        // read-back puts it all into y and leaves z at 0: (90, 30, 20) reads y = 30 - 20 = 10, and
        // (-90, 30, 20) reads y = 30 + 20 = 50.
        EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    }
}

// Both comparisons start from the dot product, which is cos(angle / 2) up to sign. Equality uses
// it signed, while angle takes its absolute value. A turn of 0.1 degrees gives a dot of about
// 0.9999996, above the cutoff, so it reads as no turn at all.
TEST(Quaternion, EqualityHasNoAbsoluteValueButAngleDoes) {
    Quaternion q = Quaternion::euler(10, 20, 30);
    Quaternion neg(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(q == q);
    EXPECT_FALSE(q == neg);  // same rotation, but the dot is -1
    EXPECT_TRUE(q != neg);
    EXPECT_EQ(Quaternion::angle(q, neg), 0.0f);
    EXPECT_TRUE(near3(q * Vector3(1, 2, 3), neg * Vector3(1, 2, 3)));
    // Angle is exactly 0 above dot 0.999999.
    EXPECT_EQ(Quaternion::angle(q, q * Quaternion::angleAxis(0.1f, Vector3::up())), 0.0f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::angleAxis(30, {1, 1, 0})),
                30.0f, 1e-3f);
    // 270 degrees one way is 90 the other way, and angle reports the shorter.
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::angleAxis(270, {0, 1, 0})),
                90.0f, 1e-3f);
}

TEST(Quaternion, AngleAxisRoundTrip) {
    float angle;
    Vector3 axis;
    // The axis has length 2 on purpose: it must be normalized on the way in and come back with
    // unit length.
    Quaternion::angleAxis(70, {0, 2, 0}).toAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70, 1e-3f);
    EXPECT_TRUE(near3(axis, {0, 1, 0}));
    // An identity rotation has no axis of its own, so just the angle is checked.
    Quaternion::identity().toAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    // A zero axis cannot be normalized, so the angle of 45 is ignored and no rotation results.
    EXPECT_TRUE(Quaternion::angleAxis(45, Vector3::zero()).equalsExactly(Quaternion::identity()));
}

TEST(Quaternion, InverseAndProduct) {
    Quaternion q = Quaternion::euler(20, 50, -70);
    EXPECT_TRUE(sameRotation(q * Quaternion::inverse(q), Quaternion::identity(), 1e-3f));
    EXPECT_TRUE(sameRotation(q.inverse() * q, Quaternion::identity(), 1e-3f));
    Vector3 v(1, 2, 3);
    EXPECT_TRUE(near3(q.inverse() * (q * v), v));
    // a * b applies b first.
    Quaternion a = Quaternion::angleAxis(90, Vector3::up());
    Quaternion b = Quaternion::angleAxis(90, Vector3::right());
    EXPECT_TRUE(near3((a * b) * Vector3::up(), a * (b * Vector3::up())));
    // b tips up onto +Z, then a swings +Z onto +X. In the opposite order a would leave up
    // unchanged and the result would be +Z.
    EXPECT_TRUE(near3((a * b) * Vector3::up(), {1, 0, 0}));
}

TEST(Quaternion, LookRotation) {
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(near3(Quaternion::lookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0}));
    EXPECT_TRUE(near3(Quaternion::lookRotation({1, 0, 0}).eulerAngles(), {0, 90, 0}, 1e-3f));
    // Forward and up hint honoured: up is the hint made perpendicular.
    Quaternion q = Quaternion::lookRotation({0, 0, 5}, {1, 1, 0});
    EXPECT_TRUE(near3(q * Vector3::forward(), {0, 0, 1}));
    // The hint (1, 1, 0) is already perpendicular to +Z, so it survives whole apart from its
    // length.
    EXPECT_TRUE(near3(q * Vector3::up(), Vector3(1, 1, 0).normalized()));
    Vector3 f(1, -2, 3);
    Quaternion l = Quaternion::lookRotation(f, Vector3::up());
    EXPECT_TRUE(near3(l * Vector3::forward(), f.normalized()));
    // right is perpendicular to both the world up hint and forward, so its y is 0 even though
    // forward slopes down.
    EXPECT_NEAR((l * Vector3::right()).y, 0.0f, 1e-5f);  // right stays horizontal
}

TEST(Quaternion, LookRotationEdgeCases) {
    // Zero forward -> identity.
    EXPECT_TRUE(Quaternion::lookRotation(Vector3::zero()).equalsExactly(Quaternion::identity()));
    // A forward of length 1e-6 is too short to give a reliable direction and is treated like zero.
    EXPECT_TRUE(Quaternion::lookRotation({1e-6f, 0, 0}).equalsExactly(Quaternion::identity()));
    // Forward parallel to up -> shortest arc from +Z onto forward (a floor normal with world up).
    Quaternion up = Quaternion::lookRotation(Vector3::up(), Vector3::up());
    EXPECT_TRUE(near3(up * Vector3::forward(), {0, 1, 0}));
    // The arc from +Z to +Y is -90 degrees about +X, which carries the object's own up to -Z. That
    // same turn reads back as x = 270.
    EXPECT_TRUE(near3(up * Vector3::up(), {0, 0, -1}));
    EXPECT_TRUE(near3(up.eulerAngles(), {270, 0, 0}, 1e-3f));
    Quaternion down = Quaternion::lookRotation(Vector3::down(), Vector3::up());
    EXPECT_TRUE(near3(down * Vector3::forward(), {0, -1, 0}));
    EXPECT_TRUE(near3(down.eulerAngles(), {90, 0, 0}, 1e-3f));
    // Zero up hint: forward still honoured.
    Quaternion z = Quaternion::lookRotation({1, 0, 0}, Vector3::zero());
    EXPECT_TRUE(near3(z * Vector3::forward(), {1, 0, 0}));
    // These inputs give a zero cross product of hint and forward, and normalizing it carelessly
    // would spread NaN or leave a quaternion that is not of unit length.
    for (const Quaternion& r : {up, down, z}) {
        EXPECT_FALSE(std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.z) || std::isnan(r.w));
        EXPECT_NEAR(r.magnitude(), 1.0f, 1e-5f);
    }
}

TEST(Quaternion, FromToRotation) {
    struct Case {
        Vector3 from, to;
    };
    // The set includes opposite vectors, whose cross product is zero and gives no axis, equal
    // vectors, and inputs of different lengths. Only direction counts, which is why both sides are
    // normalized below.
    const Case cases[] = {{{0, 1, 0}, {1, 0, 0}},  {{1, 2, 3}, {-3, 0.5f, 2}},
                          {{0, 0, 1}, {0, 0, -1}}, {{0, 1, 0}, {0, -1, 0}},
                          {{1, 0, 0}, {1, 0, 0}},  {{0, 2, 0}, {0, 0.2f, 0.2f}}};
    for (const Case& c : cases) {
        Quaternion q = Quaternion::fromToRotation(c.from, c.to);
        EXPECT_TRUE(near3(q * c.from.normalized(), c.to.normalized()))
            << c.from.toString() << " -> " << c.to.toString();
        EXPECT_NEAR(q.magnitude(), 1.0f, 1e-5f);
    }
    // A horizontal turn-around is about up.
    Quaternion t = Quaternion::fromToRotation({0, 0, 1}, {0, 0, -1});
    // For opposite vectors many axes would do. This pins the choice for a horizontal pair, so a
    // character turning around stays upright.
    EXPECT_TRUE(near3(t * Vector3::up(), Vector3::up()));
    EXPECT_TRUE(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()) ==
                Quaternion::identity());
}

TEST(Quaternion, SlerpLerpRotateTowards) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::angleAxis(90, Vector3::up());
    EXPECT_TRUE(
        sameRotation(Quaternion::slerp(a, b, 0.5f), Quaternion::angleAxis(45, Vector3::up())));
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, 2.0f), b));  // clamped
    // Without the clamp, t = 2 carries on past b and doubles the 90 degree turn.
    EXPECT_TRUE(sameRotation(Quaternion::slerpUnclamped(a, b, 2.0f),
                             Quaternion::angleAxis(180, Vector3::up()), 0.01f));
    EXPECT_TRUE(
        sameRotation(Quaternion::lerp(a, b, 0.5f), Quaternion::angleAxis(45, Vector3::up())));
    // Blending components shortens the quaternion: at 0.3 the raw length is about 0.94, so lerp
    // has to normalize its result.
    EXPECT_NEAR(Quaternion::lerp(a, b, 0.3f).magnitude(), 1.0f, 1e-6f);
    // Shorter arc: blending toward -b is the same as toward b.
    Quaternion nb(-b.x, -b.y, -b.z, -b.w);
    // a and -b have a negative dot, so one side must be negated first. Otherwise the blend would
    // take the 270 degree way round and reach -135 at the midpoint.
    EXPECT_TRUE(
        sameRotation(Quaternion::slerp(a, nb, 0.5f), Quaternion::angleAxis(45, Vector3::up())));
    EXPECT_TRUE(
        sameRotation(Quaternion::lerp(a, nb, 0.5f), Quaternion::angleAxis(45, Vector3::up())));
    // rotateTowards: at most the step, landing exactly.
    Quaternion r = Quaternion::rotateTowards(a, b, 30);
    EXPECT_NEAR(Quaternion::angle(a, r), 30.0f, 1e-2f);
    // The step of 100 exceeds the 90 left, so b itself is returned with no rounding from
    // interpolation.
    EXPECT_TRUE(Quaternion::rotateTowards(a, b, 100).equalsExactly(b));
}

TEST(Quaternion, Normalize) {
    Quaternion q(0, 2, 0, 0);
    EXPECT_TRUE(q.normalized().equalsExactly({0, 1, 0, 0}));
    // Four zeros have no direction to keep, so the fallback is a valid rotation instead of a
    // division by zero.
    EXPECT_TRUE(Quaternion(0, 0, 0, 0).normalized().equalsExactly(Quaternion::identity()));
    EXPECT_EQ(Quaternion::identity().toString(), "(0.00, 0.00, 0.00, 1.00)");
}
