// The proving ground's scoped rifle on the far south ground (x 20..28, z -88..-107): a rifle
// whose scope is a camera of its own, drawn into a picture that the HUD shows in a round of the
// screen while the rifle is aimed. The scope's camera draws only while the rifle is aimed, far
// out then; lowered, the camera stops and its picture is cleared and hidden. A plate stands
// 15 m off. The pilot takes the rifle up, aims through the scope, hits the plate twice and
// puts the rifle away.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kScopeStart = 7845.0f, kScopeEnd = 7930.0f;

void buildScopeStation(std::vector<std::string>& journal);
void playScopeStation(LevelPlayer& player);

}  // namespace content
