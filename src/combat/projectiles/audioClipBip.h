// A repeating beep that gets faster and higher while it runs: the countdown of a projectile that
// explodes after a delay, or of a vehicle's self-destruction.
#pragma once

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class audioClipBip : public engine::Behaviour {
  public:
    float playTime = 0;
    float playRate = 0;
    float increasePitchSpeed = 0;
    float increasePlayRateSpeed = 0;
    bool playBipAtStart = true;
    bool playBipOnEnable = false;
    Ref<AudioClip> soundClip;
    Trelvik::Audio::AudioElement soundClipAudioElement;
    bool showDebugPrint = false;

    // Run-time state.
    float lastTimePlayed = 0;
    float totalTimePlayed = 0;
    bool audioPlayed = false;
    bool bipActivated = false;
    float originalPlayRate = 0;
    Ref<AudioSource> mainAudioSource;
    bool initialized = false;
    // Beeps played since the component was created (for inspection).
    int bipsPlayed = 0;

    void increasePlayTime(float extraTime);
    void disableBip();
    void intializeBip();
    void resetBip();

    void start() override;
    void onEnable() override;
    void fixedUpdate() override;
};
