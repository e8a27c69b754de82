// A category slot of the shop screen: the category's catalog name and its widgets.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "src/prelude.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

class vendorCategorySlotPanelInfo : public engine::Component {
  public:
    std::string Name;
    Ref<engine::Text> categoryNameText;
    Ref<engine::RawImage> categoryIcon;
    Ref<engine::Button> button;
    Ref<SceneObject> pressedIcon;
};
