// The shield ability: an energy shield raised in front of the character. Its armor surface
// catches enemy projectiles; a press while projectiles are held throws them back where the camera
// aims. While raised it turns with the camera and may spend energy each physics step. A laser
// device whose beam hits the character while the shield is current turns it into a laser force
// field, and the character's own beam carries the laser on while he aims a power.
#pragma once

#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/powers/abilities/abilityInfo.h"

class armorSurfaceSystem;
class laserPlayer;
class otherPowers;

class playerShieldSystem : public abilityInfo {
  public:
    bool shieldEnabled = false;
    bool laserAbilityEnabled = true;
    LayerMask layerToDamage;
    bool returnProjectilesDetectedEnabled = true;
    bool destroProjectilesStoredIfShieldDisabled = false;
    Ref<SceneObject> shield;
    Ref<armorSurfaceSystem> armorSurfaceManager;
    Ref<SceneObject> playerLaserGameObject;
    Ref<laserPlayer> laserPlayerManager;
    Ref<otherPowers> mainOtherPowers;
    Ref<Transform> pivotCameraTransform;
    Ref<Transform> playerCameraTransform;
    Ref<Transform> mainCameraTransform;
    Ref<Collider> playerCollider;

    // Run-time state.
    bool shieldActive = false;
    bool laserActive = false;
    Ref<SceneObject> currentLaser;
    int lasertype = 0;
    Vector3 laserPosition;
    engine::RaycastHit hit;

    playerShieldSystem();

    void enableAbility() override { shieldEnabled = true; }
    void disableAbility() override;
    void deactivateAbility() override;
    void useAbilityPressDown() override;
    void activateSecondaryActionOnAbility() override { returnEnemyProjectiles(); }
    void updateAbilityState() override;

    // Raises or lowers the shield unless the character is busy.
    void setActiveShieldState(bool state);
    // Nothing while the force field is on, the character cannot move, or the shield is off.
    void setShieldState(bool state);
    void checkIfDestroyProjectiles();
    // Throws the held projectiles back toward the point the camera aims at.
    void returnEnemyProjectiles();

    // Called by laser devices.
    void setLaser(SceneObject* laser, int type);
    void activateLaserForceField(Vector3 position);
    void deactivateLaserForceField();
    void setLaserRefractionLimit(int value);

    void setShieldEnabledState(bool state) { shieldEnabled = state; }
    void setLaserAbilityEnabledState(bool state) { laserAbilityEnabled = state; }
    bool isShieldActive() const { return shieldActive; }
    bool isLaserForceFieldActive() const { return laserActive; }

    const engine::MessageTable* messageTable() const override;

  private:
    bool playerBusy();
    bool shieldShown() const;
    void lowerShieldAndForceField();
};
