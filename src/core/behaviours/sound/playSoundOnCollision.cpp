/*
 * Links an audio source to an audio element holder at start, then plays the holder's element on
 * each collision that passes the speed test. A call to `playSound` by message skips that test.
 */
#include "src/core/behaviours/sound/playSoundOnCollision.h"

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collision.h"
#include "src/core/audio/AudioElementHolder.h"
#include "src/core/audio/AudioPlayer.h"

void playSoundOnCollision::start() {
    InitializeAudioElements();
}

void playSoundOnCollision::InitializeAudioElements() {
    // References already assigned are kept, and the object's own components only fill the gaps.
    // The holder's element takes the source only when both exist, otherwise it keeps its own.
    if (!mainAudioSource) mainAudioSource = sceneObject().getComponent<AudioSource>();
    if (!audioElementHolder)
        audioElementHolder = sceneObject().getComponent<Trelvik::Audio::AudioElementHolder>();
    if (mainAudioSource && audioElementHolder)
        audioElementHolder->audioElement.audioSource = mainAudioSource;
}

void playSoundOnCollision::onCollisionEnter(const engine::Collision& collision) {
    // An impact exactly at the threshold stays silent.
    if (useMinSpeedForSound && !(collision.relativeVelocity.magnitude() > minSpeedForSound)) return;
    playSound();
}

void playSoundOnCollision::playSound() {
    // Without a holder the request is silently dropped.
    if (Trelvik::Audio::AudioElementHolder* holder = audioElementHolder.get())
        Trelvik::Audio::AudioPlayer::Play(&holder->audioElement, &sceneObject());
}

const engine::MessageTable* playSoundOnCollision::messageTable() const {
    using P = playSoundOnCollision;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("InitializeAudioElements", &P::InitializeAudioElements)
            .add("playSound", &P::playSound);
    return &table;
}
