/*
 * Turns one captured finger, or the left mouse button where there is no touch screen, into a
 * two-axis value and moves the stick's widgets to match. setHoverState captures a finger that has
 * just landed; from then on update drives moveJoystick, which writes currentAxisValue and calls
 * release once the finger is gone. The capture is held in two fields that go together:
 * currentFingerId, -1 when free, and touching. start has to run first, since it records the rest
 * positions that release returns to and the screen size that finger distances are divided by.
 */
#include "src/input/touch/touchJoystick.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/rectTransformUtility.h"
#include "engine/ui/uiScreen.h"

using engine::Input;
using engine::TouchPhase;

namespace {

float colorDistanceSquared(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da;
}

Vector2 xy(const Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

bool touchJoystick::checkTouchPlatform() {
    return engine::Application::isMobilePlatform();
}

// The press is tested before the hold, so a button that reports both in one frame comes out as
// Began. With the button idle the result is finger 0 at the zero position, also with phase Began;
// a caller therefore cannot tell idle from a press by the phase alone.
engine::Touch touchJoystick::convertMouseIntoFinger() {
    engine::Touch finger;
    if (Input::getMouseButtonDown(0))
        finger.phase = TouchPhase::Began;
    else if (Input::getMouseButtonUp(0))
        finger.phase = TouchPhase::Ended;
    else if (Input::getMouseButton(0))
        finger.phase = TouchPhase::Moved;
    else
        return engine::Touch{0, Vector2::zero(),  Vector2::zero(), Vector2::zero(), 0,
                             0, TouchPhase::Began};
    finger.fingerId = 11;
    finger.position = xy(Input::mousePosition());
    finger.rawPosition = finger.position;
    return finger;
}

const engine::MessageTable* touchJoystick::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setHoverState", &touchJoystick::setHoverState)
            .add("SetSensitivity", &touchJoystick::SetSensitivity)
            .add("SetSmoothing", &touchJoystick::SetSmoothing)
            .add("SetJitterThreshold", &touchJoystick::SetJitterThreshold)
            .add("SetDeadZone", &touchJoystick::SetDeadZone)
            .add("setShowJoystickState", &touchJoystick::setShowJoystickState)
            .add("setTouchPadState", &touchJoystick::setTouchPadState);
    return &table;
}

Vector2 touchJoystick::getRawAxis() const {
    return {Mathf::sign3(currentAxisValue.x), Mathf::sign3(currentAxisValue.y)};
}

// setActive is called just for a widget whose state differs, so repeated calls with the same state
// do nothing. Either widget may be missing.
void touchJoystick::setSticksState(bool baseState, bool stickState) {
    if (SceneObject* b = stickBase.get(); b && b->activeSelf() != baseState)
        b->setActive(baseState);
    if (SceneObject* s = stick.get(); s && s->activeSelf() != stickState) s->setActive(stickState);
}

void touchJoystick::start() {
    touchPlatform = checkTouchPlatform();
    if (!showJoystick) setSticksState(false, false);
    if (engine::RectTransform* s = stickRectTransform.get())
        originalStickPosition = s->anchoredPosition;
    if (engine::RectTransform* b = baseRectTransform.get())
        originalBasePosition = b->anchoredPosition;
    // screenWidth holds half the width: the line between the left and right sides, not the full
    // size. The division here is in whole pixels, so a width of 1281 gives 640, while update gives
    // 640.5 after a resize.
    if (clampJoystickToScreenSide) screenWidth = static_cast<float>(engine::UiScreen::width() / 2);
    screenWidthReference = static_cast<float>(engine::UiScreen::width());
    screenHeightReference = static_cast<float>(engine::UiScreen::height());
    smoothedAxisValue = lastRawAxisValue = lastFilteredAxisValue = lastTouchPosition =
        Vector2::zero();
    lastTouchTime = engine::Time::time();
    // -1 means that no finger is captured; setHoverState and update both test for an id of 0 or
    // more.
    currentFingerId = -1;
}

// Captures a finger for the stick. While one is held, further calls just store the hover flag, so
// a second finger cannot take the stick over. A false state does not end a drag either: the finger
// may leave the area and keep steering until it is lifted.
void touchJoystick::setHoverState(bool state) {
    hoveringJoystick = state;
    if (!state || currentFingerId >= 0 || touching) return;

    std::vector<engine::Touch> candidates;
    if (touchPlatform) {
        touchCount = Input::touchCount();
        if (touchCount == 0) return;
        for (int i = 0; i < touchCount; ++i) candidates.push_back(Input::getTouch(i));
    } else {
        engine::Touch finger = convertMouseIntoFinger();
        if (Input::getMouseButtonDown(0))
            finger.phase = TouchPhase::Began;
        else if (Input::getMouseButton(0))
            finger.phase = TouchPhase::Moved;
        else
            return;
        touchCount = 1;
        candidates.push_back(finger);
    }
    for (const engine::Touch& touch : candidates) {
        // A finger must land in this very frame to be captured; one that slides in from elsewhere
        // on the screen is passed over.
        if (touch.phase != TouchPhase::Began) continue;
        currentTouchPosition = touch.position;
        if (clampJoystickToScreenSide) {
            joystickClampedToScreenSideActive = false;
            const float x = touch.position.x;
            // The middle line itself counts as the left side. With a line at 640, a right-hand
            // stick refuses x = 640 and accepts 641.
            if ((joystickOnRightScreenSide && x <= screenWidth) ||
                (!joystickOnRightScreenSide && x > screenWidth)) {
                joystickClampedToScreenSideActive = true;
                return;
            }
        }
        if (checkIfPressInsideTouchZone && touchZoneRectTransform &&
            !engine::RectTransformUtility::rectangleContainsScreenPoint(*touchZoneRectTransform,
                                                                        touch.position)) {
            if (showDebugPrint) Debug::log("Касание вне зоны: " + std::to_string(fingerId), this);
            return;
        }
        currentFingerId = touch.fingerId;
        fingerTouching(true);
        // The base copies the position the stick has just been given, so the two share one centre
        // under the finger.
        if (snapsToFinger) {
            if (SceneObject* s = stick.get())
                s->transform().setPosition({touch.position.x, touch.position.y, 0});
            if (SceneObject* b = stickBase.get(); b && stick)
                b->transform().setPosition(stick->transform().position());
        }
        // Touch-pad mode measures from the previous frame's position. Without this start value the
        // first displacement would reach back to where the last drag ended.
        if (touchPad) previousPosition = {touch.position.x, touch.position.y, 0};
    }
}

// Applies one of three display rules: hidden throughout, shown throughout, or shown just while a
// finger is down.
void touchJoystick::fingerTouching(bool state) {
    touching = state;
    if (!showJoystick) {
        setSticksState(false, false);
    } else if (!hideOnRelease) {
        setSticksState(true, true);
    } else {
        setSticksState(state, state);
    }
}

void touchJoystick::update() {
    const float width = static_cast<float>(engine::UiScreen::width());
    const float height = static_cast<float>(engine::UiScreen::height());
    if (width != screenWidthReference || height != screenHeightReference) {
        screenWidthReference = width;
        screenHeightReference = height;
        if (clampJoystickToScreenSide) screenWidth = width * 0.5f;
    }
    setJoystickColors();
    // A captured mouse finger keeps its id, 11, in the frame the button comes up, so moveJoystick
    // still runs then and can release the stick.
    if (currentFingerId >= 0 || (!touchPlatform && Input::getMouseButton(0))) moveJoystick();
    // After a release touching is false, so this blend cannot pull the value away from zero. At 60
    // frames per second it covers 0.25 of the remaining gap per frame. Stick mode stores the same
    // value on both sides, so the blend matters in touch-pad mode.
    if (touching && enableSmoothing)
        currentAxisValue = Vector2::lerp(currentAxisValue, smoothedAxisValue,
                                         std::clamp(engine::Time::deltaTime() * 15.0f, 0.0f, 1.0f));
}

// Follows the captured finger for one frame: finds it again, releases the stick if it is gone,
// measures its speed, then computes the value by the touch-pad or the stick rule.
void touchJoystick::moveJoystick() {
    if (!touching) return;
    currentPressedTouch = engine::Touch{};
    // fingerId (666 by default) serves as a "not found" mark. If no current touch carries the
    // captured id, the mark is still there after the search and the stick is released. It must
    // therefore differ from the ids that real fingers can have.
    currentPressedTouch.fingerId = fingerId;
    if (touchPlatform) {
        const int count = Input::touchCount();
        for (int i = 0; i < count; ++i) {
            currentTouch = Input::getTouch(i);
            if (currentTouch.fingerId == currentFingerId) currentPressedTouch = currentTouch;
        }
        if (currentPressedTouch.fingerId == fingerId ||
            currentPressedTouch.phase == TouchPhase::Ended) {
            release();
            return;
        }
    } else {
        if (!Input::getMouseButton(0)) {
            release();
            return;
        }
        currentPressedTouch = convertMouseIntoFinger();
    }
    const Vector2 finger =
        touchPlatform ? currentPressedTouch.position : xy(Input::mousePosition());
    globalTouchPosition = {finger.x, finger.y, 0};
    // The ring's place comes from its anchors: laid out before it is read, or the finger would
    // be measured from wherever the ring's transform stood before its first layout.
    if (engine::RectTransform* b = baseRectTransform.get()) b->applyLayout();
    const Vector3 basePosition = stickBase ? stickBase->transform().position() : Vector3::zero();
    differenceVector = globalTouchPosition - basePosition;

    const float now = engine::Time::time();
    // Two updates at the same game time would divide by zero; the speed measured before is kept
    // instead.
    if (now - lastTouchTime > 0)
        currentSpeed = Vector2::distance(lastTouchPosition, finger) / (now - lastTouchTime);
    lastTouchPosition = finger;
    lastTouchTime = now;

    // A fast finger gets a longer travel, and so a smaller value for the same movement. With the
    // defaults (0.12, threshold 0.3, multiplier 0.6), a speed of 5.3 pixels per second gives 0.12
    // * (1 + 0.5 * 0.6) = 0.156. From 10.3 upwards the factor stays at 1.6, a travel of 0.192.
    float travel = dragDistance;
    if (enableDynamicSpeed && currentSpeed > speedThreshold)
        travel =
            dragDistance *
            (1 + std::clamp((currentSpeed - speedThreshold) * 0.1f, 0.0f, 1.0f) * speedMultiplier);

    const bool widgetsShown = showJoystick || (stickBase && stickBase->activeSelf());
    if (touchPad) {
        difference = globalTouchPosition - previousPosition;
        // The displacement is taken as a share of the screen, so the same swipe gives a similar
        // value at different resolutions. With the defaults and a travel of 0.12, 4 pixels on a
        // screen 1280 wide give 4.5 * 4 / 1280 * (3.5 / 0.12), about 0.41.
        Vector2 v =
            Vector2(
                touchPadHorizontalExtraValue * difference.x / std::max(screenWidthReference, 1.0f),
                touchPadVerticalExtraValue * difference.y / std::max(screenHeightReference, 1.0f)) *
            (sensitivityMultiplier / travel);
        if (enableSmoothing) {
            if (v.magnitude() < jitterThreshold)
                v = lastFilteredAxisValue;
            else
                lastFilteredAxisValue = v;
            // A smoothingFactor of 0.2 moves the average 80% of the way to the new displacement in
            // each frame; 0.8 moves it 20%, which is steadier but slower.
            smoothedAxisValue = smoothedAxisValue + (v - smoothedAxisValue) *
                                                        std::clamp(1 - smoothingFactor, 0.0f, 1.0f);
            v = smoothedAxisValue;
        }
        if (enableDeadZone) v = ApplyDeadZone(v, deadZone);
        // Caps the length at 4, comparing squares (16) to spare a square root. Touch-pad values
        // may thus exceed 1, unlike those of the stick mode.
        if (v.sqrMagnitude() > 16) v = v.normalized() * 4.0f;
        currentAxisValue = v;
        previousPosition = globalTouchPosition;
        if (widgetsShown && stickRectTransform && baseRectTransform)
            stickRectTransform->anchoredPosition =
                baseRectTransform->anchoredPosition + currentAxisValue * dragDistance;
        return;
    }

    const engine::RectTransform* baseRect = baseRectTransform.get();
    const float baseWidth = baseRect ? baseRect->rect().width : 0;
    const float baseHeight = baseRect ? baseRect->rect().height : 0;
    // The finger's offset as a share of the screen, laid over the ring: a finger that crosses
    // the whole screen moves the knob by the ring's own size. Only the travel is scaled by 100
    // (a fraction into layout units); scaling the offset as well made the stick tilt fully
    // after about a pixel of finger travel.
    Vector2 offset(differenceVector.x / std::max(screenWidthReference, 1.0f) * baseWidth,
                   differenceVector.y / std::max(screenHeightReference, 1.0f) * baseHeight);
    // With a travel of 0.12 the knob may go 12 layout units. On a screen 1280 wide with a ring 200
    // wide, a finger 64 pixels from the centre gives 64 / 1280 * 200 = 10 units, a tilt of about
    // 0.83 before the dead zone.
    const float limit = travel * 100;
    if (offset.magnitude() > limit) offset = offset.normalized() * limit;
    if (widgetsShown && stickRectTransform && baseRectTransform)
        stickRectTransform->anchoredPosition = baseRectTransform->anchoredPosition + offset;
    // A travel of zero leaves nothing to divide by and gives a centred stick.
    Vector2 a = limit > 0 ? offset / limit : Vector2::zero();
    if (enableDeadZone) a = ApplyDeadZone(a, deadZone);
    currentAxisValue = a;
    smoothedAxisValue = a;
}

// resetJoystickPosition leaves currentFingerId as it is; clearing it here is what lets
// setHoverState capture the next finger.
void touchJoystick::release() {
    resetJoystickPosition();
    currentFingerId = -1;
}

void touchJoystick::resetJoystickPosition() {
    if (engine::RectTransform* s = stickRectTransform.get())
        s->anchoredPosition = originalStickPosition;
    if (engine::RectTransform* b = baseRectTransform.get())
        b->anchoredPosition = originalBasePosition;
    // The filter history is cleared along with the value, so the next drag does not begin from the
    // average of this one.
    currentAxisValue = smoothedAxisValue = lastRawAxisValue = lastFilteredAxisValue =
        Vector2::zero();
    fingerTouching(false);
}

// Cuts off small input and stretches the rest, so the output grows from 0 at the edge of the zone
// instead of jumping. With a zone of 0.07, a length of 0.535 becomes 0.465 / 0.93 = 0.5, and a
// length of 1 stays 1.
Vector2 touchJoystick::ApplyDeadZone(Vector2 input, float zone) {
    const float magnitude = input.magnitude();
    if (magnitude < zone) return Vector2::zero();
    // Here the divisor below would be zero or negative, so the input passes unchanged.
    if (zone >= 1) return input;
    return input.normalized() * ((magnitude - zone) / (1 - zone));
}

void touchJoystick::setShowJoystickState(bool state) {
    showJoystick = state;
    setSticksState(state, state);
}

// Hides the images through their alpha alone, leaving the objects active. setJoystickColors stops
// while the flag is off; otherwise its blend would bring the alpha back.
void touchJoystick::setJoystickColorVisibleState(bool state) {
    buttonColorVisible = state;
    if (engine::Image* b = baseRenderer.get()) b->color.a = state ? regularBaseColor.a : 0;
    if (engine::Image* s = stickRenderer.get()) s->color.a = state ? regularStickColor.a : 0;
}

// Starts a blend on the first call and at each change of touching, then moves both images a share
// of the remaining way per frame until they arrive. A missing image counts as arrived.
void touchJoystick::setJoystickColors() {
    if (!useChaneColor || !buttonColorVisible) return;
    if (touching != touchingPreviously || !firstTouchActive) {
        firstTouchActive = true;
        touchingPreviously = touching;
        adjustinColors = true;
    }
    if (!adjustinColors) return;
    const Color baseTarget = touching ? pressedBaseColor : regularBaseColor;
    const Color stickTarget = touching ? pressedStickColor : regularStickColor;
    const float t = std::clamp(engine::Time::deltaTime() * changeColorSpeed, 0.0f, 1.0f);
    bool done = true;
    if (engine::Image* b = baseRenderer.get()) {
        b->color = Color::lerp(b->color, baseTarget, t);
        // The distance is squared, so 1e-10 stands for a colour distance of 0.00001. The blend
        // covers a fraction of the gap each time and needs such a limit to finish.
        done = done && colorDistanceSquared(b->color, baseTarget) < 1e-10f;
    }
    if (engine::Image* s = stickRenderer.get()) {
        s->color = Color::lerp(s->color, stickTarget, t);
        done = done && colorDistanceSquared(s->color, stickTarget) < 1e-10f;
    }
    if (done) adjustinColors = false;
}

// These setters force the value into a range, so 1 is stored as 2 here. Writing the fields
// directly skips the limits.
void touchJoystick::SetSensitivity(float value) {
    sensitivityMultiplier = std::clamp(value, 2.0f, 7.0f);
}
void touchJoystick::SetSmoothing(float value) {
    smoothingFactor = std::clamp(value, 0.2f, 0.8f);
}
void touchJoystick::SetJitterThreshold(float value) {
    jitterThreshold = std::clamp(value, 0.01f, 0.1f);
}
// The upper limit of 0.3 keeps the divisor in ApplyDeadZone at 0.7 or more.
void touchJoystick::SetDeadZone(float value) {
    deadZone = std::clamp(value, 0.0f, 0.3f);
}
