// What the held weapon's contact reports do beyond sounds and pushes: the weapon wears by hit (by
// the target's surface data, "Regular" characters at 1, broken weapons calling back), the
// profile's callbacks and remote events by attack id, the target's remote events filtered by the
// weapon, the second blade's reports, the cutting mode and the repair through the manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/items/durability/durabilityInfo.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::Vector3;

// Checks the consequences of a held weapon's contact by reporting it to the runner by hand rather
// than playing an attack. The fixture arms a sword whose wear can be read off directly, and
// contact() records a target on the runner's current trigger before sending a damage or no-damage
// report. The reports then lead to lost durability, profile callbacks and remote events, and the
// listeners write the latter two into the shared calls list, where their order can be compared.
// Tests change the sword, the profile and the runner's flags around arm(), which they call
// themselves.
class MeleeHitReports : public MeleeScene {
  protected:
    grabPhysicalObjectMeleeAttackSystem* sword = nullptr;
    durabilityInfo* durability = nullptr;
    std::vector<std::string> calls;

    // Gives the sword 10 durability and a cost of 1 per hit, so the amount lost in a test equals
    // the multiplier that was applied. Wear is switched on both at the weapon and at the runner.
    // The weapon finds its profile by the name "Blade", so the two strings have to stay equal.
    void SetUp() override {
        makeHero();
        sword = &makeSword({attack("Regular", 10, 1, 0.1f, 0.9f)});
        durability = &sword->sceneObject().addComponent<durabilityInfo>();
        durability->maxDurabilityAmount = durability->durabilityAmount = 10;
        sword->mainDurabilityInfo = durability;
        sword->useObjectDurabilityOnAttack = true;
        sword->durabilityUsedOnAttack = 1;
        runner->checkDurabilityOnAttackEnabled = true;
        grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
        profile.Name = "Blade";
        runner->grabbedWeaponInfoList = {profile};
        sword->weaponInfoName = "Blade";
    }

    // A null surface leaves the object without surface data, which is the rock's case below. The
    // things may share one position because contact() names its target directly.
    engine::SceneObject& thing(const char* name, const char* surface) {
        auto& o = object(name);
        o.transform().setPosition({0, 1, 1});
        o.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        if (surface) o.addComponent<meleeAttackSurfaceInfo>().surfaceName = surface;
        return o;
    }
    // A remote event receiver that notes each event it runs.
    remoteEventSystem& receiver(engine::SceneObject& o, std::vector<std::string> names) {
        auto& remote = o.addComponent<remoteEventSystem>();
        for (const std::string& n : names) {
            remoteEventSystem::eventInfo e;
            e.Name = n;
            remote.eventInfoList.push_back(std::move(e));
        }
        // Listeners are bound in a second pass, once the entries sit in their final place in the
        // list. The label is captured by copy, as the string ends with each turn of the loop while
        // the listener runs later.
        for (auto& e : remote.eventInfoList) {
            const std::string label = o.name() + ":" + e.Name;
            e.eventToActive.addListener([this, label] { calls.push_back(label); });
        }
        return remote;
    }
    // The surface has to be recorded first: the damage report receives just an attack id, so the
    // object that was touched can come only from the trigger's record. The attack id has no effect
    // when damaged is false.
    void contact(engine::SceneObject& target, bool damaged = false, int attackId = 0) {
        runner->currentHitCombat->setLastSurfaceDetected(&target);
        if (damaged)
            runner->setDamageDetectedOnTriggerById(attackId);
        else
            runner->setNoDamageDetectedOnTriggerById(&target);
    }
};

// Wear is the weapon's cost of 1, times the surface's multiplier, times the runner's general
// multiplier of 2. The stone's 1.5 therefore takes 1 x 1.5 x 2 = 3 points.
TEST_F(MeleeHitReports, HitsWearTheWeaponByTheTargetsSurfaceData) {
    arm(*sword);
    runner->generalAttackDurabilityMultiplier = 2;
    auto& plate = thing("Plate", "Metal");
    auto& rubber = thing("Rubber", "Rubber");
    rubber.getComponent<meleeAttackSurfaceInfo>()->ignoreDurability = true;
    auto& stone = thing("Stone", "Stone");
    stone.getComponent<meleeAttackSurfaceInfo>()->extraDurabilityMultiplier = 1.5f;
    health& bandit = target("Bandit", {0, 0, 1});
    auto& rock = thing("Rock", nullptr);

    struct Case {
        engine::SceneObject* target;
        float worn;
    };
    const Case cases[] = {
        {&plate, 2},                 // data with multiplier 0: counts as 1, times the general 2
        {&rubber, 0},                // the data ignores wear
        {&stone, 3},                 // 1.5 x 2
        {&bandit.sceneObject(), 2},  // a character without data: "Regular" at 1
        {&rock, 0},                  // belongs to no character, no data: no reaction, no wear
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target->name());
        // Refilled for each case, so that wear does not add up from one target to the next and the
        // difference from 10 belongs to this contact alone.
        durability->durabilityAmount = 10;
        contact(*c.target);
        EXPECT_FLOAT_EQ(10 - durability->durabilityAmount, c.worn);
    }

    // Off, or ignored by the caller, nothing wears.
    durability->durabilityAmount = 10;
    runner->setCheckDurabilityOnAttackEnabledState(false);
    contact(plate);
    runner->setCheckDurabilityOnAttackEnabledState(true);
    runner->checkDurabilityOnAttackOnCurrentWeapon(true, 1);
    EXPECT_FLOAT_EQ(durability->durabilityAmount, 10);

    // The hit that breaks it calls back, the runner's list and the profile's.
    int broken = 0;
    // The runner's callback adds 1 and the profile's adds 10, so the total tells which of them ran
    // and how often: 11 means one call of each.
    runner->useEventOnDurabilityEmptyOnMeleeWeapon = true;
    runner->eventOnDurabilityEmptyOnMeleeWeapon.addListener([&broken] { ++broken; });
    runner->grabbedWeaponInfoList[0].useEventOnEmptyDurability = true;
    runner->grabbedWeaponInfoList[0].eventOnEmptyDurability.addListener(
        [&broken] { broken += 10; });
    // The plate costs 2 a hit, so 3 goes to 1 without a callback. The second hit asks for 2 with 1
    // left; the amount stops at 0 instead of going to -1, and this is the hit that calls back.
    durability->durabilityAmount = 3;
    contact(plate);
    EXPECT_EQ(broken, 0);
    contact(plate);
    EXPECT_FLOAT_EQ(durability->durabilityAmount, 0);
    EXPECT_EQ(broken, 11);
}

TEST_F(MeleeHitReports, TheProfileCallsBackForTheHitsOfOneAttackId) {
    // A reference into the runner's list, so the changes below reach the profile the runner uses.
    // It would dangle if the list were reassigned or grew.
    auto& profile = runner->grabbedWeaponInfoList[0];
    profile.useEventsOnDamageDetected = true;
    // Each call appends one entry whose damageInfoID is its position, so the second gets 1. The
    // unknown profile name adds nothing, hence a size of 2.
    runner->addEventOnDamageInfoList("Blade");
    runner->addEventOnDamageInfoList("Blade");
    runner->addEventOnDamageInfoList("No Such Profile");
    ASSERT_EQ(profile.eventOnDamageInfoList.size(), 2u);
    EXPECT_EQ(profile.eventOnDamageInfoList[1].damageInfoID, 1);
    profile.eventOnDamageInfoList[0].eventOnDamageDetected.addListener(
        [this] { calls.push_back("attack 0"); });
    profile.eventOnDamageInfoList[1].eventOnDamageDetected.addListener(
        [this] { calls.push_back("attack 1"); });
    profile.eventOnDamageInfoList[1].useRemoteEvent = true;
    profile.eventOnDamageInfoList[1].remoteEventNameList = {"Stagger"};
    profile.checkObjectsToUseRemoteEventsOnDamage = true;
    // The mask has just bit 9 set, so a target must be on layer 9 to get the remote event. The
    // profile's own callback does not depend on the layer: the first contact yields "attack 1"
    // without "Stagger".
    profile.layerToUseRemoteEventsOnDamage = engine::LayerMask(1 << 9);
    arm(*sword);

    health& bandit = target("Bandit", {0, 0, 1});
    receiver(bandit.sceneObject(), {"Stagger"});
    contact(bandit.sceneObject(), true, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"attack 1"}));  // not on the layer
    bandit.sceneObject().setLayer(9);
    contact(bandit.sceneObject(), true, 1);
    // Id 0 runs the other entry, which has no remote event set up, so "attack 0" is not followed
    // by a second "Bandit:Stagger" although the bandit is now on the layer.
    contact(bandit.sceneObject(), true, 0);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"attack 1", "attack 1", "Bandit:Stagger", "attack 0"}));
}

TEST_F(MeleeHitReports, TheTargetGetsOnlyTheRemoteEventsTheWeaponAllows) {
    sword->useRemoteEventOnSurfacesDetected = true;
    // The flag beside each name says whether the weapon lets that event through. The glass asks
    // for three: "Shatter" passes, "Burn" is listed but off, and "Freeze" is not in the weapon's
    // list at all, which blocks it as well.
    sword->remoteEventNameListOnSurfaceDetected = {{"Shatter", true}, {"Burn", false}};
    arm(*sword);
    auto& glass = thing("Glass", "Glass");
    auto* data = glass.getComponent<meleeAttackSurfaceInfo>();
    data->useRemoteEvent = true;
    data->remoteEventNameList = {"Shatter", "Burn", "Freeze"};
    receiver(glass, {"Shatter", "Burn", "Freeze"});
    contact(glass);
    EXPECT_EQ(calls, (std::vector<std::string>{"Glass:Shatter"}));
    // Switching the element on takes effect at the next contact, without arming the weapon again.
    // "Freeze" still stays out.
    sword->enableRemoteEventsOnSurfacesDetectedElement("Burn");
    calls.clear();
    contact(glass);
    EXPECT_EQ(calls, (std::vector<std::string>{"Glass:Shatter", "Glass:Burn"}));
}

TEST_F(MeleeHitReports, TheSecondBladeReportsWhatItsOwnTriggerTouched) {
    engine::SceneObject& second = object("Second Blade", &sword->transform());
    second.addComponent<engine::BoxCollider>(Vector3(0.2f, 0.2f, 1)).setIsTrigger(true);
    hitCombat& secondTrigger = second.addComponent<hitCombat>();
    auto& blade = sword->sceneObject().addComponent<dualWieldMeleeWeaponObjectSystem>();
    // The pair must be linked to the sword before arm(), since taking the weapon in hand is what
    // sets isDualWieldWeapon.
    blade.mainHitCombat = &secondTrigger;
    sword->mainDualWieldMeleeWeaponObjectSystem = &blade;
    grabbedObjectMeleeAttackSystem::surfaceInfoOnMeleeAttack metal;
    metal.surfaceName = "Metal";
    // One sound element makes "Metal" a usable entry at index 0, the index expected once the
    // plate's surface name has been matched.
    metal.soundsAudioElements.resize(1);
    runner->surfaceInfoOnMeleeAttackList = {metal};
    arm(*sword);
    ASSERT_TRUE(runner->isDualWieldWeapon);

    auto& plate = thing("Plate", "Metal");
    // Recorded on the second blade's own trigger, not on the runner's current one as contact()
    // does. The report empties this record, so it is set again before the next report.
    secondTrigger.setLastSurfaceDetected(&plate);
    runner->setNoDamageDetectedOnDualWieldTriggerById(&plate);
    EXPECT_EQ(runner->lastSurfaceDetecetedIndex, 0);
    EXPECT_EQ(secondTrigger.getLastSurfaceDetected(), nullptr);  // the record was taken
    EXPECT_FALSE(runner->checkingNoDamageDetectionOnDualWieldTriggerActive);
    EXPECT_FLOAT_EQ(durability->durabilityAmount, 9);

    // The damage report of the second blade leaves both flags clear.
    secondTrigger.setLastSurfaceDetected(&plate);
    runner->setDamageDetectedOnDualWieldTriggerById(0);
    EXPECT_FALSE(runner->checkingDamageDetectionOnDualWieldTriggerActive);
    EXPECT_FALSE(runner->checkingNoDamageDetectionOnDualWieldTriggerActive);
    // Both kinds of report from the second blade cost the shared sword one point: 10 to 9 for the
    // first, 9 to 8 for this one.
    EXPECT_FLOAT_EQ(durability->durabilityAmount, 8);
}

TEST_F(MeleeHitReports, TheCuttingModeTogglesOnlyWhenTheWeaponIsFree) {
    int starts = 0, ends = 0;
    runner->eventOnCuttingModeStart.addListener([&starts] { ++starts; });
    runner->eventOnCuttingModeEnd.addListener([&ends] { ++ends; });
    sword->canUseBlock = true;
    arm(*sword);
    runner->inputEnableOrDisableCuttingMode();
    EXPECT_FALSE(runner->isCuttingModeActive());  // the weapon cannot cut
    // Set while the sword is already in hand: the permission is read when the mode is toggled, not
    // copied at arming.
    sword->canActivateCuttingMode = true;
    runner->inputActivateBlock();
    runner->inputEnableOrDisableCuttingMode();
    EXPECT_FALSE(runner->isCuttingModeActive());  // not while blocking
    runner->inputDeactivateBlock();
    runner->inputEnableOrDisableCuttingMode();
    EXPECT_TRUE(runner->isCuttingModeActive());
    // While cutting, the block is refused.
    runner->inputActivateBlock();
    EXPECT_FALSE(runner->isBlockActive());
    runner->inputEnableOrDisableCuttingMode();
    EXPECT_FALSE(runner->isCuttingModeActive());
    runner->setCuttingModeEnabledState(false);
    runner->inputEnableOrDisableCuttingMode();
    EXPECT_FALSE(runner->isCuttingModeActive());
    // Of the five toggles so far, one started the mode and one ended it. The three refused ones,
    // for a weapon that cannot cut, a raised block and a disabled mode, fired neither event.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    // Dropping the weapon ends the mode.
    runner->setCuttingModeEnabledState(true);
    // Sets the state directly instead of toggling it, after the mode has been allowed again.
    runner->enableOrDisableCuttingMode(true);
    grab->dropObject();
    EXPECT_FALSE(runner->isCuttingModeActive());
}

TEST_F(MeleeHitReports, RepairsAndDurabilityGoThroughTheManagerByName) {
    auto& manager = hero->addComponent<meleeWeaponsGrabbedManager>();
    meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo entry;
    entry.Name = "Sword";
    entry.weaponStored = &sword->sceneObject();
    manager.meleeWeaponGrabbedInfoList = {entry};
    // Manager and runner need each other: the runner passes repairs on to the manager, which finds
    // the weapon by entry name, and the manager's answers depend on the runner's durability flags.
    manager.mainGrabbedObjectMeleeAttackSystem = runner;
    runner->mainMeleeWeaponsGrabbedManager = &manager;
    durability->durabilityAmount = 2;
    runner->repairObjectFully("Axe");
    EXPECT_FLOAT_EQ(durability->durabilityAmount, 2);
    // The sword is not in hand yet; a repair reaches it through the stored entry and fills it to
    // its maximum of 10.
    runner->repairObjectFully("Sword");
    EXPECT_FLOAT_EQ(durability->durabilityAmount, 10);

    manager.initializeDurabilityValue(4, "Sword", 7);
    EXPECT_FLOAT_EQ(manager.getDurabilityAmountStateOnObjectByName("Sword"), 4);
    EXPECT_EQ(durability->inventoryObjectIndex, 7);
    EXPECT_FLOAT_EQ(manager.getDurabilityAmountStateOnObjectByName("Axe"), -1);
    // A dropped weapon's stored value is handed out once.
    manager.lastDroppedWeaponName = "Sword";
    // This value takes precedence over the component's 4 for one query. The second query finds it
    // used up and reads 4 again.
    manager.lastDroppedWeaponDurability = 1.5f;
    EXPECT_FLOAT_EQ(manager.getDurabilityAmountStateOnObjectByName("Sword"), 1.5f);
    EXPECT_FLOAT_EQ(manager.getDurabilityAmountStateOnObjectByName("Sword"), 4);
    // In hand, the current weapon can be broken.
    arm(*sword);
    manager.breakFullDurabilityOnCurrentWeapon();
    EXPECT_FLOAT_EQ(durability->durabilityAmount, 0);
    // Without durability on attack or block, nothing goes through.
    runner->checkDurabilityOnAttackEnabled = false;
    runner->repairObjectFully("Sword");
    EXPECT_FLOAT_EQ(durability->durabilityAmount, 0);
    // The answer -1 means there is no durability to report, as for the unknown "Axe", and differs
    // from the 0 of a broken weapon that the component still holds.
    EXPECT_FLOAT_EQ(manager.getDurabilityAmountStateOnObjectByName("Sword"), -1);
}

}  // namespace
