// Clothes that tell the demo's characters apart: the player keeps his orange shirt and blue
// trousers; bandits wear dark red with black trousers and a red head wrap; the friendly guard
// wears a navy uniform with khaki trousers and a blue cap; training dummies wear grey. The
// body mesh is the player's, recoloured per outfit (one mesh per outfit and engine).
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

struct Outfit {
    const char* name;
    float shirt[3], trousers[3], headwear[3];
    bool wearsHeadwear;
};

// The outfit for a character's name ("Bandit 1", "Friendly Guard", ...); null for the player's
// own clothes.
const Outfit* outfitFor(const char* characterName);

// Recolours the character's "Body" mesh with `outfit`; false when it has no such body.
bool dressCharacter(engine::SceneObject& character, const Outfit& outfit);

// Dresses every character of the loaded scenes by its name.
void dressCharacterOutfits();

}  // namespace content
