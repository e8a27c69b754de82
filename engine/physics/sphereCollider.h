// A sphere: centre and radius in the object's local space (radius scaled by the largest axis of
// the lossy scale).
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    SphereCollider() : Collider(ColliderKind::Sphere) {}
    explicit SphereCollider(float radius, Vector3 center = Vector3::zero())
        : Collider(ColliderKind::Sphere), center_(center), radius_(radius) {}

    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    float radius() const { return radius_; }
    void setRadius(float r);

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
