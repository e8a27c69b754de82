/*
 * Small input components: one switches off a category of inputs and later restores it, one fires
 * an event after enough key presses, and one prints the movement axis as text. Pausing stores on
 * each input the state that resuming reads, so a pause must come first. The key counter runs
 * beginKey, then its own change to the count, then endKey, which tests the count and stamps the
 * time.
 */
#include "src/input/smallInputHelpers.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/input/playerInputManager.h"

// ---- playerInputPauseSystem ----

void playerInputPauseSystem::pauseInputByCategory(const std::string& categoryName) {
    playerInputManager* router = mainPlayerInputManager.get();
    if (!router) return;
    for (size_t c = 0; c < inputCategoryInfoList.size(); ++c) {
        if (inputCategoryInfoList[c].Name != categoryName) continue;
        for (size_t i = 0; i < inputCategoryInfoList[c].inputInfoList.size(); ++i) {
            inputInfo& info = inputCategoryInfoList[c].inputInfoList[i];
            // Points into the list only while the loop runs. It is reset to null at the end, so no
            // pointer to an element remains if the list changes later.
            currentInputInfo = &info;
            info.previousActiveState =
                router->setPlayerInputMultiAxesStateAndGetPreviousState(false, info.inputName);
        }
    }
    currentInputInfo = nullptr;
}

void playerInputPauseSystem::resumeInputByCategory(const std::string& categoryName) {
    playerInputManager* router = mainPlayerInputManager.get();
    if (!router) return;
    for (size_t c = 0; c < inputCategoryInfoList.size(); ++c) {
        if (inputCategoryInfoList[c].Name != categoryName) continue;
        for (size_t i = 0; i < inputCategoryInfoList[c].inputInfoList.size(); ++i) {
            inputInfo& info = inputCategoryInfoList[c].inputInfoList[i];
            currentInputInfo = &info;
            // Only inputs whose stored state was on are enabled again, so one that was already off
            // before the pause stays off.
            if (info.previousActiveState)
                router->setPlayerInputMultiAxesState(true, info.inputName);
        }
    }
    currentInputInfo = nullptr;
}

// ---- pressMultipleKeysActionInputSystem ----

void pressMultipleKeysActionInputSystem::debugLog(const char* message) const {
    if (showDebugPrint) engine::Debug::log(message);
}

bool pressMultipleKeysActionInputSystem::checkIfDelayComplete() {
    // A last time of 0 means no press is pending, so the first key is never late.
    if (!resetNumberOfKeysAfterDelay || lastTimeKeyPressed <= 0) return false;
    // With a maximum delay of 0.5 and the last key at 10.0, a key at 10.5 still counts, while one
    // at 10.6 clears the count.
    if (Time::time() > lastTimeKeyPressed + maxDelayToPressKeys) {
        currentNumberOfKeysPressed = 0;
        lastTimeKeyPressed = 0;
        debugLog("Pressed out of time, cancelling action");
        return true;
    }
    return false;
}

bool pressMultipleKeysActionInputSystem::beginKey() {
    if (!checkPressKeysEnabled) return false;
    // checkIfDelayComplete must stay on the left, because it also resets the count. A late key is
    // then dropped if cancelling is on; otherwise it begins a new count.
    if (checkIfDelayComplete() && cancelActionIfMaxDelayReached) {
        debugLog("cancelling action");
        return false;
    }
    return true;
}

void pressMultipleKeysActionInputSystem::endKey() {
    if (currentNumberOfKeysPressed >= numberOfKeysToPress) {
        eventToUseOnKeysPressed.invoke();
        // The event runs before the reset. With two keys needed, the count goes 0, 1, 2, fires,
        // and returns to 0.
        if (resetNumberOfKeysPressedAtEnd) currentNumberOfKeysPressed = 0;
        debugLog("Action activated, reseting");
    }
    lastTimeKeyPressed = Time::time();
}

void pressMultipleKeysActionInputSystem::setPressedKeyState(bool pressed) {
    if (!beginKey()) return;
    if (pressed) {
        ++currentNumberOfKeysPressed;
        debugLog("increasing counter");
    } else {
        --currentNumberOfKeysPressed;
        debugLog("decreasing counter");
    }
    endKey();
}

void pressMultipleKeysActionInputSystem::setPressedKeyStateInOrder(int pressedKeyID) {
    if (!beginKey()) return;
    // IDs start at 0 and must equal the count so far. After key 0 the count is 1, so key 1 is
    // accepted, while key 2 resets the count to 0 or, with that option off, leaves it at 1.
    if (pressedKeyID == currentNumberOfKeysPressed) {
        ++currentNumberOfKeysPressed;
        debugLog("increasing counter");
    } else if (resetNumberOfKeysPressedIfNotCorrectOrder) {
        currentNumberOfKeysPressed = 0;
    }
    endKey();
}

// ---- showPlayerInputValues ----

void showPlayerInputValues::update() {
    if (!inputText || !playerInput) return;
    inputText->text = playerInput->getPlayerMovementAxis().toString();
}
