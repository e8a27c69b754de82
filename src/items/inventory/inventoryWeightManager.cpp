/*
 * Adds up the weight of the inventory's slots, compares it with a limit, and shows the result in
 * texts and a slider. Changes to the inventory or the limit go through updateInventoryWeight,
 * which schedules computeTotalWeight after a short delay. The carry checks use the stored
 * currentTotalWeight, so they answer from the last computed sum. Totals, checks and the selected
 * item's text share unitWeight, which keeps their figures consistent.
 */
#include "src/items/inventory/inventoryWeightManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/playerStatsSystem.h"

namespace {

// The buffer holds even the largest float with two decimals: sign, 39 digits, point, two digits
// and terminator.
std::string fixed(float value, int decimals) {
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

// A plain number: no decimals for whole values, else the shortest form that reads back.
std::string plain(float value) {
    // The bound keeps the cast within range of long long. 30 gives "30", while 2.5 goes on to the
    // %g form.
    if (value == std::floor(value) && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

void inventoryWeightManager::start() {
    if (!useInventoryWeightEnabled && inventoryWeightPanel) inventoryWeightPanel->setActive(false);
}

float inventoryWeightManager::unitWeight(const inventoryInfo& record) const {
    // For such records the weight covers a whole pack. A weight of 10 with 20 per unit gives 0.5
    // each; a count of 0 or less falls back to the full weight, which also avoids dividing by
    // zero.
    if (record.storeTotalAmountPerUnit && mainInventoryManager) {
        const int perUnit =
            mainInventoryManager->getInventoryObjectAmountPerUnitByName(record.Name);
        if (perUnit > 0) return record.weight / static_cast<float>(perUnit);
    }
    return record.weight;
}

int inventoryWeightManager::checkIfCanCarryObjectWeight(const inventoryInfo& inventoryInfoToCheck) {
    if (!useInventoryWeightEnabled) return -1;
    const float unit = unitWeight(inventoryInfoToCheck);
    const float amount = static_cast<float>(inventoryInfoToCheck.amount);
    // With limit 100, total 90, unit weight 3 and amount 5, the sum is 105, so the room of 10 is
    // divided by 3 and 3 units fit. An amount that lands exactly on the limit falls through here
    // but is still accepted whole below.
    if (currentTotalWeight + unit * amount < inventoryWeightLimit)
        return inventoryInfoToCheck.amount;
    const float room = inventoryWeightLimit - currentTotalWeight;
    // Nothing fits past the limit, also when the carried total already exceeds it.
    if (room <= 0 || unit <= 0) return 0;
    const float units = std::trunc(room / unit);
    // Compared as floats before the cast, so a huge quotient from a tiny unit weight never reaches
    // the int conversion.
    return units >= amount ? inventoryInfoToCheck.amount : static_cast<int>(units);
}

bool inventoryWeightManager::checkIfCanCarrySingleObjectWeight(
    const inventoryInfo& inventoryInfoToCheck) {
    // Both switches must be on for the lift limit to apply; a unit weighing exactly the maximum
    // passes.
    if (!useMaxObjectWeightToPick || !useInventoryWeightEnabled) return true;
    const float unit = unitWeight(inventoryInfoToCheck);
    if (showDebugPrint) engine::Debug::log("single unit weight " + fixed(unit, 2));
    return unit <= maxObjectWeightToPick;
}

void inventoryWeightManager::updateInventoryWeight() {
    if (!useInventoryWeightEnabled) return;
    // On an inactive object no task is started and the whole system is switched off. It stays off
    // until useInventoryWeightEnabled is set again.
    if (!sceneObject().activeInHierarchy()) {
        useInventoryWeightEnabled = false;
        return;
    }
    // Each request restarts the delay, and the sum reads the list as it stands when the delay
    // ends.
    stopTask(updateTask);
    updateTask = startTask(updateWeightAfterDelay());
}

engine::Task inventoryWeightManager::updateWeightAfterDelay() {
    co_await engine::waitForSeconds(0.01f);
    computeTotalWeight();
}

void inventoryWeightManager::computeTotalWeight() {
    currentTotalWeight = 0;
    if (mainInventoryManager)
        for (const inventoryInfo& slot : mainInventoryManager->inventoryList)
            currentTotalWeight += unitWeight(slot) * static_cast<float>(slot.amount);
    // The old state must be noted before the comparison overwrites it. Going from 12 to 8 against
    // a limit of 10 then invokes eventOnRegularWeight, while an inventory that was never over the
    // limit invokes neither event. The reached event fires on every update spent over the limit,
    // not only on the crossing.
    if (weightLimitReached) weightLimitReachedPreviously = true;
    if (useInventoryWeightLimit) weightLimitReached = currentTotalWeight > inventoryWeightLimit;
    if (weightLimitReached)
        evenOnWeightLimitReached.invoke();
    else if (weightLimitReachedPreviously)
        eventOnRegularWeight.invoke();
    // Reads "12.5 / 30 Kg" with the limit in use, and just "12.5" without it.
    std::string total = fixed(currentTotalWeight, 1);
    if (useInventoryWeightLimit) total += " / " + plain(inventoryWeightLimit) + " " + weightUnit;
    if (engine::Text* text = totalInventoryWeightText.get()) text->text = total;
    if (engine::Slider* slider = totalInventoryWeightSlider.get();
        slider && useInventoryWeightLimit) {
        slider->setMaxValue(inventoryWeightLimit);
        slider->setValue(currentTotalWeight);
    }
}

void inventoryWeightManager::updateCurrentInventoryObjectWeight() {
    if (!useInventoryWeightEnabled || !mainInventoryManager) return;
    // The selected slot itself: the inventory's copy of it keeps the amount it had when it was
    // selected, and a use or a drop from the menu changes the slot.
    const int slot = mainInventoryManager->getCurrentInventoryObjectIndex();
    const inventoryInfo& current =
        slot >= 0 ? mainInventoryManager->inventoryList[static_cast<size_t>(slot)]
                  : mainInventoryManager->currentInventoryObject;
    // A record without a game object counts as nothing selected, so the panel is hidden.
    if (!current.inventoryGameObject) {
        disableCurrentInventoryObjectWeight();
        return;
    }
    if (currentInventoryObjectWeightPanel) currentInventoryObjectWeightPanel->setActive(true);
    const float unit = unitWeight(current);
    std::string weight = fixed(unit * static_cast<float>(current.amount), 1) + " " + weightUnit;
    // Four units of 0.5 read "2.0 Kg (0.50 x 4)"; a single unit shows only its weight.
    if (current.amount >= 2)
        weight += " (" + fixed(unit, 2) + " x " + std::to_string(current.amount) + ")";
    if (engine::Text* text = currentObjectWeightText.get()) text->text = weight;
}

void inventoryWeightManager::disableCurrentInventoryObjectWeight() {
    if (currentInventoryObjectWeightPanel && currentInventoryObjectWeightPanel->activeSelf())
        currentInventoryObjectWeightPanel->setActive(false);
}

void inventoryWeightManager::increaseInventoryBagWeight(float value) {
    if (!useInventoryWeightEnabled) return;
    // The limit changes at once and the delayed update compares against the new value. The stat
    // receives the resulting limit, not the increase.
    inventoryWeightLimit += value;
    updateInventoryWeight();
    // The limit is mirrored into the character's stats, when it has them.
    hasPlayerStatsManager = static_cast<bool>(playerStatsManager);
    if (playerStatsSystem* stats = playerStatsManager.get())
        stats->updateStatValue(inventoryWeightLimitStatName, inventoryWeightLimit);
}

void inventoryWeightManager::increaseInventoryWeightLimitAmount(float value) {
    // Unlike increaseInventoryBagWeight, this changes the limit even with the system off and
    // leaves the character's stat alone.
    inventoryWeightLimit += value;
    updateInventoryWeight();
}
