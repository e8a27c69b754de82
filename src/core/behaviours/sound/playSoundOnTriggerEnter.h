// Plays a sound when an object with one of the listed tags enters the trigger, never over
// itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class playSoundOnTriggerEnter : public engine::Behaviour {
  public:
    Ref<AudioClip> soundToPlay;
    Trelvik::Audio::AudioElement soundToPlayAudioElement;
    std::vector<std::string> tagListToCheck;
    bool playingSound = false;
    // Polled for the end of the play.
    Ref<AudioSource> mainAudioSource;
    bool useEventTriggerSystem = false;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    void InitializeAudioElements();
    void playSound();

    const engine::MessageTable* messageTable() const override;
};
