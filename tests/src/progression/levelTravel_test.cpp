// Level travel between the demo's levels through a level manager (a door): the move waits for
// the checkpoint save, changes the scene, keeps the player's inventory and missions and puts him
// at the target level's arrival point; switched off, it only finds the player.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/player/playerJournal.h"
#include "content/scenes/levelTravel.h"
#include "engine/core/sceneManager.h"
#include "engine/io/application.h"
#include "engine/ui/text.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/travel/levelManagerIngame.h"
#include "src/progression/travel/travelStationSystem.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "src/save/system/saveGameSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneManager;

class LevelTravel : public testing_support::DemoLevelFixture {
  protected:
    LevelTravel() : DemoLevelFixture(content::kCompoundLevel) {}
    std::string folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/level_travel_" +
                 std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Steps until the outskirts are the active scene, at most `seconds`; the game seconds it took.
    float runUntilOutskirts(float seconds) {
        const float from = engine::Time::time();
        while (SceneManager::activeScene().name() != content::kOutskirtsLevel &&
               engine::Time::time() < from + seconds)
            step(1);
        return engine::Time::time() - from;
    }
};

TEST_F(LevelTravel, ADoorTakesThePlayerWithHisInventoryToTheArrivalPointOfTheTargetLevel) {
    auto* inventory = player->getComponent<inventoryManager>();
    ASSERT_NE(inventory, nullptr);
    // The inventory makes its slots on its first frames; what is given before then has no room.
    step(5);
    inventory->addObjectAmountToInventoryByName(content::kCannedFood, 2);
    step(1);
    const std::string carried = content::inventoryText(*player);
    ASSERT_NE(carried.find("Canned Food x2"), std::string::npos) << carried;

    levelManagerIngame& door = content::buildLevelDoor({0, 0, 0}, content::kOutskirtsLevel, 3);
    door.setCurrentPlayerAndActivateChangeOfLevel(player);
    // The save comes after a tenth of a second, the load a fifth of a second after it.
    const float took = runUntilOutskirts(3);
    ASSERT_EQ(SceneManager::activeScene().name(), content::kOutskirtsLevel);
    EXPECT_GE(took, 0.3f - 1e-3f);
    EXPECT_LT(took, 0.5f);
    step(2);
    player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(content::inventoryText(*player), carried);
    EXPECT_LT((player->transform().position() - engine::Vector3(14, 0.02f, -2.5f)).magnitude(),
              0.1f);
    EXPECT_GE(lineOf("outskirts level built: "), 0);
    EXPECT_NE(lines[static_cast<size_t>(lineOf("outskirts level built: "))].find(
                  "(the player arrived by travel)"),
              std::string::npos);
}

// The depot, the last level, is reached the same way: its arrival point is the middle of its
// strip.
TEST_F(LevelTravel, TheDepotsArrivalPointTakesThePlayerAtTheMiddleOfItsStrip) {
    levelManagerIngame& door = content::buildLevelDoor({0, 0, 0}, content::kDepotLevel, 5);
    door.setCurrentPlayerAndActivateChangeOfLevel(player);
    for (int i = 0; i < 180 && SceneManager::activeScene().name() != content::kDepotLevel; ++i)
        step(1);
    ASSERT_EQ(SceneManager::activeScene().name(), content::kDepotLevel);
    step(2);
    player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_LT((player->transform().position() - engine::Vector3(0, 0.02f, 0)).magnitude(), 0.1f);
    const int built = lineOf("depot level built: yard ground");
    ASSERT_GE(built, 0);
    EXPECT_NE(lines[static_cast<size_t>(built)].find("(the player arrived by travel)"),
              std::string::npos);
}

TEST_F(LevelTravel, WithChangingSceneSwitchedOffTheDoorFindsThePlayerAndStays) {
    levelManagerIngame& door = content::buildLevelDoor({0, 0, 0}, content::kOutskirtsLevel, 3);
    door.setChangeSceneEnabledState(false);
    door.activateChangeOfLevel();
    EXPECT_EQ(door.currentPlayer.get(), player);
    runUntilOutskirts(1);
    EXPECT_EQ(SceneManager::activeScene().name(), content::kCompoundLevel);
    EXPECT_TRUE(player->getComponent<saveGameSystem>()->loadFile().empty());
}

TEST_F(LevelTravel, AChangeWithADelayWaitsItOutAfterTheSave) {
    levelManagerIngame& door = content::buildLevelDoor({0, 0, 0}, content::kOutskirtsLevel, 3);
    door.changeLevelWithDelay = true;
    door.delayToChangeLevel = 2;
    door.activateChangeOfLevel();
    const float took = runUntilOutskirts(4);
    EXPECT_GE(took, 2.3f - 1e-3f);
    EXPECT_LT(took, 2.5f);
}

// The compound's station takes the player to the yard, whose station was found before, and the
// yard's station takes him back; the stations he found travel with him.
TEST_F(LevelTravel, TravelStationsTakeThePlayerToTheYardAndBack) {
    const auto travel = [&](const char* stationName, const std::string& destination) {
        auto* menu = player->getComponent<travelStationUISystem>();
        auto* station = engine::SceneObject::find(stationName);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(station, nullptr) << stationName;
        station->getComponent<travelStationSystem>()->setCurrentPlayer(player);
        station->getComponent<travelStationSystem>()->activateTravelStation();
        ASSERT_TRUE(menu->menuOpened);
        for (const auto& info : menu->travelStationPanelInfoList)
            if (info.panelText && info.panelText->text == destination)
                menu->checkPressedButton(info.panelGameObject.get());
        menu->confirmTravelToStationSelected();
    };
    const auto arrive = [&](const char* level) {
        for (int i = 0; i < 120 && SceneManager::activeScene().name() != level; ++i) step(1);
        ASSERT_EQ(SceneManager::activeScene().name(), level);
        step(2);
        player = engine::SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
    };
    const auto found = [&] {
        std::string text;
        for (const auto& f :
             player->getComponent<travelStationUISystem>()->foundTravelStationInfoList)
            text += "(" + std::to_string(f.sceneNumberToLoad) + "," +
                    std::to_string(f.levelManagerIDToLoad) + ")";
        return text;
    };
    const int yard = content::levelSceneIndex(content::kCourseLevel);
    const int compound = content::levelSceneIndex(content::kCompoundLevel);
    player->getComponent<travelStationUISystem>()->foundTravelStationInfoList = {{yard, 1}};
    // A moment in the level first: a journey in its first frames loses the load request.
    step(60);
    travel("Compound Travel Station", "The Yard");
    arrive(content::kCourseLevel);
    EXPECT_LT(player->transform().position().magnitude(), 0.1f);
    const std::string both = "(" + std::to_string(yard) + ",1)(" + std::to_string(compound) + ",2)";
    EXPECT_EQ(found(), both);
    travel("Yard Travel Station", "The Compound");
    arrive(content::kCompoundLevel);
    EXPECT_LT((player->transform().position() - engine::Vector3(14, 0.02f, -2.5f)).magnitude(),
              0.1f);
    EXPECT_EQ(found(), both);
}

}  // namespace
