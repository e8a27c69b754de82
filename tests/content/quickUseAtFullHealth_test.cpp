// A healing item taken from the quick-access bar by its number key while the player's health is
// full: the canned food is eaten all the same (its stock falls, so the survival stats count a
// meal: hunger comes back and the radiation dose goes down), while the health kit refuses and
// stays in the bag.
#include <gtest/gtest.h>

#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/player/playerSurvival.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "tests/support/demoLevelFixture.h"

namespace {

struct QuickUseCase {
    const char* item;
    bool eaten;
};

class QuickUseAtFullHealth : public testing_support::DemoLevelFixture,
                             public ::testing::WithParamInterface<QuickUseCase> {};

TEST_P(QuickUseAtFullHealth, OnlyFoodIsUsedUpAndFeedsThePlayer) {
    const QuickUseCase c = GetParam();
    auto* registry = player->getComponent<playerComponentsManager>();
    inventoryManager* inventory = registry->getInventoryManager();
    health* life = registry->getHealth();
    auto* bar = player->getComponent<inventoryQuickAccessSlotsSystem>();
    auto* stats = player->getComponent<Varnhold::SurvivalStats>();
    ASSERT_TRUE(inventory && life && bar && stats);

    // The item is picked up where the player stands and put on the bar's second slot (the
    // course's own place for the food).
    const engine::Vector3 at = player->transform().position();
    ASSERT_NE(
        content::placeItemPickup(content::levelItemCatalog(), c.item, at.x, at.y + 0.5f, at.z, 1),
        nullptr);
    for (int i = 0; i < 120 && inventory->getInventoryObjectAmountByName(c.item) < 1; ++i) step(1);
    const int slot = 1;
    ASSERT_TRUE(bar->assignInventoryObjectToSlot(c.item, slot));
    ASSERT_EQ(inventory->getInventoryObjectAmountByName(c.item), 1);
    ASSERT_FLOAT_EQ(life->healthAmount, life->maxHealthAmount);
    // The survival stats have counted it (they count the bag once a second).
    step(70);
    stats->Голод.ТекущееЗначение = 40;
    stats->Радиация.ТекущееЗначение = 30;

    auto& keys = engine::InputSystem::current()->scripted();
    const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha1) + slot);
    keys.pressKey(key);
    step(1);
    keys.releaseKey(key);
    // The survival stats count the inventory once a second.
    step(90);

    EXPECT_FLOAT_EQ(life->healthAmount, life->maxHealthAmount);
    if (c.eaten) {
        EXPECT_LT(inventory->getInventoryObjectAmountByName(c.item), 1);
        EXPECT_GT(stats->Голод.ТекущееЗначение, 40 + content::kCannedFoodHunger - 1);
        EXPECT_LT(stats->Радиация.ТекущееЗначение, 30 - 15);
        EXPECT_GE(lineOf("survival: hunger restored"), 0);
    } else {
        EXPECT_EQ(inventory->getInventoryObjectAmountByName(c.item), 1);
        EXPECT_GE(lineOf("items: \"Health is already full\""), 0);
        EXPECT_LT(stats->Голод.ТекущееЗначение, 40.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Items, QuickUseAtFullHealth,
                         ::testing::Values(QuickUseCase{content::kCannedFood, true},
                                           QuickUseCase{content::kHealthKit, false}),
                         [](const auto& info) { return info.param.eaten ? "Food" : "HealthKit"; });

}  // namespace
