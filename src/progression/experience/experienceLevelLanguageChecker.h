// The experience bar's level ("LV 3") in the player's language: the level's prefix is a key of
// the UI table, taken again and the level written again when he changes the language.
#pragma once

#include <string>

#include "src/ui/localization/languageElementChecker.h"

class playerExperienceSystem;

class experienceLevelLanguageChecker : public languageElementChecker {
  public:
    Ref<playerExperienceSystem> experience;
    std::string prefixKey = "LV ";

    // Gives the system the prefix in the current language and writes the level again.
    void applyPrefix();
    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;
};
