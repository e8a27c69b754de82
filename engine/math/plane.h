#pragma once
// Plane: points p with dot(normal, p) + distance == 0. The normal is normalised on construction.
// getSide(p) is true when p is strictly on the side the normal points to.

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    constexpr Plane() = default;
    /// Through inPoint with normal inNormal.
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::dot(normal, inPoint)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    /// Through three points; the normal is cross(b - a, c - a) normalised (left-handed:
    /// clockwise seen from the normal side).
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::cross(b - a, c - a).normalized()), distance(-Vector3::dot(normal, a)) {}

    void setNormalAndPosition(Vector3 n, Vector3 p) {
        normal = n.normalized();
        distance = -Vector3::dot(normal, p);
    }
    Plane flipped() const {
        Plane p;
        p.normal = -normal;
        p.distance = -distance;
        return p;
    }
    void flip() { *this = flipped(); }
    void translate(Vector3 t) { distance += Vector3::dot(normal, t); }

    float getDistanceToPoint(Vector3 p) const { return Vector3::dot(normal, p) + distance; }
    bool getSide(Vector3 p) const { return getDistanceToPoint(p) > 0.0f; }
    bool sameSide(Vector3 a, Vector3 b) const {
        float da = getDistanceToPoint(a), db = getDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    Vector3 closestPointOnPlane(Vector3 p) const { return p - normal * getDistanceToPoint(p); }
    /// Distance along the ray to the plane in enter. Returns true when the ray hits in front of
    /// its origin. A ray parallel to the plane gives false and enter 0; a plane behind the
    /// origin gives false with a negative enter.
    bool raycast(const Ray& ray, float& enter) const {
        float vdot = Vector3::dot(ray.direction, normal);
        float ndot = -Vector3::dot(ray.origin, normal) - distance;
        if (Mathf::approximately(vdot, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }
};

}  // namespace engine
