/*
 * Fills a panel with one button per lift floor and turns a press into a floor request. `start`
 * clones the buttons in the order of the lift's `floors`, and `goToFloor` relies on that order,
 * using a button's place in `floorButtonList` as the floor index.
 */
#include "src/devices/doors/elevatorFloorsPanel.h"

#include <string>

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/devices/doors/elevatorSystem.h"
#include "src/devices/electronicDevice.h"

void elevatorFloorsPanel::start() {
    if (!elevatorManager && elevator) elevatorManager = elevator->getComponent<elevatorSystem>();
    if (elevatorSystem* lift = elevatorManager.get(); lift && floorButton) {
        for (std::size_t i = 0; i < lift->floors.size(); ++i) {
            SceneObject& button = engine::instantiate(*floorButton, Vector3::zero(),
                                                      floorButton->transform().rotation());
            button.transform().setParent(floorListContent.get());
            button.transform().setLocalScale(Vector3::one());
            // Scale and position are reset after parenting because local values are relative to
            // the new parent.
            button.transform().setLocalPosition(Vector3::zero());
            // The label shows the floor's own number, which may differ from its index: a first
            // floor numbered 0 is labelled "0", named "Floor - 1" and requested as index 0.
            if (auto* label = button.getComponentInChildren<engine::Text>(true))
                label->text = std::to_string(lift->floors[i].floorNumber);
            button.setName("Floor - " + std::to_string(i + 1));
            floorButtonList.push_back(&button);
        }
    }
    // The template is hidden only after the cloning.
    if (floorButton) floorButton->setActive(false);
    deviceManager = getComponent<electronicDevice>();
}

void elevatorFloorsPanel::goToFloor(SceneObject* pressedButton) {
    elevatorSystem* lift = elevatorManager.get();
    if (!lift || !pressedButton) return;
    for (std::size_t i = 0; i < floorButtonList.size(); ++i) {
        if (floorButtonList[i].get() != pressedButton) continue;
        // The panel device is switched off only if the lift accepts the request; an unknown button
        // does nothing.
        if (lift->goToNumberFloor(static_cast<int>(i)))
            if (electronicDevice* device = deviceManager.get()) device->setDeviceState(false);
        return;
    }
}

const engine::MessageTable* elevatorFloorsPanel::messageTable() const {
    using self = elevatorFloorsPanel;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("goToFloor", &self::goToFloor)
            .add("activateElevatorFloorPanel", &self::activateElevatorFloorPanel);
    return &table;
}
