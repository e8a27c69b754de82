// The car's instrument panel: shown while the car is driven, its engine text follows the engine,
// and a destroyed car switches it off.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "src/vehicles/hud/shipInterfaceInfo.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Drives one car through getting on, stopping the engine, getting off and being destroyed, and
// reads the panel's state and engine text after each stage. Getting on and off go through the same
// use call, so the stages depend on their order.
class CarInstrumentsTest : public VehicleScene {};

TEST_F(CarInstrumentsTest, ThePanelFollowsTheDriverAndTheEngine) {
    buildCar();
    auto& panel = parts.root->addComponent<shipInterfaceInfo>();
    panel.vehicle = parts.root;
    panel.HUDManager = parts.hub;
    SceneObject& canvas = object("Dashboard");
    panel.interfaceCanvas = &canvas;
    auto& engineText = object("Engines").addComponent<engine::Text>();
    panel.enginesState = &engineText;
    parts.car->interfaceInfo = &panel;
    parts.hub->canSetTurnOnState = true;
    steps(2);
    EXPECT_FALSE(panel.interfaceActive);
    SceneObject& hero = character("Hero", Vector3(-2, 0.9f, 0));
    use(hero);
    steps(1);
    EXPECT_TRUE(panel.interfaceActive);
    EXPECT_TRUE(canvas.activeSelf());
    EXPECT_EQ(engineText.text, "ON");
    parts.car->inputSetTurnOnState();
    steps(1);
    EXPECT_EQ(engineText.text, "OFF");
    use(hero);
    steps(1);
    EXPECT_FALSE(panel.interfaceActive);
    // The driver gets back on so that the panel is showing again; otherwise the check after
    // disabling the car would pass without proving anything.
    use(hero);
    steps(1);
    ASSERT_TRUE(panel.interfaceActive);
    parts.car->disableVehicle();
    // No frame runs in between, so the panel has to be off by the time disableVehicle returns.
    EXPECT_FALSE(panel.interfaceActive);
}

}  // namespace
