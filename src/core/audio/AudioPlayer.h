// The player through which every sound-making component plays its audio elements. Each call
// takes the element and the scene object on whose behalf it plays (where a source is looked for
// when the element has none). A null element, the method None, a missing source or a missing
// external player make a call do nothing.
#pragma once

#include "src/prelude.h"

namespace Trelvik::Audio {

struct AudioElement;

class AudioPlayer {
  public:
    AudioPlayer() = delete;

    // Sets the element's clip on the source (when it has one) and, if the source is enabled,
    // starts it from the beginning; without a clip the source's own clip restarts.
    static void Play(AudioElement* audioElement, SceneObject* gameObject);
    // Plays the element's clip once over whatever the source plays, when the clip is set and the
    // source is enabled.
    static void PlayOneShot(AudioElement* audioElement, SceneObject* gameObject, float volumeScale);
    // These three work on a disabled source too.
    static void Stop(AudioElement* audioElement, SceneObject* gameObject);
    static void Pause(AudioElement* audioElement, SceneObject* gameObject);
    static void UnPause(AudioElement* audioElement, SceneObject* gameObject);

    // Resolves the element's source before each engine-audio call: the cached one, the one its
    // owner set, or the audio source of `gameObject` (looked up once).
    static void GetComponentAudioSourceIfNull(AudioElement* audioElement, SceneObject* gameObject);
};

}  // namespace Trelvik::Audio
