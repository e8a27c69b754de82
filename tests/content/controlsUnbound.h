// The input handlers that no level binds to a control on purpose, each with its reason, for the
// controls page.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace controls_page {

// Builds the list of handler entries with their reasons that Page::text prints as the last section
// of the controls page. Short reason strings are declared first, then a small lambda appends one
// pair of entry and reason for each literal passed to it. Page::text groups the pairs by the
// reason's text and prints one bullet for each reason, in the order the reasons first turn up
// here. ControlsPage_test compares the result with docs/controls.md byte for byte, so a changed
// word, comma or order here needs the page written again with tools/controls-page.sh.
inline std::vector<std::pair<std::string, std::string>> unboundHandlers() {
    // "Above" means the page's own tables: Page::text prints the groups before this section, so
    // the wording depends on that order.
    const char* variant = "Another scheme's or press's variant of an action bound above";
    // The reason is printed as it stands and followed by a colon, so it carries no closing
    // punctuation. The brackets answer for several kinds of camera handler at once; a handler
    // added under this reason needs its case covered there too.
    const char* cameraUnused =
        "The player's camera does not use what these act on in any level (the mouse wheel's "
        "camera distance is off and the wheel turns weapons, no locked view turns sideways, "
        "the zero-gravity room keeps the view from rolling, the view turns straight with the "
        "look input where the turn back behind the player needs the smooth turning), so a key "
        "would do nothing";
    const char* cameraSwitch =
        "A designer's switch: it stops the look input turning the camera at all";
    // The entries under this reason carry no note of their own, so this sentence alone tells the
    // reader which keys to look for in the tables.
    const char* examine = "Bound with the examine, object view, puzzle and padlock keys";
    const char* placing = "Bound with the crafting placement's keys";
    // Unlike the entries' notes, a reason does not go through the regex that puts handler names in
    // code quotes, so a handler named in a reason would print as plain text.
    const char* upright =
        "Every object the levels place stands upright on the ground (Workshop / Turn Left and "
        "Turn Right turn it about its upright): a quarter turn over would lay it on its side";
    const char* named =
        "Takes an interaction's label: called by a device's interaction buttons, not by a key";
    const char* oneMode =
        "The outskirts' body room works its quick mode with Z, read by the area itself; it has "
        "one mode, chosen with a press, so the hold and release forms and the choice between "
        "modes have nothing to act on";
    // Shared by several add calls below. It is worded for all of them, and the particular cause
    // stands in brackets after the handlers of each entry.
    const char* switchedOff =
        "What these act on is switched off in every level, or no object of the levels has it, so "
        "a key would do nothing";
    const char* byName =
        "Take an ability's name: called by an ability's own events and buttons, not by a key";
    // Holds only while the levels give the player a single mode, control scheme and character; a
    // level that adds a second one makes this reason untrue, though the code would still print it.
    const char* oneOfEach =
        "The player has one mode, one control scheme and one character of his own (the harbour's "
        "split screen gives the second player his own controls), so there is nothing to switch to";
    const char* designer =
        "A designer's choice left off in the levels, which are laid out without it";
    // Each pair is the entry first and the reason second, the order in which Page::text unpacks
    // them.
    std::vector<std::pair<std::string, std::string>> list;
    // Takes the reason first so that one call can carry many entries, while the pair stores it
    // second. The list is captured by reference because each call must append to the one that is
    // returned.
    auto add = [&](const char* reason, std::initializer_list<const char*> handlers) {
        // Nothing is filtered here: an entry given twice is printed twice. The pair holds string
        // copies, so the temporary initializer list may end with the call.
        for (const char* h : handlers) list.emplace_back(h, reason);
    };
    // The first call decides that this reason opens the section. Neighbouring literals without a
    // comma join into one entry: the two pieces from inputPreviousWeapon to "the wheel)" make one
    // entry with two handler names, and Page::text quotes each name separately.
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
    // The same reason again adds to the same bullet, since grouping goes by text and not by call.
    // Splitting the calls only keeps the source readable by subject.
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
    // Commas separate handlers that share a note, while Page::text puts a semicolon between
    // entries. Splitting the two lean handlers into two literals would leave the note on the
    // second alone.
    add(variant,
        {"inputEnableOrDisableLeftLean, inputEnableOrDisableRightLean (Camera / Lean Left and "
         "Lean Right: the held form of the same lean)",
         "inputMoveLockedCameraZoom (Locked Camera / Camera Closer and Camera Farther, whose "
         "handlers call it)",
         "inputCheckActivateStrafeModeIfNoTargetsToLookFound (Camera / Lock On: strafing in "
         "place of a lock-on that finds no target)"});
    // One literal for each handler, as none needs a note: the seven names print separated by
    // semicolons.
    add(cameraUnused, {"inputMoveCameraCloserOrFartherFromPlayer", "inputRotateLockedCameraToLeft",
                       "inputRotateLockedCameraToRight", "inputToggleLockedCameraRotation",
                       "inputMoveSetRotateToLeftState", "inputMoveSetRotateToRightState",
                       "inputResetCameraRotation"});
    add(cameraSwitch, {"inputToogleCameraRotationInputState"});
    // These names are plain text that the compiler does not tie to the handlers, so a renamed
    // handler must be changed here by hand.
    add(examine,
        {"inputCancelExamine", "inputCheckIfMessage", "inputResetRotation",
         "inputResetRotationAndPosition", "inputSetZoomValue",
         "inputConfirmToPickCurrentObjectInExaminingPanel", "inputSetZoomInState",
         "inputSetZoomOutState", "inputResetPuzzle", "inputIncreaseObjectHolDistanceByButton",
         "inputDecreaseObjectHolDistanceByButton", "inputSetObjectHolDistanceByMouseWheel",
         "inputRotateWheel"});
    add(named, {"inputActivateDeviceByInteractionNameText"});
    add(oneMode, {"inputActiveModePressHold", "inputActiveModePressUp",
                  "inputActivateModeDownHoldUpExternally", "inputSetNextOrPreviousSelectionInfo"});
    add(placing, {"inputCancelPlaceObject", "inputSelectNextObjectForPlacement",
                  "inputSelectPreviousObjectForPlacement"});
    // The vehicles.
    add(variant,
        {"inputTakeCapture (Photos / Take Photo, which takes the photo at a vehicle's wheel too)",
         "inputShootWeapon (Vehicle Weapons Fire / Fire, held)",
         "inputEjectWithFreeFloatingMode (Car Eject / Eject: no car drives where there is no "
         "gravity to float in)"});
    // The regex quotes any word that starts with "input" and has more letters after it, in the
    // note as well as in the names, so a note should not use such a word in its ordinary sense.
    add(switchedOff,
        {"inputUnLockCursor, inputHoldOrReleaseSecondaryButton, inputShowControlsMenu, "
         "inputOpenOrCloseControlsMenu (no vehicle camera frees the cursor and no vehicle has a "
         "controls menu of its own: the pause menu's Controls lists the vehicles' keys)"});
    // The weapons manager, the firearms and the bow.
    add(variant,
        {"inputStopFireArrowWithoutAim (Special Weapons / Fire Bow and Arrow Limb / Fire Bow)"});
    // Printed in the same bullet as the vehicles' entry above, right after it, although another
    // reason's call stands between them.
    add(switchedOff, {"inputLockOrUnLockCursor (no weapon frees the cursor)"});
    // The melee.
    add(variant, {"inputDrawOrKeepMeleeWeapon (Melee / Draw Weapon)",
                  "inputSetPressDownState, inputSetPressUpState (Melee / Attack)",
                  "inputPressDownThrowObject, inputPressUpThrowObject (Blade Yard / Throw)"});
    // The abilities.
    add(variant,
        {"inputOpenOrCloseAbilityWheel, inputStartToPressAbilityWheelPanel, "
         "inputStopToPressAbilityWheelPanel, inputSetNextAbility, inputSetPreviousAbility "
         "(Shield Area / Dpad Up and Dpad Down pick the abilities, and the proving ground's "
         "wheel is chosen in its editor, Ability Wheel / Edit Wheel: no level opens an ability "
         "wheel by a key)",
         "inputUseDpadDirectionPressHold (Shield Area / Dpad Up and Dpad Down, pressed, held "
         "and let go)",
         "inputTouchPressDown, inputTouchPressUp (the touch scheme's Shield Area / Dpad Up and "
         "Dpad Down)"});
    // Kept as separate entries without notes, because the reason explains all three alike.
    add(byName, {"inputSelectAndPressDownNewAbility", "inputSelectAndPressDownNewAbilityTemporally",
                 "inputSelectAndPressHoldNewSeparatedAbility"});
    // Gravity and the player controller's speed states.
    add(switchedOff, {"inputSetIncreaseMovementSpeedState (the walk has no faster pace: Pace / "
                      "Walk and Movement / Run give the two)"});
    // The grappling hook, the free climb, the rails and the air moves.
    add(variant,
        {"inputChangeTurboState (Movement / Run: the rail's turbo follows the run)",
         "inputRemoveGrapplingHook (Traversal Powers / Throw Hook and Hook Swing / Jump Off "
         "Swing, which let the hook go)"});
    // The note tells what is off for this handler, which the shared reason leaves open.
    add(switchedOff, {"inputSetSwingHoldInputActive (no swing chains into the next while the key "
                      "is held)"});
    // One entry for four handlers, with a note that covers them all. It also sets this reason's
    // place among the bullets, ahead of the one about having a single mode, scheme and character.
    add(designer,
        {"inputSetManualPullActiveState, inputSetManualExtendActiveState, "
         "inputToggleManualPullActiveState, inputIncreaseOrDecreaseMovementSpeed (the hook "
         "swing's gap is laid out for the rope's own length and the hook's one pull speed)"});
    // The menus, the dialog, the actions, the characters, the turrets, hiding and the rest.
    add(variant,
        {"inputOpenOrClosePlayerMenu, inputOpenNextPlayerOpenMenu, inputOpenPreviousPlayerOpenMenu "
         "(each menu opens on its own key: Inventory / Open Inventory, Map / Open Map, Skills / "
         "Open Skills Menu, Experience / Open Experience Menu)",
         "inputPlayNextDialogWioutPausingPlayer (the villager dialog's own buttons, clicked)",
         "inputPlayCurrentAnimation (Actions / Pull, Takedown and Stretch)",
         "inputDropCurrentObject (the inventory menu's Drop button)",
         "inputSetSlotByIndex (the number keys 1 to 0, which the quick-access bar reads itself)",
         "inputCalculateThrowDirection (Scanner Grounds / Grenade, which aims the throw)"});
    // Two entries: the first note belongs to the two pickup handlers, the second to the three
    // turret ones.
    add(switchedOff,
        {"inputHoldToPickObjectsAround, inputReleaseToPickObjectsAround (pickups are taken one at "
         "a time with the use key)",
         "inputSetNextOrPreviousWeapon, inputSetShootState, inputSetWeaponsState (the watch "
         "post's turret is the bandits': no turret is worked by the player)"});
    add(oneOfEach, {"inputChangeMode", "inputChangePlayerControlMode", "inputSetNextPlayerControl",
                    "inputSetNextCharacterToControl"});
    // Five more entries for the bullet begun by the hook swing's handlers, which therefore ends up
    // with six. Each note names the level choice that leaves the handler without a key, so
    // changing that choice means looking at its entry again.
    add(designer,
        {"inputEditPowerSlots (the power wheel holds the powers the levels give it, in their "
         "order)",
         "inputSetRotationInputActive, inputToggleRotationInputActive (the wardrobe's aspect "
         "menu is set not to turn the character, and the inventory shows him as he stands)",
         "inputResetFixedGrabedTransformPosition (the gravity gun's crate is held where it was "
         "grabbed)",
         "inputResetCameraTransform (whether the hideout's locker view springs back: it keeps "
         "its set-up's choice)",
         "inputToggleCombatMode (the compound's fight in turns is played in turns to its end, "
         "with no switch to a free fight)"});
    // Comes late in the code but prints in the section's first bullet, as its last entry, because
    // that reason was first added at the top.
    add(variant, {"inputConfirmToAttachObjectToSurfaceDetected (the placing's left click: it "
                  "also fixes the object to the surface aimed at, and no surface the levels "
                  "place on moves)"});
    // The only use of this reason and the last new one to appear, so it makes the section's
    // closing bullet.
    add(upright, {"inputRotateObjectToUpOrDown"});
    return list;
}

}  // namespace controls_page
