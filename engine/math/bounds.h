/*
 * Stores an axis-aligned box as centre and half size, and works out its corners anew whenever they
 * are asked for. Growing the box to cover a point or another box goes through those corners and
 * back through setMinMax. The queries also start from the corners and leave the box unchanged.
 */
#pragma once
// Axis-aligned bounding box by centre and extents (half size). contains() and intersects() are
// inclusive of the faces. expand(amount) grows the SIZE by amount (extents by amount / 2).

#include <cmath>
#include <limits>

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    /// From centre and SIZE.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    void setSize(Vector3 s) { extents = s * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // Needs mn <= mx on each axis; swapped corners give negative extents, and contains() then
    // rejects every point.
    void setMinMax(Vector3 mn, Vector3 mx) {
        extents = (mx - mn) * 0.5f;
        // Uses the extents just set, so the order matters: corners 2 and 6 give extents 2, then
        // centre 4.
        center = mn + extents;
    }
    static Bounds fromMinMax(Vector3 mn, Vector3 mx) {
        Bounds b;
        b.setMinMax(mn, mx);
        return b;
    }

    bool contains(Vector3 p) const {
        Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z &&
               p.z <= mx.z;
    }
    void encapsulate(Vector3 p) { setMinMax(Vector3::min(min(), p), Vector3::max(max(), p)); }
    // Two opposite corners are enough, because the box has no rotation.
    void encapsulate(const Bounds& b) {
        encapsulate(b.center - b.extents);
        encapsulate(b.center + b.extents);
    }
    void expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    void expand(Vector3 amount) { extents += amount * 0.5f; }
    bool intersects(const Bounds& b) const {
        Vector3 amn = min(), amx = max(), bmn = b.min(), bmx = b.max();
        return amn.x <= bmx.x && amx.x >= bmn.x && amn.y <= bmx.y && amx.y >= bmn.y &&
               amn.z <= bmx.z && amx.z >= bmn.z;
    }
    /// Slab test. distance is the entry distance along the ray (0 when the origin is inside).
    bool intersectRay(const Ray& ray, float& distance) const {
        Vector3 mn = min(), mx = max();
        float tmin = -std::numeric_limits<float>::infinity();
        float tmax = std::numeric_limits<float>::infinity();
        for (int i = 0; i < 3; ++i) {
            float o = ray.origin[i], d = ray.direction[i];
            // A ray parallel to this slab never crosses its faces, and dividing by 0 could give
            // NaN. It misses when it starts outside; otherwise this axis sets no limit.
            if (d == 0.0f) {
                if (o < mn[i] || o > mx[i]) {
                    distance = 0.0f;
                    return false;
                }
                continue;
            }
            float t1 = (mn[i] - o) / d, t2 = (mx[i] - o) / d;
            // A negative direction meets the max face first; swapping keeps t1 the entry and t2
            // the exit.
            if (t1 > t2) {
                float t = t1;
                t1 = t2;
                t2 = t;
            }
            if (t1 > tmin) tmin = t1;
            if (t2 < tmax) tmax = t2;
        }
        // Misses when the latest entry comes after the earliest exit, or when the whole box lies
        // behind the origin.
        if (tmax < tmin || tmax < 0.0f) {
            distance = 0.0f;
            return false;
        }
        // Measured in multiples of ray.direction, so it is a length only for a unit direction. A
        // slab from 1 to 3 gives 1 from origin 0, and 0 from origin 2, where tmin is -1.
        distance = tmin > 0.0f ? tmin : 0.0f;
        return true;
    }
    bool intersectRay(const Ray& ray) const {
        float d;
        return intersectRay(ray, d);
    }
    /// The point of the box nearest to p (p itself when inside).
    Vector3 closestPoint(Vector3 p) const {
        Vector3 mn = min(), mx = max();
        return {Mathf::clamp(p.x, mn.x, mx.x), Mathf::clamp(p.y, mn.y, mx.y),
                Mathf::clamp(p.z, mn.z, mx.z)};
    }
    float sqrDistance(Vector3 p) const { return (closestPoint(p) - p).sqrMagnitude(); }
    bool operator==(const Bounds& b) const { return center == b.center && extents == b.extents; }
    bool operator!=(const Bounds& b) const { return !(*this == b); }
};

}  // namespace engine
