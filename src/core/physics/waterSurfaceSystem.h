// The base of water surfaces: what a floating object asks the water it is in. The base answers
// are those of a water that knows nothing (no level, no slope, no density, no gravity), so an
// object in it gets no voxels and no buoyancy.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "src/prelude.h"

namespace engine {
class Mesh;
}

class waterSurfaceSystem : public engine::Behaviour {
  public:
    virtual float GetWaterLevel(Vector3 worldPoint) { return -1; }
    virtual Vector3 GetSurfaceNormal(Vector3 worldPoint) { return Vector3::zero(); }
    virtual Vector3 getGravityForce() { return Vector3::zero(); }
    virtual float getDensity() { return -1; }
    virtual float CalculateVolume_Mesh(engine::Mesh* mesh, Transform* trans) { return -1; }
    virtual bool IsPointInsideCollider(Vector3 point, Collider* collider,
                                       engine::Bounds& colliderBounds) {
        return false;
    }
};
