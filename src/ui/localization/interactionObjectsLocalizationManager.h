// The devices' names, action texts and messages. One translation domain: see
// languageLocalizationManager.
#pragma once

#include <string>

#include "src/ui/localization/languageLocalizationManager.h"

namespace QRN::Localization {

class interactionObjectsLocalizationManager : public languageLocalizationManager {
  public:
    // The text for `key` in the current language, or the key.
    static std::string GetLocalizedValue(const std::string& key) { return lookUp(state(), key); }
    static void updateLocalizationFile() {
        languageLocalizationManager::updateLocalizationFile(state());
    }
    static void updateDictionary(const std::string& languageName) {
        languageLocalizationManager::updateDictionary(state(), languageName);
    }
    void checkFilePathValues() { languageLocalizationManager::checkFilePathValues(state()); }
    static domainState& state();

    // Every active devices user rebuilds its device name and action texts.
    void updateSystemElements() override;

    const engine::MessageTable* messageTable() const override;

  protected:
    domainState& domain() const override { return state(); }
};

}  // namespace QRN::Localization
