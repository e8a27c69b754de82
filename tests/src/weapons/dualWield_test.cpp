// Dual pairs: forming a pair draws both weapons into their hand poses, each hand fires and
// reloads its own weapon, and putting the pair away leaves one weapon drawn.
#include <gtest/gtest.h>

#include <vector>

#include "content/weapons/fireWeapons.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

// Forms pairs from a pistol and a rifle through the weapons manager, then fires, aims, hides,
// switches and puts them away, checking the manager, the IK weapons and their guns against each
// other. buildPair() supplies the hand poses and must come before a pair is formed; drawPair()
// does both. Inputs go to the manager, which holsters and draws over many frames, so settle() runs
// between an input and the checks on its result. A pairing lives on the weapons as a linked name
// and a side, which is why a pair that was put away can come back from one half alone.
class DualWield : public WeaponScene {
  protected:
    // Both poses are null until buildPair() fills them, and expectPairDrawn() dereferences them,
    // so it can only follow a test that has built the pair.
    engine::Transform* rightPose = nullptr;
    engine::Transform* leftPose = nullptr;

    // The pistol goes in the right hand, the rifle in the left, each with its own walk pose.
    void buildPair() {
        build();
        engine::Transform* parent = weapons->weaponsParent.get();
        rightPose = &object("Right Hand Walk", parent).transform();
        rightPose->setLocalPosition({0.3f, -0.1f, 0.35f});
        leftPose = &object("Left Hand Walk", parent).transform();
        leftPose->setLocalPosition({-0.3f, -0.1f, 0.35f});
        // Only the pistol's right record and the rifle's left one get a pose, so pairs here are
        // formed with the pistol as the first name, the right hand, and the rifle as the second.
        pistol->thirdPersonWeaponInfo.rightHandDualWeaopnInfo.walkPosition = rightPose;
        rifle->thirdPersonWeaponInfo.leftHandDualWeaponInfo.walkPosition = leftPose;
        weapons->canFireWeaponsWithoutAiming = true;
    }
    // Waits for the whole change. The manager's flag counts as well as the weapons' own, and the
    // current weapon is asked separately because it may be a third one, such as the carbine, that
    // neither pointer covers.
    void settle() {
        auto busy = [this] {
            return weapons->changingWeapon || pistol->moving || rifle->moving ||
                   (weapons->currentIKWeapon && weapons->currentIKWeapon->moving);
        };
        // The limit is 900 frames, fifteen seconds. Running into it is not reported here, so the
        // checks after the call have to catch an unfinished change.
        for (int i = 0; i < 900 && busy(); ++i) step(1);
    }
    // Compares local positions, so the result means something only when both transforms are
    // measured in the same parent's frame.
    static float distance(const engine::Transform& a, const engine::Transform& b) {
        return engine::Vector3::distance(a.localPosition(), b.localPosition());
    }
    // The fatal assertions return from the function when they fail, which is why this helper has
    // to return void.
    void drawPair() {
        buildPair();
        weapons->changeDualWeapons("Pistol", "Rifle");
        settle();
        ASSERT_TRUE(weapons->usingDualWeapon);
        ASSERT_TRUE(pistol->carryingWeapon && rifle->carryingWeapon);
    }
    void expectPairDrawn() {
        EXPECT_TRUE(weapons->usingDualWeapon);
        EXPECT_TRUE(pistol->carryingWeapon && rifle->carryingWeapon);
        EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
        EXPECT_LT(distance(pistol->transform(), *rightPose), 0.011f);
        EXPECT_LT(distance(rifle->transform(), *leftPose), 0.011f);
    }
    // The manager, the IK weapons and the guns each answer for themselves whether something is
    // carried, so all three are asked: one flag left behind would show here.
    void expectNothingDrawn() {
        EXPECT_FALSE(weapons->usingDualWeapon);
        EXPECT_FALSE(pistol->carryingWeapon || rifle->carryingWeapon);
        EXPECT_FALSE(pistolGun->carryingWeapon() || rifleGun->carryingWeapon());
        EXPECT_FALSE(weapons->carryingWeaponInThirdPerson);
        EXPECT_FALSE(weapons->isUsingWeapons());
    }
};

TEST_F(DualWield, AChangeFromADrawnWeaponHolstersItThenDrawsBothIntoTheirHands) {
    buildPair();
    drawAndWait();
    ASSERT_TRUE(pistol->carryingWeapon);

    // The pistol is drawn alone and is also the pair's right half. It still has to be holstered
    // before being drawn again into its pair pose.
    weapons->changeDualWeapons("Pistol", "Rifle");
    EXPECT_TRUE(weapons->changingWeapon);
    step(1);
    // The single weapon goes back first; neither is drawn while it moves.
    EXPECT_FALSE(pistol->carrying);
    // The rifle must not start early while the pistol is on its way back.
    EXPECT_FALSE(rifle->carrying);
    settle();

    EXPECT_TRUE(weapons->usingDualWeapon);
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());
    EXPECT_TRUE(pistol->carryingWeapon && rifle->carryingWeapon);
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
    EXPECT_LT(distance(pistol->transform(), *rightPose), 0.011f);
    EXPECT_LT(distance(rifle->transform(), *leftPose), 0.011f);
    EXPECT_TRUE(pistol->usingRightHandDualWeapon);
    EXPECT_FALSE(rifle->usingRightHandDualWeapon);
    // The link runs both ways: each weapon holds the other's name.
    EXPECT_EQ(pistol->getLinkedDualWeaponName(), "Rifle");
    EXPECT_EQ(rifle->getLinkedDualWeaponName(), "Pistol");
    EXPECT_TRUE(pistolGun->usingDualWeapon && rifleGun->usingDualWeapon);
}

TEST_F(DualWield, EachHandFiresItsOwnWeaponAndReloadReloadsBoth) {
    buildPair();
    weapons->changeDualWeapons("Pistol", "Rifle");
    settle();
    // Aimed first: a press that only starts the aim moves the weapons and fires nothing.
    weapons->setAimWeaponState(true);
    step(30);
    // The counts are taken once the aim is up, so any difference found later comes from the
    // presses below.
    const int pistolFull = pistolGun->getWeaponClipSize();
    const int rifleFull = rifleGun->getWeaponClipSize();

    weapons->inputPressShootRightWeapon();
    step(1);
    weapons->inputReleaseShootRightWeapon();
    EXPECT_EQ(pistolGun->getWeaponClipSize(), pistolFull - 1);
    EXPECT_EQ(rifleGun->getWeaponClipSize(), rifleFull);

    // The rifle is automatic: holding its hand fires on the physics steps.
    weapons->inputPressShootLeftWeapon();
    step(30);
    weapons->inputReleaseShootLeftWeapon();
    const int rifleAfter = rifleGun->getWeaponClipSize();
    // At least two rounds must be gone, more than a single shot could use: from a clip of 30, 28
    // or fewer may remain.
    EXPECT_LT(rifleAfter, rifleFull - 1);
    EXPECT_EQ(pistolGun->getWeaponClipSize(), pistolFull - 1);
    step(30);
    EXPECT_EQ(rifleGun->getWeaponClipSize(), rifleAfter);  // released: no more rounds

    // One input has to start both reloads; by now both clips are short, the pistol's by one round.
    weapons->inputReloadWeapon();
    EXPECT_TRUE(pistolGun->isWeaponReloading());
    EXPECT_TRUE(rifleGun->isWeaponReloading());
}

TEST_F(DualWield, ThePairsBurstIsTheRightHandsBurst) {
    buildPair();
    pistolGun->weaponSettings.automatic = true;
    // Only the pistol gets a burst, so the rifle cannot be the source of a burst reported later.
    pistolGun->weaponSettings.useBurst = true;
    pistolGun->weaponSettings.burstAmount = 3;
    weapons->changeDualWeapons("Pistol", "Rifle");
    settle();
    weapons->setAimWeaponState(true);
    step(30);
    // This precondition gives the test its point: the manager's current gun is the rifle, so an
    // answer taken from that gun alone would miss the pistol's burst.
    ASSERT_EQ(weapons->currentWeaponSystem.get(), rifleGun);  // the left hand was drawn last
    weapons->inputPressShootRightWeapon();
    step(1);
    weapons->inputReleaseShootRightWeapon();
    // The trigger is already released after one frame, yet the burst of three is still running.
    ASSERT_TRUE(pistolGun->isShootingBurst());
    EXPECT_TRUE(weapons->isShootingBurst());
}

TEST_F(DualWield, DrawingOneHandAlonePutsThePairAwayAndDrawsThatWeapon) {
    buildPair();
    weapons->changeDualWeapons("Pistol", "Rifle");
    settle();

    weapons->inputDrawLeftWeapon();
    // The pair ends within the call itself; the holstering and the draw take the frames after it.
    EXPECT_FALSE(weapons->usingDualWeapon);
    settle();

    EXPECT_FALSE(weapons->usingDualWeapon);
    EXPECT_EQ(weapons->currentIKWeapon.get(), rifle);
    EXPECT_EQ(weapons->currentWeaponName, "Rifle");
    EXPECT_TRUE(rifle->carryingWeapon);
    EXPECT_FALSE(pistol->carryingWeapon);
    EXPECT_FALSE(pistol->currentWeapon);
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());
    // The pair is dissolved: both lost their pairing, the rifle is back on its own walk pose.
    EXPECT_FALSE(pistol->isWeaponConfiguredAsDualWeapon());
    EXPECT_FALSE(rifle->isWeaponConfiguredAsDualWeapon());
    EXPECT_FALSE(rifleGun->usingDualWeapon);
    // The rifle must leave the pair's left-hand pose and stand on the walk pose of its own record.
    EXPECT_LT(distance(rifle->transform(), *rifle->thirdPersonWeaponInfo.walkPosition), 0.011f);
    EXPECT_EQ(weapons->currentRightIKWeapon.get(), nullptr);

    // Single fire works again on the remaining weapon.
    const int before = rifleGun->getWeaponClipSize();
    weapons->inputAimWeapon();
    step(30);
    press();
    step(10);
    release();
    // The rifle is automatic and may fire more than once in ten frames, so the check asks only for
    // fewer rounds.
    EXPECT_LT(rifleGun->getWeaponClipSize(), before);
}

TEST_F(DualWield, TheDrawInputOfHalfOfAPairDrawsThePair) {
    buildPair();
    // Only the pistol is told of the pairing. The draw has to find the rifle by the linked name,
    // and the side flag on the next line puts the pistol in the right hand.
    pistol->setWeaponConfiguredAsDualWeaponState(true, "Rifle");
    pistol->usingRightHandDualWeapon = true;
    weapons->inputDrawWeapon();
    settle();
    EXPECT_TRUE(weapons->usingDualWeapon);
    EXPECT_TRUE(pistol->carryingWeapon && rifle->carryingWeapon);
    EXPECT_EQ(weapons->currentRightIKWeapon.get(), pistol);
    EXPECT_EQ(weapons->currentLeftIkWeapon.get(), rifle);
}

TEST_F(DualWield, TheKeyOfHalfAPairMarksItThenDrawsThePair) {
    buildPair();
    pistol->setWeaponConfiguredAsDualWeaponState(true, "Rifle");
    pistol->usingRightHandDualWeapon = true;
    // The keys here are 1 and 2, so -1 matches neither and the first press finds no mark yet.
    weapons->chooseDualWeaponIndex = -1;
    const int key = pistolGun->weaponSettings.numberKey;
    EXPECT_TRUE(weapons->selectWeaponByNumberKey(key));
    settle();
    EXPECT_FALSE(pistol->carryingWeapon || rifle->carryingWeapon);
    EXPECT_EQ(weapons->chooseDualWeaponIndex, key);

    // The second press finds the index equal to its key, and this time the pair is drawn.
    weapons->selectWeaponByNumberKey(key);
    settle();
    EXPECT_TRUE(weapons->usingDualWeapon);
    EXPECT_TRUE(pistol->carryingWeapon && rifle->carryingWeapon);
}

TEST_F(DualWield, AMissingPartnerWarnsAndDrawsNothing) {
    buildPair();
    // No weapon is called Shotgun. The pistol does exist, but the right hand must stay empty too
    // when the left has no weapon.
    weapons->changeDualWeapons("Pistol", "Shotgun");
    settle();
    EXPECT_TRUE(log.contains("Warning: dual weapon selected not located for left weapon"));
    // The change flag has to be cleared on this failed path as well, since settle() waits on it.
    EXPECT_FALSE(weapons->changingWeapon);
    EXPECT_FALSE(weapons->usingDualWeapon);
    EXPECT_FALSE(pistol->carryingWeapon);
    EXPECT_FALSE(rifle->carryingWeapon);
}

TEST_F(DualWield, LeavingTheWeaponsModePutsThePairAwayAndEnteringDrawsItAgain) {
    drawPair();
    weapons->drawKeepWeaponWhenModeChanged = true;
    int enabled = 0, disabled = 0;
    // The two events are counted only with this switch on.
    weapons->useEventsOnStateChange = true;
    weapons->evenOnStateEnabled.addListener([&] { ++enabled; });
    weapons->eventOnStateDisabled.addListener([&] { ++disabled; });

    weapons->setWeaponsModeActive(false);
    settle();
    expectNothingDrawn();
    // The manager remembers that a pair was put away; this is what brings back two weapons instead
    // of one, and the note is cleared once they are drawn.
    EXPECT_TRUE(weapons->isUsingDualWeaponsPreviously());
    // Out of the mode nothing can be drawn, not even by the draw input.
    weapons->inputDrawWeapon();
    settle();
    expectNothingDrawn();

    weapons->setWeaponsModeActive(true);
    settle();
    expectPairDrawn();
    EXPECT_FALSE(weapons->isUsingDualWeaponsPreviously());
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(disabled, 1);
    // Setting the mode it is already in changes nothing and fires nothing.
    weapons->setWeaponsModeActive(true);
    EXPECT_EQ(enabled, 1);
}

TEST_F(DualWield, ASingleWeaponPutAwayByTheModeComesBackAloneOnItsWalkPose) {
    // The pair's poses exist but no pair is formed, so a return to the wrong pose would show in
    // the last check.
    buildPair();
    weapons->drawKeepWeaponWhenModeChanged = true;
    drawAndWait();
    weapons->setWeaponsModeActive(false);
    settle();
    EXPECT_FALSE(pistol->carryingWeapon);
    weapons->setWeaponsModeActive(true);
    settle();
    EXPECT_TRUE(pistol->carryingWeapon);
    EXPECT_FALSE(rifle->carryingWeapon);
    EXPECT_FALSE(weapons->usingDualWeapon);
    EXPECT_LT(distance(pistol->transform(), *pistol->thirdPersonWeaponInfo.walkPosition), 0.011f);
}

TEST_F(DualWield, AnActionTakesThePairOutOfTheHandsAtOnceAndItsEndDrawsThePairAgain) {
    drawPair();
    const int rifleFull = rifleGun->getWeaponClipSize();
    // The trigger is pressed and not released, so the action begins in the middle of firing.
    weapons->inputPressShootLeftWeapon();
    step(10);
    ASSERT_LT(rifleGun->getWeaponClipSize(), rifleFull);
    ASSERT_TRUE(weapons->shootingActive);

    // What the action runner does as the action starts: triggers released, hands emptied.
    weapons->stopShootingFireWeaponIfActive();
    // No frame runs between this call and the checks: the weapons are put straight into their
    // holsters without the usual movement, hence the closer tolerance of 0.001.
    weapons->checkIfDisableCurrentWeapon();
    expectNothingDrawn();
    EXPECT_FALSE(pistol->moving || rifle->moving);
    EXPECT_LT(distance(pistol->transform(), *pistol->thirdPersonWeaponInfo.keepPosition), 0.001f);
    EXPECT_LT(distance(rifle->transform(), *rifle->thirdPersonWeaponInfo.keepPosition), 0.001f);
    EXPECT_TRUE(weapons->isUsingDualWeaponsPreviously());
    const int rifleHeld = rifleGun->getWeaponClipSize();
    // Half a second would be long enough for the automatic rifle to fire again if its trigger were
    // still held.
    step(30);
    EXPECT_EQ(rifleGun->getWeaponClipSize(), rifleHeld);  // no round fired during the action

    // And as it ends.
    weapons->checkIfDrawWeaponWithAnimationAfterAction();
    weapons->checkIfDrawSingleOrDualWeapon();
    settle();
    expectPairDrawn();
    EXPECT_FALSE(weapons->isUsingDualWeaponsPreviously());
    // Both hands fire again (aimed, so the press does not wait for the aim).
    weapons->setAimWeaponState(true);
    step(30);
    const int pistolBefore = pistolGun->getWeaponClipSize();
    weapons->inputPressShootRightWeapon();
    step(1);
    weapons->inputReleaseShootRightWeapon();
    EXPECT_EQ(pistolGun->getWeaponClipSize(), pistolBefore - 1);
}

TEST_F(DualWield, ADrawAfterAnActionWaitsForTheDrawAnimationWithWeaponInputOff) {
    buildPair();
    pistol->thirdPersonWeaponInfo.useDrawKeepWeaponAnimation = true;
    drawAndWait();
    weapons->checkIfDisableCurrentWeapon();
    ASSERT_FALSE(pistol->carryingWeapon);

    // This call comes first because it sets the flag for the wait; the draw call after it then
    // switches weapon input off until the wait is over.
    weapons->checkIfDrawWeaponWithAnimationAfterAction();
    EXPECT_TRUE(weapons->activateWaitOnDrawWeaponWithAnimationOnThirdPerson);
    weapons->checkIfDrawSingleOrDualWeapon();
    EXPECT_FALSE(weapons->generalWeaponsInputActive);
    step(30);  // 0.5 s
    EXPECT_FALSE(weapons->carryingWeaponInThirdPerson);
    EXPECT_FALSE(weapons->generalWeaponsInputActive);
    // The wait is bracketed: after 30 frames, 0.5 s, it is still running, and after 42 frames, 0.7
    // s, it has ended with input back on.
    step(12);
    EXPECT_TRUE(weapons->generalWeaponsInputActive);
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
    settle();
    EXPECT_TRUE(pistol->carryingWeapon);
}

TEST_F(DualWield, ThePutAwayInputHolstersBothWeaponsOfAPair) {
    drawPair();
    weapons->drawOrKeepWeaponInput();
    settle();
    expectNothingDrawn();
    // The right weapon is the one selected afterwards, still half of the pair: drawing it
    // draws the pair.
    EXPECT_EQ(weapons->currentIKWeapon.get(), pistol);
    weapons->inputDrawWeapon();
    settle();
    expectPairDrawn();
}

TEST_F(DualWield, TheNextWeaponWhileAPairIsDrawnPutsThePairAwayAndDrawsThatWeaponAlone) {
    buildPair();
    IKWeaponSystem& carbine =
        content::addFireWeapon(*weapons, *weapons->weaponsParent, *pistol->holsterParent,
                               {"Carbine", 3, 20, 40, false, 15, 0.2f, false, 1.5f, 0});
    // The carbine was added after build(), so the manager's awake() is run again before the weapon
    // is used.
    weapons->awake();
    // The slot count has to reach the carbine's key 3. The next-weapon input then goes from the
    // pair to 3, and from 3 round to the pistol's 1.
    weapons->weaponsSlotsAmount = 3;
    step(1);
    weapons->changeDualWeapons("Pistol", "Rifle");
    settle();
    ASSERT_TRUE(weapons->usingDualWeapon);

    // The pair's keys are 1 and 2: next goes to the carbine's 3.
    weapons->inputNextWeapon();
    settle();
    EXPECT_FALSE(weapons->usingDualWeapon);
    EXPECT_EQ(weapons->currentIKWeapon.get(), &carbine);
    EXPECT_EQ(weapons->currentWeaponName, "Carbine");
    EXPECT_TRUE(carbine.carryingWeapon);
    EXPECT_FALSE(pistol->carryingWeapon || rifle->carryingWeapon);
    EXPECT_FALSE(pistol->currentWeapon || rifle->currentWeapon);
    // Neither weapon is in use as a pair any more, but the pairing survives, unlike after drawing
    // one hand alone; the second next-weapon input relies on it.
    EXPECT_FALSE(pistol->isUsingDualWeapon() || rifle->isUsingDualWeapon());
    EXPECT_LT(distance(carbine.transform(), *carbine.thirdPersonWeaponInfo.walkPosition), 0.011f);

    // Next again reaches the pistol, still half of the pair: the pair comes back.
    weapons->inputNextWeapon();
    settle();
    EXPECT_FALSE(carbine.carryingWeapon);
    expectPairDrawn();
}

TEST_F(DualWield, HidingTheWeaponsInTheHandsHidesBothOfAPair) {
    drawPair();
    // Reads both meshes anew at every call, the pistol first, so one comparison covers the pair.
    auto shown = [&] {
        return std::vector<bool>{pistolGun->weaponSettings.weaponMesh->activeSelf(),
                                 rifleGun->weaponSettings.weaponMesh->activeSelf()};
    };
    // The parentheses matter: they build two elements that are both true, where braces would list
    // the elements themselves.
    ASSERT_EQ(shown(), std::vector<bool>(2, true));
    weapons->enableOrDisableCurrentWeaponsMesh(false);
    EXPECT_EQ(shown(), std::vector<bool>(2, false));
    weapons->enableOrDisableCurrentWeaponsMesh(true);
    EXPECT_EQ(shown(), std::vector<bool>(2, true));
}

TEST_F(DualWield, BothWeaponsOfAPairAimAndStopTogether) {
    drawPair();
    weapons->aimCurrentWeapon(true);
    // Both weapons and both guns must be aiming straight after the call, before any frame has run.
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    EXPECT_TRUE(pistol->aiming && rifle->aiming);
    EXPECT_TRUE(pistolGun->isAimingWeapon() && rifleGun->isAimingWeapon());
    step(30);
    weapons->aimCurrentWeapon(false);
    EXPECT_FALSE(pistol->aiming || rifle->aiming);
    EXPECT_FALSE(pistolGun->isAimingWeapon() || rifleGun->isAimingWeapon());
}

}  // namespace

namespace {

// Keeps the helpers but points `rifle` at another weapon. `rifleGun` stays with the first rifle,
// so helpers that read it do not describe this pair.
class DualWieldLeftHalf : public DualWield {};

TEST_F(DualWieldLeftHalf, ThePutAwayOfAPairFormedByItsLeftHalfDrawsTheRightWeaponAlone) {
    buildPair();
    step(1);
    // From here on `rifle` is the Twin with key 3, so settle() waits for it as the left weapon.
    // Its left-hand pose has to be set again below, since buildPair() gave it to the first rifle.
    rifle = &content::addFireWeapon(*weapons, *weapons->weaponsParent, *pistol->holsterParent,
                                    {"Twin", 3, 12, 30, false, 20, 0.25f, false, 1.2f, 0});
    weapons->awake();
    weapons->weaponsSlotsAmount = 3;
    rifle->thirdPersonWeaponInfo.leftHandDualWeaponInfo.walkPosition = leftPose;
    step(1);
    // The link is set on the left half alone, so the pair must form from that side with the pistol
    // still ending up in the right hand.
    rifle->setWeaponConfiguredAsDualWeaponState(true, "Pistol");
    rifle->usingRightHandDualWeapon = false;
    // Selecting with false makes the Twin current without drawing it; the draw input below does
    // that.
    weapons->selectWeaponByName("Twin", false);
    settle();
    weapons->inputDrawWeapon();
    settle();
    ASSERT_TRUE(weapons->usingDualWeapon);
    ASSERT_EQ(weapons->currentRightIKWeapon.get(), pistol);
    ASSERT_EQ(weapons->currentLeftIkWeapon.get(), rifle);
    weapons->inputAimWeapon();
    step(30);
    weapons->inputPressShootRightWeapon();
    step(1);
    weapons->inputReleaseShootRightWeapon();
    step(10);
    weapons->inputPressShootLeftWeapon();
    step(1);
    weapons->inputReleaseShootLeftWeapon();
    step(10);
    // The same input that raised the aim now lowers it.
    weapons->inputAimWeapon();
    // Refused while the pair still lowers its aim, then taken.
    weapons->inputKeepDualWeapons();
    EXPECT_TRUE(weapons->usingDualWeapon);
    // The request is repeated after every frame, for at most one second, until the manager accepts
    // it and the pair flag drops.
    for (int i = 0; i < 60 && weapons->usingDualWeapon; ++i) {
        step(1);
        weapons->inputKeepDualWeapons();
    }
    settle();
    EXPECT_FALSE(weapons->changingWeapon);
    EXPECT_FALSE(weapons->usingDualWeapon);
    EXPECT_FALSE(rifle->carryingWeapon);
    // This input leaves the right weapon in the hand, whereas drawOrKeepWeaponInput() empties
    // both.
    EXPECT_TRUE(pistol->carryingWeapon);
    EXPECT_EQ(weapons->currentIKWeapon.get(), pistol);
}

}  // namespace
