// The mark of the chosen save slot. The hub chooses a slot when its entry is clicked, and clears
// the choice as the menu opens and after each save; the key and gamepad navigation moves a
// highlight of its own over the entries. The mark follows the hub's choice alone, so an entry
// shows as chosen exactly when Save, Load and Delete act on it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

class saveGameSystem;

namespace content {

class SaveSlotMark : public engine::Behaviour {
  public:
    engine::Ref<saveGameSystem> hub;
    // An entry's own colour, and the chosen entry's.
    engine::Color entryColour{0.16f, 0.2f, 0.28f, 1};
    engine::Color chosenColour{0.27f, 0.42f, 0.24f, 1};

    void lateUpdate() override;
};

}  // namespace content
