// The input handlers that no level binds to a control on purpose, each with its reason, for the
// controls page.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace controls_page {

inline std::vector<std::pair<std::string, std::string>> unboundHandlers() {
    const char* noLevel = "Their component stands in no level yet";
    const char* variant = "Another scheme's or press's variant of an action bound above";
    const char* cameraUnused =
        "The player's camera does not use what these act on in any level (the mouse wheel's "
        "camera distance is off and the wheel turns weapons, no locked view turns sideways, "
        "the zero-gravity room keeps the view from rolling, the view turns straight with the "
        "look input where the turn back behind the player needs the smooth turning), so a key "
        "would do nothing";
    const char* noKey =
        "A player would use these (the half turn to look behind, the farther third-person "
        "view), but no key is free for them in every level: the arrows lean and lock on, the "
        "digits pick quick-access slots";
    const char* designer = "A designer's switch: it stops the look input turning the camera at all";
    const char* examine = "Bound with the examine, object view, puzzle and padlock keys";
    const char* placing = "Bound with the crafting placement's keys";
    const char* upright =
        "Every object the levels place stands upright on the ground (Workshop / Turn Left and "
        "Turn Right turn it about its upright): a quarter turn over would lay it on its side";
    const char* named =
        "Take an interaction's name or its label: called by a device's interaction buttons, not "
        "by a key";
    const char* oneMode =
        "The outskirts' body room works its quick mode with Z, read by the area itself; it has "
        "one mode, chosen with a press, so the hold and release forms and the choice between "
        "modes have nothing to act on";
    const char* oneFloor = "Each level's map has one floor, so a floor key would do nothing";
    std::vector<std::pair<std::string, std::string>> list;
    auto add = [&](const char* reason, std::initializer_list<const char*> handlers) {
        for (const char* h : handlers) list.emplace_back(h, reason);
    };
    add(noLevel,
        {"inputActivateCut", "inputToggleCameraRotation", "inputEnableOrDisablePhotoMode",
         "inputTakePhoto", "inputSetTurboMode", "inputMoveCameraUp", "inputMoveCameraDown",
         "inputRotateCameraToLeft", "inputRotategCameraToRight", "inputToogleCameraRotation",
         "inputImpulse", "inputRunState", "inputSetBrakeState", "inputSetAimState",
         "inputToggleAimState", "inputSetNextOrPreviousAttackIndex", "inputSetPressedDownState",
         "inputToggleManualFire"});
    add(variant,
        {"inputDropObject (the grab key drops what is held)",
         "inputStartAimWeapon, inputStopAimWeapon, inputStartOrStopAimWeapon (Weapons / Aim)",
         "inputHoldShootWeapon (Weapons / Fire)",
         "inputPreviousWeapon, inputNextOrPreviousWeaponByButton (Weapons / Next Weapon and "
         "the wheel)",
         "inputPreviousPower, inputNextOrPreviousPowerByButton (Powers / Next Power and the "
         "wheel)",
         "inputHoldOrReleaseShootPower (Powers / Fire Power)",
         "inputSetAimPowerState (Powers / Aim Power)",
         "inputNextOrPreviousQuickAccessSlotByMouseWheel (the wheel is the weapons')",
         "inputReturnPauseGameFromGamepad (Menus / Pause)"});
    add(variant,
        {"inputHoldShootLeftWeapon, inputHoldShootRightWeapon, inputHoldOrReleaseShootLeftWeapon, "
         "inputHoldOrReleaseShootRightWeapon (Fitting Shop / Left Hand and Right Hand)",
         "inputDrawLeftWeapon, inputDrawRightWeapon, inputSetCurrentWeaponAsOneOrTwoHandsWield "
         "(the fitting shop's pair, drawn with the weapon wheel and put away with Fitting Shop / "
         "Put Away Pair)",
         "inputOpenOrCloseWeaponsWheel (Weapon Bench and Fitting Shop / Weapon Wheel)",
         "inputSetParagliderActiveState, inputToggletParagliderActiveState (Traversal Powers / "
         "Paraglider)",
         "inputOpenOrCloseMapMenu (Map / Open Map, whose handler opens the map through it)",
         "inputSelectNextOrPreviousQuickAccessSlot (Inventory / Next Quick Access Slot and "
         "Previous Quick Access Slot, whose handlers pick the slot through it)",
         "inputStartOrStopJetpack (Traversal / Jetpack, which puts the jetpack on and off)",
         "inputThrowGrapplingHookIfTargetLocated (Traversal Powers / Throw Hook and Hook Swing / "
         "Swing Hook: the same throw, made only once a target is found)",
         "inputSelectNextOrPreviousCharacterTarget, inputConfirmCommandOnCurrentCharacterTarget "
         "(Turn Based Combat System / Next Target and Confirm Command, which reach the combat "
         "menu through the player's combat actions)",
         "inputHoldDropWeapon (Weapon Drop / Drop, held: no weapon of the levels is thrown "
         "farther the longer the key is held)"});
    add(variant,
        {"inputEnableOrDisableLeftLean, inputEnableOrDisableRightLean (Camera / Lean Left and "
         "Lean Right: the held form of the same lean)",
         "inputMoveLockedCameraZoom (Locked Camera / Camera Closer and Camera Farther, whose "
         "handlers call it)",
         "inputCheckActivateStrafeModeIfNoTargetsToLookFound (Camera / Lock On: strafing in "
         "place of a lock-on that finds no target)"});
    add(cameraUnused, {"inputMoveCameraCloserOrFartherFromPlayer", "inputRotateLockedCameraToLeft",
                       "inputRotateLockedCameraToRight", "inputToggleLockedCameraRotation",
                       "inputMoveSetRotateToLeftState", "inputMoveSetRotateToRightState",
                       "inputResetCameraRotation"});
    add(designer, {"inputToogleCameraRotationInputState"});
    add(noKey, {"inputSetExtraCameraRotation", "inputMoveCamerAway"});
    add(examine,
        {"inputCancelExamine", "inputCheckIfMessage", "inputResetRotation",
         "inputResetRotationAndPosition", "inputSetZoomValue",
         "inputConfirmToPickCurrentObjectInExaminingPanel", "inputSetZoomInState",
         "inputSetZoomOutState", "inputResetPuzzle", "inputIncreaseObjectHolDistanceByButton",
         "inputDecreaseObjectHolDistanceByButton", "inputSetObjectHolDistanceByMouseWheel",
         "inputRotateWheel"});
    add(named, {"inputActivateDeviceByName", "inputActivateDeviceByInteractionNameText"});
    add(oneMode, {"inputActiveModePressHold", "inputActiveModePressUp",
                  "inputActivateModeDownHoldUpExternally", "inputSetNextOrPreviousSelectionInfo"});
    add(oneFloor, {"inputNextFloor", "inputPreviousFloor"});
    add(placing, {"inputCancelPlaceObject", "inputSelectNextObjectForPlacement",
                  "inputSelectPreviousObjectForPlacement"});
    add(variant, {"inputConfirmToAttachObjectToSurfaceDetected (the placing's left click: it "
                  "also fixes the object to the surface aimed at, and no surface the levels "
                  "place on moves)"});
    add(upright, {"inputRotateObjectToUpOrDown"});
    return list;
}

}  // namespace controls_page
