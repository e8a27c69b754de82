// A deposit in the world (a vein of ore, a pile of scrap) holding amounts of named materials.
// Extraction stations take from the zones near them; melee hits knock materials out as pickups.
// An empty zone can refill itself after a delay of real time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

class inventoryListManager;

class materialsZoneSystem : public engine::Behaviour {
  public:
    struct materialZoneInfo {
        std::string materialName;
        // A refill writes this into materialAmount. It does not limit extraction.
        int maxMaterialAmount = 0;
        // Zero or below means used up; an outside hit can leave it negative.
        int materialAmount = 0;
        // An outside hit resets such an entry to 1 and does not subtract, but an entry that starts
        // at 0 is skipped like any other.
        bool useInfiniteMaterialAmount = false;
        bool useCustomMaterialExtractionAmount = false;
        int customMaterialExtractionAmount = 0;
        int materialID = 0;
    };

    // Cleared when the zone is confirmed empty and set again by a refill.
    bool materialsZoneEnabled = true;
    bool materialsZoneCanChangePosition = false;
    int materialZoneID = 0;
    float materialExtractionRate = 0;
    int materialExtractionAmount = 0;
    float maxRadiusToInstantiate = 1;
    Ref<Transform> positionToSpawnExtractedObjects;
    bool addForceToSpawnedObjects = false;
    engine::ForceMode forceModeOnSpawnedObjects = engine::ForceMode::Force;
    float forceAmountOnSpawnedObjects = 0;
    float forceRadiusOnSpawnedObjects = 0;
    std::vector<materialZoneInfo> materialZoneInfoList;
    bool refillMaterialsZoneAfterDelayOnEmpty = false;
    float delayToRefillMaterialsOnEmpty = 0;
    bool canBeExtractedByExternalElementsEnabled = true;
    // A cached sum, correct as of the last getRemainMaterialsAmount call; later extraction does
    // not update it.
    int remainMaterialsAmount = 0;
    bool materialsZoneEmpty = false;
    // Cleared when a station registers; outside hits leave it as it is.
    bool materialsZoneFull = true;
    bool materialsZoneExtractionInProcess = false;
    // materialsZoneExtractionInProcess is derived from this count, so change both through
    // setMaterialsZoneExtractionInProcessState, with one false for each true.
    int materialExtractionStationsActive = 0;
    bool refillInProcess = false;
    bool useEventOnZoneEmpty = false;
    Event<> eventOnZoneEmpty;
    bool useEventOnZoneRefilled = false;
    Event<> eventOnZoneRefilled;
    Ref<inventoryListManager> mainInventoryListManager;
    bool mainInventoryManagerLocated = false;

    void setMaterialsZoneExtractionInProcessState(bool state);
    // Not const, because it stores the sum in remainMaterialsAmount as well as returning it.
    int getRemainMaterialsAmount();
    void setMaterialsZoneEmptyState(bool state);
    void refillMaterialsZone();
    void setMaterialsZoneFullState(bool state);
    // Cancelling does not refill: an empty zone stays empty and disabled until refillMaterialsZone
    // or setMaterialsZoneFullState(true) is called.
    void stopRefillMaterialsZoneCoroutine();
    void checkMaterialZoneToExtractExternally();
    bool isMaterialsZoneEnabled() const { return materialsZoneEnabled; }
    bool isMaterialsZoneEmpty() const { return materialsZoneEmpty; }
    bool isCanBeExtractedByExternalElementsEnabled() const {
        return canBeExtractedByExternalElementsEnabled;
    }
    int getMaterialZoneID() const { return materialZoneID; }

  private:
    engine::Task refillAfterDelay();
    engine::TaskHandle refillTask;
};
