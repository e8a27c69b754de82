// A zone that starts or stops one named custom action on a character entering or leaving it,
// after an angle and distance check against a reference transform.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class customActionSystemTrigger : public engine::Behaviour {
  public:
    bool activateActionOnEnter = false;
    bool activateActionOnExit = false;
    std::string actionToActivateName;
    // Stop the custom action instead of starting it.
    bool stopActionActive = false;
    bool useMinAngleToActivateAction = false;
    float minAngleToActivateAction = 0;
    bool checkOppositeAngle = false;
    // The reference of both checks; the component's own transform when unset.
    Ref<Transform> actionSystemDirectionTransform;
    bool useMinDistanceToActivateAction = false;
    float minDistanceToActivateAction = 0;
    // Before starting, the custom action's action transform becomes this one.
    bool setCustomActionSystemTransform = false;
    Ref<Transform> customActionSystemTransform;
    bool showDebugPrint = false;

    const engine::MessageTable* messageTable() const override;

    void setPlayerOnEnter(SceneObject* newPlayer);
    void setPlayerOnExit(SceneObject* newPlayer);
    void activateCustomAction(SceneObject* newPlayer);
    bool checkActionCondition(Transform* playerTransform);
};
