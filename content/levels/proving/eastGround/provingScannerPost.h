// The proving ground's scanner post, on the east ground's west lane (x 128..136, z -2..10): a
// post whose use switches the player's view to the scanner's, which also shows what lies on the
// scanner-only layer (a trail of marks on the ground toward a cache); used again, the view is
// the regular one and the marks are gone. The pilot walks out along the causeway, looks through
// the scanner and back, and walks back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kScannerPostStart = 5315.0f, kScannerPostEnd = 5410.0f;
// The layer only the scanner's view shows.
inline constexpr int kScannerOnlyLayer = 27;

void buildScannerPostStation(std::vector<std::string>& journal);
void playScannerPostStation(LevelPlayer& player);

}  // namespace content
