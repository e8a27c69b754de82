// What a ray cast or sweep reports about one hit.
#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    // Along the ray; for sweeps, how far the swept shape's centre travelled. 0 for colliders
    // that the shape already overlapped where it started ("all" sweeps only).
    float distance = 0.0f;
    // On triangle meshes and terrain: the triangle hit and the point's weights on its three
    // corners; -1 and zero elsewhere.
    int triangleIndex = -1;
    Vector3 barycentricCoordinate;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's attached body, if any
    // The body's transform when the collider has a body (also for child colliders), else the
    // collider's own.
    Ref<Transform> transform;
};

}  // namespace engine
