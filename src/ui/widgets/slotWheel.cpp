/*
 * Turns this frame's input into pointers for a wheel and eases the wheel's tilt toward a position;
 * the functions keep no state, so the caller holds the tilt between frames and passes it back in.
 */
#include "src/ui/widgets/slotWheel.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/ui/rectTransform.h"
#include "src/input/touch/touchJoystick.h"

namespace slotWheel {

Vector3 laidOutPosition(Transform& t) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&t)) rect->applyLayout();
    return t.position();
}

std::vector<engine::Touch> pointers(bool touchPlatform, bool wheelOpen, bool countPressFrame) {
    std::vector<engine::Touch> found;
    if (touchPlatform) {
        found = engine::Input::touches();
    } else if (engine::Input::getMouseButton(0) ||
               (countPressFrame && engine::Input::getMouseButtonDown(0)) ||
               engine::Input::getMouseButtonUp(0)) {
        found.push_back(touchJoystick::convertMouseIntoFinger());
    } else if (wheelOpen) {
        engine::Touch pointer;
        pointer.fingerId = 11;
        const Vector3 mouse = engine::Input::mousePosition();
        pointer.position = pointer.rawPosition = Vector2(mouse.x, mouse.y);
        pointer.phase = engine::TouchPhase::Moved;
        found.push_back(pointer);
    }
    return found;
}

Quaternion tiltToward(Vector2 position, float screenWidth, float screenHeight, float easing,
                      Vector2& tilt, const Quaternion& start, Vector2 range) {
    // A screen size of zero or less gives a half size of 1, which avoids a division by zero.
    const float halfW = screenWidth > 0 ? screenWidth / 2 : 1;
    const float halfH = screenHeight > 0 ? screenHeight / 2 : 1;
    const Vector2 toward(Mathf::clamp((position.x - halfW) / halfW, -1.0f, 1.0f),
                         Mathf::clamp((position.y - halfH) / halfH, -1.0f, 1.0f));
    // With a 0.02 s frame and easing 10, f is 0.2: on a 1920 wide screen a pointer at x 1440 gives
    // toward.x 0.5, and a tilt of 0 becomes 0.1. The clamp to 1 stops a long frame from
    // overshooting.
    const float f = Mathf::clamp01(Time::deltaTime() * easing);
    tilt = Vector2(tilt.x + (toward.x - tilt.x) * f, tilt.y + (toward.y - tilt.y) * f);
    return start * Quaternion::euler(tilt.y * range.y, -tilt.x * range.x, 0);
}

}  // namespace slotWheel
