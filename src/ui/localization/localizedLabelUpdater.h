// The shared body of the two label updaters (an attachment's and a weapon's name): the label's
// key is its text unless one is assigned; the label is rewritten from the UI table half a
// second after its first enable (the label's text is set by then), at once on later enables
// and on each language change.
#pragma once

#include <string>

#include "engine/core/taskHandle.h"
#include "src/ui/localization/languageElementChecker.h"

namespace engine {
class Task;
class Text;
}  // namespace engine

namespace QRN::Localization {

class localizedLabelUpdater : public languageElementChecker {
  public:
    Ref<engine::Text> mainText;
    std::string localizationKey;
    bool localizationKeyAssigned = false;
    engine::TaskHandle updateCoroutine;

    void UpdateLocalization();
    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;
    void onEnable() override;
    void onDisable() override;

  protected:
    // The attachment's label takes its key from an empty text too; the weapon's does not.
    virtual bool keyFromEmptyText() const = 0;
    // The attachment's task keeps its handle when it finds no text widget.
    virtual bool keepHandleWithoutText() const = 0;
    virtual bool upperCase() const = 0;
    engine::Text* findText();
    void takeKeyFrom(engine::Text& text);
    engine::Task DelayedLocalizationUpdate();
};

}  // namespace QRN::Localization
