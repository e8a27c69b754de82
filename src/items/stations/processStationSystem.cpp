/*
 * Runs the refining loop: each physics step checks whether a batch is due, then whether energy is
 * due to be used. A batch takes a snapshot of the source bank, matches each object with a
 * processing record from the crafting menu's blueprints, and moves amounts between the banks. The
 * loop ends itself through setStationActiveState when there is nothing to convert or the needed
 * energy is gone, and must then be switched on again.
 */
#include "src/items/stations/processStationSystem.h"

#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/core/time.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingBlueprintInfoTemplateData.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryStockList.h"
#include "src/items/stations/energyStationSystem.h"

const processMaterialInfo* processStationSystem::findProcessMaterialInfo(
    const std::vector<Ref<craftingBlueprintInfoTemplateData>>& categories,
    const std::string& objectName, const std::vector<std::string>& acceptedProducts) {
    for (const Ref<craftingBlueprintInfoTemplateData>& category : categories) {
        if (!category) continue;
        for (const Ref<craftingBlueprintInfoTemplate>& blueprint :
             category->craftingBlueprintInfoTemplateList) {
            // A blueprint of the right name whose records all miss the accepted products does not
            // end the search; a later one of the same name can still match.
            if (!blueprint || blueprint->Name != objectName) continue;
            if (blueprint->processMaterialInfoList.empty()) return nullptr;
            // The order of the records decides, not that of the accepted products: records A, B
            // with accepted B, A yield A. The returned pointer leads into the blueprint's own list
            // and holds only while that list is unchanged.
            for (const processMaterialInfo& record : blueprint->processMaterialInfoList)
                if (std::find(acceptedProducts.begin(), acceptedProducts.end(),
                              record.materialProcessedName) != acceptedProducts.end())
                    return &record;
        }
    }
    return nullptr;
}

const processMaterialInfo* processStationSystem::getProcessMaterialInfoByName(
    const std::string& objectName) const {
    return findProcessMaterialInfo(craftingBlueprintInfoTemplateDataList, objectName,
                                   materialProcessNameList);
}

void processStationSystem::setStationActiveState(bool state) {
    if (!stationEnabled || state == stationActive) return;
    stationActive = state;
    // False in one case only: energy must come from a bank and no bank is set.
    energySourceLocated = !(useEnergyFromInventoryBank && !inventoryBankEnergySource);
    // Copied again at every change of state, so edits to the menu's blueprints reach the station
    // at its next switch. Without a menu the previous list stays in use.
    if (craftingUISystem* menu = engine::findObjectOfType<craftingUISystem>(true))
        craftingBlueprintInfoTemplateDataList = menu->craftingBlueprintInfoTemplateDataList;
    // The loop can reach this from inside its own step, by switching the station off; control then
    // returns to that step, which has to cope with being stopped.
    stopTask(mainTask);
    if (state) mainTask = startTask(processTask());
}

engine::Task processStationSystem::processTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        processStep();
    }
}

void processStationSystem::processStep() {
    const float now = engine::Time::time();
    // The comparison is strict: with a rate of 5 and a last batch at 12, the next runs on the
    // first step after 17. The time survives switching off, so a quick restart still waits out the
    // interval.
    if (now > lastTimeMaterialsProcessed + processRate) {
        processMaterials();
        // The batch may have switched the station off; going on would use energy for a stopped
        // station.
        if (!stationActive) return;
    }
    // Stations without energy use leave here, so a stored amount of 0 does not stop them.
    if (!useEnergyToExtract) return;
    if (now > lastTimeEnergyUsed + useEnergyRate) {
        if (useEnergyFromInventoryBank) {
            // The bank's stock of energy objects is the energy; the interval takes nothing out.
            inventoryBankSystem* bank = inventoryBankEnergySource.get();
            currentEnergyAmount =
                bank ? static_cast<float>(
                           std::max(0, bank->getInventoryObjectAmountByName(energyObjectName)))
                     : 0;
        } else if (energyStationSystem* feeder = currentEnergyStationSystem.get()) {
            currentEnergyAmount =
                checkEnergyObjectNameOnEnergyStation && feeder->energyName != energyObjectName
                    ? 0
                    : feeder->currentEnergyAmount;
        }
        // A bank or feeder amount was read afresh just above, so a steady 10 with a use of 2 gives
        // 8 at every interval. With neither source the station's own store runs down: 10, 8, 6.
        currentEnergyAmount -= energyToUseAmount;
        // Refills to the maximum after the use, so a maximum of 0 still ends the run.
        if (useInfiniteEnergy) currentEnergyAmount = maxEnergyAmount;
        if (currentEnergyAmount < 0) currentEnergyAmount = 0;
        lastTimeEnergyUsed = now;
    }
    // Tested on every step, not just when energy is used. As the batch comes earlier in the step,
    // one can still finish in the step that finds the energy gone.
    if (currentEnergyAmount <= 0) setStationActiveState(false);
}

void processStationSystem::processMaterials() {
    // Working on a copy keeps the loop below valid while it removes objects from the bank, and
    // keeps products of this batch from being counted as materials before the next, even if both
    // banks are the same.
    materialInfoList.clear();
    inventoryBankSystem* source = inventoryBankMaterialsSource.get();
    if (source)
        for (const inventoryInfo& record : source->getBankInventoryList()) {
            materialInfo entry;
            entry.materialName = record.Name;
            entry.materialAmount = record.amount;
            if (const processMaterialInfo* process = getProcessMaterialInfoByName(record.Name)) {
                entry.mainProcessMaterialInfoAssigned = true;
                entry.mainProcessMaterialInfo = *process;
            }
            materialInfoList.push_back(entry);
        }
    // Covers a missing source bank as well as an empty one.
    if (materialInfoList.empty()) {
        setStationActiveState(false);
        return;
    }
    bool anyProcessed = false;
    for (materialInfo& entry : materialInfoList) {
        if (!entry.mainProcessMaterialInfoAssigned) continue;
        const processMaterialInfo& process = entry.mainProcessMaterialInfo;
        // Each entry is converted at most once per batch: 10 in stock with 3 needed leaves 7 for
        // later intervals.
        if (entry.materialAmount < process.materialAmountNeeded) continue;
        entry.materialAmount -= process.materialAmountNeeded;
        if (inventoryBankSystem* products = inventoryBankMaterialsProcessed.get())
            products->addInventoryObjectByName(process.materialProcessedName,
                                               process.materialAmountToObtain);
        // The source cannot be null here: without a bank the list stayed empty and the method has
        // returned.
        source->removeObjectAmountFromInventory(entry.materialName, process.materialAmountNeeded);
        anyProcessed = true;
    }
    lastTimeMaterialsProcessed = engine::Time::time();
    // Stock that is too small or has no record also ends the run; materials added later do not
    // start it again.
    if (!anyProcessed) setStationActiveState(false);
}
