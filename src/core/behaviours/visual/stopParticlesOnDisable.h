// Stops (and clears) a particle effect whenever the component is disabled.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class ParticleSystem;
}

class stopParticlesOnDisable : public engine::Behaviour {
  public:
    bool disableParticlesOnDisableEnabled = true;
    bool clearParticlesEnabled = true;
    Ref<engine::ParticleSystem> mainParticleSystem;
    bool mainParticleSystemLocated = false;

    void onDisable() override;
};
