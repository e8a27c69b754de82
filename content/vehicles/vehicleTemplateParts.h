// On the root of a vehicle template: the parts of the vehicle that stand at the top of the scene,
// apart from the vehicle (its camera rig follows the vehicle without being its child; its panel
// canvas is a screen of its own). The template keeps them inside the vehicle, so that a copy of
// the template copies them too and the copy's references point to its own parts; when the copy
// wakes, the parts go back to the top of the scene where they stand, keeping their place, before
// any other part of the copy wakes.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"

namespace content {

class VehicleTemplateParts : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> topLevelParts;

    void awake() override;
};

}  // namespace content
