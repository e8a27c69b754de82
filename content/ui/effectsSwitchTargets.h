// What the phone's effects switch turns off in every level: the full-screen camera effects
// (the effect stays chosen and on, it is just not drawn) and the particles, those the level has
// and those made while the switch is off (a shot's spark, an impact's burst, an explosion),
// which go on running and ending as made but are not drawn. Switched on again, everything it
// hid is drawn again.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class MobileEffectsToggler;
class cameraEffectSystem;
namespace engine {
class ParticleSystemRenderer;
}

namespace content {

class EffectsSwitchTargets : public engine::Behaviour {
  public:
    engine::Ref<MobileEffectsToggler> effects;

    // Late: the particles made in this frame's update are hidden before it is drawn.
    void lateUpdate() override;

  private:
    bool hiding = false;
    std::vector<engine::Ref<cameraEffectSystem>> hiddenViews;
    std::vector<engine::Ref<engine::ParticleSystemRenderer>> hiddenParticles;

    void hideNew();
    void showAgain();
};

}  // namespace content
