/*
 * Registers itself as the scene's language selector on awake and keeps a list of language names
 * without duplicates. Other code reaches it through the static Instance(), or reads the static
 * translation flag alone.
 */
#include "src/ui/gameLanguageSelector.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<gameLanguageSelector> gameLanguageSelector::_gameLanguageSelectorInstance;

gameLanguageSelector* gameLanguageSelector::Instance() {
    return _gameLanguageSelectorInstance.get();
}

void gameLanguageSelector::getComponentInstance() {
    registerSceneManagerInstance(*this, _gameLanguageSelectorInstance, instanceInitialized);
    // The static copy can be read without an instance and is false until one registers. A later
    // change to the member shows only after this method runs again.
    checkLanguageActiveValue = checkLanguageActive;
}

void gameLanguageSelector::awake() {
    getComponentInstance();
}

const engine::MessageTable* gameLanguageSelector::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &gameLanguageSelector::getComponentInstance);
    return &table;
}

bool gameLanguageSelector::isCheckLanguageActive() {
    return checkLanguageActiveValue;
}

void gameLanguageSelector::addLanguage(const std::string& newName) {
    if (std::find(languageNameList.begin(), languageNameList.end(), newName) ==
        languageNameList.end())
        languageNameList.push_back(newName);
}

void gameLanguageSelector::removeLanguage(const std::string& newName) {
    auto it = std::find(languageNameList.begin(), languageNameList.end(), newName);
    // Removing an unknown name changes nothing.
    if (it != languageNameList.end()) languageNameList.erase(it);
}
