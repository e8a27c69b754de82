// The slot widget of an inventory menu: its owners write one item record into it.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
// Forward declarations are enough for the handles below; code that calls into a widget must
// include that widget's own header.
class Button;
class RawImage;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

// Holds references only. With no methods to keep the widgets in step, an owner that writes a new
// record has to update every affected element itself.
class inventoryMenuIconElement : public engine::Behaviour {
  public:
    Ref<engine::Button> button;
    Ref<engine::Text> iconName;
    Ref<engine::Text> amount;
    Ref<engine::RawImage> icon;
    Ref<SceneObject> pressedIcon;
    Ref<SceneObject> combineIcon;
    Ref<SceneObject> equipedIcon;
    Ref<SceneObject> activeSlotContent;
    Ref<SceneObject> emptySlotContent;
    Ref<SceneObject> amountPerUnitPanel;
    Ref<engine::Text> amountPerUnitText;
    Ref<SceneObject> infiniteAmountIcon;
    Ref<engine::RectTransform> inventoryOptionsOnSlotPanelPosition;
    Ref<SceneObject> durabilitySliderGameObject;
    Ref<engine::Slider> durabilitySlider;
    Ref<SceneObject> objectBrokenIconGameObject;
};
