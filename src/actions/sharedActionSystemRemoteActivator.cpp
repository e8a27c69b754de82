/*
 * Turns a request for a named shared action into a call on another character's shared action
 * system, then reports the outcome through callbacks. Detection settles the action name, runs the
 * enabled target sources in a fixed order, and follows the found object to its character's shared
 * action system. It stores that system, the partner and the name in fields, and the activation
 * step reads them back, so activation can also be called directly once they are set. Failed
 * detection, ignored names and finished requests all report through the same result path, which
 * fires the general events first and then the callbacks listed for the name.
 */
#include "src/actions/sharedActionSystemRemoteActivator.h"

#include <algorithm>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/actions/playerActionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/friendListManager.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"

// The static table is built on the first call and shared by all instances. It starts from the
// Behaviour table, so messages registered there stay reachable. The strings are the names senders
// use, so renaming a method does not rename its message.
const engine::MessageTable* sharedActionSystemRemoteActivator::messageTable() const {
    using R = sharedActionSystemRemoteActivator;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkSharedActionSystemByExternalDetection",
                 &R::checkSharedActionSystemByExternalDetection)
            .add("activateSharedActionByName", &R::activateSharedActionByName)
            .add("setCustomSharedActionNameToUse", &R::setCustomSharedActionNameToUse)
            .add("removeCustomSharedActionName", &R::removeCustomSharedActionName)
            .add("setRemoteActivatorEnabledState", &R::setRemoteActivatorEnabledState);
    return &table;
}

void sharedActionSystemRemoteActivator::log(const std::string& text) const {
    if (showDebugPrint) Debug::log(text, this);
}

// Returns without firing result callbacks when the activator is disabled or when neither ray,
// match target nor objectives is enabled. The friend list does not count here because it is only a
// fallback for those sources.
void sharedActionSystemRemoteActivator::checkSharedActionSystemByExternalDetection(
    const std::string& requested) {
    if (!remoteActivatorEnabled || !(useRaycastDetection || useMatchTargetSystemToGetTarget ||
                                     useFindObjectivesSystemToGetTarget))
        return;
    std::string actionName = requested;
    // The custom name replaces the requested one before the ignore list is read, so the ignore
    // test, the logs and the callbacks all use the replacement.
    if (customSharedActionNameActive) {
        actionName = customSharedActionName;
        log("custom shared action name active " + actionName);
    }
    if (useActionsToIgnoreList && std::find(actionsToIgnoreList.begin(), actionsToIgnoreList.end(),
                                            actionName) != actionsToIgnoreList.end()) {
        log("action found on the action to ignore list " + actionName);
        checkEventOnTargetDetectedResult(false, actionName);
        return;
    }
    SceneObject* candidate = nullptr;
    bool detected = false;
    if (useRaycastDetection) {
        if (Transform* origin = raycastPositionTransform.get()) {
            // The offset is added to the origin's position as it stands, so it does not turn with
            // the origin, while the ray follows the origin's forward.
            engine::RaycastHit hit;
            if (engine::Physics::raycast(origin->position() + raycastOffset, origin->forward(), hit,
                                         raycastDistance, raycastLayermask.value) &&
                hit.collider) {
                candidate = &hit.collider->sceneObject();
                detected = true;
            }
        }
    }
    // Runs even after a ray hit, and a match target then replaces the object the ray found.
    if (useMatchTargetSystemToGetTarget)
        if (matchPlayerToTargetSystem* match = mainMatchPlayerToTargetSystem.get())
            if (Transform* target = match->getCurrentTargetToMatchPosition()) {
                candidate = &target->sceneObject();
                detected = true;
            }
    // Consulted only if the ray and the match target both found nothing, so a friend never
    // displaces either of them.
    if (!detected && checkOnFriendListManagerToGetTarget)
        if (friendListManager* friends = mainFriendListManager.get())
            if (Transform* closest = friends->getClosestByDistanceFriend()) {
                candidate = &closest->sceneObject();
                detected = true;
            }
    if (useFindObjectivesSystemToGetTarget)
        if (findObjectivesSystem* objectives = mainFindObjectivesSystem.get()) {
            // The attack target has priority; the partner is used only when there is none and the
            // option allows it. With both present, the attack target is chosen.
            SceneObject* next = objectives->targetToAttack.get();
            if (!next && getPartnerIfNotTargetDetected)
                if (Transform* partner = objectives->getCurrentPartner())
                    next = &partner->sceneObject();
            if (next) detected = true;
            candidate = next;
        }
    log("checking if target detected " + actionName + " " + (detected ? "True" : "False"));
    if (!detected) {
        checkEventOnTargetDetectedResult(false, actionName);
        return;
    }
    SceneObject* character = candidate ? applyDamage::getCharacter(candidate) : nullptr;
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    playerActionSystem* runner = registry ? registry->getPlayerActionSystem() : nullptr;
    // Each link from object to character, registry and runner may be null. A break in the chain
    // ends the request here, before the stored system, partner and name are changed.
    if (!runner || !runner->mainSharedActionSystem) return;
    mainSharedActionSystem = runner->mainSharedActionSystem.get();
    log("target detected has shared action system, sending info");
    currentExternalCharacter = characterGameObject.get();
    // Stores the resolved name, custom override included, because the activation step takes no
    // arguments and reads this field.
    sharedActionName = actionName;
    activateSharedActionByName();
}

// Works from the stored system, partner and name, and does nothing while the activator is disabled
// or no system is stored.
void sharedActionSystemRemoteActivator::activateSharedActionByName() {
    sharedActionSystem* target = mainSharedActionSystem.get();
    if (!remoteActivatorEnabled || !target) return;
    bool outcome = false;
    if (target->sharedActionEnabled) {
        // The partner must be set before the request, and the found flag is read straight after
        // it, so that the outcome belongs to this request.
        target->setExternalCharacter(currentExternalCharacter.get());
        target->activateSharedActionByName(sharedActionName);
        outcome = target->isLastSharedActionFound();
    } else {
        log("character " + target->sceneObject().name() + " has his shared action system disabled");
    }
    // A target whose system is disabled also arrives here, with the outcome still false, so
    // listeners get the negative result.
    checkEventOnTargetDetectedResult(outcome, sharedActionName);
}

// The two flags gate only the general events; the callbacks listed for the name are looked up in
// either case.
void sharedActionSystemRemoteActivator::checkEventOnTargetDetectedResult(
    bool state, const std::string& actionName) {
    if (state) {
        if (useEventsItTargetDetected) eventsItTargetDetected.invoke();
    } else if (useEventsItTargetNotDetected) {
        eventsItTargetNotDetected.invoke();
    }
    checkSharedActionActivatedResult(actionName, state);
}

void sharedActionSystemRemoteActivator::checkSharedActionActivatedResult(
    const std::string& actionName, bool result) {
    for (remoteSharedActionSystemInfo& info : remoteSharedActionSystemInfoList) {
        if (info.Name != actionName) continue;
        if (info.checkSharedActionSystmeResultEnabled) {
            if (result)
                info.eventOnSharedActionActivated.invoke();
            else
                info.eventOnSharedActionNotActivated.invoke();
        }
        // The first entry with a matching name ends the search even if its result check is off, so
        // a later duplicate is never reached.
        return;
    }
}

void sharedActionSystemRemoteActivator::setCustomSharedActionNameToUse(const std::string& newName) {
    customSharedActionName = newName;
    // An empty name turns the override off, so the flag and the stored name change together.
    customSharedActionNameActive = !newName.empty();
}
