// A game saved at a car's wheel in the outskirts, through the slot panel's save, and loaded
// through the game manager's load hand-off, which builds the level again: the player is seated
// in a new car made from the level's catalog where he saved (on the ground below, raised to the
// car's standing height), a car whose camera rig is its own, while the level's own car stands
// where it was built with its own rig. A car the catalog lacks is named in a warning, and the
// player starts on foot where he saved.

#include <cmath>
#include <string>
#include <vector>

#include "content/levels/outskirts/demoVehicles.h"
#include "content/scenes/demoPilot.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/save/system/saveGameSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Where the outskirts' vehicles area builds its car.
const Vector3 kLevelCarAt(24, 0.8f, 30);
constexpr float kCarStandingHeight = 0.8f;

class DrivenVehicleLoad : public testing_support::DemoLevelFixture {
  protected:
    DrivenVehicleLoad() : DemoLevelFixture(content::kOutskirtsLevel) {}
    const testing_support::TestSaveFolder data{"driven_vehicle_load"};

    void SetUp() override {
        content::setLevelAreasOnly({"vehicles"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
    }

    playerController& motor() const { return *player->getComponent<playerController>(); }
    saveGameSystem& saves() const { return *player->getComponent<saveGameSystem>(); }
    static vehicleHUDManager* levelCar() {
        for (vehicleHUDManager* hub : engine::findObjectsOfType<vehicleHUDManager>())
            if ((hub->transform().position() - kLevelCarAt).magnitude() < 1) return hub;
        return nullptr;
    }

    // The area's pilot walks the player to the car's door and its driver presses the use key
    // and drives off; the player saves through the slot panel after `drivenFor` seconds.
    void driveAndSave(float drivenFor) {
        while (!motor().isPlayerDriving() && content::levelTime() < content::kVehiclesStart + 25)
            step(1);
        ASSERT_TRUE(motor().isPlayerDriving()) << "the player never got in the car";
        for (float t = 0; t < drivenFor; t += frame) step(1);
        ASSERT_GT((motor().getCurrentVehicle()->transform().position() - kLevelCarAt).magnitude(),
                  4.0f)
            << "the car has not left its place";
        savedAt = player->transform().position();
        savedYaw = player->transform().eulerAngles().y;
        // The player's hub knows him, so the save records the car he drives.
        ASSERT_EQ(saves().mainPlayerController.get(), &motor());
        saves().setSaveGameTransformInfo(&player->transform(), true);
        saves().selectSaveSlot(0);
        saves().saveGame();
        ASSERT_TRUE(saves().lastSaveSucceeded());
    }

    // The slot panel's load of slot 0, through the hand-off; follows the level built again, the
    // pilot standing aside, and notes the first frame's pose of the car the player is to drive.
    void loadAndFollow() {
        const engine::Ref<SceneObject> before = player;
        saves().selectSaveSlot(0);
        ASSERT_TRUE(saves().canLoad);
        saves().loadGame();
        player = nullptr;
        for (int i = 0; i < 120 && !player; ++i) {
            step(1);
            if (!before) player = SceneObject::findWithTag("Player");
        }
        ASSERT_NE(player, nullptr) << "the level was not built again";
        for (int i = 0; i < 60; ++i) {
            if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
            for (IKDrivingSystem* rider : engine::findObjectsOfType<IKDrivingSystem>())
                if (!restored && rider->playerToStartGameOnThisVehicle.get() == player) {
                    restored = rider;
                    restoredFirstAt = rider->transform().position();
                    restoredFirstYaw = rider->transform().eulerAngles().y;
                }
            step(1);
        }
    }

    Vector3 savedAt;
    float savedYaw = 0;
    IKDrivingSystem* restored = nullptr;
    Vector3 restoredFirstAt;
    float restoredFirstYaw = 0;
};

TEST_F(DrivenVehicleLoad, ThePlayerIsSeatedInANewCarWithItsOwnRigWhereHeSaved) {
    step(5);
    driveAndSave(3);

    loadAndFollow();
    ASSERT_NE(restored, nullptr) << "no car was made for the player";
    SceneObject& car = restored->sceneObject();
    EXPECT_EQ(car.name(), "Car");
    // On the flat ground below the saved place, raised to the car's standing height, turned as
    // the player was.
    EXPECT_NEAR(restoredFirstAt.x, savedAt.x, 1e-3f);
    EXPECT_NEAR(restoredFirstAt.z, savedAt.z, 1e-3f);
    EXPECT_NEAR(restoredFirstAt.y, kCarStandingHeight, 0.05f);
    EXPECT_NEAR(std::remainder(restoredFirstYaw - savedYaw, 360.0f), 0, 0.5f);

    // Seated at the wheel, seeing through the new car's own rig.
    EXPECT_TRUE(restored->isPassengerAboard(player));
    EXPECT_TRUE(motor().isPlayerDriving());
    EXPECT_EQ(motor().getCurrentVehicle(), &car);
    EXPECT_EQ(motor().getCurrentVehicleName(), "Car");
    EXPECT_TRUE(car.getComponent<vehicleHUDManager>()->isBeingDriven);
    SceneObject* rig = restored->vehicelCameraGameObject.get();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->transform().parent(), nullptr);
    EXPECT_EQ(rig->getComponent<vehicleCameraController>()->vehicle.get(), &car);
    const engine::Transform* lens = &motor().playerCameraManager->getMainCamera()->transform();
    while (lens->parent()) lens = lens->parent();
    EXPECT_EQ(&lens->sceneObject(), rig) << "the driver sees through another rig";
    EXPECT_LT((car.transform().position() - restoredFirstAt).magnitude(), 1.0f)
        << "the new car ran off";

    // The level's own car: where it was built, not driven, with a rig of its own.
    vehicleHUDManager* own = levelCar();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(&own->sceneObject(), &car);
    EXPECT_FALSE(own->isBeingDriven);
    auto* ownRider = own->getComponent<IKDrivingSystem>();
    ASSERT_NE(ownRider->vehicelCameraGameObject.get(), nullptr);
    EXPECT_NE(ownRider->vehicelCameraGameObject.get(), rig);
    EXPECT_EQ(ownRider->vehicleCameraManager->vehicle.get(), &own->sceneObject());
    EXPECT_FALSE(ownRider->isPassengerAboard(player));
}

TEST_F(DrivenVehicleLoad, ACarTheCatalogLacksIsNamedAndThePlayerStartsOnFootWhereHeSaved) {
    // The level's car goes by a name the catalog does not hold.
    ASSERT_NE(levelCar(), nullptr);
    levelCar()->vehicleName = "Truck";
    step(5);
    driveAndSave(3);
    ASSERT_EQ(motor().getCurrentVehicleName(), "Truck");
    log.clear();

    loadAndFollow();
    EXPECT_TRUE(log.contains(
        "WARNING: No prefab of the vehicle called Truck was found. Make sure a prefab with that "
        "name is configured in the prefabs manager"));
    EXPECT_EQ(restored, nullptr);
    EXPECT_FALSE(motor().isPlayerDriving());
    std::size_t cars = 0;
    for (vehicleHUDManager* hub : engine::findObjectsOfType<vehicleHUDManager>()) {
        ++cars;
        EXPECT_FALSE(hub->isBeingDriven);
    }
    EXPECT_EQ(cars, 1u) << "only the level's own car";
    // Not moved aside for a car: on the ground below the saved place.
    const Vector3 at = player->transform().position();
    EXPECT_NEAR(at.x, savedAt.x, 0.3f);
    EXPECT_NEAR(at.z, savedAt.z, 0.3f);
}

}  // namespace
