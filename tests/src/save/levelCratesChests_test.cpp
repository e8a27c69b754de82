// The depot's loading bay saved and loaded back through the slot panel's load, which builds the
// level again from the slot: a crate broken by a hit stays broken and what it dropped lies where
// it lay until it is taken; a chest opened with the use key stays open, lays nothing out again,
// and what the player left of its content is still lying there; a bandit shot down stays down,
// his loot as he left it; whatever lies there comes back with the bay's look; and what the bay's
// clean-up took away when its window passed is not set out again.
#include <algorithm>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/course/demoStoreroom.h"
#include "content/levels/depot/depotLevel.h"
#include "content/levels/depot/depotLoadingBay.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelClock.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/preferences.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/containers/chestSystem.h"
#include "src/items/containers/crate.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/save/system/saveGameSystem.h"
#include "tests/src/save/levelAreaSaves.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using level_saves::LevelAreaSaves;

class LevelCratesChests : public LevelAreaSaves {
  protected:
    LevelCratesChests()
        : LevelAreaSaves(content::kDepotLevel, "loading bay", content::kLoadingBayStart) {}
    static health* theBandit() { return character("Loading Bay Bandit"); }
    // The painted box the bay gives its pickups.
    static bool hasTheBaysLook(const pickUpObject& pickup) {
        return pickup.transform().find("Loading Bay Pickup Look") != nullptr;
    }
};

struct Case {
    const char* name;
    bool breakTheCrate;
    bool takeItsKits;
    bool openTheChest;
    bool takeTheBattery;
    bool takeTheRope;
};

class LevelCratesChestsCases : public LevelCratesChests,
                               public ::testing::WithParamInterface<Case> {};

TEST_P(LevelCratesChestsCases, KeepTheirStateThroughALoad) {
    const Case& c = GetParam();
    setOut();
    if (c.breakTheCrate) {
        hitTheCrate();
        ASSERT_FALSE(theCrate() && !theCrate()->broken) << "the hit did not break the crate";
        ASSERT_EQ(lying(content::kHealthKit).size(), 2u);
        if (c.takeItsKits) takeAll(content::kHealthKit);
    }
    if (c.openTheChest) {
        pressUseAtTheChest();
        ASSERT_TRUE(theChest()->opened);
        ASSERT_EQ(lying(content::kBattery).size() + lying(content::kRope).size(), 2u);
        // The battery lies west of the rope.
        if (c.takeTheBattery) takeAll(content::kBattery, Vector3(-0.8f, 0, 0));
        if (c.takeTheRope) takeAll(content::kRope);
    }
    // Saved out of reach of the chest and of anything lying.
    walkTo(aside, 5);
    const std::vector<Vector3> kitsAt = placesOf(lying(content::kHealthKit));
    const size_t batteries = lying(content::kBattery).size();
    const size_t ropes = lying(content::kRope).size();
    const int kits = carried(content::kHealthKit), cells = carried(content::kBattery),
              coils = carried(content::kRope);
    ASSERT_EQ(kitsAt.size(), c.breakTheCrate && !c.takeItsKits ? 2u : 0u);
    ASSERT_EQ(batteries, c.openTheChest && !c.takeTheBattery ? 1u : 0u);
    ASSERT_EQ(ropes, c.openTheChest && !c.takeTheRope ? 1u : 0u);

    saveAndLoadBack();
    EXPECT_EQ(theCrate() != nullptr, !c.breakTheCrate);
    const std::vector<Vector3> kitsNow = placesOf(lying(content::kHealthKit));
    ASSERT_EQ(kitsNow.size(), kitsAt.size());
    for (size_t i = 0; i < kitsAt.size(); ++i)
        EXPECT_NEAR((kitsNow[i] - kitsAt[i]).magnitude(), 0, 0.05f);
    EXPECT_EQ(theChest()->opened, c.openTheChest);
    EXPECT_EQ(lying(content::kBattery).size(), batteries);
    EXPECT_EQ(lying(content::kRope).size(), ropes);
    if (ropes == 1 && c.openTheChest) {
        EXPECT_EQ(lying(content::kRope).front()->amount, 2) << "the coils left lying";
    }
    EXPECT_EQ(carried(content::kHealthKit), kits);
    EXPECT_EQ(carried(content::kBattery), cells);
    EXPECT_EQ(carried(content::kRope), coils);
    for (const char* item : {content::kHealthKit, content::kBattery, content::kRope})
        for (const pickUpObject* pickup : lying(item))
            EXPECT_TRUE(hasTheBaysLook(*pickup)) << item << " came back as the catalog's plain one";
    for (const pickUpObject* kit : lying(content::kHealthKit))
        EXPECT_NE(kit->sceneObject().getComponent<engine::Rigidbody>(), nullptr)
            << "a kit the crate threw out came back without its body";
}

INSTANTIATE_TEST_SUITE_P(
    , LevelCratesChestsCases,
    ::testing::Values(Case{"CrateBrokenKitsLyingChestClosed", true, false, false, false, false},
                      Case{"CrateBrokenKitsTakenChestEmptied", true, true, true, true, true},
                      Case{"CrateWholeChestOpenedRopeLeft", false, false, true, true, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Loaded back, an emptied chest lays nothing out again and a broken crate drops nothing more.
TEST_F(LevelCratesChests, AnEmptiedChestLaysNothingOutAfterTheLoad) {
    setOut();
    hitTheCrate();
    takeAll(content::kHealthKit);
    pressUseAtTheChest();
    takeAll(content::kBattery);
    takeAll(content::kRope);
    saveAndLoadBack();
    pressUseAtTheChest();
    EXPECT_EQ(lying(content::kBattery).size() + lying(content::kRope).size(), 0u);
    EXPECT_EQ(lying(content::kHealthKit).size(), 0u);
}

// Nothing done to them before the save: the crate still breaks and the chest still opens with
// its content after the load.
TEST_F(LevelCratesChests, AnUntouchedCrateAndChestWorkAfterTheLoad) {
    setOut();
    walkTo(aside, 5);
    saveAndLoadBack();
    ASSERT_NE(theCrate(), nullptr);
    hitTheCrate();
    EXPECT_EQ(lying(content::kHealthKit).size(), 2u);
    pressUseAtTheChest();
    EXPECT_TRUE(theChest()->opened);
    EXPECT_EQ(lying(content::kBattery).size() + lying(content::kRope).size(), 2u);
}

// The bandit shot down stays down after the load (he is there, with his agent, down again: he
// neither stands nor drops his loot again), and his loot is as he left it: lying where it fell,
// with the bay's look, or taken.
class LevelBanditLoot : public LevelCratesChests, public ::testing::WithParamInterface<bool> {};

TEST_P(LevelBanditLoot, TheBanditStaysDownAndHisLootAsHeLeftIt) {
    const bool takeIt = GetParam();
    setOut();
    ASSERT_NE(theBandit(), nullptr);
    shootDown(theBandit()->sceneObject());
    ASSERT_TRUE(theBandit()->isDead());
    ASSERT_EQ(lying(content::kPistolAmmo).size() + lying(content::kCannedFood).size(), 3u);
    if (takeIt) {
        takeAll(content::kPistolAmmo);
        takeAll(content::kCannedFood);
    }
    walkTo(aside, 5);
    const std::vector<Vector3> lootAt = placesOf(lying(content::kPistolAmmo));
    const size_t food = lying(content::kCannedFood).size();
    ASSERT_EQ(lootAt.size() + food, takeIt ? 0u : 3u);
    const int ammo = carried(content::kPistolAmmo);

    saveAndLoadBack();
    for (int i = 0; i < 5; ++i) step(1);
    ASSERT_NE(theBandit(), nullptr) << "the bandit is not in the bay";
    EXPECT_TRUE(theBandit()->isDead()) << "the bandit stands in the bay again";
    EXPECT_NE(SceneObject::find("Loading Bay Bandit Agent"), nullptr);
    const std::vector<Vector3> lootNow = placesOf(lying(content::kPistolAmmo));
    ASSERT_EQ(lootNow.size(), lootAt.size());
    for (size_t i = 0; i < lootAt.size(); ++i)
        EXPECT_NEAR((lootNow[i] - lootAt[i]).magnitude(), 0, 0.05f);
    EXPECT_EQ(lying(content::kCannedFood).size(), food);
    for (const char* item : {content::kPistolAmmo, content::kCannedFood})
        for (const pickUpObject* pickup : lying(item)) EXPECT_TRUE(hasTheBaysLook(*pickup));
    EXPECT_EQ(carried(content::kPistolAmmo), ammo);
}

INSTANTIATE_TEST_SUITE_P(, LevelBanditLoot, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "LootTaken" : "LootLying");
                         });

// The bay's clean-up at the end of its window takes away what stands there (the bandit, the
// whole crate, the chest opened with its content still lying): saved after it and loaded back,
// the bay is not set out again as new, so the chest cannot be opened a second time.
TEST_F(LevelCratesChests, WhatTheCleanUpTookAwayIsNotSetOutAgainAfterALoad) {
    setOut();
    pressUseAtTheChest();
    ASSERT_TRUE(theChest()->opened);
    walkTo(aside, 5);
    runUntil(content::kLoadingBayEnd + 0.5f);
    step(2);
    ASSERT_EQ(theCrate(), nullptr);
    ASSERT_EQ(theChest(), nullptr);
    ASSERT_EQ(lying(content::kBattery).size() + lying(content::kRope).size(), 0u);

    saveAndLoadBack();
    EXPECT_EQ(theCrate(), nullptr) << "the crate is set out again";
    EXPECT_EQ(theChest(), nullptr) << "the chest is set out again, to be opened again";
    EXPECT_EQ(theBandit(), nullptr) << "the bandit is set out again";
    EXPECT_EQ(lying(content::kBattery).size() + lying(content::kRope).size(), 0u);
}

// The course's storeroom: the crate on the loft breaks in its fall when the player steps on the
// plate; the pickups lying there are set out as the area opens, after the load.
class StoreroomSaves : public LevelAreaSaves {
  protected:
    StoreroomSaves()
        : LevelAreaSaves(content::kCourseLevel, "storeroom", content::kStoreroomStart) {
        aside = Vector3(43.5f, 0.02f, 12.5f);
    }
};

TEST_F(StoreroomSaves, ACrateBrokenInItsFallAndATakenPickupStayGone) {
    setOut();
    ASSERT_EQ(lying(content::kFlashlight).size(), 1u);
    takeAll(content::kFlashlight);
    // The plate under the loft drops its floor: the crate falls and shatters.
    walkTo(Vector3(47, 0.02f, 10), 120);
    ASSERT_TRUE(!theCrate() || theCrate()->broken) << "the crate did not break in its fall";
    walkTo(aside, 5);
    saveAndLoadBack();
    EXPECT_EQ(theCrate(), nullptr);
    EXPECT_EQ(lying(content::kFlashlight).size(), 0u)
        << "the flashlight taken before the save lies in the storeroom again";
    EXPECT_EQ(lying(content::kBattery).size(), 1u);
    EXPECT_EQ(lying(content::kRope).size(), 1u);
    ASSERT_NE(theChest(), nullptr);
    EXPECT_FALSE(theChest()->opened);
}

}  // namespace
