/*
 * Wires a clip and an audio source into one audio element at start, then uses that element for the
 * click each time a placed lamp is switched.
 */
#include "src/core/behaviours/visual/simpleLamp.h"

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/core/audio/AudioPlayer.h"

void simpleLamp::start() {
    audioSource = sceneObject().getComponent<AudioSource>();
    // A missing clip or source leaves the element's own value in place.
    if (switchSound) switchAudioElement.clip = switchSound;
    if (audioSource) switchAudioElement.audioSource = audioSource;
}

void simpleLamp::activateDevice() {
    if (!hasLamp) return;
    Trelvik::Audio::AudioPlayer::PlayOneShot(&switchAudioElement, &sceneObject(), 1);
    // The click comes first and does not depend on the light, so a lamp without one still clicks.
    if (SceneObject* light = lampLight.get()) light->setActive(!light->activeSelf());
}

const engine::MessageTable* simpleLamp::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("lampPlaced", &simpleLamp::lampPlaced)
            .add("activateDevice", &simpleLamp::activateDevice);
    return &table;
}
