#pragma once
// 3-vector of floats. Left-handed, Y up, Z forward: right (1,0,0), up (0,1,0), forward (0,0,1),
// and cross(right, up) == forward with the ordinary component formula.
//
// Float rules (see README.md):
//  - operator== is approximate: squared length of the difference below 9.9999994e-11f.
//  - normalized() of a vector of length 1e-5 or less is the zero vector.
//  - angle() is in degrees, [0, 180], and 0 when the product of the lengths is below 1e-15.
//  - signedAngle() is angle() times sign(dot(axis, cross(from, to))) with sign(0) = +1.

#include <cmath>
#include <string>

#include "engine/math/mathText.h"
#include "engine/math/mathf.h"
#include "engine/math/smoothDamp.h"
#include "engine/math/vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    /// From a 2-vector (z as given, default 0).
    explicit constexpr Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}
    /// The x and y components.
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr float kEqualSqrEpsilon = 9.9999994e-11f;
    static constexpr float kNormalizeEpsilon = 1e-5f;

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::infinity, Mathf::infinity, Mathf::infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {-Mathf::infinity, -Mathf::infinity, -Mathf::infinity};
    }

    /// 0 -> x, 1 -> y, anything else -> z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(Vector3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vector3 operator-(Vector3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
    Vector3& operator+=(Vector3 b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    Vector3& operator-=(Vector3 b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    /// Approximate: squared length of the difference below 9.9999994e-11f.
    bool operator==(Vector3 b) const { return (*this - b).sqrMagnitude() < kEqualSqrEpsilon; }
    bool operator!=(Vector3 b) const { return !(*this == b); }
    /// Exact component comparison.
    constexpr bool equalsExactly(Vector3 b) const { return x == b.x && y == b.y && z == b.z; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector, or zero when the length is 1e-5 or less.
    Vector3 normalized() const {
        float m = magnitude();
        if (m > kNormalizeEpsilon) return *this / m;
        return zero();
    }
    void normalize() { *this = normalized(); }
    void set(float nx, float ny, float nz) {
        x = nx;
        y = ny;
        z = nz;
    }
    /// True when any component is NaN.
    bool hasNaN() const { return std::isnan(x) || std::isnan(y) || std::isnan(z); }
    /// "(x, y, z)" with two decimals, '.' as the decimal point.
    std::string toString() const { return math_text::tuple2({x, y, z}); }

    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 min(Vector3 a, Vector3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }

    static float angle(Vector3 from, Vector3 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        float d = Mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(d) * Mathf::rad2Deg;
    }
    /// angle(from, to) * sign(dot(axis, cross(from, to))), sign(0) = +1; in [-180, 180].
    static float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        return angle(from, to) * Mathf::sign(dot(axis, cross(from, to)));
    }
    static Vector3 lerp(Vector3 a, Vector3 b, float t) {
        return lerpUnclamped(a, b, Mathf::clamp01(t));
    }
    static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Straight line toward target by at most maxDistanceDelta, landing exactly when closer.
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d = target - current;
        float sq = d.sqrMagnitude();
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float dist = std::sqrt(sq);
        return current + d / dist * maxDistanceDelta;
    }
    /// Projection of v on onNormal; zero when onNormal is (nearly exactly) zero.
    static Vector3 project(Vector3 v, Vector3 onNormal) {
        float sq = dot(onNormal, onNormal);
        if (sq < Mathf::epsilon) return zero();
        return onNormal * (dot(v, onNormal) / sq);
    }
    /// v minus its projection on planeNormal; v itself when planeNormal is zero.
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal) {
        float sq = dot(planeNormal, planeNormal);
        if (sq < Mathf::epsilon) return v;
        return v - planeNormal * (dot(v, planeNormal) / sq);
    }
    static Vector3 reflect(Vector3 inDirection, Vector3 inNormal) {
        float f = -2.0f * dot(inNormal, inDirection);
        return inNormal * f + inDirection;
    }
    static Vector3 clampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    /// Some unit vector perpendicular to v (v need not be unit; zero v gives right()).
    static Vector3 anyPerpendicular(Vector3 v) {
        Vector3 n = v.normalized();
        if (n.sqrMagnitude() == 0.0f) return right();
        Vector3 c = cross(n, std::fabs(n.x) < 0.9f ? right() : up());
        return c.normalized();
    }

    /// Spherical interpolation treating a and b as directions, with the length interpolated
    /// linearly. t is clamped to 0..1. Falls back to lerp when either length is below 1e-5.
    static Vector3 slerp(Vector3 a, Vector3 b, float t) {
        return slerpUnclamped(a, b, Mathf::clamp01(t));
    }
    static Vector3 slerpUnclamped(Vector3 a, Vector3 b, float t) {
        float la = a.magnitude();
        float lb = b.magnitude();
        if (la < kNormalizeEpsilon || lb < kNormalizeEpsilon) return lerpUnclamped(a, b, t);
        Vector3 da = a / la;
        Vector3 db = b / lb;
        Vector3 dir = rotateDirection(da, db, t);
        return dir * (la + (lb - la) * t);
    }
    /// Rotates current toward target by at most maxRadiansDelta and changes its length by at
    /// most maxMagnitudeDelta; lands exactly on target when within both limits.
    static Vector3 rotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta) {
        float lc = current.magnitude();
        float lt = target.magnitude();
        if (lc < kNormalizeEpsilon || lt < kNormalizeEpsilon)
            return moveTowards(current, target, maxMagnitudeDelta);
        Vector3 dc = current / lc;
        Vector3 dt = target / lt;
        float ang = std::acos(Mathf::clamp(dot(dc, dt), -1.0f, 1.0f));
        float newLen = Mathf::moveTowards(lc, lt, maxMagnitudeDelta);
        if (ang <= maxRadiansDelta || ang == 0.0f) {
            if (newLen == lt) return target;
            return dt * newLen;
        }
        Vector3 dir = rotateDirection(dc, dt, maxRadiansDelta / ang);
        return dir * newLen;
    }
    /// Gram-Schmidt: normalises normal, makes tangent unit and perpendicular to it. A zero or
    /// parallel tangent is replaced by some perpendicular unit vector. A zero normal becomes up().
    static void orthoNormalize(Vector3& normal, Vector3& tangent) {
        normal = normal.normalized();
        if (normal.sqrMagnitude() == 0.0f) normal = up();
        tangent = (tangent - normal * dot(normal, tangent)).normalized();
        if (tangent.sqrMagnitude() == 0.0f) tangent = anyPerpendicular(normal);
    }
    static void orthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
        orthoNormalize(normal, tangent);
        binormal = (binormal - normal * dot(normal, binormal) - tangent * dot(tangent, binormal))
                       .normalized();
        if (binormal.sqrMagnitude() == 0.0f) binormal = cross(normal, tangent).normalized();
    }
    /// Critically damped spring toward target; updates currentVelocity. Lands exactly on the
    /// target instead of overshooting.
    static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime) {
        return detail::smoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed,
                                        deltaTime);
    }

  private:
    // Unit da toward unit db by fraction t of the angle between them.
    static Vector3 rotateDirection(Vector3 da, Vector3 db, float t) {
        float d = Mathf::clamp(dot(da, db), -1.0f, 1.0f);
        if (d > 0.9999f) return lerpUnclamped(da, db, t).normalized();
        float theta = std::acos(d);
        Vector3 rel;
        if (d < -0.9999f) {
            rel = anyPerpendicular(da);
        } else {
            rel = (db - da * d).normalized();
        }
        float a = theta * t;
        return da * std::cos(a) + rel * std::sin(a);
    }
};

}  // namespace engine
