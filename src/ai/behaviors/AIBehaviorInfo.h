// The common contract of a computer-run character's fighting behaviours: the decision core
// drives whichever kind of fighting the character does through these operations without
// knowing its kind. Every operation does nothing (or answers false) here, so the core may call
// any of them on any behaviour.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class AIBehaviorInfo : public engine::Behaviour {
  public:
    // Master switch; the adapters check it before forwarding most operations.
    bool behaviorEnabled = true;

    virtual void activateAIBehavior() {}
    virtual void deactivateAIBehavior() {}
    virtual void updateAI() {}
    virtual void updateAIAttackState(bool) {}
    virtual void updateInsideRangeDistance(bool) {}
    virtual void updateAIBehaviorState() {}
    virtual void setDrawOrHolsterWeaponState(bool) {}
    virtual void dropWeapon() {}
    virtual void checkIfDrawWeaponsWhenResumingAI() {}
    virtual void resetBehaviorStates() {}
    virtual void resetAttackState() {}
    virtual void stopAim() {}
    virtual void disableOnSpottedState() {}
    virtual void updateWeaponsAvailableState() {}
    virtual void setBehaviorStatesPausedState(bool) {}
    virtual void setSystemActiveState(bool) {}
    virtual bool carryingWeapon() { return false; }
    virtual void updateIfCarryingWeapon() {}
    virtual void setWaitToActivateAttackActiveState(bool) {}
    virtual void setUseRandomWalkEnabledState(bool) {}
    virtual void setOriginalUseRandomWalkEnabledState() {}
    virtual bool isAIBehaviorAttackInProcess() { return false; }
    virtual void checkNoWeaponsAvailableState() {}
    virtual void checkIfDisableCurrentWeaponToChangeAttackMode(const std::string&) {}
    virtual void changeCurrentAttackMode(const std::string&) {}
    virtual void setIsCurrentCharacterTurn(bool) {}
    virtual void setAIOnPlayerTeamState(bool) {}
    virtual void setCurrentCharacterTurnTarget(SceneObject*) {}
    virtual void stopCurrentAttackInProcess() {}
    virtual void setTurnBasedCombatActionActiveState(bool) {}
    virtual void checkStateOnCharacterDead() {}
    virtual void checkAIBehaviorStateOnCharacterSpawn() {}
    virtual void checkAIBehaviorStateOnCharacterDespawn() {}
    virtual void stopAttackState() {}
};
