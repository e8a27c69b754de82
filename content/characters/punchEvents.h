// The demo's bodies have no punch clips: `PunchEvents` plays their animation events for a close
// combat system, calling the attack's start as the attack is played and its end once its length
// has passed. Used by the compound's brawl and the depot's boxing ring.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"

namespace content {

class PunchEvents : public engine::Behaviour {
  public:
    engine::Ref<closeCombatSystem> combat;

    void update() override {
        closeCombatSystem* c = combat.get();
        if (!c) return;
        const float now = engine::Time::time();
        if (!ending.empty() && now >= endTime) {
            const std::string name = ending;
            ending.clear();
            c->setAttackEndState(name);
        }
        if (c->lastTimeComboAttack == lastSeen || !c->combatPlaying) return;
        lastSeen = c->lastTimeComboAttack;
        const auto* played = c->getCombatTypeInfoByName(c->currentComboInProcessName);
        if (!played || played->comboCounter < 0 ||
            played->comboCounter >= static_cast<int>(played->combatAttackInfoList.size()))
            return;
        const auto& attack =
            played->combatAttackInfoList[static_cast<std::size_t>(played->comboCounter)];
        ending = attack.Name;
        endTime = now + attack.attackDuration / attack.animationSpeed;
        c->setAttackStartState(attack.Name);
    }

  private:
    float lastSeen = -1;
    std::string ending;
    float endTime = 0;
};

}  // namespace content

