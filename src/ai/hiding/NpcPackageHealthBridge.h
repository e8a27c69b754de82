// On a character of the game: lets the NPC package's characters damage it. Their damage call
// goes to the game's damage entry for outside attackers; the package's questions about what
// the character is doing are answered no.
#pragma once

#include "engine/platform/npcPlayerBridge.h"
#include "src/prelude.h"

class NpcPackageHealthBridge : public engine::NpcPlayerBridge {
  public:
    void onBridgeStart() override {}
    void damage(int amount, Transform* attacker) override;
    bool isAttacking() const override { return false; }
    bool isBlocking() const override { return false; }
    bool isDodging() const override { return false; }
    void stun(float) override {}
};
