#include "src/input/touch/touchScreenPinchSystem.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/input/input.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"

namespace {

Vector2 mouseFinger() {
    const Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

}  // namespace

void touchScreenPinchSystem::start() {
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!input) input = inputManager::Instance();
    if (!input) {
        if (inputManager* found = engine::findObjectOfType<inputManager>()) {
            found->getComponentInstanceOnApplicationPlaying();
            input = found;
        }
    }
    inputManagerLocated = static_cast<bool>(input);
    if (!playerInput)
        engine::Debug::logWarning(
            "touchScreenPinchSystem on " + name() +
            ": no playerInput is set, so held touch sticks cannot hold the pinch back");
}

void touchScreenPinchSystem::update() {
    if (!pinchEnabled || !inputManagerLocated) return;
    inputManager* manager = input.get();
    if (!manager || !manager->isUsingTouchControls()) return;

    currentNumberOfTouchButtonsPressed = manager->getCurrentNumberOfTouchButtonsPressed();
    int touches = engine::Input::touchCount();

    if (!touchPlatform) {
        if (engine::Input::getMouseButtonDown(1)) {
            if (secondaryMouseTouchActive) {
                firstMouseTouchActive = false;
            } else {
                secondTouch = touchJoystick::convertMouseIntoFinger();
                // The emulated finger has no position while the left button is up; the second
                // finger stays where the right click was.
                secondTouch.position = mouseFinger();
            }
            secondaryMouseTouchActive = !secondaryMouseTouchActive;
            return;
        }
        touches += secondaryMouseTouchActive ? 2 : 1;
    }

    const bool secondFingerLanded = touches >= 2 && previousNumberOfTouches < 2;
    previousNumberOfTouches = touches;
    if (touches < 2) {
        initialDistance = 0;
        return;
    }

    if (touchPlatform) {
        firstTouch = engine::Input::getTouch(0);
        secondTouch = engine::Input::getTouch(1);
    } else {
        bool updateFirst = true;
        if (engine::Input::getMouseButtonDown(0)) firstMouseTouchActive = true;
        if (engine::Input::getMouseButtonUp(0)) {
            firstMouseTouchActive = false;
            updateFirst = false;
        }
        if (updateFirst && firstMouseTouchActive)
            firstTouch = touchJoystick::convertMouseIntoFinger();
    }

    // The reference is the distance at the moment the pair is complete: when the second finger
    // lands, or when the first one does. Waiting for the first finger's landing alone would leave
    // the reference at 0 when the second finger comes later, and the first move would then fire
    // a pinch-out for the whole distance between the fingers.
    if (secondFingerLanded || firstTouch.phase == engine::TouchPhase::Began) {
        initialDistance = Vector2::distance(firstTouch.position, secondTouch.position);
        distanceDifference = 0;
    }

    if (currentNumberOfTouchButtonsPressed > 0) return;
    if (playerInputManager* player = playerInput.get())
        if (player->areTouchJoysticksPressed()) return;
    if (!touchPlatform && (!firstMouseTouchActive || !secondaryMouseTouchActive)) return;
    if (firstTouch.phase != engine::TouchPhase::Moved &&
        secondTouch.phase != engine::TouchPhase::Moved)
        return;

    currentDistance = Vector2::distance(firstTouch.position, secondTouch.position);
    distanceDifference = currentDistance - initialDistance;
    if (std::fabs(distanceDifference) > minDistanceToUpdatePinch) {
        initialDistance = currentDistance;
        if (distanceDifference < 0)
            eventOnPinchIn.invoke();
        else
            eventOnPinchOut.invoke();
    }
}
