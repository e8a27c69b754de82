/*
 * Both the name and the action come from one entry; with no entry for the language, or no device,
 * nothing is changed.
 */
#include "src/ui/localization/languageElementDeviceChecker.h"

#include "src/devices/deviceStringAction.h"

void languageElementDeviceChecker::updateLanguageOnElement(const std::string& currentLanguage) {
    const UIElementLanguageInfo* info = languageInfo(currentLanguage);
    deviceStringAction* device = mainDeviceStringAction.get();
    if (!info || !device) return;
    device->deviceName = info->textContent;
    device->setDeviceAction(info->extraTextContent);
}
