// A capsule along one local axis (direction 0 = X, 1 = Y, 2 = Z): total height end to end
// (at least 2 * radius; a shorter height is a sphere), radius and centre. Height scales with the
// axis' scale, radius with the larger of the other two.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() : Collider(ColliderKind::Capsule) {}
    CapsuleCollider(float radius, float height, int direction = 1, Vector3 center = Vector3::zero())
        : Collider(ColliderKind::Capsule),
          center_(center),
          radius_(radius),
          height_(height),
          direction_(direction) {}

    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    // Values outside 0..2 are refused with a warning.
    void setDirection(int axis);

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
