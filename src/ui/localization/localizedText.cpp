/*
 * Writes the key's text at once and leaves the key on a languageCheckerUIElement on the same
 * object. An element already there is reused, so repeated calls replace its key and do not pile up
 * elements.
 */
#include "src/ui/localization/localizedText.h"

#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"
#include "src/ui/localization/languageCheckerUIElement.h"

namespace QRN::Localization {

void writeLocalizedText(engine::Text& text, const std::string& key) {
    text.text = UIElementsLocalizationManager::GetLocalizedValue(key);
    auto* element = text.getComponent<languageCheckerUIElement>();
    if (!element) element = &text.sceneObject().addComponent<languageCheckerUIElement>();
    element->mainText = &text;
    element->localizationKey = key;
    element->localizationKeyAssigned = true;
}

}  // namespace QRN::Localization
