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
class ScriptedInput;
}  // namespace engine

namespace content {

inline constexpr int kHomeMenuFrames = 30;

// Played by hand (in a window without --scripted) only the player moves the game: the hands of
// the pilots and of the levels' areas press into an input nothing reads, so no key, click,
// touch or pointer move of theirs reaches the game. Set by the app before the level is built.
void setPlayedByHand(bool byHand);
bool playedByHand();
// The scripted input the pilots and the areas press through: the input system's scripted
// source, or, played by hand (or with no input system), a source nothing reads, emptied at each
// call so that nothing pressed there is kept.
engine::ScriptedInput& pilotHands();

// Moves the scripted mouse onto the centre of a UI object's rectangle and presses the left
// button there; the click lands with the release, which the caller sends on a later frame.
// False (and nothing pressed) when played by hand, when there is no input system, or the object
// has no rectangle or is hidden.
bool pressMouseOn(const engine::SceneObject& target);
// Releases the scripted mouse's left button.
void releaseMouse();

class MenuPilot : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    // On the home menu: the button to click.
    engine::Ref<engine::SceneObject> startButton;
    // On the loading screen: the screen to watch.
    engine::Ref<QRNLoadingScreenSystem> loadingScreen;

    void update() override;

  private:
    // Start clicked (or Return pressed), then let go of.
    enum class Phase { waiting, pressed, done };
    // What the phases read this frame.
    struct Frame {
        engine::ScriptedInput& script;
    };
    using PhaseStep = void (MenuPilot::*)(const Frame&);

    Phase phase = Phase::waiting;
    int frames = 0;
    int reportedQuarter = -1;
    void note(const std::string& line);
    void updateHome();
    void updateLoading();

    // The phases, one function each, in the order of Phase: on the home menu, and on the
    // loading screen.
    void homeWaiting(const Frame& f);
    void homePressed(const Frame& f);
    void loadingWaiting(const Frame& f);
    void loadingPressed(const Frame& f);
    void done(const Frame&) {}
};

}  // namespace content
