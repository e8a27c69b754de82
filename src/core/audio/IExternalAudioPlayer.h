// The interface of an audio player that a project plugs in: a component implementing it on the
// audio manager's object receives every call of elements whose method is External, with the
// same arguments. What it does with them (and with the element's names) is its own choice.
#pragma once

#include "src/prelude.h"

namespace Trelvik::Audio {

struct AudioElement;

class IExternalAudioPlayer {
  public:
    virtual ~IExternalAudioPlayer() = default;

    virtual void Play(AudioElement* audioElement, SceneObject* gameObject) = 0;
    virtual void PlayOneShot(AudioElement* audioElement, SceneObject* gameObject,
                             float volumeScale) = 0;
    virtual void Stop(AudioElement* audioElement, SceneObject* gameObject) = 0;
    virtual void Pause(AudioElement* audioElement, SceneObject* gameObject) = 0;
    virtual void UnPause(AudioElement* audioElement, SceneObject* gameObject) = 0;
};

}  // namespace Trelvik::Audio
