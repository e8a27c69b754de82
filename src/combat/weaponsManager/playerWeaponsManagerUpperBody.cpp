// The upper body's turn while a fire weapon aims: the extra yaw the weapon asks for, blended in
// and out over about a second, and the bending values the weapon may set on the upper body.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/headTrack.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// Turns the upper body by a weapon's extra yaw and hands it the weapon's bending and clamp values.
// `getCurrentWeaponRotation` first copies these from the held weapon into the manager;
// `enableOrDisableIKUpperBodyExternally` then starts the blend and applies the values when aiming
// begins or ends. The blend task and `applyExtraRotation` share `extraRotation`, the yaw reached
// so far, and `targetRotation`, the yaw asked for. When the upper body system is ignored, the head
// track is switched instead.
headTrack* headTrackOfManager(const playerWeaponsManager& manager) {
    SceneObject* player = manager.playerGameObject.get();
    if (!player) player = const_cast<SceneObject*>(&manager.sceneObject());
    auto* registry = player->getComponent<playerComponentsManager>();
    return registry ? registry->getHeadTrack() : nullptr;
}

}  // namespace

// Finds the component on first use, on the player controller's object and then on the manager's
// own. A failed search is repeated on the next call, and callers must handle null.
upperBodyRotationSystem* playerWeaponsManager::getUpperBodyRotationManager() {
    if (!upperBodyRotationManager) {
        if (playerController* controller = playerControllerManager.get())
            upperBodyRotationManager =
                controller->sceneObject().getComponent<upperBodyRotationSystem>();
        if (!upperBodyRotationManager)
            upperBodyRotationManager = sceneObject().getComponent<upperBodyRotationSystem>();
    }
    return upperBodyRotationManager.get();
}

// Call this for a new weapon before starting a blend, since the blend and the bending update read
// the fields filled here. A null weapon leaves the previous values in place.
void playerWeaponsManager::getCurrentWeaponRotation(IKWeaponSystem* newWeapon) {
    if (!newWeapon) return;
    currentWeaponGameObject = &newWeapon->sceneObject();
    // A pair, a pair being changed or a one-hand grip turns the body without the extra yaw.
    const bool noExtraYaw =
        usingDualWeapon || changingDualWeapon || newWeapon->getUsingWeaponAsOneHandWieldState();
    targetRotation = noExtraYaw ? 0 : newWeapon->extraRotation;
    setUpperBodyBendingMultiplier = newWeapon->setUpperBodyBendingMultiplier;
    // The value -1 stands for no bending of the weapon's own; `checkUpperBodyRotationSystemValues`
    // tests for it.
    horizontalBendingMultiplier =
        setUpperBodyBendingMultiplier ? newWeapon->horizontalBendingMultiplier : -1;
    verticalBendingMultiplier =
        setUpperBodyBendingMultiplier ? newWeapon->verticalBendingMultiplier : -1;
    followFullRotationPointDirection = newWeapon->followFullRotationPointDirection;
    followFullRotationClampX = newWeapon->followFullRotationClampX;
    followFullRotationClampY = newWeapon->followFullRotationClampY;
    followFullRotationClampZ = newWeapon->followFullRotationClampZ;
    if (playerWeaponSystem* firearm = newWeapon->weaponSystemManager.get())
        currentWeaponCanMarkTargets = firearm->weaponSettings.canMarkTargets;
    currentWeaponCanAutoShootOnTag = newWeapon->canWeaponAutoShootOnTag();
    currentWeaponCanWeaponAvoidShootAtTag = newWeapon->canWeaponAvoidShootAtTag();
}

void playerWeaponsManager::applyExtraRotation() {
    // The weapon turns against the body by the same angle: with `extraRotation` at 30 the body
    // gets 30 and the weapon a local yaw of -30. Its local pitch and roll are set to 0 as well.
    if (SceneObject* weapon = currentWeaponGameObject.get())
        weapon->transform().setLocalEulerAngles(Vector3(0, -extraRotation, 0));
    if (upperBodyRotationSystem* body = getUpperBodyRotationManager())
        body->setCurrentBodyRotation(extraRotation);
}

void playerWeaponsManager::checkSetExtraRotationCoroutine(bool state) {
    if (ignoreUpperBodyRotationSystem) return;
    // A blend still running must stop first, or two tasks would write `extraRotation` in the same
    // frames and pull it towards different goals.
    stopSetExtraRotationCoroutine();
    if (!sceneObject().activeInHierarchy()) {
        // No task runs on an inactive object: the turn is applied at once.
        extraRotation = state ? targetRotation : 0;
        applyExtraRotation();
        return;
    }
    changeExtraRotation = startTask(setExtraRotationTask(state));
}

void playerWeaponsManager::stopSetExtraRotationCoroutine() {
    stopTask(changeExtraRotation);
}

engine::Task playerWeaponsManager::setExtraRotationTask(bool state) {
    // With a target of 0 there is work only when releasing a turn left over from before, for
    // example `extraRotation` at 20 and `state` false.
    if (targetRotation == 0 && (state || extraRotation == 0)) co_return;
    float t = 0;
    for (;;) {
        t += engine::Time::deltaTime();
        // The goal is read again each frame, so a new `targetRotation` redirects a running blend.
        const float goal = state ? targetRotation : 0;
        // Covers a growing share of the distance left. With a goal of 30 and frames of 0.25
        // seconds the yaw goes 7.5, 18.75, 27.19 and 30. The clamp to 1 makes the last step land
        // on the goal without overshooting, even after a long frame.
        extraRotation += std::clamp(t, 0.0f, 1.0f) * (goal - extraRotation);
        applyExtraRotation();
        co_await engine::nextFrame();
        if (t >= 1) break;
    }
}

// Clears the weapon's local rotation only; `extraRotation` and the body's turn stay as they are.
void playerWeaponsManager::resetCurrentWeaponRotation(IKWeaponSystem* weapon) {
    if (weapon) weapon->transform().setLocalEulerAngles(Vector3::zero());
}

// Pushes the copied bending and clamp values to the body when `state` is true and takes them back
// when it is false. It reads the manager's fields, not the weapon, so these must already belong to
// the weapon in hand.
void playerWeaponsManager::checkUpperBodyRotationSystemValues(bool state) {
    upperBodyRotationSystem* body = getUpperBodyRotationManager();
    if (!body) return;
    auto fullRotationValues = [&] {
        body->setFollowFullRotationPointDirectionState(true);
        body->setNewFollowFullRotationClampX(followFullRotationClampX);
        body->setNewFollowFullRotationClampY(followFullRotationClampY);
        body->setNewFollowFullRotationClampZ(followFullRotationClampZ);
    };
    if (setUpperBodyBendingMultiplier) {
        if (!state) {
            body->setOriginalHorizontalBendingMultiplier();
            body->setOriginalVerticalBendingMultiplier();
            body->setFollowFullRotationPointDirectionState(false);
            return;
        }
        body->setHorizontalBendingMultiplierValue(horizontalBendingMultiplier);
        body->setVerticalBendingMultiplierValue(verticalBendingMultiplier);
        fullRotationValues();
        return;
    }
    // A weapon without its own bending gives the body its authored values back.
    if (horizontalBendingMultiplier != -1) body->setOriginalHorizontalBendingMultiplier();
    if (verticalBendingMultiplier != -1) body->setOriginalVerticalBendingMultiplier();
    // Back at -1, the fields no longer ask for a restore on later calls.
    horizontalBendingMultiplier = verticalBendingMultiplier = -1;
    if (state && followFullRotationPointDirection)
        fullRotationValues();
    else
        body->setFollowFullRotationPointDirectionState(false);
}

void playerWeaponsManager::enableOrDisableIKUpperBodyExternally(bool state) {
    // With the body system ignored, neither yaw nor bending is touched: the head track is made
    // active while aiming, and its smooth disabling is switched the opposite way.
    if (ignoreUpperBodyRotationSystem) {
        if (headTrack* head = headTrackOfManager(*this)) {
            head->setHeadTrackActiveWhileAimingState(state);
            head->setSmoothHeadTrackDisableState(!state);
        }
        return;
    }
    // A pause drops the request rather than storing it, so whoever ends the pause has to ask
    // again.
    if (pauseUpperBodyRotationSystemActive) return;
    checkSetExtraRotationCoroutine(state);
    if (upperBodyRotationSystem* body = getUpperBodyRotationManager()) {
        body->enableOrDisableIKUpperBody(state);
        if (state) body->setUsingWeaponRotationPointState(true);
    }
    checkUpperBodyRotationSystemValues(state);
}

void playerWeaponsManager::setOriginalCameraBodyWeightValue() {
    if (headTrack* head = headTrackOfManager(*this)) head->setOriginalCameraBodyWeightValue();
}

// Keeps the limit in the manager as well as in the body, so the manager's copy changes even when
// no body system is found.
void playerWeaponsManager::setHorizontalMaxAngleDifference(float value) {
    horizontalMaxAngleDifference = value;
    if (upperBodyRotationSystem* body = getUpperBodyRotationManager())
        body->setHorizontalMaxAngleDifference(value);
}

void playerWeaponsManager::setVerticalMaxAngleDifference(float value) {
    verticalMaxAngleDifference = value;
    if (upperBodyRotationSystem* body = getUpperBodyRotationManager())
        body->setVerticalMaxAngleDifference(value);
}

// The manager restores its own stored original, while the body is asked to restore the one it
// keeps itself; the two are separate values.
void playerWeaponsManager::setOriginalHorizontalMaxAngleDifference() {
    horizontalMaxAngleDifference = originalHorizontalMaxAngleDifference;
    if (upperBodyRotationSystem* body = getUpperBodyRotationManager())
        body->setOriginalHorizontalMaxAngleDifference();
}

void playerWeaponsManager::setOriginalVerticalMaxAngleDifference() {
    verticalMaxAngleDifference = originalVerticalMaxAngleDifference;
    if (upperBodyRotationSystem* body = getUpperBodyRotationManager())
        body->setOriginalVerticalMaxAngleDifference();
}
