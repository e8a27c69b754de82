/*
 * Answers layout and camera questions for a canvas by walking up its parents. The topmost enabled
 * canvas is the root, and its mode, camera and scale decide for those nested below; disabled
 * canvases are passed over.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/canvasScaler.h"
#include "engine/ui/rectTransform.h"

namespace engine {

// rectTransform() gives null while the object still has a plain Transform.
void Canvas::awake() {
    if (!rectTransform()) sceneObject().addComponent<RectTransform>();
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&sceneObject().transform());
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->sceneObject().getComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->sceneObject().getComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

// The root's mode counts; a nested canvas's own `renderMode` has no effect here.
bool Canvas::isScreenSpace() const {
    return rootCanvas()->renderMode != RenderMode::WorldSpace;
}

bool Canvas::drivesOwnRect() const {
    return renderMode != RenderMode::WorldSpace && isRootCanvas();
}

// Null can also mean a world-space root whose `worldCamera` is not set.
const UiCamera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    return root->renderMode == RenderMode::WorldSpace ? root->worldCamera.get() : nullptr;
}

float Canvas::scaleFactor() const {
    // Recurses once at most, since no enabled canvas lies above the root.
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    if (const CanvasScaler* s = sceneObject().getComponent<CanvasScaler>(); s && s->enabled())
        return s->computeScaleFactor();
    return scaleFactor_;
}

void Canvas::setScaleFactor(float scale) {
    // NaN would slip past `scale <= 0`, so finiteness is tested as well.
    if (!std::isfinite(scale) || scale <= 0) {
        Debug::logWarning("Canvas " + sceneObject().name() + ": scale factor " +
                              std::to_string(scale) + " ignored, it must be positive",
                          this);
        return;
    }
    scaleFactor_ = scale;
}

}  // namespace engine
