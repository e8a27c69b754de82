// Calls a named remote event on one object: an object assigned in scene data, or the one handed
// to `callRemoteEvent`. The call carries the first value kind switched on (amount, bool, scene
// object, transform), or no value; a list of steps can make several calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class remoteEventSystem;

class remoteEventActivator : public engine::Behaviour {
  public:
    // One call step.
    struct removeEventInfo {
        std::string Name;
        std::string remoteEventToCall;
        bool useAmount = false;
        float amountValue = 0;
        bool useBool = false;
        bool boolValue = false;
        bool useGameObject = false;
        Ref<SceneObject> gameObjectToUse;
        bool useTransform = false;
        Ref<Transform> transformToUse;
    };

    std::string remoteEventToCall;
    bool useAmount = false;
    float amountValue = 0;
    bool useBool = false;
    bool boolValue = false;
    bool useGameObject = false;
    Ref<SceneObject> gameObjectToUse;
    bool useTransform = false;
    Ref<Transform> transformToUse;
    bool useRemoveEventInfoList = false;
    bool useSameRemoteEvenToCall = true;
    std::vector<removeEventInfo> removeEventInfoList;
    bool assignObjectManually = false;
    Ref<SceneObject> objectToAssign;
    bool searchPlayerOnSceneIfNotAssigned = false;
    bool showDebugPrint = false;

    void callRemoteEvent(SceneObject* objectToCall);
    void setObjectToCall(SceneObject* objectToCall);
    void callEvent();
    void findPlayerOnScene();

    // The call made by an activator or a searcher once it has the target's table: one call with
    // the settings' first value kind, or one call per step of `steps`. `currentStep` follows the
    // step being called.
    static void callEventsOnSystem(remoteEventSystem& target, const removeEventInfo& settings,
                                   bool useSteps, bool useSameName,
                                   const std::vector<removeEventInfo>& steps,
                                   const removeEventInfo*& currentStep);

  private:
    Ref<SceneObject> currentObjectToCall;
    const removeEventInfo* currentEventInfo = nullptr;
};
