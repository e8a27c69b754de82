#include "src/progression/experience/experienceLevelLanguageChecker.h"

#include "src/progression/experience/playerExperienceSystem.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"

void experienceLevelLanguageChecker::applyPrefix() {
    playerExperienceSystem* system = experience.get();
    if (!system) return;
    system->extraTextOnLevelNumber = system->extraTextOnNewLevelNumber =
        QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue(prefixKey);
    system->updateExperienceInfo();
}

void experienceLevelLanguageChecker::updateLanguageOnElement(const std::string&) {
    applyPrefix();
}
