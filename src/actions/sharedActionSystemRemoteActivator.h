// On a character: finds a target (by a ray, the melee target matching, the friend list or the AI
// objectives) and asks the target's shared action system to play a named shared action with this
// character as the partner.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/actions/sharedActionSystem.h"
#include "src/prelude.h"

class matchPlayerToTargetSystem;
class friendListManager;
class findObjectivesSystem;

class sharedActionSystemRemoteActivator : public engine::Behaviour {
  public:
    bool remoteActivatorEnabled = true;
    Ref<SceneObject> characterGameObject;
    bool useRaycastDetection = false;
    float raycastDistance = 0;
    LayerMask raycastLayermask;
    Ref<Transform> raycastPositionTransform;
    Vector3 raycastOffset;
    std::vector<remoteSharedActionSystemInfo> remoteSharedActionSystemInfoList;
    bool useActionsToIgnoreList = false;
    std::vector<std::string> actionsToIgnoreList;
    bool useMatchTargetSystemToGetTarget = false;
    Ref<matchPlayerToTargetSystem> mainMatchPlayerToTargetSystem;
    bool checkOnFriendListManagerToGetTarget = false;
    Ref<friendListManager> mainFriendListManager;
    bool useFindObjectivesSystemToGetTarget = false;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    bool getPartnerIfNotTargetDetected = false;
    std::string sharedActionName;
    // The partner handed to the target: always this activator's own character.
    Ref<SceneObject> currentExternalCharacter;
    bool showDebugPrint = false;
    std::string customSharedActionName;
    bool customSharedActionNameActive = false;
    bool useEventsItTargetDetected = false;
    Event<> eventsItTargetDetected;
    bool useEventsItTargetNotDetected = false;
    Event<> eventsItTargetNotDetected;
    // State: the target's shared action system of the last detection.
    Ref<sharedActionSystem> mainSharedActionSystem;

    const engine::MessageTable* messageTable() const override;

    void checkSharedActionSystemByExternalDetection(const std::string& actionName);
    void activateSharedActionByName();
    void checkEventOnTargetDetectedResult(bool state, const std::string& actionName);
    void checkSharedActionActivatedResult(const std::string& actionName, bool result);
    void setCustomSharedActionNameToUse(const std::string& newName);
    void removeCustomSharedActionName() { setCustomSharedActionNameToUse(""); }
    void setRemoteActivatorEnabledState(bool state) { remoteActivatorEnabled = state; }
    // Authoring conveniences with the same effect.
    void checkSharedActionSystemByExternalDetectionFromEditor() {
        checkSharedActionSystemByExternalDetection(sharedActionName);
    }
    void activateSharedActionByNameFromEditor() { activateSharedActionByName(); }

  private:
    void log(const std::string& text) const;
};
