// The player's survival parameters (hunger, thirst, radiation, toxins), which drain through the
// whole run, the survival bars on the HUD and the reporter that writes their journal lines
// ("survival: ...").
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}
namespace Varnhold {
class SurvivalStats;
}

namespace content {

// Hunger restored by one can, percent of the maximum.
inline constexpr float kCannedFoodHunger = 25.0f;

// Writes the survival journal lines: the values every 10 s, zone entry and exit, hits and
// restores.
class SurvivalReporter : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<Varnhold::SurvivalStats> stats;
    float nextReport = 10;

    // When the player last left a radiation zone (0 before he first does).
    float leftZoneAt() const { return leftZoneTime; }

    void start() override;
    void update() override;
    // The zone event outlives the level: its listener leaves with the reporter.
    void onDestroy() override;

  private:
    engine::ListenerToken zoneToken;
    bool hazardous() const;
    std::string values() const;
    float leftZoneTime = 0;
    float lastHealth = 1e9f;
    float lastHunger = 1e9f;
};

// Gives the player its survival parameters and the survival HUD (and the scene a game manager
// when it has none), and the reporter that writes the survival journal lines.
void addPlayerSurvival(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
