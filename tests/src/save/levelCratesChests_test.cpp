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
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

const Vector3 kChestStand(0, 0.02f, 61);
const Vector3 kAside(0, 0.02f, 55);

// One area of a level played by hand, saved and loaded back.
class LevelAreaSaves : public testing_support::DemoLevelFixture {
  protected:
    LevelAreaSaves(std::string level, std::string area, float start)
        : DemoLevelFixture(level), levelName(level), area(std::move(area)), areaStart(start) {}
    std::string levelName;
    std::string area;
    float areaStart;
    // Where the player waits and saves, clear of anything to take or use.
    Vector3 aside = kAside;
    const testing_support::TestSaveFolder data{"level_crates_chests"};

    void SetUp() override {
        content::setLevelAreasOnly({area});
        DemoLevelFixture::SetUp();
        playByHand();
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
    }

    // The scripted pilot stands aside: the test moves the player; the area's driver sets out
    // its objects as its window opens and waits for the player at its own spots.
    void playByHand() {
        player = SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
    void walkTo(Vector3 where, int frames) {
        player->transform().setPosition(where);
        step(frames);
    }
    saveGameSystem& saves() const { return *player->getComponent<saveGameSystem>(); }
    int carried(const char* name) const {
        return std::max(
            0, player->getComponent<inventoryManager>()->getInventoryObjectAmountByName(name));
    }
    static crate* theCrate() {
        auto* found = engine::findObjectOfType<crate>();
        return found && found->sceneObject().activeInHierarchy() ? found : nullptr;
    }
    static chestSystem* theChest() { return engine::findObjectOfType<chestSystem>(); }
    static health* theBandit() {
        SceneObject* body = SceneObject::find("Loading Bay Bandit");
        return body ? body->getComponent<health>() : nullptr;
    }
    // The painted box the bay gives its pickups.
    static bool hasTheBaysLook(const pickUpObject& pickup) {
        return pickup.transform().find("Loading Bay Pickup Look") != nullptr;
    }
    // The pickups of `item` lying in the level.
    static std::vector<pickUpObject*> lying(const char* item) {
        std::vector<pickUpObject*> found;
        for (pickUpObject* pickup : engine::findObjectsOfType<pickUpObject>())
            if (pickup->sceneObject().activeInHierarchy() &&
                pickup->sceneObject().name().find(item) != std::string::npos)
                found.push_back(pickup);
        return found;
    }
    static std::vector<Vector3> placesOf(const std::vector<pickUpObject*>& pickups) {
        std::vector<Vector3> places;
        for (pickUpObject* pickup : pickups) places.push_back(pickup->transform().position());
        return places;
    }
    // Walks over every pickup of `item` lying in the level, stepping `from` off its middle (to
    // reach it without reaching its neighbour). The places are taken first: a pickup taken is
    // gone from the level by the next one's walk.
    void takeAll(const char* item, Vector3 from = Vector3()) {
        for (Vector3 at : placesOf(lying(item))) {
            at += from;
            at.y = 0.02f;
            walkTo(at, 30);
        }
        walkTo(aside, 5);
    }
    void setOut() {
        runUntil(areaStart + 0.2f);
        step(5);
        ASSERT_NE(theCrate(), nullptr);
        ASSERT_NE(theChest(), nullptr);
    }
    // A hit through the damage entry point, as a shot lands: more than the crate's health.
    void hitTheCrate() {
        SceneObject& box = theCrate()->sceneObject();
        applyDamage::checkHealth(nullptr, &box, 30, Vector3(0, 0, 1), box.transform().position(),
                                 player, false, false, false, false, true, false, -1, -1);
        // The contents fall and settle.
        step(120);
    }
    // The use key at the chest: the player steps into its reach, waits to be offered it, and
    // presses E; then its content lands.
    void pressUseAtTheChest() {
        walkTo(aside, 10);
        walkTo(kChestStand, 10);
        auto* devices = player->getComponent<usingDevicesSystem>();
        for (int i = 0; i < 60 && devices->getCurrentDeviceToUse() != &theChest()->sceneObject();
             ++i)
            step(1);
        engine::ScriptedInput& keys = engine.system<engine::InputSystem>().scripted();
        keys.pressKey(engine::KeyCode::E);
        step(1);
        keys.releaseKey(engine::KeyCode::E);
        step(30);
    }
    void saveAndLoadBack() {
        saves().setSaveGameTransformInfo(&player->transform(), true);
        saves().selectSaveSlot(0);
        saves().saveGame();
        ASSERT_TRUE(saves().lastSaveSucceeded());
        saves().selectSaveSlot(0);
        ASSERT_TRUE(saves().canLoad);
        saves().loadGame();
        for (int i = 0; i < 10; ++i) step(1);
        playByHand();
        ASSERT_EQ(engine::SceneManager::activeScene().name(), levelName);
        // The area is set out again as its window opens on the rebuilt level's clock.
        runUntil(areaStart + 0.2f);
        step(5);
    }
};

class LevelCratesChests : public LevelAreaSaves {
  protected:
    LevelCratesChests()
        : LevelAreaSaves(content::kDepotLevel, "loading bay", content::kLoadingBayStart) {}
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

// The bandit shot down stays down after the load (he neither stands nor drops his loot again),
// and his loot is as he left it: lying where it fell, with the bay's look, or taken.
class LevelBanditLoot : public LevelCratesChests, public ::testing::WithParamInterface<bool> {};

TEST_P(LevelBanditLoot, TheBanditStaysDownAndHisLootAsHeLeftIt) {
    const bool takeIt = GetParam();
    setOut();
    ASSERT_NE(theBandit(), nullptr);
    SceneObject& body = theBandit()->sceneObject();
    applyDamage::checkHealth(nullptr, &body, 1000, Vector3(0, 0, 1),
                             body.transform().position() + Vector3(0, 1.2f, 0), player, false,
                             false, false, false, true, false, -1, -1);
    step(120);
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
    EXPECT_EQ(theBandit(), nullptr) << "the bandit stands in the bay again";
    EXPECT_EQ(SceneObject::find("Loading Bay Bandit Agent"), nullptr);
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
