// A cube that passes a connected beam on in the connector's direction through a laser device of
// its own (its first child is the beam the connector switches on).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class refractionCube : public engine::Behaviour {
  public:
    engine::Color refractionCubeColor = engine::Color::white();
    Ref<SceneObject> cubeLaserDeviceGameObject;
    bool refractingLaser = false;

    void start() override;
    void setRefractingLaserState(bool state) { refractingLaser = state; }
    bool isRefracting() const { return refractingLaser; }
};
