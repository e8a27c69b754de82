// A box: centre and size in the object's local space.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    BoxCollider() : Collider(ColliderKind::Box) {}
    explicit BoxCollider(Vector3 size, Vector3 center = Vector3::zero())
        : Collider(ColliderKind::Box), center_(center), size_(size) {}

    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    Vector3 size() const { return size_; }
    void setSize(Vector3 s);

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
