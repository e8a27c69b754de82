// The vehicles area of the demo level (x 22..48, z 28..48, flat ground): a car the player walks
// to, gets into with the use key (the car is a device its devices user offers), drives one lap
// in (accelerating, steering, skidding through a hard turn, braking), gets out of beside the
// door and walks back to the open strip south of the course. The pilot plays it from
// kVehiclesStart; the player is back on the strip before kVehiclesEnd.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/input/keyCode.h"

class vehicleGravityControl;

namespace content {

inline constexpr float kVehiclesStart = 190.0f, kVehiclesEnd = 230.0f;

// The road car's gravity power, at the wheel (its own group of the level's table): the first
// key sends the car off along its heading to the next surface it meets, which becomes its
// ground; the second gives it back the world's gravity; the third, held, speeds the flight up.
inline constexpr const char* kCarGravityGroup = "Car Gravity";
inline constexpr engine::KeyCode kCarGravityOnKey = engine::KeyCode::LeftBracket,
                                 kCarGravityOffKey = engine::KeyCode::RightBracket,
                                 kCarGravityFastKey = engine::KeyCode::Quote;

struct CarParts;
// Gives the car of `parts` its gravity power and binds the power's keys on its router.
vehicleGravityControl& giveCarGravityControl(const CarParts& parts);

// Builds the car, the skid marks and the area's driver; its lines go to `journal`.
void buildVehiclesArea(std::vector<std::string>& journal);

// The walk from the open strip south of the course to the car's door, and back after the lap.
std::vector<DemoPilot::Step> vehiclesAreaSteps();

}  // namespace content
