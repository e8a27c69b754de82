// The full map's title (the building and the floor, in upper case) written again in the player's
// language when he changes it: the map writes it only as the player's floor changes.
#pragma once

#include <string>

#include "src/ui/localization/languageElementChecker.h"

class mapUISystem;

class mapTitleLanguageChecker : public languageElementChecker {
  public:
    Ref<mapUISystem> panel;

    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;
};
