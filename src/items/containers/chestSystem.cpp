/*
 * Runs a chest through closed, open and closing, held in the opened and closing flags. Opening
 * plays the clip, spawns the pickups under the chest's first child and starts a watcher that polls
 * that child at each physics step. Once a refilling chest's child is empty, the watcher hands over
 * to a closing task, which plays the same clip backwards and makes the chest usable again. The
 * trigger callbacks record the player and his device system, through which the lock and closing
 * code offer him the chest.
 */
#include "src/items/containers/chestSystem.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphereCollider.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/progression/map/mapObjectInformation.h"

namespace {

// Truncates towards zero: a draw of 2.9 from limits 1 and 3 gives 2, and a draw of 0.7 gives 0.
int drawWhole(Vector2 limits) {
    return static_cast<int>(std::trunc(engine::Random::range(limits.x, limits.y)));
}

// Nearest whole number, a half going to the even neighbour.
int roundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// The table is built on the first call and shared by all chests. Its names are plain strings, so
// renaming a method does not rename its message.
const engine::MessageTable* chestSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateDevice", &chestSystem::activateDevice)
            .add("openOrCloseChest", &chestSystem::openOrCloseChest)
            .add("unlockChest", &chestSystem::unlockChest);
    return &table;
}

void chestSystem::start() {
    // The chest counts as emptied when this child has no children, so anything else kept under it
    // would hold the chest open. Without a child the chest never refills.
    if (transform().childCount() > 0) objectsParent = &transform().getChild(0)->sceneObject();
    if (!chestAnim) chestAnim = sceneObject().getComponent<engine::Animation>();
    if (!mainCollider) mainCollider = sceneObject().getComponent<engine::Collider>();
    if (!mapObjectInformationManager)
        mapObjectInformationManager = sceneObject().getComponent<mapObjectInformation>();
    // A chest that starts locked keeps the marker it was given; only a lock changes it.
    if (isLocked && mainCollider) mainCollider->setEnabled(false);
}

void chestSystem::activateDevice() {
    // With useElectronicDeviceManager set, using the chest does nothing here; the opening has to
    // come through openOrCloseChest or setOpenedOnLoad.
    if (!useElectronicDeviceManager) openOrCloseChest();
}

void chestSystem::openOrCloseChest() {
    // An emptied chest that is closing is not open any more, but it cannot be opened again
    // before it has closed, or its content would be spawned twice.
    if (opened || closing) return;
    // Closing plays this same clip in reverse, so the test holds for either direction.
    if (chestAnim && chestAnim->isPlaying(openAnimationName)) return;
    if (chestAnim)
        if (engine::AnimationState* clip = chestAnim->state(openAnimationName)) {
            // closeTask leaves the speed at -1 and moves the time, so both are set again before
            // each opening.
            clip->speed = 1;
            clip->time = 0;
            chestAnim->play(openAnimationName);
        }
    opened = true;
    spawnContent();
    if (useEventOnOpenChest) eventOnOpenChest.invoke();
    // Stopping the previous watcher first keeps a single one running; two could both see the
    // emptied chest and each start a closing task.
    stopTask(watchHandle);
    watchHandle = startTask(watchTask());
    if (!refillChestAfterDelay) endInteraction();
}

void chestSystem::setOpenedOnLoad() {
    if (opened || closing) return;
    if (chestAnim)
        if (engine::AnimationState* clip = chestAnim->state(openAnimationName)) {
            clip->speed = 1;
            // Starting at the clip's end shows the lid open without replaying the movement. The
            // opening event is not raised either.
            clip->time = clip->length();
            chestAnim->play(openAnimationName);
        }
    opened = true;
    numberOfObjects = 0;
    // A refilling chest finds itself emptied and closes for new content.
    stopTask(watchHandle);
    watchHandle = startTask(watchTask());
    if (!refillChestAfterDelay) endInteraction();
}

void chestSystem::endInteraction() {
    sceneObject().setTag("Untagged");
    // The player's device list is touched only while he stands in the trigger; the tag is cleared
    // in either case.
    if (enter && usingDevicesManager) usingDevicesManager->removeDeviceFromList(&sceneObject());
}

void chestSystem::spawnContent() {
    numberOfObjects = 0;
    for (const chestPickUpElementInfo& type : chestPickUpList)
        for (const chestPickUpTypeElementInfo& entry : type.chestPickUpTypeList) {
            SceneObject* pickupTemplate = nullptr;
            // An index outside the catalogue leaves the template null, and the entry is skipped
            // below instead of reading past the vector.
            if (type.typeIndex >= 0 &&
                static_cast<size_t>(type.typeIndex) < managerPickUpList.size()) {
                const auto& templates =
                    managerPickUpList[static_cast<size_t>(type.typeIndex)].pickUpTypeList;
                if (entry.nameIndex >= 0 && static_cast<size_t>(entry.nameIndex) < templates.size())
                    pickupTemplate =
                        templates[static_cast<size_t>(entry.nameIndex)].pickUpObject.get();
            }
            // The count is how many pickups appear, the quantity what each one holds: amount 3
            // with quantity 10 gives three pickups of 10. With random content the count is drawn
            // once per entry, the quantity anew for each pickup.
            const int count = randomContent ? drawWhole(entry.amountLimits) : entry.amount;
            if (!pickupTemplate || count < 1) continue;
            numberOfObjects += count;
            for (int i = 0; i < count; ++i) {
                const int quantity =
                    randomContent ? drawWhole(entry.quantityLimits) : entry.quantity;
                SceneObject& spawned = engine::instantiate(*pickupTemplate, transform().position(),
                                                           Quaternion::identity());
                spawned.setActive(true);
                if (auto* pickup = spawned.getComponent<pickUpObject>()) {
                    pickup->amount = quantity;
                    if (setIgnoreExaminePickupObject)
                        pickup->ignoreExamineObjectBeforeStoreEnabled = true;
                    if (setPickupsAsGetByTriggerTypeEnabled) pickup->setPickupOptionAsTrigger();
                }
                spawned.transform().setLocalScale(Vector3(pickUpScale, pickUpScale, pickUpScale));
                addSpawned(spawned);
            }
        }
    if (numberOfObjects > 0) layOut();
    // Only the layout needs this list. The pickups stay in the scene under objectsParent, where
    // the watcher counts them.
    objectsList.clear();
}

void chestSystem::addSpawned(SceneObject& pickup) {
    if (objectsParent) pickup.transform().setParent(&objectsParent->transform(), true);
    // Only the first sphere collider found is adjusted; it is either switched off or given the new
    // radius, not both.
    if (auto* trigger = pickup.getComponentInChildren<engine::SphereCollider>(true)) {
        if (!enablePickupsTriggerAtStart)
            trigger->setEnabled(false);
        else if (setNewPickupTriggerRadius)
            trigger->setRadius(newPickupTriggerRadius);
    }
    objectsList.push_back(&pickup);
    if (useEventToSendSpawnedObjects) eventToSendSpawnedObjects.invoke(&pickup);
}

// Fills a row along right, then steps back against forward for the next row, and goes up a layer
// when the rows are used up. With amount (2, 3), pickups 0 to 2 form the first row, 3 to 5 the
// second, and 6 starts the next layer above pickup 0.
void chestSystem::layOut() {
    const Transform& origin =
        placeWhereInstantiatePickUps ? *placeWhereInstantiatePickUps : transform();
    const Vector3 right = origin.right(), up = origin.up(), forward = origin.forward();
    const int rows = roundHalfEven(amount.x);
    // At least one per row, because the remainder below divides by this value.
    const int perRow = std::max(1, roundHalfEven(amount.y));
    const Vector3 start =
        origin.position() + right * placeOffset.x + up * placeOffset.y + forward * placeOffset.z;
    int layer = 0, row = 0;
    Vector3 point = start;
    for (int index = 0; index < numberOfObjects && static_cast<size_t>(index) < objectsList.size();
         ++index) {
        if (SceneObject* pickup = objectsList[static_cast<size_t>(index)].get())
            pickup->transform().setPosition(point);
        if ((index + 1) % perRow != 0) {
            point = point + right * space.x;
        } else {
            ++row;
            // Each new row is computed from start, not from the last point, which has already
            // moved along right.
            point = start + up * (space.y * static_cast<float>(layer)) -
                    forward * (space.z * static_cast<float>(row));
        }
        if (row == rows) {
            ++layer;
            row = 0;
            point = start + up * (space.y * static_cast<float>(layer));
        }
    }
}

engine::Task chestSystem::watchTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        if (opened && refillChestAfterDelay && objectsParent &&
            objectsParent->transform().childCount() == 0) {
            // Raised before opened is lowered, so at no moment are both flags down and a handler
            // of the closing event cannot reopen the chest.
            closing = true;
            startTask(closeTask());
            opened = false;
            if (useEventOnCloseChest) eventOnCloseChest.invoke();
            co_return;
        }
    }
}

engine::Task chestSystem::closeTask() {
    // With timeOpenedAfterEmpty 1, a clip of 2 seconds and refilledTime 0, the chest is usable
    // again about 3 seconds after it was found empty.
    co_await engine::waitForSeconds(timeOpenedAfterEmpty);
    float length = 0;
    if (chestAnim)
        if (engine::AnimationState* clip = chestAnim->state(openAnimationName)) {
            length = clip->length();
            // Playing from the end at speed -1 closes the lid with the opening clip. Without a
            // clip the length stays 0 and only refilledTime is waited.
            clip->speed = -1;
            clip->time = length;
            chestAnim->play(openAnimationName);
        }
    co_await engine::waitForSeconds(length + refilledTime);
    // Undoes the tag change made by endInteraction; closing then drops, and only after that can
    // the chest open again.
    sceneObject().setTag("device");
    closing = false;
    // A player who stayed in the trigger causes no new enter event, so the chest is reported to
    // his device system here.
    if (enter && usingDevicesManager && mainCollider)
        usingDevicesManager->checkTriggerInfo(*mainCollider, true);
}

void chestSystem::setLockedState(bool state) {
    isLocked = state;
    if (state) {
        // Locking changes the marker and the collider but leaves opened and any running task
        // alone.
        if (mapObjectInformationManager) mapObjectInformationManager->addMapObject("Locked Chest");
        if (mainCollider) mainCollider->setEnabled(false);
        return;
    }
    if (!openWhenUnlocked) {
        if (mainCollider) mainCollider->setEnabled(true);
    } else if (enter) {
        // The player at the chest opens it through his own device use.
        if (usingDevicesManager && mainCollider) {
            usingDevicesManager->checkTriggerInfo(*mainCollider, true);
            usingDevicesManager->inputActivateDevice();
        }
    } else if (!useElectronicDeviceManager) {
        // With no player in the trigger the chest opens by itself, unless
        // useElectronicDeviceManager is set.
        openOrCloseChest();
    }
    if (mapObjectInformationManager) mapObjectInformationManager->addMapObject("Chest");
}

void chestSystem::onTriggerEnter(engine::Collider& other) {
    // While enter is set, further colliders tagged Player are ignored, so the first one stays the
    // current player.
    if (!other.compareTag("Player") || enter) return;
    enter = true;
    if (!currentPlayer) {
        currentPlayer = &other.sceneObject();
        usingDevicesManager = other.sceneObject().getComponent<usingDevicesSystem>();
    }
}

void chestSystem::onTriggerExit(engine::Collider& other) {
    // Only the recorded object ends the visit; another collider leaving the trigger changes
    // nothing.
    if (!currentPlayer || &other.sceneObject() != currentPlayer.get()) return;
    enter = false;
    // With enter already false, this clears the tag but does not touch the device list. A
    // refilling chest gets its tag back in closeTask.
    if (opened) endInteraction();
    currentPlayer = nullptr;
    usingDevicesManager = nullptr;
}
