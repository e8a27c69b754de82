// Whenever its panel is shown, rebuilds the panel's layout and, two frames later, puts its scroll
// view back at a set position.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Task;
}  // namespace engine

class resetScrollRectOnEnable : public engine::Behaviour {
  public:
    bool resetEnabled = true;
    bool useVerticalPosition = false;
    // Normalised, 0 to 1.
    float positionValue = 0;
    bool showDebugPrint = false;
    Ref<engine::RectTransform> mainRectTransform;
    Ref<engine::ScrollRect> mainScrollRect;

    void onEnable() override;
    void resetRectTransform();

  private:
    engine::TaskHandle resetCoroutine;
    engine::Task resetTask();
};
