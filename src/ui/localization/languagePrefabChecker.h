// One object per language (a sign, a poster): the current language's object is shown and the
// others hidden. Languages compare without regard to case.
#pragma once

#include <string>
#include <vector>

#include "src/ui/localization/languageElementChecker.h"

namespace QRN::Localization {

class languagePrefabChecker : public languageElementChecker {
  public:
    struct PrefabLanguageInfo {
        std::string language;
        Ref<SceneObject> prefabGameObject;
    };

    std::vector<PrefabLanguageInfo> prefabLanguageInfoList;

    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;
    void onEnable() override { updateLanguageOnElement(); }
};

}  // namespace QRN::Localization
