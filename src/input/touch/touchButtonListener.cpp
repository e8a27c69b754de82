/*
 * Turns pointer events into short-lived press and release flags and fades the icon between
 * colours. A press or release raises its flag and starts a task that clears it shortly afterwards,
 * while pressed lasts as long as the finger is down. Once a flag is noted as reported, it stays
 * reportable for the rest of that frame only, so several readers in one frame agree and a later
 * frame does not see it twice.
 */
#include "src/input/touch/touchButtonListener.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "src/input/inputManager.h"
#include "src/input/touch/touchJoystick.h"

namespace {

constexpr float flagClearDelay = 0.001f;

float colorDistanceSquared(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da;
}

}  // namespace

void touchButtonListener::start() {
    // Captured before any press can tint the icon, so the release fade returns to the scene's own
    // colour.
    if (changeColorOnPress && useCurrentColorForRelease)
        if (engine::Image* icon = buttonIcon.get()) currentColorForRelease = icon->color;
    touchPlatform = touchJoystick::checkTouchPlatform();
}

namespace {

// While the game is paused no press counts: its flag would wait for game time that does not
// pass and fire once the game resumes.
bool gamePaused() {
    const inputManager* table = inputManager::Instance();
    // Without an inputManager the game counts as running.
    return table && table->gameCurrentlyPaused;
}

}  // namespace

void touchButtonListener::onPointerDown(engine::PointerEventData&) {
    if (gamePaused()) return;
    // A negative frame means not yet reported, so a new press can be reported even if the previous
    // one already was.
    downReportedFrame_ = -1;
    pressedDown = true;
    pressed = true;
    if (changeColorOnPress) changeColor(true);
    // The previous press's task would otherwise clear this new flag too early.
    stopTask(pressedDownTask);
    pressedDownTask = startTask(clearPressedDown());
}

void touchButtonListener::onPointerUp(engine::PointerEventData&) {
    // The finger is off the button whatever the game does, but a release during a pause is no
    // action of the game's.
    if (gamePaused()) {
        pressed = false;
        if (changeColorOnPress) changeColor(false);
        return;
    }
    upReportedFrame_ = -1;
    pressedUp = true;
    pressed = false;
    if (changeColorOnPress) changeColor(false);
    stopTask(pressedUpTask);
    pressedUpTask = startTask(clearPressedUp());
}

namespace {

// A flag first reported in frame 120 still reads true during frame 120 and false from 121 on, even
// if its timer has not cleared it yet.
bool reportable(bool flag, std::int64_t reportedFrame) {
    return flag && (reportedFrame < 0 || reportedFrame == engine::Time::frameCount());
}

}  // namespace

bool touchButtonListener::downReportable() const {
    return reportable(pressedDown, downReportedFrame_);
}

bool touchButtonListener::upReportable() const {
    return reportable(pressedUp, upReportedFrame_);
}

void touchButtonListener::noteDownReported() {
    // Only the first report sets the frame, so further readers cannot prolong the flag.
    if (downReportedFrame_ < 0) downReportedFrame_ = engine::Time::frameCount();
}

void touchButtonListener::noteUpReported() {
    if (upReportedFrame_ < 0) upReportedFrame_ = engine::Time::frameCount();
}

engine::Task touchButtonListener::clearPressedDown() {
    co_await engine::waitForSeconds(flagClearDelay);
    pressedDown = false;
}

engine::Task touchButtonListener::clearPressedUp() {
    co_await engine::waitForSeconds(flagClearDelay);
    pressedUp = false;
}

void touchButtonListener::onDisable() {
    // A disabled button reports nothing, not even the release of a held press.
    pressedDown = false;
    pressedUp = false;
    pressed = false;
}

void touchButtonListener::changeColor(bool state) {
    if (!buttonColorVisible) return;
    // Two fades running together would pull the icon towards different colours.
    stopTask(colorTransition);
    colorTransition = startTask(tint(state));
}

engine::Task touchButtonListener::tint(bool press) {
    if (!buttonIcon) {
        co_await engine::nextFrame();
        co_return;
    }
    const Color target = press                       ? pressColor
                         : useCurrentColorForRelease ? currentColorForRelease
                                                     : releaseColor;
    while (true) {
        engine::Image* icon = buttonIcon.get();
        if (!icon) co_return;
        // The fade only approaches its target, so it ends once the colours are within 0.00001 of
        // each other.
        if (colorDistanceSquared(icon->color, target) < 1e-10f) {
            co_await engine::nextFrame();
            co_return;
        }
        // Each frame closes a share of the remaining gap: at 0.02 s and speed 10 that is 0.2, so a
        // gap of 1 shrinks to 0.8, then 0.64. The clamp stops a long frame from overshooting.
        icon->color =
            Color::lerp(icon->color, target,
                        std::clamp(engine::Time::deltaTime() * colorChangeSpeed, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
}

void touchButtonListener::setButtonColorVisibleState(bool state) {
    engine::Image* icon = buttonIcon.get();
    if (!icon) return;
    buttonColorVisible = state;
    icon->color.a = state ? releaseColor.a : 0;
}

void touchButtonListener::setButtonIconComponent() {
    buttonIcon = sceneObject().getComponent<engine::Image>();
}

void touchButtonListener::checkTouchID() {
    // The extra entry off touch platforms stands for the mouse, so the loop runs even with no
    // touches.
    const int count = touchPlatform ? engine::Input::touchCount() : engine::Input::touchCount() + 1;
    currentTouchCount = count;
    for (int i = 0; i < count; ++i) {
        currentTouch =
            touchPlatform ? engine::Input::getTouch(i) : touchJoystick::convertMouseIntoFinger();
        // If several fingers began in this frame, the last one's id is kept.
        if (currentTouch.phase == engine::TouchPhase::Began)
            currentFingerId = currentTouch.fingerId;
    }
}
