// The options of the save slot a level was built from: the player's options section joins his
// save hub after the level's game manager has loaded the hub's other sections, and the editor
// reads its quick save only when the level starts its settings. This part, on the editor's
// object after the section, reads the slot's options there, after the quick save, so that the
// slot's options are the ones the editor applies.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class savePlayerOptionsInfo;

namespace content {

class PlayerSlotOptions : public engine::Behaviour {
  public:
    engine::Ref<savePlayerOptionsInfo> section;
    // The slot the level was built from (-1: none), the player's number in it and the
    // section's file.
    int slot = -1;
    int playerID = 0;
    std::string path;

    void awake() override;
};

}  // namespace content
