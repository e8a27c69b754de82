// The player's health, his energy pool and his bag's limit persist through his stats: a save
// made in a demo level and loaded through the slot panel's load (which builds the level again)
// gives them back as they were at the save, whatever happened
// after it; a new game and a slot of an earlier build (without those stats) start them afresh.
#include <functional>
#include <string>

#include "content/levels/course/courseLevel.h"
#include "content/player/playerStatLinks.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelTravel.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/preferences.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/vendors/currencySystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/progression/playerStatsSystem.h"
#include "src/save/system/saveGameSystem.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class LevelSaveHealth : public testing_support::DemoLevelFixture {
  protected:
    const testing_support::TestSaveFolder data{"level_save_health"};

    void SetUp() override {
        content::setLevelAreasOnly({"save"});
        DemoLevelFixture::SetUp();
        playByHand();
        // Past the powers' least time between shots, counted from the game's start.
        step(30);
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
    }

    // The scripted pilot stands aside: the test plays.
    void playByHand() {
        player = SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
    health& life() const { return *player->getComponent<health>(); }
    otherPowers& pool() const { return *player->getComponent<otherPowers>(); }
    playerStatsSystem& stats() const { return *player->getComponent<playerStatsSystem>(); }
    saveGameSystem& saves() const { return *player->getComponent<saveGameSystem>(); }
    float energy() const { return pool().getCurrentEnergyAmount(); }

    void hurt(float amount) {
        const Vector3 chest = player->transform().position() + Vector3(0, 1.2f, 0);
        applyDamage::checkHealth(nullptr, player, amount, Vector3(0, 0, -1), chest, nullptr, true,
                                 false, false, false, false, false, -1, -1);
    }
    // The level's power key (T) fires the energy bolt (before a hit: a hit throws the player
    // into his ragdoll, where he cannot fire).
    void firePower() {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(engine::KeyCode::T);
        step(1);
        keys.releaseKey(engine::KeyCode::T);
        step(20);
    }
    // Healed and refilled after the save.
    void recover() {
        applyDamage::setHeal(life().getMaxHealthAmount(), player);
        pool().setPowerAmountOnMaxValue();
        step(2);
        ASSERT_EQ(life().getCurrentHealthAmount(), life().getMaxHealthAmount());
        ASSERT_EQ(energy(), pool().getMaxEnergyAmount());
    }
    void saveToSlot(int slot) {
        saves().setSaveGameTransformInfo(&player->transform(), true);
        saves().selectSaveSlot(slot);
        saves().saveGame();
        ASSERT_TRUE(saves().lastSaveSucceeded());
    }
    void loadSlot(int slot) {
        saves().selectSaveSlot(slot);
        ASSERT_TRUE(saves().canLoad);
        saves().loadGame();
        for (int i = 0; i < 10; ++i) step(1);
        playByHand();
        ASSERT_EQ(engine::SceneManager::activeScene().name(), content::kCourseLevel);
    }
    // The owners and their stats agree.
    void expectStatsMirror() {
        EXPECT_EQ(stats().getStatValue("Current Health"), life().getCurrentHealthAmount());
        EXPECT_EQ(stats().getStatValue("Max Health"), life().getMaxHealthAmount());
        EXPECT_EQ(stats().getStatValue("Current Energy"), energy());
    }
};

struct SavedState {
    const char* name;
    std::function<void()> play;  // what the player does before the save
    float health, maxHealth, energy, bagLimit;
};

// The cases run one after the other in the same game: each starts healed and refilled, with
// what the cases before it raised.
TEST_F(LevelSaveHealth, TheRebuiltLevelGivesBackWhatTheSaveHeld) {
    ASSERT_EQ(life().getCurrentHealthAmount(), 100);
    ASSERT_EQ(energy(), content::kPlayerEnergy);
    const SavedState cases[] = {
        {"one power fired, hurt twice",
         [this] {
             firePower();
             hurt(20);
             hurt(15);
         },
         65, 100, 75, 30},
        {"a bag that raises the weight limit",
         [this] { applyDamage::increaseInventoryBagWeight(10, player); }, 100, 100, 100, 40},
        // A raised maximum comes back with the amount above the start-up maximum.
        {"the maximum raised, then hurt",
         [this] {
             life().increaseMaxHealthAmount(20);
             hurt(5);
         },
         115, 120, 100, 40},
    };
    for (const SavedState& c : cases) {
        SCOPED_TRACE(c.name);
        c.play();
        step(2);
        ASSERT_EQ(life().getCurrentHealthAmount(), c.health);
        ASSERT_EQ(energy(), c.energy);
        saveToSlot(0);
        recover();
        applyDamage::increaseInventoryBagWeight(5, player);

        loadSlot(0);
        EXPECT_EQ(life().getCurrentHealthAmount(), c.health);
        EXPECT_EQ(life().getMaxHealthAmount(), c.maxHealth);
        // The game is younger than the pool's wait before it regenerates.
        ASSERT_LT(engine::Time::time(), pool().regenerateTime);
        EXPECT_EQ(energy(), c.energy);
        EXPECT_EQ(pool().getMaxEnergyAmount(), content::kPlayerEnergy);
        EXPECT_EQ(player->getComponent<inventoryWeightManager>()->inventoryWeightLimit, c.bagLimit);
        EXPECT_EQ(stats().getStatValue("Inventory Weight Limit"), c.bagLimit);
        expectStatsMirror();
        // Health goes on writing its stat; nothing writes it back into health.
        hurt(10);
        EXPECT_EQ(life().getCurrentHealthAmount(), c.health - 10);
        expectStatsMirror();
        recover();
    }
}

// After a load the room that pickups reserve against follows the amounts at once.
TEST_F(LevelSaveHealth, ALoadGivesBackTheRoomLeftToTheLimits) {
    firePower();
    firePower();
    hurt(40);
    ASSERT_EQ(life().getCurrentHealthAmount(), 60);
    ASSERT_EQ(energy(), 50);
    saveToSlot(1);
    recover();

    loadSlot(1);
    EXPECT_EQ(life().getCurrentHealthAmount(), 60);
    EXPECT_EQ(life().getHealthAmountToLimit(), 40);
    EXPECT_EQ(energy(), 50);
    EXPECT_EQ(pool().getEnergyAmountToLimit(), 50);
    expectStatsMirror();
}

// A slot saved by a build whose stats ended with "Money": those stats load at their places,
// health and energy start full.
TEST_F(LevelSaveHealth, ASlotOfAnEarlierBuildLoadsWithFullHealthAndEnergy) {
    auto& list = stats().statInfoList;
    const int money = stats().getStatValueIndex("Money");
    ASSERT_GE(money, 0);
    ASSERT_GT(list.size(), static_cast<std::size_t>(money) + 1) << "no stats after Money";
    player->getComponent<currencySystem>()->increaseTotalMoneyAmount(15);
    stats().updateStatValue("Experience", 42);
    firePower();
    hurt(30);
    list.resize(static_cast<std::size_t>(money) + 1);
    saveToSlot(0);

    loadSlot(0);
    EXPECT_EQ(stats().getStatValue("Money"), 15);
    EXPECT_EQ(player->getComponent<currencySystem>()->currentMoneyAmount, 15);
    EXPECT_EQ(stats().getStatValue("Experience"), 42);
    EXPECT_EQ(life().getCurrentHealthAmount(), 100);
    EXPECT_EQ(life().getMaxHealthAmount(), 100);
    EXPECT_EQ(energy(), content::kPlayerEnergy);
    expectStatsMirror();
}

// A new game starts with full health and energy, whatever a slot holds.
TEST_F(LevelSaveHealth, ANewGameStartsWithFullHealthAndEnergy) {
    firePower();
    hurt(30);
    saveToSlot(0);
    saves().sceneToLoadNewGame = content::levelSceneIndex(content::kCourseLevel);
    saves().newGame();
    for (int i = 0; i < 10; ++i) step(1);
    playByHand();
    EXPECT_EQ(life().getCurrentHealthAmount(), 100);
    EXPECT_EQ(energy(), content::kPlayerEnergy);
    expectStatsMirror();
}

}  // namespace
