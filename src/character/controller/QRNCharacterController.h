// A character motor for a body that is always custom and whose movement axes are pushed in from
// outside (a rideable creature pushes its rider's axes). It takes its body 0.3 s after it is
// first enabled and never drops it.
#pragma once

#include "engine/core/taskHandle.h"
#include "src/character/controller/playerController.h"

class customCharacterControllerBase;

namespace engine {
class Task;
}

class QRNCharacterController : public playerController {
  public:
    Ref<customCharacterControllerBase> mainCustomCharacterControllerBase;
    bool characterInitialized = false;
    Vector2 customAxisValues;
    Vector2 customRawAxisValues;

    void onEnable() override;
    void setMainAxisValues() override { axisValues = customAxisValues; }
    void setMainRawAxisValues() override { rawAxisValues = customRawAxisValues; }
    // Stores the axes and, per component, its sign as the raw value.
    void setCustomAxisValues(Vector2 newValue) override;
    void setAIMainAxisValues() override { axisValues = customAxisValues; }
    void setMainAIRawAxisValues() override { rawAxisValues = customRawAxisValues; }
    void updateOverrideInputValues(Vector2, bool) override {}

  private:
    engine::Task activateBody();
    engine::TaskHandle activateBodyTask;
};
