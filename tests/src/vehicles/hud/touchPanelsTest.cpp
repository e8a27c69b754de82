// The in-vehicle panel and the get-in panel: a toggle that goes back to its first state when the
// panel is switched off, a slider's amount over its range, a button that flips its value, the
// seat icons of a vehicle in reach, and entering as driver refused right after getting off.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/vehicles/controllers/vehicleInterface.h"
#include "src/vehicles/hud/vehicleInteractionPanelSystem.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Each test registers its widgets as entries through add() before the first step, then drives the
// panel by direct calls. A listener on each entry writes to one shared log, so a single comparison
// covers both the values sent and their order. SetUp runs no frame, which leaves the state before
// the first update open to testing.
class VehicleInterfaceTest : public VehicleScene {
  protected:
    vehicleInterface* panel = nullptr;
    SceneObject* canvas = nullptr;
    void SetUp() override {
        SceneObject& car = object("Panel Car");
        panel = &car.addComponent<vehicleInterface>();
        canvas = &object("Panel Canvas");
        panel->interfaceCanvas = canvas;
    }
    // Stores a copy of the new entry and returns a reference to the stored one, so flags and
    // listeners set by the caller reach the panel. Finish with the reference before the next
    // add(), because growing the list may move its entries.
    vehicleInterface::interfaceElement& add(SceneObject& ui) {
        vehicleInterface::interfaceElement element;
        element.uiElement = &ui;
        panel->interfaceElementList.push_back(element);
        return panel->interfaceElementList.back();
    }
};

TEST_F(VehicleInterfaceTest, ElementsSendTheirValuesAndTheLightsGoBackOffWithThePanel) {
    SceneObject& lightsUi = object("Lights");
    auto& lights = lightsUi.addComponent<engine::Toggle>();
    SceneObject& levelUi = object("Level");
    auto& level = levelUi.addComponent<engine::Slider>();
    SceneObject& hornUi = object("Horn");
    hornUi.addComponent<engine::Button>();
    auto& text = object("Level Text").addComponent<engine::Text>();
    std::vector<std::string> calls;
    {
        auto& e = add(lightsUi);
        // Only this entry sets disableWhenVehicleOff, so switching the panel off logs a line for
        // the lights and none for the level or the horn.
        e.eventSendValues = e.containsBool = e.disableWhenVehicleOff = true;
        e.currentBoolValue = false;
        e.eventToCallBool.addListener(
            [&](bool on) { calls.push_back(std::string("lights ") + (on ? "on" : "off")); });
    }
    {
        auto& e = add(levelUi);
        e.eventSendValues = e.containsAmount = e.containsRange = e.setValueOnText = true;
        // The slider's 0 to 1 position is mapped onto this range: 0.25 gives 0 + 0.25 * (100 - 0)
        // = 25, which both the listener and the text receive.
        e.range = Vector2(0, 100);
        e.valuetText = &text;
        e.eventToCallAmount.addListener(
            [&](float v) { calls.push_back("level " + std::to_string(int(v))); });
    }
    {
        auto& e = add(hornUi);
        // A button has no on or off state to read, so the entry's own value flips with each press:
        // two presses log "horn on", then "horn off".
        e.eventSendValues = e.containsBool = true;
        e.eventToCallBool.addListener(
            [&](bool on) { calls.push_back(std::string("horn ") + (on ? "on" : "off")); });
    }
    panel->checkPressedUIElememt(&hornUi);
    EXPECT_TRUE(calls.empty()) << "presses before the first frame's update are ignored";
    step(1);
    EXPECT_FALSE(canvas->activeSelf()) << "off from its first frame";
    EXPECT_FALSE(lights.isOn()) << "the toggle takes its entry's value";
    panel->enableOrDisableInterface(true);
    EXPECT_TRUE(canvas->activeSelf());
    // Moving the widget and reporting the press are separate steps, yet together they log a single
    // "lights on". No frame runs from here to the final comparison, so the remaining lines come
    // from the calls themselves.
    lights.setIsOn(true);
    panel->checkPressedUIElememt(&lightsUi);
    level.setValue(0.25f);
    panel->checkPressedUIElememt(&levelUi);
    panel->checkPressedUIElememt(&hornUi);
    panel->checkPressedUIElememt(&hornUi);
    EXPECT_EQ(text.text, "25");
    panel->enableOrDisableInterface(false);
    EXPECT_FALSE(lights.isOn());
    EXPECT_FALSE(canvas->activeSelf());
    // The first frame switches the panel off, which puts the lights back to their first state.
    const std::vector<std::string> expected = {"lights off", "lights on", "level 25",
                                               "horn on",    "horn off",  "lights off"};
    EXPECT_EQ(calls, expected);
}

// The get-in panel on a character next to the demo's car (one driver and one passenger seat).
class InteractionPanelTest : public VehicleScene {
  protected:
    SceneObject* hero = nullptr;
    vehicleInteractionPanelSystem* panel = nullptr;
    std::vector<SceneObject*> icons;
    // The car comes first because the tests reach its seats through parts. The closing step lets
    // the new components run their first frame before a test calls them.
    void SetUp() override {
        buildCar();
        hero = &character("Hero", Vector3(-2, 0.9f, 0));
        // The panel seats him through his device user, as the use key would.
        auto& devices = hero->addComponent<usingDevicesSystem>();
        devices.canUseDevices = true;
        devices.playerControllerManager = hero->getComponent<playerController>();
        panel = &hero->addComponent<vehicleInteractionPanelSystem>();
        panel->mainPlayerController = hero->getComponent<playerController>();
        // The demo car has one passenger seat, so three icons leave two that must stay hidden.
        for (int i = 0; i < 3; ++i) {
            icons.push_back(&object("Seat Icon"));
            panel->vehicleSeatsAvailableIconList.push_back(icons.back());
        }
        panel->vehicleDriverIconPanel = &object("Driver Icon");
        panel->vehiclePassengerIconPanel = &object("Passenger Icon");
        panel->vehicleFullPanel = &object("Free Seat Panel");
        step(1);
    }
};

TEST_F(InteractionPanelTest, AVehicleInReachShowsItsSeatsAndTheDriverEntryWaitsAfterGettingOff) {
    // Read from the car instead of written as a number, so the icon checks follow its seat count.
    const int seats = parts.rider->getVehicleSeatsAmount();
    panel->setCurrentVehicleDetected(parts.root);
    ASSERT_TRUE(panel->vehicleDetected);
    EXPECT_EQ(panel->numberOfVehicleSeats, seats);
    // The driver's seat has an icon of its own and is left out of this list: with 2 seats only
    // icon 0 is active, and icons 1 and 2 are off.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(icons[size_t(i)]->activeSelf(), i < seats - 1) << i;
    EXPECT_TRUE(panel->vehicleDriverIconPanel->activeSelf());
    // Active while both seats are empty, so do not read the member's name as a sign of a full car.
    EXPECT_TRUE(panel->vehicleFullPanel->activeSelf());

    panel->inputEnterOnVehicleAsDriver();
    EXPECT_EQ(parts.rider->getcurrentDriver(), hero);
    EXPECT_FALSE(panel->vehicleDetected) << "entering clears the detection";
    use(*hero);  // off again
    // If he were still seated, the refusal checked below would prove nothing, so the test stops
    // here.
    ASSERT_EQ(parts.rider->getcurrentDriver(), nullptr);
    // (The device user finds nothing by itself here: the panel is set for the car by hand.)
    steps(10);  // 0.2 s after getting off: refused
    // Entering cleared the detection, so it is set again. Without it the entry would fail for lack
    // of a vehicle and not because of the wait.
    panel->setCurrentVehicleDetected(parts.root);
    panel->inputEnterOnVehicleAsDriver();
    EXPECT_EQ(parts.rider->getcurrentDriver(), nullptr);
    steps(10);  // 0.4 s: it seats him
    // Set once more so that only the elapsed time differs from the refused attempt. The two
    // attempts place the end of the wait between 0.2 s and 0.4 s after getting off.
    panel->setCurrentVehicleDetected(parts.root);
    panel->inputEnterOnVehicleAsDriver();
    EXPECT_EQ(parts.rider->getcurrentDriver(), hero);
}

// The action names are spelled out here, while the binding looks them up by the panel's own input
// names, so changing either side alone makes bindInputHandler fail.
TEST_F(InteractionPanelTest, TheNamedGetInActionsReachTheirHandlers) {
    playerInputManager::multiAxes group;
    group.axesName = "Vehicles";
    for (const char* name : {"Enter Vehicle As Driver", "Enter Vehicle As Passenger"}) {
        playerInputManager::Axes entry;
        entry.Name = entry.actionName = name;
        group.axes.push_back(entry);
    }
    auto& router = hero->addComponent<playerInputManager>();
    // The router receives a copy of the group. Handlers are bound on that copy, which is why the
    // event is later fired through multiAxesList and not through the local variable.
    router.multiAxesList.push_back(group);
    EXPECT_TRUE(router.bindInputHandler("Vehicles", panel->enterVehicleAsDriverInputName, *panel,
                                        "inputEnterOnVehicleAsDriver"));
    EXPECT_TRUE(router.bindInputHandler("Vehicles", panel->enterVehicleAsPassengerInputName,
                                        *panel, "inputEnterOnVehicleAsPassenger"));
    panel->setCurrentVehicleDetected(parts.root);
    // Entry 0 is the driver action, the first name in the loop above. Invoking its event directly
    // needs no key press; the passenger action is checked only for binding.
    router.multiAxesList[0].axes[0].buttonEvent.invoke();
    EXPECT_EQ(parts.rider->getcurrentDriver(), hero);
}

TEST_F(InteractionPanelTest, AnObjectInReachThatIsNoVehicleLeavesThePanelHidden) {
    // Turned off by hand first, so finding it off afterwards shows that the crate did not switch
    // it on.
    panel->vehicleDriverIconPanel->setActive(false);
    SceneObject& crate = object("Crate");
    crate.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    panel->setCurrentVehicleDetected(&crate);
    EXPECT_FALSE(panel->vehicleDetected);
    EXPECT_FALSE(panel->vehicleDriverIconPanel->activeSelf());
    // With nothing detected the entry call must simply leave the driver's seat empty.
    panel->inputEnterOnVehicleAsDriver();
    EXPECT_EQ(parts.rider->getcurrentDriver(), nullptr);
}

}  // namespace
