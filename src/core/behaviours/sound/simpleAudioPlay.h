// Starts an audio source playing on the object's first frame.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class simpleAudioPlay : public engine::Behaviour {
  public:
    Ref<AudioSource> mainAudioSource;

    void start() override;
};
