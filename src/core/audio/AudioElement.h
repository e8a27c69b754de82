// One sound of a sound-making component: its clip, the source that plays it and how it is played.
// The owner usually sets the clip and the source during its start-up; when the source is left
// unset, the player takes the audio source of the object it plays for, once, and keeps it.
#pragma once

#include <string>

#include "src/core/audio/AudioPlayMethod.h"
#include "src/prelude.h"

namespace Trelvik::Audio {

struct AudioElement {
    AudioPlayMethod audioPlayMethod = AudioPlayMethod::EngineAudio;
    // Names for the external player; the game itself never reads them.
    std::string audioEventName;
    Ref<AudioClip> clip;
    std::string audioSourceName;
    Ref<AudioSource> audioSource;
    // Set once a source is known and never cleared: later changes of `audioSource` by the owner
    // still take effect, and a source found on the object stays the element's source.
    bool audioSourceAssigned = false;
};

}  // namespace Trelvik::Audio
