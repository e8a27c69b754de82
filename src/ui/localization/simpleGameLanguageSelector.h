// The language buttons' front: finds the scene's language selector and sets its language.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class gameLanguageSelector;

class simpleGameLanguageSelector : public engine::Behaviour {
  public:
    Ref<gameLanguageSelector> mainGameLanguageSelector;
    bool gameLanguageSelectorLocated = false;

    void setGameLanguage(const std::string& languageName);
    const engine::MessageTable* messageTable() const override;
};
