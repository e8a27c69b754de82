// The base of the beams a character holds that can carry a caught laser device's beam on (the
// fire weapon's laser and the shield's laser): it takes the device beam's tint, shows hit smoke
// and sparks, and hands the beam on to a receiver of its colour or a free refraction cube through
// the device's connector. How the beam is aimed, drawn and damages stays with each beam.
#pragma once

#include "src/devices/laser.h"
#include "src/devices/props/laserDevice.h"

namespace engine {
class Renderer;
}

class heldLaserBeam : public laser {
  public:
    Ref<SceneObject> hitSmoke;
    Ref<SceneObject> hitSparks;
    laserDevice::laserType lasertype = laserDevice::laserType::simple;
    // The caught device beam, its hit point and its renderer (the tint's source).
    Ref<SceneObject> currentLaser;
    Vector3 laserHitPosition;
    Ref<engine::Renderer> currentLaserRenderer;

    // Takes the caught beam's "_TintColor" when its material has one.
    void setColor();
    // Hands the caught beam on when `hitObject` is a receiver of the beam's colour or a free
    // refraction cube; nothing without a caught beam with a connector.
    void connectLasers(SceneObject* hitObject);

  protected:
    // Takes the device beam: its object, hit point, renderer (when none is set yet), tint and
    // kind; a simple beam's line gets its two points.
    void takeDeviceBeam(laserDevice::laserType type, SceneObject* device, Vector3 position);
    void showHitEffects(Vector3 smokePosition, Vector3 normal);
    void hideHitEffects();
    // Connects when the object is a receiver or a refraction cube.
    void connectIfTarget(SceneObject* object);
};
