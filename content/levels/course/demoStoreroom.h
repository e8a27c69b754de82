// The storeroom east of the course (x 40..49, z 5..20), played late in the course: a flashlight,
// a battery and a stack of three coils of rope lie inside the door; a crate waits on a loft over a
// pressure plate and a chest stands at the back. The pilot picks the things up, steps on the plate
// (the crate drops from the loft and shatters), opens the chest with the use key, then opens the
// inventory menu: he combines the flashlight with the battery, examines the working flashlight
// (the object view's screenshot is taken then), drops the whole stack of rope, closes the menu
// and runs back to the strip. The storeroom is set out as the window opens and taken away as it
// ends.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kStoreroomStart = 695.0f, kStoreroomEnd = 740.0f;

// Notes the area in the journal; the driver sets it out when its window opens.
void buildStoreroomArea(std::vector<std::string>& journal);

// Adds the hands that play the area to the player.
void addStoreroomAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walks through the area.
std::vector<DemoPilot::Step> storeroomAreaSteps();

}  // namespace content
