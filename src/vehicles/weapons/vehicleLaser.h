// The beam of a vehicle's laser weapon: a line from the weapon along the aim that damages what it
// touches at a fixed rate while it is on. The vehicle weapons switch it and may hand it a ray of
// their own for one frame while a cursor drives the aim.
#pragma once

#include "engine/physics/raycastHit.h"
#include "src/devices/laser.h"
#include "src/prelude.h"

class vehicleCameraController;
class vehicleHUDManager;

class vehicleLaser : public laser {
  public:
    float laserDamage = 0.3f;
    float laserDamageRate = 0.5f;
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool usingCustomRayPosition = false;
    LayerMask layer;
    Ref<SceneObject> hitParticles;
    Ref<SceneObject> hitSparks;
    Ref<SceneObject> vehicle, vehicleCamera;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleHUDManager> vehicleHUD;

    // ---- run-time state ----
    engine::RaycastHit hit;
    bool laserActive = false;
    Ref<Transform> mainCameraTransform;
    Ref<SceneObject> currentDriver;
    Vector3 laserPosition;
    float lastTimeDamageActive = 0;
    Vector3 customRayPosition, customRayDirection;

    void start() override;
    void update() override;
    void changeLaserState(bool state);
    void updateCustomRayPosition(Vector3 newPosition, Vector3 newDirection);

  private:
    void setEffectsActive(bool state);
};
