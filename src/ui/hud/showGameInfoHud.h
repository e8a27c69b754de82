// The player's directory of HUD elements: named elements (texts, sliders, panels) under named
// groups, so other components find a HUD widget by two names. A group's parent panel may be
// created from a template on first request.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class RectTransform;
}

class showGameInfoHud : public engine::Behaviour {
  public:
    enum class elementType : int { Text = 0, Slider = 1, Panel = 2 };
    struct rectTransformInfo {
        std::string name;
        Ref<engine::RectTransform> rectTransform;
        elementType hudElementyType = elementType::Text;
    };
    struct hudElementInfo {
        std::string name;
        Ref<SceneObject> hudParent;
        bool spawnPanelPrefab = false;
        Ref<SceneObject> panelPrefabToSpawn;
        bool setPanelMainParent = false;
        Ref<engine::Transform> panelMainParent;
        std::vector<rectTransformInfo> rectTransformList;
    };

    std::vector<hudElementInfo> hudElements;

    // The first element of that name in the groups of that name; none when not listed.
    SceneObject* getHudElement(const std::string& groupName, const std::string& elementName);
    // Every listed element of every group of that name whose name is in `elementNames`, in
    // group and element order.
    std::vector<SceneObject*> getHudElements(const std::string& groupName,
                                             const std::vector<std::string>& elementNames);
    // The group's parent panel, created from its template (once) when it is missing.
    virtual SceneObject* getHudElementParent(const std::string& parentName);
};
