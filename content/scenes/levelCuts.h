// What a cut leaves of an object that can be cut, kept through the saves: the object's persistent
// element keeps, as its stats, the cuts made on it (each one's plane in the object's own space,
// in order) and where each piece they left lies, whether it lies loose and whether it is gone. A
// level built from a save makes the same cuts again on the whole object, through the slicing
// code, and lays the pieces where they lay; a piece put away stays away. An object saved whole
// stays as the level builds it.
#pragma once

#include <string>

class surfaceToSlice;

namespace content {

// Keeps the cuts made on the object of `whole` (on a character, his root's marker: the limbs
// severed off his model) as the persistent element `name` of `area` (empty: the area being set
// out now). Call it as the level builds the object, before anything cuts it.
void makeCutsPersistent(surfaceToSlice& whole, const std::string& name,
                        const std::string& area = {});

}  // namespace content
