// The shell menus' music and effects volumes: two sliders, kept in the preferences store and
// applied to the audio mixer in decibels.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class AudioMixer;
class Slider;
}  // namespace engine

class AudioManager : public engine::Behaviour {
  public:
    static constexpr const char* MUSIC_KEY = "musicVolume";
    static constexpr const char* SFX_KEY = "sfxVolume";

    Ref<engine::AudioMixer> audioMixer;
    Ref<engine::Slider> musicSlider;
    Ref<engine::Slider> sfxSlider;
    float lastMusicVolume = 1;
    float lastSfxVolume = 1;

    void start() override;
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    void ApplyMusicVolume(float volume);
    void ApplySfxVolume(float volume);
    // 80 * min(1, sqrt(v)) - 80: 1 gives 0 dB, 0.25 gives -40 dB, 0 gives -80 dB.
    static float VolumeToDb(float volume);

    const engine::MessageTable* messageTable() const override;
};
