// A row of the crafting menu's upgrade panel: one stat of the selected object, an amount on a
// value text and a slider, or an on/off state on a toggle.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "src/prelude.h"

namespace engine {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class objectStatButtonInfo : public engine::Component {
  public:
    std::string objectCategoryName;
    std::string objectName;
    // The row, switched on and off to show and hide it.
    Ref<SceneObject> buttonGameObject;
    Ref<engine::Text> statNameText;
    Ref<engine::Image> statImage;
    Ref<engine::Text> statValueText;
    Ref<engine::Text> extraStatValueText;
    Ref<engine::Slider> statSlider;
    Ref<engine::Toggle> statToggle;
    bool objectAssigned = false;
};
