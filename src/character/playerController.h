// The rigid-body character motor shared by the player and computer-run characters. This
// declaration holds the fields and operations that the framework core and the input layer read
// and call; the motor itself is built with the character controller.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

struct AINavMeshMoveInfo;

class playerController : public engine::Behaviour {
  public:
    // Read by the roster, lookups and shortcuts.
    bool usedByAI = false;
    Ref<SceneObject> playerCameraGameObject;
    bool isDead = false;
    bool driving = false;
    bool playerMenuActive = false;
    bool usingSubMenu = false;
    bool usingDevice = false;
    bool gamePaused = false;
    bool canMove = true;
    bool playerOnGround = false;
    bool crouching = false;
    bool playerUsingMeleeWeapons = false;
    bool playerMeleeWeaponThrown = false;
    bool actionActive = false;
    Ref<Animator> animator;
    float characterRadius = 0;
    Ref<Rigidbody> mainRigidbody;
    Ref<Collider> mainCollider;

    // Written directly by other components.
    int playerID = 0;
    bool playerIsNonLocalAvatar = false;
    int playerNonLocalAvatarID = 0;
    int pauseCharacterPriority = 0;
    bool overrideAnimationSpeedActive = false;
    bool addExtraRotationPaused = false;
    bool ignoreCameraDirectionOnStrafeMovement = false;
    bool enabledRegularJump = true;
    bool enabledDoubleJump = false;
    bool sprintEnabled = true;
    bool useRootMotionActive = false;
    int playerStatusID = 0;
    bool movingInsideVehicle = false;
    Vector3 externalForceInsideVehicle;

    // Run-time state: a turn-based combat action is running for this character (written by the
    // turn combat system; it lets an open menu count as not busy).
    bool turnBasedCombatActionActive = false;

    bool playerIsBusy() const;
    void setNewPlayerCharacterPositionAndRotation(Vector3 position, Vector3 rotation);
    bool isPlayerUsingWeapons() const;
    void setAnimatorTrigger(const std::string& triggerName);
    void resetAnimatorTrigger(const std::string& triggerName);
    std::vector<Ref<Collider>>* getExtraColliderList();
    void setMainColliderState(bool state);
    void setCanMoveAIState(bool state);
    void setReducedVelocity(float newValue);
    void setNormalVelocity();
    void resetAnimator();
    void setCharacterMeshGameObjectState(bool state);
    void setWalkSpeedValue(float value);
    void setOriginalWalkSpeed();
    void setIncreaseWalkSpeedValue(float value);
    void setIncreaseWalkSpeedEnabled(bool state);
    void setOriginalIncreaseWalkSpeedEnabledValue();
    void resetPlayerStatusID();
    void setCrouchState(bool state);
    void stopSprint();
    void setOriginalSprintEnabledValue();
    void setStairsValues(float stairsMinValue, float stairsMaxValue, float stairsGroundAdherence);
    void destroyCharacterAtOnce();
    bool canUseInput() const;
    bool isPlayerAiming() const;
    void setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state);
    void setExtraCharacterVelocity(Vector3 newValue);
    bool checkIfPlayerDeadFromHealthComponent() const;
    void Move(AINavMeshMoveInfo& inputInfo);
    void setJumpPower(float newValue);
    void setPlayerNavMeshEnabledState(bool state);
};
