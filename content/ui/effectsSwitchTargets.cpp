#include "content/ui/effectsSwitchTargets.h"

#include <vector>

#include "engine/core/objectQueries.h"
#include "engine/render/particleSystemRenderer.h"
#include "src/camera/effects/cameraEffectSystem.h"
#include "src/mobile/settings/MobileEffectsToggler.h"

namespace content {

void EffectsSwitchTargets::lateUpdate() {
    const MobileEffectsToggler* toggler = effects.get();
    const bool off = toggler && !toggler->settings.effectsEnabled;
    if (off) {
        hiding = true;
        hideNew();
    } else if (hiding) {
        hiding = false;
        showAgain();
    }
}

// Only what is drawn now is taken: what a level keeps hidden of its own stays hidden after.
void EffectsSwitchTargets::hideNew() {
    // The bursts that ended while hidden are gone from the list.
    std::erase_if(hiddenParticles, [](const auto& particles) { return !particles; });
    for (cameraEffectSystem* view : engine::findObjectsOfType<cameraEffectSystem>(true))
        if (view->renderEffectActive) {
            view->renderEffectActive = false;
            hiddenViews.emplace_back(view);
        }
    for (engine::ParticleSystemRenderer* particles :
         engine::findObjectsOfType<engine::ParticleSystemRenderer>(true))
        if (particles->enabled()) {
            particles->setEnabled(false);
            hiddenParticles.emplace_back(particles);
        }
}

void EffectsSwitchTargets::showAgain() {
    for (const engine::Ref<cameraEffectSystem>& view : hiddenViews)
        if (view) view->renderEffectActive = true;
    for (const engine::Ref<engine::ParticleSystemRenderer>& particles : hiddenParticles)
        if (particles) particles->setEnabled(true);
    hiddenViews.clear();
    hiddenParticles.clear();
}

}  // namespace content
