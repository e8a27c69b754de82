// Range attacks of a melee weapon: switching on takes the held weapon's first range entry and
// its shooter; firing by ID hands that shooter the weapon's muzzles; holding the trigger puts
// the character into strafing and a crouch id once, and the release restores what was there.
#include <gtest/gtest.h>

#include "src/character/controller/playerController.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/melee/weapons/meleeWeaponRangeAttacksManager.h"
#include "src/combat/melee/weapons/meleeWeaponRangeAttacksSystem.h"
#include "tests/src/melee/meleeScene.h"

// Runs a character-side manager with two shooters against a staff that lists two range entries,
// joined by matching IDs: 0 for the bolts and 1 for the flames. The staff's entry supplies the
// muzzles, the manager's entry supplies the shooter and the strafe and crouch settings. The
// manager has to be switched on before it fires, and a hold stores the controller's state until
// the release gives it back. The staff is already in hand when a test begins.
class RangeAttacks : public MeleeScene {
  protected:
    meleeWeaponRangeAttacksManager* manager = nullptr;
    playerController* controller = nullptr;
    simpleWeaponSystem* bolts = nullptr;
    simpleWeaponSystem* flames = nullptr;
    engine::Transform* muzzleA = nullptr;
    engine::Transform* muzzleB = nullptr;

    void SetUp() override {
        makeHero();
        controller = &hero->addComponent<playerController>();
        runner->playerControllerManager = controller;
        bolts = &hero->addComponent<simpleWeaponSystem>();
        flames = &hero->addComponent<simpleWeaponSystem>();
        manager = &hero->addComponent<meleeWeaponRangeAttacksManager>();
        manager->mainGrabbedObjectMeleeAttackSystem = runner;
        manager->mainPlayerController = controller;
        meleeWeaponRangeAttacksManager::rangeWeaponSystemInfo a;
        a.Name = "Bolts";
        a.rangeWeaponID = 0;
        a.useStrafeMode = true;
        a.strafeIDUsed = 3;
        a.setNewCrouchID = true;
        a.crouchIDUsed = 2;
        a.mainSimpleWeaponSystem = bolts;
        meleeWeaponRangeAttacksManager::rangeWeaponSystemInfo b;
        b.Name = "Flames";
        b.rangeWeaponID = 1;
        b.mainSimpleWeaponSystem = flames;
        // The list holds copies of a and b, so the tests read stored values such as
        // previousStrafeID from the manager's list.
        manager->rangeWeaponSystemInfoList = {a, b};

        grabPhysicalObjectMeleeAttackSystem& staff =
            makeSword({attack("Regular", 10, 0.6f, 0.1f, 0.4f)});
        auto& ranges = staff.sceneObject().addComponent<meleeWeaponRangeAttacksSystem>();
        muzzleA = &object("Muzzle A", &staff.transform()).transform();
        muzzleB = &object("Muzzle B", &staff.transform()).transform();
        meleeWeaponRangeAttacksSystem::rangeWeaponInfo first;
        first.rangeWeaponID = 0;
        first.projectilePosition = {muzzleA};
        meleeWeaponRangeAttacksSystem::rangeWeaponInfo second;
        second.rangeWeaponID = 1;
        second.projectilePosition = {muzzleB};
        second.useEventOnRangeWeapon = true;
        ranges.rangeWeaponInfoList = {first, second};
        // Bound to the entry inside the list, after the assignment, because that is the one the
        // manager reaches through the staff. Just the entry with ID 1 counts its shots.
        ranges.rangeWeaponInfoList[1].eventOnRangeWeapon.addListener([this] { ++secondShots; });
        arm(staff);
    }
    int secondShots = 0;
};

TEST_F(RangeAttacks, SwitchingOnTakesTheFirstEntryAndFiringByIdTakesThatEntrysMuzzles) {
    // The manager starts switched off, so even an ID that the staff lists does not fire.
    manager->fireCurrentRangeWeaponByAttackRangeID(1);  // off: nothing
    EXPECT_EQ(secondShots, 0);
    manager->setMeleeWeaponRangeAttackManagerActiveState(true);
    EXPECT_TRUE(manager->currentSimpleWeaponSystemAssigned);
    EXPECT_EQ(manager->currentSimpleWeaponSystem.get(), bolts);
    ASSERT_EQ(bolts->weaponSettings.projectilePosition.size(), 1u);
    EXPECT_EQ(bolts->weaponSettings.projectilePosition[0].get(), muzzleA);

    // Firing by ID also changes the current shooter: the flames are enabled and the bolts
    // disabled. The muzzle list is replaced rather than extended, so its size is 1 with muzzle B
    // in it.
    manager->fireCurrentRangeWeaponByAttackRangeID(1);
    EXPECT_EQ(manager->currentSimpleWeaponSystem.get(), flames);
    EXPECT_TRUE(flames->enabled());
    EXPECT_FALSE(bolts->enabled());
    ASSERT_EQ(flames->weaponSettings.projectilePosition.size(), 1u);
    EXPECT_EQ(flames->weaponSettings.projectilePosition[0].get(), muzzleB);
    EXPECT_EQ(secondShots, 1);
    // An ID the weapon does not list fires nothing.
    manager->fireCurrentRangeWeaponByAttackRangeID(7);
    EXPECT_EQ(secondShots, 1);
}

TEST_F(RangeAttacks, HoldingTwiceStoresTheFirstStateAndTheReleaseRestoresIt) {
    // These values differ from the 3 and 2 that the bolts entry sets, so a restored state cannot
    // be confused with the one used while firing.
    controller->setCurrentStrafeIDValue(1);
    controller->setCurrentCrouchIDValue(4);
    manager->setMeleeWeaponRangeAttackManagerActiveState(true);
    manager->startFireCurrentRangeWeapon();
    EXPECT_TRUE(manager->firingCurrentSimpleWeaponSystem);
    EXPECT_TRUE(bolts->holdShootActive);
    EXPECT_EQ(controller->getCurrentStrafeIDValue(), 3);
    EXPECT_TRUE(controller->isLookAlwaysInCameraDirectionActive());
    EXPECT_EQ(controller->getCurrentCrouchIDValue(), 2);
    // The controller now holds strafe 3 and crouch 2. If this second start stored them, the
    // release would bring back 3 and 2 instead of 1 and 4, so the values saved by the first start
    // must stay.
    manager->startFireCurrentRangeWeapon();
    EXPECT_EQ(manager->rangeWeaponSystemInfoList[0].previousStrafeID, 1);
    EXPECT_EQ(manager->rangeWeaponSystemInfoList[0].previousCrouchID, 4);
    manager->stopFireCurrentRangeWeapon();
    EXPECT_FALSE(manager->firingCurrentSimpleWeaponSystem);
    EXPECT_FALSE(bolts->holdShootActive);
    EXPECT_EQ(controller->getCurrentStrafeIDValue(), 1);
    EXPECT_FALSE(controller->isLookAlwaysInCameraDirectionActive());
    EXPECT_EQ(controller->getCurrentCrouchIDValue(), 4);
    // The release resets the stored ID to -1, which marks that nothing is saved and lets the next
    // hold store afresh.
    EXPECT_EQ(manager->rangeWeaponSystemInfoList[0].previousStrafeID, -1);
}

TEST_F(RangeAttacks, SwitchingOffWhileHoldingReleasesFirstAndFiresStopAimingOnlyWhenAsked) {
    int stops = 0;
    manager->useEventsOnAim = true;
    manager->eventOnStopAiming.addListener([&stops] { ++stops; });
    manager->setMeleeWeaponRangeAttackManagerActiveState(true);
    manager->inputToggleAimState();
    EXPECT_TRUE(manager->aimingActive);
    manager->startFireCurrentRangeWeapon();
    // Switching off has to end both the hold and the aiming started above, or the shooter would be
    // left firing with no active manager. The stop event stays silent because
    // callEventsOnDisableRangeAttacksState is not set yet.
    manager->setMeleeWeaponRangeAttackManagerActiveState(false);
    EXPECT_FALSE(manager->firingCurrentSimpleWeaponSystem);
    EXPECT_FALSE(bolts->enabled());
    EXPECT_FALSE(manager->aimingActive);
    EXPECT_EQ(stops, 0);
    manager->callEventsOnDisableRangeAttacksState = true;
    manager->setMeleeWeaponRangeAttackManagerActiveState(true);
    // Nobody aimed since the manager was switched on again, yet the stop event fires: with the
    // flag set, it follows from switching off and not from having aimed.
    manager->setMeleeWeaponRangeAttackManagerActiveState(false);
    EXPECT_EQ(stops, 1);
}
