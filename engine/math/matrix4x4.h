#pragma once
// 4x4 float matrix, COLUMN-MAJOR: m[col * 4 + row]; element (row r, column c) is at(r, c).
// Column vectors: p' = M * p; column 3 holds the translation. A * B applies B first.
//
// Choices (see README.md):
//  - inverse() of a singular matrix (determinant 0, e.g. a zero scale) returns the ZERO matrix,
//    never NaN. Composing TRS with a zero scale is NaN free; rotation() of such a matrix
//    rebuilds the missing axes (or gives identity) and lossyScale() gives 0 on that axis.
//  - perspective() and ortho() are left-handed like the rest of the maths: the camera looks down
//    +Z in view space, and view z in [near, far] maps to clip/NDC z in [-1, 1] (OpenGL depth
//    range). perspective() puts +z into clip w. Any handedness flip belongs to the renderer.
//  - lookAt(from, to, up) is the OBJECT-TO-WORLD matrix of a thing at from looking at to
//    (TRS(from, lookRotation(to - from, up), one)); a view matrix is lookAt(...).inverse().
//  - multiplyPoint divides by w when w is non-zero and finite, otherwise returns x, y, z as is.

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {0};  // column-major

    constexpr Matrix4x4() = default;
    /// From four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
            c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 zero() { return Matrix4x4(); }
    static constexpr Matrix4x4 identity() {
        return Matrix4x4({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
    }

    constexpr float& at(int row, int col) { return m[col * 4 + row]; }
    constexpr float at(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    constexpr Vector4 getColumn(int c) const {
        return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]};
    }
    constexpr Vector4 getRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    constexpr void setColumn(int c, Vector4 v) {
        m[c * 4] = v.x;
        m[c * 4 + 1] = v.y;
        m[c * 4 + 2] = v.z;
        m[c * 4 + 3] = v.w;
    }
    constexpr void setRow(int r, Vector4 v) {
        m[r] = v.x;
        m[4 + r] = v.y;
        m[8 + r] = v.z;
        m[12 + r] = v.w;
    }
    /// Translation (column 3).
    constexpr Vector3 getPosition() const { return {m[12], m[13], m[14]}; }

    constexpr Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0.0f;
                for (int k = 0; k < 4; ++k) s += at(row, k) * b.at(k, c);
                r.at(row, c) = s;
            }
        return r;
    }
    constexpr Vector4 operator*(Vector4 v) const {
        return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
                at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
                at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
                at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
    }
    /// Approximate, column by column (Vector4 equality).
    bool operator==(const Matrix4x4& b) const {
        for (int c = 0; c < 4; ++c)
            if (getColumn(c) != b.getColumn(c)) return false;
        return true;
    }
    bool operator!=(const Matrix4x4& b) const { return !(*this == b); }
    bool isIdentity() const { return *this == identity(); }

    /// Full projective transform of a point (divides by w when w is non-zero and finite).
    Vector3 multiplyPoint(Vector3 p) const {
        Vector4 r = *this * Vector4(p, 1.0f);
        if (r.w != 0.0f && std::isfinite(r.w)) return {r.x / r.w, r.y / r.w, r.z / r.w};
        return r.xyz();
    }
    /// Affine transform of a point (ignores the bottom row).
    constexpr Vector3 multiplyPoint3x4(Vector3 p) const {
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }
    /// Direction transform (upper 3x3 only).
    constexpr Vector3 multiplyVector(Vector3 v) const {
        return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
                at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
                at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
    }

    constexpr Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < 4; ++c) r.at(c, row) = at(row, c);
        return r;
    }
    static constexpr Matrix4x4 transpose(const Matrix4x4& a) { return a.transpose(); }

    static Matrix4x4 translate(Vector3 v) {
        Matrix4x4 r = identity();
        r.m[12] = v.x;
        r.m[13] = v.y;
        r.m[14] = v.z;
        return r;
    }
    static Matrix4x4 scale(Vector3 s) {
        Matrix4x4 r = identity();
        r.m[0] = s.x;
        r.m[5] = s.y;
        r.m[10] = s.z;
        return r;
    }
    static Matrix4x4 rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }

    /// Translation * rotation * scale (scale applied first). The rotation is normalised.
    static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s) {
        q = q.normalized();
        Vector3 c0 = q * Vector3::right();
        Vector3 c1 = q * Vector3::up();
        Vector3 c2 = q * Vector3::forward();
        return Matrix4x4(Vector4(c0 * s.x, 0.0f), Vector4(c1 * s.y, 0.0f), Vector4(c2 * s.z, 0.0f),
                         Vector4(pos, 1.0f));
    }
    void setTRS(Vector3 pos, Quaternion q, Vector3 s) { *this = TRS(pos, q, s); }

    float determinant() const {
        double inv0, inv4, inv8, inv12;
        cofactorRow0(inv0, inv4, inv8, inv12);
        return (float)(m[0] * inv0 + m[1] * inv4 + m[2] * inv8 + m[3] * inv12);
    }
    static float determinant(const Matrix4x4& a) { return a.determinant(); }

    /// General inverse, computed in double. A singular matrix (determinant exactly 0, or a
    /// result that is not finite) gives the ZERO matrix, never NaN.
    Matrix4x4 inverse() const {
        double a[16];
        for (int i = 0; i < 16; ++i) a[i] = m[i];
        double inv[16];
        inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
                 a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
        inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
                 a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
        inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
                 a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
        inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
                  a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
        inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
                 a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
        inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
                 a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
        inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
                 a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
        inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
                  a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
        inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] +
                 a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
        inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
                 a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
        inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
                  a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
        inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
                  a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
        inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
                 a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
        inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] +
                 a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
        inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] -
                  a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
        inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] +
                  a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
        double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
        if (det == 0.0 || !std::isfinite(det)) return zero();
        Matrix4x4 r;
        for (int i = 0; i < 16; ++i) {
            double v = inv[i] / det;
            if (!std::isfinite(v) || std::fabs(v) > (double)Mathf::maxValue) return zero();
            r.m[i] = (float)v;
        }
        return r;
    }
    static Matrix4x4 inverse(const Matrix4x4& a) { return a.inverse(); }

    /// Length of each of the first three columns; x is negated when the 3x3 part mirrors
    /// (negative determinant).
    Vector3 lossyScale() const {
        Vector3 s(getColumn(0).xyz().magnitude(), getColumn(1).xyz().magnitude(),
                  getColumn(2).xyz().magnitude());
        if (det3() < 0.0f) s.x = -s.x;
        return s;
    }

    /// Rotation part. Columns are normalised (x flipped when mirrored); a zero column (zero
    /// scale) is rebuilt from the other two by cross products; with fewer than two usable
    /// columns the result is the shortest arc onto the one left, or identity. Never NaN.
    Quaternion rotation() const {
        Vector3 cx = getColumn(0).xyz().normalized();
        Vector3 cy = getColumn(1).xyz().normalized();
        Vector3 cz = getColumn(2).xyz().normalized();
        if (det3() < 0.0f) cx = -cx;
        bool hx = cx.sqrMagnitude() > 0.0f, hy = cy.sqrMagnitude() > 0.0f,
             hz = cz.sqrMagnitude() > 0.0f;
        if (!hz && hx && hy) {
            cz = Vector3::cross(cx, cy).normalized();
            hz = cz.sqrMagnitude() > 0.0f;
        }
        if (!hy && hx && hz) {
            cy = Vector3::cross(cz, cx).normalized();
            hy = cy.sqrMagnitude() > 0.0f;
        }
        if (!hz) {
            if (hy) return Quaternion::fromToRotation(Vector3::up(), cy);
            if (hx) return Quaternion::fromToRotation(Vector3::right(), cx);
            return Quaternion::identity();
        }
        if (!hy) {
            if (hx) return Quaternion::lookRotation(cz, Vector3::cross(cz, cx));
            return Quaternion::lookRotation(cz);
        }
        return Quaternion::lookRotation(cz, cy);
    }

    /// Left-handed perspective projection; fov is the vertical field of view in degrees.
    static Matrix4x4 perspective(float fovDeg, float aspect, float zNear, float zFar) {
        float f = 1.0f / std::tan(fovDeg * Mathf::deg2Rad * 0.5f);
        Matrix4x4 r;
        r.at(0, 0) = f / aspect;
        r.at(1, 1) = f;
        r.at(2, 2) = (zFar + zNear) / (zFar - zNear);
        r.at(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
        r.at(3, 2) = 1.0f;
        return r;
    }
    /// Left-handed orthographic projection; view z in [zNear, zFar] maps to [-1, 1].
    static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
        Matrix4x4 r = identity();
        r.at(0, 0) = 2.0f / (right - left);
        r.at(1, 1) = 2.0f / (top - bottom);
        r.at(2, 2) = 2.0f / (zFar - zNear);
        r.at(0, 3) = -(right + left) / (right - left);
        r.at(1, 3) = -(top + bottom) / (top - bottom);
        r.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
        return r;
    }
    /// Object-to-world matrix at from, +Z toward to. A view matrix is lookAt(...).inverse().
    static Matrix4x4 lookAt(Vector3 from, Vector3 to, Vector3 up) {
        return TRS(from, Quaternion::lookRotation(to - from, up), Vector3::one());
    }

  private:
    float det3() const {
        return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
               at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
               at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
    }
    void cofactorRow0(double& c0, double& c4, double& c8, double& c12) const {
        const float* a = m;
        c0 = (double)a[5] * a[10] * a[15] - (double)a[5] * a[11] * a[14] -
             (double)a[9] * a[6] * a[15] + (double)a[9] * a[7] * a[14] +
             (double)a[13] * a[6] * a[11] - (double)a[13] * a[7] * a[10];
        c4 = -(double)a[4] * a[10] * a[15] + (double)a[4] * a[11] * a[14] +
             (double)a[8] * a[6] * a[15] - (double)a[8] * a[7] * a[14] -
             (double)a[12] * a[6] * a[11] + (double)a[12] * a[7] * a[10];
        c8 = (double)a[4] * a[9] * a[15] - (double)a[4] * a[11] * a[13] -
             (double)a[8] * a[5] * a[15] + (double)a[8] * a[7] * a[13] +
             (double)a[12] * a[5] * a[11] - (double)a[12] * a[7] * a[9];
        c12 = -(double)a[4] * a[9] * a[14] + (double)a[4] * a[10] * a[13] +
              (double)a[8] * a[5] * a[14] - (double)a[8] * a[6] * a[13] -
              (double)a[12] * a[5] * a[10] + (double)a[12] * a[6] * a[9];
    }
};

}  // namespace engine
