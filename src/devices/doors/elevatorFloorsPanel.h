// The lift's floor panel: a device listing one button per floor. A pressed button requests its
// floor; an accepted request ends the use of the panel, a refused one leaves it in use.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class elevatorSystem;
class electronicDevice;

class elevatorFloorsPanel : public engine::Behaviour {
  public:
    Ref<SceneObject> elevator;
    Ref<SceneObject> floorButton;
    Ref<Transform> floorListContent;
    Ref<elevatorSystem> elevatorManager;
    std::vector<Ref<SceneObject>> floorButtonList;
    bool usingPanel = false;
    Ref<electronicDevice> deviceManager;

    void start() override;
    void goToFloor(SceneObject* pressedButton);
    void activateElevatorFloorPanel() { usingPanel = !usingPanel; }

    const engine::MessageTable* messageTable() const override;
};
