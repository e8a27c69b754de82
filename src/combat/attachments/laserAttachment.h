// The laser sight a fire weapon carries as an attachment: a two-point beam from the laser toward
// the point the camera looks at, an optional dot on the surface it hits (an object, or the HUD
// icon), and callbacks when the beam touches a new object. While the weapon cannot aim
// (moving, running, holstered, recoiling, in melee or against a surface) the laser turns back to
// its rest orientation and shines straight ahead.
#pragma once

#include "engine/core/taskHandle.h"
#include "src/devices/laser.h"

class playerWeaponsManager;
class playerWeaponSystem;
class IKWeaponSystem;
class laserDotOnScreenSystem;

class laserAttachment : public laser {
  public:
    LayerMask layer;
    bool laserEnabled = true;
    float laserRotationSpeed = 20;
    bool alwaysLookInCameraDirection = false;
    bool useLaserDot = false;
    bool useLaserDotIconOnScreen = false;
    bool sendMessageOnContact = false;
    Event<> contantFunctions;
    Vector3 hitPointOffset;
    Ref<Transform> offsetReference;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerWeaponSystem> weaponManager;
    Ref<IKWeaponSystem> IkWeaponManager;
    Ref<SceneObject> laserDot;
    Ref<laserDotOnScreenSystem> mainLaserDotOnScreenSystem;

    // ---- run-time state ----
    Ref<Transform> mainCameraTransform;
    bool mainCameraTransformLocated = false;
    float rayDistance = 0;
    bool laserCanBeUsed = false;
    bool sameObjectFound = false;
    bool hittingSurface = false;
    bool laserDotActive = false;
    Vector3 hitPointPosition;
    Vector3 currentHitNormal;
    Vector3 currentTransformPosition;
    Vector3 currentCameraPosition;
    Vector3 direction;
    Vector3 hitPointCameraDirection;
    Vector3 currentForwardDirection;
    Quaternion targetRotation;
    Ref<SceneObject> objectDetectedByCamera;
    Ref<SceneObject> objectDetectedByLaser;
    Ref<SceneObject> lastObjectDetected;
    bool useForwardDirectionOnLaserAttachments = false;
    bool firstPersonActive = false;
    bool firstPersonViewFirstCheck = false;
    bool enableAttachmentOnEnableFunctionActive = false;
    bool componentsInitialized = false;

    void start() override;
    void onEnable() override;

    void setLaserEnabledState(bool state);
    // One run of the beam: aim, the two rays, the line and the dot.
    void updateLaser();

  private:
    engine::TaskHandle updateTask;
    bool startPending = false;
    engine::Task updateCoroutine();
    void showDot(bool state);
    void turnTowards(const Quaternion& rotation, bool local);
};
