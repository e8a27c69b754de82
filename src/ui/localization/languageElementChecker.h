// The base of the localized elements: a component that rewrites its own text, list, device name
// or shown object when the language changes. The language selector calls
// `updateLanguageOnElement` on every element of the scene, inactive ones included.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class languageElementChecker : public engine::Behaviour {
  public:
    // The element's own text for one language (used where no localization table is).
    struct UIElementLanguageInfo {
        std::string language;
        std::string textContent;
        std::string extraTextContent;
    };

    std::vector<UIElementLanguageInfo> UIElementLanguageInfoList;

    // For the current language.
    virtual void updateLanguageOnElement();
    virtual void updateLanguageOnElement(const std::string& currentLanguage) {}

  protected:
    // The entry of that language, compared exactly, or null.
    const UIElementLanguageInfo* languageInfo(const std::string& language) const;
};
