/*
 * Looks up the canvas and rectangle on each call and caches neither, so reparenting or disabling a
 * canvas shows at the next call.
 */
#include "engine/ui/graphic.h"

#include "engine/core/sceneObject.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/rectTransform.h"

namespace engine {

void Graphic::awake() {
    if (!rectTransform()) sceneObject().addComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->sceneObject().getComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

// A cast of the object's own transform, so it gives null while that is a plain Transform.
RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&sceneObject().transform());
}

Color Graphic::drawnColor() const {
    Color c = color * tintColor;
    c.a *= crossFadeAlpha * CanvasGroup::combinedAlpha(sceneObject());
    return c;
}

}  // namespace engine
