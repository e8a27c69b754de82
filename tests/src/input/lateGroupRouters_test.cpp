// The routers that read a character's router for something he drives or controls (a vehicle, a
// remotely controlled object): a group added to them once the character is in is read from the
// next frame on, as the character's own router reads one.
#include "src/powers/remoteControl/overrideInputManager.h"
#include "tests/src/inputVehicle/vehicleScene.h"

namespace {

using engine::KeyCode;
using calls = std::vector<std::string>;

TEST_F(VehicleScene, AGroupAddedToTheCarWhileTheDriverSitsIsRead) {
    buildCar();
    // The camera group is set out only once the driver is in.
    inputActionManager::multiAxes camera = car->multiAxesList.back();
    car->multiAxesList.pop_back();
    passInitialWait();
    seatHero();
    tap(KeyCode::Space);
    EXPECT_EQ(carCalls->calls, calls{"horn"});

    car->multiAxesList.push_back(camera);
    tap(KeyCode::Mouse1);
    tap(KeyCode::Space);
    EXPECT_EQ(carCalls->calls, (calls{"horn", "camera", "horn"}));
}

TEST_F(InputScene, AGroupAddedToTheControlledObjectWhileInControlIsRead) {
    buildLevel();
    auto& drone = objectWith<overrideInputManager>("Drone");
    auto& droneCalls = drone.sceneObject().addComponent<recordingHandlers>();
    auto entryOf = [](const char* name, int group, int action) {
        overrideInputManager::multiAxes g;
        g.axesName = name;
        g.multiAxesStringIndex = group;
        overrideInputManager::Axes a;
        a.Name = a.actionName = name;
        a.axesStringIndex = action;
        a.buttonPressType = inputManager::buttonType::getKeyDown;
        g.axes.push_back(a);
        return g;
    };
    drone.multiAxesList.push_back(entryOf("Fire", 0, 1));
    drone.multiAxesList[0].axes[0].buttonEvent.addPersistentListener(droneCalls, "inputFire");
    passInitialWait();
    drone.overrideControlState(true, hero.controllerObject);
    auto tap = [&](KeyCode key) {
        scripted().pressKey(key);
        step(1);
        scripted().releaseKey(key);
        step(1);
    };
    tap(KeyCode::F);
    EXPECT_EQ(droneCalls.calls, calls{"fire"});

    // A handler that adds a group while the actions run: the list moves under the loop, and
    // the group added answers from the next press on.
    drone.multiAxesList.push_back(entryOf("Aim", 1, 0));
    drone.multiAxesList[1].axes[0].buttonEvent.addPersistentListener(droneCalls, "inputAim");
    drone.multiAxesList[0].axes[0].buttonEvent.addListener([&] {
        for (int i = 0; i < 8; ++i) drone.multiAxesList.push_back(entryOf("Spare", 5, 0));
    });
    tap(KeyCode::Mouse1);
    tap(KeyCode::F);
    tap(KeyCode::Mouse1);
    EXPECT_EQ(droneCalls.calls, (calls{"fire", "aim", "fire", "aim"}));
    drone.overrideControlState(false, nullptr);
}

}  // namespace
