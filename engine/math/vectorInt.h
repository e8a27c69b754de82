/*
 * Does integer arithmetic on two and three components and converts to and from the float vectors.
 * Sums, products and squared lengths stay in int and must fit it; only lengths, distances and the
 * named conversions use float. The two types mirror each other apart from the z axis, so a change
 * to one usually belongs in the other. Nothing converts implicitly between int and float vectors,
 * so the caller picks the rounding by name.
 */
#pragma once
// Integer vectors. Equality is exact. Conversions from float vectors use floor, ceil or
// half-to-even rounding as named.

#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }
    constexpr Vector2Int operator+(Vector2Int b) const { return {x + b.x, y + b.y}; }
    constexpr Vector2Int operator-(Vector2Int b) const { return {x - b.x, y - b.y}; }
    // The smallest int has no positive counterpart, so components must stay above it.
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    friend constexpr Vector2Int operator*(int s, Vector2Int v) { return v * s; }
    /// Integer division (truncates toward zero).
    constexpr Vector2Int operator/(int s) const { return {x / s, y / s}; }
    Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
    Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
    // In C++20 this also supplies !=, which is why none is declared, unlike in the float vectors.
    constexpr bool operator==(const Vector2Int&) const = default;
    int& operator[](int i) { return i == 0 ? x : y; }
    int operator[](int i) const { return i == 0 ? x : y; }
    // The sum must fit in int: with 32 bits, 32767 in both components still fits, while 32768 in
    // both does not.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // The cast selects the float overload of std::sqrt; an int argument would be computed in
    // double.
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // Float holds whole numbers exactly only up to 16777216, so larger components may be rounded.
    constexpr Vector2 toVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Subtracts in int first, so the difference and its squares must fit. (1, 1) and (4, 5) give
    // (-3, -4), then 25, then 5.
    static float distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2Int min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static constexpr Vector2Int scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Goes down for negatives too: -1.2 becomes -2, where a plain cast would give -1.
    static Vector2Int floorToInt(Vector2 v) {
        return {Mathf::floorToInt(v.x), Mathf::floorToInt(v.y)};
    }
    static Vector2Int ceilToInt(Vector2 v) {
        return {Mathf::ceilToInt(v.x), Mathf::ceilToInt(v.y)};
    }
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, so ties do not drift
    // upward.
    static Vector2Int roundToInt(Vector2 v) {
        return {Mathf::roundToInt(v.x), Mathf::roundToInt(v.y)};
    }
    std::string toString() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
};

// The axes match Vector3, with y up and z forward, so directions keep their meaning across
// toVector3.
struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }
    constexpr Vector3Int operator+(Vector3Int b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vector3Int operator-(Vector3Int b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator*(int s) const { return {x * s, y * s, z * s}; }
    friend constexpr Vector3Int operator*(int s, Vector3Int v) { return v * s; }
    // Truncates toward zero, so (-7, 7, 1) / 2 is (-3, 3, 0), not the floored -4. s must not be 0,
    // which is undefined for integers.
    constexpr Vector3Int operator/(int s) const { return {x / s, y / s, z / s}; }
    Vector3Int& operator+=(Vector3Int b) { return *this = *this + b; }
    Vector3Int& operator-=(Vector3Int b) { return *this = *this - b; }
    constexpr bool operator==(const Vector3Int&) const = default;
    // Any index other than 0 and 1 reaches z, with no range check.
    int& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    int operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // Three squares leave less room than two: with a 32-bit int, equal components fit up to 26754.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    constexpr Vector3 toVector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Shares the int limits of operator- and sqrMagnitude, so points far apart can exceed them
    // even when each is valid.
    static float distance(Vector3Int a, Vector3Int b) { return (a - b).magnitude(); }
    static constexpr Vector3Int min(Vector3Int a, Vector3Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3Int max(Vector3Int a, Vector3Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static constexpr Vector3Int scale(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Use this to find the unit cell containing a point: (-0.5, 0.5, 1.5) gives (-1, 0, 1), so
    // cells keep equal width across zero.
    static Vector3Int floorToInt(Vector3 v) {
        return {Mathf::floorToInt(v.x), Mathf::floorToInt(v.y), Mathf::floorToInt(v.z)};
    }
    static Vector3Int ceilToInt(Vector3 v) {
        return {Mathf::ceilToInt(v.x), Mathf::ceilToInt(v.y), Mathf::ceilToInt(v.z)};
    }
    static Vector3Int roundToInt(Vector3 v) {
        return {Mathf::roundToInt(v.x), Mathf::roundToInt(v.y), Mathf::roundToInt(v.z)};
    }
    // Prints whole numbers without decimals, as in (1, -2, 3), so it bypasses the math_text helper
    // used by the float vectors.
    std::string toString() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
    }
};

}  // namespace engine
