/*
 * Waits out the drop delay, fixes a drop point and spawns pickups there: either one random
 * template of the catalogue or the entries of the drop list. createDropPickUpObjects is the way in
 * and starts dropTask, which chooses templates and counts and hands each choice to
 * instantiateObject. The two share objectToInstantiate, targetPosition and targetRotation, so
 * these must be set before instantiateObject runs. Blueprint entries also need the inventory
 * catalogue, which is looked up on demand.
 */
#include "src/items/pickups/dropPickUpSystem.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/pickups/pickUpObject.h"

namespace {

// A float drawn in [low, high], cut toward zero.
int drawCount(Vector2 limits) {
    // With limits (1, 4) a draw of 3.7 gives 3; the upper limit itself comes out only on a draw of
    // exactly 4.
    return static_cast<int>(std::trunc(engine::Random::range(limits.x, limits.y)));
}

}  // namespace

const engine::MessageTable* dropPickUpSystem::messageTable() const {
    // Built once, on the first call, on top of the base class's table.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("createDropPickUpObjects", &dropPickUpSystem::createDropPickUpObjects);
    return &table;
}

void dropPickUpSystem::createDropPickUpObjects() {
    if (!dropPickupsEnabled || ignoreCreateDropPickupObjectsActive ||
        !sceneObject().activeInHierarchy())
        return;
    // The handle is overwritten on each request, so stopMainCoroutine acts on the latest one.
    mainCoroutine = startTask(dropTask());
}

void dropPickUpSystem::checkMainInventoryManager() {
    // A failed lookup leaves the flag false, so the next blueprint entry tries again.
    if (!mainInventoryManagerFound) getMainInventoryManager();
}

void dropPickUpSystem::getMainInventoryManager() {
    if (mainInventoryListManager) {
        engine::Debug::log("Main Inventory Manager is already on the scene");
        mainInventoryManagerFound = true;
        return;
    }
    inventoryListManager* catalog =
        findOrCreateMainManager<inventoryListManager>(inventoryListManager::getMainManagerName());
    mainInventoryListManager = catalog;
    mainInventoryManagerFound = catalog != nullptr;
}

Transform& dropPickUpSystem::dropTransform() {
    // Both the switch and the reference must be set; otherwise the drop happens at this object's
    // own transform.
    if (useCustomTransformPositionToSpawn && customTransformPositionToSpawn)
        return *customTransformPositionToSpawn;
    return transform();
}

Vector3 dropPickUpSystem::getOffset() {
    // The offset follows the axes of the drop transform, not the world's: (0, 1, 2) means one
    // along its up and two along its forward, however it is turned.
    const Transform& place = dropTransform();
    return place.right() * pickUpOffset.x + place.up() * pickUpOffset.y +
           place.forward() * pickUpOffset.z;
}

bool dropPickUpSystem::passesChance(const dropPickUpTypeElementInfo& entry) const {
    // Without the general switch no number is drawn at all; an entry can also opt out on its own.
    if (!useGeneralProbabilityDropObjects || entry.ignoreProbabilityDropObjects) return true;
    const int drawn = engine::Random::range(0, 100);
    const float value = entry.useCustomProbabilityDropObjects ? entry.customProbabilityDropObjects
                                                              : generalProbabilityDropObjects;
    return !(value > static_cast<float>(drawn));
}

engine::Task dropPickUpSystem::dropTask() {
    // The place is read after the wait, so an object that moves during the delay drops its loot
    // where it stands then.
    co_await engine::waitForSeconds(dropDelay);
    targetPosition = dropTransform().position() + getOffset();
    targetRotation = dropTransform().rotation();
    if (dropRandomObject) {
        if (managerPickUpList.empty()) co_return;
        // Two draws, type first and template second, so templates of a small type come up more
        // often: with types of one and four templates, the lone one has a chance of 1/2 and the
        // others 1/8 each.
        const auto& type = managerPickUpList[static_cast<size_t>(
            engine::Random::range(0, static_cast<int>(managerPickUpList.size())))];
        if (type.pickUpTypeList.empty()) co_return;
        objectToInstantiate =
            type.pickUpTypeList[static_cast<size_t>(engine::Random::range(
                                    0, static_cast<int>(type.pickUpTypeList.size())))]
                .pickUpObject.get();
        // With randomContent on, the limits 0 and 0 make the amount 0, which
        // pickUpObject::getComponents later turns into 1.
        instantiateObject(1, 1, 0, 0);
        co_return;
    }
    for (const dropPickUpElementInfo& element : dropPickUpList)
        for (const dropPickUpTypeElementInfo& entry : element.dropPickUpTypeList) {
            // The count is how many objects appear; the quantity is what each of them holds.
            int count = randomContent ? drawCount(entry.amountLimits) : entry.amount;
            const int quantityLow = static_cast<int>(std::trunc(entry.quantityLimits.x));
            const int quantityHigh = static_cast<int>(std::trunc(entry.quantityLimits.y));
            // The indexes point into a copy of the catalogue, so an entry that no longer matches
            // it is passed over and the rest still drop.
            if (element.typeIndex < 0 ||
                static_cast<size_t>(element.typeIndex) >= managerPickUpList.size())
                continue;
            const auto& templates =
                managerPickUpList[static_cast<size_t>(element.typeIndex)].pickUpTypeList;
            // This check also covers blueprint entries, although they take no template from this
            // list.
            if (entry.nameIndex < 0 || static_cast<size_t>(entry.nameIndex) >= templates.size())
                continue;
            if (entry.dropCraftingBlueprintIngredients) {
                checkMainInventoryManager();
                // Filled by the call below in step with the pieces: amounts[i] belongs to the
                // piece at i.
                std::vector<int> amounts;
                auto pieces =
                    mainInventoryListManager
                        ? mainInventoryListManager->getDisassemblePiecesOfCraftingObjectByName(
                              entry.blueprintName, amounts)
                        : std::nullopt;
                if (!pieces) continue;
                for (size_t i = 0; i < pieces->size(); ++i) {
                    // Each piece gets its own draw, so a blueprint may drop in part.
                    if (!passesChance(entry)) continue;
                    objectToInstantiate = (*pieces)[i];
                    // A multiplier of 2 with amounts of 3 and 1 gives two objects of 3 units and
                    // two of 1, unless randomContent replaces the units.
                    instantiateObject(entry.amountMultiplier, amounts[i], quantityLow,
                                      quantityHigh);
                }
                continue;
            }
            if (!passesChance(entry)) continue;
            int nameIndex = entry.nameIndex;
            int quantity = entry.quantity;
            // The entry that passed the chance test only triggers this draw; the template index
            // comes from a random entry of the same element.
            if (element.dropRandomObjectFromList && !element.dropPickUpTypeList.empty()) {
                nameIndex = element
                                .dropPickUpTypeList[static_cast<size_t>(engine::Random::range(
                                    0, static_cast<int>(element.dropPickUpTypeList.size())))]
                                .nameIndex;
                count = 1;
                quantity = 1;
            }
            // Overrides the draw above: the template may be any of the type, listed in the element
            // or not.
            if (entry.dropRandomObject) {
                nameIndex = engine::Random::range(0, static_cast<int>(templates.size()));
                count = 1;
                quantity = 1;
            }
            // An index taken from another entry has not been checked yet. A negative one turns
            // into a huge size_t and fails here too, and the null then ends in the warning of
            // instantiateObject.
            objectToInstantiate = static_cast<size_t>(nameIndex) < templates.size()
                                      ? templates[static_cast<size_t>(nameIndex)].pickUpObject.get()
                                      : nullptr;
            instantiateObject(count, quantity, quantityLow, quantityHigh);
            if (element.dropRandomObjectFromList) co_return;
        }
    // Kept last because the loops above read lists held by this very object.
    if (destroyAfterDropping) SceneObject::destroy(sceneObject());
}

void dropPickUpSystem::instantiateObject(int count, int quantity, int quantityLow,
                                         int quantityHigh) {
    SceneObject* itemTemplate = objectToInstantiate.get();
    if (!itemTemplate) {
        engine::Debug::log(
            "Warning, the pickups haven't been configured correctly in the pickup manager "
            "inspector");
        return;
    }
    for (int i = 0; i < count; ++i) {
        int amount = quantity;
        // Random content overrides the quantity passed in. Limits 2 and 5 give 2, 3 or 4, as the
        // integer range leaves out its upper end; limits 3 and 3 give 3.
        if (randomContent)
            amount = quantityHigh > quantityLow ? engine::Random::range(quantityLow, quantityHigh)
                                                : quantityLow;
        SceneObject& spawned = engine::instantiate(*itemTemplate, targetPosition, targetRotation);
        spawned.setName(itemTemplate->name());
        spawned.setActive(true);
        // Set before the pickup's own start, which keeps an amount above 0.
        if (auto* pickup = spawned.getComponent<pickUpObject>()) pickup->amount = amount;
        if (setPickupScale)
            spawned.transform().setLocalScale(Vector3(pickUpScale, pickUpScale, pickUpScale));
        // Each copy gets its own shift, so several drops from one entry do not sit in one point.
        spawned.transform().setPosition(spawned.transform().position() +
                                        engine::Random::insideUnitSphere() *
                                            maxRadiusToInstantiate);
        // The push starts from the drop transform without the offset, and comes after the scatter,
        // since the final position decides its direction.
        if (auto* body = spawned.getComponent<Rigidbody>())
            body->addExplosionForce(extraForceToPickup, dropTransform().position(),
                                    extraForceToPickupRadius, 1, forceMode);
        newObject = &spawned;
        // Raised after the set-up, so listeners receive a pickup that is already named, filled and
        // placed.
        if (useEventToSendSpawnedObjects) eventToSendSpawnedObjects.invoke(&spawned);
    }
}
