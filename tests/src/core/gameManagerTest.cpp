// The game manager: the load-or-initialise decision, file names, the frame cap, and the one-shot
// load request applied and deleted on its first frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/sceneManager.h"
#include "engine/io/files.h"
#include "engine/render/frameRate.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/core/managers/prefabsManager.h"
#include "src/progression/travel/levelManagerIngame.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/src/core/coreScene.h"

using engine::Preferences;

// Drives the game manager through scenes that the fixture builds from test characters, an optional
// roster and stored preferences. The preferences are shared state: a test writes them first, then
// creates the manager, which decides at once whether characters load or initialise. A step then
// runs the first frame, on which a pending load request moves the player and its keys are deleted.
// The derived fixture writes such requests and lists the keys that survive, so a test can check
// both halves of that exchange.
class GameManager : public CoreScene {
  protected:
    // The fields are set inside the callback because the load decision is already visible when
    // this call returns, without a step. Setting them on the returned reference would come too
    // late to influence it.
    gameManager& manager(bool loadEnabled = true, playerCharactersManager* roster = nullptr,
                         testCharacter* player = nullptr) {
        return configured<gameManager>("Game Manager", [&](gameManager& g) {
            g.loadEnabled = loadEnabled;
            g.charactersManager = roster;
            // Without a player the three references keep their defaults, which suits the tests
            // that look only at the save decision or the frame cap.
            if (player) {
                g.mainPlayerGameObject = player->controllerObject;
                g.mainPlayerCameraGameObject = player->cameraObject;
                g.currentPlayerCamera = player->camera;
            }
        });
    }
    // Compares the length of the difference, so the tolerance covers all three axes together and
    // absorbs rounding from transform arithmetic.
    static bool near(const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-3f; }
};

TEST_F(GameManager, aStoredSlotLoadsEveryCharacterFromTheSaveFolder) {
    testCharacter hero = character("Hero");
    auto& roster = objectWith<playerCharactersManager>("Roster");
    // The slot has to be stored before the manager exists, since the decision is taken while it is
    // being created.
    Preferences::setInt("saveNumber", 2);
    auto& game = manager(true, &roster);

    // The trailing slash belongs to the expected value: file names are appended to this folder
    // directly, with no separator added.
    const std::string folder = (this->folder / "Save").string() + "/";
    EXPECT_EQ(game.currentSaveDataPath, folder);
    EXPECT_EQ(game.lastSaveNumber, 2);
    EXPECT_TRUE(engine::Files::isFolder(folder));
    // The character is handed slot 2 itself, while the file name shows 3: names carry the slot
    // number plus one, as the two names below do as well.
    EXPECT_EQ(hero.saveSection->calls,
              std::vector<std::string>{"load 2 player 1 " + folder + "Inventory 3-01.txt"});
    EXPECT_EQ(game.getDataName(), "Save State 3-01");
    EXPECT_EQ(game.getTouchControlsPositionFileName(), "Touch Positions 3-01");
}

// Both managers live in the same scene and act on the same hero, so the call list grows by one
// entry for each. The first has a valid slot but loading is off; the second has loading on but no
// usable slot.
TEST_F(GameManager, withoutLoadingOrAValidSlotEveryCharacterStartsFromDefaults) {
    testCharacter hero = character("Hero");
    auto& roster = objectWith<playerCharactersManager>("Roster");
    Preferences::setInt("saveNumber", 1);
    manager(false, &roster);
    // A slot stored as text is no slot number.
    Preferences::setString("saveNumber", "3");
    manager(true, &roster);
    // Comparing the whole list also proves that neither manager issued a load call.
    EXPECT_EQ(hero.saveSection->calls, (std::vector<std::string>{"initialize", "initialize"}));
}

TEST_F(GameManager, aSlotStillReachesCharactersWhenTheRosterIsCreatedAfterwards) {
    testCharacter hero = character("Hero");
    // The roster's creation step has not run when the game manager decides.
    SceneObject& rosterObject = object("Roster");
    // The object is switched off before the component is added; on an active object the roster's
    // creation step would run at once and the case under test would not arise.
    rosterObject.setActive(false);
    auto& roster = rosterObject.addComponent<playerCharactersManager>();
    // Slot 0 is a valid slot and has to lead to a load, so zero must not be treated as "nothing
    // stored".
    Preferences::setInt("saveNumber", 0);
    manager(true, &roster);
    ASSERT_EQ(hero.saveSection->calls.size(), 1u);
    // A reverse search limited to position 0 is a prefix test: it returns 0 only if the text
    // starts with the pattern. The folder and file name that follow are left out of the
    // comparison.
    EXPECT_EQ(hero.saveSection->calls[0].rfind("load 0 player 1 ", 0), 0u);
}

TEST_F(GameManager, onATouchPlatformTheDataFolderIsUnderThePersistentFolder) {
    // The platform is switched before the manager is created, because the manager already reports
    // a touch platform when the call below returns.
    engine::Application::setPlatform(engine::Platform::Android);
    auto& game =
        configured<gameManager>("Game Manager", [](gameManager& g) { g.useRelativePath = true; });
    EXPECT_TRUE(game.touchPlatform);
    // The relative path was asked for, yet the result lies under the persistent folder: on a touch
    // platform that choice has no effect.
    EXPECT_EQ(game.getDataPath(), (folder / "Save").string() + "/");
}

TEST_F(GameManager, mobileCapsSnapToTheAllowedValues) {
    auto& game = manager(false);
    // Each pair is the requested cap and the one applied. 100 goes to the nearer 90; 75 lies
    // midway between 60 and 90 and takes the lower; 1000 stops at 300; zero and negative requests
    // end at 60.
    const std::vector<std::pair<int, int>> snaps = {{100, 90},   {75, 60},   {0, 60},
                                                    {1000, 300}, {120, 120}, {-50, 60}};
    for (auto [asked, expected] : snaps) {
        game.SetMobileFpsByValue(asked);
        EXPECT_EQ(game.GetCurrentMobileFpsValue(), expected) << asked;
        EXPECT_EQ(engine::FrameRate::targetFrameRate(), expected) << asked;
    }
    // Indexes are clamped to the list. -3 becomes the first entry, which is 300, and 9 becomes the
    // last, 120, read back as index 3. The list is therefore not in ascending order, and an index
    // says nothing about the size of the cap.
    game.SetMobileFpsByDropdownIndex(-3);
    EXPECT_EQ(game.targetFps, 300);
    game.SetMobileFpsByDropdownIndex(9);
    EXPECT_EQ(game.targetFps, 120);
    EXPECT_EQ(game.GetCurrentMobileFpsIndex(), 3);
    int fps = 0;
    // Called on the class, with no manager instance: the result comes back through the argument,
    // and the return value tells whether a cap is configured.
    EXPECT_TRUE(gameManager::TryGetConfiguredTargetFps(fps));
    EXPECT_EQ(fps, 120);
}

TEST_F(GameManager, theStoredCapIsAppliedOnSceneLoadAndOnResume) {
    // 45 is not one of the allowed caps. A stored value like this is not snapped as a direct
    // request would be; it counts as no cap, hence the -1 in the log line below.
    Preferences::setInt("MobileFpsLimitValue", 45);
    // The manager is created by the scene's own builder, so the cap is applied as part of a scene
    // load and not by a call from the test.
    engine::SceneManager::registerScene(
        "Level", [] { SceneObject::create("Game Manager").addComponent<gameManager>(); });
    engine::SceneManager::loadScene("Level");
    step();
    ASSERT_NE(gameManager::Instance(), nullptr);
    gameManager& game = *gameManager::Instance();
    EXPECT_FALSE(game.limitFps);
    // Index 0 is also the answer when no cap is in force, so the index alone cannot tell that
    // state from the first entry.
    EXPECT_EQ(game.GetCurrentMobileFpsIndex(), 0);
    EXPECT_TRUE(
        log.contains("[gameManager.applyFpsLimit] savedFps=-1, targetFrameRate=-1, vSync=0"));

    Preferences::setInt("MobileFpsLimitValue", 90);
    step();  // pause and resume reach behaviours that have started
    engine.setPaused(true);
    // Neither the new stored value nor the pause changes the cap; it is read again only on resume,
    // as the next lines show.
    EXPECT_EQ(game.targetFps, -1);
    engine.setPaused(false);
    EXPECT_EQ(game.targetFps, 90);
    EXPECT_TRUE(game.limitFps);
    EXPECT_TRUE(
        log.contains("[gameManager.applyFpsLimit] savedFps=90, targetFrameRate=90, vSync=0"));
}

// Covers the order of events for a second manager: it takes its load decision during creation and
// is destroyed later, so the hero is initialised twice although the first manager remains the
// instance.
TEST_F(GameManager, aDuplicateIsDestroyedButStillRunsItsLoadDecision) {
    testCharacter hero = character("Hero");
    auto& roster = objectWith<playerCharactersManager>("Roster");
    auto& first = manager(false, &roster);
    auto& second = manager(false, &roster);
    // The handle turns false once the object is destroyed. The plain reference to the second
    // manager must not be used after the step below.
    engine::Ref<SceneObject> secondObject(&second.sceneObject());
    EXPECT_EQ(gameManager::Instance(), &first);
    EXPECT_EQ(hero.saveSection->calls.size(), 2u);
    step();
    EXPECT_FALSE(secondObject);
}

// ---- the load request ----

class LoadRequest : public GameManager {
  protected:
    // Setting loadingGame to 1 marks the request as a load; the pose is spread over one float key
    // per axis. Tests call this before creating the manager, so the request is waiting on its
    // first frame.
    void writeStation(Vector3 position, Vector3 rotation) {
        Preferences::setInt("loadingGame", 1);
        Preferences::setFloat("saveStationPositionX", position.x);
        Preferences::setFloat("saveStationPositionY", position.y);
        Preferences::setFloat("saveStationPositionZ", position.z);
        Preferences::setFloat("saveStationRotationX", rotation.x);
        Preferences::setFloat("saveStationRotationY", rotation.y);
        Preferences::setFloat("saveStationRotationZ", rotation.z);
    }
    // The result follows the order of the manager's own key array, with the scene key appended
    // last because that array does not contain it. Expected lists in the tests depend on this
    // order.
    std::vector<std::string> remainingKeys() {
        std::vector<std::string> keys;
        for (const char* key : gameManager::sessionPlayerPrefsKeys)
            if (Preferences::hasKey(key)) keys.push_back(key);
        if (Preferences::hasKey("SceneToLoadAsync")) keys.push_back("SceneToLoadAsync");
        return keys;
    }
    testCharacter hero;
    SceneObject* pivot = nullptr;
    // The base set-up has to come first, as it prepares the scene in which the hero is created.
    // The pivot is a child of the camera object, so pitch can be set locally on it while yaw stays
    // on the camera.
    void SetUp() override {
        GameManager::SetUp();
        hero = character("Hero");
        pivot = &object("Pivot", &hero.cameraObject->transform());
        hero.camera->pivotCameraTransform = &pivot->transform();
    }
};

TEST_F(LoadRequest, theStationPoseAndCameraPitchAreAppliedThenEveryKeyIsDeleted) {
    writeStation(Vector3(3, 1, -2), Vector3(0, 90, 0));
    Preferences::setInt("usePlayerCameraOrientation", 1);
    Preferences::setFloat("playerCameraRotationY", 45);
    // A pitch of 350 degrees is the same as 350 - 360 = -10. The camera's look angle must hold the
    // signed form, or its limits would see a huge angle, while the pivot's Euler angle reads back
    // as 350.
    Preferences::setFloat("playerCameraPivotRotationX", 350);
    Preferences::setString("chapterInfo", "Chapter 2");
    Preferences::setInt("SceneToLoadAsync", 4);
    auto& game = manager(true, nullptr, &hero);
    step();

    EXPECT_TRUE(near(hero.controllerObject->transform().position(), Vector3(3, 1, -2)));
    EXPECT_NEAR(hero.controllerObject->transform().eulerAngles().y, 90, 1e-3);
    // The camera takes its own stored yaw of 45, independent of the 90 degrees given to the
    // player's body.
    EXPECT_NEAR(hero.cameraObject->transform().eulerAngles().y, 45, 1e-3);
    EXPECT_EQ(hero.camera->lookAngle.y, -10.0f);
    EXPECT_NEAR(pivot->transform().localEulerAngles().x, 350, 1e-3);
    EXPECT_EQ(game.chapterInfo, "Chapter 2");
    EXPECT_TRUE(remainingKeys().empty());
}

TEST_F(LoadRequest, withoutDeleteAllTheChapterAndTheSceneKeyRemain) {
    writeStation(Vector3(1, 0, 0), Vector3::zero());
    Preferences::setString("chapterInfo", "Chapter 2");
    Preferences::setInt("SceneToLoadAsync", 4);
    configured<gameManager>("Game Manager", [&](gameManager& g) {
        g.loadEnabled = true;
        // With this off, the keys of the pose and the load mark still go, so the request is not
        // applied a second time; only the chapter and the scene key are kept.
        g.deleteAllPlayerPrefsOnLoadEnabled = false;
        g.mainPlayerGameObject = hero.controllerObject;
    });
    step();
    EXPECT_EQ(remainingKeys(), (std::vector<std::string>{"chapterInfo", "SceneToLoadAsync"}));
}

TEST_F(LoadRequest, aSceneChangeSaveArrivesAtTheLevelManagerWithTheStoredId) {
    for (int id : {3, 7}) {
        SceneObject& arrival = object("Arrival " + std::to_string(id));
        // Each arrival point stands at an x equal to its id, so the player's final position shows
        // which one was chosen.
        arrival.transform().setPosition(Vector3(static_cast<float>(id), 0, 10));
        auto& level = arrival.addComponent<levelManagerIngame>();
        level.levelManagerID = id;
        level.spawPlayerPositionTransform = &arrival.transform();
    }
    // A pose far from both arrival points: if the stored station were used, the position check
    // would fail plainly.
    writeStation(Vector3(50, 50, 50), Vector3::zero());
    Preferences::setInt("savingGameToChangeScene", 1);
    Preferences::setInt("levelManagerIDToLoad", 7);
    Preferences::setInt("usePlayerCameraOrientation", 1);
    Preferences::setFloat("playerCameraRotationY", 45);
    configured<gameManager>("Game Manager", [&](gameManager& g) {
        g.loadEnabled = true;
        // Placement at the arrival point does not depend on this switch; the player is moved
        // although loading the position is off.
        g.loadPlayerPositionEnabled = false;
        g.mainPlayerGameObject = hero.controllerObject;
        g.mainPlayerCameraGameObject = hero.cameraObject;
    });
    step();
    EXPECT_TRUE(near(hero.controllerObject->transform().position(), Vector3(7, 0, 10)));
    // The stored camera orientation is ignored at an arrival point.
    EXPECT_NEAR(hero.cameraObject->transform().eulerAngles().y, 0, 1e-3);
}

TEST_F(LoadRequest, loadingOffDeletesTheRequestWithoutApplyingIt) {
    writeStation(Vector3(9, 9, 9), Vector3::zero());
    // A starting position different from the station's, so that an unwanted move would be noticed.
    hero.controllerObject->transform().setPosition(Vector3(1, 2, 3));
    manager(false, nullptr, &hero);
    step();
    EXPECT_TRUE(near(hero.controllerObject->transform().position(), Vector3(1, 2, 3)));
    EXPECT_TRUE(remainingKeys().empty());
}

TEST_F(LoadRequest, theTimedCheckDeletesANewGameRequestOnlyWhenAskedTo) {
    Preferences::setInt("loadingGame", 0);
    Preferences::setInt("saveNumber", 1);
    Preferences::setInt("Delete Player Prefs Active", 1);
    manager(true, nullptr, &hero);
    // Twelve steps at sixty a second are 0.2 s. The second dozen brings the total to 0.4 s, so the
    // two checks lie on either side of the 0.3 s delay.
    step(12);  // 0.2 s
    EXPECT_TRUE(Preferences::hasKey("saveNumber"));
    step(12);  // past 0.3 s
    EXPECT_TRUE(remainingKeys().empty());
}

TEST_F(LoadRequest, withoutTheDeleteFlagANewGameRequestStays) {
    Preferences::setInt("loadingGame", 0);
    Preferences::setInt("saveNumber", 1);
    manager(true, nullptr, &hero);
    // Thirty steps are 0.5 s, well past the delay, so the surviving keys are not merely waiting
    // for the check.
    step(30);
    EXPECT_EQ(remainingKeys(), (std::vector<std::string>{"loadingGame", "saveNumber"}));
}

TEST_F(LoadRequest, aDrivenVehicleMissingFromTheCatalogIsReportedAndThePlayerStays) {
    writeStation(Vector3(2, 0, 2), Vector3::zero());
    Preferences::setInt("isPlayerDriving", 1);
    Preferences::setString("currentVehicleName", "Truck");
    // The catalog exists but is empty, so the failure is a lookup without a match and not a
    // missing manager.
    objectWith<prefabsManager>("Prefabs Manager");
    manager(true, nullptr, &hero);
    step();
    EXPECT_TRUE(log.contains(
        "WARNING: No prefab of the vehicle called Truck was found. Make sure a prefab with that "
        "name is configured in the prefabs manager"));
    // The failed lookup does not cancel the rest of the request: the player is still placed at the
    // saved station, on foot.
    EXPECT_TRUE(near(hero.controllerObject->transform().position(), Vector3(2, 0, 2)));
}

TEST_F(LoadRequest, aDrivenVehicleIsRecreatedAndThePlayerSeatedInIt) {
    writeStation(Vector3(2, 0, 2), Vector3(0, 30, 0));
    Preferences::setInt("isPlayerDriving", 1);
    // Lower case on purpose: the catalog entry is "Truck", so the lookup has to ignore case.
    Preferences::setString("currentVehicleName", "truck");
    SceneObject& truck = SceneObject::createTemplate("Truck");
    truck.addComponent<IKDrivingSystem>();
    auto& catalog = objectWith<prefabsManager>("Prefabs Manager");
    prefabsManager::prefabTypeInfo vehicles;
    vehicles.Name = "Vehicles";
    prefabsManager::prefabInfo info;
    info.Name = "Truck";
    info.prefabGameObject = &truck;
    info.positionToSpawnOffset = 1.5f;
    // The list takes a copy, so the entry must be complete before it is added; the same holds for
    // the category added to the catalog next.
    vehicles.prefabInfoList.push_back(info);
    catalog.prefabTypeInfoList.push_back(vehicles);
    manager(true, nullptr, &hero);
    step();

    SceneObject* vehicle = SceneObject::find("Truck");
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->getComponent<IKDrivingSystem>()->playerToStartGameOnThisVehicle.get(),
              hero.controllerObject);
    // Nothing below: the world origin, raised by the offset, keeping only the yaw.
    EXPECT_TRUE(near(vehicle->transform().position(), Vector3(0, 1.5f, 0)));
    EXPECT_NEAR(vehicle->transform().eulerAngles().y, 30, 1e-3);
    // The player ends four units along the world x axis from the station, from (2, 0, 2) to (6, 0,
    // 2). The saved yaw of 30 degrees does not turn that offset.
    EXPECT_TRUE(near(hero.controllerObject->transform().position(), Vector3(6, 0, 2)));
}

TEST_F(LoadRequest, writingTheRequestStoresItOnDiskAndChangesScene) {
    engine::SceneManager::registerScene("Menu", [] {});
    engine::SceneManager::registerScene("Level", [] { SceneObject::create("Level marker"); });
    auto& game = manager(false);
    saveGameSystem::saveStationInfo save;
    save.saveNumber = 4;
    save.saveStationPositionX = 1.5f;
    save.checkpointID = 7;
    // Scenes are numbered in order of registration, so 1 means "Level", the second one registered
    // above.
    save.saveStationScene = 1;
    game.getPlayerPrefsInfo(save);
    // Options left unset in the save are absent from the request, not written as empty values. The
    // driving flag differs: it is written as 0.
    EXPECT_FALSE(Preferences::hasKey("useRaycastToPlacePlayer"));
    EXPECT_FALSE(Preferences::hasKey("currentVehicleName"));
    // A new run of the game reads the request back from the file.
    Preferences::reload();
    EXPECT_EQ(Preferences::getInt("loadingGame"), 1);
    EXPECT_EQ(Preferences::getInt("saveNumber"), 4);
    EXPECT_EQ(Preferences::getFloat("saveStationPositionX"), 1.5f);
    // The checkpoint id of the save travels under the level manager's key, which is what selects
    // an arrival point after a scene change.
    EXPECT_EQ(Preferences::getInt("levelManagerIDToLoad"), 7);
    // The default of -1 separates a stored 0 from a missing key.
    EXPECT_EQ(Preferences::getInt("isPlayerDriving", -1), 0);
    step();
    EXPECT_NE(SceneObject::find("Level marker"), nullptr);
}
