// A collision as one side of the pair sees it: the other collider and body, the contact points
// with normals pointing toward this side, and the relative velocity before the step resolved it.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class SceneObject;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // toward thisCollider's side
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
    float separation = 0.0f;  // negative while penetrating
};

struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the other collider's body, if any
    Ref<Transform> transform;  // the other body's transform, else the other collider's
    // The other side's velocity minus this side's, at the start of the step (before the solver
    // separated them), so impact speed reads as relativeVelocity.magnitude().
    Vector3 relativeVelocity;
    // Total impulse the solver applied this step, toward this side.
    Vector3 impulse;
    std::vector<ContactPoint> contacts;

    SceneObject* sceneObject() const;  // the other collider's object
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& getContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace engine
