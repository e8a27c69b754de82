/*
 * Builds three hidden menu screens (new game, shop, daily reward) and plays them through once on
 * the level's clock. The screens are registered with a holder object that stays active, through
 * which the driver finds them again to show them. The driver steps through a table of timed
 * actions that open a screen, press a button with the scripted mouse, release it and write the
 * outcome to the journal. What a button pays is not reported by the button but worked out from the
 * shop coin balance before and after. The screens must be built before the driver's first step is
 * due.
 */
#include "content/levels/course/demoRewards.h"

#include "content/levels/areaDriver.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/platform/dailyRewardsService.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/mobile/ads/AdMediationManager.h"
#include "src/mobile/rewards/DailyRewardQRNBridge.h"
#include "src/mobile/rewards/NewGameMenu.h"
#include "src/mobile/rewards/RewardManager.h"
#include "src/mobile/rewards/ShopCurrencyStore.h"
#include "src/mobile/rewards/WatchAdForCoins.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// These names are both the canvas names and the keys the driver looks screens up by, so building
// and playing must use the same constants.
constexpr const char* kNewGameScreen = "New Game Screen";
constexpr const char* kShopScreen = "Shop Screen";
constexpr const char* kDailyScreen = "Daily Reward Screen";
// Day n is at index n - 1. The loops over the days run to 3, so the table and those loops must
// change together.
constexpr int kDayPrizes[] = {10, 20, 30};

// The area's screens, kept by an object that stays active (a hidden screen cannot be found by
// name).
class RewardsScreens : public engine::Behaviour {
  public:
    std::vector<engine::Ref<SceneObject>> screens;
    // Returns null when no holder exists yet or no live screen has the name; destroyed screens are
    // passed over.
    static SceneObject* get(const char* name) {
        SceneObject* holder = SceneObject::find("Rewards Screens");
        if (auto* kept = holder ? holder->getComponent<RewardsScreens>() : nullptr)
            for (const auto& s : kept->screens)
                if (s && s->name() == name) return s.get();
        return nullptr;
    }
};

// A hidden screen: a canvas named `name` over the level with a centred panel, returned.
SceneObject& screen(const char* name) {
    // The first call creates the holder and later calls add to it. The caller gets the panel, but
    // it is the canvas around it that is registered and hidden, so showing a screen means
    // activating the canvas.
    SceneObject& canvas = menuCanvas(name, 40);
    SceneObject* holder = SceneObject::find("Rewards Screens");
    if (!holder) {
        holder = &SceneObject::create("Rewards Screens");
        holder->addComponent<RewardsScreens>();
    }
    holder->getComponent<RewardsScreens>()->screens.push_back(&canvas);
    SceneObject& panel = menuPanel(canvas, std::string(name) + " Panel", Vector2(520, 420),
                                   Color(0.1f, 0.12f, 0.16f, 0.92f));
    canvas.setActive(false);
    return panel;
}

// Today's mark is tested before the claimed one. With day 2 available and day 1 claimed last, day
// 1 reads "claimed", day 2 "< today" and day 3 nothing. An available value of 0 matches no row,
// since days count from 1.
std::string dayLine(int day, int coins, int available, int lastClaimed) {
    std::string state = day == available ? "  < today" : day <= lastClaimed ? "  claimed" : "";
    return "Day " + std::to_string(day) + ": " + std::to_string(coins) + " coins" + state;
}

// Plays the area on the level's clock: each screen opened, its button pressed with the scripted
// mouse and released a few frames later, and what it did written to the journal.
class RewardsAreaDriver : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;

    void update() override {
        // Stands ahead of the early returns, so the phase is kept in step even on frames where
        // nothing is played.
        progress.keep(phase);
        const float t = levelTime() - kRewardsStart;
        // Played by hand the screens open only at the player's own clicks.
        if (AreaDriver::playedByHand()) return;
        // Also guards the table below: it has twelve rows and `done` is number 12, one past its
        // end.
        if (t < 0 || levelTime() > kRewardsEnd || phase == Phase::done) return;
        // Each phase plays once, at its time after the window opens, in the order of Phase.
        static constexpr TimedStep steps[] = {
            {0.2f, &RewardsAreaDriver::openNewGame},  {1.4f, &RewardsAreaDriver::pressBack},
            {1.5f, &RewardsAreaDriver::release},      {2.0f, &RewardsAreaDriver::openShop},
            {2.6f, &RewardsAreaDriver::pressWatchAd}, {2.7f, &RewardsAreaDriver::release},
            {4.0f, &RewardsAreaDriver::closeShop},    {4.2f, &RewardsAreaDriver::openDaily},
            {5.0f, &RewardsAreaDriver::pressClaim},   {5.1f, &RewardsAreaDriver::release},
            {6.0f, &RewardsAreaDriver::reportClaim},  {6.4f, &RewardsAreaDriver::closeDaily}};
        const TimedStep& step = steps[static_cast<size_t>(phase)];
        if (t < step.at) return;
        // The phase moves on before the action runs, so an action is not repeated even if its
        // button could not be pressed. One action runs per frame: after a long frame the overdue
        // ones follow on the next frames, still in order.
        phase = static_cast<Phase>(static_cast<int>(phase) + 1);
        (this->*step.play)();
    }

  private:
    // The values are row numbers in the table in update, so a phase added here needs its row at
    // the same place there, and `done` has to stay last.
    enum class Phase {
        openingNewGame,
        pressingBack,
        releasingBack,
        openingShop,
        pressingWatchAd,
        releasingWatchAd,
        closingShop,
        openingDaily,
        pressingClaim,
        releasingClaim,
        reportingClaim,
        closingDaily,
        done
    };
    struct TimedStep {
        float at;  // seconds after the window opens
        void (RewardsAreaDriver::*play)();
    };
    Phase phase = Phase::openingNewGame;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"rewards"};
    // The balance at the start of the payment being measured. The shop and the daily screen use it
    // in turn, so each takes it afresh on opening.
    int coinsBefore_ = 0;
    int claimable_ = 0;

    void note(const std::string& line) {
        journal->push_back(format("%.2f s: ", levelTime()) + line);
    }
    // Asks the kept screens first, because a hidden one cannot be found by name. Buttons and day
    // rows come from the scene search, so their screen must be open at that moment.
    static SceneObject* find(const char* name) {
        SceneObject* screen = RewardsScreens::get(name);
        return screen ? screen : SceneObject::find(name);
    }
    // A missing button or a failed press becomes a journal line and the sequence goes on. The
    // matching release is a step of its own 0.1 s later, so the button sees the mouse down for
    // some frames.
    void press(const char* button) {
        if (SceneObject* b = find(button); !b || !pressMouseOn(*b))
            note(std::string("rewards: could not press ") + button);
    }

    // The phases, one function each (the releases share one).
    void openNewGame() {
        find(kNewGameScreen)->setActive(true);
        note("rewards: new game menu open: Story 1, Story 2, Arena, Back");
    }
    void pressBack() { press("Back Button"); }
    void release() { releaseMouse(); }
    // Checks first whether the Back press at 1.4 s really hid the new game screen; if it did not,
    // the line is left out.
    void openShop() {
        if (SceneObject* menu = find(kNewGameScreen); menu && !menu->activeSelf())
            note("rewards: new game menu closed with Back");
        coinsBefore_ = ShopCurrencyStore::balance("coins");
        find(kShopScreen)->setActive(true);
        note(std::string("rewards: shop open, a rewarded video is ") +
             (AdMediationManager::Instance && AdMediationManager::Instance->IsRewardedVideoReady()
                  ? "ready"
                  : "not ready"));
    }
    void pressWatchAd() { press("Watch Ad Button"); }
    // The amount is whatever reached the balance between opening the shop at 2.0 s and now, 1.4 s
    // after the press. It reads 0 if the video has not paid by then.
    void closeShop() {
        note("rewards: the rewarded video paid " +
             std::to_string(ShopCurrencyStore::balance("coins") - coinsBefore_) + " shop coins");
        find(kShopScreen)->setActive(false);
    }
    // The screen is shown before refreshDays, which could not find the rows on a hidden one.
    // Without a rewards service the day counts as 0, reported as nothing to claim.
    void openDaily() {
        find(kDailyScreen)->setActive(true);
        auto* daily = engine::DailyRewardsService::instance();
        claimable_ = daily ? daily->availableReward() : 0;
        refreshDays();
        note(claimable_ ? "rewards: daily reward screen, day " + std::to_string(claimable_) +
                              " can be claimed"
                        : std::string("rewards: daily reward screen, nothing to claim today"));
        coinsBefore_ = ShopCurrencyStore::balance("coins");
    }
    void pressClaim() { press("Claim Button"); }
    // Runs while the screen is still open, 1 s after the press, so the rows can be found and show
    // the day as it stands after the claim.
    void reportClaim() {
        refreshDays();
        note("rewards: the daily reward paid " +
             std::to_string(ShopCurrencyStore::balance("coins") - coinsBefore_) + " shop coins");
    }
    void closeDaily() { find(kDailyScreen)->setActive(false); }

    static void refreshDays() {
        auto* daily = engine::DailyRewardsService::instance();
        if (!daily) return;
        for (int day = 1; day <= 3; ++day)
            if (SceneObject* row = find(("Daily Day " + std::to_string(day)).c_str()))
                if (auto* text = row->getComponent<engine::Text>())
                    text->text = dayLine(day, kDayPrizes[day - 1], daily->availableReward(),
                                         daily->lastReward());
    }
};

// The buttons hold references that are tested on each click, so a click after the menu is gone
// does nothing.
void buildNewGameScreen() {
    SceneObject& panel = screen(kNewGameScreen);
    menuLabel(panel, "New Game", Vector2(0, 160), 36);
    auto& menu = panel.addComponent<NewGameMenu>();
    // The entries start a new game through the loading screen; the run only shows them.
    engine::Ref<NewGameMenu> menuRef = &menu;
    menuButton(panel, "Story 1 Button", "Story 1", Vector2(0, 80)).onClick.addListener([menuRef] {
        if (NewGameMenu* m = menuRef.get()) m->StartStory1();
    });
    menuButton(panel, "Story 2 Button", "Story 2", Vector2(0, 10)).onClick.addListener([menuRef] {
        if (NewGameMenu* m = menuRef.get()) m->StartStory2();
    });
    menuButton(panel, "Arena Button", "Arena", Vector2(0, -60)).onClick.addListener([menuRef] {
        if (NewGameMenu* m = menuRef.get()) m->StartArena();
    });
    engine::Button& back = menuButton(panel, "Back Button", "Back", Vector2(0, -150));
    // The panel's parent is the canvas. Back has to hide that and not the panel, because openShop
    // looks at the canvas to tell whether the menu was closed.
    engine::Ref<SceneObject> screenRef = &panel.transform().parent()->sceneObject();
    back.onClick.addListener([screenRef] {
        if (SceneObject* s = screenRef.get()) s->setActive(false);
    });
}

// The offer component sits on the button's own object and is given the button. The label's 50 is
// plain text, so it has to be changed along with coinsPerAd.
void buildShopScreen() {
    SceneObject& panel = screen(kShopScreen);
    menuLabel(panel, "Shop", Vector2(0, 160), 36);
    menuLabel(panel, "Watch a video for 50 coins", Vector2(0, 60), 24);
    engine::Button& watch = menuButton(panel, "Watch Ad Button", "Watch Ad", Vector2(0, -40));
    auto& offer = watch.sceneObject().addComponent<WatchAdForCoins>();
    offer.coinsPerAd = 50;
    offer.button = &watch;
}

void buildDailyScreen() {
    SceneObject& panel = screen(kDailyScreen);
    menuLabel(panel, "Daily Rewards", Vector2(0, 160), 36);
    for (int day = 1; day <= 3; ++day) {
        engine::Text& row =
            menuLabel(panel, "Day " + std::to_string(day), Vector2(0, 100 - 50.0f * day), 24);
        // The name refreshDays searches for. The text given above only stands until the screen is
        // first opened.
        row.sceneObject().setName("Daily Day " + std::to_string(day));
    }
    // The service is looked up at the click, so it does not matter that it is created further
    // down.
    menuButton(panel, "Claim Button", "Claim", Vector2(0, -150)).onClick.addListener([] {
        if (auto* daily = engine::DailyRewardsService::instance()) daily->claimPrize();
    });
    // The package and its bridge: a claimed day pays shop coins at once and queues the day's
    // goods with the reward manager.
    SceneObject& holder = SceneObject::create("Daily Rewards");
    auto& daily = holder.addComponent<engine::DailyRewardsService>();
    // Pushed in day order, so the service's first reward is day 1 with 10 coins, matching the
    // amounts dayLine prints.
    for (int coins : kDayPrizes) daily.rewards.push_back({"coins", coins});
    holder.addComponent<DailyRewardQRNBridge>();
}

}  // namespace

// A reward manager that is already there is left as it is, and the three presets are not added to
// it. A new one gets Daily_Day1 to Daily_Day3 with 5, 10 and 15 experience.
void buildRewardsArea(std::vector<std::string>&) {
    if (!RewardManager::Instance()) {
        auto& rewards = SceneObject::create("Rewards").addComponent<RewardManager>();
        rewards.showDebugPrint = false;
        for (int day = 1; day <= 3; ++day) {
            RewardPreset preset;
            preset.presetName = "Daily_Day" + std::to_string(day);
            preset.giveExperience = true;
            preset.experienceAmount = 5 * day;
            rewards.allPresets.push_back(preset);
        }
    }
    buildNewGameScreen();
    buildShopScreen();
    buildDailyScreen();
}

// The driver writes through this pointer without testing it, so the journal must outlive the
// player's component.
void addRewardsAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    player.addComponent<RewardsAreaDriver>().journal = &journal;
}

}  // namespace content
