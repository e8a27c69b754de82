// What the proving ground's brawl stations share, on their own ground north-east of the lookout
// (x 84..115, z 15..50), which the level's ground does not reach: the ground and the walk to it
// (east between the platforms and the blades, north past the parlour, east along a walkway north
// of the lookout's ground), the action states the brawls' shared actions play, and a
// sparring partner: a body with its animator, its action runner and its health, and no motor
// or brain of its own.
#pragma once

#include <string>

#include "content/levels/proving/provingKit.h"
#include "engine/math/vector3.h"
#include "src/actions/actionSystem.h"

class playerActionSystem;

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace content {

// Lays the brawl ground and its walkway, once, as each brawl station is built.
void provingBrawlGround();

// Gives the animator's controller the brawls' action states ("Sparring Throw", "Sparring
// Thrown", "Sparring Flinch", "Sparring Bow"), once per controller, each going back to the ground
// state when its action ends.
void addBrawlActionStates(engine::Animator& animator);

// An entry of a brawl's definitions: plays `state` for `duration` seconds once sent, with the
// character paused (but his camera free to turn).
actionSystem::actionInfo& addBrawlAction(actionSystem& action, const char* name, const char* state,
                                         float duration);

// A custom action of the runner's table, in its "Brawls" category: the state of the same name,
// played for `duration` seconds by a definition the character carries.
void addBrawlCustomAction(playerActionSystem& runner, const char* name, float duration);

// A sparring partner standing at `at`, turned `yaw` degrees about the vertical: a body with
// its collider, animator, registry, action runner and health (`life` points).
engine::SceneObject& sparringPartner(const char* name, engine::Vector3 at, float yaw, float life);

// A brawl station's driver: the walk from the strip to the brawl ground and back.
class BrawlStation : public ProvingStation {
  public:
    using ProvingStation::ProvingStation;

  protected:
    // Actions: from the strip to the brawl ground's south-west corner.
    void walkOut();
    // Actions: from the brawl ground back to the strip, then "back on the strip".
    void walkBack();
};

}  // namespace content
