// An on-screen touch button: turns its widget's pointer-down and pointer-up events into the
// went-down, held and came-up flags the action table reads, and may tint its icon while pressed.
// The went-down and came-up flags stay set until a task that waits 0.001 s of game time, so
// they are often still set in the frame after the event. The action table reports each
// went-down (came-up) in one frame only: the first frame it reports it in keeps it.
#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/input/touch.h"
#include "engine/math/color.h"
#include "engine/ui/eventHandlers.h"
#include "src/prelude.h"

namespace engine {
class Image;
class Task;
}  // namespace engine

class touchButtonListener : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
  public:
    bool changeColorOnPress = false;
    Color releaseColor{0, 0, 0, 0};
    Color pressColor{0, 0, 0, 0};
    float colorChangeSpeed = 0;
    bool useCurrentColorForRelease = false;
    bool pressedDown = false;
    bool pressedUp = false;
    bool pressed = false;
    bool buttonColorVisible = true;
    int currentFingerId = 0;
    Ref<engine::Image> buttonIcon;
    Color currentColorForRelease;
    engine::Touch currentTouch;
    int currentTouchCount = 0;
    bool touchPlatform = false;

    void onPointerDown(engine::PointerEventData& eventData) override;
    void onPointerUp(engine::PointerEventData& eventData) override;
    void changeColor(bool state);
    void setButtonColorVisibleState(bool state);
    void setButtonIconComponent();
    void checkTouchID();
    int getCurrentFingerId() const { return currentFingerId; }
    // Whether the last pointer-down (pointer-up) may be reported in the frame running now: its
    // flag is set and no earlier frame reported it. `noteDownReported` (`noteUpReported`) ties
    // it to this frame, so every reader of this frame sees it and no later frame does.
    bool downReportable() const;
    bool upReportable() const;
    void noteDownReported();
    void noteUpReported();

    void start() override;
    void onDisable() override;

  private:
    std::int64_t downReportedFrame_ = -1;
    std::int64_t upReportedFrame_ = -1;
    engine::TaskHandle colorTransition;
    engine::TaskHandle pressedDownTask;
    engine::TaskHandle pressedUpTask;
    engine::Task clearPressedDown();
    engine::Task clearPressedUp();
    engine::Task tint(bool press);
};
