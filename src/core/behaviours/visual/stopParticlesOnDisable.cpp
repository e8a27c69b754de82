#include "src/core/behaviours/visual/stopParticlesOnDisable.h"

#include "engine/core/sceneObject.h"
#include "engine/render/particleSystem.h"

void stopParticlesOnDisable::onDisable() {
    if (!disableParticlesOnDisableEnabled) return;
    // The effect is looked for once; it is found on the object while it is still active.
    if (!mainParticleSystemLocated) {
        if (!mainParticleSystem)
            mainParticleSystem = sceneObject().getComponentInChildren<engine::ParticleSystem>(true);
        mainParticleSystemLocated = true;
    }
    engine::ParticleSystem* effect = mainParticleSystem.get();
    if (!effect) return;
    effect->stop(true);
    if (clearParticlesEnabled) effect->clear(true);
}
