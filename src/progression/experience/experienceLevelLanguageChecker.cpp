/*
 * Fetches the level prefix for the current language, gives it to the experience system and has the
 * level text, and a level-up notice already written, redone with it.
 */
#include "src/progression/experience/experienceLevelLanguageChecker.h"

#include "engine/ui/text.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"

void experienceLevelLanguageChecker::applyPrefix() {
    playerExperienceSystem* system = experience.get();
    if (!system) return;
    // Kept because the next statement overwrites it, and the notice is recognised by its old
    // prefix: with "LV " before, "LV 3" keeps its "3" and gets the new prefix in front.
    const std::string before = system->extraTextOnNewLevelNumber;
    system->extraTextOnLevelNumber = system->extraTextOnNewLevelNumber =
        QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue(prefixKey);
    system->updateExperienceInfo();
    // A level-up notice written in the language before is written again in this one.
    if (engine::Text* notice = system->levelUpText.get();
        notice && !before.empty() && notice->text.starts_with(before))
        notice->text = system->extraTextOnNewLevelNumber + notice->text.substr(before.size());
}

void experienceLevelLanguageChecker::updateLanguageOnElement(const std::string&) {
    applyPrefix();
}
