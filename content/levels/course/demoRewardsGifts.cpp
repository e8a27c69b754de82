/*
 * Puts a gift box on the strip and a daily-reward badge on the screen, and scripts the walk that
 * opens the box. The box is assembled switched off and kept in a static reference; what it gives
 * sits in a preset held by the reward manager, which the trigger finds by name. When its window
 * opens, the driver switches the box on, walks the player in and journals the change in the
 * wallet, the ribbon and the flag. The badge runs on two events instead: the toggle's shows it,
 * the service's claim event hides it.
 */
#include "content/levels/course/demoRewardsGifts.h"

#include "content/levels/areaDriver.h"
#include "content/scenes/levelKit.h"
#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/platform/dailyRewardsService.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/vendors/currencySystem.h"
#include "src/mobile/rewards/DailyRewardPrefabToggle.h"
#include "src/mobile/rewards/RewardGiver.h"
#include "src/mobile/rewards/RewardManager.h"
#include "src/mobile/rewards/RewardToggleTarget.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

const Vector3 kGiftSpot(6, 0, -2.5f);

// The gift box set out for the window, kept while it waits switched off.
engine::Ref<SceneObject>& giftBox() {
    // Static, so it outlasts a level: each build points it at the new holder, and the driver
    // checks it for null before use.
    static engine::Ref<SceneObject> box;
    return box;
}

// The daily badge: shown by the package's toggle when a day can be claimed, gone at the claim.
class DailyBadge : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> badge;
    engine::Ref<engine::DailyRewardsService> daily;

    void show() {
        if (SceneObject* b = badge.get()) b->setActive(true);
        note("gifts: the daily reward badge shows, a day can be claimed");
    }
    void start() override {
        // The listener captures this component, so its token is kept for onDestroy; left
        // subscribed, a later claim would call into a destroyed object.
        if (engine::DailyRewardsService* d = daily.get())
            claimed_ = d->onClaimPrize.addListener([this](int day) {
                // A claim made while the badge is hidden leaves no line in the journal.
                if (SceneObject* b = badge.get(); b && b->activeSelf()) {
                    b->setActive(false);
                    note("gifts: the badge goes, day " + std::to_string(day) + " was claimed");
                }
            });
    }
    void onDestroy() override {
        if (engine::DailyRewardsService* d = daily.get()) d->onClaimPrize.removeListener(claimed_);
    }

  private:
    engine::ListenerToken claimed_;
    void note(const std::string& line) {
        if (journal) journal->push_back(timeStamp() + line);
    }
};

// Whole coins in the player's wallet, with the fraction cut off. A player without a registry or
// currency system reads as 0.
int walletOf(const SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    currencySystem* money = registry ? registry->getCurrencySystem() : nullptr;
    return money ? static_cast<int>(money->getCurrentMoneyAmount()) : 0;
}

class GiftsDriver : public AreaDriver {
  public:
    GiftsDriver() : AreaDriver("gifts") {}

    void update() override {
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Played by hand, the window does not count and the box comes out at the first update that
        // gets here. Scripted, the window is half-open: 228.0 is inside it, 238.0 is not.
        if (!AreaDriver::playedByHand() && (now < kGiftsStart || now >= kGiftsEnd)) return;
        if (!started) {
            started = true;
            if (SceneObject* box = giftBox().get()) box->setActive(true);
            if (AreaDriver::playedByHand()) return;
            // Read before the walk begins, so that the later difference is what the box paid: 100
            // before and 125 after is noted as 25, the amount of kGiftMoney.
            walletBefore = walletOf(sceneObject());
            actions = {
                {0.2f, [this] { return walkTo(kGiftSpot, "walk into the gift box"); }},
                {0.2f, [this] { return standsAt(kGiftSpot); }},
                {1.0f,
                 [this] {
                     const SceneObject* ribbon = SceneObject::find("Gift Ribbon");
                     RewardManager* rewards = RewardManager::Instance();
                     note("the gift box paid " +
                          std::to_string(walletOf(sceneObject()) - walletBefore) +
                          "; its ribbon is " + (ribbon ? "on" : "gone") + ", the flag \"" +
                          kGiftOpenedFlag + "\" is " +
                          (rewards && rewards->GetRewardFlag(kGiftOpenedFlag) ? "on" : "off"));
                     return true;
                 }},
                {0.2f,
                 [this] { return walkTo(Vector3(2, 0, -2.5f), "walk back along the strip"); }},
            };
            startActions(now);
        }
        stepActions(now);
    }

  private:
    bool started = false;
    int walletBefore = 0;
};

void buildGiftBox() {
    SceneObject& holder = SceneObject::create("Gifts");
    // The box is 0.6 high and centred at 0.3, so its top lies at 0.6; the ribbon, 0.1 high and
    // centred at 0.65, rests right on it.
    SceneObject& look =
        box("Gift Box Look", kGiftSpot + Vector3(0, 0.3f, -1.1f), Vector3(0.6f, 0.6f, 0.6f));
    giveColourLook(look, engine::Color(0.9f, 0.8f, 0.3f, 1), "Gift Box");
    look.transform().setParent(&holder.transform());
    SceneObject& ribbon =
        box("Gift Ribbon", kGiftSpot + Vector3(0, 0.65f, -1.1f), Vector3(0.64f, 0.1f, 0.2f));
    giveColourLook(ribbon, engine::Color(0.8f, 0.1f, 0.1f, 1), "Gift Ribbon");
    ribbon.transform().setParent(&holder.transform());
    // An opened gift stays opened whenever the box is set out again (a level built anew).
    auto& toggle = look.addComponent<RewardToggleTarget>();
    // The flag works inverted here: flag on means ribbon off, and with no flag set the ribbon
    // shows. The component sits on the box, not on the ribbon it switches.
    toggle.flagName = kGiftOpenedFlag;
    toggle.targetObject = &ribbon;
    toggle.activateWhenFlagOn = false;
    toggle.defaultActive = true;

    SceneObject& trigger = SceneObject::create("Gift Box", &holder.transform());
    trigger.transform().setPosition(kGiftSpot + Vector3(0, 1, -0.3f));
    trigger.addComponent<engine::BoxCollider>(Vector3(1.2f, 2, 1.4f)).setIsTrigger(true);
    trigger.setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
    // The giver holds just the preset's name; the money and the ribbon are in the manager's entry
    // below, so both must use the same key.
    trigger.addComponent<RewardGiver>().presetName = kGiftPreset;

    if (RewardManager* rewards = RewardManager::Instance()) {
        RewardPreset gift;
        gift.presetName = kGiftPreset;
        gift.giveMoney = true;
        gift.moneyAmount = kGiftMoney;
        gift.useLevelRestriction = false;
        // This list takes the ribbon away when the gift is given; the flag set by the listener
        // below covers later builds. The listener captures nothing and asks for the manager anew,
        // so it holds no pointer into a level.
        gift.deactivateObjects = {&ribbon};
        gift.onRewardGiven.addListener([] {
            if (RewardManager* r = RewardManager::Instance())
                r->SetRewardFlag(kGiftOpenedFlag, true);
        });
        // The manager outlives the level: a level built again replaces the preset of the box
        // it had set out.
        if (RewardPreset* known = rewards->GetPreset(kGiftPreset))
            *known = std::move(gift);
        else
            rewards->allPresets.push_back(std::move(gift));
    }
    giftBox() = &holder;
    // Box, ribbon and trigger are children of the holder, so this one switch puts them all away
    // and the driver's brings them back.
    holder.setActive(false);
}

void buildDailyBadge(std::vector<std::string>& journal) {
    SceneObject* holder = SceneObject::find("Daily Rewards");
    auto* daily = holder ? holder->getComponent<engine::DailyRewardsService>() : nullptr;
    // The badge needs the object "Daily Rewards" with its service, so the rewards area has to be
    // built first; without it no badge is made.
    if (!daily) return;
    SceneObject& canvas = SceneObject::create("Daily Badge Canvas");
    markHudCanvas(canvas);
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 6;
    scaleWithScreen(canvas);
    SceneObject& badge = SceneObject::create("Daily Badge", &canvas.transform());
    // In the top edge right of the survival bars, under the mission timer: clear of the meters, of
    // the sights, of the touch layout's buttons and of the menus beside the HUD.
    anchoredRect(badge, Vector2(0, 1), Vector2(282, -52), Vector2(104, 34));
    badge.addComponent<engine::Image>().color = engine::Color(0.95f, 0.6f, 0.1f, 0.9f);
    // The label no wider than the badge.
    menuLabel(badge, "Daily reward", Vector2(0, 0), 14)
        .getComponent<engine::RectTransform>()
        ->sizeDelta = Vector2(100, 30);
    badge.setActive(false);
    // The watcher sits on the canvas, which stays on, and not on the badge, which is switched off
    // just above and again at a claim.
    auto& watch = canvas.addComponent<DailyBadge>();
    watch.journal = &journal;
    watch.badge = &badge;
    watch.daily = daily;
    auto& toggle = holder->addComponent<DailyRewardPrefabToggle>();
    toggle.dailyRewards = daily;
    toggle.showDebugPrint = false;
    toggle.onRewardAvailable.addPersistentListener(watch, &DailyBadge::show);
}

}  // namespace

void buildGiftsArea(std::vector<std::string>& journal) {
    buildGiftBox();
    buildDailyBadge(journal);
    journal.push_back("Gifts built: the gift box, the daily reward badge");
}

void addGiftsAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    // The address of the journal is kept, so the vector must outlive the player.
    player.addComponent<GiftsDriver>().journal = &journal;
}

}  // namespace content
