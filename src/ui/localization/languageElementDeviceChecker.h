// A device's name and action prompt per language, from the element's own entries.
#pragma once

#include "src/ui/localization/languageElementChecker.h"

class deviceStringAction;

class languageElementDeviceChecker : public languageElementChecker {
  public:
    Ref<deviceStringAction> mainDeviceStringAction;

    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;
};
