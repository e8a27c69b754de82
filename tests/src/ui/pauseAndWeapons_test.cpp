// The pause hub and the player's weapons and camera: a pause by the pause key, or a menu
// opener's pause-style screen, restarts the free-fire aim's timeout; an in-game panel hides the
// camera's reticle while open; a menu restarts the held weapon's wait for its idle motion; the
// hub finds the player's weapons manager itself when scene data leaves it unset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/player/playerCameraRig.h"
#include "content/scenes/demoMenus.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "src/camera/playerCamera.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/ui/pause/ingameMenuPanel.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/pause/openMenuSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class PauseAndWeapons : public testing_support::SceneFixture {
  protected:
    std::vector<std::string> lines;
    SceneObject* player = nullptr;
    playerWeaponsManager* weapons = nullptr;
    playerCamera* rig = nullptr;
    menuPause* hub = nullptr;

    // The player template with the pistol and the rifle, its camera rig and the demo's pause
    // menu with the pause key; `weaponsInSceneData` false leaves the hub to find the weapons.
    void build(bool weaponsInSceneData = true) {
        engine::Time::setTimeScale(1);
        engine::Time::setFixedDeltaTime(0.02f);
        SceneObject& floor = object("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
        player = &engine::instantiate(content::createPlayerTemplate(), Vector3(0, 0.02f, 0),
                                      engine::Quaternion::identity());
        engine::Transform& aim = object("Aim", &player->transform()).transform();
        aim.setLocalPosition({0, 1.5f, 0});
        weapons = &content::addFireWeapons(*player, aim);
        rig = &content::addPlayerCamera(*player);
        content::addPauseMenu(*player, lines);
        hub = player->getComponent<menuPause>();
        if (!weaponsInSceneData) hub->mainWeaponsManager = nullptr;
        weapons->canFireWeaponsWithoutAiming = true;
        step(30);
    }
    // An inventory panel that the hub opens and closes by name (the menu's button).
    ingameMenuPanel& inventoryPanel() {
        SceneObject& view = object("Inventory View");
        view.setActive(false);
        auto* panel = &objectWith<ingameMenuPanel>("Inventory Panel");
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
        step(1);
        return *panel;
    }

    void pressPauseKey() {
        engine::InputSystem::current()->scripted().pressKey(engine::KeyCode::Escape);
        step(1);
        engine::InputSystem::current()->scripted().releaseKey(engine::KeyCode::Escape);
        step(1);
    }
    // Draws the pistol and fires one tap without aiming: the tap aims by firing (free fire)
    // until the timeout after the last shot.
    void drawAndTapFire() {
        weapons->inputDrawWeapon();
        for (int i = 0; i < 300 && weapons->currentIKWeapon->moving; ++i) step(1);
        step(15);
        weapons->inputHoldOrReleaseShootWeapon(true);
        weapons->inputHoldOrReleaseShootWeapon(false);
        ASSERT_TRUE(weapons->aimingInThirdPerson);
    }
};

// A shot, then a pause a while later: the free-fire aim lasts its whole timeout again from the
// pause, whether the pause came from the pause key or from a menu opener's pause-style screen
// (where time keeps running), and whether scene data or the hub's own search gave it the
// weapons manager.
struct PauseCase {
    const char* name;
    bool opener;
    bool weaponsInSceneData;
};

class PauseAfterAShot : public PauseAndWeapons, public testing::WithParamInterface<PauseCase> {};

TEST_P(PauseAfterAShot, restartsTheFreeFireAimTimeout) {
    const PauseCase& c = GetParam();
    build(c.weaponsInSceneData);
    EXPECT_EQ(hub->mainWeaponsManager.get(), weapons);
    const float timeout = weapons->timeToStopAimAfterStopFiring;
    ASSERT_GT(timeout, 0.5f);
    drawAndTapFire();
    // Most of the timeout passes before the pause.
    step(static_cast<int>((timeout - 0.2f) * 60));
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    if (c.opener) {
        SceneObject& door = object("Options Door");
        auto& opener = door.addComponent<openMenuSystem>();
        opener.openMenuEnabled = true;
        opener.openPauseMenu = true;
        opener.menuToOpenName = "Pause Menu";
        opener.setCurrentPlayer(player);
        opener.openMenu();
        step(1);
        EXPECT_TRUE(hub->mouseButtonPressPaused);
        opener.closeMenu();
        step(1);
    } else {
        pressPauseKey();
        ASSERT_TRUE(hub->gamePaused);
        step(20);
        pressPauseKey();
        ASSERT_FALSE(hub->gamePaused);
    }
    // Past the first timeout counted from the shot, the aim holds: it counts from the pause.
    step(30);
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    step(static_cast<int>(timeout * 60));
    EXPECT_FALSE(weapons->aimingInThirdPerson);
}

INSTANTIATE_TEST_SUITE_P(
    PauseAndWeapons, PauseAfterAShot,
    testing::Values(PauseCase{"pauseKey", false, true}, PauseCase{"menuOpener", true, true},
                    PauseCase{"pauseKeyWithWeaponsFoundByTheHub", false, false}),
    [](const testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

// An in-game panel opened by its menu button hides the camera's reticle and shows it again when
// closed.
TEST_F(PauseAndWeapons, anOpenPanelHidesTheCameraReticle) {
    build();
    SceneObject& reticle = object("Camera Reticle");
    rig->cameraReticleGameObject = &reticle;
    rig->useCameraReticleThirdPerson = true;
    rig->updateReticleActiveState = true;
    ingameMenuPanel& panel = inventoryPanel();
    rig->cameraReticleCurrentlyActive = true;  // the free camera's reticle is on screen
    step(1);
    ASSERT_TRUE(reticle.activeSelf());

    hub->openPlayerOpenMenuByName("Inventory");
    EXPECT_TRUE(panel.menuPanelOpened);
    EXPECT_FALSE(reticle.activeSelf());
    hub->openPlayerOpenMenuByName("Inventory");
    EXPECT_FALSE(panel.menuPanelOpened);
    EXPECT_TRUE(reticle.activeSelf());
}

// A menu opened and closed while the pistol is held restarts the held weapon's wait for its idle
// motion: the weapon counts the menu as the player's last move.
TEST_F(PauseAndWeapons, aMenuRestartsTheHeldWeaponsIdleWait) {
    build();
    ingameMenuPanel& panel = inventoryPanel();
    IKWeaponSystem* pistol = weapons->currentIKWeapon.get();
    pistol->useWeaponIdle = true;
    weapons->inputDrawWeapon();
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    const float wait = pistol->timeToActiveWeaponIdle;
    step(static_cast<int>((wait - 0.5f) * 60));
    ASSERT_FALSE(pistol->idleActive);
    hub->openPlayerOpenMenuByName("Inventory");
    ASSERT_TRUE(panel.menuPanelOpened);
    step(10);
    hub->openPlayerOpenMenuByName("Inventory");
    ASSERT_FALSE(panel.menuPanelOpened);
    step(60);
    EXPECT_FALSE(pistol->idleActive);
    step(static_cast<int>(wait * 60));
    EXPECT_TRUE(pistol->idleActive);
}

}  // namespace
