/*
 * Runs two modes, vacuum and expel, from one task that wakes on the physics step. In vacuum mode a
 * ray from the camera adds bodies to rigidbodyList and their former layers to rigidbodyInfoList,
 * then the listed bodies are driven toward a hold point and finished or stored. In expel mode
 * random inventory entries are dropped and pushed out of the muzzle. Switching one mode on clears
 * the other's active flag and restarts the shared task. The former layers live only in
 * rigidbodyInfoList, so an entry must be used to restore its object before it is erased.
 */
#include "src/combat/special/vacuumGun.h"

#include <algorithm>
#include <limits>

#include "engine/core/messageTable.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"

void vacuumGun::initializeComponents() {
    if (componentsInitialized) return;
    componentsInitialized = true;
    playerWeaponSystem* weapon = mainPlayerWeaponSystem.get();
    playerWeaponsManager* manager = weapon ? weapon->weaponsManager.get() : nullptr;
    if (auto* registry =
            manager ? manager->sceneObject().getComponent<playerComponentsManager>() : nullptr) {
        // References already set are kept. The camera has to be resolved before its transform,
        // which is read from it.
        if (!mainPlayerController) mainPlayerController = registry->getPlayerController();
        if (!mainPlayerCamera) mainPlayerCamera = registry->getPlayerCamera();
        if (!mainCameraTransform && mainPlayerCamera)
            mainCameraTransform = mainPlayerCamera->getCameraTransform();
    }
    // Taken once, before the first pull, because pullObjects() may set holdDistance to 0.
    orignalHoldDistance = holdDistance;
}

void vacuumGun::startUpdate() {
    // Ending the old task first keeps two loops from pulling and expelling in the same step.
    stopUpdateCoroutine();
    updateTask = startTask(updateCoroutine());
}

void vacuumGun::stopUpdateCoroutine() {
    stopTask(updateTask);
}

void vacuumGun::enableOrDisableVacuum(bool state) {
    if (!vacuumEnabled) return;
    vacuumActive = state;
    if (inventoryManager* inventory = mainInventoryManager.get())
        inventory->setEquipWeaponsWhenPickedPausedState(state);
    if (state) {
        // Must come before the restore below: on first use orignalHoldDistance is still 0, and
        // initializeComponents() fills it with the configured distance, 3 by default.
        initializeComponents();
        holdDistance = orignalHoldDistance;
        startUpdate();
        expelActive = false;
        return;
    }
    stopUpdateCoroutine();
    currentObjectToGrabFound = nullptr;
    rigidbodyList.clear();
    // Everything still caught gets its own layer back.
    for (rigidbodyInfo& info : rigidbodyInfoList)
        if (SceneObject* o = info.objectToMove.get()) o->setLayer(info.objectLayer);
    rigidbodyInfoList.clear();
}

void vacuumGun::enableOrDisableExpel(bool state) {
    if (!expelEnabled) return;
    expelActive = state;
    previousObjectDropped = nullptr;
    // The rate also delays the first drop: switched on at 10.0 with a rate of 0.5, nothing leaves
    // until after 10.5.
    lastTimeExpel = Time::time();
    if (state) {
        initializeComponents();
        startUpdate();
        // Expelling leaves the vacuum; caught objects stay listed with their changed layer.
        vacuumActive = false;
        if (inventoryManager* inventory = mainInventoryManager.get())
            inventory->setEquipWeaponsWhenPickedPausedState(false);
    } else {
        stopUpdateCoroutine();
    }
}

void vacuumGun::setVacuumEnabledState(bool state) {
    // The mode is switched off while vacuumEnabled is still true, since enableOrDisableVacuum()
    // returns at once when it is false and the layers would not be restored.
    if (!state && vacuumActive) enableOrDisableVacuum(false);
    vacuumEnabled = state;
}

void vacuumGun::setExpelEnabledState(bool state) {
    // Same order as for the vacuum: with expelEnabled already false, the call would do nothing and
    // the task would keep running.
    if (!state && expelActive) enableOrDisableExpel(false);
    expelEnabled = state;
}

// Lets a caught body go: drops it from both lists and gives its object the recorded layer back. A
// null or unlisted body changes nothing.
void vacuumGun::removeRigidbodyFromList(Rigidbody* body) {
    if (!body) return;
    auto listed = std::find_if(rigidbodyList.begin(), rigidbodyList.end(),
                               [body](const Ref<Rigidbody>& r) { return r.get() == body; });
    if (listed == rigidbodyList.end()) return;
    rigidbodyList.erase(listed);
    SceneObject* object = &body->sceneObject();
    auto info = std::find_if(rigidbodyInfoList.begin(), rigidbodyInfoList.end(),
                             [object](const rigidbodyInfo& i) { return i.objectToMove == object; });
    if (info == rigidbodyInfoList.end()) return;
    if (SceneObject* o = info->objectToMove.get()) o->setLayer(info->objectLayer);
    rigidbodyInfoList.erase(info);
}

void vacuumGun::checkNullObjects() {
    // Walks backward so that an erase shifts only entries already visited. For body, empty, empty,
    // body it erases index 2, then 1, and still checks 0. Entries in rigidbodyInfoList stay; the
    // code that restores layers checks them for null.
    for (size_t i = rigidbodyList.size(); i-- > 0;)
        if (!rigidbodyList[i]) rigidbodyList.erase(rigidbodyList.begin() + static_cast<long>(i));
}

bool vacuumGun::catchObjects() {
    Transform* view = mainCameraTransform.get();
    if (!view) return true;
    engine::RaycastHit hit;
    // A miss leaves currentObjectToGrabFound as it was, so aiming away and back at the same object
    // does not count as a new find.
    if (!engine::Physics::raycast(view->position(), view->forward(), hit, maxDistanceGrab,
                                  layerToDetect.value) ||
        !hit.collider)
        return true;
    SceneObject* object = &hit.collider->sceneObject();
    if (object == currentObjectToGrabFound.get()) return true;
    // Set before the tag test, so an ignored object yields false only on the step it is first
    // touched. On the next step the check above returns true and pulling resumes.
    currentObjectToGrabFound = object;
    if (ignoreObjectsTag &&
        std::find(tagsToIgnore.begin(), tagsToIgnore.end(), object->tag()) != tagsToIgnore.end())
        return false;
    Rigidbody* body = hit.rigidbody.get();
    if (!body) body = object->getComponent<Rigidbody>();
    // Aiming at A, then B, then A makes A new again. Without this test it would be listed twice,
    // and the second entry would record the replacement layer as its own.
    if (body && std::none_of(rigidbodyList.begin(), rigidbodyList.end(),
                             [body](const Ref<Rigidbody>& r) { return r.get() == body; })) {
        SceneObject* owner = &body->sceneObject();
        rigidbodyList.push_back(body);
        // The layer has to be read before the next line replaces it. It belongs to the body's
        // object, which can differ from the object of the collider that was hit.
        rigidbodyInfoList.push_back({owner, owner->layer()});
        owner->setLayer(engine::LayerMask::nameToLayer(layerToSetOnObjectsFound));
    }
    // Runs once per newly touched object, whether or not it has a rigidbody.
    if (useRemoteEvents)
        if (auto* events = object->getComponent<remoteEventSystem>())
            for (const std::string& name : removeEventNameList) events->callRemoteEvent(name);
    return true;
}

// Takes a non-null body. After a destroy the list entry is left for checkNullObjects() to remove,
// which the callers run next.
void vacuumGun::finishObject(Rigidbody* body) {
    if (destroyAllObjectsOnReachPosition)
        engine::Object::destroy(body->sceneObject());
    else
        removeRigidbodyFromList(body);
}

void vacuumGun::pullObjects() {
    Transform* view = mainCameraTransform.get();
    if (!view) return;
    Transform* holdPoint = view;
    if (playerCamera* camera = mainPlayerCamera.get())
        if (camera->is2_5ViewActive() || camera->useTopDownView) {
            if (Transform* look = camera->lookCameraDirection.get()) holdPoint = look;
            // Stays 0 after the view changes back, until the vacuum is enabled again and the saved
            // distance is restored.
            holdDistance = 0;
        }
    const Vector3 target = holdPoint->position() + view->forward() * holdDistance;
    // A copy: letting go or destroying changes the list.
    const std::vector<Ref<Rigidbody>> bodies = rigidbodyList;
    for (const Ref<Rigidbody>& entry : bodies) {
        Rigidbody* body = entry.get();
        // An empty entry ends this step after the clean-up; the bodies behind it are reached on
        // the next one.
        if (!body) {
            checkNullObjects();
            return;
        }
        // Speed grows with distance and fades at the target: 2 units away at vacuumSpeed 10 gives
        // 20 units per second, 0.1 units away gives 1.
        body->setVelocity((target - body->position()) * vacuumSpeed);
        // Without storage, one body per step gets a single pull and is then finished.
        if (!storeObjectsOnInventory) {
            finishObject(body);
            checkNullObjects();
            return;
        }
        // Measured to the camera, not to the hold point. A body resting at the default hold
        // distance of 3 is stored with a threshold of 4, but not with 2.
        if (Vector3::distance(body->position(), view->position()) >= minDistanceToStoreObjects)
            continue;
        SceneObject* object = &body->sceneObject();
        auto* pickup = object->getComponentInChildren<pickUpObject>();
        const std::string name = pickup ? pickup->getPickupObjectName() : std::string();
        if (name.empty()) {
            finishObject(body);
        } else {
            // Let go before the hand-over, so an object the inventory does not take stays in the
            // scene with its own layer.
            removeRigidbodyFromList(body);
            playerController* controller = mainPlayerController.get();
            if (applyDamage::giveInventoryObjectToCharacter(
                    controller ? &controller->sceneObject() : nullptr, name,
                    static_cast<int>(pickup->getAmountPicked()), nullptr, 0, 0,
                    engine::ForceMode::Impulse, 0, false, false, false))
                engine::Object::destroy(*object);
        }
        checkNullObjects();
        return;
    }
}

void vacuumGun::expelObjects() {
    if (Time::time() <= lastTimeExpel + expelRate) return;
    inventoryManager* inventory = mainInventoryManager.get();
    if (!inventory) return;
    if (inventory->isInventoryEmpty()) {
        enableOrDisableExpel(false);
        return;
    }
    inventoryInfo* entry = inventory->getRandomInventoryInfo();
    // This return and the two for ignored entries leave lastTimeExpel alone, so another random
    // pick follows on the next step instead of after a full expelRate.
    if (!entry || !entry->canBeDropped) return;
    auto listed = [](const std::vector<std::string>& list, const std::string& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    if (ignoreInventoryObjectListToExpel &&
        listed(ignoreInventoryObjectListToExpelList, entry->Name))
        return;
    if (ignoreInventoryObjectCategoryListToExpel &&
        listed(ignoreInventoryObjectCategoryListToExpelList, entry->categoryName))
        return;
    // Copied first, as the drop works on the inventory that the entry pointer leads into.
    const std::string name = entry->Name;
    inventory->dropObjectByName(name, expelObjectsOneByOne ? 1 : entry->amount, true);
    SceneObject* dropped = inventory->getLastObjectDropped();
    // Guards against moving and pushing the same object twice when the inventory still reports the
    // earlier drop.
    if (dropped && dropped != previousObjectDropped.get()) {
        if (Transform* muzzle = expelTransformPosition.get()) {
            dropped->transform().setPosition(muzzle->position());
            if (auto* body = dropped->getComponent<Rigidbody>())
                body->addForce(muzzle->forward() * expelForce, engine::ForceMode::Impulse);
        }
        previousObjectDropped = dropped;
    }
    lastTimeExpel = Time::time();
}

engine::Task vacuumGun::updateCoroutine() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        // A false result skips the pull, the expelling and the rotor for this step.
        if (vacuumActive && !catchObjects()) continue;
        if (vacuumActive && !rigidbodyList.empty()) pullObjects();
        if (expelActive) expelObjects();
        if (useRotor)
            if (Transform* r = rotor.get())
                r->setLocalRotation(
                    r->localRotation() *
                    Quaternion::euler(0, 0, Time::deltaTime() * rotorRotationSpeed));
    }
}

const engine::MessageTable* vacuumGun::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableOrDisableVacuum", &vacuumGun::enableOrDisableVacuum)
            .add("enableVacuum", &vacuumGun::enableVacuum)
            .add("disableVacuum", &vacuumGun::disableVacuum)
            .add("enableOrDisableExpel", &vacuumGun::enableOrDisableExpel)
            .add("setVacuumEnabledState", &vacuumGun::setVacuumEnabledState)
            .add("setExpelEnabledState", &vacuumGun::setExpelEnabledState)
            .add("stopUpdateCoroutine", &vacuumGun::stopUpdateCoroutine);
    return &table;
}
