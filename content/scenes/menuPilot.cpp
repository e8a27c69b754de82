/*
 * Plays the home menu and the loading screen one step per frame. Each update runs the function
 * that the current phase selects; it presses something and advances the phase, so the matching
 * release waits for a later update. All input goes through pilotHands(), which reads the shared
 * by-hand flag on every call.
 */
#include "content/scenes/menuPilot.h"

#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/rectTransform.h"
#include "src/ui/sceneLoading/QRNLoadingScreenSystem.h"

namespace content {

namespace {

bool byHand = false;

}  // namespace

void setPlayedByHand(bool playedByHand) {
    byHand = playedByHand;
}

bool playedByHand() {
    return byHand;
}

engine::ScriptedInput& pilotHands() {
    engine::InputSystem* input = engine::InputSystem::current();
    if (input && !byHand) return input->scripted();
    // One static source serves all callers, so each call also wipes what was pressed through a
    // reference returned earlier.
    static engine::ScriptedInput dropped;
    dropped = engine::ScriptedInput();  // what was pressed there before is forgotten
    return dropped;
}

bool pressMouseOn(const engine::SceneObject& target) {
    const auto* rect = target.getComponent<engine::RectTransform>();
    // Without the by-hand test, the press would go to the dropped source and still be reported as
    // made.
    if (byHand || !engine::InputSystem::current() || !rect || !target.activeInHierarchy())
        return false;
    const auto corners = rect->worldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    engine::ScriptedInput& hands = pilotHands();
    hands.moveMouse(engine::Vector2(centre.x, centre.y));
    hands.pressMouseButton(0);
    return true;
}

void releaseMouse() {
    pilotHands().releaseMouseButton(0);
}

void MenuPilot::note(const std::string& line) {
    if (journal) journal->push_back(line);
}

void MenuPilot::update() {
    ++frames;
    // Both screens advance the same phase, so a pilot should be given only one of the two
    // references.
    if (startButton) updateHome();
    if (loadingScreen) updateLoading();
}

void MenuPilot::updateHome() {
    if (!engine::InputSystem::current()) return;
    // Indexed by phase, so the order must match the enum.
    static constexpr PhaseStep steps[] = {&MenuPilot::homeWaiting, &MenuPilot::homePressed,
                                          &MenuPilot::done};
    const auto phaseStep = steps[static_cast<size_t>(phase)];
    (this->*phaseStep)({pilotHands()});
}

void MenuPilot::updateLoading() {
    engine::InputSystem* input = engine::InputSystem::current();
    const QRNLoadingScreenSystem& screen = *loadingScreen;
    // The progress shown, a line at each quarter.
    const int quarter = static_cast<int>(screen.shownPercentage) / 25;
    // Starting from -1 lets 0 % be reported. A shown 60 gives quarter 2, noted as 50 %; a jump
    // from 10 to 80 notes only 75 %.
    if (screen.loading() && quarter > reportedQuarter) {
        reportedQuarter = quarter;
        note("loading screen: " + std::to_string(quarter * 25) + " %");
    }
    if (!input) return;
    static constexpr PhaseStep steps[] = {&MenuPilot::loadingWaiting, &MenuPilot::loadingPressed,
                                          &MenuPilot::done};
    const auto phaseStep = steps[static_cast<size_t>(phase)];
    (this->*phaseStep)({pilotHands()});
}

void MenuPilot::homeWaiting(const Frame&) {
    // A failed press leaves the phase waiting, so the click is tried again next frame.
    if (frames < kHomeMenuFrames || !pressMouseOn(*startButton)) return;
    note("home menu: click Start");
    phase = Phase::pressed;
}

void MenuPilot::homePressed(const Frame&) {
    releaseMouse();
    phase = Phase::done;
}

void MenuPilot::loadingWaiting(const Frame& f) {
    if (!loadingScreen->sceneLoaded) return;
    note("loading screen: loaded; press Return to start");
    f.script.pressKey(engine::KeyCode::Return);
    phase = Phase::pressed;
}

void MenuPilot::loadingPressed(const Frame& f) {
    f.script.releaseKey(engine::KeyCode::Return);
    phase = Phase::done;
}

}  // namespace content
