// The proving ground's notice board, west of the machines (x -11..-9, z 6..9): a readable
// object whose use shows its notice in the player's message panel and holds him still while he
// reads, a second use ending the reading; the board's lamp lights for the first reading only.
// Over the board a wall clock, set at 10:10 as the level starts, keeps the level's time.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

// The wall clock's object, whose hands are its children "hours", "minutes" and "seconds".
inline constexpr const char* kNoticeClockName = "Notice Board Clock Works";

inline constexpr float kNoticeBoardStart = 460.0f, kNoticeBoardEnd = 490.0f;

void buildNoticeBoardStation(std::vector<std::string>& journal);
void playNoticeBoardStation(LevelPlayer& player);

}  // namespace content
