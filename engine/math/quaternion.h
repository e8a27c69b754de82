#pragma once
// Rotation quaternion (x, y, z, w). Left-handed, Y up, Z forward; a positive rotation about +Y
// turns +Z toward +X (standard rotation matrices, ordinary cross product). Angles in degrees.
//
// Rules (see README.md):
//  - operator== : dot(a, b) > 0.999999 with NO absolute value, so q and -q compare different.
//  - angle(a, b): uses |dot|; 0 when |dot| > 0.999999 (so q and -q are 0 degrees apart).
//  - euler(x, y, z): z first, then x, then y, about the fixed (parent) axes: q = qy * qx * qz.
//  - eulerAngles(): each component in [0, 360) (a pivot turned -10 about x reads 350).
//  - lookRotation(forward, up): zero forward -> identity; forward parallel to up (or zero up)
//    -> fromToRotation(forward(), forward), the shortest arc from +Z onto forward.
//  - slerp/lerp clamp t to 0..1 and take the shorter arc; lerp is the normalised linear blend.
//  - a * b applies b first, then a; q * v rotates v.

#include <cmath>
#include <numbers>
#include <string>

#include "engine/math/mathText.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr float kEqualDot = 0.999999f;

    /// Default is the identity (not the zero quaternion).
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    /// Hamilton product: the rotation rhs followed by this.
    constexpr Quaternion operator*(Quaternion r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    Quaternion& operator*=(Quaternion r) { return *this = *this * r; }
    /// Rotates a vector.
    constexpr Vector3 operator*(Vector3 p) const {
        float x2 = x * 2.0f, y2 = y * 2.0f, z2 = z * 2.0f;
        float xx = x * x2, yy = y * y2, zz = z * z2;
        float xy = x * y2, xz = x * z2, yz = y * z2;
        float wx = w * x2, wy = w * y2, wz = w * z2;
        return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
                (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
                (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
    }
    /// dot > 0.999999, no absolute value: q and -q differ.
    bool operator==(Quaternion b) const { return dot(*this, b) > kEqualDot; }
    bool operator!=(Quaternion b) const { return !(*this == b); }
    constexpr bool equalsExactly(Quaternion b) const {
        return x == b.x && y == b.y && z == b.z && w == b.w;
    }

    static constexpr float dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z + w * w); }

    /// Unit quaternion; identity when the length is below 1e-6 (or not finite).
    Quaternion normalized() const {
        float m = magnitude();
        if (!(m >= 1e-6f) || !std::isfinite(m)) return identity();
        return {x / m, y / m, z / m, w / m};
    }
    void normalize() { *this = normalized(); }
    static Quaternion normalize(Quaternion q) { return q.normalized(); }

    /// Conjugate divided by the squared norm (the conjugate for unit quaternions). Zero gives
    /// identity.
    static Quaternion inverse(Quaternion q) {
        float n = dot(q, q);
        if (n == 0.0f || !std::isfinite(n)) return identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    Quaternion inverse() const { return inverse(*this); }

    /// Rotation by angleDeg about axis (normalised here). A zero axis gives identity.
    static Quaternion angleAxis(float angleDeg, Vector3 axis) {
        Vector3 n = axis.normalized();
        if (n.sqrMagnitude() == 0.0f) return identity();
        float h = angleDeg * Mathf::deg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    /// Angle in degrees [0, 360] and unit axis. Identity gives angle 0 and axis right().
    void toAngleAxis(float& angleDeg, Vector3& axis) const {
        Quaternion q = normalized();
        if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};  // angle in [0, 180]
        float wc = Mathf::clamp(q.w, -1.0f, 1.0f);
        angleDeg = 2.0f * std::acos(wc) * Mathf::rad2Deg;
        float s = std::sqrt(Mathf::max(0.0f, 1.0f - wc * wc));
        if (s < 1e-6f) {
            axis = Vector3::right();
            angleDeg = 0.0f;
        } else {
            axis = Vector3(q.x / s, q.y / s, q.z / s);
        }
    }

    /// Degrees; z first, then x, then y about fixed axes: q = qy * qx * qz.
    static Quaternion euler(float ex, float ey, float ez) {
        double hx = ex * (double)Mathf::deg2Rad * 0.5, hy = ey * (double)Mathf::deg2Rad * 0.5,
               hz = ez * (double)Mathf::deg2Rad * 0.5;
        double cx = std::cos(hx), sx = std::sin(hx);
        double cy = std::cos(hy), sy = std::sin(hy);
        double cz = std::cos(hz), sz = std::sin(hz);
        return {(float)(cy * sx * cz + sy * cx * sz), (float)(sy * cx * cz - cy * sx * sz),
                (float)(cy * cx * sz - sy * sx * cz), (float)(cy * cx * cz + sy * sx * sz)};
    }
    static Quaternion euler(Vector3 e) { return euler(e.x, e.y, e.z); }

    /// Euler angles (degrees) such that euler(eulerAngles()) == *this; each in [0, 360).
    /// At the poles (x = +-90) z is 0 and the whole turn goes into y.
    Vector3 eulerAngles() const {
        Quaternion q = normalized();
        double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
        double m12 = 2.0 * (qy * qz - qw * qx);
        double ax, ay, az;
        if (std::fabs(m12) < 0.99999) {
            double m02 = 2.0 * (qx * qz + qw * qy);
            double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
            double m10 = 2.0 * (qx * qy + qw * qz);
            double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
            ax = std::asin(-m12);
            ay = std::atan2(m02, m22);
            az = std::atan2(m10, m11);
        } else {
            double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
            double m20 = 2.0 * (qx * qz - qw * qy);
            ax = m12 < 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
            ay = std::atan2(-m20, m00);
            az = 0.0;
        }
        const double r2d = 180.0 / std::numbers::pi;
        return {wrap360(ax * r2d), wrap360(ay * r2d), wrap360(az * r2d)};
    }
    void setEulerAngles(Vector3 e) { *this = euler(e); }

    /// Rotation whose +Z is forward and whose +Y is as close to up as possible.
    /// Zero forward -> identity. Forward parallel to up (or zero up) -> the shortest-arc
    /// rotation from +Z onto forward.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up()) {
        Vector3 f = forward.normalized();
        if (f.sqrMagnitude() == 0.0f) return identity();
        Vector3 u = up.normalized();
        Vector3 r = Vector3::cross(u, f);
        float rl = r.magnitude();
        if (rl < 1e-6f) return fromToRotation(Vector3::forward(), f);
        r = r / rl;
        u = Vector3::cross(f, r);
        return fromBasis(r, u, f);
    }

    /// Shortest-arc rotation taking the direction of from onto that of to. Either zero ->
    /// identity. Opposite directions -> 180 degrees about some axis perpendicular to from.
    static Quaternion fromToRotation(Vector3 from, Vector3 to) {
        Vector3 a = from.normalized();
        Vector3 b = to.normalized();
        if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
        float d = Vector3::dot(a, b);
        if (d >= 1.0f - 1e-7f) return identity();
        if (d <= -1.0f + 1e-6f) {
            // 180 degrees about up projected off from (exactly up for a horizontal from, so a
            // turn-around stays upright); about right when from is vertical.
            Vector3 hint = std::fabs(a.y) < 0.9999f ? Vector3::up() : Vector3::right();
            Vector3 axis = Vector3::projectOnPlane(hint, a).normalized();
            if (axis.sqrMagnitude() == 0.0f) axis = Vector3::anyPerpendicular(a);
            return {axis.x, axis.y, axis.z, 0.0f};
        }
        Vector3 c = Vector3::cross(a, b);
        return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
    }

    /// Angle in degrees between two rotations, in [0, 180]; uses |dot|, 0 above 0.999999.
    static float angle(Quaternion a, Quaternion b) {
        float d = Mathf::min(std::fabs(dot(a, b)), 1.0f);
        return d > kEqualDot ? 0.0f : std::acos(d) * 2.0f * Mathf::rad2Deg;
    }

    /// Normalised linear blend on the shorter arc, t clamped to 0..1.
    static Quaternion lerp(Quaternion a, Quaternion b, float t) {
        return lerpUnclamped(a, b, Mathf::clamp01(t));
    }
    static Quaternion lerpUnclamped(Quaternion a, Quaternion b, float t) {
        if (dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    /// Spherical blend on the shorter arc, t clamped to 0..1.
    static Quaternion slerp(Quaternion a, Quaternion b, float t) {
        return slerpUnclamped(a, b, Mathf::clamp01(t));
    }
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t) {
        a = a.normalized();
        b = b.normalized();
        double d = dot(a, b);
        if (d < 0.0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        if (d > 0.9995) return lerpUnclamped(a, b, t);
        double theta = std::acos(d > 1.0 ? 1.0 : d);
        double s = std::sin(theta);
        double wa = std::sin((1.0 - t) * theta) / s;
        double wb = std::sin(t * theta) / s;
        Quaternion r{(float)(a.x * wa + b.x * wb), (float)(a.y * wa + b.y * wb),
                     (float)(a.z * wa + b.z * wb), (float)(a.w * wa + b.w * wb)};
        return r.normalized();
    }
    /// Turns from toward to by at most maxDegreesDelta, landing exactly on to.
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
        float a = angle(from, to);
        if (a == 0.0f) return to;
        float t = Mathf::min(1.0f, maxDegreesDelta / a);
        if (t >= 1.0f) return to;
        return slerpUnclamped(from, to, t);
    }

    /// "(x, y, z, w)" with two decimals.
    std::string toString() const { return math_text::tuple2({x, y, z, w}); }

    /// Rotation whose columns are the given orthonormal right, up and forward axes.
    static Quaternion fromBasis(Vector3 r, Vector3 u, Vector3 f) {
        // Matrix m[row][col] with columns r, u, f.
        double m00 = r.x, m01 = u.x, m02 = f.x;
        double m10 = r.y, m11 = u.y, m12 = f.y;
        double m20 = r.z, m21 = u.z, m22 = f.z;
        double trace = m00 + m11 + m22;
        double qx, qy, qz, qw;
        if (trace > 0.0) {
            double s = std::sqrt(trace + 1.0) * 2.0;
            qw = 0.25 * s;
            qx = (m21 - m12) / s;
            qy = (m02 - m20) / s;
            qz = (m10 - m01) / s;
        } else if (m00 > m11 && m00 > m22) {
            double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
            qw = (m21 - m12) / s;
            qx = 0.25 * s;
            qy = (m01 + m10) / s;
            qz = (m02 + m20) / s;
        } else if (m11 > m22) {
            double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
            qw = (m02 - m20) / s;
            qx = (m01 + m10) / s;
            qy = 0.25 * s;
            qz = (m12 + m21) / s;
        } else {
            double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
            qw = (m10 - m01) / s;
            qx = (m02 + m20) / s;
            qy = (m12 + m21) / s;
            qz = 0.25 * s;
        }
        return Quaternion((float)qx, (float)qy, (float)qz, (float)qw).normalized();
    }

  private:
    static float wrap360(double deg) {
        double r = std::fmod(deg, 360.0);
        if (r < 0.0) r += 360.0;
        float f = (float)r;
        if (f >= 360.0f) f = 0.0f;
        return f;
    }
};

}  // namespace engine
