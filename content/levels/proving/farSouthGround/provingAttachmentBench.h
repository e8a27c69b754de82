// The proving ground's attachment bench on the far south ground (x -36..-28, z -88..-96): with
// his pistol in the hands, the player uses the bench (E), which opens the pistol's attachment
// editor through the bench's menu opener, built from the editor UI his character carries. He
// fits the scope with a click on its slot, and the bench's use again closes the editor: the
// pistol's aim view is narrower. The pilot draws the pistol, opens the editor, fits the scope,
// closes the editor and puts the pistol away.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kAttachmentBenchStart = 7935.0f, kAttachmentBenchEnd = 8020.0f;

void buildAttachmentBenchStation(std::vector<std::string>& journal);
void playAttachmentBenchStation(LevelPlayer& player);

}  // namespace content
