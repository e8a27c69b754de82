// The demo level: a small scene built in code, used by the demo program and by tests.
#pragma once

#include <string>
#include <vector>

namespace content {

// Height of the top of the demo level's raised ledge, in metres.
inline constexpr float kLedgeHeight = 1.5f;

// Registers the demo scenes ("MainMenu", "DemoLevel") in the build list. Lines describing what
// happens while the level runs are appended to `journal`.
void registerDemoScenes(std::vector<std::string>& journal);

}  // namespace content
