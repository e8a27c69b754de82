/*
 * Gives a preset at once, without queuing the preset itself. The current scene selects a range,
 * the range selects the preference key of the mark, and the manager then grants or queues each
 * reward. Object switches and the event follow, and the mark is written after them.
 */
#include "src/mobile/rewards/RewardPreset.h"

#include "engine/core/debug.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/io/preferences.h"
#include "src/mobile/rewards/RewardManager.h"

std::optional<LevelRange> RewardPreset::GetCurrentRange(int level) const {
    for (const LevelRange& r : allowedLevels)
        if (r.startLevel <= level && level <= r.endLevel) return r;
    return std::nullopt;
}

// Each range has its own mark: preset P in range 2 to 13 uses Reward_P_Range_2_13, and without a
// level restriction Reward_P_NoRange.
std::string RewardPreset::GetSaveKey(const std::optional<LevelRange>& range) const {
    if (!range) return "Reward_" + presetName + "_NoRange";
    return "Reward_" + presetName + "_Range_" + std::to_string(range->startLevel) + "_" +
           std::to_string(range->endLevel);
}

bool RewardPreset::IsAlreadyGiven(const std::optional<LevelRange>& range) const {
    return engine::Preferences::getInt(GetSaveKey(range), 0) == 1;
}

void RewardPreset::MarkAsGiven(const std::optional<LevelRange>& range) const {
    engine::Preferences::setInt(GetSaveKey(range), 1);
    engine::Preferences::save();
}

bool RewardPreset::Give(RewardManager& manager, bool useSave) {
    std::optional<LevelRange> range;
    if (useLevelRestriction) {
        const int level = engine::SceneManager::activeScene().buildIndex();
        range = GetCurrentRange(level);
        // The manager's default ranges are for queued entitlements only: a preset without
        // ranges of its own is never given directly.
        if (!range) {
            manager.Log("Пресет '" + presetName + "': уровень " + std::to_string(level) +
                        " вне разрешённых диапазонов");
            return false;
        }
    }
    // With useSave false the mark is neither read nor written, so the preset can be given
    // repeatedly.
    const bool once = useSave && giveOnlyOncePerRange;
    if (once && IsAlreadyGiven(range)) return false;

    // Each call stands alone: it grants and saves the game, or without a player queues its own
    // entitlement. The preset can thus count as given before its goods arrive.
    if (giveExperience && experienceAmount > 0) manager.GiveExperience(experienceAmount);
    if (giveMoney && moneyAmount > 0) manager.GiveMoney(moneyAmount);
    for (const ItemReward& item : items)
        if (!item.itemName.empty() && item.amount > 0) manager.GiveItem(item.itemName, item.amount);
    for (const Ref<SceneObject>& o : activateObjects)
        if (o) o->setActive(true);
    for (const Ref<SceneObject>& o : deactivateObjects)
        if (o) o->setActive(false);
    onRewardGiven.invoke();
    if (once) MarkAsGiven(range);
    manager.Log("Выдана награда: " + presetName);
    return true;
}
