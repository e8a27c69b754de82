// The on-screen stick of the touch scheme. A finger that touches down on its area is captured;
// while it stays down its position becomes a value inside the unit circle (stick mode) or a
// scaled per-frame displacement (touch-pad mode), with dead zone, smoothing, jitter filtering
// and a travel that grows with finger speed. The class also hosts the program-wide touch helpers.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/input/touch.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class RectTransform;
class Image;
}  // namespace engine

class touchJoystick : public engine::Behaviour {
  public:
    int fingerId = 666;
    float dragDistance = 0.12f;
    bool snapsToFinger = true;
    bool hideOnRelease = false;
    bool touchPad = false;
    float touchPadHorizontalExtraValue = 4.5f;
    float touchPadVerticalExtraValue = 2;
    float sensitivityMultiplier = 3.5f;
    bool showJoystick = false;
    bool enableSmoothing = true;
    float smoothingFactor = 0.2f;
    float jitterThreshold = 0.01f;
    bool enableDeadZone = true;
    float deadZone = 0.07f;
    bool clampJoystickToScreenSide = false;
    bool joystickOnRightScreenSide = false;
    bool checkIfPressInsideTouchZone = true;
    Ref<engine::RectTransform> touchZoneRectTransform;
    bool enableDynamicSpeed = true;
    float speedMultiplier = 0.6f;
    float speedThreshold = 0.3f;
    bool useChaneColor = false;
    float changeColorSpeed = 10;
    Color regularBaseColor{1, 1, 1, 1};
    Color regularStickColor{0.5f, 0.5f, 0.5f, 1};
    Color pressedBaseColor{0.5f, 0.5f, 0.5f, 1};
    Color pressedStickColor{1, 1, 1, 1};
    bool showDebugPrint = false;
    Ref<SceneObject> stickBase;
    Ref<SceneObject> stick;
    Ref<engine::RectTransform> baseRectTransform;
    Ref<engine::RectTransform> stickRectTransform;
    Ref<engine::Image> baseRenderer;
    Ref<engine::Image> stickRenderer;

    Vector2 currentAxisValue;
    Vector2 currentTouchPosition;
    bool touching = false;
    bool hoveringJoystick = false;
    bool touchingPreviously = false;
    bool adjustinColors = false;
    bool firstTouchActive = false;
    bool buttonColorVisible = true;
    bool joystickClampedToScreenSideActive = false;
    bool touchPlatform = false;
    Vector3 previousPosition;
    Vector2 originalStickPosition;
    Vector2 originalBasePosition;
    Vector3 globalTouchPosition;
    Vector3 differenceVector;
    Vector3 difference;
    int touchCount = 0;
    engine::Touch currentPressedTouch;
    engine::Touch currentTouch;
    int currentFingerId = -1;
    float screenWidth = 0;
    Vector2 smoothedAxisValue;
    Vector2 lastRawAxisValue;
    Vector2 lastFilteredAxisValue;
    float screenWidthReference = 0;
    float screenHeightReference = 0;
    Vector2 lastTouchPosition;
    float lastTouchTime = 0;
    float currentSpeed = 0;

    // True on Android and iOS.
    static bool checkTouchPlatform();
    // The left mouse button as finger 11.
    static engine::Touch convertMouseIntoFinger();

    Vector2 GetAxis() const { return currentAxisValue; }
    Vector2 getRawAxis() const;
    bool touchJoystickIsPressed() const { return touching; }
    void setHoverState(bool state);
    void fingerTouching(bool state);
    void setSticksState(bool baseState, bool stickState);
    void resetJoystickPosition();
    void moveJoystick();
    void setJoystickColors();
    static Vector2 ApplyDeadZone(Vector2 input, float deadZone);
    void setTouchPadState(bool state) { touchPad = state; }
    void setSnapsToFingerState(bool state) { snapsToFinger = state; }
    void setHideOnReleaseState(bool state) { hideOnRelease = state; }
    void setShowJoystickState(bool state);
    void setJoystickColorVisibleState(bool state);
    void SetSensitivity(float value);
    void SetSmoothing(float value);
    void SetJitterThreshold(float value);
    void SetDeadZone(float value);

    void start() override;
    void update() override;
    const engine::MessageTable* messageTable() const override;

  private:
    void release();
};
