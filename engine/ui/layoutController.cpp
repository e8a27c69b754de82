/*
 * Marks a controller dirty when it is enabled and its parent layout when it is disabled, and makes
 * the first late update of a frame run the pending rebuilds for all controllers.
 */
#include "engine/ui/layoutController.h"

#include "engine/core/sceneObject.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/rectTransform.h"

namespace engine {

LayoutController::LayoutController() {
    setUpdateOrder(-500);
}

// Copies the base alone: dirty_ and builtHash_ take their defaults, so a copy starts out needing a
// rebuild.
LayoutController::LayoutController(const LayoutController& other) : Behaviour(other) {
    setUpdateOrder(-500);
}

RectTransform* LayoutController::rectTransform() const {
    return dynamic_cast<RectTransform*>(&sceneObject().transform());
}

void LayoutController::onEnable() {
    dirty_ = true;
}

void LayoutController::onDisable() {
    // The parent layout no longer sees this controller's sizes.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void LayoutController::lateUpdate() {
    LayoutRebuilder::rebuildPendingOnceThisFrame();
}

}  // namespace engine
