// What building a vehicle hands back, whatever the vehicle: its root, the state hub, the rider
// system, the vehicle's input router and the vehicle camera. Each template's parts add its own
// controller.
#pragma once

class vehicleHUDManager;
class IKDrivingSystem;
class inputActionManager;
class vehicleCameraController;
namespace engine {
class SceneObject;
}

namespace content {

struct VehicleParts {
    engine::SceneObject* root = nullptr;
    vehicleHUDManager* hub = nullptr;
    IKDrivingSystem* rider = nullptr;
    inputActionManager* router = nullptr;
    vehicleCameraController* camera = nullptr;
};

}  // namespace content
