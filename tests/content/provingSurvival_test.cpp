// The proving ground's survival station played through the input layer: the walk picks up the
// water bottle, the sun-baked yard makes the player thirsty and the toxic zone poisons him, the
// warning cards show each stage as it is crossed, one at a time, and the bottle on the quick bar,
// drunk with its number key, quenches the thirst back to white.
#include <gtest/gtest.h>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/strip/provingSurvival.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "tests/content/playedByHand.h"
#include "tests/content/provingStation.h"

namespace {

class ProvingSurvival : public testing_support::ProvingStationFixture {
  protected:
    ProvingSurvival() : ProvingStationFixture("survival") {}
};

TEST_F(ProvingSurvival, TheCardsWarnOfThirstAndToxinsAndTheBottleQuenchesTheThirst) {
    playStation(content::kSurvivalStationEnd);
    expectInOrder({
        "the warning card \"Thirsty: find water\" shows (yellow)",
        "the warning card \"Thirsty: find water\" shows (orange)",
        "entered the toxic zone (Токсины)",
        "the warning card \"Toxins: leave the zone\" shows (yellow)",
        "Water Bottle put in quick slot [3]",
        "press the quick-use key 3 (water bottle)",
        "back on the strip",
    });
    auto* stats = player->getComponent<Varnhold::SurvivalStats>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->Жажда.ТекущаяСтадия, Varnhold::SurvivalStats::СтадияПараметра::Белый);
    EXPECT_GE(stats->Токсины.ТекущаяСтадия, Varnhold::SurvivalStats::СтадияПараметра::Оранжевый);
    auto* inventory = player->getComponent<inventoryManager>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_LE(inventory->getInventoryObjectAmountByName(content::kWaterBottle), 0);
    expectOnStrip(player->transform().position());
}

// A player who walks from the strip west along its line to the keypad terminal's gate, as the
// stations west of the strip are reached, keeps out of the toxic zone: its poison, left at the
// red stage, would kill a player who only passed by.
class ProvingWestWalk : public testing_support::PlayedByHand {
  protected:
    ProvingWestWalk() : PlayedByHand(content::kProvingLevel, {"survival", "keypad terminal"}) {}
};

TEST_F(ProvingWestWalk, AlongTheStripsLineToTheGateKeepsOutOfTheToxicZone) {
    auto& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(engine::KeyCode::A);  // the view looks north: A walks west
    for (int f = 0; f < 3600 && player->transform().position().x > -31; ++f) step(1);
    keys.releaseKey(engine::KeyCode::A);
    keys.pressKey(engine::KeyCode::W);
    for (int f = 0; f < 1200 && player->transform().position().z < 3; ++f) step(1);
    keys.releaseKey(engine::KeyCode::W);
    step(30);
    EXPECT_LE(player->transform().position().x, -31);
    EXPECT_GE(player->transform().position().z, 3);
    EXPECT_LT(lineOf("entered the toxic zone"), 0);
    auto* stats = part<Varnhold::SurvivalStats>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->Токсины.ТекущаяСтадия, Varnhold::SurvivalStats::СтадияПараметра::Белый);
}

}  // namespace
