// A drop-down list whose options are localization keys: rebuilt in the current language when
// enabled and on each language change, keeping the selected option.
#pragma once

#include <string>
#include <vector>

#include "src/ui/localization/languageElementChecker.h"

namespace engine {
class Dropdown;
}

class languageCheckerDropdownElement : public languageElementChecker {
  public:
    Ref<engine::Dropdown> dropdown;
    std::vector<std::string> localizationKeys;

    void UpdateDropdownOptions();
    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;
    void onEnable() override;
};
