/*
 * Builds a screen-wide canvas with one panel and four black bars in it, and returns only the
 * panel. Switching that panel on or off shows or hides the whole crosshair, while the canvas above
 * it stays active.
 */
#include "content/weapons/sightOverlay.h"

#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"

namespace content {

engine::SceneObject& sightOverlay(const std::string& owner) {
    using engine::SceneObject;
    SceneObject& canvas = SceneObject::create(owner + " Sight Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 3;
    // In canvas units, as the rest of the HUD: the arms keep their reach against the touch
    // controls on any screen.
    scaleWithScreen(canvas);
    SceneObject& panel = SceneObject::create(owner + " Sight Panel", &canvas.transform());
    auto& full = panel.addComponent<engine::RectTransform>();
    // Anchors on opposite corners with no extra size stretch the panel over the canvas, so the
    // bars, anchored at its middle, meet the screen's centre.
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    struct Arm {
        engine::Vector2 size, at;
    };
    // The arms leave an equal gap: a 200-long bar centred 190 out starts at 90, and a 100-long bar
    // centred 140 out starts at 90 too.
    for (const Arm arm : {Arm{{200, 3}, {-190, 0}}, Arm{{200, 3}, {190, 0}},
                          Arm{{3, 100}, {0, 140}}, Arm{{3, 100}, {0, -140}}}) {
        SceneObject& bar = SceneObject::create(owner + " Sight Line", &panel.transform());
        auto& rect = bar.addComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
        rect.sizeDelta = arm.size;
        rect.anchoredPosition = arm.at;
        bar.addComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.85f);
    }
    panel.setActive(false);
    return panel;
}

}  // namespace content
