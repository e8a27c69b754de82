/*
 * Loads the stored switch in awake, or derives it from the device's memory, and pushes it into the
 * quality settings and the scrollbar. awake has to come first, because it builds the path that
 * load and save use and finds the scrollbar. start and the scene-loaded handler both restart one
 * delayed task that ends in updateUIAndShadows. A change by the player updates the record, passes
 * through that same function and is then written to the file.
 */
#include "src/mobile/settings/MobileShadowDisabler.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/jsonRecord.h"
#include "engine/platform/systemInfo.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/scrollbar.h"
#include "src/ui/options/playerOptionsEditorSystem.h"

namespace {

// A value outside the three cases falls through to "?", so the log line still has text.
const char* shadowName(engine::ShadowQuality q) {
    switch (q) {
        case engine::ShadowQuality::Disable:
            return "Disable";
        case engine::ShadowQuality::HardOnly:
            return "HardOnly";
        case engine::ShadowQuality::All:
            return "All";
    }
    return "?";
}

const char* trueFalse(bool v) {
    return v ? "True" : "False";
}

}  // namespace

void MobileShadowDisabler::log(const std::string& line) const {
    if (debugMode) engine::Debug::log(line);
}

// The factor is 1/1024: a reported size of 4096 becomes 4.0, and 3800 becomes about 3.71.
float MobileShadowDisabler::memoryGB() {
    return static_cast<float>(engine::SystemInfo::systemMemorySize()) * 0.0009765625f;
}

// Exactly the threshold does not count as low-end, which matches the >= test in load.
bool MobileShadowDisabler::IsLowEndDevice() const {
    return memoryGB() < androidRamThresholdGB;
}

void MobileShadowDisabler::awake() {
    savePath = engine::Files::join(engine::Application::persistentDataPath(), FILE_NAME);
    load();
    findScrollbar();
}

void MobileShadowDisabler::load() {
    bool read = false;
    if (engine::Files::exists(savePath)) {
        const std::optional<std::string> text = engine::Files::readAll(savePath);
        // Parsing goes into a temporary record, so a file that fails half way leaves settings
        // untouched.
        SettingsData record;
        std::string error = "it cannot be read";
        if (text && engine::JsonRecord::readInto(record, *text, &error)) {
            settings = record;
            read = true;
            log(std::string("[Shadows] Загружено: shadows=") + trueFalse(settings.shadowsEnabled) +
                ", userChanged=" + trueFalse(settings.userHasChanged));
        } else {
            engine::Debug::logWarning("The shadow settings file " + savePath + " is damaged (" +
                                      error + "); the device's memory decides again");
        }
    }
    // From here on the defaults are saved over whatever was there, so a damaged file is replaced
    // and the next run can read a good one.
    if (read) return;
    // A first run (or a damaged file): the device's memory decides.
    settings = SettingsData{};
    // With the threshold at 4, a size of 4096 gives 4.0 and shadows on, while 3800 gives 3.71 and
    // shadows off.
    settings.shadowsEnabled = memoryGB() >= androidRamThresholdGB;
    settings.userHasChanged = false;
    save();
    log(std::string("[Shadows] Первый запуск → shadows=") + trueFalse(settings.shadowsEnabled));
}

// Tries the assigned reference, then an object with the fallback name, then the children, inactive
// ones included. It runs again after a scene load, when the earlier scrollbar may be gone.
void MobileShadowDisabler::findScrollbar() {
    engine::Scrollbar* found = shadowsScrollbar.get();
    if (!found && !fallbackName.empty())
        if (SceneObject* named = SceneObject::find(fallbackName))
            found = named->getComponent<engine::Scrollbar>();
    if (!found) found = sceneObject().getComponentInChildren<engine::Scrollbar>(true);
    // Comparing with the subscribed scrollbar keeps repeated calls from adding a second listener
    // to the same one. The old listener is removed before its token is overwritten, since removal
    // needs that token.
    if (found && found != _subscribedScrollbar.get()) {
        if (engine::Scrollbar* old = _subscribedScrollbar.get())
            old->onValueChanged.removeListener(scrollbarListener);
        scrollbarListener =
            found->onValueChanged.addListener([this](float v) { OnSliderValueChanged(v); });
        _subscribedScrollbar = found;
        log("[Shadows] Scrollbar подключён");
    }
    shadowsScrollbar = found;
}

void MobileShadowDisabler::onEnable() {
    sceneLoadedToken = engine::SceneManager::subscribeSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) {
            log("[Shadows] Scene: " + scene.name());
            findScrollbar();
            restartApplyAfterOptions();
        });
}

// The handler captures this, so it must not outlive the enabled state; onEnable subscribes afresh
// and stores a new token.
void MobileShadowDisabler::onDisable() {
    engine::SceneManager::unsubscribeSceneLoaded(sceneLoadedToken);
    sceneLoadedToken = 0;
}

void MobileShadowDisabler::start() {
    restartApplyAfterOptions();
}

// Stopping the earlier task first leaves one pending at most, so a scene load during the wait
// starts the delay over instead of applying twice.
void MobileShadowDisabler::restartApplyAfterOptions() {
    stopTask(applyCoroutine);
    applyCoroutine = startTask(applyAfterOptionsInit());
}

engine::Task MobileShadowDisabler::applyAfterOptionsInit() {
    if (optionsSystem) {
        // The wait also ends when the options reference becomes empty; otherwise the task would
        // hang if that object vanished before it initialised.
        co_await engine::waitUntil(
            [this] { return !optionsSystem || optionsSystem->valuesInitialized; });
        co_await engine::waitForSeconds(0.1f);
    } else {
        co_await engine::waitForSeconds(0.15f);
    }
    updateUIAndShadows();
    log("[Shadows] ApplyAfterOptionsInit завершён");
}

// Moves the scrollbar without notifying its listeners, and the flag makes the public setters
// return if something calls them meanwhile. Both keep an update from being taken for a player's
// change and saved.
void MobileShadowDisabler::updateUIAndShadows() {
    _isInitializing = true;
    if (engine::Scrollbar* bar = shadowsScrollbar.get())
        bar->setValueWithoutNotify(settings.shadowsEnabled ? 1.0f : 0.0f);
    engine::QualitySettings::setShadows(settings.shadowsEnabled ? engine::ShadowQuality::All
                                                                : engine::ShadowQuality::Disable);
    _isInitializing = false;
    log(std::string("[Shadows] UpdateUIAndShadows → ") +
        shadowName(engine::QualitySettings::shadows()));
}

// Does not compare with the current state, so a repeated call applies and writes again, unlike the
// scrollbar handler.
void MobileShadowDisabler::SetShadowsEnabled(bool enabled) {
    if (_isInitializing) return;
    settings.shadowsEnabled = enabled;
    settings.userHasChanged = true;
    updateUIAndShadows();
    save();
}

void MobileShadowDisabler::OnSliderValueChanged(float value) {
    if (_isInitializing) return;
    // Exactly 0.5 means off. Dragging from 0 to 0.6 switches shadows on and the update snaps the
    // handle to 1; a later move to 0.9 changes no state and returns before any write.
    const bool state = value > 0.5f;
    if (state == settings.shadowsEnabled) return;
    settings.shadowsEnabled = state;
    settings.userHasChanged = true;
    updateUIAndShadows();
    save();
}

// Restores just the quality setting; the scrollbar, the record and the file stay as they are.
void MobileShadowDisabler::ReapplyAfterQualityChange() {
    if (_isInitializing) return;
    engine::QualitySettings::setShadows(settings.shadowsEnabled ? engine::ShadowQuality::All
                                                                : engine::ShadowQuality::Disable);
    log(std::string("[Shadows] ReapplyAfterQualityChange → ") +
        shadowName(engine::QualitySettings::shadows()));
}

void MobileShadowDisabler::save() {
    std::string error;
    // The write is attempted only once the folder exists. A failure of either step leaves the
    // state in memory in force and is reported in debug mode only.
    if (!engine::Files::ensureFolder(engine::Application::persistentDataPath(), &error) ||
        !engine::Files::writeAtomic(savePath, engine::JsonRecord::write(settings), &error))
        if (debugMode) engine::Debug::logWarning("[Shadows] Ошибка сохранения: " + error);
}

void MobileShadowDisabler::onApplicationQuit() {
    save();
}

const engine::MessageTable* MobileShadowDisabler::messageTable() const {
    // Built once, on the first call, from a copy of the base table, so the base class's messages
    // stay reachable.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("SetShadowsEnabled", &MobileShadowDisabler::SetShadowsEnabled)
            .add("OnSliderValueChanged", &MobileShadowDisabler::OnSliderValueChanged);
    return &table;
}
