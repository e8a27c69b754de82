/*
 * Builds a marker template as a root with three child parts and records the parts on the root's
 * objectiveIconInfo, so that they can be reached through its fields and not by name. Each part
 * comes from markerPart as a sized rect, and the graphic is added to its object afterwards.
 */
#include "content/ui/objectiveMarker.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/progression/map/objectiveIconInfo.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

// Returns the rect and not the object: the caller turns or moves the part through it and reaches
// the object by sceneObject().
engine::RectTransform& markerPart(SceneObject& parent, const char* name, Vector2 size) {
    SceneObject& o = SceneObject::create(name, &parent.transform());
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    return rect;
}

}  // namespace

SceneObject& objectiveMarkerTemplate(const char* name, Color iconColour, Color arrowColour,
                                     float iconTurn) {
    SceneObject& icon = SceneObject::createTemplate(name);
    icon.addComponent<engine::RectTransform>().sizeDelta = Vector2(24, 24);
    auto& parts = icon.addComponent<objectiveIconInfo>();
    auto& on = markerPart(icon, "On Screen Icon", Vector2(22, 22));
    // The turn is about z, in the plane of the screen: 45 stands the square on its corner as a
    // diamond.
    if (iconTurn != 0) on.setLocalRotation(engine::Quaternion::euler(0, 0, iconTurn));
    on.sceneObject().addComponent<engine::Image>().color = iconColour;
    auto& off = markerPart(icon, "Off Screen Arrow", Vector2(20, 36));
    off.sceneObject().addComponent<engine::Image>().color = arrowColour;
    off.sceneObject().setActive(false);
    auto& distance = markerPart(icon, "Distance Text", Vector2(60, 20));
    // With centred pivots the text spans -18 to -38, clear of the square above, which ends at -11,
    // or near -16 when turned 45 degrees.
    distance.anchoredPosition = Vector2(0, -28);
    auto& text = distance.sceneObject().addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = 20;
    text.color = Color(1, 1, 1, 1);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    parts.onScreenIcon = &on.sceneObject();
    parts.offScreenIcon = &off.sceneObject();
    parts.iconText = &text;
    return icon;
}

}  // namespace content
