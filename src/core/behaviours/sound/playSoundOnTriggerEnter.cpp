/*
 * Plays one element at a time, using `playingSound` as a lock. `playSound` sets it, and `update`
 * clears it once the polled source has stopped.
 */
#include "src/core/behaviours/sound/playSoundOnTriggerEnter.h"

#include <algorithm>

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/core/audio/AudioPlayer.h"

void playSoundOnTriggerEnter::start() {
    InitializeAudioElements();
}

// An unset clip or source leaves the element's own value in place.
void playSoundOnTriggerEnter::InitializeAudioElements() {
    if (soundToPlay) soundToPlayAudioElement.clip = soundToPlay;
    if (mainAudioSource) soundToPlayAudioElement.audioSource = mainAudioSource;
}

void playSoundOnTriggerEnter::update() {
    // Without a source to poll, a play counts as over at the next frame.
    if (playingSound && !(mainAudioSource && mainAudioSource->isPlaying())) playingSound = false;
}

void playSoundOnTriggerEnter::onTriggerEnter(Collider& other) {
    // With `useEventTriggerSystem` set, entering the trigger does nothing and the sound is left to
    // calls of `playSound`.
    if (useEventTriggerSystem || playingSound) return;
    const std::string& tag = other.sceneObject().tag();
    // Tags must match exactly, and an empty list lets no object through.
    if (std::find(tagListToCheck.begin(), tagListToCheck.end(), tag) != tagListToCheck.end())
        playSound();
}

void playSoundOnTriggerEnter::playSound() {
    // Repeated here because a message call does not pass through `onTriggerEnter`.
    if (playingSound) return;
    Trelvik::Audio::AudioPlayer::PlayOneShot(&soundToPlayAudioElement, &sceneObject(), 1);
    playingSound = true;
}

const engine::MessageTable* playSoundOnTriggerEnter::messageTable() const {
    using P = playSoundOnTriggerEnter;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("InitializeAudioElements", &P::InitializeAudioElements)
            .add("playSound", &P::playSound);
    return &table;
}
