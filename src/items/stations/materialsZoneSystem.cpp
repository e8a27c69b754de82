/*
 * Keeps the stock of a zone and moves it between full, empty and refilled. Stations announce
 * themselves through a counter, while outside hits take stock directly and spawn it as pickups. A
 * hit that finds nothing left reports the zone empty, which disables it and can start a delayed
 * refill; the refill restores the amounts and enables the zone again.
 */
#include "src/items/stations/materialsZoneSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/itemCatalogLookup.h"

// Counts stations, so the zone stays in process until the last one leaves: with two registered,
// one release gives 1 and the flag stays true.
void materialsZoneSystem::setMaterialsZoneExtractionInProcessState(bool state) {
    materialExtractionStationsActive += state ? 1 : -1;
    // A release without a matching registration must not leave -1 behind, or the next station to
    // register would bring the count to 0 and go unnoticed.
    if (materialExtractionStationsActive < 0) {
        materialExtractionStationsActive = 0;
        materialsZoneExtractionInProcess = false;
        return;
    }
    materialsZoneExtractionInProcess = materialExtractionStationsActive != 0;
    if (materialsZoneExtractionInProcess && materialsZoneFull) {
        getRemainMaterialsAmount();
        materialsZoneFull = false;
    }
}

int materialsZoneSystem::getRemainMaterialsAmount() {
    remainMaterialsAmount = 0;
    for (const materialZoneInfo& entry : materialZoneInfoList)
        remainMaterialsAmount += entry.materialAmount;
    return remainMaterialsAmount;
}

void materialsZoneSystem::setMaterialsZoneEmptyState(bool state) {
    materialsZoneEmpty = state;
    // Remaining stock overrides the request, so neither the event nor the refill starts early.
    // Entries are tested one by one because an amount can fall below 0: 5 and -5 add up to 0
    // although material is left.
    if (std::any_of(materialZoneInfoList.begin(), materialZoneInfoList.end(),
                    [](const materialZoneInfo& entry) { return entry.materialAmount > 0; })) {
        materialsZoneEmpty = false;
        return;
    }
    if (!state) return;
    // Listeners run before the zone is disabled, so a value they give materialsZoneEnabled is
    // overwritten just below.
    if (useEventOnZoneEmpty) eventOnZoneEmpty.invoke();
    materialsZoneEnabled = false;
    if (refillMaterialsZoneAfterDelayOnEmpty) {
        // A second empty report restarts the delay; without this, two refills would be pending.
        stopRefillMaterialsZoneCoroutine();
        refillTask = startTask(refillAfterDelay());
    }
}

engine::Task materialsZoneSystem::refillAfterDelay() {
    refillInProcess = true;
    co_await engine::waitForSecondsRealtime(delayToRefillMaterialsOnEmpty);
    refillInProcess = false;
    // Set here because refillMaterialsZone leaves the full flag alone; a direct caller of that
    // method gets the stock back without the mark.
    materialsZoneFull = true;
    refillMaterialsZone();
}

void materialsZoneSystem::stopRefillMaterialsZoneCoroutine() {
    stopTask(refillTask);
    // A refill stopped during its wait does not reach its own line that clears this flag.
    refillInProcess = false;
}

void materialsZoneSystem::refillMaterialsZone() {
    materialsZoneEmpty = false;
    materialsZoneEnabled = true;
    for (materialZoneInfo& entry : materialZoneInfoList)
        entry.materialAmount = entry.maxMaterialAmount;
    if (useEventOnZoneRefilled) eventOnZoneRefilled.invoke();
}

void materialsZoneSystem::setMaterialsZoneFullState(bool state) {
    materialsZoneFull = state;
    if (state) refillMaterialsZone();
}

void materialsZoneSystem::checkMaterialZoneToExtractExternally() {
    const Transform& spawnPoint =
        positionToSpawnExtractedObjects ? *positionToSpawnExtractedObjects : transform();
    // This flag is the only gate here. canBeExtractedByExternalElementsEnabled is not consulted,
    // so a caller that honours it must ask first.
    if (materialsZoneEmpty) return;
    bool anyTaken = false;
    for (materialZoneInfo& entry : materialZoneInfoList) {
        if (entry.materialAmount <= 0) continue;
        anyTaken = true;
        const int amount = entry.useCustomMaterialExtractionAmount
                               ? entry.customMaterialExtractionAmount
                               : materialExtractionAmount;
        // An endless entry is set to 1, which keeps it above 0 for the next hit. A normal one may
        // pass below 0: 10 taken by 4 goes 6, 2, -2 and then counts as used up.
        if (entry.useInfiniteMaterialAmount)
            entry.materialAmount = 1;
        else
            entry.materialAmount -= amount;
        inventoryListManager* catalog =
            locateItemCatalog(mainInventoryListManager, mainInventoryManagerLocated);
        SceneObject* spawned =
            catalog ? catalog->spawnInventoryObjectByName(
                          entry.materialName, amount, spawnPoint.position(), spawnPoint.rotation())
                    : nullptr;
        // The stock has already been reduced, so a failed spawn costs the zone its amount and the
        // loop goes on with the next material.
        if (!spawned) {
            engine::Debug::log("not found " + entry.materialName);
            continue;
        }
        // The random offset keeps pickups from one hit from stacking on one point; it is at most
        // maxRadiusToInstantiate long.
        spawned->transform().setPosition(spawned->transform().position() +
                                         engine::Random::insideUnitSphere() *
                                             maxRadiusToInstantiate);
        if (addForceToSpawnedObjects)
            if (auto* body = spawned->getComponent<Rigidbody>())
                body->addExplosionForce(forceAmountOnSpawnedObjects, spawnPoint.position(),
                                        forceRadiusOnSpawnedObjects, 1, forceModeOnSpawnedObjects);
    }
    // The hit that takes the last material does not report the zone empty; the next one does. With
    // 4 left and 4 per hit, the first hit leaves 0 and the second raises the event.
    if (!anyTaken && getRemainMaterialsAmount() < 1) setMaterialsZoneEmptyState(true);
}
