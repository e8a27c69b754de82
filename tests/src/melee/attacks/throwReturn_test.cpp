// Throwing the held melee weapon and calling it back: it sticks in a wall (or drops where a
// surface says so), lands after its time in the air when it hits nothing, strikes a living
// target, deals the pull-out damage once when recalled, is caught within the return's time,
// and, held over two targets, flies through both before it comes back by itself.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"
#include "tests/src/melee/meleeScene.h"

// The tests drive the runner's input calls and then step frames until the thrower's flags change.
// The runner starts a throw, a hold or a recall, the thrower tracks the flight, and the sword
// carries the speeds, delays and damage. SetUp gives plain defaults, and each test overrides only
// the sword or thrower settings it is about.
class ThrowReturn : public MeleeScene {
  protected:
    meleeCombatThrowReturnWeaponSystem* thrower = nullptr;
    grabPhysicalObjectMeleeAttackSystem* sword = nullptr;
    engine::Transform* camera = nullptr;

    // The hero armed with a throwable sword; the camera looks along +Z from head height.
    void SetUp() override {
        makeHero();
        engine::SceneObject& eye = object("Camera", &hero->transform());
        eye.transform().setLocalPosition({0, 1.2f, 0});
        camera = &eye.transform();
        thrower = &hero->addComponent<meleeCombatThrowReturnWeaponSystem>();
        thrower->mainCameraTransform = camera;
        thrower->throwObjectsForceMode = engine::ForceMode::VelocityChange;
        // Stamina costs are off for both directions, so no throw or recall here depends on a
        // meter.
        thrower->useStaminaOnThrowObjectEnabled = false;
        thrower->useStaminaOnReturnObjectEnabled = false;
        runner->useThrowReturnMeleeWeaponSystemEnabled = true;
        runner->mainMeleeCombatThrowReturnWeaponSystem = thrower;
        sword = &makeSword({attack("Regular", 10, 0.6f, 0.1f, 0.4f)});
        sword->canThrowObject = true;
        sword->canReturnObject = true;
        sword->throwSpeed = 10;
        sword->returnSpeed = 20;
        sword->resetObjectRotationSpeed = 20;
        sword->useSplineForReturn = false;
        // At 60 frames a second this is three frames between the input and the release. The
        // empty-space test adds the same 0.05 s to its expected flight time.
        sword->delayToThrowObject = 0.05f;
        sword->maxTimeOnAirIfNoSurfaceFound = 1.5f;
        sword->capsuleCastRadius = 0.2f;
        sword->capsuleCastDistance = 0.4f;
        // Damage along the way back is off, so the pull-out damage test sees only the hit dealt at
        // the recall.
        sword->applyDamageOnObjectReturnPath = false;
        engine::Transform* blade = nullptr;
        // The loop keeps the last child, so a child added to the sword after the blade would
        // become the origin of the surface check.
        for (engine::Transform* child : sword->transform().children()) blade = child;
        sword->raycastCheckTransfrom = blade;
        // Arming comes last, so the sword is fully configured by the time the runner takes it up.
        arm(*sword);
    }

    // The box is centred on the given point and 0.4 m thick, so a wall at z = 8 has its near face
    // at 7.8.
    engine::SceneObject& wall(engine::Vector3 at) {
        engine::SceneObject& w = object("Wall");
        w.transform().setPosition(at);
        w.addComponent<engine::BoxCollider>(engine::Vector3(6, 4, 0.4f));
        return w;
    }

    // Runs frames until the condition holds or `seconds` pass; the seconds taken.
    template <typename F>
    float runUntil(F done, float seconds) {
        // The condition is tested before each step, so one that already holds returns 0 without
        // running a frame. A time-out returns normally too, which is why callers check the
        // condition again afterwards.
        const float from = now();
        while (!done() && now() < from + seconds) step(1);
        return now() - from;
    }

    engine::Rigidbody& body() { return *sword->sceneObject().getComponent<engine::Rigidbody>(); }
};

TEST_F(ThrowReturn, AThrowSticksInAWallAndARecallBringsItBackToTheHand) {
    wall({0, 1.2f, 8});
    // The parent is noted before the throw, so the end of the test can tell that the sword came
    // back to the same hand.
    engine::Transform* hand = sword->transform().parent();
    runner->inputThrowOrReturnObject();
    // The thrower, the runner and the sword each keep their own thrown flag. A throw has to set
    // all three, and a catch has to clear them all.
    EXPECT_TRUE(thrower->objectThrown);
    EXPECT_TRUE(runner->objectThrown);
    EXPECT_TRUE(sword->isObjectThrown());
    runUntil([&] { return thrower->surfaceDetected; }, 2);
    ASSERT_TRUE(thrower->surfaceDetected);
    EXPECT_TRUE(thrower->isAttachedToSurface);
    // A kinematic body is not moved by gravity or contacts, which keeps the stuck sword in place.
    EXPECT_TRUE(body().isKinematic());
    EXPECT_TRUE(body().freezeRotation());
    EXPECT_GT(sword->transform().position().z, 6);
    // An attack with the weapon away is refused.
    runner->inputActivateAttack();
    EXPECT_FALSE(runner->attackInProcess);

    runner->inputThrowOrReturnObject();
    // Either flag satisfies this check; the wait that follows is what shows the recall running to
    // its end.
    EXPECT_TRUE(thrower->returningThrownObject || thrower->objectThrown);
    runUntil([&] { return !thrower->objectThrown; }, 3);
    EXPECT_FALSE(thrower->objectThrown);
    EXPECT_FALSE(runner->objectThrown);
    EXPECT_FALSE(sword->isObjectThrown());
    EXPECT_FALSE(thrower->returningThrownObject);
    EXPECT_EQ(sword->transform().parent(), hand);
    EXPECT_NEAR(sword->transform().localPosition().magnitude(), 0, 0.01f);
}

TEST_F(ThrowReturn, ASurfaceThatRefusesTheWeaponLetsItDrop) {
    auto& info = wall({0, 1.2f, 8}).addComponent<meleeAttackSurfaceInfo>();
    // The first flag says that the surface decides about sticking, and the second gives its
    // answer, here a refusal. The hit is still reported as a detected surface, but the body stays
    // dynamic and falls.
    info.setAttachMeleeWeaponOnSurfaceValue = true;
    info.attachMeleeWeaponOnSurfaceValue = false;
    runner->inputThrowOrReturnObject();
    runUntil([&] { return thrower->surfaceDetected; }, 2);
    ASSERT_TRUE(thrower->surfaceDetected);
    EXPECT_FALSE(thrower->isAttachedToSurface);
    EXPECT_FALSE(body().isKinematic());
    EXPECT_TRUE(body().useGravity());
}

TEST_F(ThrowReturn, AThrowIntoEmptySpaceLandsAfterItsTimeInTheAirAndCanBeRecalled) {
    runner->inputThrowOrReturnObject();
    // Refused while it flies.
    step(20);
    // The same input throws or recalls depending on the state, and during the flight it does
    // neither.
    runner->inputThrowOrReturnObject();
    EXPECT_FALSE(thrower->returningThrownObject);
    const float flown = runUntil([&] { return thrower->surfaceNotFound; }, 3);
    EXPECT_TRUE(thrower->surfaceNotFound);
    // The 1.5 s limit counts from the release, 0.05 s after the input, and 20 frames have already
    // passed: 1.5 - 0.333 + 0.05 is about 1.22 s.
    EXPECT_NEAR(flown, 1.5f - 20 * frame + 0.05f, 0.1f);
    EXPECT_FALSE(thrower->surfaceDetected);
    runner->inputThrowOrReturnObject();
    runUntil([&] { return !thrower->objectThrown; }, 4);
    EXPECT_FALSE(thrower->objectThrown);
}

TEST_F(ThrowReturn, ALivingTargetTakesTheThrowDamageAndThePullOutDamageOnce) {
    sword->damageOnSurfaceDetectedOnThrow = 30;
    sword->applyDamageOnSurfaceDetectedOnReturn = true;
    sword->damageOnSurfaceDetectedOnReturn = 7;
    thrower->generalDamageMultiplierOnObjectReturn = 2;
    health& bandit = target("Bandit", {0, 0, 6});
    runner->inputThrowOrReturnObject();
    runUntil([&] { return thrower->surfaceDetected; }, 2);
    ASSERT_TRUE(thrower->surfaceDetected);
    EXPECT_FLOAT_EQ(bandit.healthAmount, 70);
    EXPECT_TRUE(thrower->isAttachedToSurface);
    // The bandit's health takes one hit per weapon within 0.3 s: the recall comes later.
    step(30);
    runner->inputThrowOrReturnObject();
    runUntil([&] { return !thrower->objectThrown; }, 3);
    EXPECT_FALSE(thrower->objectThrown);
    // The recall costs 7 x 2 = 14, so the 70 left after the throw becomes 56. A second pull-out
    // hit would show as 42.
    EXPECT_FLOAT_EQ(bandit.healthAmount, 56);
}

TEST_F(ThrowReturn, AReturnFromTenMetresIsCaughtWithinItsDurationAndTwoSeconds) {
    wall({0, 1.2f, 10.5f});
    runner->inputThrowOrReturnObject();
    runUntil([&] { return thrower->surfaceDetected; }, 3);
    ASSERT_TRUE(thrower->surfaceDetected);
    // The hero walks away while the weapon comes back: it is caught by time at the latest.
    runner->inputThrowOrReturnObject();
    const float taken = runUntil(
        [&] {
            // The condition doubles as the hero's walk, since it runs once before every step. At
            // 0.2 m a frame he retreats at 12 m/s, slower than the sword's return speed of 20.
            hero->transform().setPosition(hero->transform().position() +
                                          engine::Vector3(0, 0, -0.2f));
            return !thrower->objectThrown;
        },
        5);
    EXPECT_FALSE(thrower->objectThrown);
    // Ten metres at a return speed of 20 take 0.5 s; two seconds of allowance and 0.1 s of slack
    // follow. The 5 s cap on the wait lies above this limit, so a sword that is never caught fails
    // here.
    EXPECT_LT(taken, 0.5f + 2 + 0.1f);
}

TEST_F(ThrowReturn, CancellingAnAttackBeforeTheFlightPutsTheThrowBack) {
    sword->delayToThrowObject = 0;  // the flight waits for the throw animation's call
    runner->inputThrowOrReturnObject();
    step(2);
    // The thrown flag goes up with the input, before the sword leaves the hand, so on its own it
    // does not mean that the sword is flying.
    EXPECT_TRUE(thrower->objectThrown);
    EXPECT_FALSE(thrower->isContinueObjecThrowActivated());
    runner->disableCurrentAttackInProcess();
    EXPECT_FALSE(thrower->objectThrown);
    EXPECT_FALSE(sword->isObjectThrown());
}

TEST_F(ThrowReturn, HoldingOverTwoTargetsFliesThroughBothAndComesBackByItself) {
    sword->holdToThrowObjectEnabled = true;
    sword->locateObjectstToTrackOnHoldEnabled = true;
    sword->layerToLocateObjectsToTrack = LayerMask(~0);
    sword->maxRaycastDistanceToLocateObjectToTrack = 30;
    sword->followObjectOnThrowMeleeWeaponSpeed = 15;
    // With the throw damage at zero, the sword's ordinary hit of 10 is the only source of loss, so
    // each target should end at 90 after exactly one hit.
    sword->damageOnSurfaceDetectedOnThrow = 0;
    sword->getMainHitCombat()->hitDamage = 10;
    health& left = target("Left", {-3, 0, 8});
    health& right = target("Right", {3, 0, 8});
    camera->lookAt(engine::Vector3(-3, 0.9f, 8));
    runner->inputPressDownThrowObject();
    // These 40 frames, about 0.67 s, make the press count as a hold and let the first target be
    // located before the camera turns to the second.
    step(40);
    camera->lookAt(engine::Vector3(3, 0.9f, 8));
    step(10);
    EXPECT_EQ(thrower->locatedEnemies.size(), 2u);
    runner->inputPressUpThrowObject();
    EXPECT_TRUE(thrower->targetListToTrackActive);
    // No input is sent after the release, so the return has to start from the thrower itself once
    // the targets are done.
    runUntil([&] { return thrower->returningThrownObject; }, 4);
    EXPECT_TRUE(thrower->returningThrownObject);
    EXPECT_FLOAT_EQ(left.healthAmount, 90);
    EXPECT_FLOAT_EQ(right.healthAmount, 90);
    EXPECT_FALSE(thrower->targetListToTrackActive);
    EXPECT_TRUE(thrower->locatedEnemies.empty());
    runUntil([&] { return !thrower->objectThrown; }, 4);
    EXPECT_FALSE(thrower->objectThrown);
    // The hold left nothing paused behind it.
    EXPECT_FALSE(runner->meleeAttackInputPaused);
    EXPECT_FALSE(runner->blockInputPaused);
}

TEST_F(ThrowReturn, ATapOnTheHoldInputThrowsStraightAndUndoesTheHold) {
    sword->holdToThrowObjectEnabled = true;
    sword->locateObjectstToTrackOnHoldEnabled = true;
    wall({0, 1.2f, 8});
    runner->inputPressDownThrowObject();
    EXPECT_FALSE(thrower->objectThrown);
    EXPECT_TRUE(runner->meleeAttackInputPaused);
    // Ten frames, about 0.17 s, are short enough to count as a tap, so the release throws straight
    // even though target locating is enabled.
    step(10);
    runner->inputPressUpThrowObject();
    EXPECT_TRUE(thrower->objectThrown);
    EXPECT_FALSE(thrower->targetListToTrackActive);
    EXPECT_FALSE(runner->meleeAttackInputPaused);
    EXPECT_FALSE(runner->blockInputPaused);
    runUntil([&] { return thrower->surfaceDetected; }, 2);
    EXPECT_TRUE(thrower->surfaceDetected);
}

TEST_F(ThrowReturn, DroppingTheWeaponWhileItFliesStopsTheFlightWhereItIs) {
    int drops = 0;
    thrower->eventOnDropObjectWhenIsThrown.addListener([&drops] { ++drops; });
    runner->inputThrowOrReturnObject();
    step(15);
    // After 15 frames, 0.25 s, the delay has passed and no wall is in the way. The assertion makes
    // sure that the drop really happens in mid-flight.
    ASSERT_TRUE(thrower->objectThrownTravellingToTarget);
    EXPECT_TRUE(runner->dropMeleeWeaponsExternally());
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(thrower->objectThrown);
    EXPECT_FALSE(runner->objectThrown);
    EXPECT_FALSE(thrower->objectThrownTravellingToTarget);
    EXPECT_EQ(thrower->getCurrentWeapon(), nullptr);
    // The first drop already gave up the weapon, so a second one finds nothing to drop and returns
    // false.
    EXPECT_FALSE(runner->dropMeleeWeaponsExternally());
}
