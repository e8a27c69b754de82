/*
 * Builds the crosshair once, hidden, on a canvas of its own, then shows or hides it as a whole:
 * the ticks hang under one object, so switching that object switches all four.
 */
#include "content/ui/autoFireCrosshair.h"

#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/mobile/autofire/QRNAutoFire.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;

SceneObject& autoFireCrosshair(const char* canvasName) {
    SceneObject& canvas = SceneObject::create(canvasName);
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 6;
    scaleWithScreen(canvas);
    SceneObject& cross = SceneObject::create("Crosshair", &canvas.transform());
    auto& full = cross.addComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the crosshair over the whole canvas,
    // so its middle is the screen's middle.
    full.anchorMin = Vector2(0, 0);
    full.anchorMax = Vector2(1, 1);
    full.sizeDelta = Vector2(0, 0);
    for (const Vector2 at :
         {Vector2(-100, 100), Vector2(100, 100), Vector2(-100, -100), Vector2(100, -100)}) {
        SceneObject& tick = SceneObject::create("Crosshair Tick", &cross.transform());
        auto& rect = tick.addComponent<engine::RectTransform>();
        // Both anchors sit at the parent's centre, so each position is an offset from there at any
        // screen size: neighbouring ticks stand 200 units apart.
        rect.anchorMin = rect.anchorMax = Vector2(0.5f, 0.5f);
        rect.anchoredPosition = at;
        rect.sizeDelta = Vector2(10, 10);
        auto& image = tick.addComponent<engine::RawImage>();
        image.color = engine::Color(1, 1, 1, 1);
        image.raycastTarget = false;
    }
    cross.setActive(false);
    return cross;
}

void showAutoFireCrosshair(SceneObject& crosshair, const AutoAimSystem::QRNAutoFire& autoFire,
                           bool touch) {
    const playerWeaponsManager* weapons = autoFire.weaponsManager.get();
    // The null test on the weapons manager comes before its two reads, so a missing manager hides
    // the crosshair.
    const bool shown = touch && autoFire.enabled() && autoFire.autoFireValue > 0 && weapons &&
                       weapons->weaponsModeActive && weapons->checkIfWeaponsAvailable();
    // Repeated calls with an unchanged answer leave the object alone.
    if (crosshair.activeSelf() != shown) crosshair.setActive(shown);
}

}  // namespace content
