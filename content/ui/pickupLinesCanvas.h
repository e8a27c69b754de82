// The lines of what the player just picked up ("Battery x 2"), on the HUD right of the
// mission box, the newest on top; a line leaves a few seconds after the last change.
#pragma once

class pickUpsScreenInfo;

namespace content {

// Gives `lines` its place on a HUD canvas of its own and the template each line is copied from.
void buildPickupLinesCanvas(pickUpsScreenInfo& lines);

}  // namespace content
