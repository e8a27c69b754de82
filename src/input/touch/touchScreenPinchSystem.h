// Detects a two-finger pinch on the screen and raises a pinch-in or pinch-out callback list each
// time the distance between the fingers changes by more than a step. On a desktop the left mouse
// button is the first finger and a right click places a fixed second finger.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/input/touch.h"
#include "src/prelude.h"

class inputManager;
class playerInputManager;

class touchScreenPinchSystem : public engine::Behaviour {
  public:
    bool pinchEnabled = true;
    // Change of the finger distance, in pixels, that makes one pinch step.
    float minDistanceToUpdatePinch = 5;
    bool firstMouseTouchActive = false;
    bool secondaryMouseTouchActive = false;
    int currentNumberOfTouchButtonsPressed = 0;
    float initialDistance = 0;
    float currentDistance = 0;
    Event<> eventOnPinchIn;
    Event<> eventOnPinchOut;
    Ref<inputManager> input;
    // Its stick state is read while two fingers are down.
    Ref<playerInputManager> playerInput;
    engine::Touch secondaryMouseTouch;
    bool touchPlatform = false;
    engine::Touch firstTouch;
    engine::Touch secondTouch;
    float distanceDifference = 0;
    bool inputManagerLocated = false;

    void start() override;
    void update() override;

  private:
    // The finger count of the previous frame, to take the reference distance when the second
    // finger lands.
    int previousNumberOfTouches = 0;
};
