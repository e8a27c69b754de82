// The NPC AI package's view of a player character: the package's NPCs call these to hurt the
// player and to read what it is doing. The game derives a bridge from it on its characters.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class Transform;

class NpcPlayerBridge : public Behaviour {
  public:
    // The package's first-frame hook for the bridge.
    virtual void onBridgeStart() {}
    virtual void damage(int amount, Transform* attacker) {}
    virtual bool isAttacking() const { return false; }
    virtual bool isBlocking() const { return false; }
    virtual bool isDodging() const { return false; }
    virtual void stun(float seconds) {}

    void start() override { onBridgeStart(); }
};

}  // namespace engine
