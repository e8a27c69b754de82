// The services the state changer calls on the character's other parts, with the behaviour the
// changer relies on: timed lock-on and zoom changes, the gravity modes, the gravity zone's
// collider filter, choices by name, the ragdoll push and the surface check switch.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "stateChangerScene.h"

namespace {

// Calls the camera, gravity, mode, power, ragdoll and surface services directly and checks the
// state they end up in. Each test builds only the components it needs, so a service is seen
// without the changer in front of it. Timed switches are driven by stepping the scene, with step
// counts chosen on either side of a duration of 1. Where the order or the absence of a
// notification matters, listeners write to the shared call log. Many checks are about refusals: a
// call that is not allowed must leave the earlier state as it was.
class NeighbourServices : public StateChangerScene {};

TEST_F(NeighbourServices, lockOnIsSwitchedForADurationUnlessForbidden) {
    auto& camera = objectWith<playerCamera>("Camera");
    camera.setLookAtTargetEnabledState(true);
    // The arguments are the state to set now, how long it lasts and the state that follows.
    // Lock-on therefore goes off at once, is still off after 50 steps and is back on after 70.
    camera.setLookAtTargetEnabledStateDuration(false, 1, true);
    EXPECT_FALSE(camera.lookAtTargetEnabled);
    step(50);
    EXPECT_FALSE(camera.lookAtTargetEnabled);
    step(20);
    EXPECT_TRUE(camera.lookAtTargetEnabled);

    // Forbidden lock-on ignores timed switching, also one already running.
    camera.setLookAtTargetEnabledStateDuration(true, 1, true);
    // Forbids lock-on while the timer started above is still running. That timer would end by
    // switching lock-on to true, so the 70 steps check that its end no longer has an effect.
    camera.setLookAtTargetEnabledState(false);
    step(70);
    EXPECT_FALSE(camera.lookAtTargetEnabled);
    camera.setLookAtTargetEnabledStateDuration(true, 1, true);
    EXPECT_FALSE(camera.lookAtTargetEnabled);
}

TEST_F(NeighbourServices, aManualLookNeedsLockOnAndForbiddingItDropsTheLook) {
    auto& camera = objectWith<playerCamera>("Camera");
    Transform& point = object("Point").transform();
    // Lock-on has not been enabled yet, so this request is dropped rather than kept for later.
    camera.setLookAtTargetStateManual(true, &point);
    EXPECT_FALSE(camera.isPlayerLookingAtTarget());

    // A changed speed does not survive enabling lock-on, which puts the original speed back. A
    // caller that wants its own speed has to set it after enabling.
    camera.lookAtTargetSpeed = 9;
    camera.setLookAtTargetEnabledState(true);
    EXPECT_EQ(camera.lookAtTargetSpeed, camera.originalLookAtTargetSpeed);
    camera.setLookAtTargetStateManual(true, &point);
    EXPECT_TRUE(camera.isPlayerLookingAtTarget());
    EXPECT_EQ(camera.getCurrentTargetToLook(), &point);
    // Forbidding lock-on has to clear the target as well as the look, or the camera would keep
    // pointing to an object it no longer follows.
    camera.setLookAtTargetEnabledState(false);
    EXPECT_FALSE(camera.isPlayerLookingAtTarget());
    EXPECT_EQ(camera.getCurrentTargetToLook(), nullptr);
}

TEST_F(NeighbourServices, aTimedZoomEndsAfterItsDurationAndARepeatRestartsIt) {
    auto& camera = objectWith<playerCamera>("Camera");
    camera.setZoom(true);
    // Blocks the zoom input for the duration but leaves the running zoom alone. When the time is
    // up the zoom ends and the input is allowed again.
    camera.setZoomStateDuration(false, 1, true);
    EXPECT_FALSE(camera.settings.zoomEnabled);
    step(40);
    // Restarts the timer after 40 steps. At 80 steps in all the first timer would have run out,
    // yet the zoom is still on; 30 steps later, 70 after the restart, it has ended.
    camera.setZoomStateDuration(false, 1, true);
    step(40);
    EXPECT_TRUE(camera.usingZoomOn);
    EXPECT_FALSE(camera.settings.zoomEnabled);
    step(30);
    EXPECT_FALSE(camera.usingZoomOn);
    EXPECT_TRUE(camera.settings.zoomEnabled);
}

TEST_F(NeighbourServices, viewAndStateSwitches) {
    auto& camera = objectWith<playerCamera>("Camera");
    camera.playerCameraStates.emplace_back().Name = "Aim";
    // While this is on, both the change of camera state and the rotation reset are refused, so the
    // name stays empty and no reset begins.
    camera.fullBodyAwarenessActive = true;
    camera.setCameraStateExternally("Aim");
    camera.resetCameraRotation();
    EXPECT_EQ(camera.currentStateName, "");
    EXPECT_FALSE(camera.resetingCameraActive);
    camera.fullBodyAwarenessActive = false;
    camera.setCameraStateExternally("Aim");
    camera.resetCameraRotation();
    EXPECT_EQ(camera.currentStateName, "Aim");
    EXPECT_TRUE(camera.resetingCameraActive);

    camera.changeCameraToThirdOrFirstView(true);
    EXPECT_TRUE(camera.isFirstPersonActive());
    // The earlier reset left this flag true, so it is cleared by hand; otherwise the check could
    // not show that first person refuses a reset.
    camera.resetingCameraActive = false;
    camera.resetCameraRotation();
    EXPECT_FALSE(camera.resetingCameraActive);
}

TEST_F(NeighbourServices, gravityModesReachControllerAndCamera) {
    SceneObject& hero = object("Hero");
    auto& controller = hero.addComponent<playerController>();
    auto& camera = hero.addComponent<playerCamera>();
    auto& gravity = hero.addComponent<gravitySystem>();
    // The gravity system passes its modes on through these two references, which is why the test
    // reads the flags on the controller and the camera too.
    gravity.playerControllerManager = &controller;
    gravity.playerCameraManager = &camera;
    gravity.useEventsOnZeroGravityModeStateChange = true;
    gravity.evenOnZeroGravityModeStateEnabled.addListener([this] { calls.push_back("zero on"); });
    gravity.useEventsOnFreeFloatingModeStateChange = true;
    gravity.eventOnFreeFloatingModeStateDisabled.addListener(
        [this] { calls.push_back("floating off"); });

    gravity.setfreeFloatingModeOnState(true);
    EXPECT_TRUE(controller.freeFloatingModeOn);
    EXPECT_TRUE(camera.freeFloatingModeOn);

    // Zero gravity leaves free floating first, and free floating stays off inside it.
    gravity.setZeroGravityModeOnState(true);
    EXPECT_EQ(calls, (Calls{"floating off", "zero on"}));
    EXPECT_FALSE(gravity.freeFloatingModeOn);
    EXPECT_TRUE(controller.zeroGravityModeOn);
    EXPECT_TRUE(camera.zeroGravityModeOn);
    // Zero gravity is still on here, so the request is refused and is not remembered for when zero
    // gravity ends.
    gravity.setfreeFloatingModeOnState(true);
    EXPECT_FALSE(gravity.freeFloatingModeOn);

    gravity.setZeroGravityModeOnState(false);
    // Zero gravity is off by now, so this switch alone is what refuses the next request.
    gravity.canActivateFreeFloatingMode = false;
    gravity.setfreeFloatingModeOnState(true);
    EXPECT_FALSE(controller.freeFloatingModeOn);
}

TEST_F(NeighbourServices, theGravityZoneIgnoresTriggerAndMissingColliders) {
    recordedCharacter hero = character("Hero");
    auto& zone = objectWith<recordingZone>("Zone", &calls, hero.input);
    auto& solid = hero.object->addComponent<engine::BoxCollider>();
    auto& sensor = object("Sensor").addComponent<engine::BoxCollider>();
    sensor.setIsTrigger(true);
    // A null collider and a trigger collider are both dropped without a log row. Only the solid
    // collider gets through, and its false argument is reported as an exit.
    zone.checkTriggerType(nullptr, true);
    zone.checkTriggerType(&sensor, true);
    zone.checkTriggerType(&solid, false);
    EXPECT_EQ(calls, (Calls{"zone exit Hero (action 1)"}));
}

TEST_F(NeighbourServices, choicesByNameTakeTheFirstEnabledExactMatch) {
    auto& states = objectWith<playerStatesManager>("States");
    for (const char* name : {"Weapons", "Powers", "Powers"}) {
        playerStatesManager::playerMode mode;
        mode.nameMode = name;
        states.playersMode.push_back(mode);
    }
    // Switches off the first of the two modes called "Powers", so the search has to pass index 1
    // and settle on index 2.
    states.playersMode[1].modeEnabled = false;
    states.setPlayerModeByName("Powers");
    EXPECT_EQ(states.currentStateIndex, 2);
    EXPECT_EQ(states.currentPlayersModeName, "Powers");
    EXPECT_TRUE(states.playersMode[2].isCurrentState);
    // The lower-case name matches nothing, and the ignore flag then blocks a name that does exist.
    // Both calls leave index 2 selected.
    states.setPlayerModeByName("powers");
    states.ignoreSetPlayerModeByNameActive = true;
    states.setPlayerModeByName("Weapons");
    EXPECT_EQ(states.currentStateIndex, 2);

    auto& powers = objectWith<otherPowers>("Powers");
    for (auto [name, enabled] : {std::pair{"Fire", false}, {"Ice", true}, {"Fire", true}}) {
        otherPowers::Powers power;
        power.Name = name;
        power.powerEnabled = enabled;
        powers.shootsettings.powersList.push_back(power);
    }
    powers.setCurrentPowerByName("Fire");
    // No power has this name, so the choice made just before, the enabled "Fire" at index 2, stays
    // in place.
    powers.setCurrentPowerByName("Wind");
    EXPECT_EQ(powers.choosedPower, 2);
    EXPECT_EQ(powers.currentPowerName, "Fire");
}

TEST_F(NeighbourServices, aPushNeedsTheHipsBodyAndLeavesTheDeadDead) {
    auto& ragdoll = objectWith<ragdollActivator>("Ragdoll");
    // There is no hips body yet, so the push has to return without a fall.
    ragdoll.pushCharacter(Vector3(0, 0, 4));
    EXPECT_EQ(ragdoll.playerState, ragdollActivator::healthState::alive);

    SceneObject& hips = object("Hips");
    hips.transform().setPosition(Vector3(1, 2, 3));
    ragdoll.hipsRigidbody = &hips.addComponent<engine::Rigidbody>();
    // A body without ragdoll parts cannot fall either.
    ragdoll.pushCharacter(Vector3(0, 0, 4));
    EXPECT_EQ(ragdoll.playerState, ragdollActivator::healthState::alive);
    ragdoll.ragdollAdded = true;
    ragdoll.pushCharacter(Vector3(0, 0, 4));
    EXPECT_EQ(ragdoll.playerState, ragdollActivator::healthState::fallen);
    // The hit position is taken from the hips, and the push is stored as given, with its length of
    // 4 rather than scaled to 1.
    EXPECT_EQ(ragdoll.damagePos, Vector3(1, 2, 3));
    EXPECT_EQ(ragdoll.damageDirection, Vector3(0, 0, 4));

    // A push must not turn a dead character into a fallen one.
    ragdoll.playerState = ragdollActivator::healthState::dead;
    ragdoll.pushCharacter(Vector3(0, 0, 4));
    EXPECT_EQ(ragdoll.playerState, ragdollActivator::healthState::dead);
}

TEST_F(NeighbourServices, surfaceCheckingSwitchesOnlyWhileAllowed) {
    auto& surfaces = objectWith<setTransparentSurfaces>("Surfaces");
    surfaces.eventOnStartCheckSurface.addListener([this] { calls.push_back("start"); });
    surfaces.useEventsOnStopCheckSurface = true;
    surfaces.eventOnStopCheckSurface.addListener([this] { calls.push_back("stop"); });
    surfaces.setCheckSurfaceActiveState(true);
    surfaces.setCheckSurfaceActiveState(false);
    // The start listener is attached as well, so this also checks that switching the state on does
    // not raise the start event.
    EXPECT_EQ(calls, (Calls{"stop"}));
    // Checking is already inactive at this point, so with it disallowed the next request must
    // leave it that way.
    surfaces.checkSurfaceEnabled = false;
    surfaces.setCheckSurfaceActiveState(true);
    EXPECT_FALSE(surfaces.checkSurfaceActive);
}

}  // namespace
