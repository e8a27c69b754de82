/*
 * Finds the first list entry whose language matches the current one, then switches the listed
 * objects on or off by comparing each with that entry's object.
 */
#include "src/ui/localization/languagePrefabChecker.h"

#include <algorithm>
#include <cctype>

#include "engine/core/sceneObject.h"

namespace QRN::Localization {

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Without an entry for the language every listed object is hidden.
void languagePrefabChecker::updateLanguageOnElement(const std::string& currentLanguage) {
    if (prefabLanguageInfoList.empty()) return;
    SceneObject* chosen = nullptr;
    for (const PrefabLanguageInfo& info : prefabLanguageInfoList)
        if (sameIgnoringCase(info.language, currentLanguage)) {
            chosen = info.prefabGameObject.get();
            break;
        }
    // Objects are compared, not entries, so one object can serve two languages: if English and
    // French both list object A, French picks A and both entries leave it shown. An entry whose
    // object is gone is passed over.
    for (const PrefabLanguageInfo& info : prefabLanguageInfoList)
        if (SceneObject* object = info.prefabGameObject.get()) {
            const bool shown = object == chosen;
            if (object->activeSelf() != shown) object->setActive(shown);
        }
}

}  // namespace QRN::Localization
