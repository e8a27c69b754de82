// Named HUD sliders that fill (or drain) at a fixed rate once started, such as a hold or charge
// bar; scene data binds the two operations to events.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Slider;
class Task;
}  // namespace engine

class sliderInfoSystem : public engine::Behaviour {
  public:
    struct sliderInfo {
        std::string Name;
        bool sliderInfoEnable = true;
        bool decreaseSliderValue = false;
        float sliderMaxValue = 0;
        float useSliderValueRate = 0;
        bool useUnscaledTime = false;
        bool sliderActive = false;
        engine::TaskHandle sliderCoroutine;
        Ref<engine::Slider> mainSlider;
        Ref<SceneObject> sliderGameObject;
    };

    bool sliderInfoSystemEnabled = true;
    std::vector<sliderInfo> sliderInfoList;

    // Starts the slider from its start value (full when it drains, else empty).
    void activateSliderByName(const std::string& sliderName);
    void deactivateSliderByName(const std::string& sliderName);
    const engine::MessageTable* messageTable() const override;

  private:
    sliderInfo* usableSlider(const std::string& sliderName);
    engine::Task runSlider(size_t index);
};
