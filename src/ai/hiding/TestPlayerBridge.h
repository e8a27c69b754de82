// A bridge of the NPC package's kind that ignores everything: the package's characters can
// neither hurt nor read a character that carries it.
#pragma once

#include "engine/platform/npcPlayerBridge.h"
#include "src/prelude.h"

class TestPlayerBridge : public engine::NpcPlayerBridge {
  public:
    void onBridgeStart() override {}
    void damage(int, Transform*) override {}
    bool isAttacking() const override { return false; }
    bool isBlocking() const override { return false; }
    bool isDodging() const override { return false; }
    void stun(float) override {}
};
