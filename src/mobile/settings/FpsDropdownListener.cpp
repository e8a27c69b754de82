/*
 * Refills the drop-down while the locker's listener is detached, so the rebuild is not taken for a
 * player's choice, then sets the index silently and attaches the listener again. That order
 * matters in both `start` and the language change. Without a locker the labels are still filled
 * in, but no stored index is restored.
 */
#include "src/mobile/settings/FpsDropdownListener.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/ui/dropdown.h"
#include "src/mobile/settings/MobileFpsLocker.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"

namespace {

// The position is the index that is stored and shown: 0 for "Off", 3 for "120". The clamp in
// `SyncDropdownValue` relies on there being four.
constexpr const char* kLabelKeys[] = {"Off", "60", "90", "120"};

}  // namespace

void FpsDropdownListener::rebuildOptions() {
    engine::Dropdown& list = *_dropdown;
    list.clearOptions();
    std::vector<std::string> labels;
    for (const char* key : kLabelKeys)
        labels.push_back(QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue(key));
    list.addOptions(labels);
}

void FpsDropdownListener::start() {
    _dropdown = sceneObject().getComponent<engine::Dropdown>();
    if (!_dropdown) return;
    MobileFpsLocker* locker = MobileFpsLocker::Instance();
    if (locker) locker->DetachListenerPublic();
    rebuildOptions();
    if (locker) {
        _dropdown->setValueWithoutNotify(locker->GetSavedIndex());
        _dropdown->refreshShownValue();
        locker->AttachListenerPublic();
    }
}

void FpsDropdownListener::updateLanguageOnElement(const std::string& currentLanguage) {
    (void)currentLanguage;
    if (!_dropdown) return;
    // Read before the options are cleared, so the selection survives the rebuild.
    const int shown = _dropdown->value();
    MobileFpsLocker* locker = MobileFpsLocker::Instance();
    if (locker) locker->DetachListenerPublic();
    rebuildOptions();
    _dropdown->setValueWithoutNotify(shown);
    _dropdown->refreshShownValue();
    if (locker) locker->AttachListenerPublic();
}

void FpsDropdownListener::SyncDropdownValue(int index) {
    if (_dropdown) _dropdown->setValueWithoutNotify(std::clamp(index, 0, 3));
}
