#include "content/player/playerStatLinks.h"

#include <string>

#include "engine/core/sceneObject.h"
#include "src/combat/health/health.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/progression/playerStatsSystem.h"

namespace content {
namespace {

// A new stat at the end of the list, holding the owner's starting value; null when the player
// has a stat of that name already (its bindings are left as they are).
playerStatsSystem::statInfo* appendStat(playerStatsSystem& stats, const std::string& name,
                                        float startingValue) {
    if (stats.getStatValueIndex(name) >= 0) return nullptr;
    playerStatsSystem::statInfo stat;
    stat.Name = name;
    stat.currentValue = startingValue;
    stats.statInfoList.push_back(std::move(stat));
    return &stats.statInfoList.back();
}

// Only the initialization lists are bound: nothing but the owners sets these stats by value,
// and the lists of a value update would echo each of the owner's own writes back into it.
void linkHealth(health& life, playerStatsSystem& stats) {
    life.playerStatsManager = &stats;
    // The maximum first: the current amount is clamped to it when both are handed back.
    const float maximum = life.maxHealthAmount > 0 ? life.maxHealthAmount : life.healthAmount;
    if (auto* stat = appendStat(stats, life.maxHealthStatName, maximum)) {
        stat->amountAboveZero = true;
        stat->eventToInitializeStat.addPersistentListener(life, &health::initializeMaxHealthAmount);
        stat->eventToInitializeStat.addPersistentListener(life, &health::updateSliderMaxValue);
    }
    // The clamp puts the bar, the stat and the amount that pickups reserve against in line
    // with the amount handed back; before health's first frame it only clamps (its first frame
    // does the rest).
    if (auto* stat = appendStat(stats, life.healthStatName, life.healthAmount)) {
        stat->eventToInitializeStat.addPersistentListener(life, &health::initializeHealthAmount);
        stat->eventToInitializeStat.addPersistentListener(life,
                                                          &health::clampHealthAmountToMaxHealth);
    }
}

void linkBagLimit(inventoryWeightManager& weight, playerStatsSystem& stats) {
    weight.playerStatsManager = &stats;
    if (auto* stat =
            appendStat(stats, weight.inventoryWeightLimitStatName, weight.inventoryWeightLimit)) {
        stat->amountAboveZero = true;
        stat->eventToInitializeStat.addPersistentListener(
            weight, &inventoryWeightManager::initializeInventoryWeightLimitAmount);
    }
}

}  // namespace

void addOwnerStats(engine::SceneObject& player, playerStatsSystem& stats) {
    if (auto* life = player.getComponent<health>()) linkHealth(*life, stats);
    // The pool is made later, after the stats have loaded: its stat must be there already.
    appendStat(stats, kPlayerEnergyStat, kPlayerEnergy);
    if (auto* weight = player.getComponent<inventoryWeightManager>()) linkBagLimit(*weight, stats);
}

void linkEnergyStat(otherPowers& powers, playerStatsSystem& stats) {
    powers.playerStatsManager = &stats;
    const int index = stats.getStatValueIndex(powers.energyStatName);
    if (index < 0) return;
    playerStatsSystem::statInfo& stat = stats.statInfoList[static_cast<std::size_t>(index)];
    // A gift of nothing after the pool is set puts its bar, its stat and the amount that
    // pickups reserve against in line with it, as the pool's first frame does.
    stat.eventToInitializeStat.addPersistentListener(powers, &otherPowers::initializePowerAmount);
    stat.eventToInitializeStat.addPersistentListener(powers, &otherPowers::getEnergy, 0.0f);
    powers.initializePowerAmount(stat.currentValue);
}

}  // namespace content
