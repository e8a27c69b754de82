// The proving ground's tinker's yard, in the far west ground's north-west corner (x -200..-176,
// z 12..20): the small world objects a level designer wires without code, set out along one
// lane. Walked through: a gate that swaps its Closed sign for an Open one a moment after the
// player enters, chiming as he does (the Open sign, as it lights, takes the entry's tapes down,
// lights the welcome lamp and, a while later, the gate's lantern), a pad that lights a beacon
// while he stands on it, and a flare pad that burns once and is gone. Used with the use key, on
// the north row: a lamp (a moth circles it), a fan (a weathervane turns on its stand), a bar
// across the lane that turns solid a moment after it appears, and a door whose clip swings it
// open (a signpost's arm turns toward it); on the south row: a cart sent along its track with
// its flag riding along, a balloon blown up by a pump whose rod then works on, a ghost crate
// that fades away, a dice button that lights one of three lamps, a hatch whose lid slides aside
// as its windlass turns, and a button that starts a show of three lamps lit in turn. Beyond the
// door a radio plays and a float bobs; on the way out a crate clanks as the player shoves it.
// The pilot walks and uses each in turn and writes what he sees into the journal.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kTinkerYardStart = 12245.0f, kTinkerYardEnd = 12475.0f;

void buildTinkerYardStation(std::vector<std::string>& journal);
void playTinkerYardStation(LevelPlayer& player);

}  // namespace content
