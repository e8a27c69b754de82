// A rail of waypoints that captures a driven vehicle allowed to use rails when it touches one of
// the waypoints' triggers: it hands the vehicle its waypoints and puts it on the rail, and holds
// the speed settings of the ride.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vehicleHUDManager;
class vehicleController;
namespace engine {
class CapsuleCollider;
}

class hoverBoardWayPoints : public engine::Behaviour {
  public:
    struct wayPointsInfo {
        std::string Name;
        Ref<Transform> wayPoint;
        Ref<Transform> direction;
        Ref<engine::CapsuleCollider> trigger;
        Ref<SceneObject> railMesh;
    };

    float movementSpeed = 0;
    bool moveInOneDirection = false;
    float forceAtEnd = 0;
    float railsOffset = 0;
    float extraScale = 0;
    float triggerRadius = 0;
    std::string vehicleTag = "vehicle";
    bool modifyMovementSpeedEnabled = true;
    float maxMovementSpeed = 2;
    float minMovementSpeed = 0.1f;
    float modifyMovementSpeed = 5;
    std::vector<wayPointsInfo> wayPoints;
    bool allowMovementOnBothDirections = false;

    // ---- run-time state ----
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<vehicleController> currentVehicleController;

    void onTriggerEnter(Collider& other) override;

  private:
    // A rail without a movement speed captures nothing, and says so once.
    bool noSpeedWarned = false;
};
