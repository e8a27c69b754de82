// The script steps of an area that chooses a weapon on the weapon wheel as a player does: hold
// Tab, wait for the wheel, point the mouse at the weapon's slot, wait for the wheel to
// highlight it, let go of Tab and see the weapon chosen. The weapon bench and the fitting shop
// both play them.
#pragma once

#include <string>
#include <vector>

#include "content/levels/areaDriver.h"
#include "engine/core/ref.h"

class playerWeaponsManager;
class weaponListManager;

namespace content {

// The steps, run by `driver` against the wheel and weapons it holds (read when each step runs).
// `highlightWait` is the least time from pointing at the slot to looking for the highlight;
// the last step's journal line ends in `chosenWord` ("selected", "chosen").
std::vector<AreaDriver::Action> chooseOnWheelSteps(AreaDriver& driver,
                                                   const engine::Ref<weaponListManager>& wheel,
                                                   const engine::Ref<playerWeaponsManager>& weapons,
                                                   const char* weaponName, float highlightWait,
                                                   const char* chosenWord);

}  // namespace content
