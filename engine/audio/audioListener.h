// The ears of the scene, usually on the main camera. One enabled listener is expected; with more
// the audio system warns once and uses the first. The global volume and pause belong to the
// running engine's audio system, so each engine (each test) starts at volume 1, unpaused.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
  public:
    // 0..1, applied to every source except those with ignoreListenerVolume.
    static float volume();
    static void setVolume(float volume);
    // While paused no source advances or sounds, except those with ignoreListenerPause.
    static bool pause();
    static void setPause(bool paused);

    // The listener sources are heard by: the first enabled one, or null.
    static AudioListener* active();

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
