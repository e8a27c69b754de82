// A swim zone: a trigger volume with a mark of the water surface. Characters with the zone's tag
// that enter start swimming; they stop once they have left every zone they were in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/physics/waterSurfaceSystem.h"
#include "src/prelude.h"

class swimTriggerSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool swimZoneActive = true;
    bool updateSurfaceTransformDynamically = false;
    bool useRemoteEvents = false;
    bool useRemoteEventOnSwimStart = false;
    std::vector<std::string> remoteEventNameListOnSwimStart;
    bool useRemoteEventOnSwimEnd = false;
    std::vector<std::string> remoteEventNameListOnSwimEnd;
    Ref<engine::Transform> swimZoneTransform;
    Ref<waterSurfaceSystem> mainWaterSurfaceSystem;
    Ref<Collider> mainTrigger;
    Ref<SceneObject> currentPlayer;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    void checkTriggerInfo(Collider& other, bool isEnter);
    void checkRemoteEvents(bool state, SceneObject& object);
};
