// The character's link between the bow and the inventory: counts the arrows of the selected type,
// shows the arrow panel of the HUD and takes arrows out of the inventory.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
class RawImage;
}  // namespace engine
class inventoryManager;

class arrowManager : public engine::Behaviour {
  public:
    bool useArrowsEnabled = true;
    std::string currentArrowInventoryObjectName = "Regular Arrow";
    Event<> eventOnArrowsFoundOnInventory;
    Event<> eventOnArrowsNotFoundOnInventory;
    Ref<SceneObject> arrowInfoPanel;
    Ref<engine::Text> arrowAmountText;
    Ref<engine::RawImage> arrowTypeIcon;
    Ref<SceneObject> infiniteArrowsIcon;
    Ref<inventoryManager> mainInventoryManager;

    int currentArrowAmount = 0;

    void start() override;
    void updateArrowAmountText();
    void checkIfArrowsFoundOnInventory();
    void useArrowFromInventory(int amount);
    void enableOrDisableArrowInfoPanel(bool state);
    void setArrowTypeIcon(Texture* texture, bool infinite);
    void setCurrentArrowInventoryObjectName(const std::string& name) {
        currentArrowInventoryObjectName = name;
    }

  private:
    void readAmount();
};
