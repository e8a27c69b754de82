// The workshop on the open strip (x 8..16, z -4..-1), played after the trade post: the player
// picks up a campfire kit and sets the campfire up on the ground from the inventory (the place
// key O, then the left mouse button), is handed a generator kit and a work lamp kit and sets them
// down beside the campfire, links the generator to the lamp it powers with the link key,
// switches on a smelter with the use key, whose extractor takes iron ore from a vein and whose
// furnace turns three ore into an ingot, takes the ingot and puts it into the socket beside the
// lamp. The area's objects are set out as its window opens and taken away as it ends, so the
// strip stays clear for the areas after it.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kWorkshopStart = 290.0f, kWorkshopEnd = 300.0f;
// The key that starts and ends placing the campfire, read straight from the keyboard (while
// placing, the left click places it).
inline constexpr engine::KeyCode kWorkshopPlaceKey = engine::KeyCode::O;
// The workshop's placement keys, read while placing: the object to place turned a quarter to
// the left or the right, the placed object aimed at taken back into the bag, the station aimed
// at linked (the first press picks the station that gives, the second the one it feeds) and the
// links of the station aimed at undone.
inline constexpr const char* kWorkshopGroup = "Workshop";
inline constexpr engine::KeyCode kWorkshopTurnLeftKey = engine::KeyCode::Keypad4;
inline constexpr engine::KeyCode kWorkshopTurnRightKey = engine::KeyCode::Keypad6;
inline constexpr engine::KeyCode kWorkshopTakeBackKey = engine::KeyCode::Keypad5;
inline constexpr engine::KeyCode kWorkshopLinkKey = engine::KeyCode::Keypad8;
inline constexpr engine::KeyCode kWorkshopUnlinkKey = engine::KeyCode::Keypad2;
// The machines the workshop's placement sets down and links, by their station names.
inline constexpr const char* kGeneratorName = "Generator";
inline constexpr const char* kWorkLampName = "Work Lamp";

// Builds the driver that sets the area out when its window opens.
void buildWorkshopArea(std::vector<std::string>& journal);

// Adds the place key and the hands that play the area to the player.
void addWorkshopAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walk to the first stand; the hands send him on from there.
std::vector<DemoPilot::Step> workshopAreaSteps();

}  // namespace content
