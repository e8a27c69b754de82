// The floating health bars drawn on a HUD canvas of their own (not on the player) make way for
// an open menu and for an action that hides the HUD: the hub finds their drawer by its player.
// A player menu opened while an action plays: the menu cannot take the player's movement from the
// running action, so the change waits for the action's end. A menu still open then keeps the
// player still; one closed meanwhile lets him walk again.
#include <gtest/gtest.h>

#include "src/combat/health/playerHealthBarManagementSystem.h"
#include "src/ui/pause/ingameMenuPanel.h"
#include "src/ui/pause/menuPause.h"
#include "tests/src/actions/actionFixture.h"

namespace {

using namespace action_testing;

struct MenuCase {
    const char* name;
    bool closedDuringAction;
    bool movesAfterAction;
};

class MenuFixture : public ActionFixture {
  protected:
    menuPause* hub = nullptr;
    ingameMenuPanel* panel = nullptr;

    void addInventoryMenu(character& hero) {
        hub = &hero.object->addComponent<menuPause>();
        hub->menuPauseEnabled = true;
        hub->playerControllerManager = hero.motor;
        SceneObject& view = object("Inventory View");
        view.setActive(false);
        panel = &objectWith<ingameMenuPanel>("Inventory Panel");
        panel->menuPanelName = "Inventory";
        panel->menuPanelObject = &view;
        panel->setPauseManager(hub);
        menuPause::playerMenuInfo menu;
        menu.Name = "Inventory";
        menu.mainIngameMenuPanel = panel;
        menu.mainIngameMenuPanelAssigned = true;
        hub->playerMenuInfoList.push_back(menu);
        menuPause::ingameMenuInfo entry;
        entry.Name = "Inventory";
        entry.mainIngameMenuPanel = panel;
        entry.mainIngameMenuPanelAssigned = true;
        hub->ingameMenuInfoList.push_back(entry);
    }
};

class MenuOverAction : public MenuFixture, public testing::WithParamInterface<MenuCase> {};

TEST_P(MenuOverAction, theMovementChangeWaitsForTheActionsEnd) {
    const MenuCase& c = GetParam();
    character hero = makeCharacter("Hero");
    hero.motor->setCanMoveState(true);
    addInventoryMenu(hero);
    actionSystem& climb = makeAction("Climb", 1, 1);
    step();

    climb.activateCustomAction(hero.object);
    ASSERT_TRUE(hero.motor->actionActive);
    step(10);
    hub->openPlayerOpenMenuByName("Inventory");
    ASSERT_TRUE(panel->menuPanelOpened);
    if (c.closedDuringAction) {
        step(10);
        hub->openPlayerOpenMenuByName("Inventory");
        ASSERT_FALSE(panel->menuPanelOpened);
    }
    ASSERT_GT(stepUntil([&] { return !hero.motor->actionActive; }, 3), 0);
    step(2);
    EXPECT_EQ(hero.motor->canMove, c.movesAfterAction);

    // Closing the menu after the action gives the movement back.
    if (panel->menuPanelOpened) {
        hub->openPlayerOpenMenuByName("Inventory");
        EXPECT_TRUE(hero.motor->canMove);
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuOverAction,
                         testing::Values(MenuCase{"stillOpenAtTheEnd", false, false},
                                         MenuCase{"closedDuringTheAction", true, true}),
                         [](const testing::TestParamInfo<MenuCase>& info) {
                             return std::string(info.param.name);
                         });

struct HudCase {
    const char* name;
    bool byMenu;
};

class BarsOnAHudCanvas : public MenuFixture, public testing::WithParamInterface<HudCase> {};

TEST_P(BarsOnAHudCanvas, hideWhileAMenuOrAnActionHidesTheHud) {
    const bool byMenu = GetParam().byMenu;
    character hero = makeCharacter("Hero");
    SceneObject& canvas = object("Yard HUD");
    SceneObject& bars = object("Health Bar Info", &canvas.transform());
    SceneObject& holder = object("Yard HUD Drawers", &canvas.transform());
    auto& drawer = holder.addComponent<playerHealthBarManagementSystem>();
    drawer.player = hero.object;
    drawer.healtSlidersParent = &bars.transform();
    addInventoryMenu(hero);
    hero.runner->pauseManager = hub;
    actionSystem& kneel = makeAction("Kneel", 1, 1);
    kneel.actionInfoList[0].disableHUDOnAction = true;
    step();
    EXPECT_EQ(hub->mainPlayerHealthBarManager.get(), &drawer);
    ASSERT_TRUE(bars.activeSelf());

    if (byMenu) {
        hub->openPlayerOpenMenuByName("Inventory");
        EXPECT_FALSE(bars.activeSelf());
        hub->openPlayerOpenMenuByName("Inventory");
    } else {
        kneel.activateCustomAction(hero.object);
        ASSERT_TRUE(hero.motor->actionActive);
        step(5);
        EXPECT_FALSE(bars.activeSelf());
        ASSERT_GT(stepUntil([&] { return !hero.motor->actionActive; }, 3), 0);
    }
    EXPECT_TRUE(bars.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Hud, BarsOnAHudCanvas,
                         testing::Values(HudCase{"anOpenMenu", true},
                                         HudCase{"anActionHidingTheHud", false}),
                         [](const testing::TestParamInfo<HudCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
