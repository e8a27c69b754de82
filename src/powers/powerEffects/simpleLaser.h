// A laser beam cast from its own position each frame, optionally turned toward what the camera
// centre looks at: it damages what it hits at a fixed rate, raises its contact callbacks and named
// remote events on the objects it finds, and shows a dot at the hit point (a scene object or the
// HUD's laser dot). Switched on and off through `setLaserEnabledState`.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/devices/laser.h"

class laserDotOnScreenSystem;

class simpleLaser : public laser {
  public:
    bool laserEnabled = true;
    float laserRotationSpeed = 20;
    bool useForwardDirection = false;
    bool useInfiniteRaycastDistance = true;
    float raycastDistance = 400;
    LayerMask layer;
    bool useObjectsToIgnoreList = false;
    std::vector<Ref<SceneObject>> objectsToIgnoreList;
    bool applyDamageActive = false;
    float damageAmount = 0;
    bool ignoreShield = false;
    float applyDamageRate = 0;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool sendMessageOnContact = false;
    Event<> contactFunctions;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameList;
    bool laserCanBeUsed = false;
    Vector3 hitPointOffset;
    Ref<Transform> offsetReference;
    bool useLaserDot = false;
    bool useLaserDotIconOnScreen = false;
    Ref<SceneObject> laserDot;
    Ref<laserDotOnScreenSystem> mainLaserDotOnScreenSystem;
    Ref<Transform> mainCameraTransform;

    // Run-time state.
    bool sameObjectFound = false;
    bool hittingSurface = false;
    engine::RaycastHit hit;
    Vector3 hitPointPosition;
    Ref<SceneObject> lastObjectDetected;
    Quaternion targetRotation = Quaternion::identity();
    Vector3 direction;
    Ref<SceneObject> objectDetectedByCamera;
    Ref<SceneObject> objectDetectedByLaser;
    Vector3 hitPointCameraDirection;
    bool laserDotActive = false;
    Vector3 currentHitNormal;
    Vector3 currentTransformPosition;
    Vector3 currentCameraPosition;
    Vector3 currentForwardDirection;
    float lastTimeDamageApplied = 0;
    Ref<SceneObject> lastSurfaceDetected;
    float currentRaycastDistance = 0;

    void update() override;

    void setLaserEnabledState(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    bool ignored(const SceneObject* object) const;
    void turnToward(Quaternion target, bool local);
    void showDot(bool state);
};
