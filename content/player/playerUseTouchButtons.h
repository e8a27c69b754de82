// The touch buttons of what the player uses for a while: the examine's zoom, its reset and its
// cancel while he examines an object, the puzzle's reset while he plays a puzzle that allows
// it, and the remote control's button while he controls something from afar or the level holds
// something he may take control of. Each is on the screen only while its use is possible, and
// fires its action as the action's key does.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace content {

// Shows each of its buttons while its use is possible, hides it otherwise.
class PlayerUseTouchButtons : public engine::Behaviour {
  public:
    struct Entry {
        engine::Ref<engine::SceneObject> button;
        std::function<bool()> inUse;
    };
    std::vector<Entry> entries;

    void start() override { lateUpdate(); }
    void lateUpdate() override;
};

// Adds the buttons to the level's touch layout, bound to the examine's, the puzzle's and the
// remote control's actions, and the part that shows them. Call once the player's groups are in
// the level's table, right after the level's own player buttons, so they join the table in the
// same order in every level.
void addPlayerUseTouchButtons(engine::SceneObject& player);

// Adds one more such button, named `name` in the touch layout's panel `panel`, bound to the
// level's action `group` / `action` and shown while `inUse` says so: for what an area gives the
// player (a weapon's mode switch, a blade's stance). Does nothing without the action, the
// player's button part or a place in the layout for the button.
void addUseTouchButton(engine::SceneObject& player, const char* panel, const char* name,
                       const char* group, const char* action, std::function<bool()> inUse);

}  // namespace content
