// The template catalog, the spawned player template that sets itself up as main player or pawn,
// and the guards of the companion switch.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audioListener.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/core/managers/QRN_PlayerPrefabSpawner.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/core/managers/prefabsManager.h"
#include "src/core/managers/switchCompanionSystem.h"
#include "tests/src/core/coreScene.h"

namespace {

// The tests look up catalog entries by name and place copies of them, let a spawner choose its
// character's role, and send switch requests through the companion's guards. The spawner works in
// two stages: activation picks main player or pawn from the roster and fires the matching event,
// and the first frame moves the character to its spawn point. The roster must therefore exist
// before spawnCharacter is called, and positions are checked after step(). Results are read from
// the components, the journal of events and the log.
class PlayerTemplates : public CoreScene {
  protected:
    // A catalog of two categories; names differ from the lookups only in letter case.
    prefabsManager& catalog(SceneObject& crate, SceneObject& barrel, SceneObject& otherCrate) {
        // The tests address entries by category and position: Crate is (0, 0), Empty (0, 1),
        // Barrel (1, 0) and the second CRATE (1, 1).
        auto& manager = objectWith<prefabsManager>("Prefabs Manager");
        prefabsManager::prefabTypeInfo props;
        props.Name = "Props";
        // Of the two entries that match "crate", this one alone has an offset, so a result of 1.5
        // also tells which of them was found.
        props.prefabInfoList.push_back({"Crate", "crate", &crate, 1.5f});
        // Has valid indices but no template, which is a different failure from an index outside
        // the list.
        props.prefabInfoList.push_back({"Empty", "empty", nullptr, 0});
        prefabsManager::prefabTypeInfo more;
        more.Name = "More";
        more.prefabInfoList.push_back({"Barrel", "barrel", &barrel, 0});
        more.prefabInfoList.push_back({"CRATE", "crate2", &otherCrate, 0});
        manager.prefabTypeInfoList = {props, more};
        return manager;
    }

    // A spawned template: the character's parts with a switched-on spawner, created inactive
    // and then activated, as instantiation of a template does.
    struct spawned {
        testCharacter c;
        QRN_PlayerPrefabSpawner* spawner = nullptr;
        // The camera and the listener sit on a separate lens object below the character's camera
        // object; c.camera is the controller that refers to this one through mainCamera.
        Camera* camera = nullptr;
        engine::AudioListener* listener = nullptr;
    };
    spawned spawnCharacter(const std::string& name, bool enabled) {
        spawned s;
        s.c = character(name);
        // The root is switched off before the spawner is added, so the spawner does not start
        // until the fields below are filled in. On an active root it would wake with its
        // references still null.
        s.c.root->setActive(false);
        SceneObject& lens = object(name + " Lens", &s.c.cameraObject->transform());
        s.camera = &lens.addComponent<Camera>();
        s.listener = &lens.addComponent<engine::AudioListener>();
        s.c.camera->mainCamera = s.camera;
        s.spawner = &s.c.root->addComponent<QRN_PlayerPrefabSpawner>();
        s.spawner->checkPlayerPrefabSpawnOnStartEnabled = enabled;
        s.spawner->mainPlayerController = s.c.controller;
        s.spawner->mainPlayerCamera = s.c.camera;
        s.spawner->pauseManager = s.c.pause;
        s.spawner->mainPlayerInputManager = s.c.input;
        s.spawner->mainSaveGameSystem = s.c.controllerObject->getComponent<saveGameSystem>();
        s.spawner->useEventsOnPlayerSpawn = true;
        // The name is captured by value because the listener outlives this call.
        s.spawner->eventOnMainPlayer.addListener([this, name] { journal.add(name + " main"); });
        s.spawner->eventOnPawnCharacter.addListener([this, name] { journal.add(name + " pawn"); });
        // Away from the origin, where an unmoved character stands, so that a missing move would be
        // noticed.
        s.spawner->spawnPosition = Vector3(3, 0, 4);
        s.spawner->spawnRotation = Vector3(0, 90, 0);
        // The role is chosen and its event fired inside this call, so the listeners must already
        // be bound.
        s.c.root->setActive(true);
        return s;
    }
};

TEST_F(PlayerTemplates, CatalogLookupsIgnoreLetterCaseAndTakeTheFirstMatch) {
    SceneObject& crate = SceneObject::createTemplate("Crate");
    SceneObject& barrel = SceneObject::createTemplate("Barrel");
    SceneObject& otherCrate = SceneObject::createTemplate("Crate Two");
    prefabsManager& manager = catalog(crate, barrel, otherCrate);

    // Barrel is in the second category, so the search goes on past a category without a match.
    EXPECT_EQ(manager.getPrefabGameObject("bArReL"), &barrel);
    EXPECT_EQ(manager.getPrefabGameObject("crate"), &crate);  // the first in category order
    EXPECT_EQ(manager.getPrefabGameObject("Chair"), nullptr);
    EXPECT_EQ(manager.getPrefabSpawnOffset("CRATE"), 1.5f);
    // A miss gives the same 0 as an entry without an offset; only getPrefabGameObject tells the
    // two apart.
    EXPECT_EQ(manager.getPrefabSpawnOffset("Chair"), 0);
}

TEST_F(PlayerTemplates, SpawningByNamePlacesTheTemplateAtTheOriginRaisedByItsOffset) {
    // The template's name differs from its entry's name, to show which is used where: the placed
    // object is called "Crate Model", while the log speaks of "Crate".
    SceneObject& crate = SceneObject::createTemplate("Crate Model");
    SceneObject& barrel = SceneObject::createTemplate("Barrel");
    SceneObject& otherCrate = SceneObject::createTemplate("Crate Two");
    prefabsManager& manager = catalog(crate, barrel, otherCrate);

    manager.spawnPrefabByName("CRATE");
    SceneObject* placed = manager.lastPrefabCreated.get();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->name(), "Crate Model");
    EXPECT_TRUE(placed->activeInHierarchy());
    // The entry's offset of 1.5 is applied to y alone, giving (0, 1.5, 0).
    EXPECT_EQ(placed->transform().position(), Vector3(0, 1.5f, 0));
    EXPECT_TRUE(log.contains("Crate prefab added to the scene"));

    // The warning shows the name in lower case, "big chair", not as the caller wrote it.
    manager.spawnPrefabByName("Big Chair");
    EXPECT_TRUE(
        log.contains("WARNING: No prefab found with the name big chair. Make sure to "
                     "configure one with that name to use it"));
    manager.placePrefabInScene(0, 1);
    EXPECT_TRUE(
        log.contains("WARNING: prefab gameObject is empty, make sure it is assigned "
                     "correctly"));
    // Two categories with two entries in the first make 0 and 1 the valid indices. Each pair puts
    // one index just past the end or just below zero.
    for (auto [type, entry] : {std::pair{2, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        // Without this, the warning from an earlier pair would satisfy the check for the later
        // ones.
        log.clear();
        manager.placePrefabInScene(type, entry);
        EXPECT_TRUE(
            log.contains("WARNING: prefab gameObject is empty or not assigned properly, "
                         "make sure it is assigned correctly"))
            << type << " " << entry;
    }
    // Failed requests leave the last placed object as it was instead of clearing it.
    EXPECT_EQ(manager.lastPrefabCreated.get(), placed);
}

TEST_F(PlayerTemplates, ATemplateSpawnedIntoAnEmptyRosterBecomesTheMainPlayer) {
    // Made before the character, because the spawner passes the player, its camera object and its
    // cameras to the game manager while it is being activated.
    auto& game = objectWith<gameManager>("Game Manager");
    objectWith<playerCharactersManager>("Player Characters Manager");
    spawned player = spawnCharacter("Hero", true);

    EXPECT_TRUE(player.spawner->isMainPlayer);
    EXPECT_FALSE(player.c.controller->playerIsNonLocalAvatar);
    // The first player gets ID 1; the pawn test, with one player already present, gets 2.
    EXPECT_EQ(player.c.controller->playerNonLocalAvatarID, 1);
    EXPECT_EQ(game.mainPlayerGameObject.get(), player.c.controllerObject);
    EXPECT_EQ(game.mainPlayerCameraGameObject.get(), player.c.cameraObject);
    EXPECT_EQ(game.currentPlayerCamera.get(), player.c.camera);
    EXPECT_EQ(game.mainCamera.get(), player.camera);
    EXPECT_EQ(player.c.saveSection->calls, (std::vector<std::string>{"initialize"}));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Hero main"}));
    EXPECT_TRUE(player.c.pause->playerHUDActive);

    // The move to the spawn point waits for the first frame and covers both the controller object
    // and the camera object.
    step();
    EXPECT_EQ(player.c.controllerObject->transform().position(), Vector3(3, 0, 4));
    EXPECT_EQ(player.c.cameraObject->transform().position(), Vector3(3, 0, 4));
    EXPECT_TRUE(log.contains("initializing start"));
}

TEST_F(PlayerTemplates, ATemplateSpawnedBesideOnePlayerBecomesAPawn) {
    // Hero exists before the roster is created, so the list already holds one player when the pawn
    // arrives.
    character("Hero");
    objectWith<playerCharactersManager>("Player Characters Manager");
    spawned pawn = spawnCharacter("Pawn", true);

    EXPECT_FALSE(pawn.spawner->isMainPlayer);
    EXPECT_TRUE(pawn.c.controller->playerIsNonLocalAvatar);
    EXPECT_EQ(pawn.c.controller->playerNonLocalAvatarID, 2);
    EXPECT_EQ(pawn.c.input->playerNonLocalAvatarID, 2);
    EXPECT_FALSE(pawn.c.input->inputEnabled);
    // The pawn's camera and audio listener go off along with its input and HUD, so that it does
    // not compete with the main player for view, sound or controls.
    EXPECT_FALSE(pawn.camera->enabled());
    EXPECT_FALSE(pawn.listener->enabled());
    EXPECT_FALSE(pawn.c.pause->playerHUDActive);
    EXPECT_FALSE(pawn.c.pause->dynamicElementsOnScreenActive);
    EXPECT_TRUE(pawn.c.pause->inoreCreateIngameMenuPanel);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Pawn pawn"}));
    EXPECT_TRUE(log.contains("ignore menue panel create"));
}

TEST_F(PlayerTemplates, ASwitchedOffSpawnerDoesNothingEvenOnItsFirstFrame) {
    objectWith<playerCharactersManager>("Player Characters Manager");
    spawned idle = spawnCharacter("Idle", false);
    // Runs the first frame as well, since the spawner has work both on activation and on its first
    // frame, and neither may happen here.
    step();
    EXPECT_EQ(idle.c.controller->playerNonLocalAvatarID, 0);
    EXPECT_EQ(idle.c.controllerObject->transform().position(), Vector3(0, 0, 0));
    EXPECT_TRUE(idle.c.saveSection->calls.empty());
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(log.contains("initializing awake"));
    EXPECT_FALSE(log.contains("initializing start"));
}

TEST_F(PlayerTemplates, TheCompanionSwitchIsRefusedInMenusDevicesAndPauses) {
    auto& roster = objectWith<playerCharactersManager>("Player Characters Manager");
    // A negative delay has passed at any moment, so the time between switches cannot be the cause
    // of a refusal.
    roster.delayTimeToChangeBetweenCharacters = -1;
    SceneObject& companion = object("Companion");
    auto& controller = companion.addComponent<playerController>();
    controller.usedByAI = true;  // kept out of the roster, so only the switch's guards count
    auto& switcher = companion.addComponent<switchCompanionSystem>();
    switcher.playerControllerManager = &controller;
    switcher.mainPlayerCharactersManager = &roster;
    step();

    // The flags are the state set before the request; asked says whether the request should get
    // through to the roster.
    struct guardCase {
        const char* what;
        bool menu, device, driving, paused, canMove, enabled, asked;
    };
    // Each refused case differs from "free" in one flag. "driving" sets device as well and is
    // still accepted, so driving lifts the refusal that "device" alone brings.
    for (guardCase c : {guardCase{"free", false, false, false, false, true, true, true},
                        {"driving", false, true, true, false, true, true, true},
                        {"device", false, true, false, false, true, true, false},
                        {"menu", true, false, false, false, true, true, false},
                        {"paused", false, false, false, true, true, true, false},
                        {"frozen", false, false, false, false, false, true, false},
                        {"switched off", false, false, false, false, true, false, false}}) {
        controller.playerMenuActive = c.menu;
        controller.usingDevice = c.device;
        controller.driving = c.driving;
        controller.gamePaused = c.paused;
        controller.canMove = c.canMove;
        switcher.switchCompanionEnabled = c.enabled;
        // Game time is never -100, so any other value afterwards means the roster was asked and
        // stamped the time. It is reset for each case, or one accepted request would count for the
        // next.
        roster.lastTimeCharacterChange = -100;
        switcher.inputSwitchToNextCharacter();
        EXPECT_EQ(roster.lastTimeCharacterChange != -100, c.asked) << c.what;
    }
}

}  // namespace
