// The static damage facade that every attacker calls.
#pragma once

#include "src/prelude.h"

class vehicleHUDManager;

class applyDamage {
  public:
    // Whether the object's damage receiver lists `weakSpot` as a weak spot; false without one.
    static bool checkIfWeakSpotListContainsTransform(SceneObject* objectToCheck,
                                                     Transform* weakSpot);
    static vehicleHUDManager* getVehicleHUDManager(SceneObject* objectToCheck);
    static bool isCharacter(SceneObject* objectToCheck);
    static SceneObject* getCharacter(SceneObject* objectToCheck);
    static bool isVehicle(SceneObject* objectToCheck);
    static SceneObject* getVehicle(SceneObject* objectToCheck);
    static bool checkIfDeadOnObjectChilds(SceneObject* objectToCheck);
    static Rigidbody* applyForce(SceneObject* objectToCheck);
};
