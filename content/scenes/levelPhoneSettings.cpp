/*
 * Hands out the level's phone settings and starts them, first adding the parent panels of the
 * touch buttons to the HUD parts that are scaled. The buttons come from the level's action table,
 * so they must be in it and placed under their panels before the start.
 */
#include "content/scenes/levelPhoneSettings.h"

#include <algorithm>

#include "content/scenes/levelActions.h"
#include "engine/core/transform.h"
#include "engine/ui/rectTransform.h"
#include "src/input/inputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/mobile/settings/HUDCustomizationManager.h"

namespace content {
namespace {

// The touch controls' panels: the HUD size scales their buttons.
void addTouchPanels(HUDCustomizationManager& hud) {
    for (const Ref<touchButtonListener>& button : levelActionTable().touchButtonList) {
        engine::Transform* panel = button ? button->transform().parent() : nullptr;
        // An empty button slot, a button without a parent and a parent that is no RectTransform
        // all end as null here, so one check covers them.
        auto* rect = dynamic_cast<engine::RectTransform*>(panel);
        if (!rect) continue;
        // Buttons often share a panel; this keeps it to one entry, also when the function runs
        // again.
        const bool listed =
            std::any_of(hud.customizationTargets.begin(), hud.customizationTargets.end(),
                        [rect](const Ref<engine::RectTransform>& t) { return t.get() == rect; });
        if (!listed) hud.customizationTargets.emplace_back(rect);
    }
}

}  // namespace

LevelPhoneSettings levelPhoneSettings() {
    return phoneSettings();
}

void startLevelPhoneSettings() {
    // The panels go in before the start, so the settings start with the full list of targets.
    addTouchPanels(levelPhoneSettings().hud);
    startPhoneSettings();
}

}  // namespace content
