// A crafting station that refines stored materials: at a fixed interval it turns the objects of
// a source bank that have a processing record for one of its products into those products, in a
// products bank. It can need energy like the extraction station.
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/items/stations/craftingStationSystem.h"
#include "src/items/stations/processMaterialInfo.h"

class craftingBlueprintInfoTemplateData;
class inventoryBankSystem;

class processStationSystem : public craftingStationSystem {
  public:
    struct materialInfo {
        std::string materialName;
        int materialAmount = 0;
        bool mainProcessMaterialInfoAssigned = false;
        processMaterialInfo mainProcessMaterialInfo;
    };

    bool stationEnabled = true;
    std::vector<std::string> materialProcessNameList;
    float processRate = 0;
    bool useEnergyToExtract = false;
    float maxEnergyAmount = 0;
    float currentEnergyAmount = 0;
    float useEnergyRate = 0;
    float energyToUseAmount = 0;
    bool useEnergyFromInventoryBank = false;
    std::string energyObjectName;
    bool checkEnergyObjectNameOnEnergyStation = false;
    bool stationActive = false;
    bool energySourceLocated = false;
    std::vector<materialInfo> materialInfoList;
    Ref<inventoryBankSystem> inventoryBankMaterialsProcessed;
    Ref<inventoryBankSystem> inventoryBankMaterialsSource;
    Ref<inventoryBankSystem> inventoryBankEnergySource;
    float lastTimeEnergyUsed = 0;
    std::vector<Ref<craftingBlueprintInfoTemplateData>> craftingBlueprintInfoTemplateDataList;
    float lastTimeMaterialsProcessed = 0;

    void setStationActiveState(bool state);
    void toggleProcessStation() { setStationActiveState(!stationActive); }
    // The processing record of the object for a product this station makes, or none.
    const processMaterialInfo* getProcessMaterialInfoByName(const std::string& objectName) const;

    // The blueprints' lookup: at each blueprint of that name, the first record whose product is
    // accepted; a blueprint without records ends the search.
    static const processMaterialInfo* findProcessMaterialInfo(
        const std::vector<Ref<craftingBlueprintInfoTemplateData>>& categories,
        const std::string& objectName, const std::vector<std::string>& acceptedProducts);

  private:
    engine::Task processTask();
    void processStep();
    void processMaterials();
    engine::TaskHandle mainTask;
};
