#include "content/ui/pickupLinesCanvas.h"

#include "content/ui/hudCanvas.h"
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
    // Right of the survival bars and the mission box, under the compass: clear of the
    // readings, of a level's own lines over the mission box, of the touch layout's menu buttons
    // at every shape and of a cockpit's instrument board under them (a vehicle picks up too).
    SceneObject& place = SceneObject::create("Pickup Lines", &canvas.transform());
    anchoredRect(place, Vector2(0, 1), Vector2(440, -56), Vector2(190, kLineHeight));
    engine::Text& line = menuLabel(place, "", Vector2(0, 0), 18);
    line.sceneObject().setName("Pickup Line");
    auto& rect = *line.sceneObject().getComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2(0, 1);
    rect.sizeDelta = Vector2(190, kLineHeight);
    line.alignment = engine::TextAnchor::MiddleLeft;
    line.sceneObject().setActive(false);
    lines.originalText = &line.sceneObject();
    lines.pickupsInfoParent = &place.transform();
    canvas.addComponent<PickupLinesLayout>().lines = &lines;
}

}  // namespace content
