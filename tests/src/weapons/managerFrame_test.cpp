// The weapons manager's frame update: a busy character, the air aim stop, touch
// swipes, the requests of a computer-run character and the animator ids a drawn weapon hands to
// the character's controller.
#include <gtest/gtest.h>

#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

// The router stays null until a test calls addRouter(), so tests without touch or key input run
// the manager without one. scripted() reaches the input system's current scripted device, through
// which a test plays finger and mouse events.
class ManagerFrame : public WeaponScene {
  protected:
    playerInputManager* router = nullptr;
    engine::ScriptedInput& scripted() { return engine::InputSystem::current()->scripted(); }
    // Needs build() first, because it uses both hero and weapons. The manager is given the same
    // router the test keeps, so a flag set on it later, such as usingTouchControls, applies to the
    // manager too.
    void addRouter() {
        router = &hero->addComponent<playerInputManager>();
        weapons->playerInput = router;
    }
};

TEST_F(ManagerFrame, ABusyCharacterNeverDrawsItsStartWeaponAndTakesNoWeaponInput) {
    playerController* motor = nullptr;
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "using a device" : "free");
        // The start-weapon options and the busy flag are set inside build's callback so that they
        // are in place before the manager's first frame, when the start weapon is dealt with.
        build([&](playerWeaponSystem&, playerWeaponSystem&) {
            weapons->startGameWithCurrentWeapon = true;
            weapons->startWithFirstWeaponAvailable = true;
            motor = &hero->addComponent<playerController>();
            motor->usingDevice = busy;
            weapons->playerControllerManager = motor;
        });
        // A few frames in which a free character begins to draw its start weapon; a busy one must
        // still have empty hands after them.
        step(5);
        EXPECT_EQ(weapons->isUsingWeapons(), !busy);
        EXPECT_EQ(weapons->playerCurrentlyBusy, busy);
        if (busy) {
            weapons->inputDrawWeapon();
            step(5);
            EXPECT_FALSE(weapons->isUsingWeapons());
            // Free again, the start weapon stays holstered: the choice was made.
            motor->usingDevice = false;
            step(5);
            EXPECT_FALSE(weapons->playerCurrentlyBusy);
            EXPECT_FALSE(weapons->isUsingWeapons());
        }
        // Each round builds its own character in the same test, so the finished one is switched
        // off to keep it from updating alongside the next.
        hero->setActive(false);
    }
}

TEST_F(ManagerFrame, ACarriedPhysicalObjectKeepsTheHandsOffTheWeapons) {
    build();
    weapons->setCarryingPhysicalObjectState(true);
    // The busy state is worked out in the frame update, so a frame follows each change of the
    // carrying flag. Without the second one, the draw below could still meet the old busy state.
    step(1);
    EXPECT_TRUE(weapons->playerCurrentlyBusy);
    weapons->inputDrawWeapon();
    step(5);
    EXPECT_FALSE(weapons->isUsingWeapons());
    weapons->setCarryingPhysicalObjectState(false);
    step(1);
    drawAndWait();
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());
}

TEST_F(ManagerFrame, LeavingTheGroundEndsAThirdPersonAimWhereAirAimIsNotAllowed) {
    for (bool stopInAir : {false, true}) {
        SCOPED_TRACE(stopInAir ? "stops in the air" : "keeps the aim");
        build();
        weapons->stopAimingOnAirThirdPerson = stopInAir;
        drawAndAim();
        ASSERT_TRUE(weapons->aimingInThirdPerson);
        // Air aiming is forbidden in both rounds, and only after the aim has been reached. The
        // rounds differ in stopAimingOnAirThirdPerson alone, which shows that the ban by itself
        // does not end an aim already held.
        weapons->canAimOnAirThirdPerson = false;
        weapons->playerOnGround = false;
        step(1);
        EXPECT_EQ(weapons->aimingInThirdPerson, !stopInAir);
        hero->setActive(false);
    }
}

TEST_F(ManagerFrame, ADrawnWeaponIsHolsteredByItselfAfterItsDelayUnlessAimed) {
    for (bool aimed : {false, true}) {
        SCOPED_TRACE(aimed ? "aimed" : "only drawn");
        build();
        weapons->keepWeaponAfterDelayThirdPerson = true;
        weapons->keepWeaponDelay = 5;
        if (aimed)
            drawAndAim();
        else
            drawAndWait();
        // The delay counts from the manager's own stamp of last use, read once the draw or aim is
        // over. The two waits bracket the 5 s limit: at 4.9 s the weapon must still be out, at 5.2
        // s only an aimed one may be.
        const float lastUse = weapons->lastTimeWeaponUsed;
        while (now() < lastUse + 4.9f) step(1);
        EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
        while (now() < lastUse + 5.2f) step(1);
        EXPECT_EQ(weapons->carryingWeaponInThirdPerson, aimed);
        EXPECT_EQ(weapons->aimingInThirdPerson, aimed);
        hero->setActive(false);
    }
}

TEST_F(ManagerFrame, ASwipeLongerThanTheLimitChangesWeapons) {
    build();
    addRouter();
    router->usingTouchControls = true;
    weapons->minSwipeDist = 50;
    drawAndWait();
    // Press, move and release each get their own frame, so the manager can see where the finger
    // started and where it ended. With dx = 80 the finger goes from x = 100 to x = 180, 80 against
    // a limit of 50.
    auto swipe = [&](float dx) {
        scripted().moveMouse({100, 100});
        scripted().pressMouseButton(0);
        // Repeated for every swipe, because the release clears the pressed state again, as the
        // check after the first swipe shows.
        weapons->setTouchingMenuPanelState(true);
        step(1);
        scripted().moveMouse({100 + dx, 100});
        step(1);
        scripted().releaseMouseButton(0);
        step(1);
    };
    swipe(50);  // exactly the limit: not a swipe
    EXPECT_FALSE(weapons->changingWeapon);
    EXPECT_TRUE(pistol->currentWeapon);
    EXPECT_FALSE(weapons->fingerPressingTouchPanel);
    swipe(80);  // to the right: the previous weapon
    // The pistol is first in the list, so stepping back from it wraps round to the rifle. The
    // change may be running or already past the selection, hence either state passes.
    EXPECT_TRUE(weapons->changingWeapon || rifle->currentWeapon);
    // The rifle can still be on its way to the hand when the change itself is over, so both are
    // waited for. The frame limit turns a stuck change into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 600 && (weapons->changingWeapon || rifle->moving); ++i) step(1);
    EXPECT_TRUE(rifle->currentWeapon);
    EXPECT_TRUE(rifle->carryingWeapon);
}

TEST_F(ManagerFrame, AComputerRunCharacterKeepsCallingTheAimToggleUntilItAims) {
    build();
    weapons->setUsedByAIState(true);
    weapons->drawCurrentWeaponWhenItIsReady(true);
    for (int i = 0; i < 300 && !weapons->isPlayerCarringWeapon(); ++i) step(1);
    EXPECT_FALSE(weapons->drawWeaponRequested);
    // An aim request clears a pending stop-aim request and the other way round.
    weapons->stopAimCurrentWeaponWhenItIsReady(true);
    weapons->aimCurrentWeaponWhenItIsReady(true);
    EXPECT_FALSE(weapons->stopAimWeaponRequested);
    // In the air, where aiming is not allowed, the aim input is refused; the request waits.
    weapons->canAimOnAirThirdPerson = false;
    weapons->playerOnGround = false;
    step(3);
    EXPECT_TRUE(weapons->aimWeaponRequested);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
    weapons->playerOnGround = true;
    step(30);
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    // The aim input is a toggle, so the request has to drop once the aim is reached; another call
    // would end the aim again.
    EXPECT_FALSE(weapons->aimWeaponRequested);
    weapons->stopAimCurrentWeaponWhenItIsReady(true);
    EXPECT_FALSE(weapons->aimWeaponRequested);
    step(30);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
    EXPECT_FALSE(weapons->stopAimWeaponRequested);
}

TEST_F(ManagerFrame, ADrawnWeaponsAnimatorIdsReachTheController) {
    build([](playerWeaponSystem&, playerWeaponSystem&) {});
    auto& motor = hero->addComponent<playerController>();
    weapons->playerControllerManager = &motor;
    pistol->setNewAnimatorWeaponID = true;
    // The two ids differ, 3 and 2, so that handing one over in place of the other would show.
    pistol->newAnimatorWeaponID = 3;
    pistol->setNewAnimatorCrouchID = true;
    pistol->newAnimatorCrouchID = 2;
    drawAndWait();
    EXPECT_EQ(motor.currentWeaponID, 3);
    EXPECT_TRUE(motor.usingNewWeaponID);
    EXPECT_EQ(motor.currentCrouchID, 2);
    // The draw input also holsters: with the weapon already out, the same call puts it away and
    // the controller's ids return to 0.
    weapons->inputDrawWeapon();
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    EXPECT_EQ(motor.currentWeaponID, 0);
    EXPECT_FALSE(motor.usingNewWeaponID);
    EXPECT_EQ(motor.currentCrouchID, 0);
}

TEST_F(ManagerFrame, ADrawnWeaponsPivotTurnsToFaceBackWhenThePivotTurnIsOn) {
    build();
    engine::Transform& pivot = object("Pivot", &pistol->transform()).transform();
    pistol->thirdPersonWeaponInfo.weaponPivotPoint = &pivot;
    drawAndWait();
    // The pivot starts unturned, 180 degrees from this rotation. An angle above 90 therefore means
    // it is not yet halfway round, and one below 1 that it has arrived.
    const engine::Quaternion back = engine::Quaternion::angleAxis(-180, engine::Vector3::up());
    step(30);
    EXPECT_GT(engine::Quaternion::angle(pivot.localRotation(), back), 90);  // off by default
    weapons->pivotPointRotationActive = true;
    // Set before the next frame runs, so the pivot gets no frame in which to begin its turn.
    weapons->checkToKeepWeaponAfterAimingWeaponFromShooting = true;
    step(30);
    EXPECT_GT(engine::Quaternion::angle(pivot.localRotation(), back), 90);  // held by free fire
    weapons->checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    step(300);
    EXPECT_LT(engine::Quaternion::angle(pivot.localRotation(), back), 1);
}

}  // namespace
