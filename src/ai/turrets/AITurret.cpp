/*
 * Runs a turret frame by frame: while alive it aims and fires at the spotted target or sweeps when
 * idle, then handles being carried and player control. The AI and the controlling player go
 * through the same lootAtTurretTarget and shootWeapon, sharing timer, currentRotationSpeed and the
 * weapon entry marked as current. Selecting a weapon marks that entry and sets the firing
 * interval, so it belongs before shooting. Gradual turns run as tasks alongside update(), and
 * setDeathState hands later frames over to fading and removing the pieces.
 */
#include "src/ai/turrets/AITurret.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "src/ai/turrets/manageAITarget.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/behaviours/visual/simpleAnimationSystem.h"
#include "src/powers/remoteControl/overrideInputManager.h"

using engine::Quaternion;
using engine::Time;

// Built once on first use and shared by all turrets. It starts from the Behaviour table so the
// inherited entries stay available beside the ones added here.
const engine::MessageTable* AITurret::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setOnSpottedState", &AITurret::setOnSpottedState)
            .add("cancelCheckSuspectTurret", &AITurret::cancelCheckSuspectTurret)
            .add("setReducedVelocity", &AITurret::setReducedVelocity)
            .add("setNormalVelocity", &AITurret::setNormalVelocity)
            .add("inputSetNextOrPreviousWeapon", &AITurret::inputSetNextOrPreviousWeapon)
            .add("inputSetWeaponsState", &AITurret::inputSetWeaponsState)
            .add("inputSetShootState", &AITurret::inputSetShootState);
    return &table;
}

void AITurret::start() {
    firstFrameSetUp();
}

// Called from both start() and update(), so whichever comes first does the work and the flag makes
// later calls harmless to the chosen weapon and speeds.
void AITurret::firstFrameSetUp() {
    if (firstFrameDone) return;
    firstFrameDone = true;
    locatedEnemyAudioElement.clip = locatedEnemy;
    if (audioSource) locatedEnemyAudioElement.audioSource = audioSource;
    currentWeaponName = defaultWeaponActiveName;
    // Only a name is picked here; activateWeapon later selects it. The result is used directly as
    // an index, so range() has to leave out its upper bound: three weapons allow 0, 1 and 2. The
    // empty check keeps the list from being indexed when it has no entries.
    if (randomWeaponAtStart && !turretWeaponInfoList.empty())
        currentWeaponName =
            turretWeaponInfoList[engine::Random::range(
                                     0, static_cast<int>(turretWeaponInfoList.size()))]
                .Name;
    if (!turretAttacker) turretAttacker = &sceneObject();
    currentRotationSpeed = orignalRotationSpeed = rotationSpeed;
}

void AITurret::update() {
    if (!firstFrameDone) firstFrameSetUp();
    if (dead) {
        updateDeadState();
        return;
    }
    // A paused target skips both aiming and the idle sweep, which keeps the AI from turning the
    // turret against a controlling player.
    manageAITarget* target = targetManager.get();
    if (target && !target->paused) {
        if (target->onSpotted) {
            // placeToShoot wins over the enemy's own transform. With neither set the pointer is
            // null, and lootAtTurretTarget then leaves the turret as it is.
            lootAtTurretTarget(target->placeToShoot   ? target->placeToShoot.get()
                               : target->enemyToShoot ? &target->enemyToShoot->transform()
                                                      : nullptr);
            shootWeapon(target->enemyToShoot.get(),
                        target->placeToShoot   ? target->placeToShoot.get()
                        : target->enemyToShoot ? &target->enemyToShoot->transform()
                                               : nullptr,
                        true);
        } else if (!target->checkingThreat) {
            // The idle sweep: the base turns about its own vertical axis.
            if (SceneObject* base = rotatingBase.get())
                base->transform().rotate(Vector3::up() *
                                         (currentRotationSpeed * 3 * Time::deltaTime()));
        }
    }
    // These two run whether or not a target exists or is paused, because player control has to
    // work while the AI is held.
    updateCarriedState();
    updatePlayerControl();
}

// Two independent ways lead to removal, the finished fade and the elapsed wait time, and whichever
// comes first destroys the turret.
void AITurret::updateDeadState() {
    if (fadePiecesOnDeath) {
        // Stays true when no piece has a material left to fade, so an empty rendererParts ends in
        // removal on the first dead frame.
        bool allClear = true;
        for (const Ref<engine::Renderer>& r : rendererParts) {
            engine::Renderer* piece = r.get();
            if (!piece) continue;
            if (engine::Material* m = piece->material()) {
                engine::Color c = m->color();
                // fadePiecesSpeed is a duration in seconds, so a larger value fades more slowly:
                // with 5, an alpha of 1 loses 0.2 per second and reaches 0 after 5 seconds.
                c.a = std::max(0.0f, c.a - Time::deltaTime() / fadePiecesSpeed);
                m->setColor(c);
                if (c.a > 0) allClear = false;
            }
        }
        if (allClear) {
            destroy(&sceneObject());
            return;
        }
    }
    // A wait time of zero or less turns timed removal off.
    if (destroyPiecesWaitTime > 0 && Time::time() > lastTimeTurretDestroyed + destroyPiecesWaitTime)
        destroy(&sceneObject());
}

// The body's freezeRotation flag doubles as the memory of the previous state. Seeing untaggedName
// freezes rotation and starts levelling once, and losing that tag unfreezes it and arms
// kinematicActive, which makes the turret look for ground to settle on.
void AITurret::updateCarriedState() {
    engine::Rigidbody* body = mainRigidbody.get();
    if (sceneObject().compareTag(untaggedName)) {
        if (body && !body->isKinematic() && !body->freezeRotation()) {
            body->setFreezeRotation(true);
            rotateElement(&sceneObject());
        }
    } else if (body && body->freezeRotation()) {
        body->setFreezeRotation(false);
        kinematicActive = true;
    }
    if (!kinematicActive) return;
    engine::RaycastHit hit;
    // Settling needs a surface within 1.2 units below, a body still driven by physics and no
    // artificialObjectGravity on the object. Until all hold, kinematicActive stays set and the ray
    // is cast again next frame.
    if (engine::Physics::raycast(transform().position(), -Vector3::up(), hit, 1.2f, layerForGravity,
                                 engine::QueryTriggerInteraction::Ignore) &&
        body && !body->isKinematic() && !sceneObject().getComponent<artificialObjectGravity>()) {
        // Stopping the earlier task first keeps two settling moves from writing the same
        // transform.
        stopTask(rotateToSurfaceTask);
        rotateToSurfaceTask = startTask(rotateToSurface(hit.point, hit.normal));
    }
}

void AITurret::updatePlayerControl() {
    if (!controlOverriden) return;
    Transform* eye = rayCastPosition ? &rayCastPosition->transform() : nullptr;
    if (shootingWeapons && eye) {
        engine::RaycastHit hit;
        // Cleared before the ray so that a miss leaves no enemy from an earlier frame.
        currentEnemyToShoot = nullptr;
        if (engine::Physics::raycast(eye->position(), eye->forward(), hit, 1e30f, layer,
                                     engine::QueryTriggerInteraction::Ignore))
            if (engine::Collider* c = hit.collider.get()) currentEnemyToShoot = &c->sceneObject();
        // Passing false for checkAim lets the player's shots go off wherever the eye points.
        shootWeapon(currentEnemyToShoot.get(), overridePositionToLook.get(), false);
    }
    if (!eye) return;
    Quaternion wanted = eye->rotation();
    if (useCustomInputCameraDirection) {
        if (Transform* camera = currentCameraTransformDirection.get())
            wanted = Quaternion::lookRotation(camera->forward(), Vector3::up());
    } else if (overrideInputManager* input = overrideInput.get()) {
        const Vector2 axis = input->getCustomMovementAxis();
        currentLookAngle.x += axis.x * inputRotationSpeed;
        // Pitch is limited while heading turns freely. With a range of -30 to 40, a pitch of 38
        // and a step of +5 gives 43, which is held at 40. std::clamp requires rangeAngleX.x to be
        // no greater than rangeAngleX.y.
        currentLookAngle.y = std::clamp(currentLookAngle.y - axis.y * inputRotationSpeed,
                                        rangeAngleX.x, rangeAngleX.y);
        // Heading about world up is multiplied on the left of pitch, so pitch acts about the
        // already turned sideways axis and the view gains no roll.
        wanted = Quaternion::angleAxis(currentLookAngle.x, Vector3::up()) *
                 Quaternion::angleAxis(currentLookAngle.y, Vector3::right());
    }
    eye->setRotation(Quaternion::slerp(eye->rotation(), wanted,
                                       Time::deltaTime() * raycastPositionRotationSpeed));
    // The base and head follow overridePositionToLook, not the eye's rotation directly.
    lootAtTurretTarget(overridePositionToLook.get());
}

// Splits the aim between two parts: the base turns only about the turret's up axis, while the head
// also tilts towards the target.
void AITurret::lootAtTurretTarget(Transform* targetTransform) {
    if (!targetTransform) return;
    const Vector3 up = transform().up();
    // Used as a slerp fraction, so each frame covers part of the remaining angle and the turn
    // slows near the target: speed 10 at 0.02 seconds per frame closes a fifth of it.
    const float factor = currentRotationSpeed * Time::deltaTime();
    if (SceneObject* base = rotatingBase.get()) {
        Vector3 d = targetTransform->position() - base->transform().position();
        // Removes the part of the direction along up. With up (0,1,0), an offset of (3,4,0) has
        // dot 4 and becomes (3,0,0), so height never tips the base.
        d = d - up * Vector3::dot(d, up);
        // A target straight above or below leaves almost nothing in the plane; zero then marks
        // that there is no heading, and the base keeps its rotation.
        d = d.magnitude() < 0.00001f ? Vector3::zero() : d.normalized();
        if (d.sqrMagnitude() > 0)
            base->transform().setRotation(Quaternion::slerp(
                base->transform().rotation(), Quaternion::lookRotation(d, up), factor));
    }
    if (SceneObject* h = head.get()) {
        const Vector3 d = targetTransform->position() - h->transform().position();
        // A look rotation needs a direction, so a target practically at the head's own position is
        // skipped.
        if (d.sqrMagnitude() > 1e-10f)
            h->transform().setRotation(Quaternion::slerp(h->transform().rotation(),
                                                         Quaternion::lookRotation(d, up), factor));
    }
}

// Called every frame while firing is wanted. It collects time in timer and releases a shot once
// shootTimerLimit is reached; enemy matters only when checkAim is true.
void AITurret::shootWeapon(SceneObject* enemy, Transform* targetPoint, bool checkAim) {
    turretWeaponInfo* weapon = getCurrentTurretWeaponInfo();
    // Without a weapon, or without the start delay enabled, firing time may build up immediately;
    // otherwise it waits until the delay since activateWeapon has passed.
    const bool started =
        !weapon || !weapon->useWaitTimeToStartShootAfterActivation ||
        Time::time() > lastTimeWeaponsActivated + weapon->waitTimeToStartShootAfterActivation;
    bool onTarget = !checkAim;
    if (checkAim && rayCastPosition) {
        const Transform& eye = rayCastPosition->transform();
        engine::RaycastHit hit;
        if (engine::Physics::raycast(eye.position(), eye.forward(), hit, 1e30f, layer,
                                     engine::QueryTriggerInteraction::Ignore))
            if (engine::Collider* c = hit.collider.get(); c && enemy)
                onTarget =
                    &c->sceneObject() == enemy || c->transform().isChildOf(enemy->transform());
    }
    // Losing the aim pauses the timer without clearing it, so time already collected counts once
    // the aim returns. A speedMultiplier of 0.5 doubles the time between shots.
    if (started && onTarget) timer += Time::deltaTime() * speedMultiplier;
    if (!weapon) return;
    if (weapon->weaponLookAtTarget && targetPoint)
        if (Transform* w = weapon->weaponLookAtTargetTransform.get()) {
            const Vector3 d = targetPoint->position() - w->position();
            if (d.sqrMagnitude() > 1e-10f)
                w->setRotation(Quaternion::slerp(w->rotation(), Quaternion::lookRotation(d),
                                                 currentRotationSpeed * Time::deltaTime()));
        }
    if (timer < shootTimerLimit) return;
    // Time beyond the limit is dropped, so shots fall on whole frames: a limit of 0.1 with
    // 0.04-second frames fires at 0.12.
    timer = 0;
    ++shotsFired;
    if (weapon->useSimpleWeaponSystem)
        if (simpleWeaponSystem* shooter = weapon->mainSimpleWeaponSystem.get())
            shooter->shootWeapon(true);
}

// ---- weapons ----

void AITurret::setOnSpottedState(bool state) {
    if (state) {
        activateWeapon();
        return;
    }
    // Losing the target also eases the head back to its rest pose before the weapon is put away.
    rotateElement(head.get());
    deactivateCurrentWeapon();
}

// The time stamped here starts both the optional delay in shootWeapon and the 0.6-second hold in
// inputSetShootState.
void AITurret::activateWeapon() {
    Trelvik::Audio::AudioPlayer::PlayOneShot(&locatedEnemyAudioElement, &sceneObject(),
                                             engine::Random::range(0.8f, 1.2f));
    setCurrentTurretWeapon(currentWeaponName);
    lastTimeWeaponsActivated = Time::time();
}

// Makes the first entry with this name current and switches off any other current one. An unknown
// name returns before anything changes, so the previous weapon stays selected.
void AITurret::setCurrentTurretWeapon(const std::string& weaponName) {
    const auto chosen =
        std::find_if(turretWeaponInfoList.begin(), turretWeaponInfoList.end(),
                     [&weaponName](const turretWeaponInfo& w) { return w.Name == weaponName; });
    if (chosen == turretWeaponInfoList.end()) return;
    for (turretWeaponInfo& w : turretWeaponInfoList) {
        // The chosen entry is skipped, so selecting the current weapon again does not first play
        // its deactivation.
        if (&w == &*chosen || !w.isCurrentWeapon) continue;
        w.isCurrentWeapon = false;
        if (w.useEventOnSelectWeapon) w.eventOnDeactivateWeapon.invoke();
        if (SceneObject* o = w.weaponObject.get()) o->setActive(false);
        if (w.useWeaponActivateAnimation)
            if (simpleAnimationSystem* a = w.weaponActivationAnimationSystem.get())
                a->playBackwardAnimation();
    }
    turretWeaponInfo& w = *chosen;
    w.isCurrentWeapon = true;
    if (w.useEventOnSelectWeapon) w.eventOnActivateWeapon.invoke();
    if (SceneObject* o = w.weaponObject.get()) o->setActive(true);
    if (w.useWeaponActivateAnimation)
        if (simpleAnimationSystem* a = w.weaponActivationAnimationSystem.get())
            a->playForwardAnimation();
    if (useGeneralLayerToDamage)
        if (simpleWeaponSystem* shooter = w.mainSimpleWeaponSystem.get())
            shooter->setTargetToDamageLayer(layerToDamage);
    // Name, index and firing interval are updated together; weapon cycling relies on the index,
    // and activateWeapon on the name.
    currentWeaponName = w.Name;
    currentWeaponIndex = static_cast<int>(chosen - turretWeaponInfoList.begin());
    shootTimerLimit = w.fireRate;
    weaponInfoAssigned = true;
}

// Puts the weapon away but leaves isCurrentWeapon and currentWeaponName alone, so a later
// activateWeapon brings the same weapon back.
void AITurret::deactivateCurrentWeapon() {
    turretWeaponInfo* w = getCurrentTurretWeaponInfo();
    if (!w) return;
    if (w->useEventOnSelectWeapon) w->eventOnDeactivateWeapon.invoke();
    if (SceneObject* o = w->weaponObject.get()) o->setActive(false);
    if (w->useSimpleWeaponSystem)
        if (simpleWeaponSystem* shooter = w->mainSimpleWeaponSystem.get())
            shooter->shootWeapon(false);
    if (w->useWeaponActivateAnimation)
        if (simpleAnimationSystem* a = w->weaponActivationAnimationSystem.get())
            a->playBackwardAnimation();
}

// An index out of range is ignored. A valid one is turned into a name and looked up again, so
// names must be distinct for each index to reach its own entry.
void AITurret::setWeapon(int index) {
    if (index >= 0 && index < static_cast<int>(turretWeaponInfoList.size()))
        setCurrentTurretWeapon(turretWeaponInfoList[index].Name);
}

void AITurret::setRandomWeapon() {
    if (!turretWeaponInfoList.empty())
        setWeapon(engine::Random::range(0, static_cast<int>(turretWeaponInfoList.size())));
}

void AITurret::chooseNextWeapon() {
    const int count = static_cast<int>(turretWeaponInfoList.size());
    if (count == 0) return;
    // Wraps at the end: with three weapons, index 2 would become 3 and goes to 0 instead.
    currentWeaponIndex = currentWeaponIndex + 1 >= count ? 0 : currentWeaponIndex + 1;
    setWeapon(currentWeaponIndex);
    // Has to follow setWeapon, because activateWeapon selects by currentWeaponName, which
    // setWeapon has just changed.
    activateWeapon();
}

void AITurret::choosePreviousWeapon() {
    const int count = static_cast<int>(turretWeaponInfoList.size());
    if (count == 0) return;
    // Wraps the other way: from index 0 of three weapons it goes to 2.
    currentWeaponIndex = currentWeaponIndex - 1 < 0 ? count - 1 : currentWeaponIndex - 1;
    setWeapon(currentWeaponIndex);
    activateWeapon();
}

void AITurret::enableOrDisableWeapons(bool state) {
    weaponsActive = state;
    state ? activateWeapon() : deactivateCurrentWeapon();
}

void AITurret::inputSetShootState(bool state) {
    // After an activation at 10.0 seconds, a request at 10.5 is dropped and one at 10.7 is taken.
    if (weaponsActive && Time::time() > lastTimeWeaponsActivated + 0.6f) shootingWeapons = state;
}

// ---- player control ----

void AITurret::overrideTurretControlState(bool state) {
    // Repeating the present state changes nothing, so the look angles are not reset in the middle
    // of control.
    if (state == controlOverriden) return;
    manageAITarget* target = targetManager.get();
    if (state) {
        if (rayCastPosition) {
            const Vector3 e = rayCastPosition->transform().eulerAngles();
            // Starts the player's look from where the eye already points; x holds the heading and
            // y the pitch, the reverse of the Euler order.
            currentLookAngle = Vector2(e.y, e.x);
        }
        controlOverriden = true;
        if (target) target->pauseAI(true);
        currentRotationSpeed = overrideRotationSpeed;
    } else {
        currentLookAngle = Vector2();
        shootingWeapons = controlOverriden = false;
        if (target) target->pauseAI(false);
        currentRotationSpeed = rotationSpeed;
        rotateElement(head.get());
        // The eye, turned on its own under control, comes back in line with the head: its aim
        // check against a spotted target would otherwise miss him for good.
        rotateElement(rayCastPosition.get());
        deactivateCurrentWeapon();
    }
    // A delayed release still pending is cancelled on a change of control, so it cannot end a
    // later takeover.
    stopDisableOverrideAfterDelayCoroutine();
    // Must come after controlOverriden is set, since that flag decides which camera the weapons
    // get.
    updateWeaponsCamera();
}

void AITurret::setNewCurrentCameraTransformDirection(Transform* t) {
    currentCameraTransformDirection = t;
    // A camera given while already controlled (the flying turret gives it after taking over)
    // reaches the weapons at once.
    if (controlOverriden) updateWeaponsCamera();
}

void AITurret::updateWeaponsCamera() {
    // While controlled the weapons aim along the controller's camera, else along their own.
    Transform* camera = controlOverriden ? currentCameraTransformDirection.get() : nullptr;
    // Every weapon is given the camera, not just the current one, so switching weapons under
    // control keeps the same aim.
    for (turretWeaponInfo& w : turretWeaponInfoList)
        if (simpleWeaponSystem* shooter = w.mainSimpleWeaponSystem.get())
            shooter->setCustommainCameraTransform(camera);
}

void AITurret::disableOverrideAfterDelay(float delaySeconds) {
    if (!sceneObject().activeInHierarchy()) return;
    // A new request replaces a pending one, so the delay counts from the latest call.
    stopDisableOverrideAfterDelayCoroutine();
    disableOverrideTask = startTask(disableOverrideAfterDelayTask(delaySeconds));
}

void AITurret::stopDisableOverrideAfterDelayCoroutine() {
    stopTask(disableOverrideTask);
}

engine::Task AITurret::disableOverrideAfterDelayTask(float delaySeconds) {
    co_await engine::waitForSecondsRealtime(delaySeconds);
    overrideTurretControlState(false);
}

// The same value replaces the turning speed and becomes the multiplier for the firing timer and
// rotateElementTask. At 0, the timer gains nothing and a levelling turn stays where it is.
void AITurret::setReducedVelocity(float value) {
    currentRotationSpeed = speedMultiplier = value;
}

void AITurret::setNormalVelocity() {
    speedMultiplier = 1;
    currentRotationSpeed = rotationSpeed;
}

// ---- timed moves ----

void AITurret::rotateElement(SceneObject* element) {
    if (element) restTasks.push_back(startTask(rotateElementTask(&element->transform())));
}

// Eases an element to its parent's orientation over about a third of a second at multiplier 1. The
// Ref is taken by value, so it lives in the coroutine across suspensions.
engine::Task AITurret::rotateElementTask(Ref<Transform> element) {
    if (!element) co_return;
    const Vector3 along = Vector3::cross(element->right(), Vector3::up());
    Quaternion wanted = along.sqrMagnitude() > 1e-10f
                            ? Quaternion::lookRotation(along, Vector3::up())
                            : Quaternion::identity();
    // The look direction is horizontal, so the rotation holds only a turn about up, and dropping y
    // removes it. A heading of 90 degrees, (0, 0.707, 0, 0.707), becomes (0, 0, 0, 0.707) and
    // normalizes to no rotation.
    wanted.y = 0;
    wanted = wanted.normalized();
    const Quaternion from = element->localRotation();
    for (float t = 0; t < 1;) {
        // Capping at 1 makes the last step land exactly on the wanted rotation.
        t = std::min(1.0f, t + Time::deltaTime() * 3 * speedMultiplier);
        // Checked again on each pass because the element may be destroyed while the task waits for
        // the next frame.
        if (!element) co_return;
        element->setLocalRotation(Quaternion::slerp(from, wanted, t));
        co_await engine::nextFrame();
    }
}

engine::Task AITurret::rotateToSurface(Vector3 point, Vector3 normal) {
    // Cleared at once so that updateCarriedState stops looking for ground while this move runs.
    kinematicActive = false;
    if (engine::Rigidbody* body = mainRigidbody.get()) {
        body->setUseGravity(true);
        // A kinematic body is not moved by forces, so physics does not compete with the positions
        // written below.
        body->setIsKinematic(true);
    }
    // Crossing the right axis with the normal gives a forward direction lying in the surface, so
    // the turret takes on the slope and roughly keeps its heading.
    const Vector3 along = Vector3::cross(transform().right(), normal);
    const Quaternion wanted = Quaternion::lookRotation(along, normal);
    const Quaternion from = transform().rotation();
    const Vector3 goal = point + transform().up() * 0.5f;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + Time::deltaTime() * 3);
        transform().setRotation(Quaternion::slerp(from, wanted, t));
        // Here t is the largest distance per frame, not a fraction: steps grow as 0.05, 0.10, 0.15
        // at 60 frames per second and never pass the goal.
        transform().setPosition(Vector3::moveTowards(transform().position(), goal, t));
        co_await engine::nextFrame();
    }
    // Reached only when the move runs to its end; a stopped task leaves the layer unchanged.
    sceneObject().setLayer(0);
}

// ---- death ----

void AITurret::setDeathState() {
    deactivateCurrentWeapon();
    dead = true;
    // Starting point for the destroyPiecesWaitTime countdown in updateDeadState.
    lastTimeTurretDestroyed = Time::time();
    const int scanner = engine::LayerMask::nameToLayer("Scanner");
    const int ignoreRaycast = engine::LayerMask::nameToLayer("Ignore Raycast");
    const Vector3 blast = transform().position() + transform().up();
    // The children are gathered before the loop because reparenting changes the hierarchy being
    // walked. The root is left out, as it stays the parent of the pieces.
    std::vector<Transform*> parts;
    for (Transform* t : sceneObject().getComponentsInChildren<Transform>())
        if (t != &transform()) parts.push_back(t);
    for (Transform* t : parts) {
        SceneObject& piece = t->sceneObject();
        engine::Renderer* renderer = piece.getComponent<engine::Renderer>();
        // Children without a renderer, or on the Scanner layer, do not become debris; they only
        // lose their collider.
        if (!renderer || piece.layer() == scanner) {
            if (auto* c = piece.getComponent<engine::Collider>()) c->setEnabled(false);
            continue;
        }
        if (fadePiecesOnDeath) {
            // updateDeadState fades exactly the renderers collected here.
            rendererParts.push_back(renderer);
            if (engine::Material* m = renderer->material(); m && transparent)
                m->setShader(transparent.get());
        }
        // Attaching each piece directly to the root frees it from its former parent's motion, yet
        // destroying the root still removes it.
        t->setParent(&transform());
        // A negative number means the layer name is not defined, and the piece then keeps its
        // layer.
        if (ignoreRaycast >= 0) piece.setLayer(ignoreRaycast);
        engine::Rigidbody* body = piece.getComponent<engine::Rigidbody>();
        // An existing body is reused, so a piece that already has one does not get a second.
        if (!body) body = &piece.addComponent<engine::Rigidbody>();
        if (!piece.getComponent<engine::Collider>()) piece.addComponent<engine::BoxCollider>();
        if (addForceToTurretPiecesOnDeath)
            body->addExplosionForce(forceAmountToPieces, blast, radiusAmountToPieces, 3);
    }
}
