// A dive in slow motion: on an input, a grounded character jumps (after a roll when set), the
// game clock slows, the character looks at the camera's aim point, and on landing it gets up
// forward, backward, left or right. The dive's timers and the look-at ramp run on the unscaled
// clock, so slow motion does not stretch them; only the roll delay waits in game time. It is the
// IK hub's bullet-time client.
#pragma once

#include <string>

#include "engine/core/taskHandle.h"
#include "src/character/body/OnAnimatorIKComponent.h"
#include "src/prelude.h"

class playerController;
class playerCamera;
class playerInputManager;
class timeBullet;
class headTrack;
class IKSystem;
class playerWeaponsManager;

namespace engine {
class Task;
}

class bulletTimeFiringSystem : public OnAnimatorIKComponent {
  public:
    // ---- Settings ----
    bool movementEnabled = true;
    float lookDirectionForwardOffset = 1000;
    float timeForRaisingHands = 0.5f;
    bool onlyActiveIfUsingFireWeapons = false;
    float bodyWeightLerpSpeed = 1;
    bool getUpAfterDelayOnGround = false;
    float delayToGetUpOnGround = 0;
    float minWaitToCheckOnGroundState = 0;
    // Weapons during the dive (kept, else put out of the hands' reach) and after it (drawn
    // again, else their hand IK given back).
    bool keepWeaponsDuringAction = false;
    bool drawWeaponsAfterAction = false;
    bool useOnlyWhenUsingFireWeapons = false;
    bool useTimeBullet = false;
    float timeBulletScale = 0.5f;
    float timeBulletDuration = 0;
    bool useEventsOnTimeBullet = false;
    Event<> eventOnTimeBulletStart;
    Event<> eventOnTimeBulletEnd;
    float jumpForce = 0;
    float pushForce = 0;
    float extraSpeedOnFall = 0;
    float addExtraSpeedOnFallDuration = 0;
    float delayToAddExtraSpeedOnFall = 0;
    int actionID = 323565;
    int actionIDWithRoll = 323566;
    bool startActionWithRoll = false;
    float rollOnStartDuration = 0;
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    std::string verticalAnimatorName = "Vertical Action";
    float delayToResumeAfterGetUp = 1;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    int customActionCategoryID = -1;
    int regularActionCategoryID = -1;
    bool showDebugPrint = false;
    Event<> eventOnStart, eventOnEnd;
    Event<> eventOnGetUpForward, eventOnGetUpBackward, eventOnGetUpRight, eventOnGetUpLeft;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerInputManager> playerInput;
    Ref<timeBullet> mainTimeBullet;
    Ref<engine::Animator> mainAnimator;
    Ref<Transform> mainCameraTransform;
    Ref<headTrack> mainHeadTrack;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<Transform> playerTransform;

    // ---- Run-time state ----
    bool movementActive = false;
    bool armsIKActive = false;
    float currentTimeForRisingHands = 0;
    Vector3 lookDirectionTarget;
    bool groundDetectedAfterJump = false;
    bool activateGetUp = false;
    float lastTimeGetup = 0;
    std::string previousCameraState;
    float bodyWeight = 0;
    Vector3 lastJumpDirection;
    bool timeBulletActive = false;
    bool carryingWeaponsPreviously = false;
    float lastTimeMovementActive = 0;
    bool jumpCoroutineActive = false;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void updateOnAnimatorIKState() override;

    // The input handler: starts a dive on the ground, ends a running one.
    const engine::MessageTable* messageTable() const override;
    void inputSetTimeBullettFiring() { checkIfSetBulletTimeFiringState(); }
    void checkIfSetBulletTimeFiringState();
    void setMovementActiveState(bool state);
    void disableMovement();
    void checkTimeBullet(bool state);
    void setPlayerState(bool state);
    void activateJumpForces();
    void stopActivateJumpForcesCoroutine();
    void setMovementEnabledState(bool state) { movementEnabled = state; }
    void setMovementEnabledStateFromEditor(bool state) { setMovementEnabledState(state); }
    void resetActionIdOnTimeBulletJump();
    // The controller's custom action category: the dive's while it runs, else the regular one.
    void setCurrentPlayerActionSystemCustomActionCategoryID();
    // `eventOnStart` for true, `eventOnEnd` for false.
    void checkEventOnStateChange(bool state);
    void updateComponent() {}

  private:
    engine::Task rollThenJump();
    engine::TaskHandle activateJumpCoroutine;
    Transform* character() const;
    // The IK hub whose weapon-hand weight a kept weapon resets.
    IKSystem* handsIK() const;
    Transform* cameraTransform() const;
    int externalBehaviourID = 0, actionIDAnimatorID = 0, horizontalAnimatorID = 0,
        verticalAnimatorID = 0;
};
