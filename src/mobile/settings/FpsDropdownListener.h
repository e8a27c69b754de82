// The frame-rate drop-down's own labels: filled with the four localized caps, showing the stored
// choice, and rebuilt on a language change without counting as a choice.
#pragma once

#include <string>

#include "src/ui/localization/languageElementChecker.h"

namespace engine {
class Dropdown;
}

class FpsDropdownListener : public languageElementChecker {
  public:
    void start() override;
    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;
    // Shows the index, clamped to 0..3, without notifying listeners.
    void SyncDropdownValue(int index);

  private:
    Ref<engine::Dropdown> _dropdown;
    void rebuildOptions();
};
