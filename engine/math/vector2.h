/*
 * Supplies 2D float arithmetic, comparison, angles and stepping toward a target on a small value
 * type. Much of it rests on dot products and squared lengths, so a square root is taken only where
 * a length is needed. smoothDamp hands its work to a template shared with the 3D vector, which
 * calls back into clampMagnitude, dot, zero and the operators here, so changing those alters the
 * spring too. No call depends on an earlier one, except that smoothDamp expects the velocity it
 * left last time.
 */
#pragma once
// 2-vector of floats. Equality is approximate: squared length of the difference < 9.9999994e-11f.
// normalized() of a vector of length 1e-5 or less is zero. Angles in degrees.

#include <cmath>
#include <string>

#include "engine/math/mathText.h"
#include "engine/math/mathf.h"
#include "engine/math/smoothDamp.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Already squared, so the matching distance is about 1e-5 and operator== needs no square root.
    static constexpr float kEqualSqrEpsilon = 9.9999994e-11f;
    static constexpr float kNormalizeEpsilon = 1e-5f;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    // Not equal to itself under operator==, since inf - inf is NaN and comparing NaN is false;
    // equalsExactly does match it.
    static constexpr Vector2 positiveInfinity() { return {Mathf::infinity, Mathf::infinity}; }
    static constexpr Vector2 negativeInfinity() { return {-Mathf::infinity, -Mathf::infinity}; }

    // Any index other than 0 yields y, with no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vector2 operator+(Vector2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vector2 operator-(Vector2 b) const { return {x - b.x, y - b.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Has no zero check: dividing by 0 gives infinities or NaN, so normalized, moveTowards and
    // clampMagnitude test the length first.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
    Vector2& operator+=(Vector2 b) {
        x += b.x;
        y += b.y;
        return *this;
    }
    Vector2& operator-=(Vector2 b) {
        x -= b.x;
        y -= b.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Not transitive: (0, 0) equals (0.000008, 0), which equals (0.000016, 0), yet the two ends
    // differ. That makes it unfit for hashed or ordered keys.
    bool operator==(Vector2 b) const { return (*this - b).sqrMagnitude() < kEqualSqrEpsilon; }
    bool operator!=(Vector2 b) const { return !(*this == b); }
    /// Exact component comparison (operator== is approximate).
    constexpr bool equalsExactly(Vector2 b) const { return x == b.x && y == b.y; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the test and gives zero.
    Vector2 normalized() const {
        float m = magnitude();
        if (m > kNormalizeEpsilon) return *this / m;
        return zero();
    }
    void normalize() { *this = normalized(); }
    void set(float nx, float ny) {
        x = nx;
        y = ny;
    }
    std::string toString() const { return math_text::tuple2({x, y}); }

    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// z of the 3D cross product (a.x*b.y - a.y*b.x).
    static constexpr float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // std::fmin returns the other operand when one is NaN, so a single NaN is dropped rather than
    // spread; max behaves alike.
    static Vector2 min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
    /// Rotated 90 degrees counter-clockwise: (-y, x).
    static constexpr Vector2 perpendicular(Vector2 d) { return {-d.y, d.x}; }

    /// Unsigned angle in degrees in [0, 180]; 0 when the product of lengths is below 1e-15.
    static float angle(Vector2 from, Vector2 to) {
        // One root of the product replaces two separate lengths. For (1, 0) and (1, 1) it is
        // 1.414, the ratio is 0.707 and the angle 45.
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the ratio for parallel vectors just past 1, where acos returns NaN.
        float d = Mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(d) * Mathf::rad2Deg;
    }
    /// Signed angle in degrees, positive counter-clockwise (from +x toward +y); sign(0) = +1.
    static float signedAngle(Vector2 from, Vector2 to) {
        // (1, 0) to (0, -1) has cross -1 and gives -90; (1, 0) to (-1, 0) has cross 0 and gives
        // +180.
        return angle(from, to) * Mathf::sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 lerp(Vector2 a, Vector2 b, float t) {
        return lerpUnclamped(a, b, Mathf::clamp01(t));
    }
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Straight line toward target by at most maxDistanceDelta, landing exactly when closer.
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 d = target - current;
        float sq = d.sqrMagnitude();
        // The zero test keeps the division below defined. A negative delta is ruled out before
        // squaring hides its sign, and then moves current away from target.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float dist = std::sqrt(sq);
        // From (0, 0) to (3, 4) by 2: dist is 5, the unit step (0.6, 0.8), the result (1.2, 1.6).
        return current + d / dist * maxDistanceDelta;
    }
    // inNormal must be unit length, as its length is not divided out. For (1, -1) and normal (0,
    // 1), dot is -1, f is 2 and the result (1, 1).
    static Vector2 reflect(Vector2 inDirection, Vector2 inNormal) {
        float f = -2.0f * dot(inNormal, inDirection);
        return inNormal * f + inDirection;
    }
    // A zero vector never reaches the division. Pass a non-negative maxLength: the test uses its
    // square, and a negative one would flip a shortened vector.
    static Vector2 clampMagnitude(Vector2 v, float maxLength) {
        float sq = v.sqrMagnitude();
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    static Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

// currentVelocity is both input and output: keep one per moving value and pass it back at each
// step, or the motion loses its momentum.
inline Vector2 Vector2::smoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
    return detail::smoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed,
                                    deltaTime);
}

}  // namespace engine
