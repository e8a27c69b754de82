// Lets scene data play an audio element: each operation plays the held element for the
// holder's own object.
#pragma once

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace Trelvik::Audio {

class AudioElementHolder : public engine::Behaviour {
  public:
    AudioElement audioElement;

    void Play();
    void PlayOneShot(float volumeScale);
    // Volume scale 1.
    void PlayOneShot();
    void Stop();
    void Pause();
    void UnPause();

    // Scene bindings by name: "PlayOneShot" is the form without an argument (volume scale 1);
    // a binding that needs another volume binds the member with a constant.
    const engine::MessageTable* messageTable() const override;
};

}  // namespace Trelvik::Audio
