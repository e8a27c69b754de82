// A localized text widget. Its key is the text as authored in the scene, unless scene data set
// one: it is captured at the first update and kept. The text comes from the UI table, or from
// the element's own entry for the language.
#pragma once

#include <string>

#include "src/ui/localization/languageElementChecker.h"

namespace engine {
class Text;
}

namespace QRN::Localization {

class languageCheckerUIElement : public languageElementChecker {
  public:
    Ref<engine::Text> mainText;
    bool useLanguageLocalizationManager = true;
    std::string localizationKey;
    bool checkEmptyKey = true;
    bool setFullTextWithCapsEnabled = false;
    bool showDebugPrint = false;
    bool localizationKeyAssigned = false;

    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;
};

}  // namespace QRN::Localization
