// Travel stations and the player's travel menu: which stations count as found, which
// destinations the menu lists, what choosing one does, and the found stations' save section.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/progression/travel/travelStationPanel.h"
#include "src/progression/travel/travelStationSystem.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "src/save/sections/saveTravelStationInfo.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

class TravelStations : public testing_support::SceneFixture {
  protected:
    travelStationUISystem* menu = nullptr;

    void SetUp() override {
        SceneObject& player = object("Player");
        menu = &player.addComponent<travelStationUISystem>();
        menu->travelStationMenu = &object("Travel Menu");
        menu->travelStationMenu->setActive(false);
        menu->travelStationPanelParent = &object("Buttons").transform();
        SceneObject& button = SceneObject::createTemplate("Destination");
        button.addComponent<engine::RectTransform>();
        auto& info = button.addComponent<travelStationPanel>().mainTravelStationPanelInfo;
        info.panelText =
            &SceneObject::create("Text", &button.transform()).addComponent<engine::Text>();
        info.pressedPanelIcon = &SceneObject::create("Mark", &button.transform());
        menu->travelStationPanelPrefab = &button;
    }

    // A station at (scene, id) offering the destinations (name, scene, id).
    travelStationSystem& station(int scene, int id,
                                 std::vector<travelStationSystem::travelStationInfo> list) {
        auto& s = objectWith<travelStationSystem>("Station " + std::to_string(id));
        s.sceneNumberToLoad = scene;
        s.levelManagerIDToLoad = id;
        s.travelStationInfoList = std::move(list);
        return s;
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (const auto& info : menu->travelStationPanelInfoList)
            names.push_back(info.panelText ? info.panelText->text : "?");
        return names;
    }
    std::vector<std::pair<int, int>> found() const {
        std::vector<std::pair<int, int>> addresses;
        for (const auto& f : menu->foundTravelStationInfoList)
            addresses.emplace_back(f.sceneNumberToLoad, f.levelManagerIDToLoad);
        return addresses;
    }
};

TEST_F(TravelStations, UsingAStationRecordsItsAddressOnceAndAnnouncesItOnce) {
    menu->showTravelStationFoundPanel = true;
    menu->travelStationFoundPanel = &object("Found Panel");
    menu->travelStationFoundPanel->setActive(false);
    menu->travelStationFoundPanelText = &object("Found Text").addComponent<engine::Text>();
    auto& yard = station(1, 1, {{"The Yard", 1, 1}, {"The Compound", 2, 2}});
    menu->setCurrentTravelStationSystem(&yard, true);
    EXPECT_EQ(found(), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_TRUE(menu->travelStationFoundPanel->activeSelf());
    EXPECT_EQ(menu->travelStationFoundPanelText->text, "The Yard Travel Station Found");
    // The message goes after its second.
    step(70);
    EXPECT_FALSE(menu->travelStationFoundPanel->activeSelf());
    // Using it again adds nothing and shows nothing.
    menu->setCurrentTravelStationSystem(&yard, true);
    EXPECT_EQ(found(), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_FALSE(menu->travelStationFoundPanel->activeSelf());
}

TEST_F(TravelStations, TheMenuListsOnlyTheDestinationsWhoseExactAddressWasFound) {
    menu->foundTravelStationInfoList = {{2, 2}, {3, 7}};
    auto& yard = station(1, 1,
                         {{"The Yard", 1, 1},
                          {"The Compound", 2, 2},
                          {"The Compound Gate", 2, 5},
                          {"The Outskirts", 3, 3}});
    menu->setCurrentTravelStationSystem(&yard, true);
    menu->openOrCloseTravelStationMenu(true);
    step(1);
    EXPECT_TRUE(menu->menuOpened);
    EXPECT_TRUE(menu->travelStationMenu->activeSelf());
    // The yard itself was found by this use; a found station of the same scene but another ID
    // reveals nothing.
    EXPECT_EQ(listed(), (std::vector<std::string>{"The Yard", "The Compound"}));
    // The button of the last destination in the station's own scene is selected.
    ASSERT_EQ(menu->currentTravelStationPanelIndex, 0);
    EXPECT_TRUE(menu->travelStationPanelInfoList[0].pressedPanelIcon->activeSelf());
    // An object that is no button only hides the mark.
    menu->checkPressedButton(menu->travelStationMenu.get());
    EXPECT_FALSE(menu->travelStationPanelInfoList[0].pressedPanelIcon->activeSelf());
    EXPECT_EQ(menu->currentTravelStationPanelIndex, 0);
    // Closing and opening again rebuilds the buttons, never doubling them.
    menu->openOrCloseTravelStationMenu(false);
    menu->openOrCloseTravelStationMenu(true);
    step(1);
    EXPECT_EQ(listed().size(), 2u);
}

TEST_F(TravelStations, AStationWithEveryDestinationUnlockedListsThemAllOnANewGame) {
    auto& yard =
        station(1, 1, {{"The Yard", 1, 1}, {"The Compound", 2, 2}, {"The Outskirts", 3, 3}});
    yard.allStationsUnlocked = true;
    menu->setCurrentTravelStationSystem(&yard, true);
    menu->openOrCloseTravelStationMenu(true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"The Yard", "The Compound", "The Outskirts"}));
}

TEST_F(TravelStations, OpeningIsRefusedWhileThePauseHubForbidsTheMenu) {
    auto& hub = menu->sceneObject().addComponent<menuPause>();
    menuPause::playerMenuInfo entry;
    entry.Name = menu->menuPanelName;
    entry.menuCanBeUsed = false;
    hub.playerMenuInfoList.push_back(entry);
    menu->pauseManager = &hub;
    auto& yard = station(1, 1, {{"The Yard", 1, 1}});
    yard.setCurrentPlayer(&menu->sceneObject());
    menu->setCurrentTravelStationSystem(&yard, true);
    menu->openOrCloseTravelStationMenu(true);
    EXPECT_FALSE(menu->menuOpened);
    EXPECT_FALSE(menu->travelStationMenu->activeSelf());
    EXPECT_TRUE(menu->travelStationPanelInfoList.empty());
}

TEST_F(TravelStations, ChoosingTheStationsOwnAddressOrNothingDoesNothing) {
    auto& yard = station(1, 1, {{"The Yard", 1, 1}, {"The Compound", 2, 2}});
    yard.allStationsUnlocked = true;
    menu->setCurrentTravelStationSystem(&yard, true);
    // Nothing selected and no menu opened yet.
    menu->confirmTravelToStationSelected();
    menu->openOrCloseTravelStationMenu(true);
    ASSERT_EQ(menu->currentTravelStationPanelIndex, 0);
    menu->showDebugPrint = true;
    menu->confirmTravelToStationSelected();
    EXPECT_TRUE(log.contains("trying to travel to this station system"));
}

// The found stations are written in order, two integers each, and a load appends them to the
// found list after the menu's own set-up.
TEST_F(TravelStations, TheFoundStationsSurviveASaveAndALoad) {
    const std::string file = std::filesystem::temp_directory_path().string() + "/travel_stations_" +
                             std::to_string(::getpid()) + ".txt";
    std::filesystem::remove(file);
    auto& section = menu->sceneObject().addComponent<saveTravelStationInfo>();
    section.mainTravelStationUISystem = menu;
    menu->foundTravelStationInfoList = {{1, 1}, {2, 2}};
    section.saveGame(3, 0, file, false, true);
    menu->foundTravelStationInfoList = {{4, 4}};
    section.saveGame(1, 0, file, false, true);

    menu->foundTravelStationInfoList = {{2, 2}};
    section.loadGame(3, 0, file, false);
    // A station already found is not listed twice.
    EXPECT_EQ(found(), (std::vector<std::pair<int, int>>{{2, 2}, {1, 1}}));
    // Another player's record, or a slot never saved, brings nothing (player 2: player 1 reads
    // a slot's lone record filed under 0, which earlier builds wrote for the one player).
    menu->foundTravelStationInfoList.clear();
    section.loadGame(3, 2, file, false);
    section.loadGame(7, 0, file, false);
    EXPECT_TRUE(found().empty());
    // With saving off the menu is set up and nothing is written or read.
    menu->saveCurrentTravelStationToSaveFile = false;
    section.loadGame(1, 0, file, false);
    EXPECT_TRUE(found().empty());
    std::filesystem::remove(file);
}

}  // namespace
