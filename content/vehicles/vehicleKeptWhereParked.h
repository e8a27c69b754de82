// A vehicle of the level kept where the player left it: a persistent element whose place and
// turn every save made while it stands parked keeps. While it is driven it takes no record of its
// own: the save's record of the driven vehicle seats the player in a new one where he was, so
// that no two vehicles are set down on one spot.
#pragma once

#include <string>

class IKDrivingSystem;
class elementOnScene;

namespace engine {
class SceneObject;
}

namespace content {

// Makes the vehicle `root`, driven through `rider`, a persistent element named `name` of the
// area being set out.
elementOnScene& keepVehicleWhereParked(engine::SceneObject& root, IKDrivingSystem& rider,
                                       const std::string& name);

}  // namespace content
