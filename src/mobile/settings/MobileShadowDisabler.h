// The phone's shadows switch, stored in "shadowSettings.json": on the first run shadows start on
// only with 4 GB of memory or more. The state is applied again after every scene load and once
// the options screen has initialised, since a quality level brings its own shadow setting.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "engine/io/jsonSchema.h"
#include "src/prelude.h"

class playerOptionsEditorSystem;
namespace engine {
class Scrollbar;
class Task;
}  // namespace engine

class MobileShadowDisabler : public engine::Behaviour {
  public:
    struct SettingsData {
        bool shadowsEnabled = true;
        // The player has changed the switch at least once (written, never read into a decision).
        bool userHasChanged = false;
        ENGINE_JSON_RECORD(SettingsData, shadowsEnabled, userHasChanged)
    };
    static constexpr const char* FILE_NAME = "shadowSettings.json";

    Ref<engine::Scrollbar> shadowsScrollbar;
    std::string fallbackName = "ShadowsScrollBar";
    Ref<playerOptionsEditorSystem> optionsSystem;
    float androidRamThresholdGB = 4;
    float iosRamThresholdGB = 3;
    bool debugMode = false;
    SettingsData settings;
    std::string savePath;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationQuit() override;

    void SetShadowsEnabled(bool enabled);
    void OnSliderValueChanged(float value);
    void ReapplyAfterQualityChange();
    void ReapplyAfterQualityChange(const std::string& ignored) { ReapplyAfterQualityChange(); }
    bool IsLowEndDevice() const;

    const engine::MessageTable* messageTable() const override;

  private:
    bool _isInitializing = false;
    Ref<engine::Scrollbar> _subscribedScrollbar;
    engine::ListenerToken scrollbarListener;
    int sceneLoadedToken = 0;
    engine::TaskHandle applyCoroutine;

    static float memoryGB();
    void load();
    void findScrollbar();
    void restartApplyAfterOptions();
    engine::Task applyAfterOptionsInit();
    void updateUIAndShadows();
    void save();
    void log(const std::string& line) const;
};
