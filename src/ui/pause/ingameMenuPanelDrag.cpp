// Dragging an in-game panel with a finger or the mouse, kept inside the screen.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "src/input/touch/touchJoystick.h"
#include "src/ui/pause/ingameMenuPanel.h"

void ingameMenuPanel::enableMovePanel(engine::RectTransform* panelToMove) {
    // Refusing a second drag protects previousParent, which would otherwise be overwritten with
    // the moving parent.
    if (!movePanelsEnabled || movingPanelActive || !panelToMove) return;
    // The drawn surface's size: a panel must stay inside what the player sees.
    screenLimit = Vector2(static_cast<float>(engine::Screen::width()),
                          static_cast<float>(engine::Screen::height()));
    touchPlatform = touchJoystick::checkTouchPlatform();
    currentPanelToMove = panelToMove;
    // Needs screenLimit and touchPlatform set above. The moving parent jumps to the pointer before
    // the panel is hung under it, so that jump does not carry the panel along.
    updatePanelPosition();
    previousParent = panelToMove->parent();
    if (mainPanelToMoveTransform) panelToMove->setParent(mainPanelToMoveTransform.get());
    updateCoroutine = startTask(dragTask());
    movingPanelActive = true;
}

void ingameMenuPanel::disableMovePanel() {
    if (!movePanelsEnabled || !movingPanelActive) return;
    // Stopped first, so no further move happens while the panel goes back to its parent.
    stopUpdateCoroutine();
    if (engine::RectTransform* panel = currentPanelToMove.get())
        panel->setParent(previousParent.get());
    currentPanelToMove = nullptr;
    previousParent = nullptr;
    movingPanelActive = false;
}

void ingameMenuPanel::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

// The loop has no exit of its own; it runs until stopUpdateCoroutine stops the task.
engine::Task ingameMenuPanel::dragTask() {
    // Real time, so the panel follows the pointer while the game is paused too.
    while (true) {
        co_await engine::waitForSecondsRealtime(0.0001f);
        updatePanelPosition();
    }
}

void ingameMenuPanel::updatePanelPosition() {
    engine::RectTransform* mover = mainPanelToMoveTransform.get();
    const auto place = [&](Vector2 position) {
        const float o = screenLimitOffset;
        if (useScreenLimitOffsets) {
            // Side margins add to the common one: on a 1920-pixel width with a common 20, left 10
            // and right 50, x stays between 30 and 1850.
            position.x = std::clamp(
                position.x, leftScreenLimitOffset + o,
                std::max(leftScreenLimitOffset + o, screenLimit.x - (o + rightScreenLimitOffset)));
            position.y = std::clamp(
                position.y, o + downScreenLimitOffset,
                std::max(o + downScreenLimitOffset, screenLimit.y - (o + upScreenLimitOffset)));
        } else {
            // The max keeps the upper bound from falling below the lower, which std::clamp does
            // not allow: a width of 30 with a margin of 20 gives 20 for both, not 20 and 10.
            position.x = std::clamp(position.x, o, std::max(o, screenLimit.x - o));
            position.y = std::clamp(position.y, o, std::max(o, screenLimit.y - o));
            currentScreenLimitOffset = Vector2(o, o);
        }
        newPosition = position;
        if (mover) mover->setPosition(Vector3(position.x, position.y, 0));
    };
    if (touchPlatform) {
        // Touches are placed in turn, so the last one decides; with no touch the panel stays where
        // it is.
        for (int i = 0; i < engine::Input::touchCount(); ++i)
            place(engine::Input::getTouch(i).position);
    } else {
        place(touchJoystick::convertMouseIntoFinger().position);
    }
}
