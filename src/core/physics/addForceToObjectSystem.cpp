/*
 * Keeps a list of bodies and applies a force to them every frame. addNewObject filters an object,
 * swaps a vehicle part for its vehicle and stores the references update will need, so the
 * component lookups happen once, on entry. update reads only those stored references, and
 * objectsDetected lets it return early while the list is empty. removeObject resolves its argument
 * the same way as addNewObject, so both meet at the same entry, and it resets the wind state
 * before erasing.
 */
#include "src/core/physics/addForceToObjectSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/physics/windOnObjectState.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

bool addForceToObjectSystem::passesLayerTest(const SceneObject& object) const {
    return !useLayerToCheck || layerToCheck.contains(object.layer());
}

// isVehicle is written on every path, so the caller can rely on it whatever it held before. A
// non-null argument gives a non-null result: without a vehicle the object itself comes back.
SceneObject* addForceToObjectSystem::objectOrVehicle(SceneObject* object, bool& isVehicle) const {
    isVehicle = false;
    if (!checkVehiclesEnabled) return object;
    if (SceneObject* vehicle = applyDamage::getVehicle(object)) {
        isVehicle = true;
        return vehicle;
    }
    return object;
}

Vector3 addForceToObjectSystem::windDirectionNow() const {
    return windDirectionTransform ? windDirectionTransform->forward() : Vector3::zero();
}

void addForceToObjectSystem::addNewObject(SceneObject* newObject) {
    if (!newObject || !passesLayerTest(*newObject)) return;
    if (!checkPlayerEnabled && newObject->compareTag(playerTag)) return;

    // The filters above test the object handed in; from here on the target counts. Several parts
    // of one vehicle resolve to the same target, so the search below keeps them to a single entry
    // and the body is pushed once per frame.
    bool isVehicle = false;
    SceneObject* target = objectOrVehicle(newObject, isVehicle);

    Rigidbody* body = target->getComponent<Rigidbody>();
    if (!body) return;
    for (const rigidbodyInfo& entry : rigidbodyInfoList)
        if (entry.mainObject.get() == target) return;

    rigidbodyInfo entry;
    entry.mainObject = target;
    entry.mainRigidbody = body;
    entry.isVehicle = isVehicle;

    if (target->compareTag(playerTag)) {
        entry.isPlayer = true;
        // Every character with a paraglider is told of the zone on entering it.
        if (auto* registry = target->getComponent<playerComponentsManager>())
            if (externalControllerBehavior* paraglider = registry->mainParagliderSystem.get()) {
                entry.mainExternalControllerBehavior = paraglider;
                paraglider->setExternalForceActiveState(true);
            }
    }

    if (checkWindObjectStateEnabled)
        if (auto* wind = target->getComponent<windOnObjectState>()) {
            // The wind state gets its values at once instead of waiting for update, which may be
            // paused or switched off.
            entry.mainWindOnObjectState = wind;
            wind->setWindDetectedState(true);
            wind->windDirection = windDirectionNow();
            wind->windForce = windForce;
            entry.applyWindOnObject = true;
            if (isVehicle && ignoreForcesOnVehicleIfWindActive)
                entry.ignoreForcesOnVehicleIfWindActive = true;
        }

    rigidbodyInfoList.push_back(std::move(entry));
    objectsDetected = true;
}

// Walks from the back so that an erase moves only entries already checked: with three entries the
// order is 2, 1, 0.
void addForceToObjectSystem::dropNullEntries() {
    for (size_t i = rigidbodyInfoList.size(); i-- > 0;)
        if (!rigidbodyInfoList[i].mainObject)
            rigidbodyInfoList.erase(rigidbodyInfoList.begin() + static_cast<long>(i));
    if (rigidbodyInfoList.empty()) objectsDetected = false;
}

void addForceToObjectSystem::removeObject(SceneObject* objectToRemove) {
    if (!objectToRemove || !passesLayerTest(*objectToRemove)) return;
    bool isVehicle = false;
    SceneObject* target = objectOrVehicle(objectToRemove, isVehicle);

    dropNullEntries();

    size_t index = 0;
    while (index < rigidbodyInfoList.size() && rigidbodyInfoList[index].mainObject.get() != target)
        ++index;
    if (index == rigidbodyInfoList.size()) return;
    // A reference into the vector, valid only until the erase below, so the state has to be reset
    // before it.
    rigidbodyInfo& entry = rigidbodyInfoList[index];

    // Entering switches the paraglider's force on for every character; leaving switches it off
    // only under this setting.
    if (entry.isPlayer && affectOnlyOnParagliderActive && entry.mainExternalControllerBehavior)
        entry.mainExternalControllerBehavior->setExternalForceActiveState(false);

    if (checkWindObjectStateEnabled && entry.applyWindOnObject && entry.mainWindOnObjectState) {
        entry.mainWindOnObjectState->setWindDetectedState(false);
        entry.mainWindOnObjectState->windDirection = Vector3::zero();
        entry.mainWindOnObjectState->windForce = 0;
    }

    rigidbodyInfoList.erase(rigidbodyInfoList.begin() + static_cast<long>(index));
    if (rigidbodyInfoList.empty()) objectsDetected = false;
}

void addForceToObjectSystem::removeAllObjects() {
    dropNullEntries();
    // removeObject erases from the list, so the loop runs over a copy. The clear afterwards also
    // drops entries for which removeObject returned early, such as an object whose layer no longer
    // passes.
    std::vector<Ref<SceneObject>> objects;
    for (const rigidbodyInfo& entry : rigidbodyInfoList) objects.push_back(entry.mainObject);
    for (const Ref<SceneObject>& object : objects) removeObject(object.get());
    rigidbodyInfoList.clear();
    objectsDetected = false;
}

void addForceToObjectSystem::setWindDetectedStateOnAllObjects(bool state) {
    if (!updateWindDirectionOnUpdate) return;
    for (rigidbodyInfo& entry : rigidbodyInfoList)
        if (entry.mainRigidbody && entry.mainWindOnObjectState)
            entry.mainWindOnObjectState->setWindDetectedState(state);
}

// updateWindDirectionOnUpdate gates the forces as well as the wind values.
void addForceToObjectSystem::update() {
    if (pauseUpdateForces || !updateWindDirectionOnUpdate || !objectsDetected) return;

    forceDirectionForward = forceDirection ? forceDirection->forward() : Vector3::zero();

    // Forces added here wait for the next physics step (several frames add up).
    for (size_t i = 0; i < rigidbodyInfoList.size(); ++i) {
        // Works on a copy, so entry stays valid even if a call below leads to a change of the
        // list. Changes made to entry are not stored back.
        currentRigidbodyInfo = rigidbodyInfoList[i];
        rigidbodyInfo& entry = currentRigidbodyInfo;
        Rigidbody* body = entry.mainRigidbody.get();
        if (!body) continue;

        // With affectToPlayerOnlyOnAIr a character is pushed only if its stored paraglider
        // reference reports it off the ground; without that reference it gets no force here.
        if (entry.isPlayer) {
            if (!affectToPlayerOnlyOnAIr) {
                body->addForce(forceDirectionForward * forceAmountCharacters, forceModeCharacters);
            } else if (entry.mainExternalControllerBehavior &&
                       !entry.mainExternalControllerBehavior->isCharacterOnGround()) {
                if (affectOnlyOnParagliderActive)
                    entry.mainExternalControllerBehavior->updateExternalForceActiveState(
                        forceDirectionForward, forceAmountOnParaglider);
                else
                    body->addForce(forceDirectionForward * forceAmountCharacters,
                                   forceModeCharacters);
            }
        } else if (entry.isVehicle) {
            if (!entry.ignoreForcesOnVehicleIfWindActive)
                body->addForce(forceDirectionForward * forceAmountVehicles, forceModeVehicles);
        } else {
            body->addForce(forceDirectionForward * forceAmountRegularObjects,
                           forceModeRegularObjects);
        }

        if (entry.applyWindOnObject && entry.mainWindOnObjectState) {
            entry.mainWindOnObjectState->windDirection = windDirectionNow();
            entry.mainWindOnObjectState->windForce = windForce;
        }
    }
}
