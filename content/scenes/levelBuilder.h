// The demo's levels are built from a plan: a list of areas, one line per area, each with its
// window on the level's clock, what it builds in the scene and what it plays on the player.
// Every level gets the same ground, item catalog and player (the player's systems are the same
// in every level; the areas add their drivers and the pilot's steps), its arrival point, and at
// the end of its last window a travel to the next level that carries the player's state. The
// player's set-up is handed in by the caller: it stands above the scenes (content/player/).
//
// To add an area to a level, add one line to the level's area list (content/levels/<name>/):
// its name, the window of the level's clock in which the pilot plays it (the clock skips the time
// between windows), the function that builds it (before the navigation mesh is baked) and the
// one that gives the player its drivers and the pilot its steps. Areas start and end on the open
// strip south of the course, where the player arrives in every level.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}

namespace content {

class DemoPilot;

// The player of the level being built, for an area's `play`.
struct LevelPlayer {
    engine::SceneObject& object;
    DemoPilot& pilot;
    std::vector<std::string>& journal;
};

struct LevelArea {
    const char* name;
    // The area's window of the level's clock, in seconds.
    float start;
    float end;
    // Builds the area's objects; null when it has none.
    void (*build)(std::vector<std::string>& journal);
    // Gives the player the area's drivers and the pilot the area's steps; null when none.
    void (*play)(LevelPlayer& player);
};

struct LevelPlan {
    // The scene's name, as `game_demo --level NAME` and the travel between levels name it.
    const char* name;
    // The ID of the level's arrival point (a level manager at `arrival`), where the player
    // starts and where travel from another level puts him.
    int arrivalID;
    engine::Vector3 arrival;
    std::vector<LevelArea> areas;
    // Run when the level is started on its own (not reached by travel): gives the player what
    // the levels before it would have given him.
    void (*startAlone)(LevelPlayer& player) = nullptr;
    // The level the player travels to once the last window has ended, and the arrival point
    // there; none for the last level. He leaves through the level's door (a level manager
    // aimed at that arrival point), or, when `exitStation` is named, the pilot uses that travel
    // station once the last window has ended and picks `exitDestination` in its menu.
    const char* next = nullptr;
    int nextArrivalID = 0;
    const char* exitStation = nullptr;
    const char* exitDestination = nullptr;
};

// How the player of a level is made: `make` puts him at `plan.arrival` with every system the
// player has in every level, the pilot among them; once the areas have given him their drivers
// (and `startAlone` what the levels before would have), `complete` wires what he now has and
// lets his save sections load the slot the level is built from: a section matching its records
// by position or name (the weapons, the level's elements) finds what every area set out.
struct LevelPlayerSetup {
    LevelPlayer (*make)(const LevelPlan& plan, std::vector<std::string>& journal);
    void (*complete)(LevelPlayer& player);
};

// Builds the level of `plan` into the current scene, its player made by `player`.
void buildLevel(const LevelPlan& plan, const LevelPlayerSetup& player,
                std::vector<std::string>& journal);

// Whether the levels built from now on travel to the next level at their end (the default). A
// test of one area switches it off to stay in the level after its last window.
void setLevelTravelEnabled(bool enabled);

// The areas the levels built from now on build and play, by name; empty (the default): all of
// them. Areas without a window (the level's fixtures) are always built. A test of one late area
// plays only that area, instead of every area before it on the level's clock.
void setLevelAreasOnly(std::vector<std::string> names);

}  // namespace content
