// An object slot of the shop screen: the item's name, category and widgets (stock, price,
// level).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "src/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class vendorObjectSlotPanelInfo : public engine::Component {
  public:
    std::string Name;
    std::string categoryName;
    Ref<engine::Button> button;
    Ref<engine::Text> objectNameText;
    Ref<engine::Text> objectAmountAvailableText;
    Ref<engine::Text> objectPriceText;
    Ref<SceneObject> pressedIcon;
    Ref<engine::Text> objectLevelText;
};
