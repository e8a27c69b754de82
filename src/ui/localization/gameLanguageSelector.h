// The scene's language selector: the current language and the offered language names. A named
// scene manager ("Main Game Language Selector"). Setting a language reloads every localization
// table and then rewrites every localized element of the scene, inactive ones included. The
// choice is not stored: each run starts from `currentLanguage`, or the device's language.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

namespace engine {
class Dropdown;
class Task;
}  // namespace engine

class gameLanguageSelector : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Main Game Language Selector";
    static std::string getMainManagerName() { return mainManagerName; }

    bool languageSelectionEnabled = true;
    std::vector<std::string> languageNameList;
    std::string currentLanguage = "English";
    bool updateElementsOnLanguageChange = true;
    // Translate texts of other subsystems; copied at creation into `checkLanguageActiveValue`.
    bool checkLanguageActive = true;
    static inline bool checkLanguageActiveValue = false;
    bool showDebugPrint = false;
    // Shortly after start, take the device's language when it is one of the list.
    bool checkSystemLanguageOnStart = false;
    eventParameters::eventToCallWithString eventOnLanguageCheckAtStart;
    bool updateUIDropDownOnLanguageOnStart = false;
    Ref<engine::Dropdown> languageDropDown;
    // A language was set through `setGameLanguage`: a pending start check leaves it.
    bool languageUpdatedBySettings = false;

    static gameLanguageSelector* Instance();
    void getComponentInstance();

    void setGameLanguage(const std::string& languageSelected);
    // Reloads the localization tables and updates the localized elements.
    void updateLocalizationFile();
    void addLanguage(const std::string& newName);
    void removeLanguage(const std::string& newName);
    void setNewLanguageList(const std::vector<std::string>& newList);
    void updateLanguageDropDown();
    void assignNewLanguageDropDown(engine::Dropdown* newDropdown);
    std::vector<std::string>& getCurrentLanguageList() { return languageNameList; }
    const std::string& getCurrentLanguage() const { return currentLanguage; }
    // The name only: nothing is reloaded or updated.
    void setCurrentLanguage(const std::string& newLanguage) { currentLanguage = newLanguage; }
    static bool isCheckLanguageActive();
    // The device's language as a list name ("English", "Spanish", ...), from the locale the
    // platform reports; empty when it reports none.
    static std::string getSystemLanguageName();

    void awake() override;
    void start() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<gameLanguageSelector> _gameLanguageSelectorInstance;
    bool instanceInitialized = false;
    engine::Task checkSystemLanguage();
};
