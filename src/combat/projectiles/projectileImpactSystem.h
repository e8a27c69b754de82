// The impact sound of a projectile: moved to the impact point, plays the sound and then removes
// itself after the sound's length (returned to its pool when it came from one).
#pragma once

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class destroyGameObject;

class projectileImpactSystem : public engine::Behaviour {
  public:
    Ref<AudioSource> mainAudioSource;
    Ref<destroyGameObject> mainDestroyGameObject;

    void activateImpactElements(Vector3 position, Trelvik::Audio::AudioElement& sound);
    void setSendObjectToPoolSystemToDisableState(bool state);
    void changeDestroyForSetActiveFunction(bool state);
};
