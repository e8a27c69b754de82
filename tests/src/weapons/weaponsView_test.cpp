// What the weapons manager does to the player's view: the fields of view of the main and the
// weapons camera, the mouse cursor's lock, and the screen markers on targets an aimed weapon
// looks at.
#include <gtest/gtest.h>

#include <vector>

#include "content/player/playerCameraRig.h"
#include "engine/render/camera.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "src/ui/pause/menuPause.h"
#include "weaponScene.h"

namespace {

// Records the markers it is asked for.
class MarkerLog : public playerScreenObjectivesSystem {
  public:
    struct Marker {
        engine::SceneObject* target;
        std::string icon;
        float offset;
    };
    std::vector<Marker> added;
    void addElementToPlayerList(engine::SceneObject* obj, bool, bool, float, bool, bool, bool, bool,
                                const std::string& objectiveIconName, bool, engine::Color, bool,
                                int, float iconOffset, bool) override {
        added.push_back({obj, objectiveIconName, iconOffset});
    }
    void removeElementFromListByPlayer(engine::SceneObject*) override {}
};

class WeaponsView : public WeaponScene {
  protected:
    playerCamera* rig = nullptr;

    void buildWithRig() {
        build();
        rig = &content::addPlayerCamera(*hero);
        weapons->playerCameraManager = rig;
        weapons->mainHeadBob = rig->headBobManager.get();
        step(60);
    }
};

TEST_F(WeaponsView, TheWeaponsCameraFieldOfViewLandsExactlyOnItsTarget) {
    buildWithRig();
    engine::Camera& lens = object("Weapons Camera").addComponent<engine::Camera>();
    lens.fieldOfView = 40;
    weapons->weaponsCamera = &lens;
    weapons->getPlayerWeaponsManagerComponents(false);
    EXPECT_EQ(weapons->originalWeaponsCameraFov, 40);
    EXPECT_EQ(weapons->originalFov, rig->mainCamera->fieldOfView);

    weapons->changeWeaponsCameraFov(true, 47.3f, 30);
    step(10);  // 30 degrees a second: 0.17 s is not there yet
    EXPECT_LT(lens.fieldOfView, 47.3f);
    step(20);
    EXPECT_EQ(lens.fieldOfView, 47.3f);

    // The aim field of view goes to the weapon's value and back; the weapons camera returns
    // to its recorded value on the way.
    IKWeaponSystem* held = weapons->currentIKWeapon.get();
    held->aimFovValue = 35;
    held->aimFovSpeed = 200;
    weapons->changeCameraFov(true);
    step(30);
    EXPECT_EQ(rig->mainCamera->fieldOfView, 35);
    EXPECT_EQ(lens.fieldOfView, 40);
    weapons->changeCameraFov(false);
    step(30);
    EXPECT_EQ(rig->mainCamera->fieldOfView, weapons->originalFov);

    // Running with a weapon that widens the view; stopping the run puts the camera's own back.
    held->firstPersonWeaponInfo.newFovOnRun = 80;
    held->firstPersonWeaponInfo.changeFovSpeed = 500;
    weapons->setPlayerRunningState(true, held);
    step(10);
    EXPECT_TRUE(weapons->isPlayerRunningWithNewFov());
    EXPECT_EQ(rig->mainCamera->fieldOfView, 80);
    weapons->disablePlayerRunningState();
    step(10);
    EXPECT_FALSE(held->playerRunning);
    EXPECT_EQ(rig->mainCamera->fieldOfView, rig->getOriginalCameraFov());
}

TEST_F(WeaponsView, UnlockingTheCursorOpensThePlayerMenuStateAndPausesTheHeadBobThroughThePauseHub) {
    buildWithRig();
    playerController& body = object("Body").addComponent<playerController>();
    menuPause& hub = object("Pause").addComponent<menuPause>();
    hub.playerControllerManager = &body;
    hero->addComponent<playerComponentsManager>().mainPauseManager = &hub;
    engine::SceneObject& cursor = object("Weapon Cursor");
    weapons->weaponCursor = &cursor;
    EXPECT_TRUE(weapons->isCursorLocked());

    weapons->lockOrUnlockCursor(false);
    EXPECT_FALSE(weapons->isCursorLocked());
    EXPECT_FALSE(cursor.activeSelf());
    // The pause hub carries the free cursor to the controller: head bob paused, the player
    // menu state open, a device in use. The head bob's own jump-tilt flag is left alone.
    EXPECT_TRUE(body.headBobPaused);
    EXPECT_TRUE(body.isPlayerMenuActive());
    EXPECT_TRUE(hub.playerMenuActive);
    EXPECT_TRUE(hub.usingDevice);
    EXPECT_FALSE(rig->headBobManager->headBobPaused);

    weapons->lockCursorAgain();
    EXPECT_TRUE(weapons->isCursorLocked());
    EXPECT_TRUE(cursor.activeSelf());
    EXPECT_FALSE(body.headBobPaused);
    EXPECT_FALSE(body.isPlayerMenuActive());
    EXPECT_FALSE(hub.playerMenuActive);
    EXPECT_FALSE(hub.usingDevice);
}

TEST_F(WeaponsView, AnAimedWeaponMarksEachTaggedTargetOnce) {
    buildWithRig();
    MarkerLog& markers = object("Markers").addComponent<MarkerLog>();
    markers.setShowObjectivesActiveState(true);
    weapons->playerScreenObjectivesManager = &markers;
    weapons->canMarkTargets = true;
    weapons->setCurrentWeaponCanMarkTargetsState(true);
    weaponInfo& w = weapons->getCurrentWeaponSystem()->weaponSettings;
    // The draw takes the manager's mark switch from the weapon.
    w.canMarkTargets = true;
    w.canMarkTargetsOnThirdPerson = true;
    w.tagListToMarkTargets = {"Enemy"};
    w.maxDistanceToMarkTargets = 50;
    w.markTargetName = "Enemy Mark";
    health& bandit = target(10, 100, {4, 4, 1}, "Bandit");
    bandit.sceneObject().setTag("Enemy");

    // Carried but not aimed: nothing is marked.
    drawAndWait();
    step(10);
    EXPECT_TRUE(markers.added.empty());
    weapons->inputAimWeapon();
    step(20);
    ASSERT_EQ(markers.added.size(), 1u);
    EXPECT_EQ(markers.added[0].target, &bandit.sceneObject());
    EXPECT_EQ(markers.added[0].icon, "Enemy Mark");
    // A target without a character height gets its icon 2 m up.
    EXPECT_EQ(markers.added[0].offset, 2);

    // Looking away and back at the same target adds no second marker; an untagged one none.
    engine::SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 1.5f, 5});
    wall.addComponent<engine::BoxCollider>(engine::Vector3(4, 4, 0.2f));
    step(5);
    wall.setActive(false);
    step(5);
    EXPECT_EQ(markers.added.size(), 1u);
}

}  // namespace
