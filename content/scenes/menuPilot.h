// The pilot of the front end: it plays the home menu and the loading screen through the input
// layer, as a player would. On the home menu it clicks Start with the scripted mouse after
// `kHomeMenuFrames` frames; on the loading screen it presses Return once the level has loaded.
// Where the player plays (in a window without --scripted) the program switches it off.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class QRNLoadingScreenSystem;
namespace engine {
class SceneObject;
}

namespace content {

inline constexpr int kHomeMenuFrames = 30;

class MenuPilot : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    // On the home menu: the button to click.
    engine::Ref<engine::SceneObject> startButton;
    // On the loading screen: the screen to watch.
    engine::Ref<QRNLoadingScreenSystem> loadingScreen;

    void update() override;

  private:
    enum class Phase { waiting, pressed, done };
    Phase phase = Phase::waiting;
    int frames = 0;
    int reportedQuarter = -1;
    void note(const std::string& line);
    void updateHome();
    void updateLoading();
};

}  // namespace content
