// Poses a fist fighter's arms from his close combat component: with the fists up the body's
// upper-body layer holds the guard ("Fist Guard"), a raised block ("Fist Block") or the punch
// being thrown (the state named after the attack, "Jab" or "Cross"); a shield raised to block
// with the fists down lifts the shield arm ("Shield Block"). Otherwise the layer goes back to
// its own state and weight. Used by the compound's brawl and the depot's boxing ring, beside
// `PunchEvents`.
#pragma once

#include <cstddef>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"

namespace content {

class FistPose : public engine::Behaviour {
  public:
    engine::Ref<closeCombatSystem> combat;
    // The melee runner that carries a shield, when the fighter may strap one on.
    engine::Ref<grabbedObjectMeleeAttackSystem> shieldRunner;
    // The layer that carries the arms' poses.
    std::string layerName = "Upper Body";

    void update() override {
        closeCombatSystem* c = combat.get();
        engine::Animator* animator = getComponent<engine::Animator>();
        if (!c || !animator) return;
        const int layer = animator->getLayerIndex(layerName);
        if (layer < 0) return;
        const std::string punch = punchName(*c);
        const grabbedObjectMeleeAttackSystem* runner = shieldRunner.get();
        const bool shieldUp = runner && runner->shieldActive && runner->blockActive;
        std::string wanted;
        if (c->currentPlayerMode)
            wanted = !punch.empty() ? punch : c->blockActive ? "Fist Block" : "Fist Guard";
        else if (shieldUp)
            wanted = "Shield Block";
        const bool up = !wanted.empty();
        if (up && !posing) {
            restWeight = animator->getLayerWeight(layer);
            animator->setLayerWeight(layer, 1);
        } else if (!up && posing) {
            animator->setLayerWeight(layer, restWeight);
            animator->crossFadeInFixedTime(restState, 0.15f, layer);
            shown.clear();
        }
        posing = up;
        if (!up) return;
        // A new punch plays from its start, even the same one again; the guard and the blocks
        // blend in.
        const bool newPunch =
            c->currentPlayerMode && !punch.empty() && c->lastTimeComboAttack != punchTime;
        if (wanted == shown && !newPunch) return;
        if (newPunch) punchTime = c->lastTimeComboAttack;
        animator->crossFadeInFixedTime(wanted, newPunch ? 0.05f : 0.15f, layer);
        shown = wanted;
    }

  private:
    bool posing = false;
    float restWeight = 1;
    std::string restState = "Breathe";
    std::string shown;
    float punchTime = -1;

    // The attack being thrown, or empty.
    static std::string punchName(closeCombatSystem& c) {
        if (!c.combatPlaying) return {};
        const auto* played = c.getCombatTypeInfoByName(c.currentComboInProcessName);
        if (!played || played->comboCounter < 0 ||
            played->comboCounter >= static_cast<int>(played->combatAttackInfoList.size()))
            return {};
        return played->combatAttackInfoList[static_cast<std::size_t>(played->comboCounter)].Name;
    }
};

}  // namespace content
