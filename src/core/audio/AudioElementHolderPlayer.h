// Plays the element of a holder elsewhere in the scene, for the holder's object (not its own):
// scene data on one object can sound a holder placed on another.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace Trelvik::Audio {

class AudioElementHolder;

class AudioElementHolderPlayer : public engine::Behaviour {
  public:
    Ref<AudioElementHolder> audioElementHolder;

    void Play();
    void PlayOneShot(float volumeScale);
    // Volume scale 1.
    void PlayOneShot();
    void Stop();
    void Pause();
    void UnPause();

    // As on the holder: "PlayOneShot" by name is the form without an argument.
    const engine::MessageTable* messageTable() const override;
};

}  // namespace Trelvik::Audio
