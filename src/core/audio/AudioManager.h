// The scene's audio manager: it holds the external audio player (a component implementing
// IExternalAudioPlayer on the manager's object). The first manager created becomes `Instance`;
// a later one removes its own component and leaves its object alone.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace Trelvik::Audio {

class IExternalAudioPlayer;

class AudioManager : public engine::Behaviour {
  public:
    // The scene's manager, or null; reads null once that manager is destroyed.
    static AudioManager* Instance() { return instance_.get(); }
    static void Instance(AudioManager* value) { instance_ = value; }

    // Clears `Instance`. Nothing in the game calls it.
    static void Init() { instance_ = nullptr; }

    IExternalAudioPlayer* GetExternalAudioPlayer() const;

    void awake() override;

  private:
    static inline Ref<AudioManager> instance_;
};

}  // namespace Trelvik::Audio
