// The south part of the items area (x 10..20, z -17..-12), played after the other areas: two
// batteries, two fuel cans, a skill book and a coin pouch lie on the ground; a battery socket
// takes batteries with the use key, one by one, and switches a floodlight on; a generator's fuel
// point takes the fuel cans by itself when the player steps up to it. The pilot walks in from the
// open strip, picks everything up, serves the socket and the fuel point, and walks back.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

class inventoryListManager;

namespace content {

inline constexpr float kItemsUseStart = 405.0f, kItemsUseEnd = 420.0f;
// Litres the generator's tank takes: two cans.
inline constexpr int kGeneratorLitres = 50;

// Builds the pickups, the socket with its floodlight and the generator's fuel point.
void buildItemsUseArea(inventoryListManager& catalog, std::vector<std::string>& journal);

// The pilot's steps through the area.
std::vector<DemoPilot::Step> itemsUseAreaSteps();

}  // namespace content
