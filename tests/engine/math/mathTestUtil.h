/*
 * Comparison helpers for vectors, rotations and raw float arrays; the first two return an
 * AssertionResult so that a failed check prints both values.
 */
#pragma once
// Shared helpers for the maths tests.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::test {

// The tolerance applies to each axis separately, not to the distance between the points.
inline ::testing::AssertionResult near3(engine::Vector3 a, engine::Vector3 b, float tol = 1e-4f) {
    // A NaN makes its comparison false, so it ends in failure.
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.toString() << " vs " << b.toString();
}

/// Same rotation (q or -q), within tol degrees.
inline ::testing::AssertionResult sameRotation(engine::Quaternion a, engine::Quaternion b,
                                               float tolDeg = 0.01f) {
    // In double: float acos near 1 cannot resolve less than ~0.04 degrees.
    double na =
        std::sqrt((double)a.x * a.x + (double)a.y * a.y + (double)a.z * a.z + (double)a.w * a.w);
    double nb =
        std::sqrt((double)b.x * b.x + (double)b.y * b.y + (double)b.z * b.z + (double)b.w * b.w);
    // Dividing by both lengths allows quaternions that are not normalised, and fabs makes q and -q
    // equal.
    double d =
        std::fabs(((double)a.x * b.x + (double)a.y * b.y + (double)a.z * b.z + (double)a.w * b.w) /
                  (na * nb));
    // The dot product is the cosine of half the angle, so 0.7071 means 90 degrees. Rounding can
    // push it above 1, where acos returns NaN.
    double ang = 2.0 * std::acos(std::fmin(d, 1.0)) * 57.29577951308232;
    if (ang <= tolDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << a.toString() << " vs " << b.toString() << " (" << ang << " deg)";
}

inline bool anyNaN(const float* p, int n) {
    for (int i = 0; i < n; ++i)
        if (std::isnan(p[i])) return true;
    return false;
}

}  // namespace engine::test
