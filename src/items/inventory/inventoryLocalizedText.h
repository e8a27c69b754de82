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

// Every `placeholder` of `text` replaced by `value`.
inline std::string withPlaceholder(std::string text, const std::string& placeholder,
                                   const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// A line joined from an object's name and an amount, in the player's language: `pattern` is a
// row of the inventory's table whose "-OBJECT-" and "-AMOUNT-" stand where the translator put
// them; the name goes in translated, the amount as a number.
inline std::string localizedInventoryLine(const std::string& pattern, const std::string& object,
                                          int amount = 0) {
    return withPlaceholder(withPlaceholder(localizedInventoryText(pattern), "-OBJECT-",
                                           localizedInventoryText(object)),
                           "-AMOUNT-", std::to_string(amount));
}

// The line of a take into the inventory: "<object> x N" for two or more, "<object> Stored" for
// one.
inline std::string storedInInventoryLine(const std::string& object, int amount) {
    return amount >= 2 ? localizedInventoryLine("-OBJECT- x -AMOUNT-", object, amount)
                       : localizedInventoryLine("-OBJECT- Stored", object);
}

// The line of a pickup taken by an amount: "<object> x N", "<object> x N Stored" when it goes
// into the inventory.
inline std::string takenLine(const std::string& object, int amount, bool stored) {
    return localizedInventoryLine(stored ? "-OBJECT- x -AMOUNT- Stored" : "-OBJECT- x -AMOUNT-",
                                  object, amount);
}
