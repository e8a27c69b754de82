#include "content/ui/gameInfoHudCanvas.h"

#include <algorithm>
#include <string>

#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/ui/hud/showGameInfoHud.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Held to the top left corner, `y` below the top. The objective panel lies under the survival
// bars and the readings below them (228 units deep), above the touch layout's run and crouch
// buttons (whose tops lie 284 units below the top of a 720-unit canvas).
engine::RectTransform& topLeft(SceneObject& o, float y, Vector2 size) {
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2(0, 1);
    rect.anchoredPosition = Vector2(12, y);
    rect.sizeDelta = size;
    return rect;
}

engine::Text& hudText(SceneObject& object, int fontSize, Color color) {
    auto& text = object.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = engine::TextAnchor::MiddleLeft;
    // A long objective is drawn smaller so it stays within its strip.
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = fontSize;
    text.resizeTextMinSize = std::max(8, fontSize / 2);
    text.raycastTarget = false;
    return text;
}

showGameInfoHud::rectTransformInfo listed(const char* name, SceneObject& element,
                                          showGameInfoHud::elementType type) {
    return {name, element.getComponent<engine::RectTransform>(), type};
}

}  // namespace

SceneObject& buildGameInfoHudCanvas(showGameInfoHud& directory) {
    SceneObject& canvas = menuCanvas("Game Info HUD", 4);
    markHudCanvas(canvas);
    using type = showGameInfoHud::elementType;

    SceneObject& panel = SceneObject::create("Objective Info Panel", &canvas.transform());
    topLeft(panel, -230, Vector2(420, 52));
    auto& back = panel.addComponent<engine::Image>();
    back.color = Color(0, 0, 0, 0.5f);
    back.raycastTarget = false;
    panel.setActive(false);
    // The texts lie on the panel, each shown or hidden by the mission as it uses it.
    SceneObject& name = SceneObject::create("Objective Name Text", &panel.transform());
    topLeft(name, -2, Vector2(400, 24)).anchoredPosition = Vector2(10, -2);
    hudText(name, 20, Color(1, 0.85f, 0.35f, 1));
    name.setActive(false);
    SceneObject& description =
        SceneObject::create("Objective Description Text", &panel.transform());
    topLeft(description, -27, Vector2(400, 22)).anchoredPosition = Vector2(10, -27);
    hudText(description, 15, Color(0.95f, 0.95f, 0.9f, 1));
    description.setActive(false);

    // The time left sits along the top edge between the survival bars (which end 274 units
    // from the left) and the compass (which starts 250 units left of the middle): far from the
    // objective's texts, however long a name wraps, above the menus that open over the middle
    // and clear of the sight's arms and the auto-fire crosshair.
    SceneObject& timer = SceneObject::create("Timer Text", &canvas.transform());
    topLeft(timer, -16, Vector2(92, 30)).anchoredPosition = Vector2(284, -16);
    hudText(timer, 24, Color(1, 1, 1, 1)).alignment = engine::TextAnchor::MiddleCenter;
    timer.setActive(false);

    // The icons over the pickups: a panel over the whole canvas, under the texts, whose icons
    // the player's pickup icons place at their pickups' screen points.
    SceneObject& pickupIcons = SceneObject::create("Pickup Objects Icons", &canvas.transform());
    auto& iconsRect = pickupIcons.addComponent<engine::RectTransform>();
    iconsRect.anchorMin = Vector2(0, 0);
    iconsRect.anchorMax = Vector2(1, 1);
    iconsRect.sizeDelta = Vector2(0, 0);
    pickupIcons.transform().setSiblingIndex(0);

    showGameInfoHud::hudElementInfo objective;
    objective.name = "Objective Info";
    objective.hudParent = &panel;
    objective.rectTransformList = {listed("Objective Info Panel", panel, type::Panel),
                                   listed("Objective Name Text", name, type::Text),
                                   listed("Objective Description Text", description, type::Text)};
    showGameInfoHud::hudElementInfo time;
    time.name = "Timer";
    time.hudParent = &canvas;
    time.rectTransformList = {listed("Timer Text", timer, type::Text)};
    showGameInfoHud::hudElementInfo icons;
    icons.name = "Pickup Objects Icons";
    icons.hudParent = &pickupIcons;
    directory.hudElements.push_back(std::move(objective));
    directory.hudElements.push_back(std::move(time));
    directory.hudElements.push_back(std::move(icons));
    return canvas;
}

}  // namespace content
