// The player's flying turret: on first activation a turret is spawned that follows the player;
// the turret then shoots at targets by itself, or fires where the player aims while the player
// holds the fire input, through the turret's override inputs.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class AITurret;

class flyingTurretSystem : public engine::Behaviour {
  public:
    bool setManualFireOnTurretEnabled = false;
    bool manualFireInputEnabled = false;
    bool reactivateAutoShootAfterDelay = false;
    float delayToReactivateAutoShoot = 0;
    Ref<Transform> currentCameraTransformDirection;
    bool flyingTurretActive = false;
    bool manualControlActive = false;
    Ref<SceneObject> flyingTurretObjectPrefab;
    Ref<SceneObject> flyingTurretObject;
    Ref<Transform> objectToFollow;
    Ref<AITurret> currentAITurret;

    const engine::MessageTable* messageTable() const override;

    void setFlyingTurretActiveState(bool state);
    void enableOrDisableFlyingTurret() { setFlyingTurretActiveState(!flyingTurretActive); }
    void enableOrDisableManualStateOnTurret(bool state);
    void enableOrDisableManualFireOnTurret(bool state);
    void inputToggleManualFire();
};
