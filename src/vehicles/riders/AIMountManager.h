// On a rider (normally the player): remembers the computer-run mount that belongs to it and, on
// request, calls it. A near mount is told through its remote events to come to the rider; a
// farther one is put at a chosen spot near the rider first; one out of range is left alone. What
// the mount does in answer is up to its own behaviours.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerController;
class remoteEventSystem;
namespace engine {
class Task;
}

class AIMountManager : public engine::Behaviour {
  public:
    bool mountManagerEnabled = true;
    std::string remoteEventToCallAIMount = "Set Player As Target For Mount AI";
    std::string remoteEventToAssignAIMount = "Assign Player To Mount AI";
    float minDistanceToCallAIMount = 20;
    float minDistanceToTeleportAIMount = 100;
    int layerToTeleportRaycast = 0;
    float raycastDistance = 0;
    Event<> eventOnCallAIMount;
    Event<> eventOnTeleportAIMountBefore;
    Event<> eventOnTeleportAIMountAfter;
    bool showDebugPrint = false;
    bool currentMountAssigned = false;
    Ref<SceneObject> currentMountGameObject;
    Ref<Transform> teleportAIMountTargetTransform;
    Ref<Transform> playerTransform;
    Ref<playerController> mountPlayerController;
    Ref<Transform> currentMountTransform;
    float lastTimeAIMountAssigned = 0;
    Ref<remoteEventSystem> currentRemoteEventSystem;

    // Takes the first character controller in `newObject` or below it as the mount, a moment
    // later; an object without one leaves the assignment as it was.
    void assignCurrentMountGameObject(SceneObject* newObject);
    void removeCurrentMountGameObject();
    // Calls the mount, or puts it near the rider and calls it, by its distance from the rider.
    void callCurrentMount();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task assignMount(Ref<SceneObject> newObject);
    engine::TaskHandle assignTask_;
    SceneObject* rider();
};
