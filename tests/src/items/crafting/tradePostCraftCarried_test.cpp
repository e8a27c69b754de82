// The trade post's bench played by hand: a health kit set crafting, then the game left half-way
// through the craft (the pause menu's Save then Load, or a level door back into the course). In
// the course built again the craft runs on at the bench and makes its kit of two batteries, and
// the bench lists only the blueprint the player learnt. And a worn-out pistol repaired at the
// bench is whole again, whether the inventory menu was ever opened or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/levelTravel.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/crafting/craftingObjectButtonInfo.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/travel/levelManagerIngame.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;

enum class Leave { saveAndLoad, levelDoor };

class TradePostBench : public testing_support::PlayedByHand {
  protected:
    TradePostBench() : PlayedByHand(content::kCourseLevel, {"trade post"}) {}
    void SetUp() override {
        content::AreaDriver::setPlayedByHand(true);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        content::AreaDriver::setPlayedByHand(false);
        PlayedByHand::TearDown();
    }

    int held(const char* item) const {
        return std::max(0, part<inventoryManager>()->getInventoryObjectAmountByName(item));
    }
    craftingUISystem* bench() const { return part<craftingSystem>()->mainCraftingUISystem.get(); }
    // The player set down in front of the bench, and the use key pressed there.
    void useTheBench() {
        SceneObject* device = SceneObject::find("Workbench");
        ASSERT_NE(device, nullptr);
        const engine::Vector3 at = device->transform().position();
        player->transform().setPosition(
            engine::Vector3(at.x, player->transform().position().y, at.z + 0.8f));
        step(10);
        tap(engine::KeyCode::E);
        ASSERT_NE(bench(), nullptr);
        ASSERT_TRUE(bench()->menuOpened);
    }
    std::vector<std::string> blueprintsListed() const {
        std::vector<std::string> names;
        for (const auto& row : bench()->craftingObjectButtonInfoList)
            if (row && row->shown()) names.push_back(row->objectName);
        return names;
    }
    // A button of the bench's menu, by name.
    SceneObject* button(const std::string& name) const {
        return find(bench()->sceneObject(), name);
    }
    static SceneObject* find(SceneObject& root, const std::string& name) {
        if (root.name() == name) return &root;
        for (engine::Transform* child : root.transform().children())
            if (SceneObject* found = find(child->sceneObject(), name)) return found;
        return nullptr;
    }
    craftingObjectButtonInfo* row(const std::string& name) const {
        for (const auto& r : bench()->craftingObjectButtonInfoList)
            if (r && r->shown() && r->objectName == name) return r.get();
        return nullptr;
    }
    // Through a level door into the course again: the course is built anew.
    void walkThroughTheDoorIntoTheCourse() {
        const int from = static_cast<int>(lines.size());
        content::buildLevelDoor(player->transform().position(), content::kCourseLevel, 1)
            .setCurrentPlayerAndActivateChangeOfLevel(player);
        for (int i = 0; i < 300 && lineOf(" level built: ", {}, from) < 0; ++i) step(1);
        ASSERT_GE(lineOf(" level built: ", {}, from), 0) << "the course was not built again";
        step(30);
        playByHand();
    }
};

class TradePostCraftCarried : public TradePostBench, public testing::WithParamInterface<Leave> {};

TEST_F(TradePostBench, AWornOutPistolIsWholeAgainAfterItsRepair) {
    auto* inventory = part<inventoryManager>();
    if (held(content::kPistol) < 1) inventory->tryToPickUpObjectByName(content::kPistol, 1);
    inventory->tryToPickUpObjectByName(content::kBattery, 1);
    step(2);
    // Worn out by hard use, as the area leaves it (the inventory menu never opened).
    inventoryInfo* gun = inventory->getPlayerInventoryInfoByName(content::kPistol);
    ASSERT_NE(gun, nullptr);
    if (gun->categoryName.empty()) gun->categoryName = "Weapons";
    gun->useDurability = true;
    gun->maxDurabilityAmount = 100;
    gun->durabilityAmount = 0;
    gun->objectIsBroken = true;

    useTheBench();
    click(button("Carried Button"));
    auto pistolRow = [&] {
        const auto slot =
            static_cast<size_t>(inventory->getInventoryObjectIndexByName(content::kPistol));
        return &bench()->currentInventoryInfoList.at(slot)->sceneObject();
    };
    click(pistolRow());
    ASSERT_TRUE(button("Repair Button")->activeInHierarchy());
    click(button("Repair Button"));
    gun = inventory->getPlayerInventoryInfoByName(content::kPistol);
    EXPECT_EQ(gun->durabilityAmount, 100);
    EXPECT_FALSE(gun->objectIsBroken) << "the repaired pistol is still broken";
    EXPECT_EQ(held(content::kBattery), 0);
    // Chosen again at the bench, it needs no repair.
    click(pistolRow());
    EXPECT_FALSE(button("Repair Button")->activeInHierarchy());
}

TEST_P(TradePostCraftCarried, TheCraftRunsOnAndTheBenchListsWhatWasLearnt) {
    // Only the health kit is learnt; the pistol's blueprint is not.
    auto* facade = part<craftingSystem>();
    ASSERT_NE(facade, nullptr);
    facade->setUseOnlyBlueprintsUnlockedState(true);
    facade->addNewBlueprintsUnlockedElement(content::kHealthKit);
    part<inventoryManager>()->tryToPickUpObjectByName(content::kBattery, 2);
    step(2);
    ASSERT_EQ(held(content::kBattery), 2);
    const int kits = held(content::kHealthKit);

    useTheBench();
    ASSERT_NE(row(content::kHealthKit), nullptr);
    click(&row(content::kHealthKit)->sceneObject());
    click(button("Create Button"));
    ASSERT_TRUE(bench()->anyObjectToCraftInTimeActive());
    click(button("Crafting Close Button"));

    if (GetParam() == Leave::saveAndLoad) {
        saveFromThePauseMenu();
        loadFromThePauseMenu();
    } else {
        walkThroughTheDoorIntoTheCourse();
    }
    // Half-way: nothing made yet, nothing spent.
    ASSERT_EQ(held(content::kBattery), 2);
    ASSERT_EQ(held(content::kHealthKit), kits);

    // A restored craft runs its whole time again (3 s, after half a second).
    step(5 * 60);
    EXPECT_EQ(held(content::kHealthKit), kits + 1);
    EXPECT_EQ(held(content::kBattery), 0);

    useTheBench();
    EXPECT_EQ(blueprintsListed(), (std::vector<std::string>{content::kHealthKit}));
}

INSTANTIATE_TEST_SUITE_P(Leaving, TradePostCraftCarried,
                         testing::Values(Leave::saveAndLoad, Leave::levelDoor),
                         [](const testing::TestParamInfo<Leave>& info) {
                             return info.param == Leave::saveAndLoad ? "SaveAndLoad" : "LevelDoor";
                         });

}  // namespace
