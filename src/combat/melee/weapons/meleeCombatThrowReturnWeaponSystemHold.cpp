// Holding the throw input: an aiming stance that locates targets under the camera and marks them
// on screen; the release throws at the first of them and the flight takes the weapon through
// the rest in turn. A tap throws straight.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"

using engine::Physics;
using engine::RaycastHit;
using engine::Time;

// Chooses which general setting decides whether holding works for weapons without a hold flag of
// their own. Outside 3d movement it is the 2.5d flag; in 3d with a locked camera it is the locked
// view flag; a free camera gives false. A missing controller counts as 3d movement and a missing
// camera as a free view, so with neither the answer is false.
bool meleeCombatThrowReturnWeaponSystem::holdModeActive() const {
    const playerController* controller = mainPlayerController.get();
    const bool movingIn3d = !controller || controller->isPlayerMovingOn3dWorld();
    if (!movingIn3d) return useHoldToThrowObjectOnAllWeaponsOn2_5dEnabled;
    const playerCamera* camera = mainPlayerCamera.get();
    if (camera && !camera->isCameraTypeFree())
        return useHoldToThrowObjectOnAllWeaponsOn3dLockedViewEnabled;
    return false;
}

// Both pauses are simply set to false. No earlier value is kept for them, unlike the strafe mode
// and the camera state, which go back to what they were before the hold.
void meleeCombatThrowReturnWeaponSystem::releaseHoldInputs() {
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get()) {
        runner->setMeleeAttackInputPausedState(false);
        runner->setBlockInputPausedState(false);
    }
}

// Takes both edges of the input. The press stores its time and enters the stance; the release
// compares against that time to tell a tap from a hold. Pressed at 10.0, a release at 10.3 is a
// tap and one at 10.5 is already a hold, because the test is strictly less than.
void meleeCombatThrowReturnWeaponSystem::setPressDownOrUpOnThrowObject(bool pressDown) {
    if (!runnerActive() || throwWeaponActionPaused || !runnerCanUseWeaponsInput() ||
        runnerBlockActive() || runnerAttackInProcess())
        return;
    grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
    const bool weaponHolds = weapon && weapon->holdToThrowObjectEnabled;
    // A weapon with its own hold flag bypasses the general setting. holdMode is then false, so
    // whether this weapon also searches for targets is asked of the weapon further down.
    const bool holdMode = weaponHolds ? false : holdModeActive();
    // Without any kind of hold the press does the whole job, and the release must do nothing or it
    // would count as a second input.
    if (!weaponHolds && !holdMode) {
        if (pressDown) inputThrowOrReturnObject();
        return;
    }
    // The weapon is away: this input recalls it and undoes any hold left over.
    if (objectThrown) {
        inputThrowOrReturnObject();
        removeLocatedEnemiesIcons();
        releaseHoldInputs();
        locateObjectstToTrackOnHoldEnabled = false;
        targetListToTrackActive = false;
        settingNextTargetFromListToTrack = false;
        objectToFollow = nullptr;
        objectToFollowFound = false;
        stopLocateTargets();
        setDamageReactionPausedState(false);
        return;
    }
    if (!pressDown) {
        if (Time::time() < lastTimeThrowObjectInputPressed + 0.5f) {
            // A tap throws straight. The hold presentation is undone too, so that a tap never
            // leaves the character unable to attack or block.
            disableStatesFromHoldThrowWeapon();
            inputThrowOrReturnObject();
            setDamageReactionPausedState(false);
        } else {
            // The first located target leaves the queue and becomes the current one; the others
            // wait for the flight. With A, B and C located, A is followed and locatedEnemies keeps
            // B and C. The pointer is read before the erase, since the erase removes the entry it
            // comes from.
            if (locateObjectstToTrackOnHoldEnabled && !locatedEnemies.empty()) {
                targetListToTrackActive = true;
                Transform* first = locatedEnemies.front().get();
                locatedEnemies.erase(locatedEnemies.begin());
                currentObjectToFollowFromHoldThrowWeapon = first;
                // The aim point of the target is preferred, with its own transform as the
                // fallback. If the reference has gone null in the meantime, both stay null and
                // objectToFollowFound becomes false.
                Transform* place =
                    first ? applyDamage::getPlaceToShoot(&first->sceneObject()) : nullptr;
                objectToFollow = place ? place : first;
                objectToFollowFound = static_cast<bool>(objectToFollow);
                if (useEventsOnHoldThrowWeapon) eventOnEndHoldThrowWeapon.invoke();
            } else {
                // Nothing was located, so the flag is dropped before the throw.
                // cancelHoldToThrowMeleeWeapon goes by the same flag and will then do nothing.
                locateObjectstToTrackOnHoldEnabled = false;
            }
            // The stance ends before the throw is requested, so attack and block input are already
            // released when that call runs.
            disableStatesFromHoldThrowWeapon();
            inputThrowOrReturnObject();
            setDamageReactionPausedState(false);
        }
        stopLocateTargets();
        return;
    }
    lastTimeThrowObjectInputPressed = Time::time();
    // Cleared before the early return below, so a flag left from an earlier hold cannot survive
    // into a press that does not search for targets. The press time is stored even earlier,
    // because the release needs it in that case too.
    locateObjectstToTrackOnHoldEnabled = false;
    if (!holdMode && !(weapon && weapon->locateObjectstToTrackOnHoldEnabled)) return;
    locateObjectstToTrackOnHoldEnabled = true;
    // Stops a search still running from an earlier press, so that two loops do not fill the same
    // lists.
    stopTask(locateCoroutine);
    locateCoroutine = startTask(locateTargetsCoroutine());
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // An ID of 0 means that no hold animation is set; 0 is also the value written when the stance
    // ends.
    if (holdThrowMeleeWeaponAnimatorID != 0 && runner && runner->mainAnimator) {
        runner->mainAnimator->setInteger(holdThrowMeleeWeaponAnimatorName,
                                         holdThrowMeleeWeaponAnimatorID);
        runner->mainAnimator->setBool(actionActiveAnimatorName, true);
    }
    playerController* controller = mainPlayerController.get();
    if (useStrafeOnHoldThrowWeapon && controller) {
        // The strafe state has to be read before it is switched on, or the stance itself would be
        // remembered as the previous state. strafeChangedOnHold tells the undo that there is
        // something to restore.
        previousStrafeState = controller->isStrafeModeActive();
        strafeChangedOnHold = true;
        controller->activateOrDeactivateStrafeMode(true);
    }
    if (setNewCameraStateOnThirdPerson)
        if (playerCamera* camera = mainPlayerCamera.get())
            if (!camera->isFirstPersonActive()) {
                // The name is taken before the switch for the same reason. A first person camera
                // is left alone and nothing is remembered for it.
                previousCameraState = camera->getCurrentStateName();
                cameraStateRemembered = true;
                camera->setCameraStateExternally(newCameraStateOnThirdPerson);
            }
    if (useEventsOnHoldThrowWeapon) eventOnStartHoldThrowWeapon.invoke();
    if (runner) {
        runner->setMeleeAttackInputPausedState(true);
        runner->setBlockInputPausedState(true);
    }
    const playerCamera* camera = mainPlayerCamera.get();
    // The body aim is used everywhere except in 3d with a free camera. Missing components count as
    // that free case, as in holdModeActive.
    const bool freeIn3d = (!controller || controller->isPlayerMovingOn3dWorld()) &&
                          (!camera || camera->isCameraTypeFree());
    if (!freeIn3d) checkBodyAimState(true);
    setDamageReactionPausedState(true);
}

// Can be called when no stance is active. The strafe and camera parts run only if the press marked
// them as changed, and they clear that mark, so a second call restores nothing twice. The animator
// and input parts run on each call.
void meleeCombatThrowReturnWeaponSystem::disableStatesFromHoldThrowWeapon() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (holdThrowMeleeWeaponAnimatorID != 0 && runner && runner->mainAnimator) {
        runner->mainAnimator->setInteger(holdThrowMeleeWeaponAnimatorName, 0);
        runner->mainAnimator->setBool(actionActiveAnimatorName, false);
    }
    if (strafeChangedOnHold) {
        strafeChangedOnHold = false;
        if (playerController* controller = mainPlayerController.get())
            controller->activateOrDeactivateStrafeMode(previousStrafeState);
    }
    if (cameraStateRemembered) {
        // The camera goes back only if that is wanted and the remembered state differs from the
        // stance's own. The memory is dropped either way, so the next hold starts fresh.
        if (playerCamera* camera = mainPlayerCamera.get())
            if (returnToPreviuosViewOnEnd && previousCameraState != newCameraStateOnThirdPerson)
                camera->setCameraStateExternally(previousCameraState);
        cameraStateRemembered = false;
        previousCameraState.clear();
    }
    releaseHoldInputs();
}

// Ends the search and the body aim but keeps the located targets, because the flight still needs
// them after a release.
void meleeCombatThrowReturnWeaponSystem::stopLocateTargets() {
    stopTask(locateCoroutine);
    const playerController* controller = mainPlayerController.get();
    const playerCamera* camera = mainPlayerCamera.get();
    const bool freeIn3d = (!controller || controller->isPlayerMovingOn3dWorld()) &&
                          (!camera || camera->isCameraTypeFree());
    if (!freeIn3d) checkBodyAimState(false);
}

// Leaves the stance without throwing. It acts only while the locate flag is set, and it empties
// both target lists through removeLocatedEnemiesIcons.
void meleeCombatThrowReturnWeaponSystem::cancelHoldToThrowMeleeWeapon() {
    if (!locateObjectstToTrackOnHoldEnabled) return;
    locateObjectstToTrackOnHoldEnabled = false;
    targetListToTrackActive = false;
    settingNextTargetFromListToTrack = false;
    objectToFollow = nullptr;
    objectToFollowFound = false;
    currentObjectToFollowFromHoldThrowWeapon = nullptr;
    removeLocatedEnemiesIcons();
    disableStatesFromHoldThrowWeapon();
    stopLocateTargets();
    setDamageReactionPausedState(false);
}

void meleeCombatThrowReturnWeaponSystem::checkBodyAimState(bool state) {
    headTrack* head = mainHeadTrack.get();
    // Acts only on a change, so repeated calls with the same state do not set the weights or the
    // reticle again. Without a head track the controller and the camera are not touched either.
    if (!head || bodyAimActive == state) return;
    bodyAimActive = state;
    if (state)
        head->setCameraBodyWeightValue(headTrackBodyWeightOnAim);
    else
        head->setOriginalCameraBodyWeightValue();
    head->setHeadTrackActiveWhileAimingState(state);
    head->setCanUseHeadTrackOnLockedCameraActiveState(state);
    if (playerController* controller = mainPlayerController.get())
        controller->enableOrDisableAiminig(state);
    if (playerCamera* camera = mainPlayerCamera.get()) {
        camera->setManualAimStateOnLockedCamera(state);
        if (state)
            camera->enableCustomReticle(customAimReticleName);
        else
            camera->disableAllCustomReticle();
    }
}

void meleeCombatThrowReturnWeaponSystem::setDamageReactionPausedState(bool state) {
    if (!pauseDamageReactionDuringWeaponHoldEnabled) return;
    playerController* controller = mainPlayerController.get();
    if (!controller) return;
    if (state) {
        controller->setDamageReactionPausedState(true);
        // Remembers that the pause came from here. Several paths ask to lift it without having set
        // it, such as a tap, and this mark keeps them from ending a pause that someone else
        // started.
        damageReactionPausedHere = true;
    } else if (damageReactionPausedHere) {
        controller->setDamageReactionPausedState(false);
        damageReactionPausedHere = false;
    }
}

// Searches once per physics step for what lies under the camera. It works from its own copy of the
// press time and idles for the same half second that separates a tap from a hold, so targets are
// collected only once a release would count as a hold.
engine::Task meleeCombatThrowReturnWeaponSystem::locateTargetsCoroutine() {
    const float pressedAt = lastTimeThrowObjectInputPressed;
    for (;;) {
        // The wait stands at the top because many branches below use continue; each of them must
        // pass through it, or the loop would spin without yielding.
        co_await engine::WaitForFixedUpdate{};
        if (Time::time() < pressedAt + 0.5f) continue;
        grabPhysicalObjectMeleeAttackSystem* weapon = currentWeapon.get();
        Transform* camera = mainCameraTransform.get();
        if (!weapon || !camera) continue;
        const Vector3 forward = camera->forward();
        RaycastHit hit;
        SceneObject* current = nullptr;
        if (Physics::raycast(camera->position(), forward, hit,
                             weapon->maxRaycastDistanceToLocateObjectToTrack,
                             weapon->layerToLocateObjectsToTrack.value) &&
            hit.collider) {
            current = &hit.collider->sceneObject();
            // The camera ray can hit the character first. A second ray then starts 0.2 units
            // beyond that point to look past the body; if it finds nothing, this step is skipped.
            if (isPlayerObject(current)) {
                current = nullptr;
                RaycastHit second;
                if (Physics::raycast(hit.point + forward * 0.2f, forward, second,
                                     weapon->maxRaycastDistanceToLocateObjectToTrack,
                                     weapon->layerToLocateObjectsToTrack.value) &&
                    second.collider)
                    current = &second.collider->sceneObject();
                else
                    continue;
            }
        } else {
            currentLocatedObject = nullptr;
            // Forgetting the last object when the ray hits nothing lets the same object be
            // examined again after the view has left it.
            previousLocatedObject = nullptr;
            continue;
        }
        currentLocatedObject = current;
        // An object still under the camera since the last step was already handled, so the parent
        // search below runs once per change of object.
        if (!current || current == previousLocatedObject.get()) continue;
        previousLocatedObject = current;
        SceneObject* candidate = applyDamage::getCharacterOrVehicle(current);
        // Something that is neither character nor vehicle still counts if it or one of its parents
        // carries surface info. The nearest such parent becomes the target.
        if (!candidate)
            for (Transform* t = &current->transform(); t && !candidate; t = t->parent())
                if (t->sceneObject().getComponent<meleeAttackSurfaceInfo>())
                    candidate = &t->sceneObject();
        if (!candidate || isPlayerObject(candidate)) continue;
        Transform* candidateTransform = &candidate->transform();
        // Compares the resolved target, not the collider that was hit. Aiming at the arm and then
        // the leg of one character gives the same transform, and the second find is dropped.
        const bool known = std::any_of(locatedEnemies.begin(), locatedEnemies.end(),
                                       [candidateTransform](const Ref<Transform>& r) {
                                           return r.get() == candidateTransform;
                                       });
        if (known) continue;
        // Two lists with different lives: locatedEnemies is used up as targets are taken, while
        // temporalLocatedEnemies keeps the full set so that each icon can be removed later.
        locatedEnemies.emplace_back(candidateTransform);
        temporalLocatedEnemies.emplace_back(candidateTransform);
        if (SceneObject* self = player.get())
            QRN_Utils::addElementToPlayerScreenObjectivesManager(self, candidate,
                                                                 locatedEnemyIconName);
        if (useSoundOnTargetLocatedOnHoldThrowWeapon && locatedAudioElement.clip)
            Trelvik::Audio::AudioPlayer::PlayOneShot(&locatedAudioElement, &sceneObject(), 1);
        if (useEventOnTargetLocatedOnHoldThrowWeapon)
            eventOnTargetLocatedOnHoldThrowWeapon.invoke();
        debugPrint("new object detected " + candidate->name());
    }
}

void meleeCombatThrowReturnWeaponSystem::removeLocatedEnemiesIcons() {
    if (!temporalLocatedEnemies.empty()) {
        debugPrint("remove located enemies icons");
        if (SceneObject* self = player.get())
            QRN_Utils::removeElementListToPlayerScreenObjectivesManager(self,
                                                                        temporalLocatedEnemies);
    }
    // Cleared together, so that a later hold can locate the same targets again instead of finding
    // them already known.
    temporalLocatedEnemies.clear();
    locatedEnemies.clear();
}
