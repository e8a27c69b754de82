/*
 * Rewrites a label's text from its localization key, either through a delayed task after enabling
 * or directly on a language change. Both paths find the widget, take the key from it once and then
 * write the value. That order matters, because the write replaces the text the key is read from.
 */
#include "src/ui/localization/localizedLabelUpdater.h"

#include <algorithm>
#include <cctype>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"

namespace QRN::Localization {

engine::Text* localizedLabelUpdater::findText() {
    // A widget already held wins over one on this object, which wins over one among the children.
    if (engine::Text* text = mainText.get()) return text;
    if (auto* own = getComponent<engine::Text>()) return own;
    return sceneObject().getComponentInChildren<engine::Text>(true);
}

void localizedLabelUpdater::takeKeyFrom(engine::Text& text) {
    // After the first write the widget shows a translation, so reading it again would turn that
    // translation into the key.
    if (localizationKeyAssigned) return;
    if (text.text.empty() && !keyFromEmptyText()) return;
    localizationKey = text.text;
    localizationKeyAssigned = true;
}

void localizedLabelUpdater::UpdateLocalization() {
    engine::Text* text = mainText.get();
    if (!text || localizationKey.empty()) return;
    std::string value = UIElementsLocalizationManager::GetLocalizedValue(localizationKey);
    if (upperCase())
        std::transform(value.begin(), value.end(), value.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    text->text = value;
}

void localizedLabelUpdater::onEnable() {
    // Stopping the earlier task first leaves at most one delayed update pending.
    stopTask(updateCoroutine);
    if (localizationKeyAssigned) {
        UpdateLocalization();
        return;
    }
    updateCoroutine = startTask(DelayedLocalizationUpdate());
}

void localizedLabelUpdater::onDisable() {
    stopTask(updateCoroutine);
    updateCoroutine = {};
}

engine::Task localizedLabelUpdater::DelayedLocalizationUpdate() {
    co_await engine::waitForSeconds(0.5f);
    engine::Text* text = findText();
    if (!text) {
        if (!keepHandleWithoutText()) updateCoroutine = {};
        co_return;
    }
    mainText = text;
    takeKeyFrom(*text);
    UpdateLocalization();
    updateCoroutine = {};
}

void localizedLabelUpdater::updateLanguageOnElement(const std::string&) {
    engine::Text* text = findText();
    if (!text) return;
    mainText = text;
    takeKeyFrom(*text);
    UpdateLocalization();
}

}  // namespace QRN::Localization
