// The beam the player holds while his shield's laser force field has caught a laser device's
// beam: it follows the camera's aim, damages what it hits (never the player), shows hit smoke and
// sparks, and hands the caught beam on to a receiver of its colour or a free refraction cube
// through the device's connector (the hand-on, the tint and the hit effects are the held beam's).
// In refraction mode it bounces off surfaces up to a limit.
#pragma once

#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/devices/heldLaserBeam.h"
#include "src/devices/props/laserDevice.h"

class laserPlayer : public heldLaserBeam {
  public:
    float laserDamage = 0.3f;
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    LayerMask layer;
    int reflactionLimit = 10;
    Ref<Transform> mainCameraTransform;
    Ref<SceneObject> player;

    // Run-time state.
    Vector3 inDirection;
    engine::RaycastHit hit;
    Vector3 rayOrigin;
    Vector3 rayDirection;
    int nPoints = 0;
    bool propertyNameIDTaken = false;

    void start() override;
    void update() override;

    void setLaserInfo(laserDevice::laserType type, SceneObject* laser, Vector3 pos);
    void removeLaserInfo() { currentLaserRenderer = nullptr; }

  private:
    void simpleBeam();
    void refractionBeam();
    void damageTarget(SceneObject* target, Vector3 point);
};
