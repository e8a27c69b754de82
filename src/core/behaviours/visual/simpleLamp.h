// A lamp used as a device: once placed, each use clicks and toggles its light.
#pragma once

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class simpleLamp : public engine::Behaviour {
  public:
    Ref<SceneObject> lampLight;
    bool hasLamp = false;
    Ref<AudioClip> switchSound;
    Trelvik::Audio::AudioElement switchAudioElement;
    Ref<AudioSource> audioSource;

    void start() override;
    void lampPlaced() { hasLamp = true; }
    void activateDevice();

    const engine::MessageTable* messageTable() const override;
};
