// The driver's overlays: the controls menu and the free cursor pause the vehicle camera and the
// vehicle's weapons while open, and neither opens over a player menu that is already open.
#include <gtest/gtest.h>

#include "src/character/playerComponentsManager.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/hud/playerHUDManager.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Vector3;

namespace {

class DriverMenusTest : public VehicleScene {
  protected:
    engine::SceneObject* hero = nullptr;
    menuPause* pause = nullptr;
    playerHUDManager* hud = nullptr;
    vehicleWeaponSystem* weapons = nullptr;
    void SetUp() override {
        buildCar();
        hero = &character("Hero", Vector3(-2, 0.9f, 0));
        pause = &hero->addComponent<menuPause>();
        hud = &object("Player HUD").addComponent<playerHUDManager>();
        hud->vehicleControlsMenu = &object("Vehicle Controls Menu");
        auto& components = hero->addComponent<playerComponentsManager>();
        components.mainPauseManager = pause;
        components.mainPlayerHUDManager = hud;
        weapons = &parts.root->addComponent<vehicleWeaponSystem>();
        weapons->weaponsEnabled = false;
        parts.hub->weaponsManager = weapons;
        steps(1);
        use(*hero);
        steps(5);
        ASSERT_TRUE(parts.rider->isPassengerAboard(hero));
    }
    bool cameraPaused() const { return parts.camera->cameraPaused; }
};

TEST_F(DriverMenusTest, TheControlsMenuPausesTheCameraAndWeaponsAndClosesOnGettingOff) {
    // The rider bound the driver's vehicle HUD on getting on.
    EXPECT_EQ(parts.hub->getCurrentVehicleHUDInfo(), hud);
    parts.hub->inputShowControlsMenu();
    EXPECT_TRUE(parts.rider->controlsMenuOpened);
    EXPECT_TRUE(hud->vehicleControlsMenu->activeSelf());
    EXPECT_TRUE(cameraPaused());
    EXPECT_TRUE(weapons->weaponsPaused);
    EXPECT_TRUE(pause->playerMenuActive);
    // The menu's close button.
    hud->closeControlsMenu();
    EXPECT_FALSE(parts.rider->controlsMenuOpened);
    EXPECT_FALSE(hud->vehicleControlsMenu->activeSelf());
    EXPECT_FALSE(cameraPaused());
    EXPECT_FALSE(weapons->weaponsPaused);
    // Open again, then get off: it closes first.
    parts.hub->inputShowControlsMenu();
    ASSERT_TRUE(parts.rider->controlsMenuOpened);
    use(*hero);
    steps(2);
    EXPECT_FALSE(parts.rider->isPassengerAboard(hero));
    EXPECT_FALSE(parts.rider->controlsMenuOpened);
    EXPECT_FALSE(cameraPaused());
    EXPECT_FALSE(pause->playerMenuActive);
}

// The player's "Player Info" groups hide while driving and come back on getting off: two entries
// of one name switch together, and a group switched off in the editor stays hidden.
TEST_F(DriverMenusTest, GettingOffShowsThePlayerGroupsExceptOneSwitchedOffInTheEditor) {
    use(*hero);
    steps(2);
    ASSERT_FALSE(parts.rider->isPassengerAboard(hero));
    engine::SceneObject& info = object("Info");
    engine::SceneObject& compass = object("Compass");
    engine::SceneObject& bars = object("Bars");
    hud->HUDElementInfoList = {{"Player Info", true, &info},
                               {"Player Info", true, &compass},
                               {"Player Bars", true, &bars}};
    hud->disableHUDElementFromEditor("Player Bars");
    EXPECT_FALSE(bars.activeSelf());
    EXPECT_FALSE(hud->isHUDElementEnabled("Player Bars"));
    parts.hub->disablePlayerHUDEnabled = true;
    use(*hero);
    steps(5);
    ASSERT_TRUE(parts.rider->isPassengerAboard(hero));
    EXPECT_FALSE(info.activeSelf());
    EXPECT_FALSE(compass.activeSelf());
    use(*hero);
    steps(2);
    EXPECT_TRUE(info.activeSelf());
    EXPECT_TRUE(compass.activeSelf());
    // Run-time switches leave the editor's choice alone; the editor's own switch restores it.
    hud->enableOrDisablePlayerBars(true);
    EXPECT_FALSE(bars.activeSelf());
    hud->enableOrDisablePlayerBarsFromEditor(true);
    EXPECT_TRUE(bars.activeSelf());
    EXPECT_TRUE(hud->isHUDElementEnabled("Player Bars"));
}

TEST_F(DriverMenusTest, NothingOpensOverAnOpenPlayerMenuButClosingStillWorks) {
    pause->playerMenuActive = true;  // the inventory, say
    parts.rider->openOrCloseControlsMenu(true);
    EXPECT_FALSE(parts.rider->controlsMenuOpened);
    EXPECT_FALSE(cameraPaused());
    EXPECT_FALSE(parts.rider->setUnlockCursorState(true));
    EXPECT_FALSE(parts.rider->cursorUnlocked);
    pause->playerMenuActive = false;
    parts.rider->openOrCloseControlsMenu(true);
    ASSERT_TRUE(parts.rider->controlsMenuOpened);
    parts.rider->openOrCloseControlsMenu(false);
    EXPECT_FALSE(parts.rider->controlsMenuOpened);
    // Menus by name paused: the show-controls input does nothing.
    pause->openOrClosePlayerOpenMenuByNamePaused = true;
    parts.hub->inputShowControlsMenu();
    EXPECT_FALSE(parts.rider->controlsMenuOpened);
}

TEST_F(DriverMenusTest, TheFreeCursorChangesOnlyOnceAndOnlyWhereTheViewAllowsIt) {
    EXPECT_TRUE(parts.rider->setUnlockCursorState(true));
    EXPECT_TRUE(parts.rider->cursorUnlocked);
    EXPECT_TRUE(cameraPaused());
    EXPECT_TRUE(weapons->weaponsPaused);
    // The same state again changes nothing.
    EXPECT_FALSE(parts.rider->setUnlockCursorState(true));
    EXPECT_TRUE(parts.rider->setUnlockCursorState(false));
    EXPECT_FALSE(cameraPaused());
    // The hub's cursor key: only with the hub's switch, and only in a view that allows it.
    parts.hub->canUnlockCursor = true;
    parts.hub->inputUnLockCursor();
    EXPECT_FALSE(parts.hub->cursorUnlocked);
    parts.camera->currentState.canUnlockCursor = true;
    parts.hub->inputUnLockCursor();
    EXPECT_TRUE(parts.hub->cursorUnlocked);
    EXPECT_TRUE(parts.rider->cursorUnlocked);
    parts.hub->disableUnlockedCursor();
    EXPECT_FALSE(parts.hub->cursorUnlocked);
    EXPECT_FALSE(parts.rider->cursorUnlocked);
    EXPECT_FALSE(cameraPaused());
    // The companions menu's pause.
    parts.rider->setCameraAndWeaponsPauseState(true);
    EXPECT_TRUE(cameraPaused());
    EXPECT_TRUE(weapons->weaponsPaused);
}

}  // namespace
