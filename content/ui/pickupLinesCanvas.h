// The lines of what the player just picked up ("Battery x 2"), on the HUD at the right edge of
// the screen, each new one over the last; a line leaves a few seconds after the last change.
#pragma once

class pickUpsScreenInfo;

namespace content {

// Gives `lines` its place on a HUD canvas of its own and the template each line is copied from.
void buildPickupLinesCanvas(pickUpsScreenInfo& lines);

}  // namespace content
