// The action states an area's action definitions play: each added once to the base layer of a
// character controller, playing a clip of the demo's animation folder and going back to the
// ground state when the action ends; and an action definition that plays one of them.
#pragma once

#include <span>

#include "src/actions/actionSystem.h"

namespace engine {
class AnimationLibrary;
class Animator;
}  // namespace engine

namespace content {

// The demo's animation folder, loaded for the current engine on first use and let go with the
// level (the clips a controller given the action states plays stay): the clips, controllers
// and skeletons the action areas' characters play.
const engine::AnimationLibrary& actionStateLibrary();

// A state of the action states and the clip of the animation folder it plays.
struct ActionStateClip {
    const char* state;
    const char* clip;
};

// Adds the states of `clips` to `animator`'s controller, once a controller for each set of
// clips (the set is told by where `clips` lies, a constant of the area's), each going back to
// "Grounded" once "Action Active" is off. A controller with no base layer is left as it is.
void addActionStates(engine::Animator& animator, std::span<const ActionStateClip> clips);

// A definition of `action` named `name`: plays `state` for `duration` seconds once sent, with
// the character paused (but its camera free to turn).
actionSystem::actionInfo& addActionStateEntry(actionSystem& action, const char* name,
                                              const char* state, float duration);

}  // namespace content
