// Plays a sound when the object hits something, optionally only above an impact speed.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace Trelvik::Audio {
class AudioElementHolder;
}

class playSoundOnCollision : public engine::Behaviour {
  public:
    bool useMinSpeedForSound = false;
    float minSpeedForSound = 0;
    Ref<AudioSource> mainAudioSource;
    Ref<Trelvik::Audio::AudioElementHolder> audioElementHolder;

    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void InitializeAudioElements();
    void playSound();

    const engine::MessageTable* messageTable() const override;
};
