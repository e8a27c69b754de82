// The base of every collider. A collider with a rigid body on its object or an ancestor is part
// of that body (several colliders under one body form one compound body); one without is static
// and follows its transform when moved. Shapes take the transform's lossy scale.
//
// Registration: a collider joins the world in onEnable and leaves it in onDisable / onDestroy.
// Leaving reports no exit to anything it touched; joining again reports enter again for what it
// already overlaps. Copies (instantiation) never share the original's Bullet objects.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

class PhysicMaterial;
class Rigidbody;
class PhysicsWorld;
struct RaycastHit;
namespace detail {
struct ColliderState;
}

enum class ColliderKind { Box, Sphere, Capsule, Mesh, Terrain, Wheel };

class Collider : public Component {
  public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    ColliderKind kind() const { return kind_; }

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);

    // Null means the default material (friction 0.6, no bounce, average combine).
    PhysicMaterial* material() const;
    void setMaterial(PhysicMaterial* material);

    // The rigid body this collider belongs to (on its object or the nearest ancestor).
    Rigidbody* attachedRigidbody() const;

    // World axis-aligned bounds of the shape (zero-sized at the position when not in the world).
    Bounds bounds() const;
    // The point of the collider nearest to `point`; `point` itself when inside. Exact for box,
    // sphere, capsule and convex meshes; the bounds' closest point for triangle meshes and
    // terrain.
    Vector3 closestPoint(const Vector3& point) const;
    Vector3 closestPointOnBounds(const Vector3& point) const {
        return bounds().closestPoint(point);
    }
    // A ray cast against this collider alone (layers and trigger flag ignored).
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // World bookkeeping.
    detail::ColliderState* physicsState() const { return state_; }
    void setPhysicsState(detail::ColliderState* state) { state_ = state; }

  protected:
    explicit Collider(ColliderKind kind) : kind_(kind) {}
    // Shape values changed: the world rebuilds the shape before the next step or query.
    void shapeChanged();

  private:
    ColliderKind kind_ = ColliderKind::Box;
    bool isTrigger_ = false;
    Ref<PhysicMaterial> material_;
    detail::ColliderState* state_ = nullptr;
};

// The world of the current engine, or null while it is being torn down.
PhysicsWorld* currentPhysicsWorld(bool create = true);

}  // namespace engine
