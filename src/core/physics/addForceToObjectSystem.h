// A force or wind zone. Objects handed to it (normally by a trigger's callback lists) are pushed
// along a direction every frame, with separate strengths and force modes for characters,
// ordinary objects and vehicles. Characters in the air can have the push handed to their
// paraglider instead, and objects with a wind state are told the wind's direction and strength.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

class externalControllerBehavior;
class windOnObjectState;

class addForceToObjectSystem : public engine::Behaviour {
  public:
    struct rigidbodyInfo {
        std::string Name;
        bool isPlayer = false;
        Ref<SceneObject> mainObject;
        Ref<Rigidbody> mainRigidbody;
        Ref<externalControllerBehavior> mainExternalControllerBehavior;
        Ref<windOnObjectState> mainWindOnObjectState;
        bool isVehicle = false;
        bool applyWindOnObject = false;
        bool ignoreForcesOnVehicleIfWindActive = false;
    };

    bool affectToPlayerOnlyOnAIr = false;
    bool affectOnlyOnParagliderActive = false;
    float forceAmountOnParaglider = 0;
    float forceAmountCharacters = 0;
    float forceAmountRegularObjects = 0;
    float forceAmountVehicles = 0;
    engine::ForceMode forceModeCharacters = engine::ForceMode::Force;
    engine::ForceMode forceModeRegularObjects = engine::ForceMode::Force;
    engine::ForceMode forceModeVehicles = engine::ForceMode::Force;
    bool addForceInUpdate = false;
    bool checkPlayerEnabled = true;
    std::string playerTag = "Player";
    bool checkVehiclesEnabled = false;
    bool useLayerToCheck = false;
    LayerMask layerToCheck;
    bool checkWindObjectStateEnabled = false;
    bool ignoreForcesOnVehicleIfWindActive = false;
    Ref<Transform> windDirectionTransform;
    float windForce = 0;
    bool updateWindDirectionOnUpdate = false;

    std::vector<rigidbodyInfo> rigidbodyInfoList;
    bool objectsDetected = false;
    bool pauseUpdateForces = false;
    Ref<Transform> forceDirection;
    Vector3 forceDirectionForward;
    rigidbodyInfo currentRigidbodyInfo;

    void addNewObject(SceneObject* newObject);
    void removeObject(SceneObject* objectToRemove);
    void removeAllObjects();
    void setPauseUpdateForcesState(bool state) { pauseUpdateForces = state; }
    void setWindForceValue(float newValue) { windForce = newValue; }
    void setWindDetectedStateOnAllObjects(bool state);

    void update() override;

  private:
    bool passesLayerTest(const SceneObject& object) const;
    // The object itself, or with vehicle checks the vehicle it belongs to.
    SceneObject* objectOrVehicle(SceneObject* object, bool& isVehicle) const;
    void dropNullEntries();
    Vector3 windDirectionNow() const;
};
