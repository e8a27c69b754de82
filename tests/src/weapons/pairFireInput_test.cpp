// The fire input of a pair held one in each hand, the shots of either hand, free fire and its
// timeout, and aim requests from other components.
#include <gtest/gtest.h>

#include "src/character/controller/playerController.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

// Shared set-up for tests that fire a drawn pair. It also serves tests with a single weapon, which
// call build() and addBody() themselves instead of drawPair().
class PairFire : public WeaponScene {
  protected:
    playerController* body = nullptr;

    // Needs build() first, because it hands the body to the weapons manager. The controller is
    // disabled, so its own updates do not run and the ground state has to be set by hand.
    void addBody() {
        engine::SceneObject& b = object("Body");
        body = &b.addComponent<playerController>();
        body->setEnabled(false);
        body->playerOnGround = true;
        weapons->playerControllerManager = body;
    }
    // Steps until the change is over and neither weapon moves. The current weapon is tested for
    // null before its movement is read. After 900 steps it gives up without reporting anything, so
    // callers check the result themselves.
    void settle() {
        auto busy = [this] {
            return weapons->changingWeapon || pistol->moving || rifle->moving ||
                   (weapons->currentIKWeapon && weapons->currentIKWeapon->moving);
        };
        for (int i = 0; i < 900 && busy(); ++i) step(1);
    }
    // The pistol in the right hand, the rifle (automatic) in the left; fire aims by itself.
    void drawPair() {
        build();
        addBody();
        weapons->canFireWeaponsWithoutAiming = true;
        weapons->changeDualWeapons("Pistol", "Rifle");
        settle();
        ASSERT_TRUE(weapons->usingDualWeapon);
        ASSERT_TRUE(pistol->carryingWeapon && rifle->carryingWeapon);
    }
    // The end time is fixed before the loop, so the wait stops at the first step that reaches or
    // passes it.
    void waitSeconds(float seconds) {
        const float end = now() + seconds;
        while (now() < end) step(1);
    }
};

TEST_F(PairFire, AOneHandReleaseLeavesTheControllersFreeFireFlagUntilTheTimeoutEndsIt) {
    drawPair();
    weapons->inputPressShootRightWeapon();
    // Firing a drawn pair in third person aims it.
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    EXPECT_TRUE(weapons->usingFreeFireMode);
    EXPECT_TRUE(body->usingFreeFireMode);
    step(1);
    weapons->inputReleaseShootRightWeapon();
    // The release clears the manager's own flag while the controller's stays set, and
    // isUsingFreeFireMode() still answers true below. The two flags are therefore not
    // interchangeable.
    EXPECT_FALSE(weapons->usingFreeFireMode);
    EXPECT_TRUE(body->usingFreeFireMode);
    // The timeout is marked in the manager only.
    EXPECT_TRUE(weapons->checkToKeepWeaponAfterAimingWeaponFromShooting);
    EXPECT_FALSE(body->isCheckToKeepWeaponAfterAimingWeaponFromShooting());
    EXPECT_TRUE(weapons->isUsingFreeFireMode());

    // The two waits bracket the timeout: the aim still holds half a second after the release and
    // is gone after a full second.
    waitSeconds(0.5f);
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    waitSeconds(0.5f);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
    EXPECT_FALSE(body->usingFreeFireMode);
    EXPECT_FALSE(weapons->isUsingFreeFireMode());
}

TEST_F(PairFire, WithOneInputTheLeftInputFiresBothHandsAndTheRightInputNothing) {
    drawPair();
    weapons->setAimWeaponState(true);
    step(30);
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    weapons->shootDualWeaponsWithSingleInputEnabled = true;
    // Both counts are taken before any shot, so the checks compare differences and do not depend
    // on the magazine sizes.
    const int pistolFull = pistolGun->getWeaponClipSize();
    const int rifleFull = rifleGun->getWeaponClipSize();
    weapons->inputPressShootRightWeapon();
    step(2);
    weapons->inputReleaseShootRightWeapon();
    EXPECT_EQ(pistolGun->getWeaponClipSize(), pistolFull);

    weapons->inputPressShootLeftWeapon();
    // The pistol fires on the press; the automatic rifle on the hold steps.
    EXPECT_EQ(pistolGun->getWeaponClipSize(), pistolFull - 1);
    step(10);
    weapons->inputReleaseShootLeftWeapon();
    // How many rounds the rifle spends in ten steps depends on its fire rate, so only a drop is
    // required. The pistol must stay at exactly one round less, however long the input is held.
    EXPECT_LT(rifleGun->getWeaponClipSize(), rifleFull);
    EXPECT_EQ(pistolGun->getWeaponClipSize(), pistolFull - 1);
}

TEST_F(PairFire, AHandsShotShowsAHiddenCursorAndStampsTheFireTime) {
    drawPair();
    engine::SceneObject& cursor = object("Weapon Cursor");
    cursor.setActive(false);
    weapons->weaponCursor = &cursor;
    rifle->setCursorHiddenState(true);
    // Puts time between the draw and the shot, so a fire time left from earlier would be smaller
    // than the one read next.
    waitSeconds(0.2f);
    const float before = now();
    weapons->shootDualWeapon(true, false, false);
    EXPECT_FALSE(rifle->isCursorHidden());
    EXPECT_TRUE(cursor.activeSelf());
    // No step runs between reading the clock and firing, so the stamp may equal that reading;
    // hence "at least" and not "greater".
    EXPECT_GE(weapons->lastTimeFired, before);
    EXPECT_TRUE(weapons->shootingLeftWeapon);
    EXPECT_FALSE(weapons->shootingRightWeapon);
    weapons->shootDualWeapon(false, false, true);
    // The second call, with only its last argument true, ends the left hand's shooting that the
    // first call began.
    EXPECT_FALSE(weapons->shootingLeftWeapon);
}

TEST_F(PairFire, AHandThatStartsReloadingLetsGoUntilFireIsPressedAgain) {
    drawPair();
    weapons->inputPressShootLeftWeapon();
    step(10);
    // The clip has to be short of full before the reload, which also shows that the held input was
    // firing.
    ASSERT_LT(rifleGun->getWeaponClipSize(), rifleGun->getMagazineSize());
    rifleGun->manualReload();
    ASSERT_TRUE(rifleGun->isWeaponReloading());
    for (int i = 0; i < 600 && rifleGun->isWeaponReloading(); ++i) step(1);
    ASSERT_FALSE(rifleGun->isWeaponReloading());
    const int reloaded = rifleGun->getWeaponClipSize();
    // Twice as many steps as the burst that emptied part of the clip, so a hand that was still
    // firing would show a lower count.
    step(20);
    // Still held, but the hand no longer fires.
    EXPECT_EQ(rifleGun->getWeaponClipSize(), reloaded);
    weapons->inputReleaseShootLeftWeapon();
    weapons->inputPressShootLeftWeapon();
    step(10);
    EXPECT_LT(rifleGun->getWeaponClipSize(), reloaded);
}

// None of these tests draws a pair; the class is derived for the body and the timed waits.
class OutsideAim : public PairFire {};

TEST_F(OutsideAim, AnAimRequestCountsAsTheAimInput) {
    build();
    drawAndWait();
    weapons->setAimWeaponState(true);
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    EXPECT_TRUE(weapons->isAimModeInputPressed());
    weapons->setAimWeaponState(false);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
    EXPECT_FALSE(weapons->isAimModeInputPressed());
}

TEST_F(OutsideAim, WithNothingDrawnAnAimRequestQuickDrawsOnlyWhereTheWeaponsAllowIt) {
    build();
    weapons->setAimWeaponState(true);
    EXPECT_FALSE(weapons->carryingWeaponInThirdPerson);
    EXPECT_FALSE(weapons->aimingInThirdPerson);

    // The same request is repeated with one setting changed, so the setting alone accounts for the
    // different result. Drawn and aimed both hold straight after the call, without a step.
    weapons->drawAndAimWeaponIfFireButtonPressed = true;
    weapons->setAimWeaponState(true);
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
    EXPECT_TRUE(weapons->aimingInThirdPerson);
}

TEST_F(OutsideAim, WhileFireIsHeldInFreeFireARequestToStopKeepsTheAim) {
    build();
    addBody();
    weapons->canFireWeaponsWithoutAiming = true;
    drawAndWait();
    press();
    ASSERT_TRUE(weapons->usingFreeFireMode);
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    // Fire is still held here, so the request is refused. The identical call after the release
    // ends the aim at once, with no step in which the timeout could have done it.
    weapons->setAimWeaponState(false);
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    release();
    // After the release the request ends the aim.
    weapons->setAimWeaponState(false);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
}

TEST_F(OutsideAim, TheFreeFireTimeoutWaitsForAReloadWithAnimation) {
    build();
    addBody();
    weapons->canFireWeaponsWithoutAiming = true;
    drawAndWait();
    press();
    step(1);
    release();
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    weapons->setReloadingWithAnimationActiveState(true);
    // Longer than the full second within which the timeout ends the aim in the pair test, so an
    // aim that survives this wait is being kept by the reload. Once the reload state is cleared,
    // one more second is enough to end it.
    waitSeconds(1.5f);
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    weapons->setReloadingWithAnimationActiveState(false);
    waitSeconds(1.0f);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
}

}  // namespace
