// The depot's fitting shop, south-west of the arrival strip (x -40..-10, z -40..-10): the
// player stands at x -25, z -30 facing north, a bench at his left, a low practice crate before
// him and a target board 8 m ahead. Holding Tab opens the weapon wheel and the mouse picks a
// weapon as Tab is let go. First the rifle: G draws it and "/" strikes the crate with its butt,
// a character action whose impact calls back into the rifle, which sits in the drawing hand while
// it plays. Then the pistol: G draws it and ";" opens the attachment editor, where a click fits
// the scope (the aim view narrows from 50 to 20 degrees and the damage rises by half, shown by an
// aimed shot at the board). Last the twin pistol, set up as the pistol's left-hand
// partner: G draws the pair, "." fires the right hand and "," the left, in turn, ' puts the pair
// away and draws the pistol alone, and G holsters it before the player runs back to the strip.
// The shop is set out as its window opens and taken away as it ends, with the twin pistol and
// the scope.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kFittingShopStart = 120.0f, kFittingShopEnd = 170.0f;

// Notes the area in the journal; the driver sets it out when its window opens.
void buildFittingShopArea(std::vector<std::string>& journal);

// Gives the player the area's driver and key group, and the pilot its runs.
void playFittingShopArea(LevelPlayer& player);

}  // namespace content
