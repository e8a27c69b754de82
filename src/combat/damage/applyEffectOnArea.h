// An area effect: a volume that detects the characters, vehicles and physical objects inside it
// (by its trigger collider's contacts or a sphere overlap) and does something to each, once on
// entry or every `effectRate` seconds, optionally changing stats of the characters inside. The
// base hands each object to a callback list; subclasses damage, heal, dissolve or make react.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerStatsSystem;
namespace engine {
class Task;
}

class applyEffectOnArea : public engine::Behaviour {
  public:
    struct statInfo {
        std::string Name;
        float amountToAdd = 0;
    };

    // ---- settings ----
    bool effectEnabled = true;
    bool effectActive = false;
    bool useEffectRate = false;
    float effectRate = 0;
    float effectAmount = 0;
    bool disableEffectAreaTriggerOnDisableArea = true;
    bool applyValueAtOnce = false;
    float areaEffectDuration = 0;
    bool activateAreaEffectAtStart = false;
    bool applyEffectOnExit = false;
    bool useColliderTriggerForDetection = true;
    bool useOverlapSphereForDetection = false;
    float overlapSphereRadius = 0;
    Ref<Transform> overlapCenterPosition;
    bool useOverlapOnUpdate = false;
    bool checkIfObjectHasRigidbody = true;
    bool checkObstacleBetweenAreaAndTargetFound = false;
    LayerMask obstacleToCheckLayermask;
    LayerMask layerToAffect;
    std::vector<std::string> tagToAffectList;
    bool useObjectsToIgnoreList = false;
    std::vector<Ref<SceneObject>> objectsToIgnoreList;
    bool showDebugPrint = false;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> removeEventNameList;
    std::vector<statInfo> statInfoList;
    Event<> eventOnEffectActive;
    Event<> eventOnEffectDeactivate;
    bool sendObjectsDetectedOnEvent = false;
    Event<SceneObject*> eventToSendObjectsDetected;
    Ref<Collider> mainCollider;

    // ---- run-time state ----
    std::vector<Ref<SceneObject>> detectedObjectList;
    std::vector<Ref<playerStatsSystem>> playerStatsSystemList;
    bool objectsInside = false;
    float lastTime = 0;
    float valueToAdd = 0;
    Ref<SceneObject> currentObject;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // What happens to one object; the base fires `eventToSendObjectsDetected`.
    virtual void applyEffect(SceneObject* objectToAffect);
    // What happens when a detected object leaves; nothing in the base.
    virtual void checkApplyEffectOnExit(SceneObject* objectToAffect) {}

    // Switching on or off forgets everything detected and restarts the rate clock.
    void setEffectActiveState(bool state);
    void toggleEffectActive() { setEffectActiveState(!effectActive); }
    // On now, off again after `areaEffectDuration` seconds (restarting a running wait).
    void setEffectActiveStateWithDuration();
    void setObjectToCheckManually(SceneObject* objectToCheck);
    void removeDetectedObject(SceneObject* objectToRemove);

  protected:
    // Taking the object that owns a collider that entered.
    void checkObjectToAdd(Collider& other);
    void checkOverlapDetection();

  private:
    engine::TaskHandle durationTask;
    engine::Task durationCoroutine();
    void applyEffectToDetectedObjects();
    void applyStats();
    bool isDetected(SceneObject* o) const;
};
