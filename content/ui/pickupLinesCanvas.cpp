#include "content/ui/pickupLinesCanvas.h"

#include "content/ui/hudCanvas.h"
#include "content/ui/localizedFields.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/items/pickups/pickUpsScreenInfo.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr float kLineHeight = 22;
// Short of the sights and of the quick slot marker laid out at the middle; a longer line runs on.
constexpr float kLineWidth = 150;

// Lays the lines out in canvas units, the newest at the top and each older one a line under
// it, their left ends held however long a line grows.
class PickupLinesLayout : public engine::Behaviour {
  public:
    engine::Ref<pickUpsScreenInfo> lines;
    void lateUpdate() override {
        const pickUpsScreenInfo* shown = lines.get();
        if (!shown) return;
        const int count = static_cast<int>(shown->textList.size());
        for (int i = 0; i < count; ++i) {
            SceneObject* line = shown->textList[static_cast<std::size_t>(i)].pickupText.get();
            auto* rect = line ? line->getComponent<engine::RectTransform>() : nullptr;
            if (!rect) continue;
            rect->anchorMin = rect->anchorMax = rect->pivot = Vector2(0, 1);
            rect->anchoredPosition = Vector2(0, -float(count - 1 - i) * kLineHeight);
            rect->applyLayout();
        }
    }
};

}  // namespace

void buildPickupLinesCanvas(pickUpsScreenInfo& lines) {
    SceneObject& canvas = menuCanvas("Pickup Lines HUD", 5);
    markHudCanvas(canvas);
    // Right of the mission box, left of the sights' cross and under the room a cockpit's
    // instrument board takes (a vehicle picks up too): clear of the readings, of the level-up
    // notice under the compass, of a level's own lines over the mission box and of the touch
    // layout's menu buttons at every shape.
    SceneObject& place = SceneObject::create("Pickup Lines", &canvas.transform());
    anchoredRect(place, Vector2(0, 1), Vector2(440, -316), Vector2(kLineWidth, kLineHeight));
    engine::Text& line = menuLabel(place, "", Vector2(0, 0), 18);
    line.sceneObject().setName("Pickup Line");
    auto& rect = *line.sceneObject().getComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2(0, 1);
    rect.sizeDelta = Vector2(kLineWidth, kLineHeight);
    line.alignment = engine::TextAnchor::MiddleLeft;
    line.sceneObject().setActive(false);
    lines.originalText = &line.sceneObject();
    lines.pickupsInfoParent = &place.transform();
    canvas.addComponent<PickupLinesLayout>().lines = &lines;
    // A line reports a moment past in the words of its language: with another language chosen
    // the lines on screen leave, and the next pickup writes its line in the new one.
    canvas.addComponent<LocalizedFields>().afterChange(
        lines, [](engine::Component& c) { static_cast<pickUpsScreenInfo&>(c).removeAllLines(); });
}

}  // namespace content
