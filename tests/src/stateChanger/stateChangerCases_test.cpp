// The state changer's paths around the main one: how the character is found, what a missing
// or switched-off character leaves alone, the alternatives of single rows, and the object that
// switches itself off after its change.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "src/core/managers/playerCharactersManager.h"
#include "stateChangerScene.h"

namespace {

// Drives the state changer through its side paths and checks what reached the character. Each test
// builds one or more recorded characters, sets option fields on a changer and asks for the change,
// directly or by message. It then compares the shared call list, the log or the controller's
// fields with what is expected. The fixture adds nothing to StateChangerScene, which supplies
// character(), changer() and the list. Recorders of every character write to that one list, so an
// exact comparison also shows that no other recorded service was called.
class StateChangerCases : public StateChangerScene {};

// Runs the same changer twice, with the search off and then on. The roster is filled from the
// beginning, so the search switch alone decides whether Hero is found.
TEST_F(StateChangerCases, withoutACharacterTheWarningIsLoggedAndNothingChanges) {
    recordedCharacter hero = character("Hero");
    auto& roster = objectWith<playerCharactersManager>("Roster");
    playerCharactersManager::playerInfo entry;
    entry.playerControllerGameObject = hero.object;
    roster.playerList.push_back(entry);

    auto& c = changer();
    c.searchPlayerOnSceneIfNotAssigned = false;
    // A row takes two fields: one switches the row on, the other carries the value to apply. The
    // chained assignment sets both to true.
    c.setJumpEnabledState = c.jumpEnabledState = true;
    c.changePlayerMode = true;
    c.playerModeName = "Powers";
    c.changePlayerState();

    // Comparing the whole list, not just looking for the text, also fails on a repeated warning or
    // any extra message.
    EXPECT_EQ(log.messages(), (std::vector<std::string>{missingCharacterWarning}));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(hero.controller->enabledRegularJump);
    EXPECT_EQ(c.currentPlayer.get(), nullptr);

    // Searching takes the roster's main player instead, without a warning.
    log.clear();
    c.searchPlayerOnSceneIfNotAssigned = true;
    c.changePlayerState();
    EXPECT_EQ(c.currentPlayer.get(), hero.object);
    EXPECT_TRUE(hero.controller->enabledRegularJump);
    // The list was not cleared after the first change, so this single entry also confirms that the
    // refused change added nothing.
    EXPECT_EQ(calls, (Calls{"mode Powers"}));
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(StateChangerCases, aDestroyedCharacterCountsAsNone) {
    recordedCharacter hero = character("Hero");
    auto& c = changer();
    // With the search on, the changer could look for a character itself, and the missing one would
    // no longer be what is tested.
    c.searchPlayerOnSceneIfNotAssigned = false;
    c.setCurrentPlayer(hero.object);
    engine::Object::destroy(hero.object);
    // Lets a frame pass between the destruction and the change, while the changer still has the
    // character it was given.
    step();
    c.changePlayerState();
    EXPECT_TRUE(log.contains(missingCharacterWarning));
}

// Goes through three reasons to do nothing, on one changer whose jump and mode rows stay switched
// on, so each stage has work it could wrongly do.
TEST_F(StateChangerCases, aSwitchedOffChangerOrACharacterWithoutRegistryOrControllerIsLeftAlone) {
    recordedCharacter hero = character("Hero");
    auto& c = changer();
    c.setJumpEnabledState = c.jumpEnabledState = true;
    c.changePlayerMode = true;
    // The debug line shows how far a change gets: no line when the changer is switched off, one
    // line when the character is found but its controller is not.
    c.showDebugPrint = true;
    c.setCurrentPlayer(hero.object);

    c.changePlayerStatesEnabled = false;
    c.changePlayerState();
    EXPECT_FALSE(hero.controller->enabledRegularJump);
    EXPECT_TRUE(log.messages().empty());

    // A character without a controller is announced but not changed.
    c.changePlayerStatesEnabled = true;
    // Only the registry's reference is cleared; the controller component stays on the object. The
    // jump flag checked below therefore also shows that the changer does not fall back to finding
    // the component itself.
    hero.registry->mainPlayerController = nullptr;
    c.changePlayerState();
    EXPECT_EQ(log.messages(), (std::vector<std::string>{"current character detected Hero"}));
    EXPECT_FALSE(hero.controller->enabledRegularJump);
    EXPECT_TRUE(calls.empty());

    // Nor is an object that carries no registry.
    c.setCurrentPlayer(&object("Crate"));
    c.changePlayerState();
    EXPECT_TRUE(calls.empty());
}

// Every aspect switched on for a character that has nothing but its registry and controller:
// the optional parts are skipped and the controller still changes.
TEST_F(StateChangerCases, missingPartsSkipTheirRows) {
    SceneObject& bare = object("Bare");
    auto& controller = bare.addComponent<playerController>();
    // Sets only the controller reference, so the rows for camera, weapons, gravity, input and the
    // others find nothing to act on.
    bare.addComponent<playerComponentsManager>().mainPlayerController = &controller;

    auto& c = changer();
    c.setCurrentPlayer(&bare);
    c.setCameraViewState = c.setCameraStateName = c.resetCameraRotationState = true;
    c.drawWeapon = c.drawCurrentWeapon = c.keepWeapon = true;
    c.setCarryWeaponOnLowerPositionState = c.setCanFireWeaponsState = true;
    c.setGravityPowerState = c.setZeroGravityModeState = c.setGravityDirection = true;
    c.setPlayerInputActionState = c.setIgnoreCheckInputActiveState = true;
    c.setLookAtPointState = c.lookAtPointState = c.setCameraZoomState = true;
    c.setTransparentSurfaceDetectionState = c.activateRagdollState = c.setAbility = true;
    c.useAbilitiesListToEnable = c.setCurrentPower = c.setCompassEnableValue = true;
    c.useRemoteEventOnObjectsFound = true;
    c.removeEventNameList = {"Open Door"};
    c.setPlayerStatusID = true;
    // The number needs no part besides the controller, so finding 9 there afterwards shows that
    // the change was carried out despite the absent parts.
    c.playerStatusID = 9;
    c.changePlayerState();

    EXPECT_EQ(controller.playerStatusID, 9);
    EXPECT_TRUE(log.messages().empty());
}

// The working references are taken afresh for each character: a part the second character
// lacks is not served by the first character's.
TEST_F(StateChangerCases, aSecondCharacterDoesNotReachTheFirstOnesParts) {
    recordedCharacter first = character("First");
    recordedCharacter second = character("Second");
    // The second character's map component still exists and would record a call. Clearing the
    // registry's reference is enough to make the part count as lacking.
    second.registry->mainMapSystem = nullptr;
    auto& c = changer();
    c.setCompassEnableValue = c.compassEnabledValue = true;
    c.setCurrentPlayer(first.object);
    c.changePlayerState();
    c.setCurrentPlayer(second.object);
    c.changePlayerState();
    // One entry for two changes: it comes from the first character. A reference kept from the
    // first change would have produced "compass 1" twice.
    EXPECT_EQ(calls, (Calls{"compass 1"}));
    EXPECT_EQ(c.mainMapSystem.get(), nullptr);
}

TEST_F(StateChangerCases, theControllerRowsAndTheirAlternatives) {
    // The lambdas in the table capture nothing, so they convert to plain function pointers; the
    // generic ones take their parameter type from the pointer. A check sees only the controller,
    // so its expected values must be constants or other fields of that controller.
    struct rowCase {
        const char* label;
        void (*configure)(changePlayerStateOnTriggerSystem&);
        void (*check)(playerController&);
    };
    const rowCase cases[] = {
        {"stairs take their defaults", [](auto& c) { c.setStairsAdherenceValue = true; },
         [](playerController& p) {
             // The row only flips the switch and gives no numbers, so the three values come from
             // the changer's own defaults.
             EXPECT_FLOAT_EQ(p.currentStairAdherenceSystemMinValue, 0.2f);
             EXPECT_FLOAT_EQ(p.currentStairAdherenceSystemMaxValue, 0.25f);
             EXPECT_FLOAT_EQ(p.currentStairAdherenceSystemAdherenceValue, 8);
         }},
        {"walk speed is clamped",
         [](auto& c) {
             c.setWalkSpeedValue = true;
             // Above the upper limit on purpose: 3 is asked for and 1 must arrive.
             c.walkSpeedValue = 3;
         },
         [](playerController& p) { EXPECT_FLOAT_EQ(p.walkSpeed, 1); }},
        {"walk speed back to its value at start",
         [](auto& c) { c.setWalkSpeedValue = c.setOriginalWalkSpeedValue = true; },
         [](playerController& p) { EXPECT_FLOAT_EQ(p.walkSpeed, p.originalWalkSpeedValue); }},
        {"status number back to 0",
         [](auto& c) {
             c.setPlayerStatusID = c.setOriginalPlayerStatusID = true;
             // The reset wins over a number given along with it: 5 is supplied, yet 0 is expected.
             // The controller also starts at 5, so a row that did nothing would fail too.
             c.playerStatusID = 5;
         },
         [](playerController& p) { EXPECT_EQ(p.playerStatusID, 0); }},
        {"sprint back to its value at start",
         [](auto& c) { c.setSprintEnabledState = c.setOriginalSprintEnabledState = true; },
         [](playerController& p) { EXPECT_EQ(p.sprintEnabled, p.originalSprintEnabledValue); }},
        {"increased walk speed switched on and its value set",
         [](auto& c) {
             c.setIncreaseWalkSpeedEnabled = c.increaseWalkSpeedEnabled = true;
             c.setIncreaseWalkSpeedValue = true;
             c.increaseWalkSpeedValue = 1.5f;
         },
         [](playerController& p) {
             EXPECT_TRUE(p.increaseWalkSpeedEnabled);
             EXPECT_FLOAT_EQ(p.increaseWalkSpeedValue, 1.5f);
         }},
        {"standing up when asked",
         [](auto& c) {
             c.setCrouchState = true;
             // The character starts out crouching, so this request has to change something, while
             // the next row asks for the state it is already in.
             c.crouchStateToActivate = false;
         },
         [](playerController& p) { EXPECT_FALSE(p.crouching); }},
        {"crouching already as asked stays so",
         [](auto& c) { c.setCrouchState = c.crouchStateToActivate = true; },
         [](playerController& p) { EXPECT_TRUE(p.crouching); }},
    };
    for (const rowCase& row : cases) {
        SCOPED_TRACE(row.label);
        // Every row gets its own character and changer, so options and results of one row cannot
        // leak into the next.
        recordedCharacter hero = character(row.label);
        // The start values differ from the fixed results expected below, so a skipped row is
        // noticed: status 5 must become 0, and walk speed 0.3 must become 1.
        hero.controller->playerStatusID = 5;
        hero.controller->sprintEnabled = false;
        hero.controller->walkSpeed = 0.3f;
        hero.controller->crouching = true;
        hero.controller->playerOnGround = true;
        auto& c = changer();
        row.configure(c);
        c.setCurrentPlayer(hero.object);
        c.changePlayerState();
        row.check(*hero.controller);
    }
}

TEST_F(StateChangerCases, theCameraStateIsLeftInFirstPerson) {
    recordedCharacter hero = character("Hero");
    auto& c = changer();
    c.setCameraViewState = c.setCameraToFirstPerson = true;
    // Both camera rows are on. The exact list below has no "camera state Aim" entry, so going to
    // first person suppresses the named state.
    c.setCameraStateName = true;
    c.cameraStateName = "Aim";
    c.setCurrentPlayer(hero.object);
    c.changePlayerState();
    EXPECT_EQ(calls, (Calls{"view first (jump 0 double 0)"}));
    EXPECT_TRUE(hero.camera->isFirstPersonActive());
    EXPECT_EQ(hero.camera->currentStateName, "");
}

TEST_F(StateChangerCases, theRagdollIsPushedAlongTheGivenTransformOrTheChangersOwn) {
    recordedCharacter hero = character("Hero");
    auto& c = changer();
    // A yaw of 90 degrees turns forward from +z to +x, which with a force of 10 gives the push 10
    // 0 0. No push direction is set yet, so the changer's own transform is used.
    c.transform().setRotation(Quaternion::euler(0, 90, 0));
    c.activateRagdollState = true;
    c.ragdollPushForceAmount = 10;
    c.setCurrentPlayer(hero.object);
    c.changePlayerState();

    SceneObject& pusher = object("Pusher");
    // A pitch of -90 degrees points forward straight up, giving 0 10 0. The changer keeps its yaw,
    // so using the wrong transform would repeat 10 0 0.
    pusher.transform().setRotation(Quaternion::euler(-90, 0, 0));
    c.ragdollPushDirection = &pusher.transform();
    c.changePlayerState();
    EXPECT_EQ(calls, (Calls{"push 10 0 0 (sprint 1 status 0 root motion 1)",
                            "push 0 10 0 (sprint 1 status 0 root motion 1)"}));
}

TEST_F(StateChangerCases, aManuallySetCharacterIsTakenOnTheFirstFrame) {
    recordedCharacter hero = character("Hero");
    auto& c = changer();
    c.setPlayerManually = true;
    c.playerToConfigure = hero.object;
    // Filling in the fields does not assign the character by itself; that happens during the frame
    // stepped next, without any change being asked for.
    EXPECT_EQ(c.currentPlayer.get(), nullptr);
    step();
    EXPECT_EQ(c.currentPlayer.get(), hero.object);
}

// Scene data drives the changer through its message names: a trigger sequence hands over the
// character and asks for the change. After a change that switches the changer's object off,
// messages reach it no more.
TEST_F(StateChangerCases, aChangerThatSwitchesItselfOffChangesOnlyOnce) {
    recordedCharacter hero = character("Hero");
    auto& c = changer();
    c.disableTriggerAfterEnter = true;
    c.changePlayerMode = true;
    c.playerModeName = "Powers";
    // Methods are reached by their names as text, so renaming them in the changer breaks this
    // without a compile error. The character has to be sent before the change is requested.
    c.sceneObject().sendMessage("setCurrentPlayer", hero.object);
    c.sceneObject().sendMessage("changePlayerState");
    EXPECT_FALSE(c.sceneObject().activeSelf());
    c.sceneObject().sendMessage("changePlayerState");
    EXPECT_EQ(calls, (Calls{"mode Powers"}));
}

// A callback list bound back to the changer cannot start a change inside the change.
TEST_F(StateChangerCases, aChangeAskedForFromItsOwnEventsIsRefused) {
    recordedCharacter hero = character("Hero");
    auto& c = changer();
    c.changePlayerMode = true;
    c.playerModeName = "Powers";
    c.useEventOnTrigger = true;
    // The event is raised inside changePlayerState, so this binding calls the method again while
    // the first call is still running.
    c.eventOnTrigger.addPersistentListener(c, &changePlayerStateOnTriggerSystem::changePlayerState);
    c.setCurrentPlayer(hero.object);
    c.changePlayerState();
    // A single entry means the mode was applied by the outer change only, and the one warning
    // below means the nested request was refused once instead of recursing.
    EXPECT_EQ(calls, (Calls{"mode Powers"}));
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{
                  "WARNING: the change player state on trigger was asked to change the character "
                  "while already changing it; the nested request is ignored"}));
}

// A remote event that hands the changer another character does not redirect the rest of the
// change: the character being changed is the one sent.
TEST_F(StateChangerCases, aCharacterHandedOverDuringTheChangeWaitsForTheNextOne) {
    recordedCharacter hero = character("Hero");
    recordedCharacter other = character("Other");
    auto& c = changer();
    remoteEventSystem::eventInfo entry;
    entry.Name = "Swap";
    // Captures the locals by reference, which holds because the event is raised within
    // changePlayerState below, while they are still alive.
    entry.eventToActive.addListener([&] { c.setCurrentPlayer(other.object); });
    hero.events->eventInfoList.push_back(std::move(entry));
    c.useRemoteEventOnObjectsFound = true;
    // Selects the remote event by name, so the text must match the Name given to the entry above.
    c.removeEventNameList = {"Swap"};
    c.sendPlayerOnEvent = true;
    c.playerSendEvent.addListener(
        [this](SceneObject* sent) { calls.push_back("sent " + (sent ? sent->name() : "none")); });
    c.setCurrentPlayer(hero.object);
    c.changePlayerState();
    EXPECT_EQ(calls, (Calls{"sent Hero"}));
    // The handover is kept, not dropped: Hero was sent, but Other is now the current character and
    // would be the one used by a following change.
    EXPECT_EQ(c.currentPlayer.get(), other.object);
}

}  // namespace
