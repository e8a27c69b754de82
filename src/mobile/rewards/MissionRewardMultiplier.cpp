/*
 * Follows the station menu's current mission, read again on enable and about once per second of
 * game time, and keeps the two claim buttons in step with it. Both claims pay only while
 * rewardsObtained is false and then meet in closePanel, which saves, closes the panel and
 * refreshes the buttons. The double claim first goes through the ads controller, whose reward
 * callback runs GiveDoubleReward: the ordinary reward plus a second payout.
 */
#include "src/mobile/rewards/MissionRewardMultiplier.h"

#include <charconv>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/platform/network.h"
#include "engine/ui/button.h"
#include "src/character/playerComponentsManager.h"
#include "src/mobile/ads/GameAdsController.h"
#include "src/mobile/rewards/RewardManager.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationUISystem.h"
#include "src/save/system/saveGameSystem.h"

namespace {

// Availability changes only whether the button reacts, not whether it is seen. An object without a
// Button component is simply shown.
void showButton(SceneObject* object, bool interactable) {
    if (!object) return;
    if (!object->activeSelf()) object->setActive(true);
    if (auto* button = object->getComponent<engine::Button>())
        button->setInteractable(interactable);
}

}  // namespace

void MissionRewardMultiplier::awake() {
    if (!uiSystem) uiSystem = sceneObject().getComponentInParent<objectiveStationUISystem>(true);
}

void MissionRewardMultiplier::onEnable() {
    SetupForCurrentMission();
}

objectiveEventSystem* MissionRewardMultiplier::mission() {
    objectiveStationUISystem* ui = uiSystem.get();
    if (!ui) return nullptr;
    // The menu's own current mission goes first; GetCurrentMission is asked only when that
    // reference is empty.
    if (objectiveEventSystem* m = ui->currentObjectiveEventSystem.get()) return m;
    return ui->GetCurrentMission();
}

void MissionRewardMultiplier::SetupForCurrentMission() {
    if (!uiSystem) return;
    currentMission = mission();
    RefreshButtonsState();
}

void MissionRewardMultiplier::SyncWithQRNState() {
    if (!uiSystem) return;
    currentMission = mission();
    RefreshButtonsState();
}

void MissionRewardMultiplier::update() {
    const float now = engine::Time::time();
    // _nextSyncTime starts at 0, so the first update syncs at once; a sync at 12.4 s puts the next
    // one at 13.4 s or later.
    if (now < _nextSyncTime) return;
    _nextSyncTime = now + 1;
    SyncWithQRNState();
}

void MissionRewardMultiplier::RefreshButtonsState() {
    if (SceneObject* group = rewardGroupContainer.get(); group && !group->activeSelf())
        group->setActive(true);
    showButton(standardButton.get(), true);
    const bool online =
        engine::Network::internetReachability() != engine::NetworkReachability::NotReachable;
    GameAdsController* ads = GameAdsController::Instance.get();
    // The double button needs a network and, if there is an ads controller, a video ready to play.
    showButton(doubleWithAdsButton.get(), online && (!ads || ads->IsRewardedVideoAvailable()));
}

void MissionRewardMultiplier::ClaimDoubleWithAds() {
    GameAdsController* ads = GameAdsController::Instance.get();
    if (!ads) return;
    // The callbacks can run after this component is gone, so they hold a Ref and test it instead
    // of capturing a bare this.
    engine::Ref<MissionRewardMultiplier> self = this;
    ads->ShowRewardedVideoAd(
        [self] {
            if (MissionRewardMultiplier* s = self.get()) s->GiveDoubleReward();
        },
        [self] {
            if (MissionRewardMultiplier* s = self.get()) s->RefreshButtonsState();
        });
}

int MissionRewardMultiplier::extraMoneyOf(const std::string& rewardText, int fallback) {
    const auto first = rewardText.find_first_of("0123456789");
    if (first == std::string::npos) return fallback;
    // Finds the end of the first run of digits: "250 coins, 3 keys" gives 250. In "Money 250" no
    // other character follows, so the end becomes the text's size.
    auto last = rewardText.find_first_not_of("0123456789", first);
    if (last == std::string::npos) last = rewardText.size();
    int value = 0;
    const auto [end, error] =
        std::from_chars(rewardText.data() + first, rewardText.data() + last, value);
    // A number such as 99999999999 overflows int and yields 0, not the fallback, so no extra money
    // is given.
    return error == std::errc() ? value : 0;
}

void MissionRewardMultiplier::GiveDoubleReward() {
    if (!currentMission) currentMission = mission();
    objectiveEventSystem* m = currentMission.get();
    if (!m) return;
    if (!m->rewardsObtained) {
        m->giveRewardToPlayer();
        // The second payout goes through the mission's event only if the event is switched on, has
        // a player to pass and has at least one listener; otherwise the double would pay nothing
        // extra. The money branch takes the amount from the reward text: "250" adds 250, and a
        // text without digits adds fallbackExtraMoney.
        if (m->useEventObjectiveCompleteReward && m->currentPlayer &&
            m->eventObjectiveCompleteReward.listenerCount() > 0) {
            m->eventObjectiveCompleteReward.invoke(m->currentPlayer.get());
        } else {
            const int extra = extraMoneyOf(m->objectiveRewards, fallbackExtraMoney);
            if (RewardManager* rewards = RewardManager::Instance(); rewards && extra > 0)
                rewards->GiveMoney(extra);
        }
    }
    closePanel();
}

void MissionRewardMultiplier::ClaimStandard() {
    if (!currentMission) currentMission = mission();
    objectiveEventSystem* m = currentMission.get();
    if (!m) return;
    // Tested before paying, so a second press on the same mission pays nothing more but still
    // closes the panel.
    if (!m->rewardsObtained) m->giveRewardToPlayer();
    closePanel();
}

// Both claims call this after paying, so the save already includes the reward. Saving also comes
// before the menu calls, while currentMission still leads to the player.
void MissionRewardMultiplier::closePanel() {
    // Also after a reward taken elsewhere: the game is saved and the panel closes.
    SaveAfterRewardClaim();
    if (objectiveStationUISystem* ui = uiSystem.get()) {
        ui->disableMissionCompletePanel();
        ui->checkIfMissionsAvailableInCharacter();
        if (SceneObject* button = ui->chracterGetMissionRewardButton.get())
            button->setActive(false);
    }
    RefreshButtonsState();
}

void MissionRewardMultiplier::SaveAfterRewardClaim() {
    objectiveEventSystem* m = currentMission.get();
    SceneObject* player = m ? m->currentPlayer.get() : nullptr;
    if (!player) return;
    auto* registry = player->getComponent<playerComponentsManager>();
    // The component registry may sit on a child of the player object, so the children are searched
    // when the player itself has none.
    if (!registry) registry = player->getComponentInChildren<playerComponentsManager>(true);
    saveGameSystem* saves = registry ? registry->getSaveGameSystem() : nullptr;
    if (!saves) return;
    int slot = saves->getCurrentActiveSaveSlot();
    // A negative slot means none is active; the stored "saveNumber" is used then, or slot 0 if
    // that was not set.
    if (slot < 0) slot = engine::Preferences::getInt("saveNumber", 0);
    saves->saveGameOnHiddenSlotIndex(slot);
}

// Extends the base class's table with the claims that can be called by name. GiveDoubleReward is
// not among them, so by name the double is reached through the video.
const engine::MessageTable* MissionRewardMultiplier::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("ClaimStandard", &MissionRewardMultiplier::ClaimStandard)
            .add("ClaimDoubleWithAds", &MissionRewardMultiplier::ClaimDoubleWithAds);
    return &table;
}
