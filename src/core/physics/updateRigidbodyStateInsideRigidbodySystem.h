// On a moving body (a ship, a large vehicle, a lift) with a trigger volume: loose objects inside
// the volume are parented to the moving body, and characters are moved by the body's
// displacement and turned by its heading change after each frame's updates, with their camera
// following the moving frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class playerController;

class updateRigidbodyStateInsideRigidbodySystem : public engine::Behaviour {
  public:
    struct rigidbodyInfo {
        Ref<SceneObject> mainObject;
        Ref<Rigidbody> mainRigidbody;
        bool isPlayer = false;
        Ref<playerController> mainPlayerController;
    };

    bool detectObjectsEnabled = true;
    LayerMask layerMask;
    bool useTagList = false;
    std::vector<std::string> tagList;
    bool showDebugPrint = false;
    bool objectsOnList = false;
    std::vector<Ref<SceneObject>> gameObjectList;
    std::vector<rigidbodyInfo> rigidbodyInfoList;
    bool useEventsOnAddObject = false;
    eventParameters::eventToCallWithGameObject eventOnAddObject;
    bool useEventOnRemoveObject = false;
    eventParameters::eventToCallWithGameObject eventOnRemoveObject;
    Ref<Rigidbody> mainRigidbody;
    Ref<Transform> mainParent;
    Ref<Transform> mainTransform;
    Vector3 lastEulerAngles;
    Vector3 lastPosition;
    Ref<Rigidbody> currentRigidbody;
    rigidbodyInfo currentRigidbodyInfo;

    void addGameObject(SceneObject* newObject);
    void removeGameObject(SceneObject* objectToRemove);
    void removeAllObjects();
    bool checkIfObjectOnList(SceneObject* objectToCheck) const;

    void start() override;
    void lateUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDestroy() override;

  private:
    bool qualifies(const Collider& collider) const;
    void enter(Collider& collider);
    void leave(Collider& collider);
    void dropGoneEntries();
    void capturePose();
};
