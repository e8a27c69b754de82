#include "content/scenes/menuPilot.h"

#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/rectTransform.h"
#include "src/ui/sceneLoading/QRNLoadingScreenSystem.h"

namespace content {

bool pressMouseOn(const engine::SceneObject& target) {
    engine::InputSystem* input = engine::InputSystem::current();
    const auto* rect = target.getComponent<engine::RectTransform>();
    if (!input || !rect || !target.activeInHierarchy()) return false;
    const auto corners = rect->worldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    input->scripted().moveMouse(engine::Vector2(centre.x, centre.y));
    input->scripted().pressMouseButton(0);
    return true;
}

void releaseMouse() {
    if (engine::InputSystem* input = engine::InputSystem::current())
        input->scripted().releaseMouseButton(0);
}

void MenuPilot::note(const std::string& line) {
    if (journal) journal->push_back(line);
}

void MenuPilot::update() {
    ++frames;
    if (startButton) updateHome();
    if (loadingScreen) updateLoading();
}

void MenuPilot::updateHome() {
    engine::InputSystem* input = engine::InputSystem::current();
    if (!input) return;
    static constexpr PhaseStep steps[] = {&MenuPilot::homeWaiting, &MenuPilot::homePressed,
                                          &MenuPilot::done};
    const auto phaseStep = steps[static_cast<size_t>(phase)];
    (this->*phaseStep)({input->scripted()});
}

void MenuPilot::updateLoading() {
    engine::InputSystem* input = engine::InputSystem::current();
    const QRNLoadingScreenSystem& screen = *loadingScreen;
    // The progress shown, a line at each quarter.
    const int quarter = static_cast<int>(screen.shownPercentage) / 25;
    if (screen.loading() && quarter > reportedQuarter) {
        reportedQuarter = quarter;
        note("loading screen: " + std::to_string(quarter * 25) + " %");
    }
    if (!input) return;
    static constexpr PhaseStep steps[] = {&MenuPilot::loadingWaiting, &MenuPilot::loadingPressed,
                                          &MenuPilot::done};
    const auto phaseStep = steps[static_cast<size_t>(phase)];
    (this->*phaseStep)({input->scripted()});
}

void MenuPilot::homeWaiting(const Frame&) {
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
