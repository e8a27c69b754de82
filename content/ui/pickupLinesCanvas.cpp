#include "content/ui/pickupLinesCanvas.h"

#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/items/pickups/pickUpsScreenInfo.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;

void buildPickupLinesCanvas(pickUpsScreenInfo& lines) {
    SceneObject& canvas = menuCanvas("Pickup Lines HUD", 5);
    markHudCanvas(canvas);
    // Right of the screen's middle, clear of the weapon's reading below and of the experience
    // bar above.
    SceneObject& place = SceneObject::create("Pickup Lines", &canvas.transform());
    anchoredRect(place, Vector2(1, 0.5f), Vector2(-24, 40), Vector2(300, 30));
    engine::Text& line = menuLabel(place, "", Vector2(0, 0), 20);
    line.sceneObject().setName("Pickup Line");
    line.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(300, 28);
    line.alignment = engine::TextAnchor::MiddleRight;
    line.sceneObject().setActive(false);
    lines.originalText = &line.sceneObject();
    lines.pickupsInfoParent = &place.transform();
}

}  // namespace content
