// The proving ground's arrival strip (x -6..16, z -4..-1) is a healing plate: a player back from
// a station that hurt him is healed while he stands on it, so that the stations after it start
// with a player in health, as each does when it is played on its own. It has no window: it is
// part of the ground from the start.
#pragma once

#include <string>
#include <vector>

namespace content {

void buildStripStation(std::vector<std::string>& journal);

}  // namespace content
