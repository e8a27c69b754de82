/*
 * Checks Rect, Bounds, Plane, Ray and the integer vectors with small shapes whose results can be
 * worked out by hand. Edge cases matter most here: a Rect leaves out its max edge while a Bounds
 * includes its faces, and ray distances are true lengths because Ray normalises its direction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/geometry.h"
#include "engine/math/vectorInt.h"
#include "mathTestUtil.h"

using namespace engine;
using engine::test::near3;

TEST(Rect, EdgesAndContains) {
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_TRUE(r.center().equalsExactly({3, 5}));
    EXPECT_TRUE(r.min().equalsExactly({1, 2}));
    EXPECT_TRUE(r.max().equalsExactly({5, 8}));
    EXPECT_TRUE(r.contains({1, 2}));   // min edge included
    EXPECT_FALSE(r.contains({5, 8}));  // max edge excluded
    EXPECT_TRUE(r.contains({4.99f, 7.99f}));
    EXPECT_FALSE(r.contains({0.99f, 3}));
    EXPECT_EQ(Rect::fromMinMax(1, 2, 5, 8), r);
    // The negative size covers the same area as r from the opposite corner. The plain test finds
    // nothing inside, since no x is both at least 5 and below 1; passing true allows inverted
    // sizes.
    Rect inv(5, 8, -4, -6);
    EXPECT_FALSE(inv.contains({3, 5}));
    EXPECT_TRUE(inv.contains({3, 5}, true));
    EXPECT_TRUE(r.overlaps(Rect(4, 7, 5, 5)));
    EXPECT_FALSE(r.overlaps(Rect(5, 2, 1, 1)));  // touching only
}

TEST(Bounds, Basics) {
    // The second argument is the full size, so the extents are half of it.
    Bounds b({0, 0, 0}, {2, 4, 6});
    EXPECT_TRUE(b.extents.equalsExactly({1, 2, 3}));
    EXPECT_TRUE(b.min().equalsExactly({-1, -2, -3}));
    EXPECT_TRUE(b.max().equalsExactly({1, 2, 3}));
    EXPECT_TRUE(b.contains({1, 2, 3}));  // faces included
    EXPECT_FALSE(b.contains({1.01f, 0, 0}));
    // Only max.x has to grow, from 1 to 3, which moves the centre to x = 1.
    b.encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(b.min().equalsExactly({-1, -2, -3}));
    EXPECT_TRUE(b.max().equalsExactly({3, 2, 3}));
    EXPECT_TRUE(b.center.equalsExactly({1, 0, 0}));
    // The amount is added to the full size, 1 on each side: (4, 4, 6) becomes (6, 6, 8).
    b.expand(2.0f);
    EXPECT_TRUE(b.size().equalsExactly({6, 6, 8}));
    Bounds o = Bounds::fromMinMax({3.5f, 0, 0}, {5, 1, 1});
    EXPECT_TRUE(b.intersects(o));  // b.max.x == 4 after expand
    EXPECT_FALSE(Bounds({0, 0, 0}, {1, 1, 1}).intersects(o));
    Bounds e({0, 0, 0}, {2, 2, 2});
    // The added box spans 4 to 6 in x, so both of its corners count, not just its centre.
    e.encapsulate(Bounds({5, 0, 0}, {2, 2, 2}));
    EXPECT_TRUE(e.max().equalsExactly({6, 1, 1}));
}

TEST(Bounds, ClosestPointDistanceAndRay) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    // Each axis is clamped on its own: 5 to 1, 0.5 unchanged, -3 to -1. A point inside is returned
    // as it is.
    EXPECT_TRUE(b.closestPoint({5, 0.5f, -3}).equalsExactly({1, 0.5f, -1}));
    EXPECT_TRUE(b.closestPoint({0.2f, 0.3f, 0.4f}).equalsExactly({0.2f, 0.3f, 0.4f}));
    // The point is 2 away from the face at x = 1, and the result is that distance squared.
    EXPECT_FLOAT_EQ(b.sqrDistance({3, 0, 0}), 4.0f);
    EXPECT_EQ(b.sqrDistance({0, 0, 0}), 0.0f);
    float d = -1;
    EXPECT_TRUE(b.intersectRay(Ray({-5, 0, 0}, {1, 0, 0}), d));
    EXPECT_FLOAT_EQ(d, 4.0f);
    EXPECT_TRUE(b.intersectRay(Ray({0, 0, 0}, {0, 1, 0}), d));  // from inside
    EXPECT_EQ(d, 0.0f);
    EXPECT_FALSE(b.intersectRay(Ray({-5, 0, 0}, {-1, 0, 0}), d));  // pointing away
    // The ray runs parallel to the x axis at y = 3, above the box.
    EXPECT_FALSE(b.intersectRay(Ray({-5, 3, 0}, {1, 0, 0}), d));
    EXPECT_TRUE(b.intersectRay(Ray({-5, -5, 0}, {1, 1, 0}), d));
    // The ray enters at the corner (-1, -1), having moved 4 along both axes, which is 4 * sqrt(2)
    // in length.
    EXPECT_NEAR(d, 4.0f * std::sqrt(2.0f), 1e-4f);
}

TEST(Plane, SideDistanceRaycast) {
    Plane p(Vector3(0, 2, 0), Vector3(0, 1, 0));  // y = 1, normal up
    EXPECT_TRUE(near3(p.normal, {0, 1, 0}));
    // The normal is scaled to length 1 first; distance is then minus the dot product of normal and
    // point, so a point at y = 3 is 3 - 1 = 2 above the plane.
    EXPECT_FLOAT_EQ(p.distance, -1.0f);
    EXPECT_FLOAT_EQ(p.getDistanceToPoint({5, 3, 5}), 2.0f);
    EXPECT_TRUE(p.getSide({0, 2, 0}));
    EXPECT_FALSE(p.getSide({0, 0, 0}));
    EXPECT_FALSE(p.getSide({0, 1, 0}));  // on the plane: not the positive side
    EXPECT_TRUE(near3(p.closestPointOnPlane({3, 7, -2}), {3, 1, -2}));
    float enter;
    EXPECT_TRUE(p.raycast(Ray({0, 5, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    EXPECT_FALSE(p.raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));  // plane behind
    // The out value is set even when the call returns false: negative for a plane behind the ray,
    // 0 for a parallel one.
    EXPECT_FLOAT_EQ(enter, -4.0f);
    EXPECT_FALSE(p.raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));  // parallel
    EXPECT_EQ(enter, 0.0f);
    // The normal is the cross product of the edges to the second and third points, so swapping
    // those two would flip it.
    Plane tri(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    EXPECT_TRUE(near3(tri.normal, {0, 1, 0}));
    EXPECT_TRUE(p.sameSide({0, 3, 0}, {1, 4, 1}));
    EXPECT_FALSE(p.sameSide({0, 3, 0}, {1, -4, 1}));
}

TEST(Ray, NormalisedDirection) {
    Ray r({1, 2, 3}, {0, 0, 10});
    EXPECT_TRUE(r.direction.equalsExactly({0, 0, 1}));
    EXPECT_TRUE(r.getPoint(2).equalsExactly({1, 2, 5}));
    Ray2D r2({0, 0}, {3, 4});
    // The direction (3, 4) becomes (0.6, 0.8), and 5 units along it reach (3, 4).
    EXPECT_TRUE(r2.getPoint(5) == Vector2(3, 4));
}

TEST(VectorInt, Basics) {
    Vector2Int a(3, 4);
    EXPECT_EQ(a.sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
    EXPECT_EQ(a + Vector2Int(1, 1), Vector2Int(4, 5));
    // Halves round to the even neighbour: 2.5 to 2 and 3.5 to 4.
    EXPECT_EQ(Vector2Int::roundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
    // Floor goes towards minus infinity, so -0.5 gives -1, where a plain cast would give 0.
    EXPECT_EQ(Vector2Int::floorToInt({-0.5f, 1.9f}), Vector2Int(-1, 1));
    Vector3Int b(1, -2, 3);
    EXPECT_EQ(b * 2, Vector3Int(2, -4, 6));
    EXPECT_EQ(Vector3Int::roundToInt({-2.5f, 0.5f, 1.5f}), Vector3Int(-2, 0, 2));
    EXPECT_EQ(Vector3Int::ceilToInt({-0.5f, 0.1f, 1.0f}), Vector3Int(0, 1, 1));
    EXPECT_EQ(b.toString(), "(1, -2, 3)");
    EXPECT_TRUE(b.toVector3().equalsExactly({1, -2, 3}));
}
