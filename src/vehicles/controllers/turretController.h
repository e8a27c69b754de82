// A fixed gun emplacement a character mans: it does not move, it only turns its chassis about its
// vertical axis with the horizontal stick or the camera. It replaces the base's per-frame step
// and its driver on-off step: no boost, fuel, throttle or engine work; its weapons are vehicle
// weapons.
#pragma once

#include "src/prelude.h"
#include "src/vehicles/controllers/vehicleController.h"

class turretController : public vehicleController {
  public:
    struct otherVehicleParts {
        Ref<SceneObject> chassis;
    };
    struct vehicleSettings {
        bool turretCanRotate = false;
        bool rotationLimited = false;
        // Degrees per frame at full stick.
        float rotationSpeed = 0;
        float smoothRotationSpeed = 5;
        // x: the limit to one side, y: the limit to the other.
        Vector2 clampTiltXTurret;
        Ref<SceneObject> vehicleCamera;
    };

    otherVehicleParts vehicleParts;
    vehicleSettings settings;
    float lookAngle = 0;

    void fixedUpdate() override;
    void vehicleUpdate() override;
    void changeVehicleState() override;
    void disableVehicle() override { setEnabled(false); }

  private:
    engine::Task resetTurretRotation();
    engine::TaskHandle reset_;
};
