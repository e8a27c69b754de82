// The names of the demo's five levels, in the order the run plays them, and of the proving
// ground beside the run (started on its own or from the home menu's Scenes): each level's scene is
// registered and loaded under its name, and a level's door or travel station names the level it
// sends the player to, so the levels take each other's names from here and include nothing of
// one another.
#pragma once

namespace content {

inline constexpr const char* kCourseLevel = "course";
inline constexpr const char* kCompoundLevel = "compound";
inline constexpr const char* kOutskirtsLevel = "outskirts";
inline constexpr const char* kHarbourLevel = "harbour";
inline constexpr const char* kDepotLevel = "depot";
inline constexpr const char* kProvingLevel = "proving";

}  // namespace content
