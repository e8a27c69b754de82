// A vehicle's cockpit instruments, on a canvas of their own: a compass strip, a pitch ladder and a
// roll indicator, attitude, altitude, speed and coordinates as texts, the hub's health, energy
// and fuel bars, the current weapon and its ammunition, and whether the ship can land and its
// engines run. The vehicle's controller switches the panel with its driving state.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vehicleHUDManager;
class vehicleGravityControl;
class vehicleWeaponSystem;
namespace engine {
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class shipInterfaceInfo : public engine::Behaviour {
  public:
    bool vehicleInterfaceEnabled = true;
    Ref<SceneObject> vehicle;
    bool compassEnabled = false;
    std::string speedExtraString = " km/h";
    Ref<engine::RectTransform> compassBase;
    Ref<engine::RectTransform> north, south, east, west;
    Ref<engine::RectTransform> altitudeMarks;
    Ref<SceneObject> interfaceCanvas;
    Ref<engine::Text> pitchValue, yawValue, rollValue, altitudeValue, velocityValue;
    Ref<engine::Text> coordinateXValue, coordinateYValue, coordinateZValue;
    Ref<engine::RectTransform> level;
    float altitudeMarkSpeed = 0;
    Ref<engine::Slider> healthBar, energyBar, fuelBar;
    Ref<engine::Text> weaponName, weaponAmmo;
    Ref<engine::Text> canLand, enginesState;
    Ref<SceneObject> healthContent, energyContet, fuelContent, weaponContent;
    Ref<vehicleHUDManager> HUDManager;
    Ref<vehicleGravityControl> gravityManager;
    Ref<vehicleWeaponSystem> weaponManager;
    Ref<Rigidbody> mainRigidbody;

    // ---- run-time state ----
    bool interfaceActive = false;
    int compassDirection = 0, compassDirectionAux = 0;
    Vector3 normal;
    float currentSpeed = 0;
    bool showHealth = false, showEnergy = false, showFuel = false, hasWeapons = false;
    Ref<Transform> vehicleTransform;
    bool weaponsManagerLocated = false, altitudeMarksLocated = false;

    void start() override;
    void update() override;

    void enableOrDisableInterface(bool state);
    void shipCanLand(bool state);
    void shipEnginesState(bool state);
    // The compass marks for a heading in whole degrees.
    void updateCompass(int heading);
};
