// A game saved at the wheel of the harbour's boat or in the saddle of its wolf (a mount), and
// loaded through the game manager's load hand-off, which builds the level again: the player is
// seated in a new boat or wolf made from the level's catalog where he saved, one whose camera
// rig is its own, while the level's own boat or wolf is built again apart from it.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "content/levels/harbour/demoPaddock.h"
#include "content/levels/harbour/demoWater.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelClock.h"
#include "engine/core/objectQueries.h"
#include "engine/io/application.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/save/system/saveGameSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

struct MountCase {
    const char* vehicle;  // the hub's name, the one a save records
    const char* area;
    float areaStart;
    const char* levelObject;  // the level's own one
    Vector3 movedTo;          // where it is put before the player gets on, off its own place
    float standingHeight;     // of the catalog's copy above the ground below the saved place
};

const MountCase kMounts[] = {
    {"Boat", "water", content::kWaterStart, "Basin Boat", Vector3(33, 2, -27), 2.0f},
    {"Wolf", "paddock", content::kPaddockStart, "Paddock Wolf", Vector3(0, 0.02f, 24), 0.02f},
};

class HarbourMountLoad : public testing_support::DemoLevelFixture,
                         public ::testing::WithParamInterface<MountCase> {
  protected:
    HarbourMountLoad() : DemoLevelFixture(content::kHarbourLevel) {}
    std::string folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/harbour_mount_load_" +
                 std::to_string(::getpid()) + "_" + GetParam().vehicle;
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        engine::Preferences::setFolder(folder);
        engine::Preferences::deleteAll();
        content::setLevelAreasOnly({GetParam().area});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
        std::filesystem::remove_all(folder);
    }

    playerController& motor() const { return *player->getComponent<playerController>(); }
    saveGameSystem& saves() const { return *player->getComponent<saveGameSystem>(); }
    void standPilotAside() {
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
};

TEST_P(HarbourMountLoad, ThePlayerIsSeatedInANewOneWithItsOwnRigWhereHeSaved) {
    const MountCase& c = GetParam();
    standPilotAside();
    runUntil(c.areaStart + 0.2f);
    SceneObject* own = SceneObject::find(c.levelObject);
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->activeInHierarchy());
    own->transform().setPosition(c.movedTo);
    auto* ownRider = own->getComponent<IKDrivingSystem>();
    ASSERT_NE(ownRider, nullptr);
    ownRider->setDriverExternally(player);
    for (int i = 0; i < 60 && !motor().isPlayerDriving(); ++i) step(1);
    ASSERT_TRUE(motor().isPlayerDriving()) << "the player never got on";
    ASSERT_EQ(motor().getCurrentVehicleName(), c.vehicle);
    step(30);
    const Vector3 savedAt = player->transform().position();
    const float savedYaw = player->transform().eulerAngles().y;
    saves().setSaveGameTransformInfo(&player->transform(), true);
    saves().selectSaveSlot(0);
    saves().saveGame();
    ASSERT_TRUE(saves().lastSaveSucceeded());

    log.clear();
    const engine::Ref<SceneObject> before = player;
    saves().selectSaveSlot(0);
    saves().loadGame();
    player = nullptr;
    for (int i = 0; i < 120 && !player; ++i) {
        step(1);
        if (!before) player = SceneObject::findWithTag("Player");
    }
    ASSERT_NE(player, nullptr) << "the level was not built again";
    IKDrivingSystem* restored = nullptr;
    Vector3 firstAt;
    float firstYaw = 0;
    for (int i = 0; i < 60; ++i) {
        standPilotAside();
        for (IKDrivingSystem* rider : engine::findObjectsOfType<IKDrivingSystem>())
            if (!restored && rider->playerToStartGameOnThisVehicle.get() == player) {
                restored = rider;
                firstAt = rider->transform().position();
                firstYaw = rider->transform().eulerAngles().y;
            }
        step(1);
    }
    EXPECT_FALSE(log.contains("WARNING: No prefab of the vehicle called"));
    ASSERT_NE(restored, nullptr) << "no " << c.vehicle << " was made for the player";
    SceneObject& made = restored->sceneObject();
    EXPECT_EQ(made.name(), c.vehicle);
    EXPECT_NEAR(firstAt.x, savedAt.x, 1e-3f);
    EXPECT_NEAR(firstAt.z, savedAt.z, 1e-3f);
    EXPECT_NEAR(firstAt.y, c.standingHeight, 0.05f);
    EXPECT_NEAR(std::remainder(firstYaw - savedYaw, 360.0f), 0, 0.5f);

    EXPECT_TRUE(restored->isPassengerAboard(player));
    EXPECT_TRUE(motor().isPlayerDriving());
    EXPECT_EQ(motor().getCurrentVehicle(), &made);
    EXPECT_EQ(motor().getCurrentVehicleName(), c.vehicle);
    SceneObject* rig = restored->vehicelCameraGameObject.get();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->transform().parent(), nullptr);
    EXPECT_EQ(rig->getComponent<vehicleCameraController>()->vehicle.get(), &made);
    const engine::Transform* lens = &motor().playerCameraManager->getMainCamera()->transform();
    while (lens->parent()) lens = lens->parent();
    EXPECT_EQ(&lens->sceneObject(), rig) << "the rider sees through another rig";
    EXPECT_LT((made.transform().position() - firstAt).magnitude(), 1.0f) << "it ran off";

    // The level's own one, built again where the area puts it, not ridden, its rig its own.
    SceneObject* levelOwn = SceneObject::find(c.levelObject);
    ASSERT_NE(levelOwn, nullptr);
    EXPECT_NE(levelOwn, &made);
    auto* levelRider = levelOwn->getComponent<IKDrivingSystem>();
    EXPECT_FALSE(levelRider->isPassengerAboard(player));
    EXPECT_NE(levelRider->vehicelCameraGameObject.get(), rig);
}

INSTANTIATE_TEST_SUITE_P(, HarbourMountLoad, ::testing::ValuesIn(kMounts),
                         [](const ::testing::TestParamInfo<MountCase>& info) {
                             return std::string(info.param.vehicle);
                         });

}  // namespace
