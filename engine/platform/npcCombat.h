// The NPC AI package's combat component: an NPC fights a target and, while fighting, moves its
// navigation agent where the fight takes it (the package writes the agent's destination, which
// the game's movers must restore afterwards). The end of a fight is announced once per fight.
// The destination goes through `onDestinationChanged` so this package needs no navigation code:
// the NPC's mover binds it to its agent.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Transform;

class NpcCombat : public Behaviour {
  public:
    Event<> onCombatEnded;
    Event<Vector3> onDestinationChanged;
    Event<Ref<Transform>> onCombatStarted;

    void beginCombat(Transform* target);
    // Moves the fight (the package's agent steering); ignored outside a fight.
    void chase(const Vector3& destination);
    void endCombat();
    bool inCombat() const { return inCombat_; }
    Transform* target() const { return target_.get(); }

    // A fight ends with the NPC's deactivation; the end is announced.
    void onDisable() override { endCombat(); }

  private:
    bool inCombat_ = false;
    Ref<Transform> target_;
};

}  // namespace engine
