// The throw: the weapon handed over by the attack runner, the throw input, the preparation task,
// the flight one physics step at a time, and what happens where the weapon arrives.
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/slicing/sliceSystem.h"
#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/objectToFollowOnThrowMeleeWeapon.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/powers/meters/staminaSystem.h"

using engine::Debug;
using engine::Physics;
using engine::RaycastHit;
using engine::Time;

namespace {

// Directions shorter than this normalise to zero.
Vector3 safeNormalized(Vector3 v) {
    // The cut-off avoids dividing by a length near zero, for example when the weapon already sits
    // on its target. Callers that build a rotation from the result must test for zero first, as
    // flightStep and flightCoroutine do.
    return v.magnitude() < 0.00001f ? Vector3::zero() : v.normalized();
}

bool contains(const std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const Ref<SceneObject>& r) { return r.get() == object; });
}

// A hit whose collider is gone gives null, so callers test the result before they read components
// from it.
SceneObject* hitObject(const RaycastHit& hit) {
    if (engine::Collider* c = hit.collider.get()) return &c->sceneObject();
    return nullptr;
}

}  // namespace

const engine::MessageTable* meleeCombatThrowReturnWeaponSystem::messageTable() const {
    // The table is built once, on the first call, starting from the base class's entries. Messages
    // are found by these strings, so a renamed method can keep its entry but a renamed entry cuts
    // off whoever sends the old name.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputThrowOrReturnObject",
                 &meleeCombatThrowReturnWeaponSystem::inputThrowOrReturnObject)
            .add("inputPressDownThrowObject",
                 &meleeCombatThrowReturnWeaponSystem::inputPressDownThrowObject)
            .add("inputPressUpThrowObject",
                 &meleeCombatThrowReturnWeaponSystem::inputPressUpThrowObject)
            .add("inputActivateTeleport",
                 &meleeCombatThrowReturnWeaponSystem::inputActivateTeleport)
            .add("continueThrowObject", &meleeCombatThrowReturnWeaponSystem::continueThrowObject)
            .add("setThrowObjectEnabledState",
                 &meleeCombatThrowReturnWeaponSystem::setThrowObjectEnabledState)
            .add("setReturnObjectEnabledState",
                 &meleeCombatThrowReturnWeaponSystem::setReturnObjectEnabledState);
    return &table;
}

void meleeCombatThrowReturnWeaponSystem::start() {
    // The player has to be settled first, because the lookups below search that object for their
    // components. References that are already assigned are kept.
    if (!player) player = &sceneObject();
    if (!mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem = player->getComponent<grabbedObjectMeleeAttackSystem>();
    if (!mainPlayerController) mainPlayerController = player->getComponent<playerController>();
    if (!mainGrabObjects) mainGrabObjects = player->getComponent<grabObjects>();
    if (!mainStaminaSystem) mainStaminaSystem = player->getComponent<staminaSystem>();
    if (!mainSliceSystem) mainSliceSystem = player->getComponent<sliceSystem>();
    // With no hand point assigned, an empty child of the player stands in for it, so the reference
    // is set from here on.
    if (!handPositionReference) {
        SceneObject& point =
            SceneObject::create("Thrown Weapon Hand Position", &player->transform());
        handPositionReference = &point.transform();
    }
    locatedAudioElement.clip = soundOnTargetLocatedOnHoldThrowWeapon;
    locatedAudioElement.audioSource = mainAudioSource;
}

// ---- small helpers ----

bool meleeCombatThrowReturnWeaponSystem::runnerActive() const {
    // True means that both the runner and the weapon exist and the runner is carrying something.
    // inputThrowOrReturnObject relies on this when it reads the runner without a null test of its
    // own.
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    return runner && runner->grabbedObjectMeleeAttackEnabled && runner->carryingObject &&
           currentWeapon;
}
bool meleeCombatThrowReturnWeaponSystem::runnerAttackInProcess() const {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    return runner && runner->attackInProcess;
}
bool meleeCombatThrowReturnWeaponSystem::runnerBlockActive() const {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    return runner && runner->blockActive;
}
bool meleeCombatThrowReturnWeaponSystem::runnerCuttingModeActive() const {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    return runner && runner->cuttingModeActive;
}
bool meleeCombatThrowReturnWeaponSystem::runnerCanUseWeaponsInput() const {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    return runner && runner->canUseWeaponsInput();
}
bool meleeCombatThrowReturnWeaponSystem::playerOnGround() const {
    const playerController* controller = mainPlayerController.get();
    // A character without a controller counts as grounded, so the ground condition on throwing
    // does not block it.
    return !controller || controller->isPlayerOnGround();
}

void meleeCombatThrowReturnWeaponSystem::debugPrint(const std::string& text) const {
    if (showDebugPrint) Debug::log(text, this);
}

bool meleeCombatThrowReturnWeaponSystem::isPlayerObject(const SceneObject* object) const {
    const SceneObject* self = player.get();
    if (!object || !self) return false;
    // The walk goes up through the parents, so a collider on a hand or another child of the player
    // counts as the player. A null object, or no player, gives false.
    for (const Transform* t = &object->transform(); t; t = t->parent())
        if (&t->sceneObject() == self) return true;
    return false;
}

// `objectThrown` lives here, on the runner, on the controller and on the weapon.
void meleeCombatThrowReturnWeaponSystem::setThrownEverywhere(bool state) {
    // The copies have to change together: throwObject and inputThrowOrReturnObject choose by the
    // local one, while setNewGrabPhysicalObjectMeleeAttackSystem reads the weapon's.
    objectThrown = state;
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->objectThrown = state;
    if (playerController* controller = mainPlayerController.get())
        controller->setPlayerMeleeWeaponThrownState(state);
    if (grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get())
        weapon->setObjectThrownState(state);
}

void meleeCombatThrowReturnWeaponSystem::setObjectThrownState(bool state) {
    // This changes the copies here and on the runner and leaves those on the controller and the
    // weapon as they are. Callers that also need the controller changed do that themselves.
    objectThrown = state;
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->objectThrown = state;
}

void meleeCombatThrowReturnWeaponSystem::setShieldOnArm(bool state) {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (runner && runner->shieldActive) runner->setShieldParentState(state);
}

void meleeCombatThrowReturnWeaponSystem::strikeObject(SceneObject* object) {
    if (hitCombat* trigger = currentHitCombat.get()) trigger->checkObjectDetected(object, false);
}

// The push of an object flown through: the direction times the multiplier, at most 6 long.
void meleeCombatThrowReturnWeaponSystem::sendPush(SceneObject* object, Vector3 direction,
                                                  const std::string& messageName,
                                                  float multiplier) {
    if (!object || messageName.empty()) return;
    // A negative multiplier becomes 0 and a large one is capped: -2 gives 0, 4 stays 4 and 9 gives
    // 6. At 0 the message is still sent, with a zero vector.
    const float amount = std::clamp(multiplier, 0.0f, 6.0f);
    object->sendMessage(messageName, direction * amount,
                        engine::SendMessageOptions::DontRequireReceiver);
}

void meleeCombatThrowReturnWeaponSystem::cutWithWeaponValues() {
    sliceSystem* slicer = mainSliceSystem.get();
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    if (!slicer || !weapon) return;
    // The slicer belongs to the character, not to the weapon, so this weapon's box, transforms and
    // plane points are loaded before each cut. The values and the external flag must be in place
    // when activateCut runs.
    slicer->setCustomCutTransformValues(
        weapon->cutOverlapBoxSize, weapon->cutPositionTransform.get(),
        weapon->cutDirectionTransform.get(), weapon->planeDefiner1.get(),
        weapon->planeDefiner2.get(), weapon->planeDefiner3.get());
    slicer->currentSliceActivatedExternally = true;
    slicer->activateCut();
}

void meleeCombatThrowReturnWeaponSystem::resetHitCombatForces() {
    // Clears the direction and amounts that a throw put on the hit trigger, so that later hits by
    // the same trigger do not carry the throw's force.
    if (hitCombat* trigger = currentHitCombat.get()) {
        trigger->setCustomForceDirection(Vector3::zero());
        trigger->setCustomForceAmount(0);
        trigger->setCustomForceToVehiclesMultiplier(0);
    }
}

// ---- the weapon in hand ----

void meleeCombatThrowReturnWeaponSystem::setNewGrabPhysicalObjectMeleeAttackSystem(
    grabPhysicalObjectMeleeAttackSystem* weapon) {
    currentWeapon = weapon;
    // A null weapon leaves the other cached handles as they were; clearing them is the work of
    // removeGrabPhysicalObjectMeleeAttackSystem.
    if (!weapon) return;
    currentWeaponTransform = &weapon->transform();
    currentWeaponRigidbody = weapon->sceneObject().getComponent<engine::Rigidbody>();
    objectRotationPoint = weapon->objectRotationPoint;
    objectRotationPointParent = weapon->objectRotationPointParent;
    // recentrePivot needs the pivot's parent for its offsets, so a weapon that names none gets the
    // pivot's current parent. It is read here, before a flight starts.
    if (!objectRotationPointParent && objectRotationPoint)
        objectRotationPointParent = objectRotationPoint->parent();
    currentDualWield = weapon->mainDualWieldMeleeWeaponObjectSystem;
    currentHitCombat = weapon->getMainHitCombat();
    raycastCheckTransfrom = weapon->raycastCheckTransfrom;
    currentGrabPhysicalObjectSystem =
        weapon->sceneObject().getComponent<grabPhysicalObjectSystem>();
    // A weapon left stuck somewhere and taken again comes back from where it was grabbed.
    if (weapon->isObjectThrown()) {
        // The flag must be true before the input call below, since that call picks return over
        // throw by it. The input's own conditions still apply, so nothing comes back unless the
        // runner is already active with this weapon.
        setObjectThrownState(true);
        surfaceNotFound = true;
        if (grabPhysicalObjectSystem* physical = currentGrabPhysicalObjectSystem.get())
            weapon->transform().setPosition(physical->lastPositionBeforeGrabbed);
        inputThrowOrReturnObject();
    }
}

void meleeCombatThrowReturnWeaponSystem::stopThrowStateOnRemoveMeleeWeapon() {
    // The preparation sets objectThrown when it begins, so a weapon removed before it has left the
    // hand also has its tasks stopped and its drop event raised.
    if (objectThrown) {
        stopTask(throwCoroutine);
        stopTask(returnCoroutine);
        stopTask(settleCoroutine);
        eventOnDropObjectWhenIsThrown.invoke();
    }
    // The flags are cleared whether or not a throw was running. The weapon's own thrown flag is
    // not touched here, and it is the one read when a weapon is taken up again.
    setObjectThrownState(false);
    if (playerController* controller = mainPlayerController.get())
        controller->setPlayerMeleeWeaponThrownState(false);
    returningThrownObject = false;
    objectThrownTravellingToTarget = false;
}

void meleeCombatThrowReturnWeaponSystem::removeGrabPhysicalObjectMeleeAttackSystem() {
    // A flight in progress notices this through its currentWeapon test and ends without arriving.
    // The handles go together, so no later step mixes parts of two weapons.
    currentWeapon = nullptr;
    currentWeaponTransform = nullptr;
    currentWeaponRigidbody = nullptr;
    currentGrabPhysicalObjectSystem = nullptr;
    currentHitCombat = nullptr;
    objectRotationPoint = nullptr;
    objectRotationPointParent = nullptr;
    currentDualWield = nullptr;
    raycastCheckTransfrom = nullptr;
    cancelHoldToThrowMeleeWeapon();
}

void meleeCombatThrowReturnWeaponSystem::setNewGrabPhysicalObjectSystem(
    grabPhysicalObjectSystem* newSystem) {
    currentGrabPhysicalObjectSystem = newSystem;
}

void meleeCombatThrowReturnWeaponSystem::cancelThrowObject() {
    // Preparation and flight share this one handle, so stopping it ends whichever is running. The
    // flags are then taken back in all their copies and an active shield returns to the arm.
    stopTask(throwCoroutine);
    setThrownEverywhere(false);
    setShieldOnArm(true);
    cancelHoldToThrowMeleeWeapon();
    debugPrint("cancel throw object");
}

void meleeCombatThrowReturnWeaponSystem::setThrowObjectEnabledState(bool state) {
    throwObjectEnabled = state;
    debugPrint(std::string("throw object enabled ") + (state ? "true" : "false"));
}

// ---- input ----

void meleeCombatThrowReturnWeaponSystem::inputThrowOrReturnObject() {
    // These conditions guard throw and return alike, and also the calls made from code when a
    // weapon is taken up again or arrives. A paused action, a raised block or a runner that
    // refuses weapon input ends it here.
    if (!runnerActive() || throwWeaponActionPaused || !runnerCanUseWeaponsInput() ||
        runnerBlockActive())
        return;
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // Empty stamina blocks the input only while stamina costs something. With a general multiplier
    // of 0 a throw is free, so the pause is ignored.
    if (throwObjectInputPausedForStamina && runner->generalStaminaUseMultiplier > 0) {
        debugPrint("not enough stamina");
        return;
    }
    if (runnerAttackInProcess()) return;
    // One input serves both directions, chosen by objectThrown. The ground condition applies to
    // throwing alone, so a thrown weapon can be called back in mid-air.
    if (objectThrown)
        returnObject();
    else if (playerOnGround() || !playerOnGroundToActivateThrow)
        throwObject();
}

// ---- throw ----

void meleeCombatThrowReturnWeaponSystem::throwObject() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    // A throw starts only from rest: not while the weapon is out, on its way back or used for
    // cutting, and not for a weapon that cannot be thrown.
    if (!throwObjectEnabled || objectThrown || returningThrownObject || runnerCuttingModeActive() ||
        !weapon || !weapon->canThrowObject)
        return;
    stopTask(throwCoroutine);
    throwCoroutine = startTask(throwObjectCoroutine());
}

void meleeCombatThrowReturnWeaponSystem::calculateThrowDirectionInfo() {
    Transform* camera = mainCameraTransform.get();
    // Without a camera the aim comes from the player's own position and forward direction.
    if (!camera) camera = &player->transform();
    currentThrowObjectDirection = camera->forward();
    RaycastHit hit;
    cameraHitOnThrow = Physics::raycast(camera->position(), camera->forward(), hit,
                                        Physics::infinity, throwObjectsLayerToCheck.value);
    // The hit point is kept as well as the direction because the weapon starts from the hand, not
    // from the camera. flightCoroutine aims again from the weapon to this point and uses the plain
    // forward direction if nothing was hit. The old point survives a miss, so it must be read only
    // when cameraHitOnThrow is true.
    if (cameraHitOnThrow) cameraHitPointOnThrow = hit.point;
}

engine::Task meleeCombatThrowReturnWeaponSystem::throwObjectCoroutine() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    playerController* controller = mainPlayerController.get();
    if (!weapon || !runner) co_return;
    // Set before the first wait, so from here on another input is taken as a request to return and
    // throwObject refuses a second start.
    setThrownEverywhere(true);
    if (disableDropObjectWhenThrownOrReturning)
        if (grabObjects* grab = mainGrabObjects.get()) grab->grabObjectsInputPaused = true;
    // Stamina is charged for the first throw of a chain and not for the hops between listed
    // targets. A cost of 10 with a general multiplier of 0.5 takes 5.
    if (!settingNextTargetFromListToTrack && useStaminaOnThrowObjectEnabled)
        if (staminaSystem* stamina = mainStaminaSystem.get())
            stamina->activeStaminaStateWithCustomAmount(
                throwObjectStaminaState,
                staminaToUseOnThrowObject * runner->generalStaminaUseMultiplier,
                customRefillStaminaDelayAfterThrow);
    surfaceDetected = false;
    surfaceNotFound = false;
    if (grabObjects* grab = mainGrabObjects.get())
        grab->setGrabbedObjectClonnedColliderEnabledState(false);
    if (!settingNextTargetFromListToTrack) {
        if (weapon->useThrowActionName && controller)
            controller->activateCustomAction(weapon->throwActionName);
        // While a target list is being worked through, objectToFollow was already chosen by
        // whoever set the list up, so the search below must not overwrite it.
        if (!targetListToTrackActive) {
            objectToFollow = nullptr;
            objectToFollowFound = false;
            if (checkIfObjectToFollowOnThrowMeleeWeapon) {
                // The target the character is already looking at wins over the camera ray. The ray
                // counts only if the object it hits has a follow component that names a main
                // object; otherwise the weapon flies without homing.
                if (controller && controller->isPlayerLookingAtTarget() &&
                    controller->getCurrentTargetToLook()) {
                    objectToFollow = controller->getCurrentTargetToLook();
                    objectToFollowFound = true;
                } else if (Transform* camera = mainCameraTransform.get()) {
                    RaycastHit hit;
                    if (Physics::raycast(camera->position(), camera->forward(), hit,
                                         Physics::infinity, throwObjectsLayerToCheck.value))
                        if (SceneObject* o = hitObject(hit))
                            if (auto* follow = o->getComponent<objectToFollowOnThrowMeleeWeapon>())
                                if (Transform* main = follow->getMainObjectToFollow()) {
                                    objectToFollow = main;
                                    objectToFollowFound = true;
                                }
                }
            }
        }
    }
    // The quick throw flies straight to the aimed surface and takes the character there.
    quickThrowActive = weapon->throwWeaponQuicklyAndTeleportIfSurfaceFound;
    surfaceToQuicklyTeleportLocated = false;
    quickTeleportSurface = nullptr;
    if (quickThrowActive) {
        if (Transform* camera = mainCameraTransform.get()) {
            RaycastHit hit;
            bool found = Physics::raycast(camera->position(), camera->forward(), hit,
                                          Physics::infinity, throwObjectsLayerToCheck.value);
            // A camera behind the character may hit the character first. The ray is then cast once
            // more, from 0.01 past that hit, to find what lies beyond.
            if (found && isPlayerObject(hitObject(hit)))
                found = Physics::raycast(hit.point + camera->forward() * 0.01f, camera->forward(),
                                         hit, Physics::infinity, throwObjectsLayerToCheck.value);
            if (found) {
                surfaceToQuicklyTeleportLocated = true;
                quickTeleportPoint = hit.point;
                quickTeleportSurface = hitObject(hit);
                const float mass = currentWeaponRigidbody ? currentWeaponRigidbody->mass() : 1;
                const float speed =
                    mass * weapon->throwSpeed * weapon->extraSpeedOnThrowWeaponQuicklyAndTeleport;
                // Estimates the flight time to the aimed point, shortened by 7 percent so that
                // flightStep ends the flight slightly early. With mass 1, throw speed 20 and extra
                // speed 3 the speed is 60, so a point 30 away gives 30 / 60 * 0.93 = 0.465
                // seconds. A speed of 0 gives 0 instead of a division by zero.
                timeToReachSurfaceOnQuickTeleport =
                    speed > 0 ? Vector3::distance(hit.point, player->transform().position()) /
                                    speed * 0.93f
                              : 0;
                if (SceneObject* s = quickTeleportSurface.get())
                    if (auto* info = s->getComponent<meleeAttackSurfaceInfo>())
                        if (info->disableInstaTeleportOnThisSurface) {
                            // A surface that refuses the teleport turns this into an ordinary
                            // throw. Both flags go, which also takes away the extra push applied
                            // in flightCoroutine.
                            quickThrowActive = false;
                            surfaceToQuicklyTeleportLocated = false;
                        }
            }
        }
    }
    setShieldOnArm(false);
    continueObjecThrowActivated = false;
    teleportDistanceOffset = 0;
    teleportPosition = Vector3::zero();
    throwDirectionCalculated = false;
    // The aim is fixed now, before the throw animation can move a camera that follows the body.
    // Otherwise flightCoroutine works it out at the moment of release.
    if ((controller && controller->isFullBodyAwarenessActive()) ||
        calculateThrowDirectionBeforeThrowAnimationEnabled) {
        calculateThrowDirectionInfo();
        throwDirectionCalculated = true;
    }
    co_await engine::NextFrame{};
    // A hop to the next target or a weapon with a delay goes on by itself. With no delay the task
    // ends here, and the flight begins when continueThrowObject arrives as a message. Nothing may
    // follow this call, because it stops the task it is made from.
    if (settingNextTargetFromListToTrack || weapon->delayToThrowObject > 0) continueThrowObject();
}

void meleeCombatThrowReturnWeaponSystem::continueThrowObject() {
    // The flight takes over the preparation's handle, so the preparation is stopped first and
    // cancelThrowObject needs to know only one task.
    stopTask(throwCoroutine);
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (runner && runner->grabbedObjectMeleeAttackEnabled && currentWeapon) {
        throwCoroutine = startTask(flightCoroutine());
        return;
    }
    // The weapon or the runner's attack mode went away during the preparation, so there is nothing
    // to launch and the thrown state is withdrawn here, on the runner and on the controller.
    setObjectThrownState(false);
    if (playerController* controller = mainPlayerController.get())
        controller->setPlayerMeleeWeaponThrownState(false);
}

engine::Task meleeCombatThrowReturnWeaponSystem::flightCoroutine() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    playerController* controller = mainPlayerController.get();
    if (!weapon || !runner) co_return;
    objectThrownTravellingToTarget = true;
    continueObjecThrowActivated = true;
    ignoreRigidbodiesOnThrow = weapon->ignoreRigidbodiesOnThrowWeapon;
    // The list records the bodies already struck while flying through them. It is emptied at the
    // start of such a flight, so a body can be struck again by the next one.
    if (ignoreRigidbodiesOnThrow) detectedObjectsOnThrow.clear();
    ignoreAttachToLocatedObject = weapon->ignoreAttachToLocatedObjectOnThrow;
    objectDetectedOnFlight = false;
    // The second half of a dual weapon is hidden while the main one is away. This happens before
    // the delay below, so it disappears ahead of the release.
    if (runner->isDualWieldWeapon)
        if (dualWieldMeleeWeaponObjectSystem* second = currentDualWield.get())
            second->sceneObject().setActive(false);
    if (weapon->delayToThrowObject > 0) co_await engine::WaitForSeconds{weapon->delayToThrowObject};

    weapon->checkEventOnThrow(true);
    // For the grab profile a throw counts as a drop: the earlier strafe mode comes back if the
    // profile asks for it, the strafe ID goes to 0 and the profile's drop event is raised.
    if (grabbedObjectMeleeAttackSystem::grabbedWeaponInfo* profile =
            runner->getCurrentGrabbedWeaponInfo()) {
        if (profile->setPreviousStrafeModeOnDropObject && controller)
            controller->activateOrDeactivateStrafeMode(weapon->previousStrafeMode);
        if (controller) controller->setCurrentStrafeIDValue(0);
        if (profile->useEventsOnGrabDropObject) profile->eventOnDropObject.invoke();
    } else if (controller) {
        controller->setCurrentStrafeIDValue(0);
    }
    if (useEventsOnThrowReturnObject) eventOnThrowObject.invoke();

    Transform& weaponTransform = weapon->transform();
    // The weapon leaves the hand's hierarchy and its body becomes dynamic before any force is
    // added, since a kinematic body does not respond to forces. Gravity is off, so the path stays
    // straight unless the down force or homing bends it.
    weaponTransform.setParent(nullptr, true);
    engine::Rigidbody* body = currentWeaponRigidbody.get();
    if (body) {
        body->setUseGravity(false);
        body->setIsKinematic(false);
    }
    if (!throwDirectionCalculated) calculateThrowDirectionInfo();
    // Corrects for the distance between camera and hand. With the camera at (0, 2, 0), the aimed
    // point at (0, 2, 10) and the weapon at (1, 1, 0), the direction is (-1, 1, 10) normalised
    // instead of (0, 0, 1).
    if (cameraHitOnThrow)
        currentThrowObjectDirection = safeNormalized(
            cameraHitPointOnThrow - (body ? body->position() : weaponTransform.position()));
    if (body) {
        float push = body->mass() * weapon->throwSpeed;
        if (surfaceToQuicklyTeleportLocated)
            push *= weapon->extraSpeedOnThrowWeaponQuicklyAndTeleport;
        body->addForce(currentThrowObjectDirection * push, throwObjectsForceMode);
    }
    useDownForce = weapon->useDownForceOnWeaponTravel;
    downForce = weapon->downForceOnWeaponTravel;
    surfaceDetecetedOnObjectThrown = nullptr;
    lastTimeObjectThrown = Time::time();
    capsuleCastRadius = weapon->capsuleCastRadius;
    capsuleCastDistance = weapon->capsuleCastDistance;
    throwObjectWithRotation = weapon->throwObjectWithRotation;
    returnObjectWithRotation = weapon->returnObjectWithRotation;
    useSplineForReturn = weapon->useSplineForReturn;
    const Vector3 pivotUp = objectRotationPoint ? objectRotationPoint->up() : Vector3::up();
    // A zero direction has no heading to look along, so the identity rotation is used. The pivot's
    // own up vector keeps the weapon's roll as it was on release.
    flightRotation = currentThrowObjectDirection == Vector3::zero()
                         ? Quaternion::identity()
                         : Quaternion::lookRotation(currentThrowObjectDirection, pivotUp);
    // Homing on a target may take longer than a straight throw, so it gets extra time: 3 seconds
    // plus an extra 2 gives a limit of 5.
    maxTimeOnAir = weapon->maxTimeOnAirIfNoSurfaceFound;
    if (checkIfObjectToFollowOnThrowMeleeWeapon && objectToFollowFound)
        maxTimeOnAir += extraWeaponOnAirTimeIfObjectToFollowDetected;

    for (;;) {
        // The wait comes first, so the launch force has a physics step to act before contacts are
        // examined. If the weapon is removed in the meantime, the flight ends without
        // arriveAtSurface.
        co_await engine::WaitForFixedUpdate{};
        if (!currentWeapon) co_return;
        if (flightStep()) break;
    }
    arriveAtSurface();
}

std::vector<engine::Collider*> meleeCombatThrowReturnWeaponSystem::checkSurfacesDetectedRaycast(
    float capsuleRadius, bool enableMainHitCombat) {
    std::vector<engine::Collider*> result;
    Transform* own = raycastCheckTransfrom.get();
    // The weapon's own transform is used when it has no check point. With neither there is nothing
    // to sweep from, and the empty result reads as no contact.
    if (!own) own = currentWeaponTransform.get();
    if (!own) return result;
    Transform* originTransform = own;
    // Passing false moves the origin to the second weapon's check point, while the direction still
    // comes from the main one.
    if (!enableMainHitCombat)
        if (dualWieldMeleeWeaponObjectSystem* second = currentDualWield.get())
            if (second->raycastCheckTransfrom)
                originTransform = second->raycastCheckTransfrom.get();
    const Vector3 origin = originTransform->position();
    const Vector3 end = origin + own->forward() * capsuleCastDistance;
    const Vector3 direction = safeNormalized(origin - end);
    // The direction points backwards, from end to origin, so both sphere centres move inwards by
    // the cast radius. With distance 1 and radius 0.2 the centres lie 0.2 and 0.8 ahead, and a
    // capsule of the same radius covers exactly 0 to 1.
    const Vector3 point1 = origin - direction * capsuleCastRadius;
    const Vector3 point2 = end + direction * capsuleCastRadius;
    const int mask = currentHitCombat ? currentHitCombat->layerMask.value : Physics::allLayers;
    // The weapon's own colliders (its blade trigger among them) are never a surface it finds.
    const SceneObject* weaponObject = currentWeapon ? &currentWeapon->sceneObject() : nullptr;
    for (engine::Collider* c : Physics::overlapCapsule(point1, point2, capsuleRadius, mask)) {
        bool own = false;
        // The walk goes up the parents because the weapon's colliders may sit on child objects,
        // not on the weapon itself.
        for (const Transform* t = &c->transform(); t && !own; t = t->parent())
            own = &t->sceneObject() == weaponObject;
        if (!own) result.push_back(c);
    }
    return result;
}

// Runs one physics step and returns true when the flight is over. The stages are ordered by
// priority: the quick throw, the probe and the time limit are consulted only while nothing before
// them has ended the flight. Along the way it fills surfaceDetecetedOnObjectThrown, which
// arriveAtSurface takes as the place of arrival; null there means the weapon stopped in the air.
bool meleeCombatThrowReturnWeaponSystem::flightStep() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    engine::Rigidbody* body = currentWeaponRigidbody.get();
    Transform* pivot = objectRotationPoint.get();
    const float dt = Time::deltaTime();
    const Vector3 followPoint = objectToFollow ? objectToFollow->position() : Vector3::zero();
    const Vector3 here = pivot ? pivot->position() : weapon->transform().position();

    // 1. The pivot turns along the flight, towards a close surface, or spins.
    if (pivot) {
        if (!throwObjectWithRotation) {
            // Each step closes a share of the remaining angle. At a step of 0.02 seconds the
            // factor is 10 * 0.02 = 0.2, so 90 degrees become 72 and then 57.6. The turn towards a
            // near surface uses 25, which closes half per step.
            pivot->setRotation(Quaternion::slerp(pivot->rotation(), flightRotation, 10 * dt));
        } else {
            bool turnedToSurface = false;
            if (weapon->rotateWeaponToSurfaceLocatedWhenCloseEnough) {
                const Vector3 towards = objectToFollow ? safeNormalized(followPoint - here)
                                                       : currentThrowObjectDirection;
                RaycastHit hit;
                // Looks 5 ahead for a surface to face. In a flight that ignores rigidbodies, a hit
                // on one does not turn the weapon, since it will pass through.
                if (Physics::raycast(here, towards, hit, 5, throwObjectsLayerToCheck.value) &&
                    (!ignoreRigidbodiesOnThrow || !hit.rigidbody)) {
                    const Vector3 look = safeNormalized(hit.point - here);
                    if (look != Vector3::zero())
                        pivot->setRotation(Quaternion::slerp(
                            pivot->rotation(), Quaternion::lookRotation(look, pivot->up()),
                            25 * dt));
                    turnedToSurface = true;
                } else if (weapon->rotateObjectToThrowDirection) {
                    pivot->setRotation(
                        Quaternion::slerp(pivot->rotation(), flightRotation, 10 * dt));
                }
            }
            // The spin stops as soon as a close surface has taken over the rotation, so the two do
            // not fight over the pivot. At 720 degrees per second a step of 0.02 seconds turns it
            // 14.4 degrees.
            if (!turnedToSurface && !weapon->rotateObjectToThrowDirection)
                pivot->rotate(Vector3::right(), weapon->throwObjectRotationSpeed * dt);
        }
    }
    // 2. The down force.
    if (useDownForce && body) body->addForce(Vector3::down() * downForce, engine::ForceMode::Force);

    // 3. The contact sweep.
    bool arrived = false;
    const std::vector<engine::Collider*> hits =
        checkSurfacesDetectedRaycast(capsuleCastRadius, true);
    if (!hits.empty()) {
        surfaceDetecetedOnObjectThrown = &hits[0]->sceneObject();
        if (isPlayerObject(surfaceDetecetedOnObjectThrown.get())) {
            debugPrint(
                "player found, selecting another collider "
                "-------------------------------------------------");
            if (hits.size() >= 2) {
                surfaceDetecetedOnObjectThrown = &hits[1]->sceneObject();
                arrived = true;
            } else {
                // The one thing touched is the player, as can happen when the weapon leaves the
                // hand. The contact is dropped so that the weapon does not stop on its own
                // thrower.
                surfaceDetecetedOnObjectThrown = nullptr;
            }
        } else if (!ignoreRigidbodiesOnThrow) {
            // During a chase through listed targets an ordinary contact does not end the flight;
            // the homing stage decides when the target is reached. The solid contact and the probe
            // below follow the same rule.
            arrived = !targetListToTrackActive;
        } else {
            SceneObject* first = surfaceDetecetedOnObjectThrown.get();
            bool solidFound = false;
            // Sorts the contacts of a flight that passes through bodies. With body A, a wall and
            // body B in the list, A and B are struck and the wall becomes the surface. The wall
            // does not end the loop, so bodies listed after it are still struck.
            for (engine::Collider* c : hits) {
                SceneObject* o = &c->sceneObject();
                if (isPlayerObject(o)) continue;
                if (!c->attachedRigidbody()) {
                    surfaceDetecetedOnObjectThrown = o;
                    solidFound = true;
                } else if (!contains(detectedObjectsOnThrow, o)) {
                    // Recorded before the strike: the overlap finds the same body again in the
                    // following steps, and without the entry it would take damage in each of them.
                    detectedObjectsOnThrow.emplace_back(o);
                    strikeObject(o);
                    objectDetectedOnFlight = true;
                    if (weapon->pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeapon)
                        sendPush(
                            o, currentThrowObjectDirection,
                            weapon
                                ->pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMessageNameToSend,
                            weapon
                                ->pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMultiplier);
                }
            }
            if (solidFound)
                arrived = !targetListToTrackActive;
            else
                surfaceDetecetedOnObjectThrown = first;
        }
    }
    // 4. The quick throw's aimed point, then a short probe ahead.
    if (!arrived) {
        // A fast weapon can pass the aimed point between two steps, so the estimated time ends the
        // flight as well as coming within 2 of the point. The velocity is cleared while the body
        // is still dynamic, and then it is frozen in place.
        if (quickThrowActive && surfaceToQuicklyTeleportLocated &&
            (Vector3::distance(weapon->transform().position(), quickTeleportPoint) < 2 ||
             Time::time() > lastTimeObjectThrown + timeToReachSurfaceOnQuickTeleport)) {
            if (body) {
                body->setVelocity(Vector3::zero());
                body->setIsKinematic(true);
            }
            surfaceDetecetedOnObjectThrown = quickTeleportSurface;
            arrived = true;
        }
    }
    if (!arrived) {
        RaycastHit hit;
        // The sweep sees only what overlaps the weapon now. This probe looks 1.5 further along the
        // throw direction and so catches a thin surface before the next step could carry the
        // weapon past it.
        if (Physics::raycast(here, currentThrowObjectDirection, hit, 1.5f,
                             throwObjectsLayerToCheck.value)) {
            SceneObject* o = hitObject(hit);
            if (o && !isPlayerObject(o) && (!ignoreRigidbodiesOnThrow || !hit.rigidbody)) {
                surfaceDetecetedOnObjectThrown = o;
                arrived = !targetListToTrackActive;
            }
        }
    }
    // 5. Homing on a target.
    if (Transform* follow = objectToFollow.get()) {
        if (body) {
            const Vector3 towards = followPoint - weapon->transform().position();
            // The velocity is replaced in each step, so the weapon turns with a moving target and
            // its speed comes from the follow setting, no longer from the launch push.
            body->setVelocity(safeNormalized(towards) *
                              weapon->followObjectOnThrowMeleeWeaponSpeed);
        }
        Transform* tracked = currentObjectToFollowFromHoldThrowWeapon.get();
        if (locateObjectstToTrackOnHoldEnabled && !arrived && tracked) {
            SceneObject* trackedObject = &tracked->sceneObject();
            bool reached =
                Vector3::distance(weapon->transform().position(), follow->position()) < 1;
            // The distance is measured to the followed point, which on a large target may lie deep
            // inside. The probe also accepts a hit up to 1.5 ahead, and the walk up the parents
            // accepts a collider on any child of the target.
            if (!reached) {
                RaycastHit hit;
                if (Physics::raycast(here, safeNormalized(followPoint - here), hit, 1.5f,
                                     weapon->layerToLocateObjectsToTrack.value)) {
                    SceneObject* o = hitObject(hit);
                    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
                        if (&t->sceneObject() == trackedObject) reached = true;
                }
            }
            if (reached) {
                strikeObject(trackedObject);
                if (weapon->pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeapon) {
                    const Vector3 direction = safeNormalized(followPoint - here);
                    if (hitCombat* trigger = currentHitCombat.get()) {
                        trigger->setCustomForceDirection(direction);
                        trigger->setCustomForceAmount(
                            weapon
                                ->pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier);
                    }
                    sendPush(
                        trackedObject, direction,
                        weapon
                            ->pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMessageNameToSend,
                        weapon->pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier);
                }
                surfaceDetecetedOnObjectThrown = trackedObject;
                arrived = true;
            } else if (hitCombat* trigger = currentHitCombat.get()) {
                // The trigger may have struck the target by itself in passing, or the target may
                // be among the bodies already flown through. Either counts as reaching it, with no
                // second strike from here.
                SceneObject* last = trigger->getLastSurfaceDetected();
                if ((last == trackedObject && !isPlayerObject(last)) ||
                    contains(detectedObjectsOnThrow, trackedObject))
                    arrived = true;
            }
        }
    }
    // 6. The time limit.
    if (!arrived && !targetListToTrackActive &&
        Time::time() > lastTimeObjectThrown + maxTimeOnAir) {
        surfaceNotFound = true;
        surfaceDetecetedOnObjectThrown = nullptr;
        arrived = true;
    }
    if (!arrived) return false;
    // 8. A cut on arrival that found something lets the weapon fly on.
    if (surfaceDetecetedOnObjectThrown && weapon->useCutOnThrowObject && mainSliceSystem) {
        // The cut must run before the question below, which asks about the latest slice. If
        // something was cut, the surface is cleared and the flight goes on behind the pieces. An
        // arrival by time limit has no surface and skips this.
        cutWithWeaponValues();
        if (mainSliceSystem->anyObjectDetectedOnLastSlice()) {
            debugPrint("activating cut on throw weapon on surface reached ");
            surfaceDetecetedOnObjectThrown = nullptr;
            surfaceNotFound = true;
            return false;
        }
    }
    return true;
}

// Ends a flight in a fixed order: strike the surface, decide whether the weapon stays in it, set
// the body and the parent to match, raise the events, and last choose what comes next. That can be
// a return, a teleport, the next listed target, a drop or simply staying there.
void meleeCombatThrowReturnWeaponSystem::arriveAtSurface() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    if (!weapon) return;
    engine::Rigidbody* body = currentWeaponRigidbody.get();
    Transform& weaponTransform = weapon->transform();
    isAttachedToSurface = false;
    surfaceDetectedIsDead = false;
    attachedToCharacter = false;
    if (grabPhysicalObjectSystem* physical = currentGrabPhysicalObjectSystem.get())
        physical->setLastParentAssigned(nullptr);

    SceneObject* surface = surfaceDetecetedOnObjectThrown.get();
    if (surface) {
        // The damage is dealt before checkIfDead is asked below, so a character killed by this
        // very throw already counts as dead and the weapon does not stick in it.
        applyForceOnObjectDetectedOnThrowWeapon(surface);
        objectDetectedOnFlight = true;
        surfaceDetected = true;
        if (!targetListToTrackActive) {
            if (!ignoreAttachToLocatedObject) {
                // A living target takes the weapon through attachObjectToSurfaceFound at the
                // damage point. A dead one leaves it loose. Something that cannot be damaged, such
                // as a wall, simply holds it.
                if (applyDamage::objectCanBeDamaged(surface)) {
                    if (applyDamage::checkIfDead(surface)) {
                        surfaceDetectedIsDead = true;
                    } else {
                        const Vector3 point = weapon->mainDamagePositionTransform
                                                  ? weapon->mainDamagePositionTransform->position()
                                                  : weaponTransform.position();
                        attachedToCharacter = applyDamage::attachObjectToSurfaceFound(
                            &surface->transform(), &weaponTransform, point, false, Vector3::zero());
                        isAttachedToSurface = true;
                    }
                } else {
                    isAttachedToSurface = true;
                }
            }
            if (!surfaceDetectedIsDead)
                if (auto* info = surface->getComponent<meleeAttackSurfaceInfo>())
                    if (info->setAttachMeleeWeaponOnSurfaceValue) {
                        // The surface has the last word in both directions. False makes the weapon
                        // fall off something it would have stuck in; true makes it stick even if
                        // the weapon ignores attachment, and clears that flag so that the
                        // parenting below can happen.
                        isAttachedToSurface = info->attachMeleeWeaponOnSurfaceValue;
                        if (isAttachedToSurface) ignoreAttachToLocatedObject = false;
                    }
        }
        debugPrint("isAttachedToSurface " + std::string(isAttachedToSurface ? "true" : "false"));
        if (body) {
            // The three settings follow one decision. A weapon that sticks has no gravity, is
            // kinematic and does not turn; a loose one falls and tumbles.
            body->setUseGravity(!isAttachedToSurface);
            body->setIsKinematic(isAttachedToSurface);
            body->setFreezeRotation(isAttachedToSurface);
        }
        // Only a surface that can move needs to carry the weapon along, recognised by its tag or
        // by a rigidbody. A weapon attached to a character was already placed by the attachment
        // call above.
        if (!ignoreAttachToLocatedObject && !surfaceDetectedIsDead && !attachedToCharacter &&
            (surface->compareTag(movingObjectsTag) || surface->getComponent<engine::Rigidbody>()))
            applyDamage::checkParentToAssign(&weaponTransform, &surface->transform());
        checkSurfaceOnThrowWeapon(surface);
        if (grabPhysicalObjectSystem* physical = currentGrabPhysicalObjectSystem.get())
            physical->setLastParentAssigned(weaponTransform.parent());
        checkRemoteEvents(true, surface);
    } else if (body) {
        body->setUseGravity(true);
        body->setFreezeRotation(false);
    }
    // A loose weapon needs its own collider to come to rest on something. One that sticks in a
    // surface does not get it switched on here.
    if (!targetListToTrackActive && !isAttachedToSurface)
        weapon->setMainObjectColliderEnabledState(true);
    // Has to follow the parenting above, because it puts the weapon back under whatever parent it
    // finds, and come before the settling task, which moves the weapon in that parent's space.
    recentrePivot();
    weapon->checkEventOnThrow(false);
    if (attachedToCharacter) {
        stopTask(settleCoroutine);
        settleCoroutine = startTask(settleIntoCharacterCoroutine());
    }
    objectThrownTravellingToTarget = false;
    // Hitting something, on the way or at the end, can call the weapon straight back. objectThrown
    // is still true, so this input means return. It takes precedence over the quick throw's
    // teleport.
    if (objectDetectedOnFlight && weapon->returnWeaponIfObjectDetected && !targetListToTrackActive)
        inputThrowOrReturnObject();
    else if (quickThrowActive && surfaceToQuicklyTeleportLocated)
        inputActivateTeleport();

    // Cleared once the hop has arrived, and set again below if another target follows. Left on, it
    // would let the next manual throw skip its stamina cost and its animation.
    settingNextTargetFromListToTrack = false;
    if (targetListToTrackActive) {
        // Targets destroyed while the weapon was flying leave empty references, which must go
        // before the list is tested for being empty and its front is used.
        std::erase_if(locatedEnemies, [](const Ref<Transform>& t) { return !t; });
        if (Transform* reached = currentObjectToFollowFromHoldThrowWeapon.get())
            if (SceneObject* self = player.get())
                QRN_Utils::removeElementToPlayerScreenObjectivesManager(self,
                                                                        &reached->sceneObject());
        // After the last target the weapon comes home by itself. The return task is started
        // directly and so does not depend on the input conditions. Tracking is cleared first, so
        // the next throw searches for its own target.
        if (locatedEnemies.empty()) {
            targetListToTrackActive = false;
            objectToFollow = nullptr;
            objectToFollowFound = false;
            currentObjectToFollowFromHoldThrowWeapon = nullptr;
            removeLocatedEnemiesIcons();
            surfaceDetected = true;
            stopTask(returnCoroutine);
            returnCoroutine = startTask(returnObjectCoroutine());
        } else {
            // Takes the front target off the list and flies on: with B and C left after reaching
            // A, B becomes the target and C stays listed. The weapon aims at the target's place to
            // shoot, or at its transform if it has none.
            Transform* next = locatedEnemies.front().get();
            locatedEnemies.erase(locatedEnemies.begin());
            currentObjectToFollowFromHoldThrowWeapon = next;
            Transform* place = applyDamage::getPlaceToShoot(&next->sceneObject());
            objectToFollow = place ? place : next;
            objectToFollowFound = true;
            // Must be set before the task starts, because the preparation reads it at once to skip
            // the stamina, the animation and the target search.
            settingNextTargetFromListToTrack = true;
            stopTask(throwCoroutine);
            throwCoroutine = startTask(throwObjectCoroutine());
        }
        return;
    }
    if (!weapon->canReturnObject) dropWeaponThatCannotReturn();
}

void meleeCombatThrowReturnWeaponSystem::dropWeaponThatCannotReturn() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    debugPrint("object can't return, setting next state");
    // What is needed later is copied out before dropObject. Dropping may lead to
    // removeGrabPhysicalObjectMeleeAttackSystem, which clears the cached weapon, body and grab
    // system.
    Transform* parent = weapon->transform().parent();
    engine::Rigidbody* body = currentWeaponRigidbody.get();
    const bool reuse = weapon->canReUseObjectIfNotReturnActive;
    grabPhysicalObjectSystem* physical = currentGrabPhysicalObjectSystem.get();
    Ref<engine::Collider> trigger = physical ? physical->grabObjectTrigger : nullptr;
    SceneObject* weaponObject = &weapon->sceneObject();
    const bool attached = isAttachedToSurface;
    if (grabObjects* grab = mainGrabObjects.get()) grab->dropObject();
    if (attached) {
        // Letting go of an object can change its parent and its body, so a weapon stuck in a
        // surface is put back under its surface and frozen again afterwards.
        weaponObject->transform().setParent(parent, true);
        if (body) {
            body->setUseGravity(false);
            body->setIsKinematic(true);
        }
        debugPrint("is fixed on surface");
    }
    if (!reuse) {
        debugPrint("disabling grabbing properties");
        // A weapon meant for a single throw stays in the world, but with its grab trigger off it
        // can no longer be offered for picking up.
        if (engine::Collider* c = trigger.get()) c->setEnabled(false);
        // The character no longer counts it among the objects it may grab.
        if (grabObjects* grab = mainGrabObjects.get())
            grab->removeCurrentPhysicalObjectToGrabFound(weaponObject);
    }
}

void meleeCombatThrowReturnWeaponSystem::applyForceOnObjectDetectedOnThrowWeapon(
    SceneObject* surface) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    hitCombat* trigger = currentHitCombat.get();
    if (!weapon || !trigger) return;
    // A damage of 0 or less leaves the trigger's own value in place. Otherwise the weapon's damage
    // is scaled by the general one: 20 * 1.5 gives 30.
    if (weapon->damageOnSurfaceDetectedOnThrow > 0)
        trigger->hitDamage =
            weapon->damageOnSurfaceDetectedOnThrow * generalDamageOnSurfaceDetectedOnThrow;
    // Direction and amounts must be set before the strikes below, which use this same trigger. The
    // push points from the weapon to the surface's origin.
    trigger->setCustomForceDirection(
        safeNormalized(surface->transform().position() - weapon->transform().position()));
    trigger->setCustomForceAmount(weapon->forceToApplyToSurfaceFound);
    trigger->setCustomForceToVehiclesMultiplier(weapon->forceExtraToApplyOnVehiclesFound);
    // The slightly wider capsule, 0.25 for a cast radius of 0.2, reaches objects right beside the
    // point of arrival. The surface itself is left out because it gets its own strike below, and
    // the player is spared.
    for (engine::Collider* c : checkSurfacesDetectedRaycast(capsuleCastRadius + 0.05f, true)) {
        SceneObject* o = &c->sceneObject();
        if (o != surface && !isPlayerObject(o)) trigger->activateDamage(o);
    }
    trigger->setCurrentState(false);
    trigger->checkObjectDetected(surface, false);
    resetHitCombatForces();
}

void meleeCombatThrowReturnWeaponSystem::checkSurfaceOnThrowWeapon(SceneObject* surface) {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!runner || !surface) return;
    const Vector3 from = objectRotationPoint ? objectRotationPoint->position()
                                             : currentWeapon->transform().position();
    const Vector3 to = surface->transform().position();
    // The name starts as the one for a swing through air and stays that way if the ray finds
    // nothing. It is replaced when the hit object, or the character or vehicle it belongs to,
    // carries surface information.
    std::string name = runner->surfaceInfoOnMeleeAttackNameForSwingOnAir;
    Vector3 position, normal;
    RaycastHit hit;
    const int mask = currentHitCombat ? currentHitCombat->layerMask.value : Physics::allLayers;
    // The ray runs 1 past the surface's origin so that it does not fall just short of it. It takes
    // whatever it meets first, which need not be the surface passed in.
    if (Physics::raycast(from, safeNormalized(to - from), hit, Vector3::distance(from, to) + 1,
                         mask)) {
        position = hit.point;
        normal = hit.normal;
        SceneObject* o = hitObject(hit);
        if (auto* info = o ? o->getComponent<meleeAttackSurfaceInfo>() : nullptr) {
            name = info->getSurfaceName();
            info->checkEventOnSurfaceDetected();
            info->checkEventOnThrowWeapon();
        } else {
            SceneObject* root = o ? applyDamage::getCharacterOrVehicle(o) : nullptr;
            // An object with no surface information that belongs to no character or vehicle
            // produces no surface effect, so the runner is not told.
            if (!root) return;
            if (auto* rootInfo = root->getComponent<meleeAttackSurfaceInfo>()) {
                name = rootInfo->getSurfaceName();
                rootInfo->checkEventOnSurfaceDetected();
                rootInfo->checkEventOnThrowWeapon();
                // A disabled surface still raises its two events above, but its sound and effects
                // through the runner are skipped.
                if (!rootInfo->isSurfaceEnabled()) return;
            }
        }
    }
    runner->checkSurfaceFoundOnAttackToProcess(name, true, position, normal, true, false);
}

void meleeCombatThrowReturnWeaponSystem::checkRemoteEvents(bool throwing, SceneObject* object) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    if (!weapon || !object) return;
    auto* remote = object->getComponent<remoteEventSystem>();
    // An object without a remote event component is passed over. The flag picks the list, so a
    // throw and a return can call different events on the same object.
    if (!remote) return;
    if (throwing && weapon->useRemoteEventOnThrow)
        for (const std::string& name : weapon->remoteEventOnThrowNameList)
            remote->callRemoteEvent(name);
    if (!throwing && weapon->useRemoteEventOnReturn)
        for (const std::string& name : weapon->remoteEventOnReturnNameList)
            remote->callRemoteEvent(name);
}

// Puts the weapon back at the pivot's rest pose: the flight turned the pivot, not the weapon.
void meleeCombatThrowReturnWeaponSystem::recentrePivot() {
    Transform* pivot = objectRotationPoint.get();
    Transform* pivotParent = objectRotationPointParent.get();
    Transform* weaponTransform = currentWeaponTransform.get();
    // If the pivot's parent is the weapon itself there is no separate offset to undo, and the
    // steps below would make the weapon a child of its own child.
    if (!pivot || !pivotParent || !weaponTransform || pivotParent == weaponTransform) return;
    Transform* weaponParent = weaponTransform->parent();
    const Vector3 parentLocalPosition = pivotParent->localPosition();
    const Vector3 parentLocalEuler = pivotParent->localEulerAngles();
    Transform* pivotOriginalParent = pivot->parent();
    // The pivot is freed and the weapon hung under it for a moment, so the weapon can be placed
    // relative to where the pivot ended up. Both original parents were saved above and are
    // restored at the end.
    pivot->setParent(nullptr, true);
    weaponTransform->setParent(pivot, true);
    // Undoes the parent's rest offset. With no rotation, an offset of (0, 0.3, 0) puts the weapon
    // at (0, -0.3, 0) from the pivot. With a rotation only the offset's height is used, along the
    // other axis: (0, 0, -0.3).
    weaponTransform->setLocalEulerAngles(-parentLocalEuler);
    if (parentLocalEuler == Vector3::zero())
        weaponTransform->setLocalPosition(-parentLocalPosition);
    else
        weaponTransform->setLocalPosition(Vector3(0, 0, -parentLocalPosition.y));
    weaponTransform->setParent(weaponParent, true);
    pivot->setParent(pivotOriginalParent, true);
}

engine::Task meleeCombatThrowReturnWeaponSystem::settleIntoCharacterCoroutine() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    if (!weapon) co_return;
    Transform& t = weapon->transform();
    Transform* reference = weapon->attachToCharactersReferenceTransform.get();
    // The pose is local to the character part that the weapon now hangs on, so the weapon keeps
    // sliding into place while the character moves. Without a reference it goes to that parent's
    // origin, unrotated.
    const Vector3 targetPosition = reference ? reference->localPosition() : Vector3::zero();
    const Quaternion targetRotation =
        reference ? reference->localRotation() : Quaternion::identity();
    const float speed =
        weapon->attachToSurfaceAdjustSpeed > 0 ? weapon->attachToSurfaceAdjustSpeed : 1;
    const float startedAt = Time::time();
    float progress = 0;
    for (;;) {
        // The share grows each frame and is applied to what is left, so the movement speeds up.
        // With a speed value of 1 and frames of 0.02 seconds, the first step covers 2 percent of
        // the way and the second 4 percent of the rest. A larger value makes it slower.
        progress += Time::deltaTime() / speed;
        const float f = std::clamp(progress, 0.0f, 1.0f);
        t.setLocalPosition(Vector3::lerp(t.localPosition(), targetPosition, f));
        t.setLocalRotation(Quaternion::lerp(t.localRotation(), targetRotation, f));
        // Both angle and distance must be close enough to stop. The limit of 3 seconds ends the
        // task even if the pose is never reached, for example because something else keeps moving
        // the weapon.
        if ((Quaternion::angle(t.localRotation(), targetRotation) < 0.02f &&
             Vector3::distance(t.localPosition(), targetPosition) < 0.01f) ||
            Time::time() > startedAt + 3)
            co_return;
        co_await engine::NextFrame{};
    }
}
