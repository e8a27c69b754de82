// The ragdoll of a humanoid character: death and falls into ragdoll, the resting test, the death
// event timer, getting up and the return of control.
//
// The ragdoll is real physics: every listed bone carries a rigid body, a collider and a joint to
// its parent bone (built beforehand, see humanoidRagdoll.h). While animated the bodies are
// kinematic and their colliders off; going limp makes them dynamic, keeps the animated pose and
// hands the character's velocity to them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physicsTypes.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class playerController;
class playerCamera;
class playerInputManager;
class gravitySystem;
class health;
class IKSystem;
class checkpointSystem;
class closeCombatSystem;
class footStepManager;
class otherPowers;
class playerStatesManager;
class playerWeaponsManager;
class ragdollBuilder;

namespace engine {
class Animator;
}

class ragdollActivator : public engine::Behaviour {
  public:
    // The character's condition.
    enum class healthState : int { alive = 0, dead = 1, fallen = 2 };
    // The body's physics state.
    enum class ragdollState : int { animated = 0, ragdolled = 1, blendToAnim = 2 };
    enum class deathType : int { ragdoll = 0, mecanim = 1 };

    // One bone of the ragdoll, with its pose when the ragdoll ended.
    struct bodyPart {
        std::string name;
        Ref<Transform> transform;
        Vector3 storedPosition;
        Quaternion storedRotation;
    };

    // A second, switchable ragdoll, for example that of a custom body.
    struct extraRagdollsInfo {
        std::string Name;
        bool isCurrentRagdoll = false;
        Ref<SceneObject> characterBody;
        Ref<Transform> rootMotion;
        Ref<Rigidbody> hipsRigidbody;
        // Turn about the vertical added when the character's root takes the body's heading.
        float rotationYOffset = 0;
        std::vector<bodyPart> bodyParts;
        std::vector<Ref<Collider>> colliderBodyParts;
        std::vector<Ref<Rigidbody>> rigidbodyBodyParts;
    };

    // ---- Settings ----
    deathType typeOfDeath = deathType::ragdoll;
    float timeToGetUp = 0;
    bool checkPlayerOnGroundToGetUp = true;
    float ragdollToMecanimBlendTime = 0.5f;
    // Window after the ragdoll ends in which the root is aligned with the lying body.
    float mecanimToGetUpTransitionTime = 0.05f;
    float maxRagdollVelocity = 0;
    float maxVelocityToGetUp = 0;
    float extraForceOnRagdoll = 0;
    LayerMask layer;
    float timeToShowMenu = 0;
    bool usedByAI = false;
    Event<> eventOnEnterRagdoll;
    Event<> eventOnExitRagdoll;
    Event<> eventOnDeath;
    std::string tagForColliders;
    // Played once from the character when it dies.
    bool useDeathSound = true;
    Ref<AudioClip> deathSound;
    Ref<AudioSource> mainAudioSource;
    Trelvik::Audio::AudioElement deathSoundAudioElement;
    float getUpDelay = 2;
    bool activateRagdollAfterDeath = false;
    float delayToActivateRagdollAfterDeath = 0;
    bool ragdollCanReceiveDamageOnImpact = false;
    float minTimeToReceiveDamageOnImpact = 0;
    float minVelocityToReceiveDamageOnImpact = 0;
    float receiveDamageOnImpactMultiplier = 0;
    float minTimToReceiveImpactDamageAgain = 0;
    std::string getUpFromBellyAnimatorName = "Get Up From Belly";
    std::string getUpFromBackAnimatorName = "Get Up From Back";
    std::string deathAnimatorName = "Dead";
    int deathAnimationID = 1534;
    std::string actionIDAnimatorName = "Action ID";
    bool ignoreIfRagdollOnGroundToShowDeathMenu = false;
    bool canMoveCharacterOnRagdollState = false;
    float moveCharacterOnRagdollStateForceAmount = 0;
    engine::ForceMode moveCharacterOnRagdollStateForceMode = engine::ForceMode::Force;
    // An animator layer given full weight on death (taken back by a quick get-up).
    bool enableAnimatorLayerOnDeath = false;
    // The scene starts with the character lying as a ragdoll (optionally with its get-up
    // paused), or sedated for a time or until damaged.
    bool setRagdollStateOnStart = false;
    bool pauseGetUpStateOnRagdollOnStart = false;
    bool setSleepStateOnStart = false;
    bool useDurationForSleepStateOnStart = false;
    float durationForSleepStateOnStart = 0;
    std::string animatorLayerToEnableName;

    // The main ragdoll: bones, and their colliders and rigid bodies, index-aligned.
    std::vector<bodyPart> bodyParts;
    std::vector<Ref<Collider>> colliderBodyParts;
    std::vector<Ref<Rigidbody>> rigidbodyBodyParts;
    // The builder the main lists come from (looked up among the parents when unset).
    Ref<ragdollBuilder> mainRagdollBuilder;
    std::vector<extraRagdollsInfo> extraRagdollsInfoList;
    // An extra ragdoll is in use, and its index in the list.
    bool usingExtraRagdollActive = false;
    int currentExtraRagdollActiveIndex = -1;

    // The character's parts (found on the character when unset).
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> cameraManager;
    Ref<playerInputManager> playerInput;
    Ref<gravitySystem> gravityManager;
    Ref<health> healthManager;
    Ref<IKSystem> IKSystemManager;
    Ref<engine::Animator> mainAnimator;
    Ref<Collider> mainCollider;
    Ref<Rigidbody> mainRigidbody;
    Ref<otherPowers> powersManager;
    Ref<playerStatesManager> statesManager;
    Ref<playerWeaponsManager> weaponsManager;
    // The melee system, whose damage triggers go off while the body is down, and the footsteps
    // (from the character's registry when unset).
    Ref<closeCombatSystem> combatManager;
    Ref<footStepManager> stepsManager;
    // The camera that drops to the floor when the player dies in first person (the rig's
    // camera transform when unset).
    Ref<Transform> mainCameraTransform;

    // Consult the scene's checkpoint system while the player is dead and on revival.
    bool checkpointManagerStateEnabled = true;
    // Found once by a scene search.
    Ref<checkpointSystem> checkpointManager;
    bool checkpointManagerLocated = false;
    bool checkpointManagerChecked = false;

    // The model root, the centre-of-mass object it hangs under, the hips bone and its parent.
    Ref<SceneObject> characterBody;
    Ref<Transform> playerCOM;
    Ref<Transform> rootMotion;
    // Head and feet: the body's facing when it gets up (found on the animator when unset).
    Ref<Transform> headTransform;
    Ref<Transform> leftFootTransform;
    Ref<Transform> rightFootTransform;
    Ref<SceneObject> skeleton;
    // A parent that scene logic gave the hips; the get-up takes them back.
    Ref<Transform> ragdollExternalParent;
    Ref<Rigidbody> hipsRigidbody;
    // The body and hips in use (an extra ragdoll's, or the main ones when unset).
    Ref<SceneObject> currentCharacterBody;
    Ref<Transform> currentRootMotion;
    Ref<Rigidbody> currentHipsRigidbody;

    // ---- Run-time state ----
    ragdollState currentState = ragdollState::animated;
    healthState playerState = healthState::alive;
    bool onGround = false;
    bool canMove = true;
    bool checkGetUpPaused = false;
    bool ragdollAdded = false;
    bool enableBehaviour = false;
    bool previouslyRagdolled = false;
    bool applyForceOnRagdollActive = true;
    bool pushAllBodyParts = false;
    bool forceRegularLayerState = false;
    bool usedCustomGetUpTimeActive = false;
    float customGetUpTime = 0;
    bool ragdollTriggerActive = false;
    bool currentHipsRigidbodyLocated = false;
    bool ignoreIfRagdollOnGroundToShowDeathMenuOnNextDeath = false;
    bool overrideNotUseGraviytOnRagdollActive = false;
    bool overrideUseGraviytOnRagdollActive = false;
    bool deathEventSent = false;
    float lastTimeStateEnabled = 0;
    float lastTimeRagdolled = 0;
    float lastTimeDeadActive = 0;
    float lastTimeDamageOnImpact = 0;
    float ragdollingEndTime = -1;
    // The lying body's pose when the ragdoll ended (feet: midpoint of both feet).
    Vector3 ragdolledHipPosition;
    Vector3 ragdolledHeadPosition;
    Vector3 ragdolledFeetPosition;
    // Sedation: a timed fall, ended by its duration or (when so set) by damage.
    float currentSedateDuration = 0;
    bool sedateUntilReceiveDamageState = false;
    float lastTimeSedated = 0;
    bool sedateActive = false;
    float deadMenuTimer = 0;
    Vector3 damageVelocity;
    Vector3 damagePos;
    Vector3 damageDirection;
    Vector3 playerVelocity;
    Ref<Rigidbody> closestPart;
    std::string originalTag;
    // When set before a revival, the character stands up at once with the quick get-up.
    bool activateQuickGetUpInsteadOfRegularGetUp = false;
    bool forceQuickGetUpOnCharacter = false;
    // An animated death gets up with the belly get-up instead of the back one.
    bool useGetUpFromBellyAfterDeathActive = false;
    // Set: the blend back to animation sets no get-up bool.
    bool pauseAnimatorStatesToGetUp = false;
    // The first-person camera lies on the floor, and where it stood under its pivot before.
    bool dropCamera = false;
    // A weapon was out when the character fell or died.
    bool carryinWeaponsPreviously = false;
    Vector3 originalFirtPersonPivotPosition;

    void start() override;
    void update() override;
    void lateUpdate() override;

    // ---- Death and falls ----
    // Death at `pos`, the impact point (`damageDirection` set by the caller beforehand).
    void die(Vector3 pos);
    // Falls into ragdoll without dying; nothing while dead or fallen, in first person, or
    // without a ragdoll.
    void damageToFall();
    // Throws the character into ragdoll along `direction` (its length is the speed).
    virtual void pushCharacter(Vector3 direction);
    void pushFullCharacter(Vector3 direction);
    void pushFullCharacterXAmountOfTime(float newValue, Vector3 direction);
    void pushCharacterWithoutForce();
    void pushCharacterWithoutForceXAmountOfTime(float newValue);
    void pushCharacterWithoutForceAfterDeath();
    // A full push along the character's own velocity times `speedMultiplier`.
    void pushCharacterOnLastVelocity(float speedMultiplier);
    // Nothing while driving or busy; a limp body is thrown up, a standing one pushed forward
    // and up.
    void pushFullCharacterCheckingIfCharaterBusy();
    void pushHipsRigidobdy(Vector3 direction);

    // ---- Sedation ----
    // Restarts the sedation: after `sedateDelay` (at once when already sedated) the character
    // falls and sleeps for `sedateDuration`, or until damaged with `sedateUntilReceiveDamage`.
    void sedateCharacter(float sedateDelay, bool sedateUntilReceiveDamage, float sedateDuration);
    // Ends the sedation; the character then gets up through its fallen timer.
    void stopSedateStateCoroutine();

    // ---- Getting up ----
    // Stands up from a fall or a death: the ragdoll's pose blends back into animation and
    // control returns `getUpDelay` seconds after the blend.
    void getUp();
    // Stands up at once, without the blend.
    void quickGetUp();
    // Revival request: a computer-run character gets up at once. For the player the scene's
    // checkpoint system takes over once a checkpoint was reached; otherwise it gets up at once
    // with `forceQuickGetUpOnCharacter`, else lies fallen until its body has rested 0.3 s.
    void setcheckToGetUpState();
    // The same revival request, for scene controls.
    void checkLastCheckpoint() { setcheckToGetUpState(); }
    // Gives the character's parts back after an animated death or a first-person get-up; in
    // first person also the collider, the movement and a dropped camera.
    void enableComponentsFromGettingUp(bool isFirstPersonActive);
    // Draws the weapon again that was out when the character went down, when the weapons
    // manager asks for it on revival and still has a weapon.
    void checkDrawWeaponsWhenResurrect();
    // The checkpoint system is consulted and respawns the dead player at its checkpoint (its
    // death event then does not wait for the body to rest).
    bool checkIfSpawnDirectlyOnCheckpointEnabled();
    // Drops the first-person camera to the floor below it (true) or puts it back under the
    // rig's pivot (false), over about a third of a second; a new request stops the running one.
    void dropOrPickCamera(bool state);
    // True while this component revives the character's health on its way up (the health
    // then starts no second get-up).
    bool isRevivingHealth() const { return revivingHealth; }

    // ---- Ragdoll physics ----
    // True: go limp (or re-tag the colliders when already limp and dead); false: start the
    // blend back to animation when limp.
    void enableOrDisableRagdoll(bool value);
    void enableOrDisableRagdollPhysics(bool state) { setKinematic(!state); }
    // True is the animated body (kinematic parts, colliders off); false the limp body.
    void setKinematic(bool state);
    void enableOrDisableRagdollGravityState(bool state);
    void setVelocityToRagdollInDirection(Vector3 forceDirection);
    void enableOrDisableRagdollTriggerState(bool state, const std::string& newLayer);
    void enableRagdollTriggerState(const std::string& newLayer) {
        enableOrDisableRagdollTriggerState(true, newLayer);
    }
    void disableRagdollTriggerStateIfActive();
    void ignoreCollisionWithBodyColliderList(const std::vector<Collider*>& colliderList);
    // Impact damage while ragdolled (from the body-part colliders' contacts).
    void setImpactReceivedInfo(Vector3 impactVelocity, Collider* impactCollider);

    // ---- Queries and setters ----
    bool isRagdollActive() const { return currentState == ragdollState::ragdolled; }
    Transform* getRootMotion() const;
    Rigidbody* getHipsRigidbody() const;
    // The lists of the ragdoll in use: the current extra ragdoll's, else the main ones.
    const std::vector<Ref<Collider>>& getBodyColliderList() const {
        return const_cast<ragdollActivator*>(this)->collidersInUse();
    }
    const std::vector<Ref<Rigidbody>>& getBodyRigidbodyList() const {
        return const_cast<ragdollActivator*>(this)->rigidbodiesInUse();
    }
    const std::vector<bodyPart>& getBodyPartsList() const {
        return const_cast<ragdollActivator*>(this)->bodyPartsInUse();
    }

    // ---- Extra ragdolls ----
    // Adds the named ragdoll, or refills the entry of that name: its bones, its rigid bodies
    // and colliders (index-aligned), its hips and body.
    void addNewExtraRagdollInfo(SceneObject* newCharacterBody, const std::string& ragdollName,
                                const std::vector<Transform*>& bonesList,
                                const std::vector<Ref<Rigidbody>>& rigidbodyList,
                                const std::vector<Ref<Collider>>& colliderList,
                                Transform* hipsTransform, float rotationYOffsetValue,
                                bool addingRagdollOnEditorTime);
    // Selects the ragdoll in use by name; an empty or unknown name selects the main one.
    void setCurrentRagdollInfo(const std::string& ragdollName);
    // Refill the main collider list, rigid body list and bones from `mainRagdollBuilder`, in its
    // bone order; nothing without a builder.
    void setBodyColliderList();
    void setBodyRigidbodyList();
    void setBodyParts();
    // Takes a new model: its humanoid hips, head and feet, and the hips' rigid body.
    void setCharacterBody(SceneObject* newCharacterBody, engine::Animator* currentAnimator);
    void setDeathWithRagdollActiveState(bool state) {
        typeOfDeath = state ? deathType::ragdoll : deathType::mecanim;
    }
    void deathDirection(Vector3 dir) { damageDirection = dir; }
    void setCheckGetUpPausedState(bool state);
    // Clears the get-up pause without restarting the timer.
    void disabledCheckGetUpPaused();
    void setIgnoreIfRagdollOnGroundToShowDeathMenuOnNextDeathState(bool state);
    void setApplyForceOnRagdollActiveState(bool state) { applyForceOnRagdollActive = state; }
    void setForceRegularLayerState(bool state) { forceRegularLayerState = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setUseDeathSoundState(bool state) { useDeathSound = state; }
    void setRagdollOnExternalParent(Transform* parent) { ragdollExternalParent = parent; }
    void setForceQuickGetUpOnCharacterState(bool state) { forceQuickGetUpOnCharacter = state; }
    void setActivateQuickGetUpInsteadOfRegularGetUpState(bool state) {
        activateQuickGetUpInsteadOfRegularGetUp = state;
    }
    void setOverrideNotUseGraviytOnRagdollActiveState(bool state) {
        overrideNotUseGraviytOnRagdollActive = state;
    }
    void setOverrideUseGraviytOnRagdollActiveState(bool state) {
        overrideUseGraviytOnRagdollActive = state;
    }
    void setDeathAnimationID(int value) { deathAnimationID = value; }
    void setPauseAnimatorStatesToGetUpState(bool state) { pauseAnimatorStatesToGetUp = state; }
    void setIgnoreIfRagdollOnGroundToShowDeathMenuState(bool state) {
        ignoreIfRagdollOnGroundToShowDeathMenu = state;
    }
    // Switches this component off unless an animated death goes limp later.
    void checkIfDisableRagdollActivatorComponent() {
        if (!activateRagdollAfterDeath) setEnabled(false);
    }
    // A new list of the main ragdoll's bones.
    std::vector<Transform*> getBodyPartsTransformList() const;

    // ---- Pooled computer-run characters ----
    // Moves the body in use to the scene root.
    void setCharacterBodyParentOut();
    // Shows or hides `characterBody` when its active state differs.
    void setCharacterBodyActiveState(bool state);
    // While dead or fallen: puts the body back under `playerCOM` and the hips back under the
    // skeleton, when the body is not there already.
    void setModelAndSkeletonParentInsideCharacter();

    // The resting test of a fallen body: slower than `maxVelocityToGetUp` (always true without
    // a hips body) and, with a camera rig, the rig within 1 m of the hips.
    bool fallenBodyRests() const;

  private:
    extraRagdollsInfo* currentExtraRagdollsInfo();
    std::vector<bodyPart>& bodyPartsInUse();
    std::vector<Ref<Collider>>& collidersInUse();
    std::vector<Ref<Rigidbody>>& rigidbodiesInUse();
    void locateParts();
    void setTransitionToRagdoll();
    void searchClosestBodyPart();
    void enterDeathStates(bool followHips, bool limp);
    // The melee damage triggers (only in combat mode when switched on) and the footsteps, off
    // while the body is down and on again when it stands.
    void enableMeleeTriggersAndFootSteps(bool state);
    // The idle and fire clocks start over, so standing up is not idling.
    void resetLastTimeMoved();
    // The death layer's weight, on a model that is not generic.
    void enableDeathLayer();
    void returnControl();
    void startBlendToAnimation();
    bool firstPersonActive() const;
    bool healthSaysDead() const;
    Vector3 cameraForward() const;
    // Revives the health when it reads dead, and gives a computer-run character its tag back.
    void reviveHealthAndTag();
    void setGetUpAnimatorState();
    // The root turns to the body's heading.
    void setPlayerRotationOnGetUp();
    // The end of a get-up: the root stands where the body is, the body hangs under the centre
    // of mass again, and the get-up animation's timer starts.
    void setPlayerToRegularState();
    // Moves the pose carrier so the animated hips land where the lying hips are, turned to the
    // lying body's facing, standing on the ground below.
    void alignRootWithRagdoll();
    // The parent of the hips while limp: the skeleton when the body carries it, else the body
    // itself (bones that hang under the character's root would follow the root, which follows
    // the hips).
    Transform* limpParent() const;
    // What carries the animated hips: the body, or the root for bones that hang under it.
    Transform* poseCarrier() const;
    bool bodyCarriesSkeleton() const;
    Transform* chestMountPoint();
    // The body in use: an extra ragdoll's, else the main one.
    SceneObject* bodyInUse() const;
    // A rotation kept to its heading: x and z dropped, normalised so no scale creeps in.
    static Quaternion headingOnly(Quaternion q);
    engine::Task sedate(float delay, bool untilDamaged, float duration);
    // Every limp part moves slower than 0.2 m/s and turns slower than 0.5 rad/s.
    bool bodyLiesStill();
    float stillTime = 0;
    bool started = false;
    bool revivingHealth = false;
    engine::TaskHandle sedateCoroutine;
    engine::TaskHandle dropOrPickCameraMovement;
    engine::Task lieOnStart();
    engine::Task sleepOnStart();
    engine::Task dropOrPickCameraTask(bool state);
    // The scene's checkpoint system, searched for once; none when checkpoints are not consulted,
    // missing or switched off.
    checkpointSystem* consultedCheckpointSystem();
    Transform* cameraToDrop() const;
};
