// The damage receiver: what characters, body-part colliders and vehicles answer when something
// damages or asks about them. The defaults are those of an object that is none of these.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vehicleHUDManager;

class healthManagement : public engine::Behaviour {
  public:
    virtual bool checkIfWeakSpotListContainsTransform(Transform* transformToCheck) { return false; }
    virtual bool isDead() { return false; }
    virtual bool isCharacter() { return false; }
    virtual SceneObject* getCharacter() { return nullptr; }
    virtual bool isVehicle() { return false; }
    virtual SceneObject* getVehicle() { return nullptr; }
    virtual vehicleHUDManager* getVehicleHUDManager() { return nullptr; }

    // Amounts, and the one damage entry that the receiver's owner applies as its regular damage.
    virtual float getCurrentHealthAmount() { return 0; }
    virtual float getCurrentShieldAmount() { return 0; }
    virtual bool isUseShieldActive() { return false; }
    virtual void setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection,
                                               Vector3 damagePos, SceneObject* attacker,
                                               SceneObject* projectile, bool damageConstant,
                                               bool searchClosestWeakSpot, bool ignoreShield,
                                               bool ignoreDamageInScreen, bool damageCanBeBlocked,
                                               bool canActivateReactionSystemTemporally,
                                               int damageReactionID, int damageTypeID) {}

    // The aim point attackers aim at, lowered while the character crouches.
    virtual void changePlaceToShootPosition(bool state) {}
    virtual void setPlayerMenuActiveState(bool state) {}
    // Pauses or resumes the hit reactions of the receiver's character.
    virtual void setDamageReactionPausedState(bool state) {}
};
