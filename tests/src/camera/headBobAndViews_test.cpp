// The head bob's states and shakes, and the views, aiming and crouch states of the rig with the
// running shakes it relays.
#include <gtest/gtest.h>

#include "cameraScene.h"
#include "engine/physics/sphereCollider.h"
#include "src/camera/externalCameraShakeSystem.h"
#include "src/camera/externalShakeListManager.h"
#include "src/camera/headBob.h"
#include "src/character/playerComponentsManager.h"

namespace {

using engine::Vector3;

// Supplies a configured head bob for the tests that drive one directly, while the view and aiming
// tests use only the camera rig of the base class. Requests change the head bob's current state,
// and stepping the scene then moves its transform and runs shakes out. State requests made before
// the first second has passed are dropped, which is why most tests step 51 times before asking for
// anything.
class HeadBobAndViews : public CameraScene {
  protected:
    headBob* bob = nullptr;

    // Each call makes a new head bob and points bob at it. A test that needs two must keep its own
    // pointer to the earlier one.
    headBob& addHeadBob() {
        engine::SceneObject& o = object("Head Bob");
        // The object stays off until the states are in place, so the component does not begin with
        // an empty list or an unknown current state.
        o.setActive(false);
        bob = &o.addComponent<headBob>();
        bob->headBobEnabled = true;
        bob->externalShakeEnabled = true;
        bob->externalForceStateName = "Shaking";
        bob->staticIdleName = "Static Idle";
        bob->currentState = "Static Idle";
        // The order matters: the setup below and the shot test reach Walking as entry 1 and
        // Shaking as entry 2. The names must also match externalForceStateName, staticIdleName and
        // the state names the tests request.
        for (const char* name : {"Static Idle", "Walking", "Shaking"})
            bob->bobStatesList.emplace_back().Name = name;
        bob->bobStatesList[1].bobTransformStyle = headBob::bobTransformType::both;
        bob->bobStatesList[1].enableBobIn = headBob::viewTypes::both;
        bob->bobStatesList[1].posAmount = Vector3(0, 0.05f, 0);
        bob->bobStatesList[1].posSpeed = Vector3(0, 10, 0);
        bob->bobStatesList[1].posSmooth = 100;
        // Shaking has to be enabled in both views, since most of the shakes here are played in
        // third person.
        bob->bobStatesList[2].enableBobIn = headBob::viewTypes::both;
        o.setActive(true);
        return *bob;
    }

    // Gives 5 degrees of turn on each axis, the figure the scaling checks start from: a strength
    // of 0.5 leaves 2.5, and 0.8 leaves 4.
    static externalShakeInfo shake(float duration) {
        externalShakeInfo s;
        s.shakePosition = Vector3(0.1f, 0.1f, 0.1f);
        s.shakeRotation = Vector3(5, 5, 5);
        s.shakeRotationSpeed = Vector3(20, 20, 20);
        s.shakeRotationSmooth = 50;
        s.shakeDuration = duration;
        return s;
    }
};

TEST_F(HeadBobAndViews, stateRequestsInTheFirstSecondAreIgnored) {
    addHeadBob();
    bob->setState("Walking");
    EXPECT_EQ(bob->currentState, "Static Idle");
    stepPhysics(51);
    bob->setState("Walking");
    EXPECT_EQ(bob->currentState, "Walking");
    stepPhysics(10);
    EXPECT_NE(bob->transform().localPosition(), Vector3::zero());
}

TEST_F(HeadBobAndViews, aShakeWithTwoRepeatsPlaysThreeTimes) {
    addHeadBob();
    stepPhysics(51);
    externalShakeInfo s = shake(0.2f);
    s.repeatShake = true;
    // The repeats are counted on top of the first play, so 2 gives 1 + 2 = 3 plays, lasting about
    // 3 x 0.2 + 2 x 0.1 = 0.8 seconds.
    s.numberOfRepeats = 2;
    s.delayBetweenRepeats = 0.1f;
    bob->setExternalShakeState(s);
    int plays = 0;
    bool wasShaking = false;
    for (int i = 0; i < 100; ++i) {
        // Counts the moments the flag goes from off to on. The flag is read before stepping, so
        // the play that setExternalShakeState has already begun is counted too, and the flag must
        // drop during the delay for a repeat to show up.
        if (bob->externalShakingActive && !wasShaking) ++plays;
        wasShaking = bob->externalShakingActive;
        stepPhysics(1);
    }
    EXPECT_EQ(plays, 3);
    EXPECT_FALSE(bob->externalShakingActive);
}

TEST_F(HeadBobAndViews, duringAShakeOnlyTheShakeStateCanBeSetAndThirdPersonOnlyTurns) {
    addHeadBob();
    stepPhysics(51);
    bob->setExternalShakeState(shake(0.5f));
    // The request is dropped, not queued: the state is still Shaking here, and Walking has to be
    // asked for again once the shake is over.
    bob->setState("Walking");
    EXPECT_EQ(bob->currentState, "Shaking");
    stepPhysics(10);
    // The shake asks for 0.1 of movement on each axis, yet in third person only the rotation may
    // show.
    EXPECT_EQ(bob->transform().localPosition(), Vector3::zero());
    EXPECT_NE(bob->transform().localEulerAngles(), Vector3::zero());
    stepPhysics(20);
    EXPECT_FALSE(bob->externalShakingActive);
    bob->setState("Walking");
    EXPECT_EQ(bob->currentState, "Walking");
}

TEST_F(HeadBobAndViews, aShotShakePlaysForItsDurationAndMovesTheHeadOnlyInFirstPerson) {
    IKWeaponSystem::weaponShotShakeInfo shot;
    shot.shotForce = 30;
    shot.shakeSmooth = 60;
    shot.shakeDuration = 0.2f;
    shot.shakePosition = Vector3(0.05f, 0.05f, 0);
    shot.shakeRotation = Vector3(3, 3, 0);
    for (bool firstPerson : {false, true}) {
        SCOPED_TRACE(firstPerson ? "first person" : "third person");
        // A fresh head bob for each view starts in Static Idle again, and needs its own 51 steps
        // before it accepts a shake.
        addHeadBob();
        bob->firstPersonMode = firstPerson;
        stepPhysics(51);
        bob->setShotShakeState(shot);
        EXPECT_EQ(bob->currentState, "Shaking");
        EXPECT_TRUE(bob->externalShakingActive);
        const headBob::bobStates& state = bob->bobStatesList[2];
        // The one shotForce becomes the speed of both turning and moving on all three axes. The
        // shot's values are written into the Shaking entry itself, which is why the test reads
        // entry 2 of the list.
        EXPECT_EQ(state.eulSpeed, Vector3(30, 30, 30));
        EXPECT_EQ(state.posSpeed, Vector3(30, 30, 30));
        EXPECT_EQ(state.eulAmount, shot.shakeRotation);
        EXPECT_EQ(state.posAmount, firstPerson ? shot.shakePosition : Vector3::zero());
        stepPhysics(5);
        EXPECT_NE(bob->transform().localEulerAngles(), Vector3::zero());
        // Reads as "the position is zero exactly when this is not first person", so one line
        // covers both rounds.
        EXPECT_EQ(bob->transform().localPosition() == Vector3::zero(), !firstPerson);
        // Together with the 5 steps before, this outlasts the 0.2 seconds of the shot.
        stepPhysics(10);
        EXPECT_FALSE(bob->externalShakingActive);
    }
    // Refused while shakes from outside are off.
    bob->externalShakeEnabled = false;
    bob->setShotShakeState(shot);
    EXPECT_FALSE(bob->externalShakingActive);
}

TEST_F(HeadBobAndViews, aNamedShakeUsesTheLaterEntryAndAMissingNameIsWarnedAbout) {
    addHeadBob();
    stepPhysics(51);
    // Both entries carry the same name but only the second is given a shake, so the values checked
    // below can only have come from the later one.
    bob->externalShakeInfoList.resize(2);
    for (auto& e : bob->externalShakeInfoList) {
        e.name = "Explosion";
        e.useDamageShakeInThirdPerson = true;
    }
    bob->externalShakeInfoList[1].thirdPersonDamageShake = shake(0.3f);
    bob->setExternalShakeStateByName("Explosion", 0.5f);
    EXPECT_TRUE(bob->damageShakeActive);
    // The strength scales the amounts but not the time: 5 x 0.5 = 2.5 degrees, while the duration
    // stays at 0.3.
    EXPECT_EQ(bob->currentExternalShakeInfo.shakeRotation, Vector3(2.5f, 2.5f, 2.5f));
    EXPECT_EQ(bob->currentExternalShakeInfo.shakeDuration, 0.3f);

    bob->setExternalShakeStateByName("Earthquake", 1);
    EXPECT_EQ(log.messages().back(),
              "WARNING: the shake type called Earthquake wasn't found, make sure the name exist in "
              "the external shake list manager and it is assigned in the head bod manager");
}

TEST_F(HeadBobAndViews, theShakeListManagersNamedShakesReachEveryHeadBob) {
    addHeadBob();
    stepPhysics(51);
    auto& manager = object("Shakes").addComponent<externalShakeListManager>();
    externalShakeInfoListElement quake;
    quake.name = "Quake";
    quake.useDamageShakeInThirdPerson = true;
    quake.thirdPersonDamageShake = shake(0.4f);
    // Gives the manager one slot, so index 0 can be written. Index 3 must neither write nor make
    // the list longer.
    manager.externalShakeInfoList.resize(1);
    manager.setShakeInManagerList(quake, 0);
    manager.setShakeInManagerList(quake, 3);  // past the end: ignored
    ASSERT_EQ(manager.externalShakeInfoList.size(), 1u);

    // Before the list is handed over the head bob knows no such shake.
    bob->setExternalShakeStateByName("Quake", 1);
    EXPECT_FALSE(bob->damageShakeActive);
    // Copies of the list do not follow the manager by themselves. The head bob finds "Quake" only
    // after this call has passed the list on.
    manager.udpateAllHeadbobShakeList();
    EXPECT_EQ(log.messages().back(),
              "All head bob in the scene have been updated with the current shake list");
    bob->setExternalShakeStateByName("Quake", 1);
    EXPECT_TRUE(bob->damageShakeActive);
    EXPECT_EQ(bob->currentExternalShakeInfo.shakeDuration, 0.4f);

    // The named shake of 0.4 seconds must have run out first, or the check after the call by index
    // would pass on the old shake.
    stepPhysics(60);
    EXPECT_FALSE(bob->isExternalShakingActive());
    // By its index, the third-person shake of the entry.
    manager.setExternalShakeStateByIndex(0, false);
    EXPECT_TRUE(bob->isExternalShakingActive());
    EXPECT_EQ(bob->currentExternalShakeInfo.shakeDuration, 0.4f);
}

TEST_F(HeadBobAndViews, theViewSwitchTogglesFirstPersonOrFullBodyAwareness) {
    addRig();
    camera->changeCameraView();
    EXPECT_TRUE(camera->isFirstPersonActive());
    EXPECT_EQ(camera->currentStateName, "First Person");
    camera->crouch(true);
    EXPECT_EQ(camera->currentStateName, "First Person Crouch");
    // Crouching outlives the change of view: the rig goes from the first-person crouch state to
    // the third-person one, not to plain "Third Person".
    camera->changeCameraView();
    EXPECT_EQ(camera->currentStateName, "Third Person Crouch");

    camera->crouch(false);
    // With this set the same switch leads to the full-body view in place of first person, so
    // isFirstPersonActive has to stay false there.
    camera->fullBodyAwarenessEnabled = true;
    camera->playerCameraStates.push_back(state("Full Body Awareness", {0, 0, 0.1f}));
    camera->changeCameraView();
    EXPECT_FALSE(camera->isFirstPersonActive());
    EXPECT_TRUE(camera->fullBodyAwarenessActive);
    EXPECT_EQ(camera->currentStateName, "Full Body Awareness");
    camera->changeCameraView();
    EXPECT_EQ(camera->currentStateName, "Third Person");
}

TEST_F(HeadBobAndViews, aimingPicksTheSideAndCrouchStateWithEmptyCustomNamesFallingBack) {
    addRig();
    camera->activateAiming();
    EXPECT_EQ(camera->currentStateName, "Aim Right");
    camera->setAimModeSide(true);
    EXPECT_EQ(camera->currentStateName, "Aim Left");
    // The same argument as before brings the side back from left to right, so the call flips the
    // side and true does not name one.
    camera->setAimModeSide(true);
    camera->setUseCustomThirdPersonAimCrouchActiveState(true, "", "Custom Left Crouch");
    camera->crouch(true);
    EXPECT_EQ(camera->currentStateName, "Aim Right Crouch");
    // Ending the aim keeps the crouch, so the rig falls back to the crouched third-person state.
    camera->deactivateAiming();
    EXPECT_EQ(camera->currentStateName, "Third Person Crouch");
}

TEST_F(HeadBobAndViews, moveAwayTogglesAndARefusedShakeStillKeepsItsName) {
    addRig();
    camera->moveAwayCamera();
    EXPECT_EQ(camera->currentStateName, "Move Away");
    camera->moveAwayCamera();
    EXPECT_EQ(camera->currentStateName, "Third Person");

    // Set on the live current state, not on an entry of playerCameraStates, because the live one
    // is what the shake request checks.
    camera->currentState.ignoreCameraShakeOnRunState = true;
    camera->setShakeCameraState(true, "Sprint Shake");
    EXPECT_FALSE(camera->isCameraShaking());
    EXPECT_EQ(camera->currentCameraShakeStateName, "Sprint Shake");
    // With the refusal lifted, startShakeCamera needs no name and the shake begins.
    camera->currentState.ignoreCameraShakeOnRunState = false;
    camera->startShakeCamera();
    EXPECT_TRUE(camera->isCameraShaking());
    camera->stopShakeCamera();
    EXPECT_FALSE(camera->isCameraShaking());
}

}  // namespace

namespace {

// A sender's named shake reaches the characters within its radius, weaker with distance; with
// a player set by hand only that player.
TEST_F(HeadBobAndViews, aShakeSenderReachesTheCharactersNearItScaledByDistance) {
    // Holds each character's own head bob, since the fixture's pointer moves on to the newest one.
    struct Character {
        headBob* bob;
        engine::SceneObject* body;
    };
    auto character = [&](const char* name, Vector3 at) {
        headBob& b = addHeadBob();
        stepPhysics(51);
        b.externalShakeInfoList.resize(1);
        b.externalShakeInfoList[0].name = "Explosion";
        b.externalShakeInfoList[0].useDamageShakeInThirdPerson = true;
        b.externalShakeInfoList[0].thirdPersonDamageShake = shake(0.3f);
        engine::SceneObject& o = object(name);
        o.transform().setPosition(at);
        o.addComponent<engine::SphereCollider>(0.5f);
        // This component is the link from a body to its head bob. Without it the sender could find
        // the body but would have nothing to shake.
        o.addComponent<playerComponentsManager>().mainHeadBob = &b;
        return Character{&b, &o};
    };
    const Character near = character("Near", Vector3(2, 0, 0));
    const Character far = character("Far", Vector3(20, 0, 0));
    auto& sender = object("Blast").addComponent<externalCameraShakeSystem>();
    sender.externalShakeName = "Explosion";
    sender.shakeUsingDistance = true;
    sender.minDistanceToShake = 10;
    stepPhysics(1);
    sender.setCameraShake();
    EXPECT_TRUE(near.bob->damageShakeActive);
    // Near stands 2 m from the blast with a reach of 10, so the strength is 1 - 2 / 10 = 0.8 and 5
    // degrees become 4. Far, at 20 m, lies outside and gets nothing.
    EXPECT_EQ(near.bob->currentExternalShakeInfo.shakeRotation, Vector3(4, 4, 4));
    EXPECT_FALSE(far.bob->damageShakeActive);

    sender.shakeUsingDistance = false;
    sender.setPlayerManually = true;
    sender.headBobManager = nullptr;
    sender.setCurrentPlayerAndActivateCameraShake(far.body);
    EXPECT_TRUE(far.bob->damageShakeActive);
    // With the distance switched off the shake arrives in full, 5 degrees, even though this
    // character stands 20 m away.
    EXPECT_EQ(far.bob->currentExternalShakeInfo.shakeRotation, Vector3(5, 5, 5));

    // Lets the 0.3 second shake end, so that a false flag below means the new request was refused.
    stepPhysics(30);
    sender.externalCameraShakeEnabled = false;
    sender.setCameraShakeByName("Explosion");
    EXPECT_FALSE(far.bob->damageShakeActive);
}

}  // namespace

namespace {

// A top-down view keeps the pivot level; an aimed target lets it pitch.
TEST_F(HeadBobAndViews, aTopDownViewHoldsThePivotLevelUnlessATargetIsAimedAt) {
    addRig([](playerCamera& c) {
        c.useSmoothCameraRotation = c.useSmoothCameraRotationThirdPerson = true;
    });
    stepPhysics(5);
    camera->useTopDownView = true;
    // Written by hand in place of look input. The steps that follow must put it back to zero, not
    // merely hide it from the pivot.
    camera->lookAngle.y = 20;
    stepPhysics(20);
    EXPECT_EQ(camera->lookAngle.y, 0);
    EXPECT_LT(std::abs(pivot->localRotation().x), 1e-3f);
    camera->lookingAtTarget = true;
    camera->lookAngle.y = 20;
    stepPhysics(20);
    // The rotation is smoothed, so after 20 steps the pivot need not have reached 20 degrees. More
    // than 5 is enough to show that it pitches.
    EXPECT_GT(pivot->localEulerAngles().x, 5);
}

}  // namespace
