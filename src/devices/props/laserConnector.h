// The beam that carries a laser device's caught beam on from the catch point to its target (a
// receiver of the beam's colour or a refraction cube), drawn in its own local space.
#pragma once

#include "engine/physics/raycastHit.h"
#include "src/devices/laser.h"

class laserConnector : public laser {
  public:
    LayerMask layer;
    Ref<SceneObject> currentLaser;
    Ref<SceneObject> cubeRefractionLaser;
    Ref<SceneObject> laser2;
    engine::RaycastHit hit;
    Ref<SceneObject> receiver;

    void start() override;
    void update() override;

    void setCurrentLaser(SceneObject* device) { currentLaser = device; }
    void setCubeRefractionLaser(SceneObject* cube) { cubeRefractionLaser = cube; }
    // Copies the current device's "_TintColor" to this beam.
    void setColor();
    // Ends the connection: the cube's beam off, the device free, this beam off, the receiver told.
    void disableRefractionState();
};
