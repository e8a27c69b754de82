// The vehicles' templates in the levels' catalog (the mounted wolf among them): each is held under
// the name its hub gives the vehicle (the name a save at its wheel records), and a copy made from
// one is a vehicle with a camera rig of its own (the board also its own panel), standing apart from
// it at the top of the scene as a vehicle built in the scene has them; a vehicle built in the scene
// keeps its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleCatalog.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/core/managers/prefabsManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/controllers/vehicleInterface.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using content::VehicleKind;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// Two tests walk one table of vehicles: the first checks the catalog's templates themselves, the
// second makes two copies of each and follows the references between vehicle, rider, camera rig
// and panel. In a row, the name is both the key for the catalog's lookup and the name expected on
// the hub, the rig is the name of the copy's camera object, and the height is the spawn offset the
// catalog must report. Both loops look up every row in what catalog() builds, so a kind added to
// the table has to be added there too.
struct KindCase {
    VehicleKind kind;
    const char* name;
    const char* rig;
    float standingHeight;
};
const KindCase kKinds[] = {{VehicleKind::car, "Car", "Car Camera", 0.8f},
                           {VehicleKind::motorbike, "Motorbike", "Motorbike Camera", 0.6f},
                           {VehicleKind::flyer, "Flyer", "Flyer Camera", 1.0f},
                           {VehicleKind::hoverboard, "Hoverboard", "Hoverboard Camera", 0.9f},
                           {VehicleKind::boat, "Boat", "Boat Camera", 2.0f},
                           {VehicleKind::wolf, "Wolf", "Wolf Camera", 0.02f}};

class VehicleTemplates : public testing_support::SceneFixture {
  protected:
    // Returns the scene's one manager by reference. Building again adds to that same manager, as
    // the first test checks.
    prefabsManager& catalog() {
        return content::buildVehicleCatalog({VehicleKind::car, VehicleKind::motorbike,
                                             VehicleKind::flyer, VehicleKind::hoverboard,
                                             VehicleKind::boat, VehicleKind::wolf});
    }
};

TEST_F(VehicleTemplates, theCatalogHoldsEachVehicleByItsHubsNameAndPutsNoneInTheScene) {
    prefabsManager& vehicles = catalog();
    // Compares addresses: the returned manager must sit on the very object found by this name, not
    // on a second one like it.
    EXPECT_EQ(&vehicles.sceneObject(), SceneObject::find("Prefabs Manager"));
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.name);
        SceneObject* made = vehicles.getPrefabGameObject(k.name);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->isTemplate());
        const auto& hub = *made->getComponent<vehicleHUDManager>();
        EXPECT_EQ(hub.vehicleName, k.name);
        // A vehicle that shows a boost bar has a boost to fill it and to spend.
        if (hub.vehicleUseBoost) {
            EXPECT_GT(hub.maxBoostAmount, 0);
            EXPECT_GT(hub.boostUseRate, 0);
            EXPECT_TRUE(hub.regenerateBoost);
            // The hub's boost flag and the controller's permission are separate settings, so a bar
            // could show on a vehicle that cannot boost. This ties the two together.
            EXPECT_TRUE(
                made->getComponent<vehicleController>()->vehicleControllerSettings.canUseBoost);
        }
        EXPECT_FLOAT_EQ(vehicles.getPrefabSpawnOffset(k.name), k.standingHeight);
    }
    // A second call (a level adding more) fills the same catalog.
    content::buildVehicleCatalog({VehicleKind::car});
    EXPECT_EQ(engine::findObjectsOfType<prefabsManager>().size(), 1u);
    step(2);
    // The templates carry these components themselves (their hubs were read above), so an empty
    // result shows that the search passes templates over and that building them left no live
    // vehicle or camera behind.
    EXPECT_TRUE(engine::findObjectsOfType<vehicleHUDManager>().empty());
    EXPECT_TRUE(engine::findObjectsOfType<vehicleCameraController>().empty());
}

TEST_F(VehicleTemplates, aCopyHasItsOwnRigAtTheTopOfTheSceneAndTheSceneVehicleKeepsItsOwn) {
    // Built before the catalog and the copies, so that the checks at the end can tell whether
    // making them took this car's rig or redirected its camera.
    content::CarParts standing =
        content::buildCar(Vector3(30, 0.8f, 0), Quaternion::identity(), nullptr, false);
    SceneObject* standingRig = &standing.camera->sceneObject();
    prefabsManager& vehicles = catalog();
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.name);
        const SceneObject& made = *vehicles.getPrefabGameObject(k.name);
        // All kinds share these two places, 10 apart along z. No frame runs inside the loop, so
        // nothing moves between the copying and the checks.
        const Vector3 at(-10, 2, 5);
        const Quaternion facing = Quaternion::euler(0, 90, 0);
        SceneObject& first = engine::instantiate(made, at, facing);
        SceneObject& second = engine::instantiate(made, at + Vector3(0, 0, 10), facing);
        for (SceneObject* copy : {&first, &second}) {
            auto* rider = copy->getComponent<IKDrivingSystem>();
            ASSERT_NE(rider, nullptr);
            SceneObject* rig = rider->vehicelCameraGameObject.get();
            ASSERT_NE(rig, nullptr);
            EXPECT_EQ(rig->name(), k.rig);
            EXPECT_EQ(rig->transform().parent(), nullptr) << "the rig follows, never as a child";
            EXPECT_FALSE(rig->isTemplate());
            EXPECT_TRUE(rig->activeInHierarchy());
            // Checked before any frame runs: the rig has to be put at the copy as it is made, not
            // brought there later by following it.
            EXPECT_LT((rig->transform().position() - copy->transform().position()).magnitude(),
                      1e-3f);
            auto* camera = rig->getComponent<vehicleCameraController>();
            // The references must close within the copy: rider to camera, camera to vehicle,
            // camera back to rider. One still pointing at the template would tie the copy's camera
            // to an object that is not in the scene.
            EXPECT_EQ(rider->vehicleCameraManager.get(), camera);
            EXPECT_EQ(camera->vehicle.get(), copy);
            EXPECT_EQ(camera->IKDrivingManager.get(), rider);
            // Only a vehicle with a panel takes this branch; the others have no such component and
            // skip it.
            if (auto* panel = copy->getComponent<vehicleInterface>()) {
                SceneObject* canvas = panel->interfaceCanvas.get();
                ASSERT_NE(canvas, nullptr);
                EXPECT_EQ(canvas->transform().parent(), nullptr);
                EXPECT_FALSE(canvas->isTemplate());
                // The panel's element must hang under this copy's canvas. With the canvas copied
                // but the element still the template's, the switch would be missing from the panel
                // on show.
                EXPECT_EQ(panel->interfaceElementList[0].uiElement->transform().parent(),
                          &canvas->transform());
            }
        }
        EXPECT_NE(first.getComponent<IKDrivingSystem>()->vehicelCameraGameObject.get(),
                  second.getComponent<IKDrivingSystem>()->vehicelCameraGameObject.get());
        if (auto* panel = first.getComponent<vehicleInterface>()) {
            EXPECT_NE(panel->interfaceCanvas.get(),
                      second.getComponent<vehicleInterface>()->interfaceCanvas.get());
        }
    }
    step(2);
    // The board's lights switch reaches its own copy's panel only.
    SceneObject& board = engine::instantiate(*vehicles.getPrefabGameObject("Hoverboard"),
                                             Vector3(40, 2, 0), Quaternion::identity());
    SceneObject& other = engine::instantiate(*vehicles.getPrefabGameObject("Hoverboard"),
                                             Vector3(50, 2, 0), Quaternion::identity());
    step(1);
    // A reference into the board's own list, so the checks below read the element as the switch
    // has changed it.
    vehicleInterface::interfaceElement& lights =
        board.getComponent<vehicleInterface>()->interfaceElementList[0];
    // Setting the toggle stands in for the player's click. No frame runs before the checks, so the
    // value and the label must change within this call.
    lights.uiElement->getComponent<engine::Toggle>()->setIsOn(true);
    EXPECT_TRUE(lights.currentBoolValue);
    EXPECT_EQ(lights.valuetText->text, "Lights ON");
    EXPECT_FALSE(other.getComponent<vehicleInterface>()->interfaceElementList[0].currentBoolValue);

    // Read last, after all the copies and frames, against the pointer noted at the start.
    EXPECT_EQ(standing.rider->vehicelCameraGameObject.get(), standingRig);
    EXPECT_EQ(standing.camera->vehicle.get(), standing.root);
    EXPECT_EQ(standingRig->transform().parent(), nullptr);
}

}  // namespace
