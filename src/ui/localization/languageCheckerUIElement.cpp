/*
 * Settles the key first, then writes the widget's text either from the shared UI table or from the
 * element's own entry for the language. The key has to be taken before the first write, which
 * replaces the authored text.
 */
#include "src/ui/localization/languageCheckerUIElement.h"

#include <algorithm>
#include <cctype>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"

namespace QRN::Localization {

namespace {

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void languageCheckerUIElement::updateLanguageOnElement(const std::string& currentLanguage) {
    if (checkEmptyKey) {
        // Taken once, while the widget still shows its authored text. A widget reading "Play" gets
        // the key "Play"; once it shows a translation, the flag keeps that translation from
        // becoming the key.
        if (!localizationKeyAssigned && localizationKey.empty()) {
            if (!mainText) mainText = sceneObject().getComponentInChildren<engine::Text>(true);
            if (engine::Text* text = mainText.get()) localizationKey = text->text;
        }
        localizationKeyAssigned = true;
        if (showDebugPrint)
            engine::Debug::log(std::string(localizationKeyAssigned ? "True" : "False") + " " +
                               localizationKey + " " + (mainText ? mainText->text : ""));
    }
    engine::Text* text = mainText.get();
    if (!text) text = sceneObject().getComponentInChildren<engine::Text>(true);
    if (!text) return;
    if (useLanguageLocalizationManager) {
        const std::string value = UIElementsLocalizationManager::GetLocalizedValue(localizationKey);
        text->text = setFullTextWithCapsEnabled ? upperCase(value) : value;
    } else {
        const UIElementLanguageInfo* info = languageInfo(currentLanguage);
        // Without an entry for this language the text already shown stays.
        if (!info) return;
        text->text = info->textContent;
    }
    if (showDebugPrint) engine::Debug::log(currentLanguage + " " + text->text);
}

}  // namespace QRN::Localization
