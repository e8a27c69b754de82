#pragma once
// Rays in 3D and 2D. The direction is normalised on construction (a zero direction stays zero).

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    void setDirection(Vector3 d) { direction = d.normalized(); }
    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
    Vector2 origin;
    Vector2 direction = Vector2::right();

    constexpr Ray2D() = default;
    Ray2D(Vector2 o, Vector2 d) : origin(o), direction(d.normalized()) {}
    void setDirection(Vector2 d) { direction = d.normalized(); }
    Vector2 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
