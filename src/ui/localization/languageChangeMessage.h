// Sends its object a message on each change of language: for a system that writes its texts by
// code in the language of the moment (a use prompt, a prompt joined from an action and an
// amount), so that what it shows is written again in the new language. The message is a name,
// not a pointer: a copy of the object sends it to the copy's own components.
#pragma once

#include <string>

#include "src/ui/localization/languageElementChecker.h"

class languageChangeMessage : public languageElementChecker {
  public:
    std::string messageName;

    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;

    // The element on `object` that sends `message`, added when there is none.
    static void ensureOn(SceneObject& object, const std::string& message);
};
