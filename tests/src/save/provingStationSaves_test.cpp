// What the proving ground's stations leave survives the pause menu's Save and Load, which build
// the ground again from the slot: the gate the keypad's code opened stays open and unlocked and
// the terminal takes no code again; the token machine, emptied, gives nothing more and the
// wallet is as saved; the fuel and charge the special arms spent stay spent; and what the
// other stations leave (a vault's pouch taken, a closet's pouch given, a lever, a door, a
// hacked turret, a deserter talked round, a friend healed, a bandit downed, a barrel blown, a
// crate carried, a booth's stock sold) is there again.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/eastGround/provingOneWayDoor.h"
#include "content/levels/proving/eastYard/provingRangeFighter.h"
#include "content/levels/proving/eastYard/provingTurncoat.h"
#include "content/levels/proving/farNorth/provingConditionBooths.h"
#include "content/levels/proving/grenadeGround/provingArcher.h"
#include "content/levels/proving/grenadeGround/provingGrenadeReturn.h"
#include "content/levels/proving/lab/provingFuseBox.h"
#include "content/levels/proving/lab/provingVault.h"
#include "content/levels/proving/northGround/provingWeighedCrates.h"
#include "content/levels/proving/powerGround/provingFarSwitch.h"
#include "content/levels/proving/southGround/provingBarrel.h"
#include "content/levels/proving/strip/provingArms.h"
#include "content/levels/proving/strip/provingCloset.h"
#include "content/levels/proving/strip/provingMachines.h"
#include "content/levels/proving/strip/provingNotice.h"
#include "content/levels/proving/strip/provingTurretHack.h"
#include "content/levels/proving/workshopGround/provingExtraction.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/ui/text.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/turrets/manageAITarget.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/QRNVendorConditionSystem.h"
#include "src/devices/doors/closetSystem.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/doors/simpleSwitch.h"
#include "src/devices/props/openStructure.h"
#include "src/devices/props/vendingMachine.h"
#include "src/devices/puzzles/interactionObjectMessage.h"
#include "src/devices/puzzles/putObjectSystem.h"
#include "src/devices/terminals/accessTerminal.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/pickupKinds/moneyPickup.h"
#include "src/items/stations/materialExtractionStationSystem.h"
#include "src/items/stations/materialsZoneSystem.h"
#include "src/items/vendors/currencySystem.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::Vector3;
using testing_support::PlayedByHand;

// Gives null both when there is no T and when there are several, so it suits only levels cut down
// to the areas a test needs. Callers that use the result unchecked rely on exactly one being
// there.
template <class T>
T* only() {
    auto found = engine::findObjectsOfType<T>();
    return found.size() == 1 ? found[0] : nullptr;
}

// The level is limited to the keypad's area, so only<doorSystem>() and only<accessTerminal>() each
// have a single object to find.
class KeypadGateSaves : public PlayedByHand {
  protected:
    KeypadGateSaves() : PlayedByHand(content::kProvingLevel, {"keypad terminal"}) {}

    // Puts the player at the terminal from wherever they stand, so it works before and after a
    // load. The first steps let the game take in the new position before E is pressed, the later
    // ones let the terminal come into use before digits arrive.
    void useTheTerminal() {
        player->transform().setPosition(Vector3(-31.6f, 0, 6.3f));
        step(30);
        tap(KeyCode::E);
        step(30);
    }
    // The long wait covers the terminal's answer and the gate's travel: the first test expects the
    // gate fully open as soon as this returns.
    void type(std::initializer_list<KeyCode> digits) {
        for (KeyCode digit : digits) tap(digit);
        step(150);
    }
};

TEST_F(KeypadGateSaves, TheGateStaysOpenAndTheTerminalAsksNoCodeAfterALoad) {
    useTheTerminal();
    type({KeyCode::Alpha4, KeyCode::Alpha7, KeyCode::Alpha1, KeyCode::Alpha1});
    ASSERT_NE(only<doorSystem>(), nullptr);
    ASSERT_FALSE(only<doorSystem>()->locked);
    ASSERT_TRUE(only<doorSystem>()->isDoorOpened());
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    step(120);  // the gate slides open again
    // Looked up only after the load, because the level is built anew and pointers from before it
    // would refer to objects that are gone.
    doorSystem* gate = only<doorSystem>();
    accessTerminal* terminal = only<accessTerminal>();
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(terminal, nullptr);
    EXPECT_FALSE(gate->locked);
    EXPECT_TRUE(gate->isDoorOpened());
    EXPECT_TRUE(terminal->unlocked);
    ASSERT_NE(terminal->stateText.get(), nullptr);
    EXPECT_EQ(terminal->stateText->text, terminal->unlockedStateString);
    // Used again, the terminal takes no code: a wrong one neither locks it nor shuts the gate.
    useTheTerminal();
    type({KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4});
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_EQ(terminal->stateText->text, terminal->unlockedStateString);
    EXPECT_FALSE(gate->locked);
    EXPECT_TRUE(gate->isDoorOpened());
}

// The reverse order: the code is entered after the save, so the load has to undo it.
TEST_F(KeypadGateSaves, ASaveBeforeTheCodeKeepsTheGateShutAndLocked) {
    saveFromThePauseMenu();
    useTheTerminal();
    type({KeyCode::Alpha4, KeyCode::Alpha7, KeyCode::Alpha1, KeyCode::Alpha1});
    // Shows that the code did unlock the gate, so the lock found after the load was put back by
    // the load.
    ASSERT_FALSE(only<doorSystem>()->locked);
    loadFromThePauseMenu();
    step(60);
    ASSERT_NE(only<doorSystem>(), nullptr);
    EXPECT_TRUE(only<doorSystem>()->locked);
    EXPECT_TRUE(only<doorSystem>()->isDoorClosed());
    EXPECT_FALSE(only<accessTerminal>()->unlocked);
}

class TokenMachineSaves : public PlayedByHand {
  protected:
    TokenMachineSaves() : PlayedByHand(content::kProvingLevel, {"token machine"}) {}

    int coins() const {
        currencySystem* wallet = part<playerComponentsManager>()->getCurrencySystem();
        // Adding 0.5 before the cast rounds to the nearest coin, so 19.9999 counts as 20 and not
        // 19. A missing wallet gives -1, which can't be confused with an empty one.
        return wallet ? static_cast<int>(wallet->getCurrentMoneyAmount() + 0.5f) : -1;
    }
    // Inactive pouches are skipped, so only those that can still be picked up count.
    static int pouchesLying() {
        int lying = 0;
        for (moneyPickup* pouch : engine::findObjectsOfType<moneyPickup>())
            if (pouch->sceneObject().activeInHierarchy()) ++lying;
        return lying;
    }
    // `times` counts presses of E, not pouches gained: the machine holds two, so buy(3) leaves two
    // on the tray and the third press gives nothing.
    void buy(int times) {
        player->transform().setPosition(Vector3(-4, 0, 6.2f));
        step(20);
        for (int i = 0; i < times; ++i) {
            tap(KeyCode::E);
            step(30);
        }
    }
    // Standing by the tray is enough to collect the pouches, with no key pressed. The player is
    // then moved off the spot before the test goes on.
    void takeThePouches() {
        player->transform().setPosition(Vector3(-2.4f, 0, 6.2f));
        step(60);
        player->transform().setPosition(Vector3(-6, 0, 4));
        step(10);
    }
};

TEST_F(TokenMachineSaves, AnEmptiedMachineGivesNothingMoreAfterALoad) {
    const int before = coins();
    buy(3);
    ASSERT_EQ(pouchesLying(), 2);
    takeThePouches();
    ASSERT_EQ(pouchesLying(), 0);
    ASSERT_EQ(coins(), before + 20);
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    // The wallet is checked before the machine is used again, so a wrong amount here comes from
    // the load and not from a purchase.
    EXPECT_EQ(coins(), before + 20);
    buy(2);
    EXPECT_EQ(pouchesLying(), 0);
    takeThePouches();
    EXPECT_EQ(coins(), before + 20);
}

// Pouches still lying at the save are not put back on the tray. The machine gives them again
// instead, so the player ends with the same 20 coins, neither losing them nor getting them twice.
TEST_F(TokenMachineSaves, PouchesLeftOnTheTrayAtTheSaveAreGivenAgain) {
    const int before = coins();
    buy(3);
    ASSERT_EQ(pouchesLying(), 2);
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    EXPECT_EQ(pouchesLying(), 0);
    EXPECT_EQ(coins(), before);
    buy(3);
    EXPECT_EQ(pouchesLying(), 2);
    takeThePouches();
    EXPECT_EQ(coins(), before + 20);
}

// The pilot plays the flamethrower's and the healer's stations, which spend fuel and charge;
// then the hands save and load.
class SpecialArmsSaves : public PlayedByHand {
  protected:
    SpecialArmsSaves() : PlayedByHand(content::kProvingLevel) {}
    // The areas have to be chosen before the level is set up. DemoLevelFixture's set-up is called
    // directly, and the pilot plays until the test calls playByHand().
    void SetUp() override {
        content::setLevelAreasOnly({"flamethrower", "healer"});
        DemoLevelFixture::SetUp();
    }

    // The rounds a weapon carries, its magazine and its reserve together.
    int rounds(const char* weapon) const {
        IKWeaponSystem* own = part<playerWeaponsManager>()->getIKWeaponSystem(weapon);
        playerWeaponSystem* firearm = own ? own->weaponSystemManager.get() : nullptr;
        // A missing weapon gives -1. The test asserts a count above 0 before saving, so two
        // missing weapons can't pass as equal.
        return firearm ? firearm->getWeaponClipSize() + firearm->weaponSettings.remainAmmo : -1;
    }
};

TEST_F(SpecialArmsSaves, TheFuelAndTheChargeSpentStaySpentAfterALoad) {
    runUntil(content::kHealerEnd);
    playByHand();
    step(30);
    const int fuel = rounds("Flamethrower");
    const int charge = rounds("Healer");
    ASSERT_GT(fuel, 0);
    // The bound proves that fuel was spent. Without it, a weapon handed out full again after the
    // load would match as well.
    ASSERT_LT(fuel, 40 + 80);  // some burnt
    ASSERT_GT(charge, 0);
    // Charge goes down and up during the station, so the test asks only that it differs from 100,
    // not that it is lower.
    ASSERT_NE(charge, 100);  // paid for the friend, part drained back
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    EXPECT_EQ(rounds("Flamethrower"), fuel);
    EXPECT_EQ(rounds("Healer"), charge);
}

// A station played to its end by the pilot, then the hands' Save and Load: what the station
// left (read by `state`) is what the ground built again from the slot shows.
struct StationLeft {
    // Used twice: as the one area the level is built with, and as the source of the test's name.
    const char* station;
    // The level time up to which the pilot plays.
    float end;
    // A plain function pointer, so the functions in the table capture nothing and look their
    // objects up at each call. That is needed because the call after the load meets newly built
    // objects.
    std::string (*state)();
};

// A door still opening counts as open, and any other state counts as shut. The lock is added
// separately, giving for example "open" or "shut locked".
std::string doorState(const doorSystem* door) {
    if (!door) return "no door";
    return std::string(door->isDoorOpened() || door->isDoorOpening() ? "open" : "shut") +
           (door->locked ? " locked" : "");
}

// A character down stays down: a load leaves out one saved as down.
std::string healthOf(const char* name) {
    engine::SceneObject* body = engine::SceneObject::find(name);
    health* life = body ? body->getComponent<health>() : nullptr;
    // A missing body, a body without health and a dead one all read as down. Before the save the
    // dead body may still be lying there and after the load it is absent, yet both must give the
    // same text.
    if (!life || life->dead) return std::string(name) + " down";
    return std::string(name) + " " + std::to_string(life->getCurrentHealthAmount());
}

// Where an object lies, to the half metre (a loose body settles as it is put back).
std::string placeOf(const char* name) {
    engine::SceneObject* object = engine::SceneObject::find(name);
    if (!object) return "nowhere";
    const Vector3 at = object->transform().position();
    // Doubling, rounding and halving gives steps of 0.5: 3.3 becomes 6.6, then 7, then 3.5.
    // Dividing by 2.0 keeps the half that an integer division would drop. Only x and z are
    // reported, so height plays no part.
    auto half = [](float v) { return std::to_string(std::lround(v * 2) / 2.0); };
    return half(at.x) + " " + half(at.z);
}

// A free function, since the state functions in the table below have no fixture to call.
int pouchesOnTheGround() {
    int lying = 0;
    for (moneyPickup* pouch : engine::findObjectsOfType<moneyPickup>())
        if (pouch->sceneObject().activeInHierarchy()) ++lying;
    return lying;
}

// Each row turns what its station leaves into text, to be compared before and after a load. A
// missing object gives a word such as "none" or "?" instead of a null access. Rows that use
// only<T>() depend on the level holding that one station.
const StationLeft kStationsLeft[] = {
    {"strongroom", content::kVaultEnd,
     [] {
         // A negative option is read as the vault standing open. The pouch count beside it shows
         // whether a pouch already taken has come back.
         openStructure* vault = only<openStructure>();
         return std::string(vault && vault->option < 0 ? "open" : "shut") + ", " +
                std::to_string(pouchesOnTheGround()) + " pouches";
     }},
    {"closet", content::kClosetEnd,
     [] {
         closetSystem* closet = only<closetSystem>();
         // The list is checked for being empty before its first door is read. The flag and the
         // pouch count are both reported, so a pouch given a second time shows even if the flag is
         // right.
         const bool given = closet && !closet->closetDoorList.empty() &&
                            closet->closetDoorList[0].objectsInsideSpawned;
         return std::string(given ? "pouch given" : "pouch kept") + ", " +
                std::to_string(pouchesOnTheGround()) + " pouches";
     }},
    {"far switch", content::kFarSwitchEnd,
     [] {
         // Door and lever are reported separately, so a load that restores one without the other
         // shows up.
         simpleSwitch* lever = only<simpleSwitch>();
         return doorState(only<doorSystem>()) +
                (lever && lever->switchTurnedOn ? ", lever pulled" : ", lever back");
     }},
    {"one-way door", content::kOneWayDoorEnd, [] { return doorState(only<doorSystem>()); }},
    {"turret hack", content::kTurretHackEnd,
     [] {
         // The hack is read from the tag on the turret's object.
         manageAITarget* turret = only<manageAITarget>();
         return turret ? "turret tagged " + turret->sceneObject().tag() : std::string("none");
     }},
    {"turncoat", content::kTurncoatEnd,
     [] {
         // Lists each living character other than the player with its faction, so a change of
         // sides has to survive the load. The dead are left out because a load doesn't bring them
         // back; the guard is added by name so that being down still shows.
         std::string sides;
         for (characterFactionManager* member :
              engine::findObjectsOfType<characterFactionManager>()) {
             const health* life = member->sceneObject().getComponent<health>();
             if (member->sceneObject().name() != "Player" && life && !life->dead)
                 sides += member->sceneObject().name() + " with the " + member->factionName + "; ";
         }
         return sides + healthOf("Yard Guard");
     }},
    {"notice board", content::kNoticeBoardEnd,
     [] {
         interactionObjectMessage* board = only<interactionObjectMessage>();
         return std::string(board && board->interactionUsed ? "read" : "not read");
     }},
    {"extraction", content::kExtractionEnd,
     [] {
         // Follows the ore through the station: what is left in the deposit, the energy left to
         // the station and the ore in its store.
         materialsZoneSystem* vein = only<materialsZoneSystem>();
         materialExtractionStationSystem* station = only<materialExtractionStationSystem>();
         std::string left = "deposit ";
         left += vein && !vein->materialZoneInfoList.empty()
                     ? std::to_string(vein->materialZoneInfoList[0].materialAmount)
                     : "?";
         left += ", energy " + (station ? std::to_string(station->currentEnergyAmount) : "?");
         // Stores are picked by object name, so other banks in the level don't count. With no such
         // store the text has no store part at all, which also differs from a store holding 0.
         for (inventoryBankSystem* store : engine::findObjectsOfType<inventoryBankSystem>())
             if (store->sceneObject().name() == "Extraction Store")
                 left += ", store " +
                         std::to_string(store->getInventoryObjectAmountByName(content::kIronOre));
         return left;
     }},
    {"archer", content::kArcherEnd, [] { return healthOf("Archer"); }},
    {"range fighter", content::kRangeFighterEnd, [] { return healthOf("Range Fighter"); }},
    {"grenade return", content::kGrenadeReturnEnd, [] { return healthOf("Grenadier"); }},
    {"explosive barrel", content::kBarrelEnd,
     [] {
         // The barrel and the dummy are read by health, the crate by where the blast left it.
         return healthOf("Explosive Barrel") + ", " + healthOf("Barrel Dummy") + ", crate at " +
                placeOf("Barrel Crate");
     }},
    {"weighed crates", content::kWeighedCratesEnd,
     [] { return "light at " + placeOf("Light Crate") + ", heavy at " + placeOf("Heavy Crate"); }},
    {"condition booths", content::kConditionBoothsEnd,
     [] {
         // Pouches lying about and the booth's remaining stock are read together, so stock filled
         // up again by a load shows.
         const auto* stock = only<QRNVendorConditionSystem>();
         return std::to_string(pouchesOnTheGround()) + " pouches, stock " +
                (stock ? std::to_string(stock->vendorObjectAmount) : std::string("?"));
     }},
    {"healer", content::kHealerEnd,
     [] { return healthOf("Hurt Friend") + ", " + healthOf("Drain Dummy"); }},
};

class StationLeftSaves : public PlayedByHand, public ::testing::WithParamInterface<StationLeft> {
  protected:
    StationLeftSaves() : PlayedByHand(content::kProvingLevel) {}
    void SetUp() override {
        // Each run builds the ground with just its own station, chosen before the level is set up.
        content::setLevelAreasOnly({GetParam().station});
        DemoLevelFixture::SetUp();
    }
};

TEST_P(StationLeftSaves, WhatTheStationLeftIsThereAfterALoad) {
    runUntil(GetParam().end);
    playByHand();
    step(30);
    // Kept as text, so it outlives the objects it was read from, which the load replaces. The
    // expected value is what this play left, not a fixed result in the table.
    const std::string left = GetParam().state();
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    step(120);  // doors and gates move back to where they stood
    EXPECT_EQ(GetParam().state(), left);
}

INSTANTIATE_TEST_SUITE_P(Stations, StationLeftSaves, ::testing::ValuesIn(kStationsLeft),
                         [](const ::testing::TestParamInfo<StationLeft>& info) {
                             // GoogleTest allows no spaces or hyphens in these names, so only
                             // letters and digits are kept: "one-way door" becomes "onewaydoor".
                             // Station names must still differ from each other after that.
                             std::string name;
                             // The cast in the test below is needed because isalnum is undefined
                             // for a negative char.
                             for (const char* c = info.param.station; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// The fuse left in its slot at the save: in the ground built again the slot holds it again
// and the gate stands open.
class FuseBoxSaves : public PlayedByHand {
  protected:
    FuseBoxSaves() : PlayedByHand(content::kProvingLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"fuse box"});
        DemoLevelFixture::SetUp();
    }
    // The gate opens by its object being switched off, so failing to find it is what counts as
    // open.
    static bool gateOpen() {
        engine::SceneObject* gate = engine::SceneObject::find("Fuse Gate");
        return gate == nullptr;  // found only while active
    }
};

TEST_F(FuseBoxSaves, AFuseLeftInTheSlotStillOpensTheGateAfterALoad) {
    // Goes one step at a time to stop as soon as the fuse is in, before the pilot plays on. The
    // time limit ends the loop if the fuse is never placed, and the assertion after it then fails.
    while (!only<putObjectSystem>()->objectPlaced && content::levelTime() < content::kFuseBoxEnd)
        step(1);
    ASSERT_TRUE(only<putObjectSystem>()->objectPlaced);
    playByHand();
    step(60);
    ASSERT_TRUE(gateOpen());
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    step(60);
    // Slot and gate are both checked: the gate has to be open with the fuse back in place, not
    // merely missing from a slot left empty.
    EXPECT_TRUE(only<putObjectSystem>()->objectPlaced);
    EXPECT_TRUE(gateOpen());
}

}  // namespace
