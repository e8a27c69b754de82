/*
 * Holds the frame rate at one of four caps and puts it back when something else changes it. A
 * single index, cachedFpsIndex, is the shared state: it comes from the stored preference or the
 * screen's refresh rate, the drop-down changes it, and the scene, focus, resume and once-a-second
 * paths set the cap again from it. The first locker to wake becomes the live one and survives
 * scene changes. Choices from the drop-down are ignored until the late start task has finished.
 */
#include "src/mobile/settings/MobileFpsLocker.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/io/preferences.h"
#include "engine/render/frameRate.h"
#include "engine/render/qualitySettings.h"
#include "engine/render/screen.h"
#include "engine/ui/dropdown.h"
#include "src/core/managers/gameManager.h"
#include "src/save/sections/savePlayerOptionsInfo.h"
#include "src/ui/options/playerOptionsEditorSystem.h"

namespace {

// A function-local static, so the pointer exists before its first use whatever the order of static
// initialisation.
MobileFpsLocker*& live() {
    static MobileFpsLocker* instance = nullptr;
    return instance;
}

}  // namespace

MobileFpsLocker* MobileFpsLocker::Instance() {
    return live();
}

int MobileFpsLocker::defaultIndex() const {
    using engine::Application;
    using engine::Platform;
    int index = defaultFpsIndex;
    const Platform platform = Application::platform();
    if ((platform == Platform::Android && autoDetectDefaultAndroid) ||
        (platform == Platform::IOS && autoDetectDefaultIOS)) {
        const float hz =
            static_cast<float>(engine::Screen::currentResolution().refreshRateRatio.value());
        // The highest limit is tested first. A 144 Hz screen gets index 0 (300), 120 Hz gets 3,
        // 100 Hz gets 2 (90), and anything under 90 Hz gets 1 (60).
        index = hz >= 144 ? 0 : hz >= 120 ? 3 : hz >= 90 ? 2 : 1;
    }
    return std::clamp(index, 0, 3);
}

// An unlisted rate gives defaultFpsIndex as it is, without the refresh-rate detection or the
// clamping of defaultIndex().
int MobileFpsLocker::GetIndexFromFpsValue(int fpsValue) const {
    for (size_t i = 0; i < FPS_VALUES.size(); ++i)
        if (FPS_VALUES[i] == fpsValue) return static_cast<int>(i);
    return defaultFpsIndex;
}

// The preference holds the rate, not the index: a stored 90 is found at index 2. A stored value
// that is not in the list, such as 75, is treated like no preference at all.
int MobileFpsLocker::GetSavedIndex() const {
    if (engine::Preferences::hasKey(PREFS_KEY)) {
        const int stored = engine::Preferences::getInt(PREFS_KEY);
        for (size_t i = 0; i < FPS_VALUES.size(); ++i)
            if (FPS_VALUES[i] == stored) return static_cast<int>(i);
    }
    return defaultIndex();
}

void MobileFpsLocker::applyIndex(int index) {
    // A bad index falls back to 60 here, while OnDropdownChanged() clamps first, so a choice of 7
    // becomes 3 and not 1.
    if (index < 0 || index > 3) index = 1;
    cachedFpsIndex = index;
    engine::QualitySettings::setVSyncCount(0);
    engine::FrameRate::setTargetFrameRate(FPS_VALUES[static_cast<size_t>(index)]);
    if (gameManager* game = gameManager::Instance())
        game->SetMobileFpsByValue(FPS_VALUES[static_cast<size_t>(index)]);
}

void MobileFpsLocker::OnDropdownChanged(int index) {
    if (isInitializing) return;
    index = std::clamp(index, 0, 3);
    cachedFpsIndex = index;
    applyIndex(index);
    engine::Preferences::setInt(PREFS_KEY, FPS_VALUES[static_cast<size_t>(index)]);
    engine::Preferences::save();
    UpdateQrnSystems(index);
}

// The options' own record of this drop-down has to get the new index first, because the save
// section then stores the current options. The entry is recognised by being the same drop-down
// object, not by a name.
void MobileFpsLocker::UpdateQrnSystems(int index) {
    if (auto* options = engine::findObjectOfType<playerOptionsEditorSystem>(true);
        options && fpsDropdown)
        for (playerOptionsEditorInfo::optionInfo& option : options->optionInfoList)
            if (option.useDropDown && option.dropDown.get() == fpsDropdown.get()) {
                option.currentDropDownValue = index;
                break;
            }
    if (auto* section = engine::findObjectOfType<savePlayerOptionsInfo>(true))
        section->saveQuickAutoSaveContentFromCurrentOptions();
}

void MobileFpsLocker::awake() {
    // A second locker removes its whole object and returns before it subscribes or applies
    // anything, so the first keeps its state.
    if (live() && live() != this) {
        engine::Object::destroy(&sceneObject());
        return;
    }
    live() = this;
    engine::Object::dontDestroyOnLoad(&sceneObject());
    cachedFpsIndex = GetSavedIndex();
    engine::Application::setRunInBackground(true);
    engine::Screen::setSleepTimeout(engine::SleepTimeout::NeverSleep);
    applyIndex(cachedFpsIndex);
    sceneLoadedToken = engine::SceneManager::subscribeSceneLoaded([this](auto&&...) {
        if (fpsDropdown) {
            SyncDropdownValue();
            AttachListenerPublic();
        }
        startReapply();
    });
}

void MobileFpsLocker::start() {
    // Keeps a duplicate from starting the late task if it still gets this call.
    if (live() != this) return;
    lateStartCoroutine = startTask(lateStartTask());
}

// Half a second after the start the preference is read again, so a value stored in the meantime
// replaces the one from awake(). The flag is cleared last, so that setting the drop-down here is
// not taken for the player's choice.
engine::Task MobileFpsLocker::lateStartTask() {
    co_await engine::waitForSecondsRealtime(0.5f);
    cachedFpsIndex = GetSavedIndex();
    applyIndex(cachedFpsIndex);
    if (fpsDropdown) {
        SyncDropdownValue();
        AttachListenerPublic();
    }
    isInitializing = false;
    engine::Debug::log("[MobileFpsLocker] Инициализация завершена: " +
                       std::to_string(FPS_VALUES[static_cast<size_t>(cachedFpsIndex)]) + " FPS");
}

void MobileFpsLocker::startReapply() {
    startTask(reapplyTask());
}

// Sets the cap five times, at about 0, 0.2, 0.4, 0.6 and 0.8 s, to outlast other code that changes
// it during a load or resume. The index is read on each pass, so a choice made meanwhile is
// followed, and overlapping runs agree.
engine::Task MobileFpsLocker::reapplyTask() {
    for (int pass = 0; pass < 5; ++pass) {
        applyIndex(cachedFpsIndex);
        co_await engine::waitForSecondsRealtime(0.2f);
    }
}

void MobileFpsLocker::update() {
    if (isInitializing || live() != this) return;
    const float now = engine::Time::unscaledTime();
    if (now - lastCheckTime <= CHECK_INTERVAL) return;
    lastCheckTime = now;
    const int wanted = FPS_VALUES[static_cast<size_t>(std::clamp(cachedFpsIndex, 0, 3))];
    // Writes only when a value has drifted; the game manager is not told, since the chosen cap is
    // the same.
    if (engine::QualitySettings::vSyncCount() != 0 ||
        engine::FrameRate::targetFrameRate() != wanted) {
        engine::QualitySettings::setVSyncCount(0);
        engine::FrameRate::setTargetFrameRate(wanted);
    }
}

void MobileFpsLocker::onApplicationFocus(bool focused) {
    if (focused && live() == this) startReapply();
}

void MobileFpsLocker::onApplicationPause(bool paused) {
    if (!paused && live() == this) startReapply();
}

// The listener is off while the value is set, otherwise the change would come back as a choice and
// be stored. It is attached afterwards even if it was not before.
void MobileFpsLocker::SyncDropdownValue() {
    engine::Dropdown* list = fpsDropdown.get();
    if (!list) return;
    DetachListenerPublic();
    list->setValue(cachedFpsIndex);
    AttachListenerPublic();
}

void MobileFpsLocker::AttachListenerPublic() {
    // The flag keeps repeated calls from registering the handler twice, which would save each
    // choice twice.
    if (!fpsDropdown || listenerAttached) return;
    listenerToken =
        fpsDropdown->onValueChanged.addListener([this](int i) { OnDropdownChanged(i); });
    listenerAttached = true;
}

void MobileFpsLocker::DetachListenerPublic() {
    if (!fpsDropdown || !listenerAttached) return;
    fpsDropdown->onValueChanged.removeListener(listenerToken);
    listenerAttached = false;
}

void MobileFpsLocker::onDestroy() {
    // A duplicate must not clear the pointer to the live locker, and it has no scene subscription
    // to end.
    if (live() == this) {
        engine::SceneManager::unsubscribeSceneLoaded(sceneLoadedToken);
        live() = nullptr;
    }
    DetachListenerPublic();
}
