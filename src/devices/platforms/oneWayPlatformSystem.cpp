/*
 * Keeps a list of the characters inside the trigger and switches contacts between each of them and
 * the platform on and off. Entering lists a character and may start a pass from below; update then
 * watches every listed character, ends that pass and starts drops; leaving restores contacts and
 * removes the entry. The two flags in an entry record which rule is in force, so each switch is
 * made once and not every frame. playerFound lets update return early while nobody is listed.
 */
#include "src/devices/platforms/oneWayPlatformSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/character/controller/playerController.h"

bool oneWayPlatformSystem::checked(const SceneObject& object) const {
    return std::find(tagToCheck.begin(), tagToCheck.end(), object.tag()) != tagToCheck.end();
}

void oneWayPlatformSystem::debugPrint(const std::string& text) {
    if (showDebugPrint) Debug::log(text, this);
}

// With either collider missing nothing is switched, though the callers still set their flags as if
// it had been.
void oneWayPlatformSystem::ignore(passengersInfo& entry, bool state) {
    Collider* platform = platformCollider.get();
    Collider* character = entry.playerCollider.get();
    if (platform && character) engine::Physics::ignoreCollision(*platform, *character, state);
}

// Listing the same character twice adds no second entry, so the flags of a pass already under way
// are kept.
void oneWayPlatformSystem::addPassenger(Transform* playerTransform) {
    if (!playerTransform) return;
    const bool listed = std::any_of(
        passengersInfoList.begin(), passengersInfoList.end(),
        [&](const passengersInfo& p) { return p.playerTransform.get() == playerTransform; });
    if (!listed) {
        // A character without a controller is not handled.
        playerController* controller =
            playerTransform->sceneObject().getComponent<playerController>();
        if (!controller) return;
        passengersInfo entry;
        entry.playerTransform = playerTransform;
        entry.playerControllerManager = controller;
        entry.playerCollider = controller->getMainCollider();
        passengersInfoList.push_back(entry);
    }
    playerFound = true;
}

// Erasing shifts the vector's elements, so iterators and references into the list must not be used
// after this call.
void oneWayPlatformSystem::removePassenger(Transform* playerTransform) {
    std::erase_if(passengersInfoList, [&](const passengersInfo& p) {
        return p.playerTransform.get() == playerTransform;
    });
    if (passengersInfoList.empty()) playerFound = false;
}

void oneWayPlatformSystem::onTriggerEnter(Collider& other) {
    SceneObject& o = other.sceneObject();
    if (!checked(o)) return;
    Transform* character = &o.transform();
    addPassenger(character);
    // The rule from below is applied to the character that came in, which is not the list's
    // last entry when it was listed before others.
    auto entry =
        std::find_if(passengersInfoList.begin(), passengersInfoList.end(),
                     [&](const passengersInfo& p) { return p.playerTransform.get() == character; });
    // Reached when addPassenger refused the character for having no controller.
    if (entry == passengersInfoList.end()) return;
    // Heights are compared at the two transforms' origins along world y, not at the colliders'
    // edges. At equal heights the pass does not start.
    if (ignoreCollisionOnBottom && platformTransform &&
        platformTransform->position().y > character->position().y) {
        ignore(*entry, true);
        entry->ignoringPlayerColliderFromBottom = true;
    }
    debugPrint("player added on the list");
}

void oneWayPlatformSystem::onTriggerExit(Collider& other) {
    SceneObject& o = other.sceneObject();
    if (!checked(o)) return;
    Transform* character = &o.transform();
    auto entry =
        std::find_if(passengersInfoList.begin(), passengersInfoList.end(),
                     [&](const passengersInfo& p) { return p.playerTransform.get() == character; });
    if (entry == passengersInfoList.end()) return;
    ignore(*entry, false);
    // The ground check is resumed even if no drop took place, since a drop is the only thing here
    // that pauses it.
    if (ignoreCollisionOnTop)
        if (playerController* controller = entry->playerControllerManager.get())
            controller->setcheckOnGroundStatePausedState(false);
    // Last use of the entry must come before this, because the removal invalidates the iterator.
    removePassenger(character);
    debugPrint("player removed");
}

void oneWayPlatformSystem::update() {
    if (!playerFound || !platformTransform) return;
    const float platformHeight = platformTransform->position().y;
    for (passengersInfo& entry : passengersInfoList) {
        Transform* character = entry.playerTransform.get();
        if (!character) continue;
        if (entry.ignoringPlayerColliderFromBottom && platformHeight < character->position().y) {
            ignore(entry, false);
            entry.ignoringPlayerColliderFromBottom = false;
            debugPrint("ignoring player collider ended");
        }
        // The drop flag is not cleared here: it lasts as long as the entry does, and a character
        // that comes back gets a new entry with the flag off.
        if (!ignoreCollisionOnTop || entry.ignoringPlayerColliderFromTop) continue;
        playerController* controller = entry.playerControllerManager.get();
        if (!controller) continue;
        const bool down = controller->getAxisValues().y < 0;
        const bool crouching = controller->crouching;
        // With playerNeedsToCrouchToIgnore alone set, down without a crouch gives false and down
        // with a crouch gives true. A crouch without down drops only under useOnlyCrouchToIgnore.
        const bool drop =
            (down && (useOnlyMoveInputDownToIgnore || !playerNeedsToCrouchToIgnore || crouching)) ||
            (crouching && useOnlyCrouchToIgnore);
        if (!drop) continue;
        ignore(entry, true);
        controller->setcheckOnGroundStatePausedState(true);
        entry.ignoringPlayerColliderFromTop = true;
        debugPrint("condition to ignore collision from the top activated");
    }
}
