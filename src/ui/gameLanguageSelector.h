// The scene's language selector: the current language and the known language names. A named
// scene manager ("Main Game Language Selector").
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class gameLanguageSelector : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Main Game Language Selector";
    static std::string getMainManagerName() { return mainManagerName; }

    std::string currentLanguage = "English";
    std::vector<std::string> languageNameList;
    bool updateElementsOnLanguageChange = false;
    // Translate texts of other subsystems; copied at creation into `checkLanguageActiveValue`.
    bool checkLanguageActive = true;
    static inline bool checkLanguageActiveValue = false;

    static gameLanguageSelector* Instance();
    void getComponentInstance();

    void addLanguage(const std::string& newName);
    void removeLanguage(const std::string& newName);
    static bool isCheckLanguageActive();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<gameLanguageSelector> _gameLanguageSelectorInstance;
    bool instanceInitialized = false;
};
