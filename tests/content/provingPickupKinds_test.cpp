// The proving ground's second pickup row, walked by the pilot: each of its sixteen kinds,
// walked into, gives what it says where the player sees it (a meter, the inventory, the
// skills, the map, the money, the experience, the shield on his arm) and posts its line on the
// HUD's pickup stack; the stamina meter, on for the row's run, is off again afterwards. What the
// row stored is then used from the inventory menu.
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/bankGround/provingPickupKinds.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/powers/meters/staminaSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingPickupKinds : public ProvingStationFixture {
  protected:
    ProvingPickupKinds() : ProvingStationFixture("pickup kinds") {}
};

// A post: what the player reads as he comes up to it, once its pickup has left the level, and
// the HUD's line for it (none for money: the money display shows it).
struct Take {
    std::string post, before, after, hud;
};

const std::vector<Take> kTakes = {
    {"Energy Cell", "energy 60 of 100", "energy 100 of 100", "Energy x 40"},
    {"Fuel Canister", "jetpack fuel 12", "jetpack fuel 19", "Jetpack Fuel x 7"},
    {"Stamina Tonic", "stamina 7", "stamina 30", "Stamina x 30"},
    {"Oxygen Canister", "Oxygen Canister x 0 in the inventory",
     "Oxygen Canister x 2 in the inventory", "Oxygen x 2 Stored"},
    {"Shield Cell", "Shield Cell x 0 in the inventory", "Shield Cell x 1 in the inventory",
     "Shield x 1 Stored"},
    {"Energy Bar", "Energy Bar x 0 in the inventory", "Energy Bar x 2 in the inventory",
     "Energy Bar x 2 Stored"},
    {"Red Dot Sight", "Red Dot Sight x 0 in the inventory", "Red Dot Sight x 1 in the inventory",
     "Attachment Red Dot Sight Stored"},
    {"Hunting Knife", "Hunting Knife x 0 in the inventory", "Hunting Knife x 1 in the inventory",
     "Hunting Knife Picked"},
    {"Night Eyes Charm", "Night Eyes not learned", "Night Eyes learned, the lamp's high beam on",
     "Night Eyes Unlocked"},
    {"Satchel", "12 inventory slots", "16 inventory slots", "+4 slots added to inventory"},
    {"Cache Map", "the map's \"Supply Cache\" hidden", "the map's \"Supply Cache\" shown",
     "Map Zone Picked"},
    {"Coin Purse", "money 0", "money 25", ""},
    {"Reward Chest", "0 experience, 0 skill points, money 25",
     "40 experience, 0 skill points, money 40", "Rewards Obtained x 1"},
    {"Skill Scroll", "40 experience, 0 skill points", "40 experience, 2 skill points",
     "Skill point x 2"},
    {"Throwing Knife", "Throwing Knife x 0 in the inventory", "Throwing Knife x 3 in the inventory",
     "Throwing Knife Picked"},
    {"Buckler", "Buckler x 0 in the inventory, no shield on his arm",
     "Buckler x 0 in the inventory, the Buckler on his arm", "Buckler Picked"},
};

TEST_F(ProvingPickupKinds, EachKindWalkedIntoGivesWhatItSaysWhereThePlayerSeesIt) {
    playStation(content::kPickupKindsEnd);
    // He spends what the refills give back: two energy bolts, a hop on the jetpack, a run.
    std::vector<std::string> expected = {"press B: an energy bolt into the ground",
                                         "press B: another one", "landed: jetpack fuel 12",
                                         "hold Left Shift, run"};
    for (const Take& take : kTakes) {
        expected.push_back("at the " + take.post + ": " + take.before);
        expected.push_back("the " + take.post + " taken: " + take.after);
        if (!take.hud.empty()) expected.push_back("the HUD shows \"" + take.hud + "\"");
    }
    expected.push_back("past the rows: 0 pickups left");
    expected.push_back("back on the strip");
    expectInOrder(expected);

    // What they stored, used from the inventory menu by its own buttons: the energy bar's stat
    // raises the pool's ceiling, the oxygen canister is refused at full oxygen and stays, the
    // knife joins his melee weapons.
    expectInOrder({
        "press I, the inventory",
        "before the Energy Bar: energy 100 of 100, Energy Bar x 2 in the inventory",
        "click Use Button",
        "after the Energy Bar: energy 100 of 110, Energy Bar x 1 in the inventory",
        "before the Oxygen Canister: oxygen 30, Oxygen Canister x 2 in the inventory",
        "click Use Button",
        "after the Oxygen Canister: oxygen 30, Oxygen Canister x 2 in the inventory",
        "before the Hunting Knife: the knife not equipped, his melee weapons: Training Sword",
        "click Equip Button",
        "after the Hunting Knife: the knife equipped, his melee weapons: Training Sword, Hunting "
        "Knife",
        "press I, close it",
        "back on the strip",
    });
    auto* stamina = player->getComponent<staminaSystem>();
    ASSERT_NE(stamina, nullptr);
    EXPECT_FALSE(stamina->useStaminaEnabled) << "the stamina meter stays on after the row";
    expectOnStrip(player->transform().position());
}

// Played after the ground's other stations, the player comes with nine kinds of his own in a
// bag of twelve slots: the knife finds it full and stays on its post until the satchel has
// made room; the walk back along the south line then takes it, and it is still equipped from
// the menu, whose list is scrolled down to its slot.
TEST_F(ProvingPickupKinds, WhatAFullBagLeftIsTakenOnceTheSatchelMadeRoom) {
    inventoryManager* bag = player->getComponent<playerComponentsManager>()->getInventoryManager();
    ASSERT_NE(bag, nullptr);
    for (const char* item : {content::kCannedFood, content::kWaterBottle, content::kBattery,
                             content::kFlashlight, content::kRope, content::kHealthKit,
                             content::kPistolAmmo, content::kFuelCan, content::kIronOre})
        bag->addObjectAmountToInventoryByName(item, 1);
    playStation(content::kPickupKindsEnd);
    expectInOrder({"at the Hunting Knife: Hunting Knife x 0 in the inventory",
                   "the Satchel taken: 16 inventory slots",
                   "the Hunting Knife taken: Hunting Knife x 1 in the inventory",
                   "past the rows: 0 pickups left",
                   // Its slot lies below the menu's view of a full bag.
                   "scroll the list with the mouse wheel", "click the Hunting Knife slot",
                   "click Equip Button", "after the Hunting Knife: the knife equipped",
                   "back on the strip"});
}

// Played after the turn duel, whose combat HUD is shown only while its menu is open: nothing of
// it is left on the screen to take the Equip button's click.
class ProvingPickupKindsAfterTheDuel : public ProvingStationFixture {
  protected:
    ProvingPickupKindsAfterTheDuel() : ProvingStationFixture("pickup kinds", {"turn duel"}) {}
};

TEST_F(ProvingPickupKindsAfterTheDuel, TheDuelsHudTakesNoClickMeantForTheInventoryMenu) {
    playStation(content::kPickupKindsEnd);
    expectInOrder({"click the Hunting Knife slot", "click Equip Button",
                   "after the Hunting Knife: the knife equipped", "back on the strip"});
    EXPECT_EQ(engine::SceneObject::find("Turn Duel HUD"), nullptr)
        << "the duel's HUD is still shown";
}

}  // namespace
