// The player's device user: the use action ("Activate Device", the E key or the gamepad's X
// button) and the devices it reaches, with the prompt's labels that name the device in reach.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

// The tag of the objects the player's device user can use (terminals, doors, boards).
inline constexpr const char* kDeviceTag = "device";
// The use action's group and name in the level's action table.
inline constexpr const char* kUseActionGroup = "Devices";
inline constexpr const char* kUseAction = "Activate Device";
// The tag of the vehicles and mounts he gets on with the use key.
inline constexpr const char* kVehicleTag = "vehicle";

// Gives the player its device user, which lists devices and vehicles, the use action ("Activate
// Device", the E key or the gamepad's X button) in the scene's action table and its router, and
// the prompt's labels.
void addPlayerDevices(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
