// The last step of a character's template, the player's or a computer-run one's: once every
// system of the character is made (the template's own and those its level gives it), the
// registry gets each system it has no reference to yet, the states manager the siblings it puts
// away before a takeover, and the systems the death and damage callbacks they answer.
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// Safe to call again: references already set are kept; the callbacks are bound once per call,
// so call it once per character.
void completeCharacterWiring(engine::SceneObject& character);

}  // namespace content
