// The roof-gun rig: a gun on a car's roof that fires along the car, ray-cast shots of 25 from a
// clip of 10 with 40 in reserve, its barrel pitched 5 degrees down (the shots meet a car's body
// some 18 m ahead). The car's state hub knows it as its weapons.
#pragma once

#include <string>

class vehicleWeaponSystem;

namespace content {

struct CarParts;

// Mounts the roof gun on `gun`: the barrel "<prefix>Roof Gun" and its muzzle, the bullet
// template "<prefix>Gun Car Bullet", and the weapon system on the car, run by the car's router
// and camera. Returns the weapon system; its fire key is the level's to bind.
vehicleWeaponSystem& mountRoofGun(const CarParts& gun, const std::string& prefix);

}  // namespace content
