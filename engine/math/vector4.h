/*
 * Does component-wise arithmetic, length, interpolation and projection on four floats, treating w
 * just like the other three. There is no homogeneous divide: w counts in lengths, dot products and
 * equality, so two values with the same xyz can still differ. The in-place operators are built on
 * the binary ones, and normalising, stepping and projecting each test for a zero length before
 * dividing.
 */
#pragma once
// 4-vector of floats. Equality is approximate (squared length of the difference below
// 9.9999994e-11f); normalized() of a vector of length 1e-5 or less is zero.

#include <cmath>
#include <string>

#include "engine/math/mathText.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    // Explicit, so a 3D vector does not silently become a 4D one in a call or comparison. The way
    // back through xyz() drops w.
    explicit constexpr Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vector3 xyz() const { return {x, y, z}; }

    static constexpr float kEqualSqrEpsilon = 9.9999994e-11f;
    static constexpr float kNormalizeEpsilon = 1e-5f;

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Every index other than 0, 1 and 2 lands on w, negative ones included.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr Vector4 operator+(Vector4 b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    constexpr Vector4 operator-(Vector4 b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    // Built on operator+, so a change there carries over; the next three follow the same pattern.
    Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    Vector4& operator*=(float s) { return *this = *this * s; }
    Vector4& operator/=(float s) { return *this = *this / s; }
    bool operator==(Vector4 b) const { return (*this - b).sqrMagnitude() < kEqualSqrEpsilon; }
    bool operator!=(Vector4 b) const { return !(*this == b); }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // w takes part in the length: (1, 2, 2, 4) has length 5 and gives (0.2, 0.4, 0.4, 0.8).
    Vector4 normalized() const {
        float m = magnitude();
        if (m > kNormalizeEpsilon) return *this / m;
        return zero();
    }
    void normalize() { *this = normalized(); }
    std::string toString() const { return math_text::tuple2({x, y, z, w}); }

    static constexpr float dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static constexpr Vector4 scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // A NaN component loses to the other operand's number, as std::fmin and std::fmax ignore a
    // single NaN.
    static Vector4 min(Vector4 a, Vector4 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
    }
    static Vector4 max(Vector4 a, Vector4 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
    }
    static Vector4 lerp(Vector4 a, Vector4 b, float t) {
        return lerpUnclamped(a, b, Mathf::clamp01(t));
    }
    // t outside 0..1 extrapolates along the line: from zero() to one(), t = 1.5 gives 1.5 in each
    // component.
    static constexpr Vector4 lerpUnclamped(Vector4 a, Vector4 b, float t) {
        return a + (b - a) * t;
    }
    static Vector4 moveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        Vector4 d = target - current;
        float sq = d.sqrMagnitude();
        // Returning target itself leaves no rounding residue, so repeated positive steps can end
        // exactly on it.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // From zero() toward one() by 1: sq is 4, the length 2, and each component becomes 0.5.
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    // b need not be unit, because dividing by its squared length cancels its scale. (1, 2, 3, 4)
    // on (0, 0, 0, 2): sq is 4, dot is 8, the result (0, 0, 0, 4).
    static Vector4 project(Vector4 a, Vector4 b) {
        float sq = dot(b, b);
        // A zero b would otherwise give 0 / 0, which is NaN.
        if (sq < Mathf::epsilon) return zero();
        return b * (dot(a, b) / sq);
    }
};

}  // namespace engine
