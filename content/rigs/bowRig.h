// The bow rig handed to the player: the bow held in front of the right shoulder (a carried
// melee object, so the bow system can use it), the sight the arc of the shot is aimed from, the
// arc's preview line, and the bow system with one kind of arrow; and the bow's keys as the input
// table would bind them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/keyCode.h"

class bowSystem;
class launchTrayectory;
namespace engine {
class SceneObject;
}

namespace content {

struct BowRig {
    bowSystem* bow = nullptr;
    launchTrayectory* preview = nullptr;
    engine::SceneObject* bowObject = nullptr;
    engine::SceneObject* sight = nullptr;
};

// Hands the bow rig to `player`, its sight `sightHeight` above his feet. Every object it makes
// goes on `made`, for the area to take away; the aim's start and end, the bow drawn and put away
// are written through `note`, and `fire` shoots the arrow when the bow lets go of it.
BowRig handOverBow(engine::SceneObject& player, float sightHeight,
                   std::vector<engine::Ref<engine::SceneObject>>& made,
                   std::function<void(const std::string&)> note, std::function<void()> fire);

// The bow's keys, read this frame: `drawKey` draws or puts away the bow, `aimKey` held aims it
// (the pull starts as the arrow sits on the string), `fireKey` shoots.
void readBowKeys(bowSystem& bow, engine::KeyCode drawKey, engine::KeyCode aimKey,
                 engine::KeyCode fireKey);

}  // namespace content
