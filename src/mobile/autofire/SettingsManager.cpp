/*
 * Loads the stored value in awake, puts it into the scrollbar silently and broadcasts it once, so
 * listeners start from the saved state. From then on changes arrive through the scrollbar: its
 * notification reaches OnValueChanged, which updates the record, marks it dirty and broadcasts,
 * and update writes it once the value has rested. The dirty flag is the only link between changing
 * and saving, so the pause, focus, quit and destroy hooks just test it and save early.
 */
#include "src/mobile/autofire/SettingsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/jsonRecord.h"
#include "engine/ui/scrollbar.h"

namespace AutoAimSystem {

namespace {

// %g keeps the log short: 0.5 prints as "0.5" and 1 as "1", without trailing zeros.
std::string number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

std::string SettingsManager::settingsPath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / SETTINGS_FILE_NAME)
        .string();
}

void SettingsManager::Log(const std::string& message) const {
    if (debugMode) engine::Debug::log(message, this);
}

void SettingsManager::awake() {
    if (instance && instance.get() != this) {
        // Set before the destroy call, because onDestroy reads it to leave the winning manager's
        // instance and file alone.
        duplicate_ = true;
        engine::Object::destroy(this);
        return;
    }
    instance = this;
    const std::string name = sceneObject().name();
    if (!autoFireScrollbar) {
        engine::Debug::logError("SettingsManager [" + name + "]: autoFireScrollbar не привязан!",
                                this);
        // There is no return here: loading and the first broadcast still run, so listeners get the
        // stored value even without a scrollbar.
        setEnabled(false);
    }
    if (!objectToToggle && debugMode)
        engine::Debug::logWarning("SettingsManager [" + name + "]: objectToToggle не привязан.",
                                  this);
    LoadSettings();
    if (engine::Scrollbar* bar = autoFireScrollbar.get()) {
        // Set without notification and before the listener is added, so loading does not count as
        // a change to be saved.
        bar->setValueWithoutNotify(settingsData->autoFireValue);
        scrollbarListener_ =
            bar->onValueChanged.addListener([this](float v) { OnValueChanged(v); });
    }
    UpdateToggleObject();
    isDirty = false;
    OnAutoFireChanged.invoke(settingsData->autoFireValue);
    Log("SettingsManager: Инициализирован. autoFireValue = " + number(settingsData->autoFireValue));
}

void SettingsManager::LoadSettings() {
    const std::string path = settingsPath();
    settingsData.reset();
    if (engine::Files::exists(path)) {
        std::string error;
        std::optional<std::string> text = engine::Files::readAll(path, &error);
        if (text) {
            SettingsData read;
            // Parsed into a local record first, so a read that fails halfway leaves no partial
            // values in settingsData.
            if (engine::JsonRecord::readInto(read, *text, &error)) settingsData = read;
        }
        if (settingsData)
            Log("SettingsManager: Настройки загружены. autoFireValue = " +
                number(settingsData->autoFireValue));
        else
            engine::Debug::logError("SettingsManager: Ошибка загрузки настроек — " + error, this);
    } else {
        Log("SettingsManager: Файл настроек не найден, используются значения по умолчанию.");
    }
    // From here on the record exists, which OnValueChanged and SaveSettings rely on when they
    // dereference it unchecked. A missing or unreadable file gives the default 1, auto-fire on.
    if (!settingsData) settingsData = SettingsData{};
}

void SettingsManager::SaveSettings() {
    const std::string path = settingsPath();
    std::string error;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!engine::Files::ensureFolder(folder, &error) ||
        !engine::Files::writeAtomic(path, engine::JsonRecord::write(*settingsData), &error)) {
        // Still dirty: the next frame tries again.
        engine::Debug::logError("SettingsManager: Ошибка сохранения настроек — " + error, this);
        return;
    }
    isDirty = false;
    Log("SettingsManager: Настройки сохранены → " + path);
}

// Stores nothing itself and does nothing without a scrollbar. A request for 1.7 becomes 1, and is
// dropped if the bar already stands at 1.
void SettingsManager::SetAutoFireValue(float value) {
    engine::Scrollbar* bar = autoFireScrollbar.get();
    if (!bar) return;
    value = std::clamp(value, 0.0f, 1.0f);
    // The scrollbar's notification runs the change handler.
    if (std::fabs(bar->value() - value) > 1e-6f) bar->setValue(value);
}

void SettingsManager::OnValueChanged(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    settingsData->autoFireValue = value;
    isDirty = true;
    // Each change restarts the delay: with changes at 10.0 s and 10.3 s, the write comes in the
    // first update from 10.8 s on.
    lastChangeTime = engine::Time::time();
    OnAutoFireChanged.invoke(value);
    UpdateToggleObject();
    Log("SettingsManager: autoFireValue изменён → " + number(value));
}

void SettingsManager::UpdateToggleObject() {
    SceneObject* o = objectToToggle.get();
    if (!o) return;
    const bool show = GetAutoFireValue() <= 0;
    if (o->activeSelf() != show) o->setActive(show);
}

void SettingsManager::update() {
    if (isDirty && engine::Time::time() - lastChangeTime >= SAVE_DELAY) SaveSettings();
}

void SettingsManager::onApplicationPause(bool paused) {
    if (paused && isDirty) SaveSettings();
}

void SettingsManager::onApplicationFocus(bool focused) {
    if (!focused && isDirty) SaveSettings();
}

void SettingsManager::onApplicationQuit() {
    if (isDirty) SaveSettings();
}

void SettingsManager::onDestroy() {
    if (engine::Scrollbar* bar = autoFireScrollbar.get())
        bar->onValueChanged.removeListener(scrollbarListener_);
    // Only the manager that owns the instance may save and clear it; the save comes first, while
    // the record is still current.
    if (duplicate_ || instance.get() != this) return;
    if (isDirty && settingsData) SaveSettings();
    instance = nullptr;
}

const engine::MessageTable* SettingsManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("SetAutoFireValue", &SettingsManager::SetAutoFireValue)
            .add("ResetAutoFire", &SettingsManager::ResetAutoFire);
    return &table;
}

}  // namespace AutoAimSystem
