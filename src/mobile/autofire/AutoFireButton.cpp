/*
 * Toggles a shared auto-fire value on each click of its button. If the Button or the settings
 * manager is missing, awake disables the component and leaves isInitialized false, so onEnable
 * binds no listener. The value is read anew on each click, so changes made elsewhere count.
 */
#include "src/mobile/autofire/AutoFireButton.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "src/mobile/autofire/SettingsManager.h"

namespace AutoAimSystem {

void AutoFireButton::awake() {
    const std::string name = sceneObject().name();
    button = sceneObject().getComponent<engine::Button>();
    if (!settingsManager) {
        engine::Debug::logError("settingsManager не привязан к AutoFireButton на " + name, this);
        setEnabled(false);
        return;
    }
    if (!button) {
        engine::Debug::logError("Компонент Button не найден на " + name, this);
        setEnabled(false);
        return;
    }
    isInitialized = true;
}

// Bound while enabled, so a button switched off and on again still works.
void AutoFireButton::onEnable() {
    if (isInitialized && !click_)
        click_ = button->onClick.addListener([this] { ПереключитьАвтострельбу(); });
}

void AutoFireButton::onDisable() {
    if (engine::Button* b = button.get()) b->onClick.removeListener(click_);
    // The empty token is what lets the next onEnable bind again.
    click_ = {};
}

void AutoFireButton::ПереключитьАвтострельбу() {
    SettingsManager* manager = settingsManager.get();
    if (!isInitialized || !manager) return;
    // A partial value counts as on: 0.3 goes to 0, and the next click gives 1.
    manager->SetAutoFireValue(manager->GetAutoFireValue() > 0 ? 0.0f : 1.0f);
}

}  // namespace AutoAimSystem
