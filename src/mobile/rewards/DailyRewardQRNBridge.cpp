/*
 * Listens to the package's claim event while enabled and pays each claimed day in two independent
 * halves. Coins go straight into ShopCurrencyStore, while the preset goes to RewardManager as an
 * entitlement; a failure of the coins does not stop the preset. Both halves start in
 * GivePresetForDay, and the service they depend on comes from package(), which caches it.
 */
#include "src/mobile/rewards/DailyRewardQRNBridge.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/platform/dailyRewardsService.h"
#include "engine/platform/dailyRewardsView.h"
#include "src/mobile/rewards/RewardManager.h"
#include "src/mobile/rewards/ShopCurrencyStore.h"

// Searches again as long as package_ is empty, so a service that appears later is still found. One
// on the same object wins over the shared instance.
engine::DailyRewardsService* DailyRewardQRNBridge::package() {
    if (!package_) {
        package_ = sceneObject().getComponent<engine::DailyRewardsService>();
        if (!package_) package_ = engine::DailyRewardsService::instance();
    }
    return package_.get();
}

void DailyRewardQRNBridge::onEnable() {
    if (engine::DailyRewardsService* daily = package())
        listener_ = daily->onClaimPrize.addListener([this](int day) { OnClaimPrize(day); });
    else if (showDebugPrint)
        engine::Debug::logWarning("DailyRewardQRNBridge: компонент ежедневных наград не найден",
                                  this);
    ApplyUnlockAllDays();
}

void DailyRewardQRNBridge::onDisable() {
    // Reads the cached reference instead of calling package(), which could start a search and
    // return a service this object had not subscribed to.
    if (engine::DailyRewardsService* daily = package_.get())
        daily->onClaimPrize.removeListener(listener_);
    listener_ = {};
}

void DailyRewardQRNBridge::ApplyUnlockAllDays() {
    engine::DailyRewardsService* daily = package();
    if (!daily) return;
    // A debug switch of the package that would hand out every day at once: kept off.
    if (daily->unlockAllDays) {
        daily->unlockAllDays = false;
        if (showDebugPrint) engine::Debug::log("DailyRewardQRNBridge: unlockAllDays = False", this);
    }
    // Runs even when the switch was already off, so enabling the bridge also redraws an active
    // rewards view.
    RefreshInterface();
}

void DailyRewardQRNBridge::RefreshInterface() {
    auto* view = sceneObject().getComponent<engine::DailyRewardsView>();
    if (view && view->isActiveAndEnabled()) view->refresh();
}

int DailyRewardQRNBridge::GetDayCoins(int day) {
    engine::DailyRewardsService* daily = package();
    if (!daily) return 0;
    // A day without an amount counts as 0, for which GivePresetForDay adds no coins.
    return daily->rewardAmount(day).value_or(0);
}

void DailyRewardQRNBridge::GivePresetForDay(int day) {
    const std::string dayText = std::to_string(day);
    if (grantShopCurrency) {
        const int coins = GetDayCoins(day);
        if (coins > 0) {
            std::string error;
            // Each call adds the coins again, for the same day too; only the entitlement further
            // down is keyed by day.
            if (ShopCurrencyStore::add(shopCurrencyID, coins, &error)) {
                if (showDebugPrint)
                    engine::Debug::log("DailyRewardQRNBridge: начислено " + std::to_string(coins) +
                                           " " + shopCurrencyID + " за день " + dayText,
                                       this);
            } else {
                engine::Debug::logWarning("DailyRewardQRNBridge: монеты магазина за день " +
                                              dayText + " не начислены (" + error + ")",
                                          this);
            }
        }
    }
    // Looked up after the coins on purpose of order: without a manager the method ends here, and
    // coins already added stay with the player.
    RewardManager* rewards = RewardManager::Instance();
    if (!rewards) {
        if (showDebugPrint)
            engine::Debug::logWarning(
                "DailyRewardQRNBridge: RewardManager.Instance не найден — предметы/флаги за день " +
                    dayText +
                    " не созданы (монеты магазина начислены). Проверь, что RewardManager есть в "
                    "сцене.",
                this);
        return;
    }
    const std::string preset = presetPrefix + dayText;
    // The id depends on the day only: a day claimed again updates its pending entitlement.
    if (rewards->EnqueuePresetEntitlement(preset, "daily_" + preset)) {
        if (showDebugPrint)
            engine::Debug::log("DailyRewardQRNBridge: право за день " + dayText +
                                   " создано (пресет '" + preset + "')",
                               this);
    } else if (showDebugPrint) {
        engine::Debug::logWarning("DailyRewardQRNBridge: пресет '" + preset +
                                      "' не найден — награда за день " + dayText + " не создана.",
                                  this);
    }
}
