// Switches the inventory menu between named layouts: which panels are shown, where they sit and
// how large they are.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/math/vector2.h"
#include "src/prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

class inventoryMenuPanelsSystem : public engine::Behaviour {
  public:
    struct inventoryPanelInfo {
        std::string Name;
        Ref<engine::RectTransform> inventoryPanel;
        bool isActive = false;
        bool adjustPanelToRectTransform = false;
        Ref<engine::RectTransform> rectTransformToAdjust;
        bool setPanelParent = false;
        Ref<engine::RectTransform> panelParent;
        bool setParentOnOtherPanelBeforeAdjust = false;
        Ref<engine::RectTransform> otherPanelBeforeAdjust;
        bool setNewScale = false;
        Vector2 newScale;
    };
    struct inventoryPanelsInfo {
        std::string Name;
        bool isCurrentState = false;
        std::vector<inventoryPanelInfo> inventoryPanelInfoList;
        std::vector<Ref<SceneObject>> extraElementList;
        bool useEventOnPanel = false;
        Event<> eventOnPanel;
    };

    std::vector<inventoryPanelsInfo> inventoryPanelsInfoList;
    bool setStateOnStart = false;
    std::string stateOnStart;
    std::string currentState;
    // The layout and the panel entry being applied (empty outside `setInventoryPanelByName`'s
    // walk over the layout of that name).
    inventoryPanelsInfo* currentInventoryPanelsInfo = nullptr;
    inventoryPanelInfo* currentInventoryPanelInfo = nullptr;

    void start() override;
    // Applies the layout of that name; the layout in force is left alone.
    void setInventoryPanelByName(const std::string& panelName);
};
