// The proving ground's parlour, east of the platforms (x 40..49, z 4..12): a TV screen switched
// on and off with its remote (a device), which shows its three cards in turn while on, and a
// piano, a device whose use shows a panel of its keys and a song button on the screen: a click
// on a key sounds it and tilts it, the song plays its notes one by one and lights a lamp when it
// is over.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kTvScreenStart = 355.0f, kTvScreenEnd = 395.0f;
inline constexpr float kPianoStart = 400.0f, kPianoEnd = 455.0f;

void buildTvScreenStation(std::vector<std::string>& journal);
void playTvScreenStation(LevelPlayer& player);

void buildPianoStation(std::vector<std::string>& journal);
void playPianoStation(LevelPlayer& player);

}  // namespace content
