// The player's action runner, in every level: it plays the actions that levers, seats, doors
// and the player's own gestures send him, pausing and restoring his systems around each. The
// use key plays the action of a device in reach; the jump ends an action that lets him jump out
// of it. Its references to his systems are filled once all of them are made.
#pragma once

namespace engine {
class SceneObject;
}
class playerActionSystem;

namespace content {

// Gives the player his action runner, registered and bound to the level's jump key; call it once
// the movement keys are in place.
playerActionSystem& addPlayerActionRunner(engine::SceneObject& player);

}  // namespace content
