/*
 * Moves a character between three ways of driving its bones, animation, limp physics and a timed
 * blend back, and keeps controller, gravity, camera, input, health and tags in step. Deaths,
 * pushes and sedation lead to setTransitionToRagdoll when the body goes limp; update then drags
 * the root after the hips and counts down to getUp. From there startBlendToAnimation stores the
 * lying pose, lateUpdate fades it out, and update calls returnControl after a delay.
 * `currentState` says what drives the bones and `playerState` whether the character is alive,
 * fallen or dead; the two change separately. start must run first, as it finds the parts and makes
 * the bodies kinematic.
 */
#include "src/character/ragdollActivator.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/bodyMountPointsSystem.h"
#include "src/character/gravitySystem.h"
#include "src/character/playerController.h"
#include "src/combat/health.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"

namespace {

template <typename T>
T* inUse(const Ref<T>& current, const Ref<T>& main) {
    // The current reference wins while it is set; otherwise the configured one serves, as it does
    // before start has filled the current ones. Null comes back when both are empty.
    T* value = current.get();
    return value ? value : main.get();
}

bool isFinite(Vector3 v) {
    // One infinite or NaN component is enough to fail the vector.
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A rotation kept to its heading: x and z dropped, normalised so no scale creeps in.
Quaternion headingOnly(Quaternion q) {
    // A plain quarter turn about the vertical, (0, 0.707, 0, 0.707), passes through unchanged,
    // while a tilt loses its x and z.
    Quaternion h(0, q.y, 0, q.w);
    const float length = std::sqrt(h.y * h.y + h.w * h.w);
    // A half turn about x, (1, 0, 0, 0), has neither y nor w, so no heading can be read from it
    // and dividing by the length would give NaN.
    if (length < 1e-6f) return Quaternion::identity();
    return Quaternion(0, h.y / length, 0, h.w / length);
}

// The horizontal part of `v`, normalised; zero when shorter than 1e-5.
Vector3 flatDirection(Vector3 v) {
    // For example (3, 5, 4) becomes (3, 0, 4) with length 5, and so (0.6, 0, 0.8).
    v.y = 0;
    const float length = v.magnitude();
    return length < 1e-5f ? Vector3::zero() : v / length;
}

// The turn about the vertical from one horizontal direction to another (none when either is
// zero).
Quaternion headingTurn(Vector3 from, Vector3 to) {
    // The exact comparison works because flatDirection returns a true zero vector when the input
    // is too short.
    if (from == Vector3::zero() || to == Vector3::zero()) return Quaternion::identity();
    const float angle = Vector3::signedAngle(from, to, Vector3::up());
    return Quaternion::angleAxis(angle, Vector3::up());
}

}  // namespace

// ---- First frame ----

void ragdollActivator::locateParts() {
    SceneObject& self = sceneObject();
    // Fills empty references only, so parts assigned beforehand are kept. The controller is looked
    // up first because the camera further down is found through it.
    if (!playerControllerManager) playerControllerManager = self.getComponent<playerController>();
    if (!playerInput) playerInput = self.getComponent<playerInputManager>();
    if (!gravityManager) gravityManager = self.getComponent<gravitySystem>();
    if (!healthManager) healthManager = self.getComponent<health>();
    if (!mainAnimator) mainAnimator = self.getComponent<engine::Animator>();
    if (!mainCollider) mainCollider = self.getComponent<Collider>();
    if (!mainRigidbody) mainRigidbody = self.getComponent<Rigidbody>();
    if (!cameraManager) {
        if (playerController* controller = playerControllerManager.get())
            if (SceneObject* rig = controller->playerCameraGameObject.get())
                cameraManager = rig->getComponent<playerCamera>();
    }
}

void ragdollActivator::start() {
    // The setup runs once; a repeated call would take the tag and poses of a body already in use
    // as the original ones.
    if (started) return;
    started = true;
    locateParts();
    // The IK system has to be known before the centre of mass, which comes from it. With neither,
    // the character's own transform serves, so `playerCOM` is set from here on.
    if (!IKSystemManager) IKSystemManager = sceneObject().getComponent<IKSystem>();
    if (!playerCOM)
        if (IKSystem* ik = IKSystemManager.get()) playerCOM = ik->getIKBodyCOM();
    if (!playerCOM) playerCOM = &transform();
    // The animated body: kinematic parts with their colliders off. Parts of one body overlap
    // where they meet and never push each other apart (also on copies of a template, whose
    // colliders are new).
    setKinematic(true);
    for (size_t i = 0; i < colliderBodyParts.size(); ++i)
        for (size_t j = i + 1; j < colliderBodyParts.size(); ++j)
            if (Collider* a = colliderBodyParts[i].get())
                if (Collider* b = colliderBodyParts[j].get())
                    engine::Physics::ignoreCollision(*a, *b);
    // A list filled beforehand is kept. The poses stay empty here; startBlendToAnimation writes
    // them before lateUpdate reads them.
    if (bodyParts.empty())
        for (const Ref<Rigidbody>& body : rigidbodyBodyParts)
            if (Rigidbody* rb = body.get())
                bodyParts.push_back({rb->sceneObject().name(), &rb->transform(), {}, {}});
    if (Transform* hips = rootMotion.get()) {
        // The hips' parent is noted while the hips still hang in their animated place, because
        // going limp moves them and getting up must bring them back.
        if (Transform* parent = hips->parent()) skeleton = &parent->sceneObject();
        if (!hipsRigidbody) hipsRigidbody = hips->sceneObject().getComponent<Rigidbody>();
    }
    currentHipsRigidbody = hipsRigidbody.get();
    currentRootMotion = rootMotion.get();
    currentCharacterBody = characterBody.get();
    currentHipsRigidbodyLocated = currentHipsRigidbody.get() != nullptr;
    // Without rigid bodies the character cannot fall: damageToFall refuses and die uses the
    // animator.
    ragdollAdded = !rigidbodyBodyParts.empty();
    // Remembered before die can set the tag to Untagged, so that getting up can restore it.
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
}

// Tells two layouts apart: the skeleton may hang under the body object, so that moving the body
// moves the bones, or beside it. limpParent, poseCarrier and startBlendToAnimation each treat the
// two differently.
bool ragdollActivator::bodyCarriesSkeleton() const {
    SceneObject* body = inUse(currentCharacterBody, characterBody);
    SceneObject* bones = skeleton.get();
    return body && bones && bones->transform().isChildOf(body->transform());
}

Transform* ragdollActivator::limpParent() const {
    SceneObject* body = inUse(currentCharacterBody, characterBody);
    // Where the body carries the skeleton, or there is no body, the hips hang under the skeleton.
    // Otherwise they go under the body itself, which setTransitionToRagdoll has detached, so
    // moving the root after the hips does not drag the bones along.
    if (bodyCarriesSkeleton() || !body) return skeleton ? &skeleton->transform() : nullptr;
    return &body->transform();
}

Transform* ragdollActivator::poseCarrier() const {
    SceneObject* body = inUse(currentCharacterBody, characterBody);
    // Gives the transform whose movement shifts the whole animated pose: the body when the
    // skeleton hangs below it, the character's root otherwise.
    if (body && bodyCarriesSkeleton()) return &body->transform();
    return const_cast<Transform*>(&transform());
}

Transform* ragdollActivator::chestMountPoint() {
    Transform* chest = QRN_Utils::getMountPointTransformByName("Chest", &transform());
    // The mount point component is asked when the first lookup finds nothing. The result may still
    // be null, and setGetUpAnimatorState then falls back on the hips.
    if (!chest)
        if (auto* mountPoints = sceneObject().getComponent<bodyMountPointsSystem>())
            chest = mountPoints->getMountPointTransformByName("Chest");
    return chest;
}

// ---- Helpers ----

bool ragdollActivator::firstPersonActive() const {
    const playerCamera* camera = cameraManager.get();
    // A character without a camera counts as third person.
    return camera && camera->isFirstPersonActive();
}

bool ragdollActivator::healthSaysDead() const {
    health* h = healthManager.get();
    // No health component means not dead.
    return h && h->isDead();
}

Vector3 ragdollActivator::cameraForward() const {
    const playerCamera* camera = cameraManager.get();
    return camera ? camera->transform().forward() : transform().forward();
}

Transform* ragdollActivator::getRootMotion() const {
    return inUse(currentRootMotion, rootMotion);
}

Rigidbody* ragdollActivator::getHipsRigidbody() const {
    return inUse(currentHipsRigidbody, hipsRigidbody);
}

// The death states of the controller, gravity and camera while the body is limp or dying.
void ragdollActivator::enterDeathStates(bool followHips) {
    // Sets what returnControl later takes back, so a state added here needs its reverse there.
    // Parts the character lacks are skipped.
    if (playerController* controller = playerControllerManager.get()) {
        controller->changeScriptState(false);
        controller->headTrackCanBeUsed = false;
        controller->setPlayerDeadState(true);
    }
    if (playerInputManager* input = playerInput.get())
        input->ignorePlayerIsDeadOnCameraAxis = false;
    if (gravitySystem* gravity = gravityManager.get()) gravity->death(true);
    if (playerCamera* camera = cameraManager.get()) camera->death(true, followHips);
}

// ---- Death and falls ----

void ragdollActivator::die(Vector3 pos) {
    canMove = false;
    if (playerController* controller = playerControllerManager.get())
        controller->setRagdollCurrentlyActiveState(true);
    eventOnEnterRagdoll.invoke();
    playerState = healthState::dead;
    damagePos = pos;
    // Read before the body goes limp, because setKinematic passes this speed on to the limbs.
    if (Rigidbody* body = mainRigidbody.get()) playerVelocity = body->velocity();

    // In the air when nothing lies within 2 m below a point 1 m above the root.
    bool inAir = false;
    // A root 0.8 m above the floor is hit after 1.8 m and counts as grounded; at 1.5 m the floor
    // is 2.5 m from the ray's start and the character is in the air.
    if (ragdollAdded)
        inAir = !engine::Physics::raycast(transform().position() + Vector3::up(), Vector3::down(),
                                          2, layer);
    bool animatedDeath = typeOfDeath == deathType::mecanim;
    // With no limbs to simulate, the animator has to play the death whatever type is set.
    if (!ragdollAdded) {
        animatedDeath = true;
        inAir = false;
    }
    const bool firstPerson = firstPersonActive();
    // A death in the air goes limp whatever the type or view. On the ground that takes the ragdoll
    // type and third person; in first person the body stays as it is.
    if (inAir || (!animatedDeath && !firstPerson)) {
        enableOrDisableRagdoll(true);
    } else {
        enterDeathStates(typeOfDeath == deathType::ragdoll);
        if (playerController* controller = playerControllerManager.get())
            controller->applyRootMotionAlwaysActive = true;
        // In first person no death animation starts, which is why getUp can return control there
        // at once.
        if (!firstPerson) {
            if (engine::Animator* animator = mainAnimator.get()) {
                animator->setBool(deathAnimatorName, true);
                animator->setInteger(actionIDAnimatorName, deathAnimationID);
            }
        }
    }
    if (usedByAI) {
        // A computer-run character loses its tag, while a player gets the menu timer that update
        // counts down to the death event.
        sceneObject().setTag("Untagged");
    } else {
        deadMenuTimer = timeToShowMenu;
        deathEventSent = false;
        if (playerInputManager* input = playerInput.get()) input->inputCurrentlyActive = false;
    }
    if (playerController* controller = playerControllerManager.get())
        controller->canRagdollMove = false;
    // Death ends sedation, so the sleeping branch in update cannot hold on to a dead body.
    if (sedateActive) stopSedateStateCoroutine();
    // Starts the clock for deaths that go limp only after `delayToActivateRagdollAfterDeath`.
    lastTimeDeadActive = engine::Time::time();
}

void ragdollActivator::damageToFall() {
    // A body that is already fallen or dead is left alone, so a second push does not restart the
    // get-up timer.
    if (playerState != healthState::alive || firstPersonActive() || !ragdollAdded) return;
    if (playerController* controller = playerControllerManager.get())
        controller->setRagdollCurrentlyActiveState(true);
    eventOnEnterRagdoll.invoke();
    canMove = false;
    // Set before the switch to physics, because setKinematic chooses tags and velocities by this
    // state. Health is asked since it may already count the character as dead.
    playerState = healthSaysDead() ? healthState::dead : healthState::fallen;
    // With the damage point at the hips, searchClosestBodyPart will pick the hips, and they take
    // the push.
    if (Rigidbody* hips = getHipsRigidbody()) damagePos = hips->position();
    if (Rigidbody* body = mainRigidbody.get()) playerVelocity = body->velocity();
    enableOrDisableRagdoll(true);
    // The timer shared with the death menu now counts the rest before getting up.
    deadMenuTimer = timeToGetUp;
    if (!usedByAI)
        if (playerInputManager* input = playerInput.get()) input->inputCurrentlyActive = false;
    if (playerController* controller = playerControllerManager.get())
        controller->canRagdollMove = false;
}

void ragdollActivator::pushCharacter(Vector3 direction) {
    Rigidbody* hips = getHipsRigidbody();
    if (!hips) return;
    damagePos = hips->position();
    // Stored before the fall, which reads it during the same call. getUp and quickGetUp reset it
    // to zero.
    damageDirection = direction;
    damageToFall();
}

void ragdollActivator::pushFullCharacter(Vector3 direction) {
    // Raised before the push because setKinematic reads it on the way down, then lowers it again
    // for the next fall.
    pushAllBodyParts = true;
    pushCharacter(direction);
}

void ragdollActivator::pushFullCharacterXAmountOfTime(float newValue, Vector3 direction) {
    // Replaces the regular get-up timer for this fall; update uses the custom time while the flag
    // is set.
    customGetUpTime = newValue;
    usedCustomGetUpTimeActive = true;
    pushFullCharacter(direction);
}

void ragdollActivator::pushCharacterWithoutForce() {
    // The flag needs to be down only during this call, since the velocities are handed out inside
    // it. It is raised again straight away so later falls take their force.
    applyForceOnRagdollActive = false;
    damageToFall();
    applyForceOnRagdollActive = true;
}

void ragdollActivator::pushCharacterWithoutForceXAmountOfTime(float newValue) {
    customGetUpTime = newValue;
    usedCustomGetUpTimeActive = true;
    pushCharacterWithoutForce();
}

void ragdollActivator::pushCharacterWithoutForceAfterDeath() {
    applyForceOnRagdollActive = false;
    // Goes to the switch directly because damageToFall would refuse a character that is already
    // dead.
    enableOrDisableRagdoll(true);
    applyForceOnRagdollActive = true;
}

void ragdollActivator::pushHipsRigidobdy(Vector3 direction) {
    if (currentState != ragdollState::ragdolled) return;
    // Multiplying by the mass cancels the division an impulse brings, so `direction` is the change
    // of speed: 3 m/s on hips of 16 kg is an impulse of 48 and adds 3 m/s.
    if (Rigidbody* hips = getHipsRigidbody())
        hips->addForce(direction * hips->mass(), engine::ForceMode::Impulse);
}

// ---- Ragdoll physics ----

void ragdollActivator::searchClosestBodyPart() {
    closestPart = nullptr;
    // Also the limit of the search: a part 100 units or more from the damage point is not chosen,
    // and with none nearer the result stays null. Of equally near parts the first listed wins.
    float best = 100;
    for (const Ref<Rigidbody>& body : rigidbodyBodyParts) {
        Rigidbody* rb = body.get();
        if (!rb) continue;
        const float d = (rb->position() - damagePos).magnitude();
        if (d < best) {
            best = d;
            closestPart = rb;
        }
    }
}

void ragdollActivator::setKinematic(bool state) {
    // Trigger mode ends first, since limbs left as triggers would fall through the ground. The
    // loop below then sets the colliders to the state wanted.
    if (ragdollTriggerActive) enableOrDisableRagdollTriggerState(false, "");
    if (!state) searchClosestBodyPart();
    if (!state) {
        // The push comes first; when it is shorter than about 0.00001, the character's own speed
        // over 1.75 takes its place. A result that is not finite gives way to the camera's
        // direction, so no NaN reaches the physics.
        damageVelocity = damageDirection * extraForceOnRagdoll;
        if (damageVelocity.sqrMagnitude() < 9.9999994e-11f) damageVelocity = playerVelocity / 1.75f;
        if (!isFinite(damageVelocity)) damageVelocity = cameraForward();
    }
    const int defaultLayer = LayerMask::nameToLayer("Default");
    const int ignoreRaycast = LayerMask::nameToLayer("Ignore Raycast");
    const size_t count = colliderBodyParts.size();
    for (size_t i = 0; i < count; ++i) {
        Collider* collider = colliderBodyParts[i].get();
        // Collider i and body i are taken as one limb, so the two lists must keep the same order.
        // The body list may be shorter.
        Rigidbody* rb = i < rigidbodyBodyParts.size() ? rigidbodyBodyParts[i].get() : nullptr;
        // A collider without a body is not switched; it just stops colliding with the main
        // collider.
        if (!rb) {
            if (collider)
                if (Collider* own = mainCollider.get())
                    engine::Physics::ignoreCollision(*own, *collider);
            continue;
        }
        // Has to come before the velocities below, because a kinematic body takes none.
        rb->setIsKinematic(state);
        if (collider) collider->setEnabled(!state);
        // The override against gravity wins when both are set; with neither, each body keeps its
        // own setting.
        if (overrideNotUseGraviytOnRagdollActive)
            rb->setUseGravity(false);
        else if (overrideUseGraviytOnRagdollActive)
            rb->setUseGravity(true);
        if (collider) {
            SceneObject& part = collider->sceneObject();
            if (usedByAI) {
                // A fallen computer-run character keeps its limb tags, as it is expected to stand
                // up again. Otherwise limp limbs take the configured tag and lose it when they
                // turn kinematic.
                if (playerState != healthState::fallen) {
                    if (state) {
                        part.setTag("Untagged");
                        continue;
                    }
                    if (!tagForColliders.empty()) part.setTag(tagForColliders);
                }
            } else if (forceRegularLayerState || state) {
                // A limp player's limbs move to the Ignore Raycast layer unless the regular layer
                // was asked for; back under animation they return to Default.
                part.setLayer(defaultLayer);
                if (state) continue;
            } else {
                part.setLayer(ignoreRaycast);
            }
        }
        if (!state && applyForceOnRagdollActive) {
            // A starting speed for a fallen body's limbs, which the choices below may overwrite.
            // Moving at 3.5 m/s, each limb starts at 2 m/s.
            if (playerState == healthState::fallen) rb->setVelocity(playerVelocity / 1.75f);
            // A full push gives each limb half the force. Otherwise the limb nearest the damage
            // takes all of it and, on a dead body, the rest keep the character's own motion.
            if (pushAllBodyParts)
                rb->setVelocity(damageDirection * extraForceOnRagdoll * 0.5f);
            else if (rb == closestPart.get())
                rb->setVelocity(damageVelocity);
            else if (playerState == healthState::dead)
                rb->setVelocity(playerVelocity / 1.75f);
        }
    }
    // Both requests hold for one switch and are cleared here, whichever way it went.
    pushAllBodyParts = false;
    forceRegularLayerState = false;
}

void ragdollActivator::setTransitionToRagdoll() {
    engine::Animator* animator = mainAnimator.get();
    SceneObject* body = inUse(currentCharacterBody, characterBody);
    Transform* hips = getRootMotion();
    // The body leaves the character keeping its world pose, turned to its heading only; the
    // bones keep the animated pose the physics starts from.
    if (body) {
        body->transform().setParent(nullptr);
        body->transform().setRotation(headingOnly(body->transform().rotation()));
    }
    if (hips) {
        // The world pose is saved because the parent changes below, and is set again afterwards so
        // the hips do not jump.
        const Vector3 p = hips->position();
        const Quaternion q = hips->rotation();
        hips->setParent(nullptr);
        if (Transform* parent = limpParent()) hips->setParent(parent);
        hips->setPositionAndRotation(p, q);
    }
    // The limbs get their velocities while the hips already hang from their limp parent.
    setKinematic(false);
    if (animator) {
        animator->update(0.1f);
        // An animator left running would overwrite the bones that physics now moves.
        animator->setEnabled(false);
    }
    currentState = ragdollState::ragdolled;
    previouslyRagdolled = true;
    enterDeathStates(true);
    // The main collider stays off while the root trails the hips; setPlayerToRegularState switches
    // it on again.
    if (Collider* own = mainCollider.get()) own->setEnabled(false);
    // Starts the short time in which setImpactReceivedInfo ignores blows.
    lastTimeRagdolled = engine::Time::time();
}

void ragdollActivator::enableOrDisableRagdoll(bool value) {
    if (value) {
        // A body halfway through getting up can go limp again, from whatever pose the blend has
        // reached.
        if (currentState == ragdollState::animated || currentState == ragdollState::blendToAnim) {
            // A body that died while already limp needs no new switch, just the tag for its limbs.
            setTransitionToRagdoll();
        } else if (currentState == ragdollState::ragdolled &&
                   (playerState == healthState::dead || healthSaysDead())) {
            if (!tagForColliders.empty())
                for (const Ref<Collider>& c : colliderBodyParts)
                    if (Collider* collider = c.get())
                        collider->sceneObject().setTag(tagForColliders);
        }
        return;
    }
    // Asking an animated or blending body to leave the limp state changes nothing.
    if (currentState == ragdollState::ragdolled) startBlendToAnimation();
}

void ragdollActivator::enableOrDisableRagdollGravityState(bool state) {
    for (const Ref<Rigidbody>& b : rigidbodyBodyParts)
        if (Rigidbody* rb = b.get()) rb->setUseGravity(state);
}

void ragdollActivator::setVelocityToRagdollInDirection(Vector3 forceDirection) {
    // Sets the velocity outright, so whatever motion the limbs had is lost.
    for (const Ref<Rigidbody>& b : rigidbodyBodyParts)
        if (Rigidbody* rb = b.get()) rb->setVelocity(forceDirection);
}

void ragdollActivator::enableOrDisableRagdollTriggerState(bool state, const std::string& newLayer) {
    // A dead body refuses trigger mode, but leaving it is always allowed.
    if (state && playerState == healthState::dead) return;
    // With an empty name the index is -1 and the limbs keep their layers.
    const int layerIndex = newLayer.empty() ? -1 : LayerMask::nameToLayer(newLayer);
    const int defaultLayer = LayerMask::nameToLayer("Default");
    for (const Ref<Collider>& c : colliderBodyParts) {
        Collider* collider = c.get();
        if (!collider) continue;
        // Leaving trigger mode also turns the colliders off and restores the Default layer, which
        // is how limbs are kept under animation.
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
    for (const Ref<Collider>& c : colliderBodyParts)
        if (Collider* own = c.get())
            for (Collider* other : colliderList)
                if (other) engine::Physics::ignoreCollision(*own, *other);
}

void ragdollActivator::setImpactReceivedInfo(Vector3 impactVelocity, Collider* impactCollider) {
    if (!ragdollCanReceiveDamageOnImpact || currentState != ragdollState::ragdolled) return;
    // Limbs knocking against each other are not blows from outside.
    for (const Ref<Collider>& c : colliderBodyParts)
        if (c.get() == impactCollider) return;
    const float now = engine::Time::time();
    // Contacts just after going limp are ignored, so the fall's own first jolts do no harm.
    if (now <= lastTimeRagdolled + minTimeToReceiveDamageOnImpact) return;
    const float speed = impactVelocity.magnitude();
    if (speed <= minVelocityToReceiveDamageOnImpact) return;
    // Keeps one tumble from charging damage at every contact: a new blow counts only after the set
    // pause.
    if (now <= lastTimeDamageOnImpact + minTimToReceiveImpactDamageAgain) return;
    if (health* h = healthManager.get())
        h->takeConstantDamage(speed * receiveDamageOnImpactMultiplier);
    lastTimeDamageOnImpact = now;
}

// ---- Each frame ----

bool ragdollActivator::fallenBodyRests() const {
    Rigidbody* hips = getHipsRigidbody();
    // Without a hips body there is no motion to wait for, so the body counts as resting.
    if (!hips) return true;
    if (hips->velocity().magnitude() >= maxVelocityToGetUp) return false;
    // The camera must also have come within 1 unit of the hips. Without a camera the speed alone
    // decides.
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
        bool rests = false;
        // The ray starts 1 m above the hips, so the ground may lie up to 1.7 m below them.
        if (hips)
            rests = engine::Physics::raycast(hips->position() + Vector3::up(), Vector3::down(),
                                             2.7f, layer);
        if (rests)
            if (Rigidbody* hipsBody = getHipsRigidbody())
                rests = hipsBody->velocity().magnitude() < maxVelocityToGetUp;
        if (rests && hips)
            if (const playerCamera* camera = cameraManager.get())
                rests = (camera->transform().position() - hips->position()).magnitude() <= 1;
        // Either flag lets the menu timer run while the body is still moving or in the air.
        onGround = rests || ignoreIfRagdollOnGroundToShowDeathMenu ||
                   ignoreIfRagdollOnGroundToShowDeathMenuOnNextDeath;
        // The timer pauses when the body starts moving again and later goes on from where it
        // stood.
        if (deadMenuTimer > 0 && (onGround || !checkPlayerOnGroundToGetUp)) {
            deadMenuTimer -= dt;
            if (deadMenuTimer < 0 && !deathEventSent) {
                // Marked before the event is raised, so the event fires once per death; die clears
                // the mark.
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
        if (usedByAI) setEnabled(false);
    }

    // A fallen body gets up once it has rested for its timer; a sedated one sleeps first.
    if (playerState == healthState::fallen && currentState == ragdollState::ragdolled &&
        sedateActive) {
        const health* h = healthManager.get();
        // Damage counts when it came after the sedation began and either health allows waking or
        // the sleep was meant to last until damage.
        const bool woken = h && h->lastDamageTime > lastTimeSedated &&
                           (h->awakeOnDamageIfSedated || sedateUntilReceiveDamageState);
        // The duration is ignored in the until-damaged mode. Ending the sleep does not stand the
        // body up; from the next frame the branch below counts its timer.
        if (woken ||
            (!sedateUntilReceiveDamageState && now > lastTimeSedated + currentSedateDuration))
            stopSedateStateCoroutine();
    } else if (playerState == healthState::fallen && currentState == ragdollState::ragdolled) {
        onGround = fallenBodyRests();
        if (!checkGetUpPaused && onGround) {
            // The custom time takes the place of the regular timer and drops its flag when it runs
            // out, so the next fall is timed normally.
            if (usedCustomGetUpTimeActive) {
                if (customGetUpTime > 0) {
                    customGetUpTime -= dt;
                    if (customGetUpTime <= 0) {
                        usedCustomGetUpTimeActive = false;
                        // A character that died while lying there stays down as dead.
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
        // Keeps the root with the body, so code that looks for the character finds it where it
        // lies.
        transform().setPosition(hips->position());
        if (Rigidbody* hipsBody = getHipsRigidbody()) {
            Vector3 v = hipsBody->velocity();
            // Just the downward part is limited: with a cap of 50, a fall of -80 becomes -50 while
            // sideways and upward motion stay.
            if (v.y <= -maxRagdollVelocity) {
                v.y = -maxRagdollVelocity;
                hipsBody->setVelocity(v);
            }
        }
    }

    // Control returns `getUpDelay` seconds after the get-up started.
    if (currentState == ragdollState::animated && enableBehaviour) {
        // The flags stay up for half a second, long enough for the animator to enter the get-up
        // state, and then drop so it does not start again.
        if (now > lastTimeStateEnabled + 0.5f)
            if (engine::Animator* animator = mainAnimator.get()) {
                animator->setBool(getUpFromBellyAnimatorName, false);
                animator->setBool(getUpFromBackAnimatorName, false);
            }
        if (now > lastTimeStateEnabled + getUpDelay) returnControl();
    }
}

void ragdollActivator::returnControl() {
    // Undoes enterDeathStates and the blocks set by die and damageToFall, part by part.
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
    // Stops update from calling this again on the next frame.
    enableBehaviour = false;
    canMove = true;
    // A computer-run character lost its tag when it died; standing again it is found again.
    if (usedByAI && !originalTag.empty()) sceneObject().setTag(originalTag);
    // Raised after controller, input and camera work again, so listeners meet a character that can
    // act.
    eventOnExitRagdoll.invoke();
    previouslyRagdolled = false;
    // Refresh the main collider so contacts it lost while off are found again.
    if (Collider* own = mainCollider.get()) {
        own->setEnabled(false);
        own->setEnabled(true);
    }
}

// ---- Getting up ----

void ragdollActivator::startBlendToAnimation() {
    // Physics stops first, so the bones hold still while their pose is stored.
    setKinematic(true);
    for (bodyPart& part : bodyParts)
        if (Transform* t = part.transform.get()) {
            // The pose is stored in world space, so it stays right when the root and the parents
            // move below.
            part.storedPosition = t->position();
            part.storedRotation = t->rotation();
        }
    ragdollingEndTime = engine::Time::time();
    Transform* hips = getRootMotion();
    // Bones that hang under the root go back there at once: the animator finds them by their
    // path below it. The body that carried them while limp returns under the centre of mass.
    if (!bodyCarriesSkeleton()) {
        if (hips)
            if (SceneObject* s = skeleton.get()) hips->setParent(&s->transform());
        if (SceneObject* body = inUse(currentCharacterBody, characterBody)) {
            Transform* centre = playerCOM.get();
            body->transform().setParent(centre ? centre : &transform());
            body->transform().setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        }
    }
    if (engine::Animator* animator = mainAnimator.get()) animator->setEnabled(true);
    // Speed the root had before the fall must not carry it off when it stands up.
    if (Rigidbody* own = mainRigidbody.get()) own->setVelocity(Vector3::zero());
    setPlayerRotationOnGetUp();
    currentState = ragdollState::blendToAnim;
    Vector3 feet;
    int feetFound = 0;
    // The mean of the feet and the head show which way the body lies. They are read before the
    // animator poses the bones again; alignRootWithRagdoll later compares them with the animated
    // pose.
    for (const Ref<Transform>& foot : {leftFootTransform, rightFootTransform})
        if (Transform* f = foot.get()) {
            feet = feet + f->position();
            ++feetFound;
        }
    ragdolledFeetPosition = feetFound ? feet / float(feetFound) : Vector3::zero();
    ragdolledHeadPosition = headTransform ? headTransform->position() : Vector3::zero();
    ragdolledHipPosition = hips ? hips->position() : Vector3::zero();
    setGetUpAnimatorState();
}

void ragdollActivator::setPlayerRotationOnGetUp() {
    SceneObject* body = inUse(currentCharacterBody, characterBody);
    // When body and root are the same object there is no separate heading to copy.
    if (!body || &body->transform() == &transform()) return;
    transform().setRotation(headingOnly(body->transform().rotation()));
}

void ragdollActivator::alignRootWithRagdoll() {
    Transform* hips = getRootMotion();
    Transform* carrier = poseCarrier();
    if (!hips || !carrier) return;
    // Shifts the carrier by the gap between lying and animated hips. With lying hips at (5, 0.2,
    // 3), animated ones at (5.4, 0.9, 3) and the carrier at (5, 0, 3), the result is (4.6, -0.7,
    // 3).
    Vector3 matched = carrier->position() + (ragdolledHipPosition - hips->position());
    // The animated hips may stand higher than the lying ones: the root keeps to the ground
    // below, the highest surface within reach that is not part of the character itself.
    float height = matched.y;
    const Vector3 up = transform().up();
    SceneObject* body = inUse(currentCharacterBody, characterBody);
    // The ray covers 1 m above the matched point to 0.7 m below it. In the example above it meets
    // a floor at 0, which lifts the height from -0.7 to 0.
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(matched + up, -up, 1.7f, layer)) {
        Collider* c = hit.collider.get();
        if (!c) continue;
        const Transform& t = c->transform();
        // The character's own colliders would otherwise pass for ground and lift it onto itself.
        if (t.isChildOf(transform()) || (body && t.isChildOf(body->transform()))) continue;
        height = std::fmax(height, hit.point.y);
    }
    matched.y = height;
    carrier->setPosition(matched);
    // Then the carrier turns from the animated facing to the lying body's.
    if (headTransform && (leftFootTransform || rightFootTransform)) {
        // Measured again after the shift, now on the animated pose.
        Vector3 feet;
        int found = 0;
        for (const Ref<Transform>& foot : {leftFootTransform, rightFootTransform})
            if (Transform* f = foot.get()) {
                feet = feet + f->position();
                ++found;
            }
        const Vector3 animated = flatDirection(headTransform->position() - feet / float(found));
        const Vector3 lying = flatDirection(ragdolledHeadPosition - ragdolledFeetPosition);
        carrier->setRotation(carrier->rotation() * headingTurn(animated, lying));
    }
    setPlayerRotationOnGetUp();
}

void ragdollActivator::lateUpdate() {
    if (currentState != ragdollState::blendToAnim) return;
    const float now = engine::Time::time();
    // The root is matched only during the first moments; after that it stands still and just the
    // bones blend.
    if (now <= ragdollingEndTime + mecanimToGetUpTransitionTime) alignRootWithRagdoll();
    // The animated pose takes over from the ragdoll's last pose over the blend time.
    const float t =
        ragdollToMecanimBlendTime > 0
            ? (now - ragdollingEndTime - mecanimToGetUpTransitionTime) / ragdollToMecanimBlendTime
            : 1;
    // The share of the lying pose, held between 0 and 1. With an end at 10 s, a transition of 0.05
    // s and a blend of 0.5 s, it is 1 until 10.05, one half at 10.3 and 0 from 10.55.
    const float amount = 1 - std::fmin(std::fmax(t, 0.0f), 1.0f);
    Transform* hips = getRootMotion();
    for (const bodyPart& part : bodyParts) {
        Transform* bone = part.transform.get();
        if (!bone) continue;
        // The hips alone blend their position; the other bones keep their distance to their
        // parents and need just the rotation.
        if (bone == hips)
            bone->setPosition(Vector3::lerp(bone->position(), part.storedPosition, amount));
        bone->setRotation(Quaternion::slerp(bone->rotation(), part.storedRotation, amount));
    }
    // The steps below run once, on the frame that shows the plain animated pose.
    if (amount > 0) return;
    setPlayerRotationOnGetUp();
    // The bones are animated now, but control waits until update has seen `getUpDelay` pass.
    setPlayerToRegularState();
    currentState = ragdollState::animated;
    if (playerState != healthState::alive) playerState = healthState::alive;
}

void ragdollActivator::setPlayerToRegularState() {
    SceneObject* body = inUse(currentCharacterBody, characterBody);
    if (body && &body->transform() != &transform()) {
        Transform* centre = playerCOM.get();
        if (!centre) centre = &transform();
        // After a regular blend the body may already hang under the centre, and then nothing
        // moves.
        if (body->transform().parent() != centre) {
            // The root goes to the body before taking it back, otherwise zeroing the local
            // position would make the body jump.
            transform().setPosition(body->transform().position());
            body->transform().setParent(centre);
            body->transform().setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        }
    }
    if (Collider* own = mainCollider.get()) {
        own->setEnabled(false);
        own->setEnabled(true);
    }
    // Starts the wait that ends in returnControl; the time at the end of this method is its
    // beginning.
    enableBehaviour = true;
    if (playerCamera* camera = cameraManager.get())
        camera->death(false, typeOfDeath == deathType::ragdoll);
    lastTimeStateEnabled = engine::Time::time();
}

void ragdollActivator::reviveHealthAndTag() {
    if (health* h = healthManager.get(); h && h->isDead()) {
        // Up only during the resurrect call, so code run from within it can tell that the revival
        // began here.
        revivingHealth = true;
        h->resurrect();
        revivingHealth = false;
    }
    if (usedByAI && !originalTag.empty()) sceneObject().setTag(originalTag);
}

void ragdollActivator::setGetUpAnimatorState() {
    engine::Animator* animator = mainAnimator.get();
    // With the pause set, the choice of get-up animation is left to others.
    if (!animator || pauseAnimatorStatesToGetUp) return;
    bool belly = false;
    if (Transform* chest = chestMountPoint()) {
        // The chest's mount point faces out of the chest: turned away from the character's up
        // (over 90 degrees), the body lies on its belly.
        const playerController* controller = playerControllerManager.get();
        const Vector3 normal = controller ? controller->getCurrentNormal() : transform().up();
        const Vector3 chestUp = chest->up();
        // A zero vector has no angle, so in that case the body counts as lying on its back.
        belly = chestUp != Vector3::zero() && normal != Vector3::zero() &&
                Vector3::angle(chestUp, normal) > 90;
    } else if (Transform* hips = getRootMotion()) {
        // Without a chest point the hips' up axis is judged against the world's vertical, not the
        // surface normal.
        belly = hips->up().y > 0;
    }
    animator->setBool(belly ? getUpFromBellyAnimatorName : getUpFromBackAnimatorName, true);
}

void ragdollActivator::getUp() {
    if (activateQuickGetUpInsteadOfRegularGetUp) {
        // The quick way is used once; the next time the regular one applies again.
        activateQuickGetUpInsteadOfRegularGetUp = false;
        quickGetUp();
        return;
    }
    // Health is revived before the state turns alive, so the two agree when the steps below run.
    reviveHealthAndTag();
    playerState = healthState::alive;
    onGround = false;
    if (Collider* own = mainCollider.get()) own->setIsTrigger(false);
    const bool firstPerson = firstPersonActive();
    engine::Animator* animator = mainAnimator.get();
    if (currentState != ragdollState::animated) {
        // The limp body blends back into animation; control returns after the blend.
        if (typeOfDeath == deathType::mecanim && animator)
            animator->setBool(deathAnimatorName, false);
        enableOrDisableRagdoll(false);
    } else if (firstPerson) {
        returnControl();
    } else {
        // An animated death (also the ragdoll type on a body without ragdoll parts, which
        // would otherwise never stand up) gets up on the animator.
        if (animator) {
            animator->setBool(deathAnimatorName, false);
            animator->setBool(useGetUpFromBellyAfterDeathActive ? getUpFromBellyAnimatorName
                                                                : getUpFromBackAnimatorName,
                              true);
        }
        enableBehaviour = true;
        lastTimeStateEnabled = engine::Time::time();
    }
    // A later fall without a push then starts from the character's own speed, not from this old
    // direction.
    damageDirection = Vector3::zero();
    ignoreIfRagdollOnGroundToShowDeathMenuOnNextDeath = false;
}

void ragdollActivator::quickGetUp() {
    reviveHealthAndTag();
    Transform* hips = getRootMotion();
    // The root stands where the hips lie, and the bones go back under the animated body.
    if (currentState != ragdollState::animated && hips) {
        // Noted before the parents change, because moving the body may move the hips with it. The
        // ray starts half a metre higher and reaches 2.5 m below the hips; when it finds no ground
        // the root stands at hip height.
        Vector3 stand = hips->position();
        engine::RaycastHit hit;
        if (engine::Physics::raycast(stand + Vector3::up() * 0.5f, Vector3::down(), hit, 3, layer))
            stand = hit.point;
        // The bodies turn kinematic before the bones are moved by hand, or physics would go on
        // pulling at them.
        setKinematic(true);
        if (SceneObject* s = skeleton.get()) hips->setParent(&s->transform());
        setPlayerRotationOnGetUp();
        SceneObject* body = inUse(currentCharacterBody, characterBody);
        if (body && &body->transform() != &transform()) {
            Transform* centre = playerCOM.get();
            body->transform().setParent(centre ? centre : &transform());
            body->transform().setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        }
        transform().setPosition(stand);
        // Clears the offset gathered while limp, now that the root has been placed.
        hips->setLocalPosition(Vector3::zero());
    }
    if (engine::Animator* animator = mainAnimator.get()) animator->setEnabled(true);
    // No blend here: the state turns animated at once, and update returns control after the usual
    // delay.
    setPlayerToRegularState();
    currentState = ragdollState::animated;
    playerState = healthState::alive;
    onGround = false;
    // Gravity comes back immediately instead of waiting for returnControl.
    if (gravitySystem* gravity = gravityManager.get()) gravity->death(false);
    if (engine::Animator* animator = mainAnimator.get())
        animator->setBool(deathAnimatorName, false);
    damageDirection = Vector3::zero();
    ignoreIfRagdollOnGroundToShowDeathMenuOnNextDeath = false;
}

// ---- Sedation ----

engine::Task ragdollActivator::sedate(float delay, bool untilDamaged, float duration) {
    // With no delay the task does not wait here and the fall comes at once.
    if (delay > 0) co_await engine::waitForSeconds(delay);
    sedateUntilReceiveDamageState = untilDamaged;
    currentSedateDuration = duration;
    lastTimeSedated = engine::Time::time();
    // Set before the fall so update treats the body as asleep from its first limp frame. On a body
    // already fallen damageToFall does nothing, and the sedation still takes hold.
    sedateActive = true;
    damageToFall();
    // A character that cannot fall here (first person, no ragdoll) is not left asleep on its
    // feet with a sedation nothing would end.
    if (playerState == healthState::alive) {
        sedateActive = sedateUntilReceiveDamageState = false;
        co_return;
    }
    if (health* h = healthManager.get()) {
        // Health gets its own copy of the flags; stopSedateStateCoroutine clears both copies
        // together.
        h->sedateActive = true;
        h->sedateUntilReceiveDamageState = sedateUntilReceiveDamageState;
    }
}

void ragdollActivator::sedateCharacter(float sedateDelay, bool sedateUntilReceiveDamage,
                                       float sedateDuration) {
    // A sedation still waiting out its delay is dropped, so the newest request is the one that
    // counts.
    stopTask(sedateCoroutine);
    // Already asleep: the new sedation applies at once, and the body is already down.
    const bool asleep = sedateActive;
    sedateCoroutine =
        startTask(sedate(asleep ? 0 : sedateDelay, sedateUntilReceiveDamage, sedateDuration));
}

void ragdollActivator::stopSedateStateCoroutine() {
    // Also cancels a sedation that has not begun. The body stays down, and the fallen timer in
    // update gets it up.
    stopTask(sedateCoroutine);
    sedateActive = false;
    sedateUntilReceiveDamageState = false;
    if (health* h = healthManager.get()) {
        h->sedateActive = false;
        h->sedateUntilReceiveDamageState = false;
    }
}

void ragdollActivator::setcheckToGetUpState() {
    // A computer-run character gets up at once the regular way; a player with the forced option
    // takes the quick way.
    if (usedByAI || forceQuickGetUpOnCharacter) {
        if (usedByAI)
            getUp();
        else
            quickGetUp();
        return;
    }
    // Only a limp body has the fallen timer that stands it up; an animated one gets up now.
    if (currentState != ragdollState::ragdolled) {
        getUp();
        return;
    }
    // A dead but limp player becomes a fallen one with 0.3 s to wait, so update stands it up after
    // it has rested that long.
    playerState = healthState::fallen;
    deadMenuTimer = 0.3f;
    if (health* h = healthManager.get(); h && h->isDead()) {
        // Health is revived now, not at getUp, which will then find it alive and skip its own
        // revival.
        revivingHealth = true;
        h->resurrect();
        revivingHealth = false;
    }
}

// ---- Setters ----

void ragdollActivator::setCheckGetUpPausedState(bool state) {
    checkGetUpPaused = state;
    // Ending the pause gives the body its full rest time again; disabledCheckGetUpPaused goes on
    // with what was left.
    if (!state) deadMenuTimer = timeToGetUp;
}

void ragdollActivator::disabledCheckGetUpPaused() {
    checkGetUpPaused = false;
}

void ragdollActivator::setIgnoreIfRagdollOnGroundToShowDeathMenuOnNextDeathState(bool state) {
    // Refused while dead because it is meant for the death after this one; getting up clears it.
    if (playerState != healthState::dead) ignoreIfRagdollOnGroundToShowDeathMenuOnNextDeath = state;
}

// ---- Pooled computer-run characters ----

void ragdollActivator::setCharacterBodyParentOut() {
    if (SceneObject* body = inUse(currentCharacterBody, characterBody))
        body->transform().setParent(nullptr);
}

void ragdollActivator::setCharacterBodyActiveState(bool state) {
    SceneObject* body = characterBody.get();
    // Skips the call when nothing would change.
    if (body && body->activeSelf() != state) body->setActive(state);
}

void ragdollActivator::setModelAndSkeletonParentInsideCharacter() {
    // An upright character has its parts in place, so only a dead or fallen one is put back
    // together.
    if (playerState != healthState::dead && playerState != healthState::fallen) return;
    SceneObject* body = inUse(currentCharacterBody, characterBody);
    Transform* centre = playerCOM.get();
    // A body already under the centre counts as done, and the hips are not touched either.
    if (!body || !centre || body->transform().parent() == centre) return;
    body->transform().setParent(centre);
    Transform* hips = inUse(currentRootMotion, rootMotion);
    // The hips go back under the skeleton, where the animator looks for them by path.
    if (SceneObject* skeletonObject = skeleton.get(); hips && skeletonObject)
        hips->setParent(&skeletonObject->transform());
}
