// Writes what the player's HUD shows to the journal as it changes: the vehicle HUD shown at the
// wheel (with the vehicle's readings as they stand when it shows) and hidden again, the player's
// own HUD parts hidden and shown again (at the wheel, at a terminal, over a controlled camera's
// view), the mission texts (the objective with its count of steps done, and a timed mission's time
// shown and cleared), and the death screen opened and closed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class playerHUDManager;
class showGameInfoHud;
class menuPause;

namespace content {

class PlayerHudReporter : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<playerHUDManager> hud;
    engine::Ref<showGameInfoHud> directory;
    engine::Ref<menuPause> hub;

    void lateUpdate() override;

  private:
    static constexpr int kFramesToReadings = 3;
    bool vehicleHudShown = false;
    int framesToReadings = -1;
    bool ownHudShown = true;
    bool timerShown = false;
    bool deathScreenShown = false;
    std::string objective;

    void reportVehicleHud();
    void reportOwnHud();
    void reportMissionTexts();
    void reportDeathScreen();
    void note(const std::string& what);
};

// Gives the player his HUD reporter.
void addPlayerHudReporter(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
