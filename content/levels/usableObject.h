// A usable object as the levels set one out: what the player's device user reaches and the use
// key uses, whatever the object then does.
#pragma once

#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

// A trigger volume of `triggerSize` at `centre` in the world, tagged as a device, on the trigger
// layer, under `parent` when given, with its prompt: its icon, naming it and its `action`.
engine::SceneObject& usableObject(const char* name, engine::Vector3 centre,
                                  engine::Vector3 triggerSize, const char* action,
                                  engine::Transform* parent = nullptr);

}  // namespace content
