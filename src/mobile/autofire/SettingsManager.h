// The auto-fire switch: one value between 0 and 1 (above 0 is on), shown as a scrollbar in the
// settings menu and kept in "settings.json" in the persistent data folder. A change is written
// half a second of game time after the last one, and at once when the application pauses, loses
// focus, quits or the manager goes. Every change is broadcast to the auto-fire component; an
// optional object (a manual fire button) shows only while auto-fire is off.
//
// A scene singleton: the first manager wins.
#pragma once

#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "src/mobile/autofire/SettingsData.h"
#include "src/prelude.h"

namespace engine {
class Scrollbar;
}

namespace AutoAimSystem {

class SettingsManager : public engine::Behaviour {
  public:
    static inline const char* const SETTINGS_FILE_NAME = "settings.json";
    static constexpr float SAVE_DELAY = 0.5f;

    Ref<engine::Scrollbar> autoFireScrollbar;
    Ref<SceneObject> objectToToggle;
    bool debugMode = false;

    static inline engine::Event<float> OnAutoFireChanged;
    static inline engine::Ref<SettingsManager> instance;

    float GetAutoFireValue() const { return settingsData ? settingsData->autoFireValue : 0; }
    void SetAutoFireValue(float value);
    void ResetAutoFire() { SetAutoFireValue(0); }
    bool dirty() const { return isDirty; }
    static std::string settingsPath();

    void awake() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;
    void onDestroy() override;
    const engine::MessageTable* messageTable() const override;

  private:
    void LoadSettings();
    void SaveSettings();
    void OnValueChanged(float value);
    void UpdateToggleObject();
    void Log(const std::string& message) const;

    std::optional<SettingsData> settingsData;
    bool isDirty = false;
    float lastChangeTime = 0;
    bool duplicate_ = false;
    engine::ListenerToken scrollbarListener_;
};

}  // namespace AutoAimSystem
