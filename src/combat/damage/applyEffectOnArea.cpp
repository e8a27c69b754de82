// Area effects: detection by trigger or overlap, the rate clock and the bookkeeping of what is
// inside; the subclasses decide what happens to each object.
#include "src/combat/damage/applyEffectOnArea.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/progression/playerStatsSystem.h"

namespace {

// Yields null for a null object as well as for one without a components manager, so callers need
// just one check.
playerStatsSystem* statsOf(SceneObject* o) {
    auto* registry = o ? o->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getPlayerStatsSystem() : nullptr;
}

}  // namespace

void applyEffectOnArea::start() {
    if (!activateAreaEffectAtStart) return;
    // A duration of zero or less means the area stays on until something switches it off.
    if (areaEffectDuration > 0)
        setEffectActiveStateWithDuration();
    else
        setEffectActiveState(true);
}

void applyEffectOnArea::setEffectActiveState(bool state) {
    // While effectEnabled is false, requests to switch off are ignored too, and no event fires.
    if (!effectEnabled) return;
    effectActive = state;
    // Switching on enables the collider regardless of the setting; switching off leaves it enabled
    // when disableEffectAreaTriggerOnDisableArea is false.
    if (state || disableEffectAreaTriggerOnDisableArea) {
        if (Collider* c = mainCollider.get()) {
            c->setEnabled(state);
            if (showDebugPrint)
                Debug::log(std::string("Setting main collider on area effect as ") +
                           (state ? "True" : "False"));
        }
    }
    detectedObjectList.clear();
    playerStatsSystemList.clear();
    objectsInside = false;
    // Zero makes the first tick come early: with a rate of 2 and a game time of 10, the first
    // update that finds something inside applies the effect at once, as 10 > 0 + 2.
    lastTime = 0;
    if (state)
        eventOnEffectActive.invoke();
    else
        eventOnEffectDeactivate.invoke();
    // Runs after the lists are cleared, since otherwise its finds would be lost. It is a single
    // look at activation; with useOverlapOnUpdate the update does the looking.
    if (state && !useOverlapOnUpdate) checkOverlapDetection();
}

void applyEffectOnArea::setEffectActiveStateWithDuration() {
    // The earlier wait must be stopped or it would switch the area off too soon: with a duration
    // of 5, a restart at second 3 ends at 8, not at 5.
    stopTask(durationTask);
    durationTask = startTask(durationCoroutine());
}

engine::Task applyEffectOnArea::durationCoroutine() {
    setEffectActiveState(true);
    co_await engine::waitForSeconds(areaEffectDuration);
    setEffectActiveState(false);
}

void applyEffectOnArea::onTriggerEnter(Collider& other) {
    if (useColliderTriggerForDetection) checkObjectToAdd(other);
}

void applyEffectOnArea::onTriggerExit(Collider& other) {
    if (!useColliderTriggerForDetection) return;
    SceneObject* leaving = &other.sceneObject();
    if (!isDetected(leaving)) return;
    // The exit hook runs while the object is still listed; only then is it forgotten.
    checkApplyEffectOnExit(leaving);
    removeDetectedObject(leaving);
}

void applyEffectOnArea::setObjectToCheckManually(SceneObject* objectToCheck) {
    // Manual entry obeys the trigger setting as well, and needs a collider on the object itself.
    if (!objectToCheck || !useColliderTriggerForDetection) return;
    if (Collider* c = objectToCheck->getComponent<Collider>()) checkObjectToAdd(*c);
}

bool applyEffectOnArea::isDetected(SceneObject* o) const {
    return std::any_of(detectedObjectList.begin(), detectedObjectList.end(),
                       [o](const Ref<SceneObject>& d) { return d.get() == o; });
}

// Filters one collider, resolves it to the object to affect and lists that object once. With a
// rate, update applies the effect later; without one it is applied here.
void applyEffectOnArea::checkObjectToAdd(Collider& other) {
    SceneObject& entering = other.sceneObject();
    const bool tagListed = std::find(tagToAffectList.begin(), tagToAffectList.end(),
                                     entering.tag()) != tagToAffectList.end();
    // Either a listed tag or a matching layer is enough to pass.
    if (!tagListed && !layerToAffect.contains(entering.layer())) return;
    if (useObjectsToIgnoreList)
        for (const Ref<SceneObject>& ignored : objectsToIgnoreList)
            if (ignored.get() == &entering) return;
    if (checkObstacleBetweenAreaAndTargetFound) {
        Transform* aim = applyDamage::getPlaceToShoot(&entering);
        const Vector3 from = aim ? aim->position() : entering.transform().position();
        const Vector3 to = transform().position();
        engine::RaycastHit hit;
        // The ray runs from the target towards the area's position. It rejects the target only
        // when it hits a collider other than the one that entered.
        if (engine::Physics::raycast(from, (to - from).normalized(), hit,
                                     Vector3::distance(from, to), obstacleToCheckLayermask.value) &&
            hit.collider.get() != &other)
            return;
    }
    SceneObject* o = applyDamage::getCharacterOrVehicle(&entering);
    if (o) {
        // Several colliders of one character or vehicle resolve to the same owner, so this check
        // keeps it from being listed, and affected, more than once.
        if (isDetected(o)) return;
        detectedObjectList.emplace_back(o);
        if (playerStatsSystem* stats = statsOf(o)) playerStatsSystemList.emplace_back(stats);
        objectsInside = true;
        // The remote events fire on detection, before any effect is applied. The object's own
        // event system is preferred over the one in its components manager.
        if (useRemoteEventOnObjectsFound) {
            remoteEventSystem* events = o->getComponent<remoteEventSystem>();
            if (!events)
                if (auto* registry = o->getComponent<playerComponentsManager>())
                    events = registry->getRemoteEventSystem();
            if (events)
                for (const std::string& name : removeEventNameList) events->callRemoteEvent(name);
        }
    } else {
        // The Rigidbody condition applies to plain objects; characters and vehicles never reach
        // it.
        if (checkIfObjectHasRigidbody && !entering.getComponent<Rigidbody>()) return;
        o = &entering;
        if (isDetected(o)) return;
        detectedObjectList.emplace_back(o);
        objectsInside = true;
        if (useRemoteEventOnObjectsFound)
            if (auto* events = o->getComponent<remoteEventSystem>())
                for (const std::string& name : removeEventNameList) events->callRemoteEvent(name);
    }
    if (showDebugPrint) Debug::log("Object detected " + o->name());
    // Without a rate each entry is one application, and the object is not kept.
    if (!useEffectRate) {
        // The effect may destroy the object, so it is held through a Ref and fetched again before
        // removal. Removal also copes with an object the effect has already dropped from the list.
        Ref<SceneObject> taken(o);
        applyEffectToDetectedObjects();
        applyStats();
        if (SceneObject* still = taken.get()) removeDetectedObject(still);
    }
}

void applyEffectOnArea::checkOverlapDetection() {
    if (!useOverlapSphereForDetection) return;
    // Without a configured centre the area's own transform is stored, and later checks reuse it.
    if (!overlapCenterPosition) overlapCenterPosition = &transform();
    const Vector3 centre = overlapCenterPosition->position();
    for (Collider* c :
         engine::Physics::overlapSphere(centre, overlapSphereRadius, layerToAffect.value))
        if (c && !c->isTrigger()) checkObjectToAdd(*c);
}

void applyEffectOnArea::update() {
    if (!effectActive) return;
    const float now = engine::Time::time();
    if (objectsInside && useEffectRate && now > lastTime + effectRate) {
        // The next tick counts from this frame, not from the ideal moment: with a rate of 2, a
        // tick due after 12 but run at 12.1 puts the next one after 14.1.
        lastTime = now;
        applyEffectToDetectedObjects();
        applyStats();
    }
    // Comes after the tick, so with a rate a new find waits for a later update. Without a rate,
    // objects are not kept, so each update finds and affects them again.
    if (useOverlapOnUpdate) checkOverlapDetection();
}

void applyEffectOnArea::applyEffectToDetectedObjects() {
    // A copy: effects may forget objects (dead, healed, dissolving) while the list is walked.
    const std::vector<Ref<SceneObject>> objects = detectedObjectList;
    for (const Ref<SceneObject>& o : objects) {
        SceneObject* target = o.get();
        if (!target) continue;
        // Reset for each object because a subclass may overwrite valueToAdd, as healing does with
        // a target's maximum health; the next object must not inherit that.
        valueToAdd = effectAmount;
        currentObject = target;
        applyEffect(target);
    }
}

void applyEffectOnArea::applyStats() {
    // Walks a copy for the same reason as the effects. A character that an effect has just removed
    // is gone from this list as well and gets no stat change.
    const std::vector<Ref<playerStatsSystem>> stats = playerStatsSystemList;
    for (const Ref<playerStatsSystem>& s : stats)
        if (playerStatsSystem* system = s.get())
            for (const statInfo& entry : statInfoList)
                system->addOrRemovePlayerStatAmount(entry.Name, entry.amountToAdd);
}

void applyEffectOnArea::removeDetectedObject(SceneObject* objectToRemove) {
    auto it = std::find_if(
        detectedObjectList.begin(), detectedObjectList.end(),
        [objectToRemove](const Ref<SceneObject>& d) { return d.get() == objectToRemove; });
    if (it != detectedObjectList.end()) detectedObjectList.erase(it);
    // The stats entry must go together with the object, or the character would keep receiving stat
    // changes after leaving.
    if (playerStatsSystem* stats = statsOf(objectToRemove))
        std::erase_if(playerStatsSystemList,
                      [stats](const Ref<playerStatsSystem>& s) { return s.get() == stats; });
    if (detectedObjectList.empty()) objectsInside = false;
}

void applyEffectOnArea::applyEffect(SceneObject* objectToAffect) {
    if (sendObjectsDetectedOnEvent) eventToSendObjectsDetected.invoke(objectToAffect);
}
