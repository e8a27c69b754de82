/*
 * Halts one particle effect at start, searching the object and its children when none was assigned
 * and the search is allowed.
 */
#include "src/core/behaviours/visual/stopParticlesAtStart.h"

#include "engine/core/sceneObject.h"
#include "engine/render/particleSystem.h"

void stopParticlesAtStart::start() {
    if (!disableParticlesAtStartEnabled) return;
    if (checkIfParticlesComponentAssigned && !mainParticleSystem)
        mainParticleSystem = sceneObject().getComponentInChildren<engine::ParticleSystem>();
    engine::ParticleSystem* effect = mainParticleSystem.get();
    if (!effect) return;
    // Stopping precedes clearing, so no new particles are emitted after the wipe.
    effect->stop(true);
    if (clearParticlesEnabled) effect->clear(true);
}
