// A fixed laser emitter: its beam runs along the device's forward axis to the first thing on its
// layers, can damage what it touches, rests on the player's shield as a force field, and is
// carried on by the device's connector once a reflecting beam has connected it to a target.
#pragma once

#include <limits>
#include <string>

#include "engine/physics/raycastHit.h"
#include "src/devices/laser.h"

class playerAbilitiesSystem;
class playerShieldSystem;

class laserDevice : public laser {
  public:
    enum class laserType { simple = 0, refraction = 1 };

    // ---- settings ----
    LayerMask layer;
    bool enablePlayerShield = true;
    bool assigned = false;
    Ref<SceneObject> laserConnector;
    laserType lasertype = laserType::simple;
    float damageAmount = 0;
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool canDamagePlayer = false;
    bool canDamageCharacters = false;
    bool canDamageVehicles = false;
    bool canDamageEverything = false;
    bool canKillWithOneHit = false;
    bool sendMessageOnContact = false;
    Event<> contantFunctions;
    std::string shieldAbilityName = "Shield";
    bool laserEnabled = true;

    // ---- run-time state ----
    Ref<SceneObject> currentPlayer;
    Ref<playerAbilitiesSystem> currentPlayerAbilitiesSystem;
    Ref<::playerShieldSystem> currentPlayerShieldSystem;
    bool forceFieldEnabled = false;
    engine::RaycastHit hit;
    Vector3 hitPointPosition;
    float rayDistance = std::numeric_limits<float>::infinity();
    float hitDistance = 0;
    bool hittingSurface = false;
    Ref<SceneObject> lastObjectDetected;
    bool playerDetected = false;
    bool damageCurrentSurface = false;

    void start() override;
    void update() override;
    void onDisable() override;

    void disableLaser() override;
    // Answers the "assignLaser" message of the beam that connected this device.
    void assignLaser();
    void setAssignLaserState(bool state) { assigned = state; }

    const engine::MessageTable* messageTable() const override;

  private:
    void switchOffForceField();
    void endConnection();
    // The shield calls; they do nothing when the shield ability is not part of the build.
    void findShield(SceneObject& player);
    void shieldSetLaser();
    void shieldActivate(Vector3 point);
    void shieldDeactivate();
};
