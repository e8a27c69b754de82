// Player menus: opened by name or input during play, one at a time, cycled with next and
// previous, closed by a pause; the game keeps running while they are open, with the player's
// floating bars, objective markers and pickup icons hidden wherever the HUD draws them.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/health/playerHealthBarManagementSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/pickups/playerPickupIconManager.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "src/ui/pause/ingameMenuPanel.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/pause/openMenuSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

class PlayerMenus : public testing_support::SceneFixture {
  protected:
    menuPause* hub = nullptr;
    std::vector<ingameMenuPanel*> panels;

    void SetUp() override {
        engine::Time::setTimeScale(1);
        SceneObject& player = object("Player");
        hub = &player.addComponent<menuPause>();
        hub->menuPauseEnabled = true;
        for (const char* name : {"Inventory", "Map", "Crafting"}) {
            SceneObject& view = object(std::string(name) + " View");
            view.setActive(false);
            auto& panel = objectWith<ingameMenuPanel>(std::string(name) + " Panel");
            panel.menuPanelName = name;
            panel.menuPanelObject = &view;
            panel.setPauseManager(hub);
            panels.push_back(&panel);
            menuPause::playerMenuInfo menu;
            menu.Name = name;
            menu.mainIngameMenuPanel = &panel;
            menu.mainIngameMenuPanelAssigned = true;
            hub->playerMenuInfoList.push_back(menu);
            menuPause::ingameMenuInfo entry;
            entry.Name = name;
            entry.mainIngameMenuPanel = &panel;
            entry.mainIngameMenuPanelAssigned = true;
            entry.closeMenuIfGamePaused = true;
            hub->ingameMenuInfoList.push_back(entry);
        }
        step(1);
    }
    std::string open() const {
        std::string names;
        for (const auto* p : panels)
            if (p->menuPanelOpened) names += p->menuPanelName + ";";
        return names;
    }
};

TEST_F(PlayerMenus, oneMenuAtATimeWithoutPausingTheGame) {
    hub->openPlayerOpenMenuByName("Map");
    EXPECT_EQ(open(), "Map;");
    EXPECT_TRUE(hub->playerMenuActive);
    EXPECT_FALSE(hub->inGameWindowOpened());
    EXPECT_TRUE(panels[1]->menuPanelObject->activeSelf());
    const float before = engine::Time::time();
    step(6);
    EXPECT_GT(engine::Time::time(), before);
    EXPECT_FALSE(hub->gamePaused);
    // Opening another closes the current one; asking for the open one closes it.
    hub->openPlayerOpenMenuByName("Crafting");
    EXPECT_EQ(open(), "Crafting;");
    hub->openPlayerOpenMenuByName("Crafting");
    EXPECT_EQ(open(), "");
    EXPECT_FALSE(hub->playerMenuActive);
    EXPECT_TRUE(hub->inGameWindowOpened());
}

// The player's drawers sit on a HUD canvas of their own, each naming its player: an open menu
// hides the icons of this player's drawers and leaves another player's as they are.
TEST_F(PlayerMenus, anOpenMenuHidesThePlayersOwnDrawersOnAHudCanvas) {
    SceneObject& player = hub->sceneObject();
    SceneObject& other = object("Second Player");
    SceneObject& canvas = object("HUD Canvas");
    struct Drawn {
        const char* what;
        SceneObject* owner;
        SceneObject* icons = nullptr;
    };
    std::vector<Drawn> drawn;
    for (SceneObject* owner : {&player, &other}) {
        const std::string who = owner == &player ? "Player " : "Second Player ";
        SceneObject& bars = object(who + "Health Bars", &canvas.transform());
        auto& barDrawer = objectWith<playerHealthBarManagementSystem>(who + "Bar Drawer");
        barDrawer.player = owner;
        barDrawer.healtSlidersParent = &bars.transform();
        drawn.push_back({"health bars", owner, &bars});
        SceneObject& markers = object(who + "Objective Markers", &canvas.transform());
        auto& markerDrawer = objectWith<playerScreenObjectivesSystem>(who + "Marker Drawer");
        markerDrawer.player = &owner->transform();
        markerDrawer.objectiveIconParent = &markers.transform();
        drawn.push_back({"objective markers", owner, &markers});
        SceneObject& icons = object(who + "Pickup Icons", &canvas.transform());
        auto& iconDrawer = objectWith<playerPickupIconManager>(who + "Icon Drawer");
        iconDrawer.playerGameObject = owner;
        iconDrawer.pickupObjectIconParent = &icons.transform();
        drawn.push_back({"pickup icons", owner, &icons});
    }
    hub->openPlayerOpenMenuByName("Map");
    for (const Drawn& d : drawn)
        EXPECT_EQ(d.icons->activeSelf(), d.owner == &other)
            << d.what << (d.owner == &other ? " of another player" : " of the player");
    hub->openPlayerOpenMenuByName("Map");
    for (const Drawn& d : drawn) EXPECT_TRUE(d.icons->activeSelf()) << d.what;
}

// With touch controls, a player menu takes the pointer: the player's touch panel hides while
// the menu is open and comes back when it closes.
TEST_F(PlayerMenus, theTouchControlsMakeWayForAnOpenMenu) {
    auto& router = hub->sceneObject().addComponent<playerInputManager>();
    SceneObject& touch = object("Touch Panel");
    router.touchPanel = &touch;
    hub->playerInput = &router;
    hub->useTouchControls = true;
    step(1);
    ASSERT_TRUE(touch.activeSelf());
    hub->openPlayerOpenMenuByName("Map");
    ASSERT_TRUE(hub->playerMenuActive);
    EXPECT_FALSE(touch.activeSelf());
    hub->openPlayerOpenMenuByName("Map");
    ASSERT_FALSE(hub->playerMenuActive);
    EXPECT_TRUE(touch.activeSelf());
}

TEST_F(PlayerMenus, nextAndPreviousWrapAndSkipMenusThatCannotBeUsed) {
    hub->setDisabledMenuCanBeUsedState("Map");
    EXPECT_FALSE(hub->checkIfMenuCanBeUsedByName("Map"));
    EXPECT_TRUE(hub->checkIfMenuCanBeUsedByName("Journal"));  // an unknown menu may be used
    hub->inputOpenOrClosePlayerMenu();
    EXPECT_EQ(open(), "Inventory;");
    hub->inputOpenNextPlayerOpenMenu();
    EXPECT_EQ(open(), "Crafting;");
    hub->inputOpenNextPlayerOpenMenu();
    EXPECT_EQ(open(), "Inventory;");
    hub->inputOpenPreviousPlayerOpenMenu();
    EXPECT_EQ(open(), "Crafting;");
    hub->inputOpenOrClosePlayerMenu();
    EXPECT_EQ(open(), "");
}

TEST_F(PlayerMenus, aPauseClosesTheOpenMenu) {
    hub->openPlayerOpenMenuByName("Inventory");
    hub->pause();
    EXPECT_TRUE(hub->gamePaused);
    EXPECT_EQ(open(), "");
    EXPECT_FALSE(hub->playerMenuActive);
}

// A scene opener waits its delay, opens the menu by name and holds the hub's other menu inputs
// until it closes the menu again.
TEST_F(PlayerMenus, aMenuOpenerHoldsTheHubWhileItsMenuIsOpen) {
    auto& opener = objectWith<openMenuSystem>("Terminal");
    opener.openMenuEnabled = true;
    opener.menuToOpenName = "Map";
    opener.openMenuDelay = 0.5f;
    opener.mainMenuPause = hub;
    opener.openMenu();
    step(6);
    EXPECT_EQ(open(), "");  // still waiting
    EXPECT_TRUE(hub->pauseGameInputPaused);
    EXPECT_TRUE(hub->changeBetweenIngameMenuPaused);
    step(30);
    EXPECT_EQ(open(), "Map;");
    EXPECT_TRUE(hub->isOpenOrClosePlayerOpenMenuByNamePaused());
    hub->inputPauseGame();  // held: the pause screen stays shut
    EXPECT_FALSE(hub->gamePaused);
    opener.closeMenuIfOpened();
    step(2);
    EXPECT_EQ(open(), "");
    EXPECT_FALSE(hub->pauseGameInputPaused);
    EXPECT_FALSE(hub->changeBetweenIngameMenuPaused);
    EXPECT_FALSE(hub->isOpenOrClosePlayerOpenMenuByNamePaused());
}

// Without the escape hold the opener registers on the hub, and the pause input closes its menu
// instead of pausing.
TEST_F(PlayerMenus, thePauseInputClosesARegisteredOpenersMenu) {
    auto& opener = objectWith<openMenuSystem>("Terminal");
    opener.openMenuEnabled = true;
    opener.pauseEscapeMenuKey = false;
    opener.menuToOpenName = "Crafting";
    opener.mainMenuPause = hub;
    opener.toggleOpenOrCloseMenu();
    step(2);
    EXPECT_EQ(open(), "Crafting;");
    EXPECT_TRUE(hub->openMenuSystemAssigned);
    hub->inputPauseGame();
    step(2);
    EXPECT_FALSE(hub->gamePaused);
    EXPECT_EQ(open(), "");
    EXPECT_FALSE(opener.menuOpened);
    EXPECT_FALSE(hub->openMenuSystemAssigned);
}

TEST_F(PlayerMenus, anOpenerWithoutAPlayerWarnsAndDoesNothing) {
    auto& opener = objectWith<openMenuSystem>("Terminal");
    opener.openMenuEnabled = true;
    opener.menuToOpenName = "Map";
    opener.openMenu();
    step(2);
    EXPECT_TRUE(
        log.contains("WARNING: no player assigned in open menu system, make sure to assign "
                     "it or send it through events to the  function set current player"));
    EXPECT_EQ(open(), "");
    EXPECT_FALSE(opener.menuOpened);
}

}  // namespace
