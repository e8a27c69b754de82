// A bank of named categories of sounds, one of which is played at random on request.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class simpleSoundSystem : public engine::Behaviour {
  public:
    struct soundInfo {
        // Not used for lookup.
        std::string Name;
        Ref<AudioClip> soundClip;
        Trelvik::Audio::AudioElement soundClipAudioElement;
    };
    struct soundCategoryInfo {
        std::string categoryName;
        std::vector<soundInfo> soundInfoList;
    };

    bool soundsEnabled = true;
    std::vector<soundCategoryInfo> soundCategoryInfoList;
    Ref<AudioSource> mainAudioSource;

    void start() override;

    void InitializeAudioElements();
    void playRandomSound();
    // Not gated by `soundsEnabled`.
    void playRandomSoundFromCategoryByName(const std::string& categoryName);

    const engine::MessageTable* messageTable() const override;

  private:
    void playRandomSoundOfCategory(soundCategoryInfo& category);
};
