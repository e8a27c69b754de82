/*
 * Checks that Matrix4x4 builds, inverts and takes apart transforms consistently, and that its
 * projections and look-at treat +Z as forward in a left-handed space. Matrices come mostly from a
 * position, rotation and scale, and are judged by what they do to points and directions or by
 * reading those parts back. near3 and sameRotation absorb float rounding, and anyNaN covers the
 * singular cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/matrix4x4.h"
#include "mathTestUtil.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using engine::test::anyNaN;
using engine::test::near3;
using engine::test::sameRotation;

TEST(Matrix4x4, ColumnMajorLayout) {
    Matrix4x4 t = Matrix4x4::translate({1, 2, 3});
    // Columns lie one after another, so the element at (row, column) is m[row + 4 * column] and
    // the translation column starts at index 12.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t.at(0, 3), 1.0f);
    EXPECT_TRUE(t.getColumn(3) == Vector4(1, 2, 3, 1));
    EXPECT_TRUE(t.getRow(0) == Vector4(1, 0, 0, 1));
    EXPECT_TRUE(near3(t.multiplyPoint({1, 1, 1}), {2, 3, 4}));
    // A direction has no position, so the translation must leave it unchanged.
    EXPECT_TRUE(near3(t.multiplyVector({1, 1, 1}), {1, 1, 1}));
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
}

TEST(Matrix4x4, TRSAppliesScaleThenRotationThenTranslation) {
    Quaternion r = Quaternion::angleAxis(90, Vector3::up());
    Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, r, {2, 2, 2});
    // (0,0,1) -> scale (0,0,2) -> rotate (2,0,0) -> translate (12,0,0).
    EXPECT_TRUE(near3(m.multiplyPoint3x4({0, 0, 1}), {12, 0, 0}));
    EXPECT_TRUE(near3(m.multiplyPoint({0, 0, 1}), {12, 0, 0}));
    EXPECT_TRUE(near3(m.multiplyVector({0, 0, 1}), {2, 0, 0}));
    // The rightmost factor acts first, so scale stands last in the product.
    EXPECT_TRUE(m == Matrix4x4::translate({10, 0, 0}) * Matrix4x4::rotate(r) *
                         Matrix4x4::scale({2, 2, 2}));
}

TEST(Matrix4x4, InverseRoundTrips) {
    struct Case {
        Vector3 p;
        Vector3 e;
        Vector3 s;
    };
    // Beyond the plain case these cover uneven scale with a half turn, a mirror on x, and a scale
    // whose axes differ by a factor of 400.
    const Case cases[] = {{{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
                          {{-5, 0, 7}, {-45, 180, 5}, {2, 0.5f, 3}},
                          {{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}},
                          {{100, -3, 0.5f}, {80, 10, -120}, {0.01f, 4, 4}}};
    for (const Case& c : cases) {
        Matrix4x4 m = Matrix4x4::TRS(c.p, Quaternion::euler(c.e), c.s);
        Matrix4x4 inv = m.inverse();
        Matrix4x4 prod = m * inv;
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(prod.m[i], Matrix4x4::identity().m[i], 1e-4f) << i;
        Vector3 p(0.3f, -2, 5);
        EXPECT_TRUE(near3(inv.multiplyPoint3x4(m.multiplyPoint3x4(p)), p, 1e-3f));
        // A rotation has determinant 1, so just the scale product is left: 2 * 0.5 * 3 = 3 in the
        // second case and -1 for the mirror.
        EXPECT_NEAR(m.determinant(), c.s.x * c.s.y * c.s.z, 1e-3f);
        // Extraction.
        EXPECT_TRUE(near3(m.lossyScale(), c.s, 1e-4f)) << m.lossyScale().toString();
        // A negative determinant reveals a mirror but not its axis. The third case therefore needs
        // the flip assigned to x, giving scale (-1, 1, 1) and no rotation; blaming y or z would
        // change both answers.
        EXPECT_TRUE(sameRotation(m.rotation(), Quaternion::euler(c.e), 0.01f));
        EXPECT_TRUE(near3(m.getPosition(), c.p));
    }
}

TEST(Matrix4x4, ZeroScaleHasNoNaN) {
    Quaternion r = Quaternion::euler(30, 60, 90);
    Matrix4x4 parent = Matrix4x4::TRS({1, 2, 3}, r, {0, 1, 1});
    Matrix4x4 child = Matrix4x4::TRS({4, 5, 6}, Quaternion::euler(5, 5, 5), {1, 1, 1});
    // The zero x scale wipes out the parent's first column, and the product inherits that loss of
    // a dimension.
    Matrix4x4 world = parent * child;
    EXPECT_FALSE(anyNaN(world.m, 16));
    EXPECT_EQ(parent.determinant(), 0.0f);
    Matrix4x4 inv = parent.inverse();  // singular -> zero matrix
    EXPECT_FALSE(anyNaN(inv.m, 16));
    for (float v : inv.m) EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(anyNaN((world * inv).m, 16));
    Vector3 s = parent.lossyScale();
    EXPECT_TRUE(near3(s, {0, 1, 1}));
    // Rotation of a zero-scale matrix is rebuilt from the other axes.
    EXPECT_TRUE(sameRotation(parent.rotation(), r, 0.01f));
    Matrix4x4 all0 = Matrix4x4::TRS({1, 2, 3}, r, {0, 0, 0});
    Quaternion q0 = all0.rotation();
    // No axis survives a scale of zero on all three, so there is no rotation to recover. The
    // result only has to be a number.
    EXPECT_FALSE(std::isnan(q0.x) || std::isnan(q0.w));
    EXPECT_FALSE(all0.multiplyPoint({1, 1, 1}).hasNaN());
    // With a single axis left, the roll about it is lost, so these results are checked for NaN and
    // not for their value.
    for (Vector3 sc : {Vector3(1, 0, 1), Vector3(1, 1, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)}) {
        Quaternion q = Matrix4x4::TRS({}, r, sc).rotation();
        EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w));
    }
    // Two surviving perpendicular axes fix the third through a cross product, so the whole
    // rotation can be recovered.
    EXPECT_TRUE(sameRotation(Matrix4x4::TRS({}, r, {1, 0, 1}).rotation(), r, 0.01f));
    EXPECT_TRUE(sameRotation(Matrix4x4::TRS({}, r, {1, 1, 0}).rotation(), r, 0.01f));
}

TEST(Matrix4x4, TransposeAndDeterminant) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::euler(10, 20, 30), {1, 2, 3});
    Matrix4x4 t = m.transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t.at(r, c), m.at(c, r));
    EXPECT_NEAR(t.determinant(), m.determinant(), 1e-4f);
    EXPECT_NEAR(Matrix4x4::scale({2, 3, 4}).determinant(), 24.0f, 1e-5f);
}

TEST(Matrix4x4, PerspectiveIsLeftHanded) {
    Matrix4x4 p = Matrix4x4::perspective(90, 2.0f, 1.0f, 101.0f);
    // Near plane centre -> z = -1; far -> +1; +Z ahead goes to clip w > 0.
    EXPECT_TRUE(near3(p.multiplyPoint({0, 0, 1}), {0, 0, -1}, 1e-5f));
    EXPECT_TRUE(near3(p.multiplyPoint({0, 0, 101}), {0, 0, 1}, 1e-4f));
    // Top edge at 45 degrees; aspect 2 halves x.
    EXPECT_TRUE(near3(p.multiplyPoint({0, 10, 10}), {0, 1, p.multiplyPoint({0, 0, 10}).z}, 1e-4f));
    // At 90 degrees the half-width at depth 10 is 10 * 2 = 20, so x = 10 lies halfway to the right
    // edge.
    EXPECT_NEAR(p.multiplyPoint({10, 0, 10}).x, 0.5f, 1e-5f);
    Vector4 clip = p * Vector4(0, 0, 5, 1);
    // Clip w is the view depth itself, with no change of sign, because +Z points ahead.
    EXPECT_FLOAT_EQ(clip.w, 5.0f);
}

TEST(Matrix4x4, Ortho) {
    Matrix4x4 o = Matrix4x4::ortho(-2, 2, -1, 1, 0, 10);
    EXPECT_TRUE(near3(o.multiplyPoint({2, 1, 10}), {1, 1, 1}));
    EXPECT_TRUE(near3(o.multiplyPoint({-2, -1, 0}), {-1, -1, -1}));
    // Depth 0 to 10 maps linearly onto -1 to 1, so the middle, 5, becomes 0.
    EXPECT_TRUE(near3(o.multiplyPoint({0, 0, 5}), {0, 0, 0}));
}

TEST(Matrix4x4, LookAtIsObjectToWorld) {
    Matrix4x4 m = Matrix4x4::lookAt({0, 0, -10}, {0, 0, 0}, Vector3::up());
    // The matrix places an object at the eye, facing the target: one unit ahead of z = -10 is z =
    // -9.
    EXPECT_TRUE(near3(m.multiplyPoint3x4({0, 0, 1}), {0, 0, -9}));
    Matrix4x4 l = Matrix4x4::lookAt({1, 0, 0}, {1, 0, 5}, Vector3::up());
    // A view matrix goes the other way, world to local, and so is the inverse of the look-at
    // matrix.
    Matrix4x4 view = l.inverse();
    EXPECT_TRUE(near3(view.multiplyPoint3x4({1, 0, 5}), {0, 0, 5}));
    Matrix4x4 side = Matrix4x4::lookAt({0, 0, 0}, {5, 0, 0}, Vector3::up());
    EXPECT_TRUE(near3(side.multiplyVector(Vector3::forward()), {1, 0, 0}));
}
