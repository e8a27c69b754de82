// Stops (and clears) a particle effect on the object's first frame.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class ParticleSystem;
}

class stopParticlesAtStart : public engine::Behaviour {
  public:
    bool disableParticlesAtStartEnabled = true;
    bool checkIfParticlesComponentAssigned = true;
    bool clearParticlesEnabled = true;
    Ref<engine::ParticleSystem> mainParticleSystem;

    void start() override;
};
