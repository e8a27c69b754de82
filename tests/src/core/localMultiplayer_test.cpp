// Local multiplayer on one screen: extra characters copied or destroyed, viewports, canvases and
// audio listeners, player numbers, and players spawned while the scene runs joining the roster.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audioListener.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasScaler.h"
#include "src/core/managers/QRN_PlayerPrefabSpawner.h"
#include "src/core/managers/playerCharactersManager.h"
#include "tests/src/core/coreScene.h"

namespace {

// Builds complete players, each with its own camera, listener and menu canvas, and checks how the
// roster manager shares one screen among them. Characters are created before the roster, which
// gathers those it finds; one created later has to be added explicitly. Tests then set the player
// count and camera state and call the configuration methods, reading the results from the cameras,
// canvases, listeners and the log. The published player count is static, so it is shared beyond a
// single manager.
struct screenPlayer {
    testCharacter c;
    Camera* camera = nullptr;
    engine::AudioListener* listener = nullptr;
    Canvas* canvas = nullptr;
    Camera* canvasCamera = nullptr;
};

class LocalMultiplayer : public CoreScene {
  protected:
    // A character with a rendering camera and listener, and a menu canvas with its camera.
    screenPlayer player(const std::string& name, bool keyboardOnly = false) {
        screenPlayer p;
        p.c = character(name);
        // Marks a player who uses the keyboard alone, which changes how the roster numbers the
        // players.
        p.c.input->useOnlyKeyboard = keyboardOnly;
        // The lens hangs below the character's camera object, and the HUD and its camera below the
        // pause menu. They all belong to the character's hierarchy, so copying or destroying its
        // root takes them along.
        SceneObject& lens = object(name + " Lens", &p.c.cameraObject->transform());
        p.camera = &lens.addComponent<Camera>();
        p.listener = &lens.addComponent<engine::AudioListener>();
        p.c.camera->mainCamera = p.camera;
        p.c.camera->cameraList.emplace_back(p.camera);
        SceneObject& hud = object(name + " HUD", &p.c.pause->transform());
        p.canvas = &hud.addComponent<Canvas>();
        hud.addComponent<CanvasScaler>();
        p.c.pause->mainCanvas = p.canvas;
        SceneObject& hudLens = object(name + " HUD Camera", &p.c.pause->transform());
        p.canvasCamera = &hudLens.addComponent<Camera>();
        p.c.pause->mainCanvasCamera = p.canvasCamera;
        return p;
    }

    // Call this after creating the players that should be in the roster from the start; later ones
    // are not picked up by themselves.
    playerCharactersManager& roster() {
        return objectWith<playerCharactersManager>("Player Characters Manager");
    }

    // Viewports are x, y, width and height as fractions of the screen, with y counted from the
    // bottom: the first player, at y 0.5, gets the top half and the second the bottom half.
    static playerCharactersManager::cameraStates halves() {
        playerCharactersManager::cameraStates state;
        state.Name = "2 Players";
        state.numberfOfPlayers = 2;
        state.cameraInfoList = {{0, 0.5f, 1, 0.5f}, {0, 0, 1, 0.5f}};
        return state;
    }
};

TEST_F(LocalMultiplayer, TwoPlayersShareTheScreenTopAndBottom) {
    screenPlayer first = player("One");
    screenPlayer second = player("Two");
    auto& manager = roster();
    manager.cameraStatesList = {halves()};
    manager.cameraStateNameToUse = "2 Players";
    manager.currentNumberOfPlayers = 2;

    manager.setCameraConfiguration(false);
    EXPECT_EQ(first.camera->rect, engine::Rect(0, 0.5f, 1, 0.5f));
    EXPECT_EQ(second.camera->rect, engine::Rect(0, 0, 1, 0.5f));
    for (screenPlayer* p : {&first, &second}) {
        EXPECT_TRUE(p->canvasCamera->enabled());
        EXPECT_EQ(p->canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
        // Twice the single-player resolution of 1280 by 720 on each axis; going back to one player
        // has to restore the smaller value.
        EXPECT_EQ(p->canvas->sceneObject().getComponent<CanvasScaler>()->referenceResolution,
                  Vector2(2560, 1440));
        ASSERT_EQ(p->c.pause->canvasInfoList.size(), 1u);
    }
    // One screen has one set of speakers, so only the first player's listener stays on.
    EXPECT_TRUE(first.listener->enabled());
    EXPECT_FALSE(second.listener->enabled());
    EXPECT_TRUE(log.contains("Player cameras configured"));

    // Back to one player: drawn over the screen at the regular resolution.
    manager.currentNumberOfPlayers = 1;
    // Both characters are still in the roster. It is the configured count, not the length of the
    // list, that selects the single-player layout.
    manager.setCameraConfiguration(false);
    EXPECT_FALSE(first.canvasCamera->enabled());
    EXPECT_EQ(first.canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(first.canvas->sceneObject().getComponent<CanvasScaler>()->referenceResolution,
              Vector2(1280, 720));
}

TEST_F(LocalMultiplayer, AMissingOrShortCameraStateWarnsAndStillSilencesLaterPlayers) {
    screenPlayer first = player("One");
    screenPlayer second = player("Two");
    auto& manager = roster();
    manager.currentNumberOfPlayers = 2;
    playerCharactersManager::cameraStates shortState = halves();
    // Leaves one viewport for two players. The state's name still matches, so only the number of
    // viewports makes it unusable.
    shortState.cameraInfoList.pop_back();
    manager.cameraStatesList = {shortState};

    // Two different failures have to end alike: the first name matches no state, and the second
    // matches the state that is too short.
    for (const char* name : {"Four Players", "2 Players"}) {
        // Emptied so that each round is judged by its own messages.
        log.clear();
        manager.cameraStateNameToUse = name;
        manager.setCameraConfiguration(false);
        EXPECT_TRUE(
            log.contains(std::string("WARNING: Camera state called ") + name + " is not assigned"));
        // The one viewport that does exist is not applied either: an unusable state leaves the
        // first camera on the full screen.
        EXPECT_EQ(first.camera->rect, engine::Rect(0, 0, 1, 1));
        EXPECT_EQ(first.canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
        EXPECT_FALSE(second.listener->enabled());
    }
}

TEST_F(LocalMultiplayer, EntriesBeyondTheStatesViewportsKeepTheirOwn) {
    player("One");  // the first entry, which this case does not look at
    screenPlayer second = player("Two");
    screenPlayer third = player("Three");
    auto& manager = roster();
    manager.cameraStatesList = {halves()};
    manager.cameraStateNameToUse = "2 Players";
    // The count is 2 although three characters are in the roster. The two viewports satisfy the
    // count, so no warning is due, and the third entry simply has none to take.
    manager.currentNumberOfPlayers = 2;

    // Three characters on a two-player state: the third is left as it was, but not heard.
    manager.setCameraConfiguration(false);
    EXPECT_EQ(second.camera->rect, engine::Rect(0, 0, 1, 0.5f));
    EXPECT_EQ(third.camera->rect, engine::Rect(0, 0, 1, 1));
    EXPECT_EQ(third.canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    // Silencing covers the whole roster, not just the players who have a viewport.
    EXPECT_FALSE(third.listener->enabled());
    EXPECT_FALSE(log.contains("WARNING: Camera state called"));
}

TEST_F(LocalMultiplayer, PlayerNumbersSkipKeyboardOnlyPlayers) {
    struct idCase {
        std::vector<bool> keyboardOnly;
        std::vector<int> ids;
    };
    // A player's number is the running count of players so far who are not limited to the
    // keyboard. With only the first one limited, the numbers are 0, 1, 2; with only the middle one
    // limited, 1, 1, 2, so that player repeats the number before it. Numbers are therefore not
    // unique.
    for (const idCase& c : {idCase{{true, false, false}, {0, 1, 2}}, idCase{{false, false}, {1, 2}},
                            idCase{{false, true, false}, {1, 1, 2}}}) {
        std::vector<screenPlayer> players;
        for (std::size_t i = 0; i < c.keyboardOnly.size(); ++i)
            players.push_back(
                player("P" + std::to_string(players.size()) + "_" + std::to_string(c.ids.size()),
                       c.keyboardOnly[i]));
        auto& manager = roster();
        manager.setPlayerID(false);
        for (std::size_t i = 0; i < players.size(); ++i) {
            // The number is kept in two places, the controller and the input, and the two have to
            // agree.
            EXPECT_EQ(players[i].c.controller->playerID, c.ids[i]) << i;
            EXPECT_EQ(players[i].c.input->playerID, c.ids[i]) << i;
        }
        // Clear the scene for the next case.
        for (screenPlayer& p : players) engine::Object::destroyImmediate(p.c.root);
        // The old roster and its characters are destroyed at once, not at the end of a frame, so
        // that the next round's roster gathers only its own players.
        engine::Object::destroyImmediate(&manager.sceneObject());
    }
    EXPECT_TRUE(log.contains("Player IDs configured"));
}

TEST_F(LocalMultiplayer, LoweringThePlayerCountDestroysOnlyTheSurplusExtras) {
    screenPlayer first = player("One");
    auto& manager = roster();
    // The extras are copies of this character. It is not an entry of the extras list itself, so
    // lowering the count cannot destroy it.
    manager.mainCharacter = first.c.root;
    manager.newPlayerPositionOffset = Vector3(2, 0, 0);
    // Three players in total means two extras. Each is shifted by its index times the offset: 1 x
    // 2 = 2 and 2 x 2 = 4 along x.
    manager.currentNumberOfPlayers = 3;

    manager.setNumberOfPlayers(false);
    ASSERT_EQ(manager.extraCharacterList.size(), 2u);
    // These handles follow the objects themselves, so the checks below show which copy was
    // destroyed and not merely that the list became shorter.
    Ref<SceneObject> secondExtra = manager.extraCharacterList[1];
    Ref<SceneObject> firstExtra = manager.extraCharacterList[0];
    EXPECT_EQ(manager.getPlayerListCount(), 3);
    EXPECT_EQ(manager.playerList[1].playerControllerGameObject->transform().position(),
              Vector3(2, 0, 0));
    EXPECT_EQ(manager.playerList[2].playerControllerGameObject->transform().position(),
              Vector3(4, 0, 0));
    EXPECT_TRUE(log.contains("Players configured: 3"));

    manager.currentNumberOfPlayers = 2;
    manager.setNumberOfPlayers(false);
    EXPECT_EQ(manager.extraCharacterList.size(), 1u);
    EXPECT_TRUE(firstExtra);
    // The surplus is taken from the end, so the most recent extra goes first. It is gone without a
    // step, and the player list has already shrunk to match.
    EXPECT_FALSE(secondExtra);
    EXPECT_EQ(manager.getPlayerListCount(), 2);

    manager.currentNumberOfPlayers = 1;
    manager.setNumberOfPlayers(false);
    EXPECT_TRUE(manager.extraCharacterList.empty());
    EXPECT_FALSE(firstExtra);
}

TEST_F(LocalMultiplayer, AnOnlinePlayerTakesTheSpawnPointOfThePublishedCountClamped) {
    player("One");
    auto& manager = roster();
    SceneObject& prefab = SceneObject::createTemplate("Online Player");
    auto& spawner = prefab.addComponent<QRN_PlayerPrefabSpawner>();
    // The registry sits on a child of the prefab, so the roster has to search below the spawned
    // root; the object it registers is the child, "Body".
    SceneObject& body = SceneObject::createTemplate("Body", &prefab.transform());
    body.addComponent<playerComponentsManager>();
    (void)spawner;
    manager.onlinePlayerPrefab = &prefab;
    manager.useTransformPositionListToSpawnOnlinePlayer = true;
    // Position and yaw use the same number for each point, so either one identifies the point
    // chosen.
    for (float x : {10.0f, 20.0f, 30.0f}) {
        SceneObject& point = object("Spawn " + std::to_string(int(x)));
        point.transform().setPositionAndRotation(Vector3(x, 0, 0),
                                                 Quaternion::euler(Vector3(0, x, 0)));
        manager.transformPositionListToSpawnOnlinePlayer.emplace_back(&point.transform());
    }

    // Four published players exceed the three spawn points, so the choice is held at the last one,
    // at x 30. The spawn afterwards replaces the published value with this roster's real size, 2.
    playerCharactersManager::playerListCount = 4;
    manager.spawnPlayerOnSceneForMultiplayer();
    ASSERT_EQ(manager.getPlayerListCount(), 2);
    SceneObject* spawned = manager.playerList[1].playerControllerGameObject.get();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->name(), "Body");
    // The spawner is on the prefab's root, one level above the registered body, hence the step up
    // to the parent.
    auto* spawnedSpawner =
        spawned->transform().parent()->sceneObject().getComponent<QRN_PlayerPrefabSpawner>();
    EXPECT_EQ(spawnedSpawner->spawnPosition, Vector3(30, 0, 0));
    EXPECT_NEAR(spawnedSpawner->spawnRotation.y, 30, 1e-3f);
    EXPECT_EQ(playerCharactersManager::playerListCount, 2);
    // Compared with the element's address after the list has grown. Growth can move the elements,
    // so the active player's pointer must still refer to the current first entry.
    EXPECT_EQ(manager.currentPlayeraInfoActive, &manager.playerList[0]);
    EXPECT_TRUE(log.contains("SPAWN PLAYER"));

    // A spawned character without a registry stays under the roster but does not join it.
    SceneObject& empty = SceneObject::createTemplate("Empty Online Player");
    // This prefab has no child with a registry, so there is nothing to register and the player
    // list keeps its size.
    manager.onlinePlayerPrefab = &empty;
    manager.spawnPlayerOnSceneForMultiplayer();
    EXPECT_EQ(manager.getPlayerListCount(), 2);
}

TEST_F(LocalMultiplayer, PlayersSpawnedAtRunTimeJoinTheRosterAndTheSplitScreen) {
    player("One");  // the first entry, which this case does not look at
    auto& manager = roster();
    manager.cameraStatesList = {halves()};
    manager.cameraStateNameToUse = "2 Players";
    // Created after the roster, so it is not yet one of its players; the call below has to add it.
    screenPlayer second = player("Two");

    manager.addNewPlayerSpawned(second.c.controllerObject);
    // The count was not set by the test: joining raises it, and the split screen needs that to
    // select the two-player layout.
    EXPECT_EQ(manager.currentNumberOfPlayers, 2);
    EXPECT_EQ(second.c.controllerObject->name(), "Player 2");
    // The joined player is moved under the roster, as spawned online players are, and renamed
    // after its place in the list.
    EXPECT_EQ(second.c.controllerObject->transform().parent(), &manager.transform());
    ASSERT_EQ(manager.getPlayerListCount(), 2);
    EXPECT_EQ(playerCharactersManager::playerListCount, 2);
    EXPECT_EQ(manager.currentPlayeraInfoActive, &manager.playerList[0]);
    // No configuration call was made here. Joining applies the viewports, the listeners and the
    // player numbers by itself.
    EXPECT_EQ(second.camera->rect, engine::Rect(0, 0, 1, 0.5f));
    EXPECT_FALSE(second.listener->enabled());
    EXPECT_EQ(second.c.controller->playerID, 2);
    EXPECT_TRUE(log.contains("Player HUD Updated"));
    // No map manager in the scene: the warning, then the closing line.
    EXPECT_TRUE(
        log.contains("WARNING: There is no map creator in the scene, make sure to drag "
                     "and drop the prefab and configure as you need if you want to use "
                     "the map system"));
    // The missing map system does not stop the sequence: its closing message is still logged after
    // the warning.
    EXPECT_TRUE(log.contains("Map systems configured"));
}

}  // namespace
