// Upper-body aim rotation: bends the spine and the chest so that the upper body faces what the
// character aims at, turns the held weapon's rotation point (one per hand with two weapons) with
// the aim pitch, adds a sideways chest twist (with a short kick used as recoil) and eases the
// bend in and out when aiming starts and stops.
//
// The bend is computed in each physics step and applied in lateUpdate, after the animators have
// written this frame's pose: both bone edits multiply onto the animated rotation, which the
// animator rewrites every frame, so they never pile up.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class playerController;

// How a weapon's (or a power's) rotation point follows the aim pitch.
struct weaponRotationPointInfo {
    // Divisors of an upward and of a downward pitch.
    float rotationUpPointAmountMultiplier = 1.5f;
    float rotationDownPointAmountMultiplier = 1.5f;
    // Follow rate, per second.
    float rotationPointSpeed = 20;
    bool useRotationUpClamp = true;
    float rotationUpClampAmount = 50;
    bool useRotationDownClamp = true;
    float rotationDownClamp = 31;
};

class upperBodyRotationSystem : public engine::Behaviour {
  public:
    // ---- Settings ----
    bool shakeUpperBodyEnabled = true;
    // The body's forward and up in the character root's space.
    Vector3 headLookVector = Vector3(0, 0, 1);
    Vector3 headUpVector = Vector3(0, 1, 0);
    // Degrees of aim the body ignores before it bends.
    float horizontalThresholdAngleDifference = 5;
    float verticalThresholdAngleDifference = 5;
    // Share of the angle beyond the threshold that the body takes; a negative value bends away.
    float horizontalBendingMultiplier = 1;
    float verticalBendingMultiplier = 1;
    // The most the aim may lead the body, degrees.
    float horizontalMaxAngleDifference = 90;
    float verticalMaxAngleDifference = 90;
    // Hard clamp of both bend angles; eased to 0 while disabling.
    float maxBendingAngle = 90;
    float horizontalResponsiveness = 10;
    float verticalResponsiveness = 10;
    // Smoothing rate of the final rotation; 0 or less applies it at once.
    float upperBodyRotationSpeed = 5;
    // Rate of the enable and disable easing (about 0.2 s at 5).
    float rotationSpeed = 5;
    bool chestRotationEnabled = true;
    bool spineRotationEnabled = true;
    bool extraHorizontalRotationEnabled = true;
    bool horizontalRotationEnabled = true;
    bool verticalRotationEnabled = true;
    bool useSmoothRotationPointValue = false;
    float smoothRotationPointValue = 0.1f;
    // Local Euler axis of the extra chest twist.
    Vector3 chestUpVector = Vector3(0, 0, 1);
    Ref<engine::Transform> spineTransform;
    Ref<engine::Transform> chestTransform;
    bool followFullRotationPointDirection = false;
    // Divisors per Euler axis of the full follow.
    Vector3 followFullRotationPointMultipliers = Vector3(1, 1, 1);
    bool useFollowFullRotationClamp = false;
    // Per axis: the cap used when the Euler angle is above 180, then the cap used otherwise.
    Vector2 followFullRotationClampX;
    Vector2 followFullRotationClampY;
    Vector2 followFullRotationClampZ;

    // ---- Run-time state ----
    bool IKUpperBodyActive = false;
    float currentExtraRotation = 0;
    bool usingWeaponRotationPoint = false;
    bool usingTemporalObjectToFollow = false;
    Ref<engine::Transform> temporalObjectToFollow;
    Ref<engine::Transform> currentWeaponRotationPoint;
    // The regular aim target, and the transform whose orientation the rotation points copy.
    Ref<engine::Transform> objectToFollow;
    Ref<engine::Transform> weaponRotationPointToFollow;
    Ref<playerController> playerControllerManager;
    bool usingDualWeapon = false;
    float currentRotation = 0;
    float rotationXValue = 0;
    weaponRotationPointInfo rotationPointInfo;
    int currentRotationDirection = 1;
    Quaternion chestRotation;
    Quaternion spineRotation;
    float angleH = 0;
    float angleV = 0;
    Vector3 dirUp;
    Vector3 referenceLookDir;
    Vector3 referenceUpDir;
    float originalAngleDifference = 0;
    engine::TaskHandle changeExtraRotation;
    Vector3 extraRotation;
    float auxCurrentExtraRotation = 0;
    engine::TaskHandle shakeUpperBodyRotationCoroutine;
    Quaternion parentRot;
    Quaternion parentRotInv;
    Vector3 lookDirWorld, lookDirGoal, rightOfTarget, lookDirGoalinHPlane;
    float hAngle = 0, vAngle = 0, hAngleThr = 0, vAngleThr = 0;
    float hAngleABS = 0, vAngleABS = 0, hAngleSign = 0, vAngleSign = 0;
    Vector3 referenceRightDir, upDirGoal, lookDir;
    Quaternion lookRot, dividedRotation, finalLookRotation;
    bool isPlayerDead = false;
    Ref<engine::Transform> currentRightWeaponRotationPoint;
    Ref<engine::Transform> currentLeftWeaponRotationPoint;
    weaponRotationPointInfo rightRotationPointInfo;
    weaponRotationPointInfo leftRotationPointInfo;
    int currentRightRotationDirection = 1;
    int currentLeftRotationDirection = 1;
    bool weaponRotationPointToFollowLocated = false;
    float originalHorizontalBendingMultiplier = 0;
    float originalVerticalBendingMultiplier = 0;
    float originalHorizontalMaxAngleDifference = 0;
    float originalVerticalMaxAngleDifference = 0;
    float currentTime = 0;
    float currentDeltatime = 0;

    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;

    // True switches the bend on at once; either value starts the easing of `maxBendingAngle`,
    // and false clears `IKUpperBodyActive` only when that easing ends.
    void enableOrDisableIKUpperBody(bool value);
    bool isIKUpperBodyActive() const { return IKUpperBodyActive; }
    // The base of the chest twist, to which a kick returns.
    void setCurrentBodyRotation(float bodyRotation);
    // A recoil kick of the chest twist by `extraAngleValue` and back, replacing a running one;
    // nothing unless kicks are enabled and the bend runs.
    void checkShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue);
    void stopShakeUpperBodyRotation();
    void setCurrentWeaponRotationPoint(engine::Transform* newWeaponRotationPoint,
                                       const weaponRotationPointInfo& newRotationPointInfo,
                                       int newRotationDirection);
    void setCurrentRightWeaponRotationPoint(engine::Transform* newWeaponRotationPoint,
                                            const weaponRotationPointInfo& newRotationPointInfo,
                                            int newRotationDirection);
    void setCurrentLeftWeaponRotationPoint(engine::Transform* newWeaponRotationPoint,
                                           const weaponRotationPointInfo& newRotationPointInfo,
                                           int newRotationDirection);
    void setUsingWeaponRotationPointState(bool state) { usingWeaponRotationPoint = state; }
    void setUsingDualWeaponState(bool state) { usingDualWeapon = state; }
    void setTemporalObjectToFollow(engine::Transform* newObject);

    void setHorizontalBendingMultiplierValue(float newValue) {
        horizontalBendingMultiplier = newValue;
    }
    void setVerticalBendingMultiplierValue(float newValue) { verticalBendingMultiplier = newValue; }
    void setHorizontalMaxAngleDifference(float newValue) {
        horizontalMaxAngleDifference = newValue;
    }
    void setVerticalMaxAngleDifference(float newValue) { verticalMaxAngleDifference = newValue; }
    void setFollowFullRotationPointDirectionState(bool state) {
        followFullRotationPointDirection = state;
    }
    void setUseFollowFullRotationClampState(bool state) { useFollowFullRotationClamp = state; }
    void setNewFollowFullRotationClampX(Vector2 value) { followFullRotationClampX = value; }
    void setNewFollowFullRotationClampY(Vector2 value) { followFullRotationClampY = value; }
    void setNewFollowFullRotationClampZ(Vector2 value) { followFullRotationClampZ = value; }
    void setExtraHorizontalRotationEnabledState(bool state) {
        extraHorizontalRotationEnabled = state;
    }
    void setOriginalHorizontalBendingMultiplier() {
        horizontalBendingMultiplier = originalHorizontalBendingMultiplier;
    }
    void setOriginalVerticalBendingMultiplier() {
        verticalBendingMultiplier = originalVerticalBendingMultiplier;
    }
    void setOriginalHorizontalMaxAngleDifference() {
        horizontalMaxAngleDifference = originalHorizontalMaxAngleDifference;
    }
    void setOriginalVerticalMaxAngleDifference() {
        verticalMaxAngleDifference = originalVerticalMaxAngleDifference;
    }
    void setNewChestUpVectorValue(Vector3 newValue) {
        chestUpVector = newValue;
        updateComponent();
    }
    // An edit-time refresh; nothing to do while playing.
    void updateComponent() {}

    // Degrees between the projections of `dirA` and `dirB` on the plane across `axis`, negative
    // when `axis` and dirA x dirB point apart.
    static float AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis);

  private:
    void checkSetExtraRotationCoroutine(bool state);
    engine::Task easeBendingAngle(bool state);
    engine::Task shakeUpperBodyRotation(float extraAngleValue, float speedValue);
    void computeBend();
    // The rotation points: following the aim while the bend runs, returning to rest otherwise.
    void checkWeaponRotationPoint();
    void followPitch(engine::Transform& point, const weaponRotationPointInfo& info, int direction);
    void updateFullRotationPoint(engine::Transform& rotationPointToFollow,
                                 engine::Transform& currentRotationPoint, float rotationPointSpeed,
                                 float deltaTime);
};
