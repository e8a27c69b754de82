// Hands on a carried melee weapon's grips: the IK hub's temporary client. The melee weapon
// manager picks the hands and makes it the temporary client while hand IK is wanted for the
// weapon in hand; the hands stay busy briefly after activation, then fade onto the grip
// targets, and fade out whenever another hand user, an action, a bow aim or cutting takes over.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/core/taskHandle.h"
#include "src/character/body/OnAnimatorIKComponent.h"
#include "src/prelude.h"

class IKSystem;
class meleeWeaponsGrabbedManager;
class playerController;

namespace engine {
class Task;
}

class handsOnMeleeWeaponIKSystem : public OnAnimatorIKComponent {
  public:
    struct handInfo {
        std::string Name;
        bool IKBodyPartEnabled = true;
        bool isRightHand = false;
        Ref<Transform> targetToFollow;
        engine::AvatarIKGoal IKGoal = engine::AvatarIKGoal::RightHand;
        bool bodyPartBusy = false;
        float currentIKWeight = 0;
        float IKBodyWeigthTarget = 0;
        Vector3 IKGoalPosition;
        Quaternion IKGoalRotation;
        bool useEventOnIKPartEnabledStateChange = false;
        Event<> eventOnIKPartEnabled;
        Event<> eventOnIKPartDisabled;
    };

    // ---- Settings ----
    bool adjustHandsEnabled = true;
    float weightLerpSpeed = 6;
    float busyBodyPartWeightLerpSpeed = 3;
    float minWaitTimeToActiveHands = 0.3f;
    std::vector<handInfo> handInfoList;
    bool showDebugPrint = false;

    // ---- Run-time state ----
    bool handsOnMeleeActive = false;
    bool usingHands = false, isBusy = false;
    bool adjustHandsPaused = false, smoothBusyDisableActive = false;
    bool handsCheckPausedWithDelayActive = false;
    bool useEventsOnActiveStateChange = false;
    Event<> eventOnActive;
    Event<> eventOnDeactivate;
    Ref<engine::Animator> animator;
    Ref<IKSystem> IKManager;
    Ref<playerController> playerControllerManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    bool isThirdPersonView = true;
    float originalWeightLerpSpeed = 0;
    int handInfoListCount = 0;
    float minIKValue = 0.001f;
    engine::TaskHandle delayToResumeStateCoroutine;
    bool valuesInitialized = false;
    float lastTimeHandsActive = 0;
    float currentWeightLerpSpeed = 0;

    void start() override;
    void updateOnAnimatorIKState() override;
    void setActiveState(bool state) override;
    void enableOrDisableRightOrLeftHand(bool state, bool isRightHand,
                                        bool setStateOnBothHands) override;
    void disableStateIfNotCurrentlyActiveOnIKSystem();
    bool playerIsBusy() const;

    void setWeightLerpSpeedValue(float newValue) { weightLerpSpeed = newValue; }
    void setOriginalWeightLerpSpeed() { weightLerpSpeed = originalWeightLerpSpeed; }
    void setAdjustHandsPausedState(bool state) { adjustHandsPaused = state; }
    void setSmoothBusyDisableActiveState(bool state) { smoothBusyDisableActive = state; }
    void setAdjustHandsEnabledState(bool state) { adjustHandsEnabled = state; }
    void setAdjustHandsEnabledStateFromEditor(bool state) { setAdjustHandsEnabledState(state); }
    void enableHandsCheckPausedWithDelayActive(float duration);
    void stopUpdateDelayToResumeStateCoroutine();
    void updateComponent() {}

  private:
    void zeroHands();
    engine::Task delayTask(float duration);
};
