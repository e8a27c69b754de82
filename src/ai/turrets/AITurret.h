// A turret's acting half: while idle its base sweeps round; with a target spotted by its
// `manageAITarget` the base yaws and the head pitches towards the target and the current weapon
// fires at its fire rate. It switches weapons, breaks apart on death, settles on a surface after
// being carried, and can be taken over by a player (base, head and eye follow his input).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
class Renderer;
class Rigidbody;
class Shader;
struct RaycastHit;
}  // namespace engine
// Forward declarations are enough because the class holds these types only through Ref; code that
// calls into them needs their own headers.
class manageAITarget;
class overrideInputManager;
class simpleAnimationSystem;
class simpleWeaponSystem;

class AITurret : public engine::Behaviour {
  public:
    // Entries live by value in turretWeaponInfoList, so growing or reordering that list
    // invalidates pointers to them, including the one getCurrentTurretWeaponInfo hands out.
    struct turretWeaponInfo {
        std::string Name;
        // Seconds between two shots.
        float fireRate = 0.2f;
        bool useWaitTimeToStartShootAfterActivation = false;
        float waitTimeToStartShootAfterActivation = 0;
        bool useSimpleWeaponSystem = false;
        // The standalone shooter this weapon fires (set in scene data).
        Ref<simpleWeaponSystem> mainSimpleWeaponSystem;
        bool useWeaponActivateAnimation = false;
        Ref<simpleAnimationSystem> weaponActivationAnimationSystem;
        bool useAnimationOnWeapon = false;
        std::string weaponAnimationName;
        bool weaponLookAtTarget = false;
        Ref<Transform> weaponLookAtTargetTransform;
        Ref<SceneObject> weaponObject;
        bool isCurrentWeapon = false;
        bool useEventOnSelectWeapon = false;
        Event<> eventOnActivateWeapon, eventOnDeactivateWeapon;
    };

    // One bit per layer: 1 << 2 is 4, and its complement leaves out layer 2 while keeping the
    // others.
    LayerMask layer = ~(1 << 2);
    float rotationSpeed = 10;
    float inputRotationSpeed = 5;
    Vector2 rangeAngleX;
    float overrideRotationSpeed = 10;
    float raycastPositionRotationSpeed = 10;
    Ref<engine::AudioClip> locatedEnemy;
    Trelvik::Audio::AudioElement locatedEnemyAudioElement;
    std::string defaultWeaponActiveName;
    bool randomWeaponAtStart = false;
    bool useGeneralLayerToDamage = false;
    LayerMask layerToDamage = ~0;
    std::vector<turretWeaponInfo> turretWeaponInfoList;
    bool useCustomInputCameraDirection = false;
    Ref<Transform> overridePositionToLook;
    Ref<engine::Shader> transparent;
    LayerMask layerForGravity = ~0;
    bool fadePiecesOnDeath = true;
    float fadePiecesSpeed = 5;
    float destroyPiecesWaitTime = 10;
    bool addForceToTurretPiecesOnDeath = true;
    float forceAmountToPieces = 500;
    float radiusAmountToPieces = 50;
    Ref<SceneObject> rayCastPosition, rotatingBase, head;
    Ref<manageAITarget> targetManager;
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<engine::AudioSource> audioSource;
    Ref<overrideInputManager> overrideInput;
    Ref<SceneObject> turretAttacker;
    std::string untaggedName = "Untagged";

    // ---- run-time state ----
    bool dead = false;
    bool shootingWeapons = false;
    bool weaponsActive = false;
    Ref<Transform> currentCameraTransformDirection;
    std::string currentWeaponName;
    // Indexes turretWeaponInfoList, but the initial 0 already looks like a valid first weapon;
    // weaponInfoAssigned tells whether a choice has really been made.
    int currentWeaponIndex = 0;
    bool controlOverriden = false;
    Vector2 currentLookAngle;
    std::vector<Ref<engine::Renderer>> rendererParts;
    bool kinematicActive = false;
    float timer = 0;
    float shootTimerLimit = 0;
    float orignalRotationSpeed = 0;
    float speedMultiplier = 1;
    Ref<SceneObject> currentEnemyToShoot;
    float currentRotationSpeed = 0;
    float lastTimeWeaponsActivated = 0;
    bool weaponInfoAssigned = false;
    float lastTimeTurretDestroyed = 0;
    // Shots fired since the start (each fire-rate step that reached a weapon).
    int shotsFired = 0;

    void start() override;
    void update() override;
    // manageAITarget reaches this class through the names "setOnSpottedState" and
    // "cancelCheckSuspectTurret", so renaming a method or its entry needs a matching change there
    // that the compiler will not ask for.
    const engine::MessageTable* messageTable() const override;

    void setOnSpottedState(bool state);
    // Dropping a suspicion takes the same route as losing a target. manageAITarget sends this
    // while it is not in the spotted state, so setOnSpottedState(false) has to cope with a turret
    // that had no target.
    void cancelCheckSuspectTurret() { setOnSpottedState(false); }
    void activateWeapon();
    void deactivateCurrentWeapon();
    void deactivateWeapon() { deactivateCurrentWeapon(); }
    void setCurrentTurretWeapon(const std::string& weaponName);
    void setWeapon(int index);
    void setRandomWeapon();
    void chooseNextWeapon();
    void choosePreviousWeapon();
    void inputSetNextOrPreviousWeapon(bool state) {
        state ? chooseNextWeapon() : choosePreviousWeapon();
    }
    void enableOrDisableWeapons(bool state);
    // A toggle, not a setter: it asks for the opposite of weaponsActive. Callers that need the
    // weapons on must read that flag first, as flyingTurretSystem does.
    void inputSetWeaponsState() { enableOrDisableWeapons(!weaponsActive); }
    void inputSetShootState(bool state);
    void overrideTurretControlState(bool state);
    void startOverride() { overrideTurretControlState(true); }
    void stopOverride() { overrideTurretControlState(false); }
    // flyingTurretSystem calls this on release of the fire input, if set to do so, so that the
    // turret takes over again after a pause rather than at once.
    void disableOverrideAfterDelay(float delaySeconds);
    void stopDisableOverrideAfterDelayCoroutine();
    void setNewCurrentCameraTransformDirection(Transform* t);
    // flyingTurretSystem passes the object being followed, or null when there is none.
    void setNewTurretAttacker(SceneObject* attacker) { turretAttacker = attacker; }
    void setDeathState();
    void setReducedVelocity(float value);
    void setNormalVelocity();
    // Only records the flag; whatever being carried or dropped entails has to happen where
    // kinematicActive is read.
    void dropCharacter(bool state) { kinematicActive = state; }
    void lootAtTurretTarget(Transform* targetTransform);
    void shootWeapon(SceneObject* enemy, Transform* targetPoint, bool checkAim);
    // Gives null until a weapon has been assigned and for an index outside the list: with three
    // entries, 2 yields the last one while -1 and 3 yield null. An empty list yields null too, so
    // callers must test the result. The pointer aims into the vector and does not own the entry.
    turretWeaponInfo* getCurrentTurretWeaponInfo() {
        return weaponInfoAssigned && currentWeaponIndex >= 0 &&
                       currentWeaponIndex < static_cast<int>(turretWeaponInfoList.size())
                   ? &turretWeaponInfoList[currentWeaponIndex]
                   : nullptr;
    }

  private:
    bool firstFrameDone = false;
    engine::TaskHandle disableOverrideTask, rotateToSurfaceTask;
    std::vector<engine::TaskHandle> restTasks;
    void firstFrameSetUp();
    void updateDeadState();
    void updateCarriedState();
    void updatePlayerControl();
    // Hands the controller's camera to every weapon system while controlled, none otherwise.
    void updateWeaponsCamera();
    void rotateElement(SceneObject* element);
    // Takes a Ref where rotateElement takes a plain pointer: a task can span frames, and the Ref
    // lets it notice that the piece was destroyed in the meantime.
    engine::Task rotateElementTask(Ref<Transform> element);
    // Point and normal come by value, so the task keeps its own copies after the caller's
    // variables are gone.
    engine::Task rotateToSurface(Vector3 point, Vector3 normal);
    engine::Task disableOverrideAfterDelayTask(float delaySeconds);
};
