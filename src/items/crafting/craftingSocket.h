// An input or output point of a crafting station. An output socket holds the station it feeds
// and draws the link to that station's input socket as a line.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "src/prelude.h"

class craftingStationSystem;
namespace engine {
class LineRenderer;
}  // namespace engine

class craftingSocket : public engine::Behaviour {
  public:
    bool isInputSocket = false;
    bool socketAssigned = false;
    Ref<Transform> currentTargetTransform;
    Ref<craftingStationSystem> currentCraftingStationSystemAssigned;
    Ref<engine::LineRenderer> mainLineRenderer;

    void checkIfSocketAssigned() {
        socketAssigned = static_cast<bool>(currentCraftingStationSystemAssigned);
    }
    void enableLineRendererIfSocketAssigned();
    void updateLinerenderPositions();
    void enableOrDisableLineRenderer(bool state);
    void assignCraftingStationSystem(craftingStationSystem* station);
    // Detaches the station; the assigned flag is refreshed by the next check.
    void removeCraftingStationSystem() { currentCraftingStationSystemAssigned = nullptr; }
    void setLineRendererTargetPosition(const Vector3& point);
    void setLineRendererTargetPosition(Transform* target);
};
