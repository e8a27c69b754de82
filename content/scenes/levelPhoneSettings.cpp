#include "content/scenes/levelPhoneSettings.h"

#include <algorithm>
#include <optional>

#include "content/scenes/levelActions.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/rectTransform.h"
#include "src/input/inputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/mobile/settings/HUDCustomizationManager.h"
#include "src/mobile/settings/MobileEffectsToggler.h"
#include "src/mobile/settings/MobileFpsLocker.h"
#include "src/mobile/settings/MobileGlobalVolume.h"
#include "src/mobile/settings/MobileShadowDisabler.h"

namespace content {
namespace {

using engine::SceneObject;

// The set on `object`, when it carries the whole set.
std::optional<LevelPhoneSettings> setOn(SceneObject& object) {
    auto* shadows = object.getComponent<MobileShadowDisabler>();
    auto* effects = object.getComponent<MobileEffectsToggler>();
    auto* volume = object.getComponent<MobileGlobalVolume>();
    auto* hud = object.getComponent<HUDCustomizationManager>();
    if (!shadows || !effects || !volume || !hud) return std::nullopt;
    return LevelPhoneSettings{*shadows, *effects, *volume, *hud};
}

// The touch controls' panels: the HUD size scales their buttons.
void addTouchPanels(HUDCustomizationManager& hud) {
    for (const Ref<touchButtonListener>& button : levelActionTable().touchButtonList) {
        engine::Transform* panel = button ? button->transform().parent() : nullptr;
        auto* rect = dynamic_cast<engine::RectTransform*>(panel);
        if (!rect) continue;
        const bool listed =
            std::any_of(hud.customizationTargets.begin(), hud.customizationTargets.end(),
                        [rect](const Ref<engine::RectTransform>& t) { return t.get() == rect; });
        if (!listed) hud.customizationTargets.emplace_back(rect);
    }
}

}  // namespace

LevelPhoneSettings levelPhoneSettings() {
    for (MobileShadowDisabler* shadows : engine::findObjectsOfType<MobileShadowDisabler>(true))
        if (std::optional<LevelPhoneSettings> found = setOn(shadows->sceneObject())) return *found;
    SceneObject& object = SceneObject::create("Phone Settings");
    object.setActive(false);
    auto& shadows = object.addComponent<MobileShadowDisabler>();
    // The stand-in device reports little memory: a first run keeps the scene's shadows on.
    shadows.androidRamThresholdGB = 0;
    shadows.iosRamThresholdGB = 0;
    object.addComponent<MobileEffectsToggler>();
    // A first run plays at the level's own loudness.
    object.addComponent<MobileGlobalVolume>().defaultStartVolume = 1;
    object.addComponent<HUDCustomizationManager>();
    return *setOn(object);
}

void startLevelPhoneSettings() {
    LevelPhoneSettings settings = levelPhoneSettings();
    addTouchPanels(settings.hud);
    settings.shadows.sceneObject().setActive(true);
    if (!MobileFpsLocker::Instance())
        SceneObject::create("Mobile Fps Locker").addComponent<MobileFpsLocker>();
}

}  // namespace content
