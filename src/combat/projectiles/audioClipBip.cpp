/*
 * Plays a clip repeatedly from the physics step, raising the pitch and shortening the wait each
 * time, until the play time is over. Start, enable and increasePlayTime can each lead to
 * intializeBip, which restores the first rhythm through resetBip before a new countdown.
 */
#include "src/combat/projectiles/audioClipBip.h"

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/core/audio/AudioPlayer.h"

void audioClipBip::start() {
    if (playBipAtStart) intializeBip();
}

void audioClipBip::onEnable() {
    if (playBipOnEnable) intializeBip();
}

void audioClipBip::intializeBip() {
    if (showDebugPrint) Debug::log("Initialize bip");
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    soundClipAudioElement.audioSource = mainAudioSource;
    soundClipAudioElement.clip = soundClip;
    // Saved once, before fixedUpdate shortens playRate; saving it on a later call would keep the
    // shortened value.
    if (originalPlayRate == 0) originalPlayRate = playRate;
    resetBip();
    initialized = true;
}

void audioClipBip::resetBip() {
    playRate = originalPlayRate;
    audioPlayed = false;
    totalTimePlayed = engine::Time::time();
    bipActivated = false;
    if (AudioSource* source = mainAudioSource.get()) source->setPitch(1);
}

void audioClipBip::increasePlayTime(float extraTime) {
    if (showDebugPrint) Debug::log("Activate bip");
    if (!(initialized && playBipOnEnable)) intializeBip();
    totalTimePlayed = engine::Time::time();
    playTime = extraTime;
    bipActivated = true;
}

void audioClipBip::disableBip() {
    bipActivated = false;
    if (AudioSource* source = mainAudioSource.get()) source->setPitch(1);
    lastTimePlayed = 0;
    playRate = originalPlayRate;
}

void audioClipBip::fixedUpdate() {
    if (audioPlayed) return;
    if (!bipActivated && !playBipAtStart && !playBipOnEnable) return;
    const float now = engine::Time::time();
    if (now <= lastTimePlayed + playRate) return;
    if (AudioSource* source = mainAudioSource.get())
        source->setPitch(source->pitch() + increasePitchSpeed);
    Trelvik::Audio::AudioPlayer::PlayOneShot(&soundClipAudioElement, &sceneObject(), 1);
    ++bipsPlayed;
    lastTimePlayed = now;
    playRate -= increasePlayRateSpeed;
    // From 0.5 with a step of 0.2 the wait becomes 0.3, then 0.1, then -0.1, which is replaced by
    // 0.1.
    if (playRate <= 0) playRate = 0.1f;
    // Tested after the clip was played, so the last beep falls just past the end of playTime.
    if (now > totalTimePlayed + playTime) audioPlayed = true;
}
