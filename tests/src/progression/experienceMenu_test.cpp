// The experience menu: its stat lines, the experience bar moved into the menu and back, the
// open and close events, the refusals while paused or while the hub holds the menus, and the
// points line following the points spent.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/gameManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

// Opens and closes the experience menu through its input and touch entry points and checks what
// the player would see. SetUp gives one player a number stat and a yes-or-no stat, ties each to a
// text line, and puts the experience bar under a parent outside the menu with a second parent
// inside it. Listeners count the open and close events, so a test can tell a refused request from
// one that was carried out. The later tests add a pause manager, a game manager or a controller,
// since those decide whether the menu may open.
class ExperienceMenu : public testing_support::SceneFixture {
  protected:
    playerExperienceSystem* experience = nullptr;
    playerStatsSystem* stats = nullptr;
    engine::Text* money = nullptr;
    engine::Text* key = nullptr;
    SceneObject* inside = nullptr;
    SceneObject* outside = nullptr;
    SceneObject* bar = nullptr;
    int opened = 0, closed = 0;

    void SetUp() override {
        SceneObject& player = object("Player");
        stats = &player.addComponent<playerStatsSystem>();
        playerStatsSystem::statInfo cash;
        cash.Name = "Money";
        cash.currentValue = 12.5f;
        playerStatsSystem::statInfo door;
        door.Name = "Has Key";
        door.statIsAmount = false;
        door.currentBoolState = true;
        // Money comes first in the list, and a later test changes it by that position, so the
        // order matters.
        stats->statInfoList = {cash, door};
        experience = &player.addComponent<playerExperienceSystem>();
        experience->playerStatsManager = stats;

        SceneObject& menu = object("Experience Menu");
        menu.setActive(false);
        experience->experienceMenuGameObject = &menu;
        money = &objectWith<engine::Text>("Money Line");
        key = &objectWith<engine::Text>("Key Line");
        // Each entry gives the stat's name, its text, what goes before and after the value, and
        // whether the value is a number. Money at 12.5 reads "Money: 12.5 coins", and the key,
        // which is not a number, reads "Key True".
        experience->statUIInfoList = {{"Money", money, "Money: ", " coins", true},
                                      {"Has Key", key, "Key ", "", false}};
        inside = &object("Bar Place In Menu", &menu.transform());
        outside = &object("Bar Place On HUD");
        bar = &object("Experience Bar Panel", &outside->transform());
        // An offset other than zero, so that the reset to the new parent's origin can be seen when
        // the bar moves into the menu.
        bar->transform().setLocalPosition(Vector3(5, 5, 0));
        experience->experienceSliderPanel = bar;
        experience->experienceSliderPanelPositionInsideMenu = &inside->transform();
        experience->experienceSliderPanelPositionOutsideMenu = &outside->transform();
        // With this set, the bar is hidden again when the menu closes and hands it back.
        experience->hideExperienceSliderAfterTime = true;
        experience->eventOnExperienceMenuOpened.addListener([this] { ++opened; });
        experience->eventOnExperienceMenuClosed.addListener([this] { ++closed; });
        step();
        bar->setActive(false);  // hidden by the slider timer
    }
};

TEST_F(ExperienceMenu, OpeningListsTheStatsAndTakesTheBarIntoTheMenu) {
    experience->inputOpenOrCloseObjectiveMenu();
    EXPECT_TRUE(experience->experienceMenuOpened);
    EXPECT_TRUE(experience->experienceMenuGameObject->activeSelf());
    EXPECT_EQ(money->text, "Money: 12.5 coins");
    EXPECT_EQ(key->text, "Key True");
    EXPECT_EQ(bar->transform().parent(), &inside->transform());
    // The bar was hidden before opening, so the menu has to show it as well as move it.
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(bar->transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(opened, 1);

    // The lines show the values at the time of opening.
    stats->statInfoList[0].currentValue = 100;
    experience->inputOpenOrCloseObjectiveMenu();
    EXPECT_FALSE(experience->experienceMenuOpened);
    EXPECT_FALSE(experience->experienceMenuGameObject->activeSelf());
    EXPECT_EQ(bar->transform().parent(), &outside->transform());
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(closed, 1);
    experience->inputOpenOrCloseObjectiveMenu();
    // The change to 100 was made while the menu was open; the text is rebuilt from the stats on
    // the next opening.
    EXPECT_EQ(money->text, "Money: 100 coins");
}

TEST_F(ExperienceMenu, SpendingPointsShowsThePointsLeftAndNeverBelowZero) {
    playerStatsSystem::statInfo points;
    points.Name = "Skill Points";
    stats->statInfoList.push_back(points);
    engine::Text& line = objectWith<engine::Text>("Points Line");
    experience->statUIInfoList.push_back({"Skill Points", &line, "Points: ", "", true});
    // The points are given before the menu opens, so the first check covers the text built on
    // opening and the later ones the updates while it stays open.
    experience->getSkillPoints(5);
    experience->inputOpenOrCloseObjectiveMenu();
    EXPECT_EQ(line.text, "Points: 5");
    experience->useSkillPoints(2);
    // Spending refreshes the line at once, without closing and opening the menu: 5 less 2 leaves
    // 3.
    EXPECT_EQ(line.text, "Points: 3");
    // Asking for 10 with 3 left still spends what there is and stops at zero, in both the stored
    // amount and the text.
    experience->useSkillPoints(10);
    EXPECT_EQ(experience->getSkillPointsAmount(), 0);
    EXPECT_EQ(line.text, "Points: 0");
}

TEST_F(ExperienceMenu, StaysShutWhilePausedOrWhenTheHubHoldsTheMenus) {
    auto& manager = objectWith<gameManager>("Game Manager");
    auto& hub = objectWith<menuPause>("Pause Manager");
    hub.mainGameManager = &manager;
    experience->pauseManager = &hub;

    manager.setGamePauseState(true);
    experience->inputOpenOrCloseObjectiveMenu();
    EXPECT_FALSE(experience->experienceMenuOpened);

    // The pause is lifted before the hub's flag is set, so the second refusal can come only from
    // the hub.
    manager.setGamePauseState(false);
    hub.openOrClosePlayerOpenMenuByNamePaused = true;
    experience->inputOpenOrCloseObjectiveMenu();
    EXPECT_FALSE(experience->experienceMenuOpened);
    // The touch button does not ask the hub.
    experience->openOrCLoseObjectiveMenuFromTouch();
    EXPECT_TRUE(experience->experienceMenuOpened);

    experience->experienceMenuActive = false;
    // The hub's flag is cleared so that only the switched-off menu key can be what stops the
    // input. The menu is open at this point, so an input that got through would close it.
    hub.openOrClosePlayerOpenMenuByNamePaused = false;
    experience->inputOpenOrCloseObjectiveMenu();
    EXPECT_TRUE(experience->experienceMenuOpened) << "a switched-off menu key does nothing";
    // One opening, by touch, and no closing: the refused requests raised no events.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);
}

// A menu opened through the hub tells the controller, so that no other player menu opens over
// it (the one drawn on top would catch the clicks meant for the other).
TEST_F(ExperienceMenu, OpenThroughTheHubItKeepsOtherPlayerMenusShut) {
    auto& hub = objectWith<menuPause>("Pause Manager");
    auto& controller = objectWith<playerController>("Controller");
    // The hub and the experience system must share the same controller, as the hub's menu state is
    // read back from it.
    hub.playerControllerManager = &controller;
    experience->pauseManager = &hub;
    experience->playerControllerManager = &controller;
    step();

    experience->inputOpenOrCloseObjectiveMenu();
    ASSERT_TRUE(experience->experienceMenuOpened);
    EXPECT_TRUE(controller.isPlayerMenuActive());
    experience->inputOpenOrCloseObjectiveMenu();
    // Closing clears the state again, so the next part starts with no player menu open.
    EXPECT_FALSE(controller.isPlayerMenuActive());

    // Another player menu open first: the experience menu stays shut.
    hub.openOrClosePlayerMenu(true, nullptr, false);
    // The state now comes from a menu other than this one, and the same input that opened the
    // experience menu before is refused.
    EXPECT_TRUE(controller.isPlayerMenuActive());
    experience->inputOpenOrCloseObjectiveMenu();
    EXPECT_FALSE(experience->experienceMenuOpened);
    EXPECT_FALSE(experience->experienceMenuGameObject->activeSelf());
}

}  // namespace
