// The phone's master volume: a linear slider position stored in "volumeSettings.json", bent by a
// perceptual curve, scaled per platform and applied to the listener (or a mixer parameter in
// decibels). The record is read once per run and shared by every level's instance; a change is
// written half a second after the slider stops, and at a pause or quit.
#pragma once

#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "engine/math/animationCurve.h"
#include "src/mobile/settings/VolumeSettingsData.h"
#include "src/prelude.h"

class playerOptionsEditorSystem;
namespace engine {
class AudioMixer;
class Slider;
class Task;
}  // namespace engine

class MobileGlobalVolume : public engine::Behaviour {
  public:
    enum class Platform { Unknown = 0, Android = 1, iOS = 2, PC = 3 };
    static constexpr float SAVE_DELAY = 0.5f;
    static constexpr const char* FILE_NAME = "volumeSettings.json";

    Ref<engine::Slider> volumeSlider;
    std::string sliderNameFallback = "VolumeSlider";
    Ref<engine::AudioMixer> masterMixer;
    std::string mixerParameterName = "MasterVolume";
    bool useAudioMixer = false;
    float defaultStartVolume = 0.3f;
    float safeMaxVolume = 1;
    bool limitMaxVolumeByDefault = false;
    engine::AnimationCurve volumeCurve = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
    bool useVolumeCurve = false;
    float mobilePerceptualExponent = 2.8f;
    float androidVolumeMultiplier = 0.4f;
    float iosVolumeMultiplier = 0.6f;
    float pcVolumeMultiplier = 1;
    bool integrateWithOptionsSystem = true;
    Ref<playerOptionsEditorSystem> optionsSystem;
    bool debugMode = false;

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    // The options menu's volume entry.
    void SetVolumeFromSettings(float newValue) { SetVolumeFromOptionsSystem(newValue); }
    void SetVolumeFromOptionsSystem(float sliderValue);
    // The slider's own handler, when the options menu does not drive the volume.
    void OnSliderValueChanged(float value);
    float GetCurrentVolume() const;
    // Forgets the shared record: the next instance reads the file again.
    static void ResetSettingsCache();

    // The curved value of a slider position, and what the listener or mixer last received.
    float ApplyVolumeCurve(float x) const;
    static float lastApplied();
    static Platform currentPlatformValue();
    static const std::optional<VolumeSettingsData>& sharedRecord();
    bool isDirty() const { return settingsDirty; }

    const engine::MessageTable* messageTable() const override;

  private:
    bool settingsDirty = false;
    engine::TaskHandle pendingSave;
    engine::ListenerToken sliderListener;

    float CurrentMaxVolume() const;
    float PlatformMultiplier() const;
    void ApplyVolume(float position);
    void ApplyVolumeImmediate(float position);
    void ScheduleSave();
    engine::Task delayedSave();
    void SaveSettings();
    void LoadSettings();
    void SetDefaults();
    void FindAndSetupSlider();
    engine::Task synchroniseSlider();
    void log(const std::string& line) const;
};
