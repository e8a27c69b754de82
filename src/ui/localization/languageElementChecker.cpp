/*
 * The call without arguments passes the stored current language to the overload that subclasses
 * override; entries are searched in order, so the first match wins.
 */
#include "src/ui/localization/languageElementChecker.h"

#include "src/core/utils/QRN_Utils.h"

void languageElementChecker::updateLanguageOnElement() {
    updateLanguageOnElement(QRN_Utils::getCurrentLanguage());
}

const languageElementChecker::UIElementLanguageInfo* languageElementChecker::languageInfo(
    const std::string& language) const {
    for (const UIElementLanguageInfo& info : UIElementLanguageInfoList)
        if (info.language == language) return &info;
    return nullptr;
}
