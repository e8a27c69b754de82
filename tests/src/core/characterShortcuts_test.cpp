// The shortcuts into one character's services: the registry on the very object, the guards of
// each row, what is forwarded, and the neutral results when something is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/actions/playerActionSystem.h"
#include "src/actions/sharedActionSystem.h"
#include "src/ai/characterFactionManager.h"
#include "src/character/body/bodyMountPointsSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/combat/health/healthManagement.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSocket.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using Calls = std::vector<std::string>;

// Each recording service writes what it was asked into one shared list.
struct recordingInventory : inventoryManager {
    // The list is borrowed from the fixture, not owned, so it must stay alive while calls are
    // recorded. Because all the recorders of one test get the same pointer, the order of calls
    // across different services can be compared as one vector.
    explicit recordingInventory(Calls* c) : calls(c) {}
    Calls* calls;
    // Decides what the next method answers. With false the shortcut goes on to the first general
    // weapon; with true it stops at the current slot.
    bool currentSlotHasWeapon = false;
    void checkQuickAccessSlotToSelectByName(const std::string& name) override {
        calls->push_back("select slot " + name);
    }
    // The attempt is recorded before the answer is given, so an empty slot still leaves its
    // "select current slot" line ahead of the fallback.
    bool selectCurrentSlotWeaponIfAvailable() override {
        calls->push_back("select current slot");
        return currentSlotHasWeapon;
    }
    void selectFirstGeneralWeaponAvailable() override { calls->push_back("select first weapon"); }
};

struct recordingWeapons : playerWeaponsManager {
    explicit recordingWeapons(Calls* c) : calls(c) {}
    Calls* calls;
    void drawOrKeepWeaponInput() override { calls->push_back("holster fire weapon"); }
    // Answers false on purpose of the IK test: the shortcut still returns true there, so its
    // result is not simply this value handed on.
    bool stopShootingFireWeaponIfActive() override {
        calls->push_back("stop shooting");
        return false;
    }
    // The explicit std::string is needed because a literal and the result of the conditional are
    // both plain char pointers, which cannot be added.
    void enableOrDisableIKOnWeaponsDuringAction(bool state) override {
        calls->push_back(std::string("weapon IK ") + (state ? "on" : "off"));
    }
};

struct recordingMeleeManager : meleeWeaponsGrabbedManager {
    explicit recordingMeleeManager(Calls* c) : calls(c) {}
    Calls* calls;
    // The text differs from the one for fire weapons, so the table of draw cases can tell which of
    // the two managers was asked to holster.
    void checkToKeepWeapon() override { calls->push_back("holster melee weapon"); }
};

// Putting the grabbed weapon away may release the grab on its own.
struct recordingGrabbedMelee : grabbedObjectMeleeAttackSystem {
    explicit recordingGrabbedMelee(Calls* c) : calls(c) {}
    Calls* calls;
    // Null leaves the grab as it was. When set, putting the weapon away also empties that grab's
    // `objectHeld`, which imitates a release happening inside the call; the shortcut then has to
    // look again before it drops anything.
    grabObjects* releases = nullptr;
    void drawOrKeepMeleeWeapon() override {
        calls->push_back("keep grabbed melee weapon");
        if (releases) releases->objectHeld = nullptr;
    }
};

struct recordingGrab : grabObjects {
    explicit recordingGrab(Calls* c) : calls(c) {}
    Calls* calls;
    // Records the request and then runs the real drop, so `objectHeld` changes as it would outside
    // the tests. The qualified name is required: an unqualified call would come back to this
    // override and recurse without end.
    void checkIfDropObject() override {
        calls->push_back("drop");
        grabObjects::checkIfDropObject();
    }
};

struct recordingStats : playerStatsSystem {
    explicit recordingStats(Calls* c) : calls(c) {}
    Calls* calls;
    // std::to_string prints a float with six decimals, so an increase of 2 is recorded as "A +=
    // 2.000000". The expected strings have to be written in that form.
    void increasePlayerStat(const std::string& name, float value) override {
        calls->push_back(name + " += " + std::to_string(value));
    }
    // Uses " = " where amounts use " += ", so a yes/no stat sent down the amount path would show
    // up in the comparison.
    void enableOrDisableBoolPlayerStat(const std::string& name, bool value) override {
        calls->push_back(name + " = " + (value ? "true" : "false"));
    }
    // Only "Strength" has a value of its own. The -1 for other names equals what the shortcut
    // gives without a stats system, so 7 is the answer that proves the question got here.
    float getStatValue(const std::string& name) override { return name == "Strength" ? 7 : -1; }
};

struct recordingSkills : playerSkillsSystem {
    explicit recordingSkills(Calls* c) : calls(c) {}
    Calls* calls;
    // Returns nothing, so the recorded line is the only sign that a skill was unlocked.
    void getSkillByName(const std::string& name) override { calls->push_back("unlock " + name); }
    void disableSkillByName(const std::string& name) override {
        calls->push_back("disable " + name);
    }
};

struct recordingAbilities : playerAbilitiesSystem {
    explicit recordingAbilities(Calls* c) : calls(c) {}
    Calls* calls;
    // Records the size of the group, not its names; the names are checked through the lines of the
    // skills recorder. The parentheses around the conditional matter, since + binds tighter than
    // ?: and would otherwise swallow the whole text into the condition.
    void enableOrDisableAbilityGroupByName(const std::vector<std::string>& names,
                                           bool state) override {
        calls->push_back("abilities " + std::to_string(names.size()) + (state ? " on" : " off"));
    }
};

struct recordingDevices : usingDevicesSystem {
    // The inventory is passed in so that the use step can report its examine setting at that very
    // moment. It may be null, which is reported as "off".
    explicit recordingDevices(Calls* c, inventoryManager* i) : calls(c), inventory(i) {}
    Calls* calls;
    inventoryManager* inventory;
    void clearDeviceList() override { calls->push_back("clear devices"); }
    void addDeviceToList(SceneObject* device) override {
        calls->push_back("add " + device->name());
    }
    void updateClosestDeviceList() override { calls->push_back("closest"); }
    // What the settings are while the device is used.
    void useCurrentDevice(SceneObject* device) override {
        // Both settings are read during the call because the shortcut puts them back before it
        // returns; a check made afterwards could not see the temporary values.
        calls->push_back("use " + device->name() + " min distance " +
                         (useMinDistanceToUseDevices ? "on" : "off") + " examine " +
                         (inventory && inventory->examineObjectBeforeStoreEnabled ? "on" : "off"));
    }
};

struct recordingPickup : pickUpObject {
    explicit recordingPickup(Calls* c) : calls(c) {}
    Calls* calls;
    // Neither override calls its base version, so the pickup only reports that it was reached and
    // in which order.
    void getComponents() override { calls->push_back("pickup prepared"); }
    void checkTriggerInfoByGameObject(SceneObject* o) override {
        calls->push_back("pickup entered by " + o->name());
    }
};

struct fixedMountPoints : bodyMountPointsSystem {
    Transform* bone = nullptr;
    // Any name but "Right Hand" gives null, and so does "Right Hand" until a test has set `bone`.
    Transform* getHumanBoneMountPointTransformByName(const std::string& name) override {
        return name == "Right Hand" ? bone : nullptr;
    }
};

struct drivenVehicle : vehicleHUDManager {
    // Kept apart from `isBeingDriven`, so a test can name a driver while the vehicle does not
    // count as driven.
    SceneObject* driver = nullptr;
    SceneObject* getCurrentDriver() override { return driver; }
};

struct vehicleReceiver : healthManagement {
    // The link from the car's health component to its vehicle manager; the faction lookup needs it
    // to get from the car to the driver.
    vehicleHUDManager* hud = nullptr;
    vehicleHUDManager* getVehicleHUDManager() override { return hud; }
};

class CharacterShortcuts : public testing_support::SceneFixture {
  protected:
    Calls calls;
    SceneObject* player = nullptr;
    playerComponentsManager* registry = nullptr;
    playerController* controller = nullptr;

    // Gives each test a player whose registry knows its controller and nothing else. Other
    // services are added and linked by the tests themselves, which lets them tell a component that
    // merely sits on the object from one the registry points to.
    void SetUp() override {
        player = &object("Player");
        registry = &player->addComponent<playerComponentsManager>();
        controller = &player->addComponent<playerController>();
        registry->mainPlayerController = controller;
    }
};

TEST_F(CharacterShortcuts, TheRegistryIsTakenOnTheVeryObjectPassedOnly) {
    // With the next two lines the hierarchy becomes Holder, Player, Hand. A search upwards from
    // Hand or downwards from Holder would meet the registry, so the neutral answers below show
    // that no such search is made.
    SceneObject& child = object("Hand", &player->transform());
    SceneObject& parentOfRegistry = object("Holder");
    player->transform().setParent(&parentOfRegistry.transform(), true);
    auto& states = player->addComponent<playerStatesManager>();
    // "Weapons" here and the active action below differ from the neutral "" and false, so an
    // answer wrongly taken from the player would be noticed.
    states.currentPlayersModeName = "Weapons";
    registry->mainPlayerStatesManager = &states;
    controller->actionActive = true;

    EXPECT_EQ(QRN_Utils::getCurrentPlayersModeName(&player->transform()), "Weapons");
    EXPECT_TRUE(QRN_Utils::isActionActiveOnCharacter(player));
    // Neither a child nor the parent of the registry's object answers for it.
    for (SceneObject* other : {&child, &parentOfRegistry, static_cast<SceneObject*>(nullptr)}) {
        // The mode shortcut takes a Transform and the others take the object, so the null case has
        // to be turned into a null Transform by hand.
        Transform* t = other ? &other->transform() : nullptr;
        EXPECT_EQ(QRN_Utils::getCurrentPlayersModeName(t), "");
        EXPECT_FALSE(QRN_Utils::isActionActiveOnCharacter(other));
        EXPECT_EQ(QRN_Utils::getStateValueByName("Strength", other), -1);
        EXPECT_EQ(QRN_Utils::getInventoryObjectAmountByName("Ammo", other), -1);
        EXPECT_FALSE(QRN_Utils::isSharedActionActiveOnCharacter(other));
        EXPECT_EQ(QRN_Utils::getBlueprintsUnlockedListValue(other), nullptr);
        EXPECT_EQ(QRN_Utils::getCharacterAnimator(other), nullptr);
    }
}

TEST_F(CharacterShortcuts, MissingComponentsGiveTheDefaultOfTheirRow) {
    // At this point the registry exists but has no stats, action, inventory or crafting service
    // linked, so each shortcut gets past the registry and stops at the missing service.
    EXPECT_EQ(QRN_Utils::getStateValueByName("Strength", player), -1);
    EXPECT_FALSE(QRN_Utils::isSharedActionActiveOnCharacter(player));
    EXPECT_FALSE(QRN_Utils::checkIfAbilitiesOnUseOrCooldown(&player->transform(), "Dash"));
    EXPECT_FALSE(QRN_Utils::enableOrDisableIKOnWeaponsDuringAction(player, false));
    EXPECT_EQ(QRN_Utils::getHudElementParent(player, "Main"), nullptr);
    EXPECT_EQ(QRN_Utils::getInventoryManagerFromCharacter(player), nullptr);
    EXPECT_EQ(QRN_Utils::getCraftObjectInTimeInfoList(player), nullptr);
    // Without a player or without a grab component, anything can be placed.
    SceneObject& box = object("Box");
    // Here the neutral answer is true, unlike the false of the other yes/no shortcuts: with
    // nothing that could forbid it, placing is allowed.
    EXPECT_TRUE(QRN_Utils::checkIfObjectCanBePlaced(nullptr, &box));
    EXPECT_TRUE(QRN_Utils::checkIfObjectCanBePlaced(player, &box));

    auto& stats = player->addComponent<recordingStats>(&calls);
    auto& actions = player->addComponent<playerActionSystem>();
    auto& shared = player->addComponent<sharedActionSystem>();
    shared.sharedActionActive = true;
    // The shared action is two links away: the registry points to the action system, and that one
    // to the shared system. Both links must be set before the active flag can be seen.
    actions.mainSharedActionSystem = &shared;
    registry->mainPlayerStatsSystem = &stats;
    registry->mainPlayerActionSystem = &actions;
    // The same question gave -1 above; 7 comes from the recorder, so the default no longer hides
    // the service.
    EXPECT_EQ(QRN_Utils::getStateValueByName("Strength", player), 7);
    EXPECT_TRUE(QRN_Utils::isSharedActionActiveOnCharacter(player));
}

// drawOrHolsterWeapon: (AI, fire in use, melee in use, state, name, current slot has weapon)
// against the calls it makes.
struct drawCase {
    // `state` true asks for a weapon to be drawn, false for the one in use to be put away.
    bool usedByAI, fireInUse, meleeInUse, state;
    std::string weaponName;
    // What the inventory answers for the current slot. It counts only in rows that get as far as
    // "select current slot".
    bool currentSlotHasWeapon;
    Calls expected;
};

TEST_F(CharacterShortcuts, DrawOrHolsterWeaponChoosesByWhatIsInUse) {
    // The rows show the order of the choices. A computer-run character gets no call at all.
    // Drawing with a name selects that slot, even with a fire weapon in use (Rifle). Drawing
    // without a name tries the current slot and then the first weapon, but does nothing if a fire
    // weapon is already out. Holstering goes to the manager of the kind in use and does nothing
    // when unarmed, whatever name was passed.
    const std::vector<drawCase> cases = {
        {true, false, false, true, "", false, {}},
        {true, true, false, false, "", false, {}},
        {false, false, false, false, "Pistol", false, {}},
        {false, false, false, true, "Pistol", false, {"select slot Pistol"}},
        {false, false, false, true, "", true, {"select current slot"}},
        {false, false, false, true, "", false, {"select current slot", "select first weapon"}},
        {false, true, false, true, "", false, {}},
        {false, true, false, true, "Rifle", false, {"select slot Rifle"}},
        {false, true, false, false, "", false, {"holster fire weapon"}},
        {false, false, true, false, "Sword", false, {"holster melee weapon"}},
    };
    auto& inventory = player->addComponent<recordingInventory>(&calls);
    auto& weapons = player->addComponent<recordingWeapons>(&calls);
    auto& melee = player->addComponent<recordingMeleeManager>(&calls);
    registry->mainInventoryManager = &inventory;
    registry->mainPlayerWeaponsManager = &weapons;
    registry->mainMeleeWeaponsGrabbedManager = &melee;
    // The weapons manager is known in two places, the registry and the controller; both point to
    // the same recorder so that the two cannot disagree.
    controller->weaponsManager = &weapons;

    for (const drawCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "AI " << c.usedByAI << " fire " << c.fireInUse << " melee " << c.meleeInUse
                     << " state " << c.state << " name '" << c.weaponName << "'");
        // One set of components serves all rows, so the list is emptied and each input is written
        // again; nothing from an earlier row may leak into the next.
        calls.clear();
        controller->usedByAI = c.usedByAI;
        controller->setPlayerUsingWeaponsState(c.fireInUse);
        controller->playerUsingMeleeWeapons = c.meleeInUse;
        inventory.currentSlotHasWeapon = c.currentSlotHasWeapon;
        QRN_Utils::drawOrHolsterWeapon(player, c.state, c.weaponName, true);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(CharacterShortcuts, WeaponIKDuringActionIsSwitchedOffOnlyOnACarriedWeapon) {
    auto& weapons = player->addComponent<recordingWeapons>(&calls);
    registry->mainPlayerWeaponsManager = &weapons;

    // With no weapon carried the shortcut returns false and touches nothing, not even to stop
    // shooting.
    EXPECT_FALSE(QRN_Utils::enableOrDisableIKOnWeaponsDuringAction(player, false));
    EXPECT_TRUE(calls.empty());

    weapons.carryingWeapon = true;
    EXPECT_TRUE(QRN_Utils::enableOrDisableIKOnWeaponsDuringAction(player, false));
    // The order is part of the check: shooting is stopped first, and only then is the IK switched
    // off.
    EXPECT_EQ(calls, (Calls{"stop shooting", "weapon IK off"}));

    calls.clear();
    // Switching back on does reach the weapons manager, yet the result is false. True therefore
    // means "IK was switched off on a carried weapon", not "a call was made".
    EXPECT_FALSE(QRN_Utils::enableOrDisableIKOnWeaponsDuringAction(player, true));
    EXPECT_EQ(calls, (Calls{"weapon IK on"}));
}

TEST_F(CharacterShortcuts, KeepingTheGrabbedMeleeWeaponDropsOnlyWhatIsStillHeld) {
    auto& grab = player->addComponent<recordingGrab>(&calls);
    auto& melee = player->addComponent<recordingGrabbedMelee>(&calls);
    // The melee system is found through the grab component. No registry field is set for either of
    // them in this test.
    grab.mainGrabbedObjectMeleeAttackSystem = &melee;
    SceneObject& sword = object("Sword");

    // Nothing held: nothing happens.
    QRN_Utils::keepMeleeWeaponGrabbed(player);
    EXPECT_TRUE(calls.empty());

    grab.objectHeld = &sword;
    QRN_Utils::keepMeleeWeaponGrabbed(player);
    // `releases` is still null, so the sword remains in `objectHeld` after the first call and the
    // drop has to follow it.
    EXPECT_EQ(calls, (Calls{"keep grabbed melee weapon", "drop"}));

    // Putting the weapon away released the grab already: no second drop.
    calls.clear();
    grab.objectHeld = &sword;
    // From here on the first call empties `objectHeld` itself. The shortcut must read it again
    // afterwards; relying on what it saw at the start would add a second "drop" line.
    melee.releases = &grab;
    QRN_Utils::keepMeleeWeaponGrabbed(player);
    EXPECT_EQ(calls, (Calls{"keep grabbed melee weapon"}));
}

TEST_F(CharacterShortcuts, DroppingAnObjectReachesItsHolderAndRespectsPhysicalCarrying) {
    auto& grab = player->addComponent<recordingGrab>(&calls);
    SceneObject& crate = object("Crate");
    SceneObject& other = object("Other");
    grab.objectHeld = &crate;

    // The held object names its holder; another object is not dropped.
    auto& state = crate.addComponent<grabbedObjectState>();
    // The caller passes only the crate, so this field is the way from the object back to the
    // character whose grab has to let go.
    state.currentHolder = player;
    QRN_Utils::checkDropObject(&other);
    // `other` has no grabbed state and hence no holder, so the player's grab keeps the crate.
    EXPECT_TRUE(grab.isGrabbedObject());
    QRN_Utils::checkDropObject(&crate);
    EXPECT_FALSE(grab.isGrabbedObject());

    // (carried physically, grab uses IK, drop-with-IK flag) -> dropped
    struct physicalCase {
        // The inputs come first and the expected result last. An object not carried physically is
        // dropped. One carried physically is dropped only if the grab uses IK and the flag is set
        // as well: the second row has only the flag, the third only IK, and both keep the crate.
        bool physical, IK, flag, dropped;
    };
    for (physicalCase c : {physicalCase{false, false, false, true},
                           {true, false, true, false},
                           {true, true, false, false},
                           {true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.physical << c.IK << c.flag);
        calls.clear();
        // A row that dropped the crate leaves the hand empty, so the crate is put back before each
        // call; otherwise the next row would have nothing to drop.
        grab.objectHeld = &crate;
        grab.carryingPhysicalObject = c.physical;
        grab.IKSystemEnabledOnCurrentGrabbedObject = c.IK;
        QRN_Utils::dropObjectIfNotGrabbedPhysically(player, c.flag);
        // The recorder adds one line for each drop request, so the number of lines says whether
        // the object was dropped.
        EXPECT_EQ(calls.size(), c.dropped ? 1u : 0u);
    }
}

TEST_F(CharacterShortcuts, RandomStatAmountsRoundHalvesToTheEvenNeighbour) {
    auto& stats = player->addComponent<recordingStats>(&calls);
    registry->mainPlayerStatsSystem = &stats;
    auto randomEntry = [](std::string name, float value) {
        objectExperienceSystem::statInfo info;
        info.Name = std::move(name);
        info.statIsAmount = true;
        info.useRandomRange = true;
        // Both ends of the range are the same, so the random draw can give only this value and the
        // rounding can be checked exactly.
        info.randomRange = Vector2(value, value);
        return info;
    };
    objectExperienceSystem::statInfo plain;
    plain.Name = "Armor";
    plain.statIsAmount = true;
    // Not a random entry, so this half must arrive unrounded, as 1.5.
    plain.statExtraValue = 1.5f;
    objectExperienceSystem::statInfo yesNo;
    yesNo.Name = "Night Vision";
    // With this false the entry is a yes/no stat: `newBoolState` is sent through the bool method
    // and no amount is added.
    yesNo.statIsAmount = false;
    yesNo.newBoolState = true;

    QRN_Utils::increaseStatsByList(
        &player->transform(), false,
        {randomEntry("A", 2.5f), randomEntry("B", 3.5f), randomEntry("C", -2.5f), plain, yesNo});
    // 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2. Rounding halves away from zero would give
    // 3, 4 and -3, so B alone could not tell the two rules apart; A and C do.
    EXPECT_EQ(calls, (Calls{"A += 2.000000", "B += 4.000000", "C += -2.000000", "Armor += 1.500000",
                            "Night Vision = true"}));
}

TEST_F(CharacterShortcuts, AbilityGroupsReachSkillsOnlyThroughTheAbilitiesComponent) {
    auto& skills = player->addComponent<recordingSkills>(&calls);
    registry->mainPlayerSkillsSystem = &skills;
    const std::vector<std::string> names = {"Dash", "Slam"};

    QRN_Utils::enableOrDisableAbilityGroupByName(&player->transform(), true, names);
    // The skills system is linked and could have been asked, but without the abilities component
    // the shortcut stops before it.
    EXPECT_TRUE(calls.empty());

    auto& abilities = player->addComponent<recordingAbilities>(&calls);
    registry->mainPlayerAbilitiesSystem = &abilities;
    QRN_Utils::enableOrDisableAbilityGroupByName(&player->transform(), true, names);
    QRN_Utils::enableOrDisableAbilityGroupByName(&player->transform(), false, {"Dash"});
    // The abilities component gets the whole group in one call, and then the skills system gets
    // one call per name, in the order of the list. The state picks the skill method: true unlocks,
    // false disables.
    EXPECT_EQ(calls, (Calls{"abilities 2 on", "unlock Dash", "unlock Slam", "abilities 1 off",
                            "disable Dash"}));
}

TEST_F(CharacterShortcuts, UsingAnObjectFromAfarRestoresThePlayersSettings) {
    auto& inventory = player->addComponent<inventoryManager>();
    // Both this and the minimum distance setting start as true, so an "off" recorded during the
    // use can only be the shortcut's temporary change.
    inventory.examineObjectBeforeStoreEnabled = true;
    auto& devices = player->addComponent<recordingDevices>(&calls, &inventory);
    devices.useMinDistanceToUseDevices = true;
    SceneObject& shelf = object("Shelf");
    SceneObject& chest = object("Chest", &shelf.transform());
    SceneObject& loot = object("Loot", &shelf.transform());
    // The pickup sits on Loot, a sibling of the chest being used. That it is reached at all shows
    // that the search goes past the used object into the hierarchy around it.
    loot.addComponent<recordingPickup>(&calls);

    QRN_Utils::useObjectExternally(player, &chest);
    // The pickup is prepared and entered by the player first. Then the device list is emptied and
    // filled with the chest alone, the closest device is worked out again, and only then is the
    // chest used.
    EXPECT_EQ(calls, (Calls{"pickup prepared", "pickup entered by Player", "clear devices",
                            "add Chest", "closest", "use Chest min distance off examine off"}));
    // Both settings must be back to true once the call returns, or a single use from afar would
    // change how the player handles later objects.
    EXPECT_TRUE(devices.useMinDistanceToUseDevices);
    EXPECT_TRUE(inventory.examineObjectBeforeStoreEnabled);

    // The device-only form prepares no pickup and leaves the examine setting alone.
    calls.clear();
    QRN_Utils::useDeviceObjectExternally(player, &chest);
    EXPECT_EQ(calls, (Calls{"clear devices", "add Chest", "closest",
                            "use Chest min distance off examine on"}));
    EXPECT_TRUE(devices.useMinDistanceToUseDevices);
}

TEST_F(CharacterShortcuts, HumanBoneMountPointsAnswerWithoutARegistry) {
    SceneObject& statue = object("Statue");
    SceneObject& hand = object("Hand", &statue.transform());
    // The statue has no registry, so the mount point component on the object itself is asked.
    statue.addComponent<fixedMountPoints>().bone = &hand.transform();
    EXPECT_EQ(QRN_Utils::getHumanBoneMountPointTransformByName("Right Hand", &statue.transform()),
              &hand.transform());

    // With a registry, only its own mount point system counts.
    auto& mounts = player->addComponent<fixedMountPoints>();
    // The component is on the player and has its bone, but the registry does not point to it yet.
    // The null below shows that an object with a registry gets no fallback to its own components.
    mounts.bone = &hand.transform();
    EXPECT_EQ(QRN_Utils::getHumanBoneMountPointTransformByName("Right Hand", &player->transform()),
              nullptr);
    registry->mainBodyMountPointsSystem = &mounts;
    EXPECT_EQ(QRN_Utils::getHumanBoneMountPointTransformByName("Right Hand", &player->transform()),
              &hand.transform());
}

TEST_F(CharacterShortcuts, RemoteEventTablesComeFromASocketOnlyWhenAsked) {
    SceneObject& tableOwner = object("Table Owner");
    auto& table = tableOwner.addComponent<remoteEventSystem>();
    SceneObject& door = object("Door");
    auto& socket = door.addComponent<remoteEventSocket>();
    // The door has no table of its own; the socket refers to the one on another object.
    socket.mainRemoteEventSystem = &table;

    // Without the socket option only a table on the door itself would count, and there is none.
    EXPECT_EQ(QRN_Utils::getRemoteEventSystemFromObject(&door, false), nullptr);
    EXPECT_EQ(QRN_Utils::getRemoteEventSystemFromObject(&door, true), &table);
    // A disabled socket is treated as if it were absent, even when sockets are asked for.
    socket.remoteEventSocketEnabled = false;
    EXPECT_EQ(QRN_Utils::getRemoteEventSystemFromObject(&door, true), nullptr);
    EXPECT_EQ(QRN_Utils::getRemoteEventSystemFromObject(&tableOwner, false), &table);
    EXPECT_EQ(QRN_Utils::getRemoteEventSystemFromObject(nullptr, true), nullptr);

    // Named events fire in list order on the object's own table.
    Calls fired;
    for (const char* name : {"Open", "Close"}) {
        remoteEventSystem::eventInfo info;
        info.Name = name;
        // `name` is captured by value because the listener outlives this turn of the loop; a
        // reference to the loop variable would dangle when the event fires.
        info.eventToActive.addListener([&fired, name] { fired.push_back(name); });
        table.eventInfoList.push_back(std::move(info));
    }
    // The table holds Open and then Close, while the request says Close, Missing, Open. The result
    // follows the request, and the unknown name is skipped without stopping the rest.
    QRN_Utils::activateRemoteEvents({"Close", "Missing", "Open"}, &tableOwner);
    QRN_Utils::activateRemoteEvent("Open", &door);  // a socket is not followed here
    // Had the call on the door followed its socket, a third entry, "Open", would stand here.
    EXPECT_EQ(fired, (Calls{"Close", "Open"}));
}

TEST_F(CharacterShortcuts, FactionNamesComeFromTheCharacterOrTheDriverOfADrivenVehicle) {
    player->addComponent<characterFactionManager>().factionName = "Rebels";
    EXPECT_EQ(QRN_Utils::getCharacterFactionName(player), "Rebels");

    SceneObject& car = object("Car");
    auto& hud = car.addComponent<drivenVehicle>();
    car.addComponent<vehicleReceiver>().hud = &hud;
    hud.driver = player;
    // The driver is known, but the vehicle is not marked as driven, so the car has no faction yet.
    EXPECT_EQ(QRN_Utils::getCharacterFactionName(&car), "");
    hud.isBeingDriven = true;
    EXPECT_EQ(QRN_Utils::getCharacterFactionName(&car), "Rebels");
    // The new driver has no faction component, so the answer is empty again; the earlier "Rebels"
    // is not remembered.
    hud.driver = &object("Passenger");
    EXPECT_EQ(QRN_Utils::getCharacterFactionName(&car), "");
    EXPECT_EQ(QRN_Utils::getCharacterFactionName(nullptr), "");
}

TEST_F(CharacterShortcuts, CraftingShortcutsReachTheCharactersCraftingSystem) {
    auto& crafting = player->addComponent<craftingSystem>();
    registry->mainCraftingSystem = &crafting;
    // Axe is given twice here and Rope is added again on the next line, yet the list ends as Axe,
    // Rope: a blueprint already present is not stored a second time.
    QRN_Utils::addNewBlueprintsUnlockedList(player, {"Axe", "Rope", "Axe"});
    QRN_Utils::addNewBlueprintsUnlockedElement(player, "Rope");
    EXPECT_EQ(*QRN_Utils::getBlueprintsUnlockedListValue(player), (Calls{"Axe", "Rope"}));
    // The shortcut returns a pointer to the component's own list, not to a copy, so a change made
    // through it changes the character's blueprints.
    EXPECT_EQ(QRN_Utils::getBlueprintsUnlockedListValue(player), &crafting.blueprintsUnlockedList);

    QRN_Utils::setObjectCategoriesToCraftAvailableAtAnyMomentValue(player, {"Tools"});
    EXPECT_EQ(*QRN_Utils::getObjectCategoriesToCraftAvailableAtAnyMomentValue(player),
              (Calls{"Tools"}));
    QRN_Utils::setUseOnlyBlueprintsUnlockedState(player, true);
    EXPECT_TRUE(QRN_Utils::isUseOnlyBlueprintsUnlockedActive(player));
}

}  // namespace
