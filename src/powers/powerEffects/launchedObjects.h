// Added at run time to an object thrown hard (by a grabbing power, the gravity gun, the join
// power or along a throw trajectory): its first contact damages what it hits by its speed or a
// fixed amount, pushes a hit vehicle, calls remote events on the hit object, gives collisions
// with the thrower back, and removes the component.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/layerMask.h"
#include "src/prelude.h"

class launchedObjects : public engine::Behaviour {
  public:
    bool checkCollisionsEnabled = true;
    bool removeComponentOnCollisionEnabled = true;
    bool useCustomDamageAmount = false;
    float customDamageAmount = 0;
    bool searchPlayerAsDamageAttacker = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool checkOnTriggerEnterEnabled = false;
    LayerMask layermaskToCheckOnTriggerEnter;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameList;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;

    // Run-time state.
    float timer = 0;
    Ref<SceneObject> currentPlayer;
    Ref<Collider> currentPlayerCollider;
    Ref<Collider> mainCollider;

    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

    void setCurrentPlayer(SceneObject* player) { currentPlayer = player; }
    void setCurrentPlayerAndCollider(SceneObject* player, Collider* playerCollider) {
        currentPlayer = player;
        currentPlayerCollider = playerCollider;
    }
    void setOnTriggerInfoCheckState(bool state, LayerMask newLayermask) {
        checkOnTriggerEnterEnabled = state;
        layermaskToCheckOnTriggerEnter = newLayermask;
    }
    void setUseCustomDamageAmountValues(bool state, float amount) {
        useCustomDamageAmount = state;
        customDamageAmount = amount;
    }
    void setIgnoreShieldState(bool state) { ignoreShield = state; }
    void setCanActivateReactionSystemTemporally(bool state) {
        canActivateReactionSystemTemporally = state;
    }
    void setCamageReactionID(int newValue) { damageReactionID = newValue; }
    void setCheckCollisionsEnabledState(bool state) { checkCollisionsEnabled = state; }

    void checkObjectDetected(Collider* colliderDetected, float collisionVelocity,
                             Vector3 collisionPosition, bool checkIfIsTrigger);
    void activateCollision();
};
