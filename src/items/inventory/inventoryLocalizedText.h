// An inventory text as the player reads it: through the inventory's localization table while a
// language is active, as written otherwise.
#pragma once

#include <string>

#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/inventoryLocalizationManager.h"

inline std::string localizedInventoryText(const std::string& text) {
    return gameLanguageSelector::checkLanguageActiveValue
               ? QRN::Localization::inventoryLocalizationManager::GetLocalizedValue(text)
               : text;
}
