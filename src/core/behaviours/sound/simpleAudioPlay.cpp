/*
 * Plays the assigned source once at start, or logs a warning if there is none.
 */
#include "src/core/behaviours/sound/simpleAudioPlay.h"

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"

void simpleAudioPlay::start() {
    if (AudioSource* source = mainAudioSource.get()) {
        source->play();
    } else {
        engine::Debug::logWarning("WARNING: the audio source to play is not assigned", this);
    }
}
