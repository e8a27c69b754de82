#include "src/ui/localization/languageCheckerDropdownElement.h"

#include "engine/core/sceneObject.h"
#include "engine/ui/dropdown.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"

// Opened again (a menu shown), the list is rebuilt in the current language and still shows the
// choice it held: the options read from their file chose it while the menu was hidden.
void languageCheckerDropdownElement::onEnable() {
    if (!dropdown) dropdown = getComponent<engine::Dropdown>();
    updateLanguageOnElement(std::string());
}

void languageCheckerDropdownElement::UpdateDropdownOptions() {
    engine::Dropdown* list = dropdown.get();
    if (!list || localizationKeys.empty()) return;
    list->clearOptions();
    std::vector<std::string> texts;
    for (const std::string& key : localizationKeys)
        texts.push_back(QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue(key));
    list->addOptions(texts);
}

// The same option stays selected, without telling the list's listeners.
void languageCheckerDropdownElement::updateLanguageOnElement(const std::string&) {
    engine::Dropdown* list = dropdown.get();
    if (!list) return;
    const int selected = list->value();
    UpdateDropdownOptions();
    list->setValueWithoutNotify(selected);
}
