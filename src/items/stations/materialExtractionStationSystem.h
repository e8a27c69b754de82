// A crafting station that, while switched on, takes materials out of the materials zones near it
// at fixed intervals, into a storage bank or as pickups in the world. It can need energy: a
// stored amount refilled from a linked energy station, a bank of energy objects or direct calls,
// and used up at a fixed rate.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/items/stations/craftingStationSystem.h"

// References and pointers to these three types are all this header needs, so it declares them by
// name; code that calls into a zone or a bank must include that type's own header.
class inventoryBankSystem;
class inventoryListManager;
class materialsZoneSystem;

class materialExtractionStationSystem : public craftingStationSystem {
  public:
    struct extractedMaterialInfo {
        std::string materialName;
        int materialAmount = 0;
    };

    bool stationEnabled = true;
    bool activateStationAtStart = false;
    float maxDetectionDistance = 10;
    Ref<Transform> extractionZoneTransform;
    bool useMaxMaterialZonesToExtractAtSameTime = false;
    int maxMaterialZonesToExtractAtSameTime = 0;
    bool useGeneralMaterialExtractionRate = false;
    float generalMaterialExtractionRate = 0;
    bool useGeneralMaterialExtractionAmount = false;
    int generalMaterialExtractionAmount = 0;
    bool stationCanOnlyExtractCustomMaterialList = false;
    std::vector<std::string> customMaterialListToExtract;
    bool ignoreMaterialZonesFound = false;
    bool extractMaterialsEvenIfNotZoneFound = false;
    Ref<materialsZoneSystem> customMaterialZoneSystem;
    bool ignoreToExtractMaterialsFromIDList = false;
    std::vector<int> materialsIDListToIgnore;
    bool spawnExtractedObjects = false;
    Ref<Transform> positionToSpawnExtractedObjects;
    bool addForceToSpawnedObjects = false;
    engine::ForceMode forceModeOnSpawnedObjects = engine::ForceMode::Force;
    float forceAmountOnSpawnedObjects = 0;
    bool packExtractedObjectsBeforeSpawn = false;
    int minAmountToPackToSpawn = 0;
    // The display refreshes its energy text on each physics step only for a station with this set.
    bool useEnergyToExtract = false;
    // refullEnergy uses this as the amount to add, and the display can show it in front of the
    // stored amount.
    float maxEnergyAmount = 0;
    float currentEnergyAmount = 0;
    float useEnergyRate = 0;
    float energyToUseAmount = 0;
    bool useEnergyFromInventoryBank = false;
    std::string energyObjectName;
    bool checkEnergyObjectNameOnEnergyStation = false;
    // toggleExtraction derives its request from this flag. The display keeps a separate flag of
    // the same name, so switching one does not by itself switch the other.
    bool stationActive = false;
    std::vector<float> lastTimeMaterialExtractedList;
    // The display prints one line per slot and numbers it by position, slot 0 as "Station 1", so
    // reordering the list renumbers the lines. It tolerates null slots and shows them as EMPTY.
    std::vector<Ref<materialsZoneSystem>> materialsZoneSystemLocatedList;
    bool energySourceLocated = false;
    // Kept apart from the length of the zone list: while this is 0 the display shows every slot as
    // EMPTY, even one that still refers to a zone.
    int numberOfZonesLocated = 0;
    std::vector<int> materialZonesSystemsIDToIgnoreList;
    std::vector<extractedMaterialInfo> extractedMaterialInfoList;
    Event<> eventOnActivateStation;
    Event<> eventonDeactivateStation;
    Event<> eventOnEnergyEmpty;
    Event<> eventOnEnergyRecharge;
    Event<> eventOnEnergyRefilled;
    Ref<inventoryBankSystem> mainInventoryBankSystem;
    Ref<inventoryBankSystem> inventoryBankEnergySource;
    float lastTimeMaterialExtracted = 0;
    float lastTimeEnergyUsed = 0;
    Ref<materialsZoneSystem> currentMaterialsZoneSystem;
    Ref<inventoryListManager> mainInventoryListManager;
    bool mainInventoryManagerLocated = false;

    void start() override;

    void setExtractionActiveState(bool state);
    // Goes through setExtractionActiveState, so a request refused there is refused for the toggle
    // too.
    void toggleExtraction() { setExtractionActiveState(!stationActive); }
    void addEnergy(float amount);
    // Forwards the base class's energy call, so a caller that knows only a craftingStationSystem
    // feeds the same store as a direct addEnergy.
    void sendEnergyValue(float amount) override { addEnergy(amount); }
    // Passes the whole maximum and not the missing part: with 40 stored of 100 it asks for 100
    // more, not 60, so the outcome rests on how addEnergy treats an amount above the maximum.
    void refullEnergy() { addEnergy(maxEnergyAmount); }
    void removeEnergySource();
    void setEnergySource(inventoryBankSystem* bank);
    // Returns the stored value as it is; the display raises a negative one to 0 for itself.
    float getCurrentEnergyAmount() const { return currentEnergyAmount; }
    float getMaxEnergyAmount() const { return maxEnergyAmount; }
    bool canExtractMaterial(const std::string& materialName) const;
    void checkEnergyStationOnStateChange() override;

  private:
    void findZones();
    engine::Task extractionTask();
    void extractionStep();
    // Whether the zone gave anything; a zone skipped or already empty did not.
    void extractFromZone(materialsZoneSystem& zone);
    bool zoneSkipped(const materialsZoneSystem& zone) const;
    void deliver(const std::string& materialName, int amount);
    void spawnMaterial(const std::string& materialName, int amount);
    void useEnergy();
    void stopExtraction();
    engine::TaskHandle mainTask;
};
