/*
 * Turns a character from its animated body into a limp one driven by its rigid body parts, and
 * hands control back when it stands again. Death, falls and pushes first record the velocity, the
 * damage point and a `playerState`, then go limp through `enableOrDisableRagdoll`,
 * `setTransitionToRagdoll` and `setKinematic`, which read those fields, so they must be filled
 * beforehand. Each frame `update` runs the death and get-up timers, keeps the root on the hips and
 * finally calls `returnControl`. `playerState` says whether the character is alive, fallen or
 * dead, while `currentState` says whether physics or animation moves the bones. `start` has to run
 * first, since it finds the components and part lists used everywhere else.
 */
#include "src/character/ragdoll/ragdollActivator.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollBuilder.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"

namespace {

// One NaN or infinite component is enough to fail. `setKinematic` asks this before a push velocity
// reaches a rigid body.
bool isFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// The current body wins over the character's own one. Both may be empty, so callers test the
// result.
SceneObject* ragdollActivator::bodyInUse() const {
    SceneObject* value = currentCharacterBody.get();
    return value ? value : characterBody.get();
}

// Keeps only the turn about the vertical axis: x and z are dropped and the rest is scaled back to
// length 1. For (0.5, 0.5, 0.5, 0.5) the length of y and w is 0.707, giving y = w = 0.707, a plain
// 90 degree turn without the tilt.
Quaternion ragdollActivator::headingOnly(Quaternion q) {
    Quaternion h(0, q.y, 0, q.w);
    const float length = std::sqrt(h.y * h.y + h.w * h.w);
    // A half turn about a horizontal axis leaves y and w near zero. There is no heading to keep
    // then, and dividing by that length would blow up.
    if (length < 1e-6f) return Quaternion::identity();
    return Quaternion(0, h.y / length, 0, h.w / length);
}

// ---- First frame ----

void ragdollActivator::locateParts() {
    // Only empty references are filled, so one assigned beforehand is kept. The order matters
    // further down: the camera manager is reached through the controller, and the camera transform
    // through the camera manager.
    SceneObject& self = sceneObject();
    if (!playerControllerManager) playerControllerManager = self.getComponent<playerController>();
    if (!playerInput) playerInput = self.getComponent<playerInputManager>();
    if (!gravityManager) gravityManager = self.getComponent<gravitySystem>();
    if (!healthManager) healthManager = self.getComponent<health>();
    if (!mainAnimator) mainAnimator = self.getComponent<engine::Animator>();
    if (!mainCollider) mainCollider = self.getComponent<Collider>();
    if (!mainRigidbody) mainRigidbody = self.getComponent<Rigidbody>();
    if (!powersManager) powersManager = self.getComponent<otherPowers>();
    if (!statesManager) statesManager = self.getComponent<playerStatesManager>();
    if (!weaponsManager) weaponsManager = self.getComponent<playerWeaponsManager>();
    // Second source for parts that may not sit on the character's own object: close combat is
    // looked up there when the object has none, and the foot steps come from there alone.
    const playerComponentsManager* registry = self.getComponent<playerComponentsManager>();
    if (!combatManager) combatManager = self.getComponent<closeCombatSystem>();
    if (!combatManager && registry) combatManager = registry->getCloseCombatSystem();
    if (!stepsManager && registry) stepsManager = registry->getFootStepManager();
    if (!cameraManager) {
        if (playerController* controller = playerControllerManager.get())
            if (SceneObject* rig = controller->playerCameraGameObject.get())
                cameraManager = rig->getComponent<playerCamera>();
    }
    if (!mainCameraTransform)
        if (playerCamera* camera = cameraManager.get())
            mainCameraTransform = camera->getCameraTransform();
}

// The `started` flag makes a second call harmless, so the part lists are not gathered twice and
// the start tasks do not run twice.
void ragdollActivator::start() {
    if (started) return;
    started = true;
    if (mainAudioSource) deathSoundAudioElement.audioSource = mainAudioSource.get();
    if (deathSound) deathSoundAudioElement.clip = deathSound.get();
    locateParts();
    if (!IKSystemManager) IKSystemManager = sceneObject().getComponent<IKSystem>();
    if (!playerCOM)
        if (IKSystem* ik = IKSystemManager.get()) playerCOM = ik->getIKBodyCOM();
    // Last fallback after the IK body, so that `playerCOM` holds something when the body is later
    // parented to it.
    if (!playerCOM) playerCOM = &transform();
    if (!mainRagdollBuilder)
        mainRagdollBuilder = sceneObject().getComponentInParent<ragdollBuilder>();
    if (colliderBodyParts.empty()) setBodyColliderList();
    if (rigidbodyBodyParts.empty()) setBodyRigidbodyList();
    // The animated body: kinematic parts with their colliders off. Parts of one body overlap
    // where they meet and never push each other apart (also on copies of a template, whose
    // colliders are new).
    setKinematic(true);
    // j starts after i, so each pair is visited once and no collider is paired with itself: 11
    // colliders give 55 pairs.
    for (size_t i = 0; i < colliderBodyParts.size(); ++i)
        for (size_t j = i + 1; j < colliderBodyParts.size(); ++j)
            if (Collider* a = colliderBodyParts[i].get())
                if (Collider* b = colliderBodyParts[j].get())
                    engine::Physics::ignoreCollision(*a, *b);
    if (bodyParts.empty()) setBodyParts();
    // Without a builder the bones are the rigid bodies' own objects.
    if (bodyParts.empty())
        for (const Ref<Rigidbody>& body : rigidbodyBodyParts)
            if (Rigidbody* rb = body.get())
                bodyParts.push_back({rb->sceneObject().name(), &rb->transform(), {}, {}});
    // The parent of the hips is remembered as the skeleton because going limp takes the hips out
    // of it; `limpParent` and `setModelAndSkeletonParentInsideCharacter` need it to put them back.
    if (Transform* hips = rootMotion.get()) {
        if (Transform* parent = hips->parent()) skeleton = &parent->sceneObject();
        if (!hipsRigidbody) hipsRigidbody = hips->sceneObject().getComponent<Rigidbody>();
    }
    // The `current...` references begin as the character's own body. The getters below read them
    // first, so another ragdoll can stand in without losing the originals.
    currentHipsRigidbody = hipsRigidbody.get();
    currentRootMotion = rootMotion.get();
    currentCharacterBody = characterBody.get();
    currentHipsRigidbodyLocated = currentHipsRigidbody.get() != nullptr;
    // One listed rigid body is enough to count as a ragdoll. Without it `damageToFall` does
    // nothing and `die` falls back to the animated death.
    ragdollAdded = !rigidbodyBodyParts.empty();
    // Saved now because `die` overwrites the tag of a computer-run character; `returnControl` puts
    // this one back.
    originalTag = sceneObject().tag();
    if (engine::Animator* animator = mainAnimator.get(); animator && animator->isHuman()) {
        using engine::HumanBodyBones;
        if (!headTransform) headTransform = animator->getBoneTransform(HumanBodyBones::Head);
        if (!leftFootTransform)
            leftFootTransform = animator->getBoneTransform(HumanBodyBones::LeftFoot);
        if (!rightFootTransform)
            rightFootTransform = animator->getBoneTransform(HumanBodyBones::RightFoot);
    }
    // The camera rig follows the hips while the body lies limp.
    if (playerCamera* camera = cameraManager.get(); camera && currentHipsRigidbodyLocated)
        if (Transform* hips = getRootMotion()) camera->setHipsTransform(hips);
    // A character template serves players and computer-run characters alike: the controller
    // says which this one is.
    if (playerController* controller = playerControllerManager.get();
        controller && controller->usedByAI)
        usedByAI = true;
    // Both options only start a task here; the fall itself comes 0.3 seconds later, after the rest
    // of this method has finished.
    if (setRagdollStateOnStart) startTask(lieOnStart());
    if (setSleepStateOnStart) startTask(sleepOnStart());
}

// The get-up pause is set before the fall, so `update` finds it already in place and does not
// start counting the body back up.
engine::Task ragdollActivator::lieOnStart() {
    co_await engine::waitForSeconds(0.3f);
    if (pauseGetUpStateOnRagdollOnStart) checkGetUpPaused = true;
    pushCharacterWithoutForce();
}

// Waits as long as `lieOnStart`, then sedates either with the configured duration or with the flag
// set and no duration.
engine::Task ragdollActivator::sleepOnStart() {
    co_await engine::waitForSeconds(0.3f);
    if (useDurationForSleepStateOnStart)
        sedateCharacter(0, false, durationForSleepStateOnStart);
    else
        sedateCharacter(0, true, 0);
}

// Tells whether moving the body object also moves the bones. Models differ in this, and
// `limpParent` and `poseCarrier` choose their transform by it.
bool ragdollActivator::bodyCarriesSkeleton() const {
    SceneObject* body = bodyInUse();
    SceneObject* bones = skeleton.get();
    return body && bones && bones->transform().isChildOf(body->transform());
}

// Where the hips hang while limp. If the skeleton sits under the body, they return to the
// skeleton; if it sits elsewhere, they go directly under the body so that they still belong to it.
// With neither a body nor a skeleton the result is null.
Transform* ragdollActivator::limpParent() const {
    SceneObject* body = bodyInUse();
    if (bodyCarriesSkeleton() || !body) return skeleton ? &skeleton->transform() : nullptr;
    return &body->transform();
}

// The transform whose movement carries the bones: the body when the skeleton lies under it,
// otherwise the character's root. The cast is needed because a const method hands out a transform
// that can be changed.
Transform* ragdollActivator::poseCarrier() const {
    SceneObject* body = bodyInUse();
    if (body && bodyCarriesSkeleton()) return &body->transform();
    return const_cast<Transform*>(&transform());
}

// ---- Helpers ----

bool ragdollActivator::firstPersonActive() const {
    // A character without a camera manager counts as third person, so computer-run characters
    // without one can still fall.
    const playerCamera* camera = cameraManager.get();
    return camera && camera->isFirstPersonActive();
}

bool ragdollActivator::healthSaysDead() const {
    // Health is asked separately from `playerState`, since a character can run out of health while
    // it is still marked as fallen. Without a health component the answer is no.
    health* h = healthManager.get();
    return h && h->isDead();
}

Vector3 ragdollActivator::cameraForward() const {
    const playerCamera* camera = cameraManager.get();
    return camera ? camera->transform().forward() : transform().forward();
}

// While an extra ragdoll is in use there is no fallback: the result may be null even though
// `rootMotion` is set, because the hips of the character's own skeleton would be the wrong ones to
// move.
Transform* ragdollActivator::getRootMotion() const {
    Transform* value = currentRootMotion.get();
    if (usingExtraRagdollActive) return value;
    return value ? value : rootMotion.get();
}

// Follows the same rule as `getRootMotion`, so the transform and the body it returns belong to the
// same ragdoll.
Rigidbody* ragdollActivator::getHipsRigidbody() const {
    Rigidbody* value = currentHipsRigidbody.get();
    if (usingExtraRagdollActive) return value;
    return value ? value : hipsRigidbody.get();
}

// The death states of the controller, gravity and camera while the body is limp or dying; a
// limp body also leaves strafing.
void ragdollActivator::enterDeathStates(bool followHips, bool limp) {
    if (playerController* controller = playerControllerManager.get()) {
        controller->changeScriptState(false);
        controller->headTrackCanBeUsed = false;
        controller->setPlayerDeadState(true);
        if (limp) controller->activateOrDeactivateStrafeMode(false);
    }
    // Starts each limp or dying spell switched off. `update` sets it when the player may roll the
    // limp body, and `returnControl` clears it again.
    if (playerInputManager* input = playerInput.get())
        input->ignorePlayerIsDeadOnCameraAxis = false;
    if (gravitySystem* gravity = gravityManager.get()) gravity->death(true);
    if (playerCamera* camera = cameraManager.get()) camera->death(true, followHips);
    if (otherPowers* powers = powersManager.get()) powers->death(true);
}

// The two directions are not symmetric: switching off is unconditional, while switching on leaves
// it to the combat system to check its mode.
void ragdollActivator::enableMeleeTriggersAndFootSteps(bool state) {
    if (closeCombatSystem* combat = combatManager.get()) {
        if (state)
            combat->enableTriggersIfCombatModeActive();
        else
            combat->enableOrDisableTriggers(false);
    }
    if (footStepManager* steps = stepsManager.get())
        steps->enableOrDisableFootStepsComponents(state);
}

// ---- Death and falls ----

void ragdollActivator::die(Vector3 pos) {
    // What the character drives or controls from afar (a vehicle, a camera, another character)
    // is let go first.
    if (playerStatesManager* states = statesManager.get()) states->disableVehicleDrivenRemotely();
    // From here on the order counts. State is recorded first, the body switches over in the
    // middle, and the tag, timers and sound follow once the kind of death is settled.
    canMove = false;
    if (playerController* controller = playerControllerManager.get())
        controller->setRagdollCurrentlyActiveState(true);
    eventOnEnterRagdoll.invoke();
    playerState = healthState::dead;
    // The weapons learn of the death: a held trigger lets go, and the weapons drop as the
    // manager is set to.
    if (playerWeaponsManager* weapons = weaponsManager.get()) {
        // Read before the two calls that follow, because both can take the weapon out of the
        // character's hands.
        carryinWeaponsPreviously = weapons->isPlayerCarringWeapon();
        weapons->setDeadState(true);
    }
    if (playerStatesManager* states = statesManager.get()) states->checkPlayerStates();
    damagePos = pos;
    // Taken while the main body still has its speed; `setKinematic` later passes it on to the limp
    // parts, divided by 1.75.
    if (Rigidbody* body = mainRigidbody.get()) playerVelocity = body->velocity();

    // In the air when nothing lies within 2 m below a point 1 m above the root.
    bool inAir = false;
    // The ray ends 1 m below the root, so a floor 0.5 m under it counts as ground and one 1.5 m
    // under it as air. Without a ragdoll the test is skipped and the character counts as grounded.
    if (ragdollAdded)
        inAir = !engine::Physics::raycast(transform().position() + Vector3::up(), Vector3::down(),
                                          2, layer);
    bool animatedDeath = typeOfDeath == deathType::mecanim;
    // Without a ragdoll, or with a generic model's extra ragdoll that has no hips body, the
    // death is animated.
    const playerController* motor = playerControllerManager.get();
    if (!ragdollAdded || (!animatedDeath && motor && motor->isUsingGenericModelActive() &&
                          usingExtraRagdollActive && !currentHipsRigidbody)) {
        animatedDeath = true;
        // Cleared along with the choice above; otherwise a death in the air would still take the
        // limp branch below with no ragdoll to use.
        inAir = false;
    }
    enableMeleeTriggersAndFootSteps(false);
    const bool firstPerson = firstPersonActive();
    enableDeathLayer();
    // A death in the air goes limp whatever the death type or view. On the ground only the ragdoll
    // type seen in third person does. The animated type, and deaths on the ground in first person,
    // take the other branch, where the animator stays on.
    if (inAir || (!animatedDeath && !firstPerson)) {
        enableOrDisableRagdoll(true);
    } else {
        // The limp branch enters these states inside `setTransitionToRagdoll`, so only this branch
        // has to do it itself. The body is not limp here, so strafing is left alone.
        enterDeathStates(typeOfDeath == deathType::ragdoll, false);
        if (playerController* controller = playerControllerManager.get())
            controller->applyRootMotionAlwaysActive = true;
        // In first person the controller and camera still enter their death states, but the death
        // animation is not started.
        if (!firstPerson) {
            if (engine::Animator* animator = mainAnimator.get()) {
                animator->setBool(deathAnimatorName, true);
                animator->setInteger(actionIDAnimatorName, deathAnimationID);
            }
        }
    }
    // Losing its tag keeps a dead computer-run character from being found by tag. The player
    // instead gets the menu countdown and loses input.
    if (usedByAI) {
        sceneObject().setTag("Untagged");
    } else {
        // `update` counts this down and then sends the death event. Clearing the flag lets the
        // event fire again for a later death.
        deadMenuTimer = timeToShowMenu;
        deathEventSent = false;
        if (playerInputManager* input = playerInput.get()) input->inputCurrentlyActive = false;
    }
    if (useDeathSound && deathSoundAudioElement.clip)
        Trelvik::Audio::AudioPlayer::PlayOneShot(&deathSoundAudioElement, &sceneObject(), 1);
    if (playerController* controller = playerControllerManager.get())
        controller->canRagdollMove = false;
    // A sedated character may die in its sleep; the sleep must not go on running beside the death.
    if (sedateActive) stopSedateStateCoroutine();
    // Start of the wait after which `update` lets an animated death go limp.
    lastTimeDeadActive = engine::Time::time();
}

// Does nothing unless the character is alive, in third person and has a ragdoll. A second push on
// a body already lying down is therefore ignored, which is why the callers that want to move a
// limp body use `pushHipsRigidobdy`.
void ragdollActivator::damageToFall() {
    if (playerState != healthState::alive || firstPersonActive() || !ragdollAdded) return;
    // Asked before `checkPlayerStates` below, which clears the weapons.
    if (playerWeaponsManager* weapons = weaponsManager.get())
        carryinWeaponsPreviously = weapons->isUsingWeapons();
    if (playerController* controller = playerControllerManager.get())
        controller->setRagdollCurrentlyActiveState(true);
    eventOnEnterRagdoll.invoke();
    canMove = false;
    // If health has already run out, the fall is entered as dead, and the get-up branches of
    // `update`, which want a fallen character, never pick it up.
    playerState = healthSaysDead() ? healthState::dead : healthState::fallen;
    if (playerStatesManager* states = statesManager.get()) states->checkPlayerStates();
    if (Rigidbody* hips = getHipsRigidbody()) damagePos = hips->position();
    if (Rigidbody* body = mainRigidbody.get()) playerVelocity = body->velocity();
    enableMeleeTriggersAndFootSteps(false);
    // Comes after the state, damage point and velocity are stored, since the switch reads all
    // three to give the parts their speeds.
    enableOrDisableRagdoll(true);
    // This timer has two uses: time until the fallen body gets up here, time until the death event
    // in `die`.
    deadMenuTimer = timeToGetUp;
    if (!usedByAI)
        if (playerInputManager* input = playerInput.get()) input->inputCurrentlyActive = false;
    if (playerController* controller = playerControllerManager.get())
        controller->canRagdollMove = false;
}

// `direction` is not a velocity yet: `setKinematic` multiplies it by `extraForceOnRagdoll`.
// Without a hips body there is no point to push from and nothing happens.
void ragdollActivator::pushCharacter(Vector3 direction) {
    Rigidbody* hips = getHipsRigidbody();
    if (!hips) return;
    damagePos = hips->position();
    damageDirection = direction;
    damageToFall();
}

// The flag spreads the push over all the parts instead of the nearest one. It holds for a single
// switch, as `setKinematic` clears it.
void ragdollActivator::pushFullCharacter(Vector3 direction) {
    pushAllBodyParts = true;
    pushCharacter(direction);
}

// The given time replaces the usual get-up timer for this fall. It has to be above zero, because
// `update` only counts a custom time while it is positive.
void ragdollActivator::pushFullCharacterXAmountOfTime(float newValue, Vector3 direction) {
    customGetUpTime = newValue;
    usedCustomGetUpTimeActive = true;
    pushFullCharacter(direction);
}

// The parts get their speeds inside this call, so turning the flag off around it is enough and
// later pushes are unaffected.
void ragdollActivator::pushCharacterWithoutForce() {
    applyForceOnRagdollActive = false;
    damageToFall();
    applyForceOnRagdollActive = true;
}

void ragdollActivator::pushCharacterWithoutForceXAmountOfTime(float newValue) {
    customGetUpTime = newValue;
    usedCustomGetUpTimeActive = true;
    pushCharacterWithoutForce();
}

// Goes straight to the switch, because `damageToFall` refuses a character that is no longer alive.
void ragdollActivator::pushCharacterWithoutForceAfterDeath() {
    applyForceOnRagdollActive = false;
    enableOrDisableRagdoll(true);
    applyForceOnRagdollActive = true;
}

void ragdollActivator::pushCharacterOnLastVelocity(float speedMultiplier) {
    const Rigidbody* body = mainRigidbody.get();
    pushFullCharacter((body ? body->velocity() : Vector3::zero()) * speedMultiplier);
}

// Drivers and busy characters are left alone. A body already limp would ignore a new fall, so it
// gets an upward kick on the hips instead.
void ragdollActivator::pushFullCharacterCheckingIfCharaterBusy() {
    if (playerController* controller = playerControllerManager.get();
        controller && (controller->driving || controller->playerIsBusy()))
        return;
    if (currentState == ragdollState::ragdolled)
        pushHipsRigidobdy(transform().up() * 80);
    else
        pushFullCharacter((transform().forward() + transform().up()) * 0.5f);
}

// Multiplying the impulse by the mass cancels the mass: a direction of length 80 changes the hips'
// speed by 80 m/s, however heavy they are.
void ragdollActivator::pushHipsRigidobdy(Vector3 direction) {
    if (currentState != ragdollState::ragdolled) return;
    if (Rigidbody* hips = getHipsRigidbody())
        hips->addForce(direction * hips->mass(), engine::ForceMode::Impulse);
}

void ragdollActivator::resetLastTimeMoved() {
    if (playerController* controller = playerControllerManager.get())
        controller->setLastTimeMoved();
    if (playerCamera* camera = cameraManager.get()) camera->setLastTimeMoved();
    if (otherPowers* powers = powersManager.get()) powers->setLastTimeFired();
    if (playerWeaponsManager* weapons = weaponsManager.get())
        weapons->lastTimeFired = engine::Time::time();
}

// Characters without a controller and generic models are passed over, so only other models get the
// extra animator layer.
void ragdollActivator::enableDeathLayer() {
    if (!enableAnimatorLayerOnDeath) return;
    playerController* controller = playerControllerManager.get();
    if (controller && !controller->isUsingGenericModelActive())
        controller->enableAnimatorLayerWeight(animatorLayerToEnableName);
}

// ---- Ragdoll physics ----

void ragdollActivator::searchClosestBodyPart() {
    // Measures from `damagePos` to each part's position. The search starts at 100, so if all parts
    // are farther away than that, `closestPart` stays empty and no part takes the direct hit.
    closestPart = nullptr;
    float best = 100;
    for (const Ref<Rigidbody>& body : rigidbodiesInUse()) {
        Rigidbody* rb = body.get();
        if (!rb) continue;
        const float d = (rb->position() - damagePos).magnitude();
        if (d < best) {
            best = d;
            closestPart = rb;
        }
    }
}

// True gives the bones back to the animation, false makes them limp. Going limp works out one push
// velocity first, then walks the parts to set physics, gravity, tag or layer and, last, their
// speed.
void ragdollActivator::setKinematic(bool state) {
    // Trigger mode uses the same colliders. It is undone first, or the limp parts would still be
    // triggers and fall through the floor.
    if (ragdollTriggerActive) enableOrDisableRagdollTriggerState(false, "");
    if (!state) searchClosestBodyPart();
    // In zero gravity the limp parts float, and a push straight from behind is taken along the
    // view instead.
    bool floating = false;
    if (const playerController* controller = playerControllerManager.get();
        controller && controller->zeroGravityModeOn) {
        const Vector3 back = -transform().forward();
        const float angle = damageDirection == Vector3::zero() || back == Vector3::zero()
                                ? 0
                                : Vector3::angle(damageDirection, back);
        // A missing direction was given the angle 0 above, so it too is replaced by the view.
        if (angle < 0.1f) damageDirection = cameraForward();
        floating = true;
    }
    if (!state) {
        // Three sources in turn: the scaled push, the character's own speed when the push is
        // practically zero, and the view direction when the result is not finite. With no push and
        // a speed of 3.5 m/s, the hit part gets 2 m/s.
        damageVelocity = damageDirection * extraForceOnRagdoll;
        if (damageVelocity.sqrMagnitude() < 9.9999994e-11f) damageVelocity = playerVelocity / 1.75f;
        if (!isFinite(damageVelocity)) damageVelocity = cameraForward();
    }
    const int defaultLayer = LayerMask::nameToLayer("Default");
    const int ignoreRaycast = LayerMask::nameToLayer("Ignore Raycast");
    const size_t count = collidersInUse().size();
    for (size_t i = 0; i < count; ++i) {
        Collider* collider = collidersInUse()[i].get();
        // Colliders and rigid bodies are matched by index, so the two lists must keep the same
        // order. A collider past the end of the shorter list has no body.
        Rigidbody* rb = i < rigidbodiesInUse().size() ? rigidbodiesInUse()[i].get() : nullptr;
        // A part without a body cannot go limp. It is only kept from colliding with the
        // character's main collider, and everything below is skipped.
        if (!rb) {
            if (collider)
                if (Collider* own = mainCollider.get())
                    engine::Physics::ignoreCollision(*own, *collider);
            continue;
        }
        // Set before the speeds further down, which are meant for parts the physics already moves.
        rb->setIsKinematic(state);
        // Limp limbs are solved as one articulated body where the physics world takes them.
        if (!state)
            if (auto* joint = rb->getComponent<engine::CharacterJoint>()) joint->articulated = true;
        if (collider) collider->setEnabled(!state);
        // Zero gravity comes first, then the override that turns gravity off, then the one that
        // turns it on. With both overrides set the first wins, and with neither the part keeps its
        // own setting.
        if (floating && !state) {
            rb->setUseGravity(false);
            if (gravitySystem* gravity = gravityManager.get())
                gravity->addObjectToCurrentZeroGravityRoomSystem(&rb->sceneObject());
        } else if (overrideNotUseGraviytOnRagdollActive)
            rb->setUseGravity(false);
        else if (overrideUseGraviytOnRagdollActive)
            rb->setUseGravity(true);
        if (collider) {
            SceneObject& part = collider->sceneObject();
            // Computer-run characters are told apart by tag, the player by layer. A fallen
            // computer-run character keeps the tags it has, since only a dead body's parts are to
            // be marked; `enableOrDisableRagdoll` adds them if it dies while lying.
            if (usedByAI) {
                if (playerState != healthState::fallen) {
                    if (state) {
                        part.setTag("Untagged");
                        continue;
                    }
                    if (!tagForColliders.empty()) part.setTag(tagForColliders);
                }
            } else if (forceRegularLayerState || state) {
                part.setLayer(defaultLayer);
                if (state) continue;
            } else {
                // Keeps the player's limp parts off the regular layer, unless
                // `forceRegularLayerState` asked for it for this one switch.
                part.setLayer(ignoreRaycast);
            }
        }
        // Later lines overwrite the first. With a unit push, a force of 10 and a character speed
        // of 3.5 m/s, pushing all parts gives each 5 m/s. Otherwise the nearest part gets 10 m/s
        // and the others of a fallen or dead character get 2 m/s.
        if (!state && applyForceOnRagdollActive) {
            if (playerState == healthState::fallen) rb->setVelocity(playerVelocity / 1.75f);
            if (pushAllBodyParts)
                rb->setVelocity(damageDirection * extraForceOnRagdoll * 0.5f);
            else if (rb == closestPart.get())
                rb->setVelocity(damageVelocity);
            else if (playerState == healthState::dead)
                rb->setVelocity(playerVelocity / 1.75f);
        }
    }
    // Both flags are good for one switch, in either direction, so the next fall starts from the
    // normal push and layer.
    pushAllBodyParts = false;
    forceRegularLayerState = false;
}

// The order is fixed: detach the bones in their pose, start the physics, stop the animator, then
// tell the other components. `currentState` changes only after the parts are limp.
void ragdollActivator::setTransitionToRagdoll() {
    engine::Animator* animator = mainAnimator.get();
    SceneObject* body = bodyInUse();
    Transform* hips = getRootMotion();
    // The body leaves the character keeping its world pose, turned to its heading only; the
    // bones keep the animated pose the physics starts from.
    if (body) {
        body->transform().setParent(nullptr);
        body->transform().setRotation(headingOnly(body->transform().rotation()));
    }
    if (hips) {
        // The pose is read after the body was turned upright, and written back after the parent
        // change so the hips stay exactly where they are in the world. If `limpParent` finds
        // nothing, the hips stay without a parent.
        const Vector3 p = hips->position();
        const Quaternion q = hips->rotation();
        hips->setParent(nullptr);
        if (Transform* parent = limpParent()) hips->setParent(parent);
        hips->setPositionAndRotation(p, q);
    }
    setKinematic(false);
    if (animator) {
        // One last step of a tenth of a second, then the animator goes off, so that it no longer
        // writes to the bones the physics is moving.
        animator->update(0.1f);
        animator->setEnabled(false);
    }
    currentState = ragdollState::ragdolled;
    // Remembers that the body really went limp, whatever the death type, so that `returnControl`
    // brings back the health bar and the weapon.
    previouslyRagdolled = true;
    enterDeathStates(true, true);
    // The limp parts lie inside the main collider and would be pushed out of it. `returnControl`
    // switches it on again.
    if (Collider* own = mainCollider.get()) own->setEnabled(false);
    if (health* h = healthManager.get()) h->setSliderVisibleState(false);
    // Starts the grace time in `setImpactReceivedInfo`, so the fall's first contacts do no damage.
    lastTimeRagdolled = engine::Time::time();
}

// The gate for both directions; a request that does not fit the current state is dropped. Going
// limp works from the animated state and also halfway through getting up, so a character can be
// knocked out while rising. Going back works only from the limp state.
void ragdollActivator::enableOrDisableRagdoll(bool value) {
    if (value) {
        enableDeathLayer();
        if (currentState == ragdollState::animated || currentState == ragdollState::blendToAnim) {
            setTransitionToRagdoll();
        } else if (currentState == ragdollState::ragdolled &&
                   (playerState == healthState::dead || healthSaysDead())) {
            // Reached when a character dies while already lying: `setKinematic` left the tags
            // alone for the fall, so they are set now.
            if (!tagForColliders.empty())
                for (const Ref<Collider>& c : collidersInUse())
                    if (Collider* collider = c.get())
                        collider->sceneObject().setTag(tagForColliders);
        }
        return;
    }
    if (currentState == ragdollState::ragdolled) startBlendToAnimation();
}

// Changes the parts as they are now. The next `setKinematic` may set gravity again if an override
// or zero gravity applies.
void ragdollActivator::enableOrDisableRagdollGravityState(bool state) {
    for (const Ref<Rigidbody>& b : rigidbodiesInUse())
        if (Rigidbody* rb = b.get()) rb->setUseGravity(state);
}

// Giving all the parts one velocity moves the body as a whole, without the joints pulling against
// each other.
void ragdollActivator::setVelocityToRagdollInDirection(Vector3 forceDirection) {
    for (const Ref<Rigidbody>& b : rigidbodiesInUse())
        if (Rigidbody* rb = b.get()) rb->setVelocity(forceDirection);
}

// Makes the parts of the body into triggers, for instance to detect hits on it. A dead character
// cannot enter this mode, but leaving it is possible in any state. Leaving also disables the
// colliders, as the animated body expects; a switch to limp enables them again afterwards.
void ragdollActivator::enableOrDisableRagdollTriggerState(bool state, const std::string& newLayer) {
    if (state && playerState == healthState::dead) return;
    // With no layer name the index is -1, and the parts keep the layer they have.
    const int layerIndex = newLayer.empty() ? -1 : LayerMask::nameToLayer(newLayer);
    const int defaultLayer = LayerMask::nameToLayer("Default");
    for (const Ref<Collider>& c : collidersInUse()) {
        Collider* collider = c.get();
        if (!collider) continue;
        collider->setEnabled(state);
        collider->setIsTrigger(state);
        if (!state)
            collider->sceneObject().setLayer(defaultLayer);
        else if (layerIndex >= 0)
            collider->sceneObject().setLayer(layerIndex);
    }
    ragdollTriggerActive = state;
}

void ragdollActivator::disableRagdollTriggerStateIfActive() {
    if (ragdollTriggerActive) enableOrDisableRagdollTriggerState(false, "");
}

void ragdollActivator::ignoreCollisionWithBodyColliderList(
    const std::vector<Collider*>& colliderList) {
    for (const Ref<Collider>& c : collidersInUse())
        if (Collider* own = c.get())
            for (Collider* other : colliderList)
                if (other) engine::Physics::ignoreCollision(*own, *other);
}

// Turns a hit on the limp body into damage once it passes each test: not one of its own parts, the
// grace time after going limp is over, fast enough, and not too soon after the last hit. A speed
// of 12 with a multiplier of 2 takes 24 health.
void ragdollActivator::setImpactReceivedInfo(Vector3 impactVelocity, Collider* impactCollider) {
    if (!ragdollCanReceiveDamageOnImpact || currentState != ragdollState::ragdolled) return;
    for (const Ref<Collider>& c : collidersInUse())
        if (c.get() == impactCollider) return;
    const float now = engine::Time::time();
    if (now <= lastTimeRagdolled + minTimeToReceiveDamageOnImpact) return;
    const float speed = impactVelocity.magnitude();
    if (speed <= minVelocityToReceiveDamageOnImpact) return;
    if (now <= lastTimeDamageOnImpact + minTimToReceiveImpactDamageAgain) return;
    if (health* h = healthManager.get())
        h->takeConstantDamage(speed * receiveDamageOnImpactMultiplier);
    lastTimeDamageOnImpact = now;
}

// ---- Each frame ----

bool ragdollActivator::bodyLiesStill() {
    // Compares squares to save the roots: any part above 0.2 m/s or 0.5 rad/s means the body still
    // moves. Kinematic parts are skipped, so a body with no free parts counts as still.
    for (const Ref<Rigidbody>& b : rigidbodiesInUse()) {
        const Rigidbody* rb = b.get();
        if (!rb || rb->isKinematic()) continue;
        if (rb->velocity().sqrMagnitude() > 0.2f * 0.2f ||
            rb->angularVelocity().sqrMagnitude() > 0.5f * 0.5f)
            return false;
    }
    return true;
}

// Only the hips are judged, since limbs may tremble for long. The camera must also have come
// within 1 m of them, so the character does not rise before the view has followed. Without hips
// the body counts as resting, which keeps it from lying there forever.
bool ragdollActivator::fallenBodyRests() const {
    Rigidbody* hips = getHipsRigidbody();
    if (!hips) return true;
    if (hips->velocity().magnitude() >= maxVelocityToGetUp) return false;
    if (const playerCamera* camera = cameraManager.get())
        return (camera->transform().position() - hips->position()).magnitude() <= 1;
    return true;
}

void ragdollActivator::update() {
    const float dt = engine::Time::deltaTime();
    const float now = engine::Time::time();
    Transform* hips = getRootMotion();

    // The dead player: the resting test and the death event once the body rests.
    if (playerState == healthState::dead && !usedByAI) {
        // Each test below can only turn the result back to false, so all of them must agree: floor
        // under the hips, slow hips, camera near. The ray starts 1 m above the hips and is 2.7 m
        // long, so the floor may lie up to 1.7 m below them.
        bool rests = false;
        if (hips)
            rests = engine::Physics::raycast(hips->position() + Vector3::up(), Vector3::down(),
                                             2.7f, layer);
        if (rests)
            if (Rigidbody* hipsBody = getHipsRigidbody())
                rests = hipsBody->velocity().magnitude() < maxVelocityToGetUp;
        if (rests && hips)
            if (const playerCamera* camera = cameraManager.get())
                rests = (camera->transform().position() - hips->position()).magnitude() <= 1;
        onGround = rests;
        // Resting in first person, the camera drops to the floor beside the body, once.
        if (rests && !dropCamera && firstPersonActive())
            if (Transform* camera = cameraToDrop()) {
                // The camera's place is stored before it moves; `dropCamera` then stops this from
                // running again and tells `returnControl` to pick the camera up.
                originalFirtPersonPivotPosition = camera->localPosition();
                dropCamera = true;
                dropOrPickCamera(true);
            }
        // These options overrule the test only after the camera was handled, so they bring on the
        // menu without dropping the camera of a body still in motion.
        if (checkIfSpawnDirectlyOnCheckpointEnabled() || ignoreIfRagdollOnGroundToShowDeathMenu ||
            ignoreIfRagdollOnGroundToShowDeathMenuOnNextDeath)
            onGround = true;
        // The countdown stands still while the body moves and goes on where it stopped, unless the
        // ground check is switched off.
        if (deadMenuTimer > 0 && (onGround || !checkPlayerOnGroundToGetUp)) {
            deadMenuTimer -= dt;
            if (deadMenuTimer < 0 && !deathEventSent) {
                deathEventSent = true;
                eventOnDeath.invoke();
            }
        }
    }

    // An animated death that goes limp after a delay.
    if (activateRagdollAfterDeath && playerState == healthState::dead &&
        currentState != ragdollState::ragdolled &&
        now > lastTimeDeadActive + delayToActivateRagdollAfterDeath) {
        pushCharacterWithoutForceAfterDeath();
        // Ends the frame work for a dead computer-run character. Its root no longer follows the
        // hips from then on.
        if (usedByAI) setEnabled(false);
    }

    // A fallen body gets up once it has rested for its timer; a sedated one sleeps first.
    if (playerState == healthState::fallen && currentState == ragdollState::ragdolled &&
        sedateActive) {
        const health* h = healthManager.get();
        // Damage wakes the sleeper only if it came after the sedation began and either health
        // allows it or the sleep was meant to last until damage. In that last case the duration is
        // ignored; otherwise a sleep of 5 seconds begun at 10 ends after 15.
        const bool woken = h && h->lastDamageTime > lastTimeSedated &&
                           (h->awakeOnDamageIfSedated || sedateUntilReceiveDamageState);
        if (woken ||
            (!sedateUntilReceiveDamageState && now > lastTimeSedated + currentSedateDuration))
            stopSedateStateCoroutine();
    } else if (playerState == healthState::fallen && currentState == ragdollState::ragdolled) {
        onGround = fallenBodyRests();
        // Either timer runs only while the body rests and the pause is off. Sliding again holds
        // the count without resetting it.
        if (!checkGetUpPaused && onGround) {
            if (usedCustomGetUpTimeActive) {
                if (customGetUpTime > 0) {
                    customGetUpTime -= dt;
                    if (customGetUpTime <= 0) {
                        usedCustomGetUpTimeActive = false;
                        // Health may have run out while the body lay there; it then stays down as
                        // dead instead of rising.
                        if (healthSaysDead())
                            playerState = healthState::dead;
                        else
                            getUp();
                    }
                }
            } else if (deadMenuTimer > 0) {
                deadMenuTimer -= dt;
                if (deadMenuTimer <= 0) getUp();
            }
        }
    }

    // While limp the character's root follows the hips, and the fall speed is capped.
    if (currentState == ragdollState::ragdolled && hips) {
        // The body was detached when it went limp, so moving the root does not drag the limp parts
        // along with it.
        transform().setPosition(hips->position());
        // The player may roll the limp body with the stick, along the camera's view.
        if (canMoveCharacterOnRagdollState)
            if (playerInputManager* input = playerInput.get()) {
                // Set before the axis is read, so that input counts although the controller is in
                // its death state.
                input->ignorePlayerIsDeadOnCameraAxis = true;
                const Vector2 axis = input->getRealMovementAxisInputAnyType();
                const playerCamera* camera = cameraManager.get();
                const Transform& view = camera ? camera->transform() : transform();
                if (Rigidbody* hipsBody = getHipsRigidbody())
                    hipsBody->addForce((view.forward() * axis.y + view.right() * axis.x) *
                                           moveCharacterOnRagdollStateForceAmount,
                                       moveCharacterOnRagdollStateForceMode);
            }
        // Limits only downward speed: with a limit of 20, a hips velocity of -25 becomes -20,
        // while sideways and upward motion stay untouched.
        if (Rigidbody* hipsBody = getHipsRigidbody()) {
            Vector3 v = hipsBody->velocity();
            if (v.y <= -maxRagdollVelocity) {
                v.y = -maxRagdollVelocity;
                hipsBody->setVelocity(v);
            }
        }
        // A limp body that has lain still for a second sleeps: its parts then cost the physics
        // step next to nothing until something touches them. (A ragdoll's island otherwise
        // stays awake while any one limb trembles on its joints.)
        stillTime = bodyLiesStill() ? stillTime + dt : 0;
        if (stillTime >= 1)
            for (const Ref<Rigidbody>& b : rigidbodiesInUse())
                if (Rigidbody* rb = b.get(); rb && !rb->isKinematic() && !rb->isSleeping())
                    rb->sleep();
    } else {
        stillTime = 0;
    }

    // Control returns `getUpDelay` seconds after the get-up started.
    if (currentState == ragdollState::animated && enableBehaviour) {
        // The get-up flags have done their work by now; left on, they could start the animation a
        // second time.
        if (now > lastTimeStateEnabled + 0.5f)
            if (engine::Animator* animator = mainAnimator.get()) {
                animator->setBool(getUpFromBellyAnimatorName, false);
                animator->setBool(getUpFromBackAnimatorName, false);
            }
        if (now > lastTimeStateEnabled + getUpDelay) returnControl();
    }
}

// Reverses what `enterDeathStates`, `die` and `damageToFall` switched off. It runs once per
// get-up, when `update` finds the delay over.
void ragdollActivator::returnControl() {
    // A body that went limp (or the ragdoll death type) shows its health bar again and draws
    // the weapon it had out; an animated death only gives the parts back.
    const bool wasLimp = typeOfDeath == deathType::ragdoll || previouslyRagdolled;
    if (gravitySystem* gravity = gravityManager.get()) gravity->death(false);
    if (playerController* controller = playerControllerManager.get()) {
        controller->changeScriptState(true);
        controller->headTrackCanBeUsed = true;
        controller->setPlayerDeadState(false);
        controller->applyRootMotionAlwaysActive = false;
        controller->canRagdollMove = true;
        controller->setRagdollCurrentlyActiveState(false);
    }
    if (playerInputManager* input = playerInput.get()) {
        input->ignorePlayerIsDeadOnCameraAxis = false;
        if (!usedByAI) input->inputCurrentlyActive = true;
    }
    if (playerCamera* camera = cameraManager.get()) camera->death(false, false);
    // A first-person camera dropped beside the resting body goes back to the eyes, as the
    // quick get-up puts it there: left on the floor, off the rig, the look would turn nothing.
    if (dropCamera) dropOrPickCamera(false);
    if (otherPowers* powers = powersManager.get()) powers->death(false);
    // Without this `update` would call the method again on the next frame.
    enableBehaviour = false;
    canMove = true;
    // A computer-run character lost its tag when it died; standing again it is found again.
    if (usedByAI && !originalTag.empty()) sceneObject().setTag(originalTag);
    // Listeners are told only after the controller, input, camera and tag are back, so they meet a
    // character that can act.
    eventOnExitRagdoll.invoke();
    if (wasLimp) {
        // The health bar stays hidden while the character's control is overridden.
        if (health* h = healthManager.get();
            h && !(playerControllerManager &&
                   playerControllerManager->isCharacterControlOverrideActive()))
            h->setSliderVisibleState(true);
        if (!firstPersonActive()) checkDrawWeaponsWhenResurrect();
    }
    previouslyRagdolled = false;
    // Refresh the main collider so contacts it lost while off are found again.
    if (Collider* own = mainCollider.get()) {
        own->setEnabled(false);
        own->setEnabled(true);
    }
}

// ---- Setters ----

void ragdollActivator::setCheckGetUpPausedState(bool state) {
    // Resuming restarts the full get-up time, however much had already run.
    checkGetUpPaused = state;
    if (!state) deadMenuTimer = timeToGetUp;
}

// Lifts the pause but keeps the time left on the timer, unlike `setCheckGetUpPausedState(false)`.
void ragdollActivator::disabledCheckGetUpPaused() {
    checkGetUpPaused = false;
}

// Ignored once the character is dead, so a change applies to the next death and not to the one
// under way.
void ragdollActivator::setIgnoreIfRagdollOnGroundToShowDeathMenuOnNextDeathState(bool state) {
    if (playerState != healthState::dead) ignoreIfRagdollOnGroundToShowDeathMenuOnNextDeath = state;
}

// One entry for each body part in the same order, so indices match `bodyParts`. An entry is null
// if its bone is gone.
std::vector<Transform*> ragdollActivator::getBodyPartsTransformList() const {
    std::vector<Transform*> bones;
    bones.reserve(bodyParts.size());
    for (const bodyPart& part : bodyParts) bones.push_back(part.transform.get());
    return bones;
}

// ---- Pooled computer-run characters ----

void ragdollActivator::setCharacterBodyParentOut() {
    // Without a parent the body stays where it lies when the character itself is moved or switched
    // off.
    if (SceneObject* body = bodyInUse()) body->transform().setParent(nullptr);
}

void ragdollActivator::setCharacterBodyActiveState(bool state) {
    // Works on the character's own body, not on the one in use, and only when the state really
    // changes.
    SceneObject* body = characterBody.get();
    if (body && body->activeSelf() != state) body->setActive(state);
}

void ragdollActivator::setModelAndSkeletonParentInsideCharacter() {
    // Only a dead or fallen character can have its body detached, so for others there is nothing
    // to bring back.
    if (playerState != healthState::dead && playerState != healthState::fallen) return;
    SceneObject* body = bodyInUse();
    Transform* centre = playerCOM.get();
    if (!body || !centre || body->transform().parent() == centre) return;
    // The body goes back first, so that a skeleton carried by it is in place before the hips are
    // hung on it.
    body->transform().setParent(centre);
    Transform* hips = getRootMotion();
    if (SceneObject* skeletonObject = skeleton.get(); hips && skeletonObject)
        hips->setParent(&skeletonObject->transform());
}
