/*
 * Loads the slot's options on waking, unless the section is missing or the slot negative.
 */
#include "content/player/playerSlotOptions.h"

#include "src/save/sections/savePlayerOptionsInfo.h"

namespace content {

void PlayerSlotOptions::awake() {
    if (savePlayerOptionsInfo* options = section.get(); options && slot >= 0)
        options->loadGame(slot, playerID, path, false);
}

}  // namespace content
