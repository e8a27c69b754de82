/*
 * Detects who touches a pickup, decides whether that finder may take it, and carries out the
 * taking. Triggers and direct calls meet in checkTriggerInfo, which sorts the finder into player,
 * vehicle or character and asks mainPickupType to take the pickup. The confirm methods then run
 * pickObject, at once or after a flight to the finder. tryToPickUpObject moves units into the
 * player's inventory, and whatever does not fit stays here. The finder flags, the touched mark and
 * the amount, mirrored in the inventory record, are the state these steps share.
 */
#include "src/items/pickups/pickUpObject.h"

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/ai/AINavMesh.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/pickups/pickUpManager.h"
#include "src/items/pickups/pickUpsScreenInfo.h"
#include "src/items/pickups/pickupType.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

void pickUpObject::start() {
    // A sound set on the pickup replaces the element's clip; otherwise the clip already there
    // stays.
    if (pickUpSound) pickUpSoundAudioElement.clip = pickUpSound;
    getComponents();
}

// Fills only references that are still empty, so links made in scene data win. The order counts:
// the amount is settled before getInventoryInfo copies it into the record, and the pick-up mode
// before the prompt is handled.
void pickUpObject::getComponents() {
    // An amount set right after instantiation survives: only an unset amount becomes 1.
    if (amount < 0)
        engine::Debug::logWarning("WARNING: the pickup " + sceneObject().name() + " holds " +
                                  std::to_string(amount) + " units; it holds 1 instead");
    if (amount <= 0) amount = 1;
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    if (!mainSphereCollider)
        mainSphereCollider = sceneObject().getComponentInChildren<engine::SphereCollider>();
    // The first solid collider on the object itself. The collision exemptions between pickup and
    // finder need this one, not the trigger that detects visitors.
    if (!mainCollider) {
        for (Collider* collider : sceneObject().getComponents<Collider>())
            if (!collider->isTrigger()) {
                mainCollider = collider;
                break;
            }
    }
    if (!inventoryObjectManager)
        inventoryObjectManager = sceneObject().getComponentInChildren<inventoryObject>(true);
    if (!mainPickupType) mainPickupType = sceneObject().getComponent<pickupType>();
    // An existing back link is left alone.
    if (mainPickupType && !mainPickupType->mainPickupObject)
        mainPickupType->mainPickupObject = this;
    setUpIcon();
    // Must come before the prompt check below, or a pickup taken by button would lose its prompt.
    if (pickUpOption == pickUpMode::button) takeWithTrigger = false;
    if (staticPickUp) {
        if (mainRigidbody) mainRigidbody->setIsKinematic(true);
        if (mainSphereCollider) mainSphereCollider->setRadius(1);
    }
    getInventoryInfo();
    // Taken by walking into it: the device-use system must not offer it as well.
    if (takeWithTrigger)
        if (auto* prompt = sceneObject().getComponentInChildren<deviceStringAction>(true)) {
            prompt->setIconEnabledState(false);
            prompt->sceneObject().setTag("Untagged");
        }
}

void pickUpObject::getInventoryInfo() {
    if (!inventoryObjectManager)
        inventoryObjectManager = sceneObject().getComponentInChildren<inventoryObject>(true);
    // The flag limits this path to one run: setAmount may fold amountPerUnit into the amount and
    // set it to 0, and a repeat could then multiply by 0.
    if (!inventoryObjectManager || initialAmountConfigured) return;
    initialAmountConfigured = true;
    setAmount();
}

// Needs inventoryObjectManager to be set. With storeTotalAmountPerUnit, 3 units of 10 become an
// amount of 30 and the record's amountPerUnit drops to 0, so the factor is not counted twice.
void pickUpObject::setAmount() {
    inventoryInfo& record = inventoryObjectManager->inventoryObjectInfo;
    if (record.storeTotalAmountPerUnit) {
        amount *= record.amountPerUnit;
        record.amountPerUnit = 0;
    }
    record.amount = amount;
    // Comes last, so the pickup's own figure replaces the 0 written above.
    if (useAmountPerUnit) record.amountPerUnit = amountPerUnit;
}

// Lets the pickup pass through objects on this layer from the first contact on, for this pair of
// colliders only.
void pickUpObject::onCollisionEnter(const engine::Collision& collision) {
    Collider* other = collision.collider.get();
    Collider* own = mainCollider.get();
    if (!other || !own || other == own) return;
    if (other->sceneObject().layer() == engine::LayerMask::nameToLayer("Ignore Raycast"))
        engine::Physics::ignoreCollision(*other, *own);
}

void pickUpObject::onTriggerEnter(Collider& other) {
    checkTriggerInfo(other);
}

void pickUpObject::onTriggerExit(Collider& other) {
    SceneObject* leaving = &other.sceneObject();
    // Once the dropper has left the trigger, his next entry counts like anyone else's.
    if (droppedBy.get() == leaving) droppedBy = nullptr;
    // A finder that walks out of a pickup still lying here (refused, say, for a full bag) is
    // handled afresh when he comes back in.
    if (gameObjectDetected.get() == leaving && !touched) gameObjectDetected = nullptr;
    std::erase_if(playerFoundList,
                  [leaving](const Ref<SceneObject>& p) { return p.get() == leaving; });
}

// Each physics step of contact renews the stamp, so fixedUpdate does not release a dropper who is
// standing still on the pickup.
void pickUpObject::onTriggerStay(Collider& other) {
    if (droppedBy.get() == &other.sceneObject()) droppedByLastInsideTime = engine::Time::time();
}

void pickUpObject::setDroppedBy(SceneObject* dropper) {
    droppedBy = dropper;
    // Stamped at once, which gives the dropper the full delay even if no trigger contact has been
    // reported yet.
    droppedByLastInsideTime = engine::Time::time();
}

void pickUpObject::fixedUpdate() {
    // No contact with the dropper for a moment: he has walked off (or the pickup landed out of
    // his reach), and his next step into the trigger takes it.
    if (droppedBy && engine::Time::time() > droppedByLastInsideTime + kDroppedByLeaveDelay)
        droppedBy = nullptr;
}

void pickUpObject::setCurrentUser(SceneObject* user) {
    // Handed to a user on purpose: a drop of his own is his to take again.
    if (droppedBy.get() == user) droppedBy = nullptr;
    // From here the user is treated as if he had walked into the trigger.
    checkTriggerInfoByGameObject(user);
}

// Prefers a solid collider, because the player and tag checks in checkTriggerInfo turn trigger
// colliders away. An object without a collider is ignored.
void pickUpObject::checkTriggerInfoByGameObject(SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    for (Collider* collider : objectToCheck->getComponents<Collider>())
        if (!collider->isTrigger()) {
            checkTriggerInfo(*collider);
            return;
        }
    if (Collider* any = objectToCheck->getComponent<Collider>()) checkTriggerInfo(*any);
}

// Tries player, vehicle and character in that order and stops at the first that fits. Each branch
// sets the finder flags before checkIfCanBePicked, which reads them.
void pickUpObject::checkTriggerInfo(Collider& collider) {
    // Set while the pickup flies to its finder, so nobody else can claim it on the way.
    if (touched) return;
    SceneObject& other = collider.sceneObject();
    if (droppedBy.get() == &other) {
        // A repeated entry by the dropper prolongs his block instead of taking the pickup back.
        droppedByLastInsideTime = engine::Time::time();
        return;
    }
    if (gameObjectDetected.get() == &other) {
        if (showDebugPrint) engine::Debug::log(other.name() + " already detected");
        return;
    }
    // Remembered before any test, so a visitor who is refused is not handled again on every
    // contact; onTriggerExit and checkEventOnRemainingAmount clear it.
    gameObjectDetected = &other;

    if ((usableByAnything || usableByPlayer) && other.compareTag(playerTag) &&
        !collider.isTrigger()) {
        // Recorded even when the trigger does not take the pickup, since a later take by button
        // needs to know the player.
        player = &other;
        bool listed = false;
        for (const Ref<SceneObject>& p : playerFoundList) listed = listed || p.get() == &other;
        if (!listed) playerFoundList.push_back(&other);
        setFinderType(true, false, false);
        if (auto* registry = other.getComponent<playerComponentsManager>())
            pickUpsScreenInfoManager = registry->mainPickUpsScreenInfo.get();
        finder = &other;
        if (takeWithTrigger && checkIfCanBePicked() && mainPickupType)
            mainPickupType->takePickupByTrigger();
        return;
    }
    if (usableByAnything || usableByVehicles) {
        // The vehicle is found through the damage system, starting from the object that was
        // touched.
        if (vehicleHUDManager* hud = applyDamage::getVehicleHUDManager(&other)) {
            // Only a driven vehicle takes pickups, always through its trigger.
            if (!hud->isVehicleBeingDriven()) return;
            vehicle = &hud->sceneObject();
            setFinderType(false, true, false);
            SceneObject* driver = hud->getCurrentDriver();
            // The driver stands in as the player, so messages go to his screen; with no driver
            // there is nobody to take the pickup for.
            player = driver;
            if (!driver) return;
            if (auto* registry = driver->getComponent<playerComponentsManager>())
                pickUpsScreenInfoManager = registry->mainPickUpsScreenInfo.get();
            if (checkIfCanBePicked() && mainPickupType) mainPickupType->takePickupByTrigger();
            return;
        }
    }
    if (usableByAnything || usableByCharacters) {
        const bool tagged =
            (other.compareTag(enemyTag) || other.compareTag(friendTag)) && !collider.isTrigger();
        // A character with AINavMesh counts with any collider, one known only by its tag must
        // touch with a solid one.
        if (other.getComponent<AINavMesh>() || tagged) {
            npc = &other;
            setFinderType(false, false, true);
            if (takeWithTrigger && checkIfCanBePicked() && mainPickupType)
                mainPickupType->takePickupByTrigger();
        }
    }
}

// An examinable pickup takes two calls: the first pauses the icon and marks the examination, the
// second takes it.
void pickUpObject::pickObjectByButton() {
    if (canBeExamined && !examiningObject) {
        pausePickupIconState();
        examiningObject = true;
        return;
    }
    if (checkIfCanBePicked() && mainPickupType) mainPickupType->takePickupByButton();
}

void pickUpObject::cancelPickObject() {
    resumePickupIconState();
    examiningObject = false;
    // The examine view switches the pickup's device off while it is shown: offer it once more.
    if (auto* device = sceneObject().getComponentInChildren<electronicDevice>())
        device->setEnabled(true);
}

// Takes the pickup on the spot, without the flight that the trigger path may use.
void pickUpObject::confirmTakePickupByButton() {
    checkIfGrabbed();
    pickObject();
}

// Relies on the flags from setFinderType. Finders of each kind get the pickup's collider out of
// their way before it moves towards them.
void pickUpObject::confirmTakePickupByTrigger() {
    if (finderIsPlayer) {
        if (auto* playerCollider = player ? player->getComponent<Collider>() : nullptr;
            playerCollider && mainCollider)
            engine::Physics::ignoreCollision(*playerCollider, *mainCollider);
        checkIfGrabbed();
    } else if (finderIsVehicle) {
        // The vehicle branch of checkTriggerInfo leaves finder unset, so it is filled here for the
        // flight, the sound and the events.
        finder = vehicle.get();
        if (!takeWithTrigger) {
            pickObject();
            return;
        }
        // As a trigger the collider no longer pushes against the vehicle while the pickup flies
        // in.
        if (mainCollider) mainCollider->setIsTrigger(true);
    } else if (finderIsCharacter) {
        finder = npc.get();
        if (!takeWithTrigger) {
            pickObject();
            return;
        }
        if (auto* npcCollider = npc ? npc->getComponent<Collider>() : nullptr;
            npcCollider && mainCollider)
            engine::Physics::ignoreCollision(*npcCollider, *mainCollider);
        if (mainCollider) mainCollider->setIsTrigger(true);
    } else {
        // No finder type has been set, so nothing is taken.
        return;
    }
    // Kinematic from here on, so gravity and contacts do not work against the positions set by
    // moveToFinder.
    if (mainRigidbody) mainRigidbody->setIsKinematic(true);
    if (!moveToPlayerOnTrigger) {
        pickObject();
        return;
    }
    // Set before the flight starts, to shut checkTriggerInfo for its whole length.
    touched = true;
    activatePickupMovement();
}

void pickUpObject::activatePickupMovement() {
    // Ends an earlier flight first, so two tasks never move the pickup at once.
    stopTask(flightTask);
    flightTask = startTask(moveToFinder());
}

// Moves the pickup a step per frame and takes it on arrival. distanceToByUsed has to be above 0,
// as the strict comparison fails even when the pickup sits exactly on the target.
engine::Task pickUpObject::moveToFinder() {
    constexpr float kFlightSpeed = 15;
    for (;;) {
        // The aim follows a moving finder; if he is gone, the last point is kept and the flight
        // still ends.
        if (finder)
            pickUpTargetPosition =
                finder->transform().position() + finder->transform().up() * targetPositionOffset;
        const Vector3 position = transform().position();
        const Vector3 towards = pickUpTargetPosition - position;
        const float distance = towards.magnitude();
        const float stepLength = kFlightSpeed * engine::Time::deltaTime();
        // At 15 units a second a frame of 0.02 s allows a step of 0.3. A pickup 0.2 away lands on
        // the target instead of overshooting, and a distance of 0 takes this branch too, which
        // avoids dividing by it.
        transform().setPosition(distance <= stepLength
                                    ? pickUpTargetPosition
                                    : position + towards / distance * stepLength);
        if ((pickUpTargetPosition - transform().position()).magnitude() < distanceToByUsed) {
            // One more frame passes, so the pickup is shown at its arrival point before it is
            // taken.
            co_await engine::nextFrame();
            pickObject();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// The end of both confirm paths: the object is let go, then the type confirms the take, then the
// events go out.
void pickUpObject::pickObject() {
    checkIfGrabbed();
    if (mainPickupType) mainPickupType->confirmTakePickup();
    checkEventOnTaken();
}

void pickUpObject::checkIfGrabbed() {
    // Applies to player finders only; for vehicles and characters nothing is released.
    if (finderIsPlayer && player) QRN_Utils::checkDropObject(&sceneObject());
}

// The plain event fires even without a finder, while the other two need one to pass along.
void pickUpObject::checkEventOnTaken() {
    if (useEventOnTaken) eventOnTaken.invoke();
    if (sendPickupFinder && finder) sendPickupFinderEvent.invoke(finder.get());
    if (useRemoteEvent && finder) QRN_Utils::activateRemoteEvents(remoteEventList, finder.get());
}

// Without usableByAnything the answer depends on the finder flags, so setFinderType must have run
// for the current visitor.
bool pickUpObject::checkIfCanBePicked() const {
    if (usableByAnything) return true;
    return (usableByPlayer && finderIsPlayer) || (usableByVehicles && finderIsVehicle) ||
           (usableByCharacters && finderIsCharacter);
}

// Returns true once at least one unit is stored, and false on a refusal or when the examine panel
// opens first.
bool pickUpObject::tryToPickUpObject() {
    auto* controller = player ? player->getComponent<playerController>() : nullptr;
    // Someone who is driving cannot store items.
    if (controller && controller->driving) return false;
    // Cleared before the checks below, so a refusal there does not leave the count of an earlier
    // take.
    inventoryAmountPicked = 0;
    auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
    playerInventoryManager = registry ? registry->mainInventoryManager.get() : nullptr;
    if (!playerInventoryManager || !inventoryObjectManager) return false;
    if (playerInventoryManager->isInventoryFull()) {
        playerInventoryManager->showInventoryFullMessage();
        return false;
    }
    inventoryInfo& record = inventoryObjectManager->inventoryObjectInfo;
    // Written before the examine step, so the panel receives the record with its durability.
    if (useDurability) {
        record.durabilityAmount = durabilityAmount;
        float maximum = maxDurabilityAmount;
        // A maximum of 0 means look it up by name, and -1, set here or returned by the lookup,
        // means the current value is the maximum: durability 40, maximum 0 and a lookup of -1 give
        // 40.
        if (maximum == 0) maximum = QRN_Utils::getMaxDurabilityValueOnObjectByName(record.Name);
        if (maximum == -1) maximum = durabilityAmount;
        record.maxDurabilityAmount = maximum;
    }
    if (!ignoreExamineObjectBeforeStoreEnabled &&
        !playerInventoryManager->playerIsExaminingInventoryObject() &&
        playerInventoryManager->isExamineObjectBeforeStoreEnabled()) {
        // The registry cannot be null here, because playerInventoryManager was read from it.
        usingDevicesSystem* devices = registry->getUsingDevicesSystem();
        if (!devices || !devices->isExaminingObject()) {
            // The inventory's examine panel shows the record first; its Take button comes back
            // here while the inventory is examining, so this step is then skipped.
            playerInventoryManager->setCurrentPickupObject(this);
            playerInventoryManager->examineCurrentPickupObject(record);
            return false;
        }
    }
    inventoryAmountPicked = playerInventoryManager->tryToPickUpObject(record);
    if (showDebugPrint)
        engine::Debug::log("stored " + std::to_string(inventoryAmountPicked) + " of " +
                           record.Name);
    if (inventoryAmountPicked >= 1) {
        // What did not fit stays in the pickup.
        record.amount -= inventoryAmountPicked;
        amount = record.amount;
        inventoryObjectManager->eventOnPickObjectNewBehaviour(player.get());
        return true;
    }
    playerInventoryManager->showInventoryFullMessage();
    return false;
}

// With useAmountPerUnit, 2 units of 30 count as 60. It reads the amount as it is at the moment of
// the call.
float pickUpObject::getAmountPicked() const {
    return useAmountPerUnit ? static_cast<float>(amount) * static_cast<float>(amountPerUnit)
                            : static_cast<float>(amount);
}

std::string pickUpObject::getPickupObjectName() {
    // Looks up the inventory object if need be, so the name can be asked for before start has run;
    // without such an object the name is empty.
    getInventoryInfo();
    return inventoryObjectManager ? inventoryObjectManager->inventoryObjectInfo.Name : "";
}

// Characters have no screen to inform; for a vehicle the message goes to its driver.
void pickUpObject::showRecieveInfo(const std::string& message) {
    if (!showPickupInfoOnTaken || !(finderIsPlayer || finderIsVehicle) || !pickUpsScreenInfoManager)
        return;
    if (usePickupIconOnTaken)
        pickUpsScreenInfoManager->recieveInfo(message, pickupIcon.get());
    else
        pickUpsScreenInfoManager->recieveInfo(message);
}

void pickUpObject::playPickupSound() {
    if (!finder || !pickUpSoundAudioElement.clip) return;
    // The source belongs to the finder rather than the pickup, so the sound does not depend on the
    // pickup staying in the scene.
    engine::AudioSource* source =
        applyDamage::getAudioSource(finder.get(), "Pickup Object Audio Source");
    if (!source) return;
    pickUpSoundAudioElement.audioSource = source;
    pickUpSoundAudioElement.audioSourceAssigned = true;
    Trelvik::Audio::AudioPlayer::PlayOneShot(&pickUpSoundAudioElement, finder.get(), 1);
}

void pickUpObject::checkEventOnRemainingAmount() {
    // The pickup stays where it is, ready for the next finder (or this one, once it returns).
    stopTask(flightTask);
    // Both marks must go: either one would make checkTriggerInfo turn the next attempt away.
    touched = false;
    gameObjectDetected = nullptr;
    // The player's prompt shows the amount left.
    if (finderIsPlayer && player)
        if (auto* registry = player->getComponent<playerComponentsManager>())
            if (usingDevicesSystem* devices = registry->getUsingDevicesSystem())
                devices->setInteractionButtonName();
    if (useEventOnRemainingAmount) eventOnRemainingAmount.invoke();
}

// Undoes what the pickup shows elsewhere, its screen icon and an open examine view, without
// touching the object itself.
void pickUpObject::removePickupInfo() {
    if (pickUpManager* manager = mainPickupManager.get()) manager->removeTarget(&sceneObject());
    if (canBeExamined && examiningObject && finderIsPlayer && player)
        if (auto* registry = player->getComponent<playerComponentsManager>())
            if (usingDevicesSystem* devices = registry->getUsingDevicesSystem())
                devices->setExamineteDevicesCameraState(false, false);
    examiningObject = false;
    // Tells onDestroy that there is no icon left to remove.
    pickupIconRemoved = true;
}

void pickUpObject::setUpIcon() {
    if (!usePickupIconOnScreen) return;
    if (!mainPickupManager) {
        // Creates the manager if the scene has none, so a pickup does not depend on one being
        // placed by hand.
        pickUpManager* manager =
            findOrCreateMainManager<pickUpManager>(pickUpManager::getMainManagerName());
        mainPickupManager = manager;
    }
    pickUpManager* manager = mainPickupManager.get();
    if (!manager) return;
    manager->setPickUpIcon(&sceneObject(), pickupIconGeneralName, pickupIconName);
    // From now on onDestroy has an icon to take down.
    pickupIconRemoved = false;
}

void pickUpObject::onDestroy() {
    // Does nothing when the icon is already gone, when play has ended, or when no time passes in
    // the frame.
    if (pickupIconRemoved || !QRN_Utils::isApplicationPlaying() || Time::deltaTime() <= 0) return;
    if (pickUpManager* manager = mainPickupManager.get()) manager->removeTarget(&sceneObject());
    pickupIconRemoved = true;
}

void pickUpObject::pausePickupIconState() {
    // Pausing keeps the record and its ID, so resumePickupIconState can bring the same icon back.
    if (pickUpManager* manager = mainPickupManager.get())
        manager->setPauseState(true, &sceneObject());
}

void pickUpObject::resumePickupIconState() {
    if (pickUpManager* manager = mainPickupManager.get())
        manager->setPauseState(false, &sceneObject());
}

void pickUpObject::activateObjectTrigger() {
    engine::SphereCollider* trigger = mainSphereCollider.get();
    if (trigger && !trigger->enabled()) trigger->setEnabled(true);
}

void pickUpObject::removeDeviceFromListExternalCall(SceneObject* device) {
    // Players who have been destroyed, or who have no usingDevicesSystem, are skipped.
    for (const Ref<SceneObject>& found : playerFoundList)
        if (SceneObject* p = found.get())
            if (auto* devices = p->getComponent<usingDevicesSystem>())
                devices->removeDeviceFromListExternalCall(device);
}

void pickUpObject::removePickupFromLevel() {
    // The icon goes first, while the object that identifies its record still exists.
    removePickupInfo();
    destroy(&sceneObject());
}

void pickUpObject::removePickupIcon() {
    removePickupInfo();
}

void pickUpObject::removePickupIconAndDisableObject() {
    removePickupInfo();
    if (sceneObject().activeSelf()) sceneObject().setActive(false);
}

// The inventory record follows only if its first set-up has not happened yet; later calls change
// just the pickup's own amount.
void pickUpObject::setPickUpAmount(int value) {
    amount = value;
    getInventoryInfo();
}

void pickUpObject::setNewAmount(int value) {
    amount = value;
    if (!inventoryObjectManager)
        getInventoryInfo();
    else
        setAmount();
}

// Only stores the values; tryToPickUpObject copies them into the record when the pickup is taken.
// A maximum of 0 or -1 has the special meaning explained there.
void pickUpObject::setDurabilityInfo(bool state, float amountValue, float maxValue) {
    useDurability = state;
    durabilityAmount = amountValue;
    maxDurabilityAmount = maxValue;
}

// Sets all three flags together, so one from an earlier finder cannot linger; the callers here
// pass exactly one true.
void pickUpObject::setFinderType(bool isPlayer, bool isVehicle, bool isCharacter) {
    finderIsPlayer = isPlayer;
    finderIsVehicle = isVehicle;
    finderIsCharacter = isCharacter;
}
