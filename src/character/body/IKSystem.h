// The IK hub: the one receiver of a character's animator IK pass. In that pass it applies, in a
// fixed order, the arm reach of powers, the weapon hands with their elbow hints, the seat goals
// and seat shake of a driver, the zipline goals, hands on a grabbed object, the named IK body
// states (floating limbs and a tilting centre of mass), the head look of powers, and then hands
// the pass to its add-on clients: hands on surfaces, foot IK, head look-at, bullet-time firing and
// one temporary client.
//
// Ramps: "steps toward" moves linearly by rate times the frame time and lands exactly; "eases
// toward" adds (target - value) times clamp(rate times frame time, 0, 1). The frame time is the
// game clock's.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/raycastHit.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/devices/zipline.h"
#include "src/prelude.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

class OnAnimatorIKComponent;
class otherPowers;
class playerController;
class playerWeaponsManager;

namespace engine {
class Task;
}

class IKSystem : public engine::Behaviour {
  public:
    enum class aimMode : int { hands = 0, weapons = 1 };

    // One limb of a named body state.
    struct IKBodyInfo {
        std::string Name;
        bool IKBodyPartEnabled = true;
        Ref<Transform> targetToFollow;
        engine::AvatarIKGoal IKGoal = engine::AvatarIKGoal::LeftFoot;
        bool isHand = false;
        bool useIKHint = false;
        engine::AvatarIKHint IKHint = engine::AvatarIKHint::LeftKnee;
        bool bodyPartBusy = false;
        float currentIKWeight = 0;
        float IKBodyWeigthTarget = 0;
        float posTargetY = 0;
        float weightLerpSpeed = 0;
        Vector3 newPosition;
        bool useSin = true;
        Vector3 IKGoalPosition;
        Quaternion IKGoalRotation;
        float limbsMovementSpeed = 0;
        float limbMovementAmount = 0;
        float limbVerticalMovementSpeed = 0;
        float slowLimbVerticalMovementSpeed = 0.2f;
        float currentLimbVerticalMovementSpeed = 0;
        Vector2 minClampPosition;
        Vector2 maxClampPosition;
        Vector3 originalPosition;
    };
    // A named body state ("Flying Mode", "Zero Gravity Mode", ...).
    struct IKBodyInfoState {
        std::string Name;
        std::vector<IKBodyInfo> IKBodyInfoList;
        float IKBodyCOMRotationAmountX = 20;
        float IKBodyComRotationAmountY = 20;
        float IKBodyCOMRotationSpeed = 2;
        bool increaseRotationAmountWhenHigherSpeed = false;
        float increasedIKBodyCOMRotationAmountX = 20;
        float increasedIKBodyComRotationAmountY = 20;
        float increasedIKBodyCOMRotationSpeed = 2;
        float busyBodyPartWeightLerpSpeed = 3;
        float delayForVerticalMovement = 1;
        float verticalMovementTransitionSpeed = 5;
        float extraVerticalPositionAtStart = 0.5f;
        float extraVerticalPositionAtStartMultiplier = 0.5f;
        bool currentlyActive = false;
        float currentIKBodyCOMRotationAmountX = 0;
        float currentIKBodyCOMRotationAmountY = 0;
        float currentIKBodyCOMRotationSpeed = 2;
    };
    // One hand on a grabbed object, as the grabbing component hands it in.
    struct handInfo {
        engine::AvatarIKGoal IKGoal = engine::AvatarIKGoal::RightHand;
        engine::AvatarIKHint IKHint = engine::AvatarIKHint::RightElbow;
        float currentHandWeight = 0;
        bool useHand = true;
        Ref<Transform> handTransform;
        Vector3 handPosition;
        Quaternion handRotation;
        bool useElbow = false;
        Ref<Transform> elbowTransform;
        Vector3 elbowPosition;
        bool useAnimationGrabbingHand = false;
        int grabbingHandID = 0;
    };

    // ---- Settings ----
    LayerMask layer;
    float IKSpeed = 0;
    std::string rightHandGrabbingIDName = "Right Hand Grabbing ID";
    std::string leftHandGrabbingIDName = "Left Hand Grabbing ID";
    std::vector<IKBodyInfoState> IKBodyInfoStateList;
    // Look-at weights while aiming a fire weapon: overall and body.
    float fireWeaponsHeadWeight = 1;
    float fireWeaponsBodyWeight = 0;
    bool showDebugPrint = false;
    aimMode currentAimMode = aimMode::hands;
    Ref<Transform> rightHandMountPoint, leftHandMountPoint;
    Ref<Transform> rightLowerArmMountPoint, leftLowerArmMountPoint;
    Ref<OnAnimatorIKComponent> handsOnSurfaceIKComponent;
    Ref<OnAnimatorIKComponent> IKFootSystemComponent;
    Ref<OnAnimatorIKComponent> headTrackIKComponent;
    Ref<OnAnimatorIKComponent> bulletTimeIKComponent;
    Ref<Transform> rightHandIKPos, leftHandIKPos, currentHandIKPos;
    Ref<Transform> rightElbowIKPos, leftElbowIKPos, currentElbowIKPos;
    Ref<Transform> IKBodyCOM;
    Ref<engine::Animator> animator;
    Ref<playerController> playerControllerManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<otherPowers> powersManager;

    // Look-at weights along the steering direction while driving.
    struct IKSettings {
        float weight = 1;
        float bodyWeight = 0;
        float headWeight = 1;
        float eyesWeight = 0;
        float clampWeight = 0.5f;
    };
    IKSettings settings;

    // ---- Run-time state ----
    bool usingHands = false;
    bool usingWeapons = false;
    bool usingDualWeapon = false;
    // The dual pair's hands fade out; the flag clears once both reach weight 0.
    bool disablingDualWeapons = false;
    bool usingArms = false;
    bool driving = false;
    bool usingZipline = false;
    // The single weapon's hands fade out; the flag clears once two hands reach weight 0.
    bool disableWeapons = false;
    bool IKBodyInfoActive = false;
    bool disablingIKBodyInfoActive = false;
    bool objectGrabbed = false;
    bool IKSystemEnabledToGrab = false;
    bool isThirdPersonView = true;
    float currentHeadWeight = 0;
    float headWeightTarget = 0;
    bool IKBodyPaused = false;
    Ref<OnAnimatorIKComponent> temporalOnAnimatorIKComponent;
    bool temporalOnAnimatorIKComponentAssigned = false;
    bool fullBodyAwarenessActive = false;
    IKBodyInfoState* currentIKBodyInfoState = nullptr;
    Vector2 playerInputAxis;
    engine::AvatarIKGoal currentHand = engine::AvatarIKGoal::RightHand;
    engine::AvatarIKHint currenElbow = engine::AvatarIKHint::RightElbow;
    float IKWeight = 0;
    float IKWeightTargetValue = 0;
    float originalDist = 0, hitDist = 0, currentDist = 0;
    float originalCurrentDist = 0;
    engine::RaycastHit hit;
    std::vector<handInfo> handInfoList;
    bool resetIKCOMRotationChecked = false;
    Vector3 targetRotation;
    bool headLookStateEnabled = false;
    bool disableHeadLookState = false;
    float headLookSpeed = 0;
    Ref<Transform> headLookTarget;
    bool IKBodyInfoStateListOriginalPositionAssigned = false;
    bool handsOnSurfaceIKComponentLocated = false;
    bool IKFootSystemComponentLocated = false;
    bool headTrackIKComponentLocated = false;
    bool bulletTimeIKComponentLocated = false;
    bool componentEnabled = true;
    float lastTimeIkBodyStateActive = 0;
    // The seat being driven from (its vehicle's record; valid while `drivingVehicle` lives).
    IKDrivingSystem::IKDrivingInformation* IKDrivingSettings = nullptr;
    Ref<IKDrivingSystem> drivingVehicle;
    float currentDriveIkWeightValue = 0;
    // The seat shake rotation being built (Euler degrees).
    Vector3 drivingBodyRotation;
    // The zipline being ridden (its record; valid while `ziplineOwner` lives).
    zipline::IKZiplineInfo* IKZiplineSettings = nullptr;
    Ref<zipline> ziplineOwner;
    // The hand settings of the weapon in use, and the right and left weapon of a dual pair. Each
    // belongs to its weapon and is read only while that weapon's object exists.
    IKWeaponSystem::IKWeaponInfo* IKWeaponsSettings = nullptr;
    IKWeaponSystem::IKWeaponInfo* IKWeaponsRightHandSettings = nullptr;
    IKWeaponSystem::IKWeaponInfo* IKWeaponsLeftHandSettings = nullptr;
    IKWeaponSystem::IKWeaponsPosition* currentIKWeaponsPosition = nullptr;
    // Hands found at weight 0 while the weapon hands fade out.
    int handsDisabled = 0;
    Ref<Transform> playerHead;
    bool playerHeadLocated = false;

    void start() override;
    void onAnimatorIK(int layerIndex) override;
    // The driver's head turns along the vehicle's look direction, on top of the animated pose.
    void lateUpdate() override;

    // ---- Power arms ----
    void changeArmState(float value);
    void disableArmsState();
    // The power hand on the right (true) or the left side.
    void changeArmSide(bool value);
    void startRecoil(float recoilSpeed, float recoilAmount);
    void setHeadLookState(bool state, float newHeadLookSpeed, Transform* newHeadLookTarget);
    void setCurrentAimModeType(const std::string& newAimModeTypeName);

    // ---- Grabbed objects and body states ----
    void setGrabbingHandState(int grabbingHandID, bool isRightHand);
    void setGrabedObjectState(bool state, bool IKSystemEnabledToGrabState,
                              const std::vector<handInfo>& hands);
    void setIKBodyState(bool state, const std::string& IKBodyStateName);
    void setIKBodyPausedState(bool state) { IKBodyPaused = state; }
    // Seated on a vehicle's seat (its record, owned by `vehicle`) or leaving it. Entering
    // without a record counts as leaving.
    void setDrivingState(bool state, IKDrivingSystem::IKDrivingInformation* IKPositions,
                         IKDrivingSystem* vehicle = nullptr);
    bool isIKBodyPaused() const { return IKBodyPaused; }
    // On a zipline (its record, owned by `owner`) or off it.
    void ziplineState(bool state, zipline::IKZiplineInfo* IKPositions, zipline* owner = nullptr);
    void resetBodyRotation();
    void setIKBodyInfoListOriginalPosition();

    // ---- Views and switches ----
    void setFullBodyAwarenessActiveState(bool state) { fullBodyAwarenessActive = state; }
    bool isFullBodyAwarenessActive() const { return fullBodyAwarenessActive; }
    void setIsThirdPersonViewState(bool state) { isThirdPersonView = state; }
    bool getUsingHands() const { return usingHands; }
    bool isObjectGrabbed() const { return objectGrabbed; }
    float getHeadWeight() const { return currentHeadWeight; }
    Transform* getIKBodyCOM() const { return IKBodyCOM.get(); }
    Transform* getRightHandMountPoint() const { return rightHandMountPoint.get(); }
    Transform* getLeftHandMountPoint() const { return leftHandMountPoint.get(); }
    Transform* getRightLowerArmMountPoint() const { return rightLowerArmMountPoint.get(); }
    Transform* getLeftLowerArmMountPoint() const { return leftLowerArmMountPoint.get(); }
    void enableOrDisableIKSystemManagerState(bool state);
    void disableAllIKStates();
    void stopAllMovementCoroutines();

    // ---- The temporary client ----
    void setTemporalOnAnimatorIKComponent(OnAnimatorIKComponent* client, bool state);
    void setTemporalOnAnimatorIKComponentActive(OnAnimatorIKComponent* client) {
        setTemporalOnAnimatorIKComponent(client, true);
    }
    void setTemporalOnAnimatorIKComponentDeactivate(OnAnimatorIKComponent* client) {
        setTemporalOnAnimatorIKComponent(client, false);
    }
    void setTemporalOnAnimatorIKComponentActiveIfNotInUse(OnAnimatorIKComponent* client);
    void removeThisTemporalOnAnimatorIKComponentIfIsCurrent(OnAnimatorIKComponent* client);
    bool checkIfTemporalOnAnimatorIKComponentIfIsCurrent(OnAnimatorIKComponent* client) const;

    // ---- Weapon hands (IKSystemWeapons.cpp) ----
    // The record handed in belongs to its weapon; the hub reads it while the weapon lives.
    using IKWeaponInfo = IKWeaponSystem::IKWeaponInfo;
    using IKWeaponsPosition = IKWeaponSystem::IKWeaponsPosition;
    // Draws (true) or puts away (false) the weapon hands along their waypoint paths.
    void setIKWeaponState(bool state, IKWeaponInfo* IKPositions, bool useHandToDrawWeapon,
                          const std::string& weaponName);
    // The movement of one hand along its path (reversed when keeping); the hand record belongs
    // to the weapon `owner`, and the movement stops when that weapon is gone.
    engine::Task moveThroughWaypoints(IKWeaponsPosition* IKWeapon, bool keepingWeapon,
                                      bool deactivateIKIfNotAiming, bool isUsedOnDualRightHand,
                                      bool useQuickDrawKeepWeapon, std::string weaponName,
                                      Ref<SceneObject> owner);
    // Puts the hands on their grips at once.
    void quickDrawWeaponState(IKWeaponInfo* IKPositions);
    void quickDrawWeaponStateDualWeapon(IKWeaponInfo* IKPositions, bool isRigthWeapon);
    // The hands fade out.
    void quickKeepWeaponState();
    void setDisableWeaponsState(bool state);
    void setDisableSingleWeaponState(bool state) { disableWeapons = state; }
    void setDisableDualWeaponsState(bool state) { disablingDualWeapons = state; }
    void setUsingWeaponsState(bool state) { usingWeapons = state; }
    bool isUsingWeapons() const { return usingWeapons; }
    // True switches the dual path on; false fades the pair out.
    void setUsingDualWeaponState(bool state);
    void disableUsingDualWeaponState();
    void setIKWeaponsRightHandSettings(IKWeaponInfo* IKPositions);
    void setIKWeaponsLeftHandSettings(IKWeaponInfo* IKPositions);
    // Whether hand IK is off while not aiming (never in full-body awareness; always crouched).
    bool checkIfDeactivateIKIfNotAimingActive(const IKWeaponInfo* IKPositions) const;
    void resetWeaponHandIKWeight();
    // Elbow targets of the left-hand (goal 2) and right-hand (goal 3) entries.
    void setElbowsIKTargetValue(float leftValue, float rightValue);
    void setGrabbingHandStateOnSingleHand(bool carryingWeapon, bool isRightHand,
                                          bool handInPosition);
    void disableIKWeight();
    void setFireWeaponsHeadWeight(float newValue) { fireWeaponsHeadWeight = newValue; }
    // Stops every hand movement and switches weapon hand IK off at once.
    void stopIKWeaponsActions();
    // Marks the weapon's hands as in (or out of) aim position and sets the grabbing poses.
    void checkHandsInPosition(bool drawingWeapon);
    void setIKHandTargetValue(IKWeaponsPosition* IKWeaponPositionToCheck, float newTargetValue);
    void stopIKWeaponHandMovementCoroutine(IKWeaponsPosition* IKWeaponPositionToCheck);
    void checkGrabbingHandsState(bool drawingWeapon, bool useGrabbingHandID, int grabbingHandID,
                                 bool isRightHand);

  private:
    // Weapon hand weights (fading in and out) and, when not driving, their goals and hints.
    void weaponWeightsPass(float dt);
    void weaponGoalsPass(engine::Animator& anim);
    // While a fire weapon with a head look is aimed in third person, the head turns to its
    // target.
    void fireWeaponHeadLookPass(engine::Animator& anim, float dt);
    void applyWeaponHand(engine::Animator& anim, IKWeaponsPosition& hand);
    // The records below are read only while their weapons exist.
    IKWeaponInfo* weaponSettings() const;
    IKWeaponInfo* rightPairSettings() const;
    IKWeaponInfo* leftPairSettings() const;
    Ref<SceneObject> IKWeaponsSettingsOwner, rightPairOwner, leftPairOwner;
    void seatShake(IKDrivingSystem::IKDrivingInformation& seat, float dt);
    void ziplinePass(engine::Animator& anim);
    zipline::IKZiplineInfo* ziplineRecord() const;

    // The body-state limbs; returns false when the state finished fading out this pass (the
    // rest of the pass is then skipped).
    bool bodyPass(float dt);
    // Hands on the wheel, feet on the pedals, the body on the seat, the look ahead.
    void drivingPass(engine::Animator& anim, float dt);
    IKDrivingSystem::IKDrivingInformation* drivingSeat() const;
    void serveClients();
    bool inputIsZero() const;
    bool movingIn3d() const;
    engine::Task recoil(float recoilSpeed, float recoilAmount);
    engine::Task resetRotation();
    engine::TaskHandle powerHandRecoil;
    engine::TaskHandle bodyRotationCoroutine;
};
