// A still water surface with real answers: the level is the height of this object, the surface
// is flat along this object's up axis, the water's density and the world's gravity are used.
// A trigger volume on this object tells the floating objects that enter and leave it.
#pragma once

#include "src/core/physics/waterSurfaceSystem.h"

class FloatingObject;

class simpleWaterSurfaceSystem : public waterSurfaceSystem {
  public:
    // Density of the water relative to the floating objects' densities (fresh water is 1).
    float waterDensity = 1;

    float GetWaterLevel(Vector3 worldPoint) override;
    Vector3 GetSurfaceNormal(Vector3 worldPoint) override;
    Vector3 getGravityForce() override;
    float getDensity() override { return waterDensity; }
    // The enclosed volume of a closed mesh, in world units (scaled by the transform).
    float CalculateVolume_Mesh(engine::Mesh* mesh, Transform* trans) override;
    bool IsPointInsideCollider(Vector3 point, Collider* collider,
                               engine::Bounds& colliderBounds) override;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

  private:
    static FloatingObject* floatingObjectOf(Collider& collider);
};
