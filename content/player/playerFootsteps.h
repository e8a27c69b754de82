// The player's footsteps, in every level: a timed step with a short ray below him while he
// moves, one sound per surface under him ("Grass", "Metal" and the default "Concrete"), and the
// way he moves setting the step's pace and noise: a run is heard by the computer-run characters
// near him, a walk or a crouch is not.
#pragma once

namespace engine {
class SceneObject;
}
class footStepManager;

namespace content {

// How far a running step is heard, in metres.
inline constexpr float kRunningStepNoiseRadius = 5.0f;

// Gives the player his footstep manager as his motor's step manager and registers it.
footStepManager& addPlayerFootsteps(engine::SceneObject& player);

}  // namespace content
