// A turret's perception: the enemies and non-enemies inside its field-of-view trigger (the
// faction table says who is an enemy), suspicion of a possible threat seen by its eye, the
// closest visible enemy acquired as target, alerts to its faction, and hacking that changes its
// side. It tells the turret's `AITurret` of the spotted state by engine messages to its own
// object ("setOnSpottedState", "cancelCheckSuspectTurret").
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class SphereCollider;
}
class characterFactionManager;
class characterStateIconSystem;
class playerController;
class vehicleHUDManager;

class manageAITarget : public engine::Behaviour {
  public:
    float timeToCheckSuspect = 0;
    LayerMask layerMask = ~(1 << 2);
    LayerMask layerToCheckTargets = ~0;
    float extraFieldOfViewRadiusOnSpot = 0;
    bool checkRaycastToViewTarget = true;
    LayerMask layerToCheckRaycastToViewTarget = ~(1 << 2);
    float visionRange = 90;
    float minDistanceToAdquireTarget = 2;
    bool allowDetectionWhenTooCloseEvenNotVisible = false;
    bool ignoreVisionRangeActive = false;
    // Fraction of the way to the target at which the line-of-sight ray starts (past the
    // turret's own pieces).
    float checkIfTargetIsPhysicallyVisibleRadius = 0.2f;
    std::string factionToChangeName = "Friend Turrets";
    std::string surprisedCharacterStateName = "Surprised";
    std::string wonderingCharacterStateName = "Wondering";
    bool alertFactionOnSpotted = false;
    float alertFactionRadius = 10;
    bool useEventsOnSpotted = false;
    Event<> eventOnSpotted, eventOnNoTargetsToAttack;
    Ref<Transform> rayCastPosition;
    Ref<engine::SphereCollider> fovTrigger;
    Ref<SceneObject> hackDevice;
    Ref<engine::Collider> viewTrigger;
    Ref<characterFactionManager> factionManager;
    Ref<characterStateIconSystem> characterStateIconManager;

    // ---- run-time state ----
    bool onSpotted = false;
    bool paused = false;
    bool hacking = false;
    bool checkingThreat = false;
    bool targetIsCharacter = false;
    bool targetIsVehicle = false;
    bool threatInfoStored = false;
    bool seeingCurrentTarget = false;
    Ref<SceneObject> enemyToShoot;
    Ref<SceneObject> posibleThreat;
    Ref<Transform> placeToShoot;
    bool differentEnemy = false;
    Ref<SceneObject> currentObjectDetectedByRaycast;
    std::vector<Ref<SceneObject>> enemies, notEnemies, fullEnemyList;
    float originalFOVRadius = 0;
    float timeToCheck = 0;
    float timeWithoutThreatFound = 0;
    float speedMultiplier = 1;
    bool hackFailed = false;
    bool hasBeenAttacked = false;
    bool enemyAlertActive = false;
    bool targetIsDriving = false;
    Ref<SceneObject> previousEnemy;
    Ref<playerController> currentPlayerController;
    Ref<vehicleHUDManager> currentVehicleHUDManager;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(engine::Collider& other) override { checkTriggerInfo(other, false); }
    const engine::MessageTable* messageTable() const override;

    void checkTriggerInfo(engine::Collider& col, bool isEnter);
    void checkPossibleTarget(SceneObject* objectToCheck);
    void checkSuspect(SceneObject* currentSuspect);
    void cancelCheckSuspect(SceneObject* currentSuspect);
    void checkShootOrigin(SceneObject* attacker);
    void enemyAlert(SceneObject* target);
    void checkCharactersAroundAI();
    void enemyDetected(SceneObject* objectToCheck);
    void enemyLost(SceneObject* objectToCheck) { removeEnemy(objectToCheck); }
    void addEnemy(SceneObject* enemy);
    void removeEnemy(SceneObject* enemy);
    void addNotEnemey(SceneObject* other);
    void removeNotEnemy(SceneObject* other);
    bool checkCharacterFaction(SceneObject* character, bool damageReceived);
    bool canCheckSuspect(int suspectLayer) const;
    // Resuming takes up what stands in the field of view: what entered it while paused was not
    // sorted, and its trigger reports no entry again.
    void pauseAI(bool state);
    void activateHack() { hacking = true; }
    void setCorrectlyHackedState() { setHackResult(true); }
    void setIncorrectlyHackedState() { setHackResult(false); }
    void setHackResult(bool state);
    void setAIStateToDead() { setEnabled(false); }
    void setCharacterStateIcon(const std::string& stateName);
    void disableCharacterStateIcon();
    void resetCheckThreatValues();
    void shootTarget() {}
    bool checkIfTargetIsPhysicallyVisible(SceneObject* targetToCheck, bool checkingSuspect);

  private:
    bool firstFrameDone = false;
    void closestTarget();
    void targetAdquired();
    void lootAtTarget(Transform* objective);
    void checkSuspectFrame();
    void setFOVRadius(float radius);
};
