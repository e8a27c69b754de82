// Makes copies of templates appear at a computed place: one template or a list, new or from the
// pool, dropped onto a surface, behind a chance gate and a cap on live copies, with events for
// each copy. Designers call its operations from callback lists; the item bank calls
// `createObject` directly.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

// Settings come first, then run-time state that the spawner writes while it works. Many settings
// act only when their matching switch is on.
class spawnObject : public engine::Behaviour {
  public:
    // One named event that can be sent to a new copy; it starts disabled and is skipped until
    // enabled.
    struct remoteEventInfo {
        std::string remoteEventName;
        bool remoteEventEnabled = false;
    };

    // Checked only by `activateSpawnObject`; a direct call to `createObject` spawns even when this
    // is false.
    bool spawnObjectEnabled = true;
    Ref<SceneObject> objectToSpawn;
    // Origin of the position, the ray and the rotation. When empty, it is filled with this
    // object's transform by the first spawn that reaches placement.
    Ref<Transform> spawnPosition;
    float radiusToSpawn = 0;
    bool setObjectRotation = true;
    bool setObjectScale = false;
    // Local scale, so the final size also depends on the copy's parent.
    Vector3 newObjectScale;
    bool spawnAmountOfSameObject = false;
    int amountOfSameObjectToSpawn = 0;
    bool spawnObjectsOnStart = false;
    bool spawnObjectFromPoolingSystem = false;
    bool checkQRN_PoolingElementOnSpawnedObject = false;
    bool useSpawnReferencePosition = false;
    Ref<Transform> spawnReferencePosition;
    bool setSpawnedObjectParent = false;
    Ref<Transform> spawnedObjectParent;
    bool useRaycastToSpawnObject = false;
    LayerMask layerToSpawnObject;
    bool useInfiniteRaycastDistance = false;
    // Ignored when `useInfiniteRaycastDistance` is on.
    float raycastDistance = 0;
    Vector3 raycastSpawnObjectOffset;
    bool launchRaycastToDownDirection = false;
    // Needs `useRaycastToSpawnObject`, since only a hit supplies the normal.
    bool adjustSpawnedObjectToSurfaceNormal = false;
    bool ignoreRigidbodiesOnRaycast = false;
    bool spawnObjectList = false;
    std::vector<Ref<SceneObject>> objectListToSpawn;
    // Also controls `lastObjectSpawned`, which is not updated while this is off.
    bool storeSpawnedObjects = false;
    bool useSpawnLimitAmount = false;
    // Reaching this number blocks further spawns without a warning or an event.
    int spawnLimitAmount = 0;
    // Lets dead copies free their place under the cap while their objects still exist.
    bool checkIfObjectsSpawnedAreDead = false;
    Event<> eventOnLimitReached;
    Event<> eventOnLimitNotReached;
    bool useRandomPossibilityToSpawn = false;
    // Blocks a spawn when above a draw of 0..100: 0 always spawns, above 100 never.
    float possibilityToSpawn = 0;
    bool sendSpawnedObjectOnEvent = false;
    eventParameters::eventToCallWithGameObject eventToSendSPawnedObject;
    bool sendSpawnedObjectOnRemoteEvent = false;
    std::string remoteEventToSendObject;
    bool useRemoveEventList = false;
    std::vector<remoteEventInfo> removeEventNameList;
    bool showGizmo = false;

    // Run-time state.
    std::vector<Ref<SceneObject>> spawnedObjectList;
    // Set from the list size by the sweep and by `removeSpawnedObjectFromList`, not raised as
    // copies are made. It can lag behind the list between calls, so `createObject` recounts before
    // comparing it with the cap.
    int currentNumberOfSpawnObjects = 0;
    Ref<SceneObject> lastObjectSpawned;
    // Surface normal of the current spawn; zero when there is no hit.
    Vector3 raycastNormal;
    // Zero means not set.
    Vector3 customPositionToSpawn;
    float customPositionOffsetYToSpawn = 0;

    void start() override;

    void activateSpawnObject();
    void createObject(SceneObject* objectToCreate);
    void setCustomPositionToSpawn(Vector3 newPosition) { customPositionToSpawn = newPosition; }
    void setCustomPositionOffsetYToSpawn(float value) { customPositionOffsetYToSpawn = value; }
    // Not a plain getter: it overwrites `raycastNormal` and, with a radius set, draws a new random
    // point on each call.
    Vector3 getPositionToSpawnObject();
    Quaternion getRotationToSpawnObject() const;
    void checkIfSpawnObjectsListNull();
    void checkEventsOnSpawnLimits();
    void checkRemoteEventsOnObject(SceneObject* objectToCheck);
    void removeSpawnedObjectFromList(SceneObject* objectToRemove);
    // Null when nothing has been stored yet or the last copy has gone.
    SceneObject* getLastObjectSpawned() const { return lastObjectSpawned.get(); }
    void destroySpawnedObjects();
    void setAmountOfSameObjectToSpawn(int amount) { amountOfSameObjectToSpawn = amount; }
    void setSpawnObjectEnabledState(bool state) { spawnObjectEnabled = state; }
    void enableRemovetEventState(const std::string& eventName);
    void disableRemovetEventState(const std::string& eventName);
    void enableOrDisableRemoteEventState(const std::string& eventName, bool state);
    void enableOrDisableAllRemovetEventStates(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    bool chanceGateAllowsSpawn() const;
};
