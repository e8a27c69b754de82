/*
 * Runs a machine that draws materials from zones and delivers them to a bank or spawns them in the
 * scene. setExtractionActiveState is the switch: turning on calls findZones, which gathers the
 * zones and starts extractionTask. Each fixed update then runs extractionStep, which extracts what
 * is due and afterwards settles the energy. Running out of zones or energy leads back to the same
 * switch, which stops the task. The zone list and the list of extraction times share their indexes
 * and must change together.
 */
#include "src/items/stations/materialExtractionStationSystem.h"

#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/itemCatalogLookup.h"
#include "src/items/stations/energyStationSystem.h"
#include "src/items/stations/materialsZoneSystem.h"

namespace {

template <typename T>
bool contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void materialExtractionStationSystem::start() {
    // The base start runs first, so the socket hooks are done before the switch-on below tests the
    // energy.
    craftingStationSystem::start();
    if (activateStationAtStart) setExtractionActiveState(true);
}

void materialExtractionStationSystem::setExtractionActiveState(bool state) {
    // A request for the state already held is dropped, so the events fire only on real changes.
    if (!stationEnabled || state == stationActive) return;
    if (state) {
        // Without energy the station stays off and no activation event is sent.
        if (useEnergyToExtract && currentEnergyAmount <= 0) return;
        stationActive = true;
        eventOnActivateStation.invoke();
        findZones();
        return;
    }
    // The state changes before the event, so a listener that asks for the same state again returns
    // at the guard above.
    stationActive = false;
    eventonDeactivateStation.invoke();
    stopTask(mainTask);
    for (const Ref<materialsZoneSystem>& zone : materialsZoneSystemLocatedList)
        if (zone) zone->setMaterialsZoneExtractionInProcessState(false);
}

// Rebuilds the zone list from scratch on each activation, resets the timers and starts the task
// only if at least one zone was found.
void materialExtractionStationSystem::findZones() {
    materialsZoneSystemLocatedList.clear();
    lastTimeMaterialExtractedList.clear();
    extractedMaterialInfoList.clear();
    if (!ignoreMaterialZonesFound) {
        const Vector3 origin =
            extractionZoneTransform ? extractionZoneTransform->position() : transform().position();
        for (materialsZoneSystem* zone : engine::findObjectsOfType<materialsZoneSystem>()) {
            // The limit is tested before each candidate, in the order the query returns them. With
            // a limit of 2 the first two suitable zones are taken, not the two nearest.
            if (useMaxMaterialZonesToExtractAtSameTime &&
                static_cast<int>(materialsZoneSystemLocatedList.size()) >=
                    maxMaterialZonesToExtractAtSameTime)
                break;
            if (!zone->materialsZoneEnabled) continue;
            // A zone exactly at maxDetectionDistance is already out of reach.
            if (Vector3::distance(origin, zone->transform().position()) >= maxDetectionDistance)
                continue;
            materialsZoneSystemLocatedList.push_back(zone);
            // Zero makes the first extraction due as soon as the game time exceeds the rate: with
            // a rate of 5 and a time of 60, it happens on the first step.
            lastTimeMaterialExtractedList.push_back(0);
        }
    } else if (extractMaterialsEvenIfNotZoneFound && customMaterialZoneSystem) {
        // The custom zone is used without the enabled and distance tests that located zones must
        // pass.
        materialsZoneSystemLocatedList.push_back(customMaterialZoneSystem);
        lastTimeMaterialExtractedList.push_back(0);
    }
    energySourceLocated = !(useEnergyFromInventoryBank && !inventoryBankEnergySource);
    lastTimeMaterialExtracted = 0;
    lastTimeEnergyUsed = 0;
    numberOfZonesLocated = 0;
    // An earlier task must end before a new one starts, or two loops would extract from the same
    // zones.
    stopTask(mainTask);
    if (materialsZoneSystemLocatedList.empty()) return;
    numberOfZonesLocated = static_cast<int>(materialsZoneSystemLocatedList.size());
    for (const Ref<materialsZoneSystem>& zone : materialsZoneSystemLocatedList)
        zone->setMaterialsZoneExtractionInProcessState(true);
    mainTask = startTask(extractionTask());
}

// The loop has no exit of its own; it runs until mainTask is stopped.
engine::Task materialExtractionStationSystem::extractionTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        extractionStep();
    }
}

bool materialExtractionStationSystem::zoneSkipped(const materialsZoneSystem& zone) const {
    return zone.materialsZoneEmpty ||
           contains(materialZonesSystemsIDToIgnoreList, zone.materialZoneID);
}

// Extracts either from all zones on one common interval or from each zone on its own, then
// switches the station off once every remaining zone is to be skipped.
void materialExtractionStationSystem::extractionStep() {
    const float now = engine::Time::time();
    bool switchOff = false;
    if (useGeneralMaterialExtractionRate) {
        // The comparison is strict: with a rate of 2 and a last extraction at 10, nothing happens
        // at 12.0 but the next step after it extracts.
        if (now > lastTimeMaterialExtracted + generalMaterialExtractionRate) {
            for (const Ref<materialsZoneSystem>& zone : materialsZoneSystemLocatedList)
                if (zone) extractFromZone(*zone);
            lastTimeMaterialExtracted = now;
            // In this mode exhaustion is judged only after an extraction; between intervals
            // switchOff stays false.
            switchOff = true;
            for (const Ref<materialsZoneSystem>& zone : materialsZoneSystemLocatedList)
                if (zone && !zoneSkipped(*zone)) switchOff = false;
        }
    } else {
        for (size_t i = 0; i < materialsZoneSystemLocatedList.size(); ++i) {
            materialsZoneSystem* zone = materialsZoneSystemLocatedList[i].get();
            if (!zone || now <= lastTimeMaterialExtractedList[i] + zone->materialExtractionRate)
                continue;
            extractFromZone(*zone);
            lastTimeMaterialExtractedList[i] = now;
        }
        switchOff = true;
        for (const Ref<materialsZoneSystem>& zone : materialsZoneSystemLocatedList)
            if (zone && !zoneSkipped(*zone)) switchOff = false;
    }
    if (switchOff) {
        setExtractionActiveState(false);
        // The step that switches the station off uses no energy.
        return;
    }
    useEnergy();
}

// Takes one portion of each permitted material. A zone is retired only on a pass that takes
// nothing, so the pass that removes the last material still counts as a successful one.
void materialExtractionStationSystem::extractFromZone(materialsZoneSystem& zone) {
    if (zoneSkipped(zone)) return;
    currentMaterialsZoneSystem = &zone;
    bool anyTaken = false;
    for (materialsZoneSystem::materialZoneInfo& entry : zone.materialZoneInfoList) {
        if (entry.materialAmount <= 0 || !canExtractMaterial(entry.materialName)) continue;
        if (ignoreToExtractMaterialsFromIDList &&
            contains(materialsIDListToIgnore, entry.materialID))
            continue;
        anyTaken = true;
        // The entry's own amount wins over the station's general amount, which wins over the
        // zone's. With 3, 5 and 2 set and both flags on, 3 is taken; without the entry's flag, 5.
        const int amount = entry.useCustomMaterialExtractionAmount
                               ? entry.customMaterialExtractionAmount
                           : useGeneralMaterialExtractionAmount ? generalMaterialExtractionAmount
                                                                : zone.materialExtractionAmount;
        // An infinite entry is held at 1 so that it passes the test for a positive amount on the
        // next pass.
        if (entry.useInfiniteMaterialAmount)
            entry.materialAmount = 1;
        else
            entry.materialAmount -= amount;
        deliver(entry.materialName, amount);
    }
    if (anyTaken) return;
    // Nothing left means the zone is empty for everyone. If something remains, this station just
    // may not extract it, so only its own ignore list gets the zone's ID and other stations can
    // still use the zone.
    if (zone.getRemainMaterialsAmount() < 1)
        zone.setMaterialsZoneEmptyState(true);
    else
        materialZonesSystemsIDToIgnoreList.push_back(zone.materialZoneID);
}

// Sends the material to the bank, spawns it at once, or collects it by name until a pack is full.
void materialExtractionStationSystem::deliver(const std::string& materialName, int amount) {
    if (!spawnExtractedObjects) {
        if (inventoryBankSystem* bank = mainInventoryBankSystem.get())
            bank->addInventoryObjectByName(materialName, amount);
        return;
    }
    if (!packExtractedObjectsBeforeSpawn) {
        spawnMaterial(materialName, amount);
        return;
    }
    auto pack = std::find_if(
        extractedMaterialInfoList.begin(), extractedMaterialInfoList.end(),
        [&](const extractedMaterialInfo& p) { return p.materialName == materialName; });
    if (pack == extractedMaterialInfoList.end()) {
        extractedMaterialInfoList.push_back({materialName, 0});
        // The iterator is taken anew because push_back may have invalidated the old one.
        pack = extractedMaterialInfoList.end() - 1;
    }
    pack->materialAmount += amount;
    // With a minimum of 10, a pack at 8 that receives 5 reaches 13: 10 are spawned and 3 stay for
    // the next delivery.
    if (pack->materialAmount < minAmountToPackToSpawn) return;
    spawnMaterial(materialName, minAmountToPackToSpawn);
    pack->materialAmount -= minAmountToPackToSpawn;
    if (pack->materialAmount < 1) extractedMaterialInfoList.erase(pack);
}

void materialExtractionStationSystem::spawnMaterial(const std::string& materialName, int amount) {
    inventoryListManager* catalog =
        locateItemCatalog(mainInventoryListManager, mainInventoryManagerLocated);
    if (!catalog) return;
    // The station's own transform serves when no spawn place is set; the force below follows this
    // place's forward direction.
    const Transform& place =
        positionToSpawnExtractedObjects ? *positionToSpawnExtractedObjects : transform();
    SceneObject* spawned = catalog->spawnInventoryObjectByName(materialName, amount,
                                                               place.position(), place.rotation());
    if (!spawned || !addForceToSpawnedObjects) return;
    if (auto* body = spawned->getComponent<Rigidbody>())
        body->addForce(place.forward() * forceAmountOnSpawnedObjects, forceModeOnSpawnedObjects);
}

// Updates the energy once per useEnergyRate, but tests for an empty supply on every step.
void materialExtractionStationSystem::useEnergy() {
    if (!useEnergyToExtract) return;
    const float now = engine::Time::time();
    if (now > lastTimeEnergyUsed + useEnergyRate) {
        if (useEnergyFromInventoryBank) {
            // The bank's stock of energy objects is the energy; the interval reads it and
            // takes nothing out.
            inventoryBankSystem* bank = inventoryBankEnergySource.get();
            currentEnergyAmount =
                bank ? static_cast<float>(
                           std::max(0, bank->getInventoryObjectAmountByName(energyObjectName)))
                     : 0;
        }
        // The feeder is read after the bank, so its amount replaces the bank's when both are
        // present. If names are checked and differ, the feeder counts as having no energy.
        if (energyStationSystem* feeder = currentEnergyStationSystem.get())
            currentEnergyAmount =
                checkEnergyObjectNameOnEnergyStation && feeder->energyName != energyObjectName
                    ? 0
                    : feeder->currentEnergyAmount;
        // Bank and feeder amounts are read afresh each interval, so the use does not add up: a
        // stock of 10 with a use of 1 gives 9 every time, and the station stops when the stock no
        // longer exceeds the use.
        currentEnergyAmount -= energyToUseAmount;
        if (useInfiniteEnergy) currentEnergyAmount = maxEnergyAmount;
        if (currentEnergyAmount < 0) currentEnergyAmount = 0;
        lastTimeEnergyUsed = now;
    }
    if (currentEnergyAmount <= 0) {
        setExtractionActiveState(false);
        eventOnEnergyEmpty.invoke();
    }
}

// Caps the energy at the maximum and reports which case occurred: with a maximum of 10, adding 5
// to 8 gives 10 and the refilled event, adding 5 to 3 gives 8 and the recharge event. It does not
// switch the station on.
void materialExtractionStationSystem::addEnergy(float amount) {
    if (!useEnergyToExtract) return;
    currentEnergyAmount += amount;
    if (currentEnergyAmount >= maxEnergyAmount) {
        currentEnergyAmount = maxEnergyAmount;
        eventOnEnergyRefilled.invoke();
    } else {
        eventOnEnergyRecharge.invoke();
    }
}

void materialExtractionStationSystem::removeEnergySource() {
    inventoryBankEnergySource = nullptr;
    energySourceLocated = false;
    // One unit keeps an infinite supply above the tests that treat zero as empty.
    currentEnergyAmount = useInfiniteEnergy ? 1 : 0;
}

void materialExtractionStationSystem::setEnergySource(inventoryBankSystem* bank) {
    inventoryBankEnergySource = bank;
    if (bank) energySourceLocated = true;
}

// The custom list restricts extraction only while its flag is set; otherwise every material is
// allowed.
bool materialExtractionStationSystem::canExtractMaterial(const std::string& materialName) const {
    return !stationCanOnlyExtractCustomMaterialList ||
           contains(customMaterialListToExtract, materialName);
}

void materialExtractionStationSystem::checkEnergyStationOnStateChange() {
    // Only the loss of the energy station matters here, and only if leftover energy is to be
    // dropped with it. The base setter has already stored the new pointer, so null means it was
    // unlinked.
    if (currentEnergyStationSystem || !removeRemainEnergyOnRemoveEnergyStation) return;
    currentEnergyAmount = 0;
    if (stationActive) setExtractionActiveState(false);
}
