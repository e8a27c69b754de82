// The traversal modes the levels' places hand the player to: ladders (climbed in first person;
// a level's ladder switches the view for the climb), slide zones, and the fly mode that the
// developer console's "fly" command switches; flying rises on the thrust key H and sinks on the
// dive key C, as the jetpack and the swim do.
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// Gives the player the ladder, slide and fly modes, wired to his motor, camera and registry, and
// the fly mode's rise and sink on the traversal group's keys. Needs player/playerTraversal.h's
// keys on the player.
void addPlayerTraversalModes(engine::SceneObject& player);

}  // namespace content
