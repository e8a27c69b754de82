// The state changer: every aspect switched on at once reaches its service in the fixed order,
// the values land where they belong, and a missing or switched-off character changes nothing.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/core/managers/playerCharactersManager.h"
#include "stateChangerScene.h"

namespace {

// Runs one state change with every aspect switched on and compares the recorded service calls, row
// by row, with a fixed list. A helper fills in the flags and values, while the test adds what
// needs scene objects: the gravity zone, the look point and the event listeners. The recording
// services, the zone and the listeners all append to one shared log, so the order across different
// services can be compared. The character has to be handed to the changer before the change is
// run. Values that cause no call of their own are checked on the character afterwards.
class ChangePlayerState : public StateChangerScene {};

// Switches on every aspect with values that differ from the character's.
void switchEverythingOn(changePlayerStateOnTriggerSystem& c) {
    // Most aspects come as a pair: a flag that says whether to touch the aspect, and the value to
    // write. Chained assignments set both to true; where the value has to be false, the two are
    // written apart.
    c.changePlayerMode = true;
    c.playerModeName = "Powers";
    c.setJumpEnabledState = c.jumpEnabledState = true;
    c.setDoubleJumpState = c.doubleJumpState = true;
    c.setCameraViewState = true;
    // Asks for third person, which is a real change because the test starts the character in first
    // person.
    c.setCameraToFirstPerson = false;
    c.setActionToChangeBetweenViewsState = true;
    c.actionToChangeBetweenViewsState = false;
    c.setCameraStateName = true;
    c.cameraStateName = "Third Person Close";
    c.setNewDefaultThirdPersonCameraState = true;
    c.newDefaultThirdPersonCameraStateName = "Third Person Far";
    c.resetCameraRotationState = true;
    // Both ways of drawing are on together, so the log shows the current slot being selected first
    // and then the slot named below.
    c.drawWeapon = c.drawCurrentWeapon = c.drawCertainWeapon = true;
    c.weaponNameToDraw = "Sword";
    c.keepWeapon = true;
    c.setCarryWeaponOnLowerPositionState = c.carryWeaponOnLowerPositionState = true;
    c.setCanFireWeaponsState = true;
    c.canFireWeaponsState = false;
    c.setGravityPowerState = c.gravityPowerState = true;
    c.setZeroGravityModeState = c.zeroGravityModeState = true;
    c.setFreeFloatingModeState = c.freeFloatingModeState = true;
    c.setGravityDirection = true;
    c.setPlayerInputActionState = true;
    c.playerInputActionState = false;
    c.multiAxesInputName = "Movements";
    c.axesInputName = "Jump";
    c.setIgnoreCheckInputActiveState = c.ignoreCheckInputActiveState = true;
    c.multiAxesInputNameList = {"Movements"};
    c.setUseLookTargetIconState = c.useLookTargetIconState = true;
    c.setLookAtPointState = c.lookAtPointState = true;
    c.setMaxDistanceToFindTarget = true;
    c.maxDistanceToFindTarget = 30;
    c.setLookAtPointSpeed = true;
    c.lookAtPointSpeed = 7;
    c.useDurationToLookAtPoint = true;
    c.durationToLookAtPoint = 2;
    // Together with the two lines above this gives the row "look-at timed 0 2 1": off now, for a
    // duration of 2, then on again.
    c.enableLookAtPointStateAfterDuration = true;
    c.setOriginalUseLookTargetIconState = true;
    c.setCameraZoomState = c.cameraZoomState = true;
    c.useCameraZoomDuration = true;
    c.cameraZoomDuration = 3;
    // Gives the row "zoom timed 0 3 1" in the same way: off for a duration of 3, then on.
    c.enableCameraZoonInputAfterDuration = true;
    c.setTransparentSurfaceDetectionState = c.transparentSurfaceDetectionState = true;
    c.setSprintEnabledState = true;
    c.sprintEnabledState = false;
    c.setWalkSpeedValue = true;
    c.walkSpeedValue = 0.5f;
    c.setIncreaseWalkSpeedEnabled = true;
    c.increaseWalkSpeedEnabled = false;
    c.setIncreaseWalkSpeedValue = true;
    c.increaseWalkSpeedValue = 2;
    c.setPlayerStatusID = true;
    c.playerStatusID = 4;
    c.setStairsAdherenceValue = true;
    c.changeRootMotionActive = true;
    c.useRootMotionActive = false;
    c.activateRagdollState = true;
    c.ragdollPushForceAmount = 5;
    c.setAbility = true;
    c.abilityNameToSet = "Dash";
    c.useAbilitiesListToEnable = true;
    c.abilitiesListToEnable = {"Fly", "Shield"};
    c.useAbilitiesListToDisable = true;
    c.abilitiesListToDisable = {"Stealth"};
    c.setCurrentPower = true;
    c.currentPowerName = "Fire";
    c.setCompassEnableValue = c.compassEnabledValue = true;
    c.useRemoteEventOnObjectsFound = true;
    c.removeEventNameList = {"Open Door", "Play Music"};
    c.sendPlayerOnEvent = true;
    c.useEventOnTrigger = true;
}

TEST_F(ChangePlayerState, everyAspectReachesItsServiceInTheFixedOrder) {
    recordedCharacter hero = character("Hero");
    hero.camera->firstPersonActive = true;
    // Both speeds start at 3 so that the log can tell old from new: the manual look still reports
    // speed 3, and the later timed row reports 7.
    hero.camera->lookAtTargetSpeed = hero.camera->originalLookAtTargetSpeed = 3;
    remoteEvent(*hero.events, "Open Door");
    remoteEvent(*hero.events, "Play Music");
    SceneObject& zoneObject = object("Gravity Zone");
    auto& zone = zoneObject.addComponent<recordingZone>(&calls, hero.input);
    // The zone is entered by way of a collider, and a null one is ignored there, so without this
    // the "zone enter Hero" row would be missing.
    hero.controller->mainCollider = &hero.object->addComponent<engine::BoxCollider>();

    auto& c = changer();
    switchEverythingOn(c);
    c.setGravityManager = &zone;
    c.pointToLook = &object("Point").transform();
    c.playerSendEvent.addListener(
        [this](SceneObject* sent) { calls.push_back("sent " + sent->name()); });
    c.eventOnTrigger.addListener([this] { calls.push_back("trigger event"); });
    // Has to come before the change, which works on the character set here.
    c.setCurrentPlayer(hero.object);
    c.changePlayerState();

    // The text in parentheses is the state at the moment of the call, which pins down when the
    // silent writes happen. For example "surfaces 1 (sprint 1)" followed by "push 0 0 5 (sprint 0
    // ...)" shows that sprinting is switched off between those two calls. Likewise "zone enter
    // Hero (action 1)" shows that the input action is still enabled when the zone is entered.
    const Calls expected = {
        "mode Powers",
        "view third (jump 1 double 1)",
        "camera state Third Person Close (view change 0)",
        "reset rotation (default Third Person Far)",
        "select current slot",
        "select slot Sword",
        "holster melee weapon",
        "grab cursor 0 (lowered 1)",
        "zero gravity 1 (fire 0 power 1)",
        "free floating 1",
        "zone enter Hero (action 1)",
        "look-at enabled 1 (icon 1)",
        "look manual 1 Point (distance 30 speed 3)",
        "look-at enabled 0 (icon 1)",
        "look-at timed 0 2 1 (speed 7)",
        "restore distance",
        "restore icon",
        "zoom 1",
        "zoom timed 0 3 1",
        "surfaces 1 (sprint 1)",
        "push 0 0 5 (sprint 0 status 4 root motion 0)",
        "ability Dash",
        "abilities enable Fly,Shield",
        "abilities disable Stealth",
        "power Fire",
        "compass 1",
        "remote Open Door",
        "remote Play Music",
        "sent Hero",
        "trigger event",
    };
    EXPECT_EQ(calls.size(), expected.size());
    // Bounded by both lists, so a missing or extra row fails the size check above without reading
    // past the end, and the rows that exist are still compared.
    for (std::size_t i = 0; i < calls.size() && i < expected.size(); ++i)
        EXPECT_EQ(calls[i], expected[i]) << "call " << i;

    // The values written directly, and those the rows in between set.
    EXPECT_TRUE(hero.controller->enabledRegularJump);
    EXPECT_TRUE(hero.controller->enabledDoubleJump);
    EXPECT_FALSE(hero.camera->changeCameraViewEnabled);
    EXPECT_EQ(hero.camera->currentStateName, "Third Person Close");
    EXPECT_EQ(hero.camera->defaultThirdPersonStateName, "Third Person Far");
    EXPECT_TRUE(hero.weapons->carryWeaponInLowerPositionActive);
    EXPECT_FALSE(hero.weapons->fireWeaponsInputActive);
    // Read only after the whole run; the zone row above still saw this action enabled.
    EXPECT_FALSE(hero.input->multiAxesList[0].axes[0].actionEnabled);
    EXPECT_TRUE(hero.input->multiAxesList[0].ignoreCheckInputActive);
    EXPECT_EQ(hero.camera->lookAtTargetSpeed, 7);
    // The limit was 30 during the manual look, as its row shows, and the "restore distance" call
    // then put it back to 0.
    EXPECT_EQ(hero.camera->maxDistanceToFindTarget, 0);
    EXPECT_FALSE(hero.controller->sprintEnabled);
    EXPECT_EQ(hero.controller->playerStatusID, 4);
    EXPECT_FALSE(hero.controller->useRootMotionActive);
}

}  // namespace
