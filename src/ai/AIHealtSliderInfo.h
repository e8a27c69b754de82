// The widgets of a floating health bar template: the bars, the name and the background. Read and
// set by the health bar drawers; no behaviour of its own.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Slider;
class Text;
class Image;
}  // namespace engine

class AIHealtSliderInfo : public engine::Component {
  public:
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> sliderBackground;
    // May be absent.
    engine::Ref<engine::Slider> shieldSlider;
    // A ring drawn by its fill amount.
    engine::Ref<engine::Image> circleHealthSlider;
};
