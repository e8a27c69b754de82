// A row of the crafting menu: a blueprint, an ingredient, an inventory object or a timed job.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "src/prelude.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class craftingObjectButtonInfo : public engine::Component {
  public:
    std::string objectCategoryName;
    std::string objectName;
    // The row, switched on and off to show and hide it.
    Ref<SceneObject> buttonGameObject;
    Ref<engine::Text> objectNameText;
    Ref<engine::Image> objectImage;
    Ref<engine::Text> amountAvailableText;
    Ref<SceneObject> buttonNotAvailableAmountPanel;
    Ref<engine::Slider> objectSlider;
    bool objectAssigned = false;

    bool shown() const;
    void setShown(bool state);
};
