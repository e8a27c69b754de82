// The bandits' turret as the levels set it out: a trigger sphere of 9 m on a kinematic body, a
// yawing base, a pitching head with the eye in front of it, and one ray-cast gun firing every
// 0.5 s at whatever the bandits count an enemy, all round.
#pragma once

#include <string>

#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}
class AITurret;
class manageAITarget;

namespace content {

struct BanditTurret {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* head = nullptr;
    manageAITarget* eyes = nullptr;
    AITurret* gun = nullptr;
};

// A turret named `name` standing at `at`, facing `yaw` degrees; its round's template is named
// `roundName`.
BanditTurret banditTurret(const std::string& name, const std::string& roundName, engine::Vector3 at,
                          float yaw);

}  // namespace content
