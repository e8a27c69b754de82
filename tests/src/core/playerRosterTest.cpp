// The player roster: built from scene data or by search, entry 0 as the main player, the pause
// and load fan-outs, and control switching.
#include <gtest/gtest.h>

#include "src/core/managers/playerCharactersManager.h"
#include "src/core/managers/switchCompanionSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "tests/src/core/coreScene.h"

// Each test puts characters in the scene with the fixture's character() and then creates the
// roster, which fills its list as it is created. From there the tests switch control by name, by
// next or by input, and read the result from the entries, the characters' own components and the
// order in which events fired. Order matters: a character or component added after the roster
// reaches the entries through updatePlayersInfoOnTheLevel. Refusals show up in the shared log or
// as unchanged state.
class PlayerRoster : public CoreScene {
  protected:
    // Call this once the characters exist, because the list is complete as soon as it returns,
    // without a frame being stepped.
    playerCharactersManager& roster() { return objectWith<playerCharactersManager>("Roster"); }
};

TEST_F(PlayerRoster, theSearchTakesPlayerRunCharactersInOrderAndNamesThem) {
    testCharacter first = character("Hero");
    // Guard is left out of the roster and uses up no number, so Sidekick, the third character
    // made, still becomes Player 2 with ID 2.
    character("Guard", true);
    testCharacter second = character("Sidekick");
    auto& players = roster();

    ASSERT_EQ(players.getPlayerListCount(), 2);
    EXPECT_EQ(players.playerList[0].Name, "Player 1");
    EXPECT_EQ(players.playerList[1].Name, "Player 2");
    EXPECT_EQ(first.root->name(), "Player 1");
    EXPECT_EQ(second.root->name(), "Player 2");
    EXPECT_EQ(first.controller->playerID, 1);
    EXPECT_EQ(second.controller->playerID, 2);
    EXPECT_EQ(players.playerList[1].playerCameraGameObject.get(), second.cameraObject);
    // Compared by address: the active entry is a pointer into playerList, not a copy of the entry.
    EXPECT_EQ(players.currentPlayeraInfoActive, &players.playerList[0]);
    EXPECT_EQ(playerCharactersManager::playerListCount, 2);
}

TEST_F(PlayerRoster, aStoredRosterIsKeptUnlessAnEntryLostItsCharacter) {
    testCharacter hero = character("Hero");
    testCharacter sidekick = character("Sidekick");
    // Fills in just the name and the controller object. The names differ from the "Player N"
    // pattern of the search, so a name alone tells whether a list was kept or rebuilt.
    auto storedEntry = [](const std::string& name, SceneObject* controllerObject) {
        playerCharactersManager::playerInfo e;
        e.Name = name;
        e.playerControllerGameObject = controllerObject;
        return e;
    };
    // Entry 0 is fixed by scene data, not by the search order.
    auto& kept = configured<playerCharactersManager>("Roster", [&](playerCharactersManager& r) {
        // Sidekick was made second but is stored first. A search would have put Hero at entry 0,
        // so finding Sidekick there proves that no search ran.
        r.playerList = {storedEntry("Main", sidekick.controllerObject),
                        storedEntry("Other", hero.controllerObject)};
    });
    EXPECT_EQ(kept.getMainPlayerGameObject(), sidekick.controllerObject);
    EXPECT_EQ(kept.playerList[0].Name, "Main");

    SceneObject& gone = object("Removed");
    // The reference is taken while the object still lives, so that after destroyImmediate it
    // stands for a character that has gone.
    engine::Ref<SceneObject> goneRef(&gone);
    engine::Object::destroyImmediate(&gone);
    auto& rebuilt =
        configured<playerCharactersManager>("Roster 2", [&](playerCharactersManager& r) {
            // One lost entry discards the whole stored list, including the valid "Main". The
            // search then numbers Hero 1 and Sidekick 2, which moves the main player from Sidekick
            // to Hero.
            r.playerList = {storedEntry("Main", sidekick.controllerObject),
                            storedEntry("Lost", goneRef.get())};
        });
    ASSERT_EQ(rebuilt.getPlayerListCount(), 2);
    EXPECT_EQ(rebuilt.playerList[1].Name, "Player 2");
    EXPECT_EQ(rebuilt.getMainPlayerGameObject(), hero.controllerObject);
}

TEST_F(PlayerRoster, lookupsGiveNoneWithoutARosterOrWithAnEmptyOne) {
    EXPECT_EQ(QRN_Utils::findMainPlayerOnScene(), nullptr);
    EXPECT_EQ(QRN_Utils::findMainPlayerTransformOnScene(), nullptr);
    EXPECT_EQ(QRN_Utils::findMainPlayerCameraOnScene(), nullptr);
    EXPECT_EQ(QRN_Utils::findMainPlayerCameraComponentOnScene(), nullptr);
    EXPECT_EQ(QRN_Utils::findMainPlayerCameraTransformOnScene(), nullptr);
    // There is no result to compare; the call just has to return when there is no roster and its
    // arguments are null.
    QRN_Utils::updateCanvasValuesByPlayer(nullptr, nullptr, nullptr);

    auto& empty = roster();
    EXPECT_EQ(empty.getPlayerListCount(), 0);
    EXPECT_EQ(QRN_Utils::findMainPlayerOnScene(), nullptr);
    EXPECT_EQ(empty.getPauseManagerFromPlayerByIndex(0), nullptr);
    EXPECT_FALSE(empty.anyCharacterDead());
}

TEST_F(PlayerRoster, mainPlayerLookupsStayOnEntryZeroAfterControlSwitches) {
    testCharacter hero = character("Hero");
    testCharacter sidekick = character("Sidekick");
    auto& players = roster();
    std::vector<std::string> order;
    // The roster has already built its entries here, so the new switcher stays unknown to them
    // until the rebuild below.
    auto& switcher = sidekick.controllerObject->addComponent<switchCompanionSystem>();
    sidekick.controllerObject->getComponent<playerComponentsManager>()->mainSwitchCompanionSystem =
        &switcher;
    // The switcher's list is taken when the entries are built.
    players.updatePlayersInfoOnTheLevel();
    // The listeners are bound after the rebuild because the entries that hold two of these events
    // are built there.
    switcher.eventToSetCharacterAsPlayer.addListener([&] { order.push_back("switcher player"); });
    players.playerList[1].eventToSetCharacterAsPlayer.addListener(
        [&] { order.push_back("entry player"); });
    players.playerList[0].eventToSetCharacterAsAI.addListener([&] { order.push_back("hero AI"); });
    // Moves the hero's input off ID 1, so that the check for 1 after the switch shows the switch
    // itself setting it back.
    hero.input->switchPlayerID(3);

    players.setAsCurrentCharacterToControlByName("Player 2");

    // The outgoing character is handed to the AI before the incoming one takes control. For the
    // incoming one, the switcher's event runs ahead of the entry's own.
    EXPECT_EQ(order, (std::vector<std::string>{"hero AI", "switcher player", "entry player"}));
    EXPECT_TRUE(players.playerList[0].useByAI);
    EXPECT_FALSE(players.playerList[1].useByAI);
    EXPECT_EQ(players.currentCharacterToControlIndex, 1);
    EXPECT_EQ(hero.input->playerID, 1);
    // The hero now follows the controlled sidekick.
    EXPECT_EQ(hero.objectives->partner.get(), sidekick.controllerObject);
    EXPECT_EQ(sidekick.camera->previousCharacterControl.get(), hero.controllerObject);

    EXPECT_EQ(QRN_Utils::findMainPlayerOnScene(), hero.controllerObject);
    EXPECT_EQ(QRN_Utils::findMainPlayerTransformOnScene(), &hero.controllerObject->transform());
    EXPECT_EQ(QRN_Utils::findMainPlayerCameraOnScene(), hero.camera);
}

TEST_F(PlayerRoster, switchingToAnUnknownNameIsRefusedWithAWarning) {
    character("Hero");
    character("Sidekick");
    auto& players = roster();
    players.setAsCurrentCharacterToControlByName("Player 7");
    EXPECT_TRUE(log.contains(
        "WARNING: no character called Player 7 in the player list; the controlled character is "
        "unchanged"));
    // A refused switch must not leave the roster half changed: neither character goes to the AI
    // and entry 0 stays active.
    EXPECT_FALSE(players.playerList[0].useByAI);
    EXPECT_FALSE(players.playerList[1].useByAI);
    EXPECT_EQ(players.currentPlayeraInfoActive, &players.playerList[0]);
}

TEST_F(PlayerRoster, nextCharacterWrapsAndAOneEntryRosterDoesNothing) {
    character("Hero");
    auto& single = roster();
    // With one entry the next character would be the same one; handing it to the AI would leave
    // nobody under the player's control.
    single.setNextCharacterToControl();
    EXPECT_FALSE(single.playerList[0].useByAI);

    character("Sidekick");
    single.updatePlayersInfoOnTheLevel();
    single.setAsCurrentCharacterToControlByName("Player 2");
    // Control is at index 1 of two entries, so the next index, 2, wraps to 0.
    single.setNextCharacterToControl();
    EXPECT_EQ(single.currentCharacterToControlIndex, 0);
    EXPECT_FALSE(single.playerList[0].useByAI);
    EXPECT_TRUE(single.playerList[1].useByAI);
}

TEST_F(PlayerRoster, switchesByInputWaitTheDelayAndSkipABusyCharacter) {
    testCharacter hero = character("Hero");
    character("Sidekick");
    auto& players = roster();
    step(70);  // past the first second of game time
    players.inputSetNextCharacterToControl();
    EXPECT_EQ(players.currentCharacterToControlIndex, 1);
    step(30);  // half a second later: ignored
    players.inputSetNextCharacterToControl();
    EXPECT_EQ(players.currentCharacterToControlIndex, 1);
    // The ignored press does not restart the delay. This press comes 40 frames after it, about
    // 0.67 seconds, but 70 frames after the accepted switch, so it goes through.
    step(40);
    players.inputSetNextCharacterToControl();
    EXPECT_EQ(players.currentCharacterToControlIndex, 0);

    // Waits out the delay again, so that the busy hero is the one reason left for refusing.
    step(70);
    hero.controller->usingDevice = true;
    players.inputSetNextCharacterToControl();
    EXPECT_EQ(players.currentCharacterToControlIndex, 0);
}

TEST_F(PlayerRoster, thePauseFanOutReachesOnlyPlayerRunCharacters) {
    testCharacter hero = character("Hero");
    testCharacter sidekick = character("Sidekick");
    auto& players = roster();
    // Set by hand on the entry without a control switch, so the fan-out is seen to go by this
    // flag.
    players.playerList[1].useByAI = true;
    players.setCharactersManagerPauseState(true);
    EXPECT_TRUE(hero.pause->gamePaused);
    EXPECT_FALSE(sidekick.pause->gamePaused);
    players.setCharactersManagerPauseState(false);
    EXPECT_FALSE(hero.pause->gamePaused);
    // Lookup by index, unlike the fan-out, also returns the pause manager of an AI-run entry. An
    // index past the end, such as 5 with two entries, gives null.
    EXPECT_EQ(players.getPauseManagerFromPlayerByIndex(1), sidekick.pause);
    EXPECT_EQ(players.getPauseManagerFromPlayerByIndex(5), nullptr);
}

TEST_F(PlayerRoster, aLockedOnCameraIsReleasedWhenItsTargetDies) {
    testCharacter hero = character("Hero");
    auto& players = roster();
    SceneObject& enemy = object("Enemy");
    SceneObject& other = object("Other");
    int lockOnEnds = 0;
    hero.camera->useEventsOnLockOn = true;
    hero.camera->eventOnLockOnEnd.addListener([&] { ++lockOnEnds; });
    hero.camera->lookingAtTarget = true;
    hero.camera->targetToLook = &other.transform();

    // The camera looks at Other, so Enemy with a null second transform matches nothing. In the
    // next call Other is the second argument, and that match alone releases the lock and fires the
    // end event once.
    players.checkIfPlayerIsLookingAtDeadTarget(&enemy.transform(), nullptr);
    EXPECT_TRUE(hero.camera->lookingAtTarget);
    players.checkIfPlayerIsLookingAtDeadTarget(&enemy.transform(), &other.transform());
    EXPECT_FALSE(hero.camera->lookingAtTarget);
    EXPECT_EQ(lockOnEnds, 1);
}
