#include "content/levels/areaDriver.h"

#include <algorithm>
#include <utility>

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/vector2.h"
#include "engine/ui/rectTransform.h"

namespace content {
namespace {

bool byHand = false;

}  // namespace

void AreaDriver::setPlayedByHand(bool playedByHand) {
    byHand = playedByHand;
}

bool AreaDriver::playedByHand() {
    return byHand;
}

engine::ScriptedInput& AreaDriver::hands() {
    if (!byHand) return engine::InputSystem::current()->scripted();
    static engine::ScriptedInput dropped;
    dropped = engine::ScriptedInput();  // what was pressed there before is forgotten
    return dropped;
}

AreaDriver::AreaDriver(std::string area, float shortestWait)
    : area_(std::move(area)), shortestWait_(shortestWait) {}

void AreaDriver::note(const std::string& what) const {
    journal->push_back(timeStamp() + area_ + ": " + what);
}

bool AreaDriver::tap(engine::KeyCode key, const std::string& what) {
    return tapFor(key, what, 0);
}

bool AreaDriver::tapFor(engine::KeyCode key, const std::string& what, int frames) {
    if (byHand) return false;
    engine::InputSystem::current()->scripted().pressKey(key);
    releases_.push_back({key, frames + 1});
    note(what);
    return true;
}

bool AreaDriver::hold(engine::KeyCode key, const std::string& what) {
    if (byHand) return false;
    engine::InputSystem::current()->scripted().pressKey(key);
    note(what);
    return true;
}

bool AreaDriver::letGo(engine::KeyCode key, const std::string& what) {
    if (byHand) return false;
    engine::InputSystem::current()->scripted().releaseKey(key);
    note(what);
    return true;
}

void AreaDriver::pointAt(engine::Vector3 screen) {
    if (byHand) return;
    engine::InputSystem::current()->scripted().moveMouse(engine::Vector2(screen.x, screen.y));
}

bool AreaDriver::click(engine::SceneObject* target, const std::string& what) {
    if (byHand) return false;
    auto* rect = target ? target->getComponent<engine::RectTransform>() : nullptr;
    if (!rect || !target->activeInHierarchy()) return false;
    const auto corners = rect->worldCorners();
    pointAt((corners[0] + corners[2]) * 0.5f);
    return mouseTap(0, what);
}

bool AreaDriver::mouseTap(int button, const std::string& what) {
    if (byHand) return false;
    engine::InputSystem::current()->scripted().pressMouseButton(button);
    mouseDown_ = true;
    mouseButton_ = button;
    note(what);
    return true;
}

bool AreaDriver::standsAt(engine::Vector3 spot, float within) const {
    engine::Vector3 off = transform().position() - spot;
    off.y = 0;
    return off.magnitude() < within;
}

bool AreaDriver::walkTo(engine::Vector3 spot, const char* what) {
    if (byHand) return false;
    if (auto* pilot = sceneObject().getComponent<DemoPilot>())
        pilot->addSteps({DemoPilot::walkToStep(levelTime(), what, spot, true)});
    return true;
}

bool AreaDriver::letGoOfTaps() {
    engine::InputSystem* input = engine::InputSystem::current();
    if (!input) return false;
    for (Release& r : releases_)
        if (--r.frames == 0) input->scripted().releaseKey(r.key);
    std::erase_if(releases_, [](const Release& r) { return r.frames <= 0; });
    if (mouseDown_) {
        input->scripted().releaseMouseButton(mouseButton_);
        mouseDown_ = false;
    }
    return true;
}

bool AreaDriver::stepActions(float now) {
    if (byHand) return false;
    if (next_ >= actions.size() ||
        now < lastDone_ + std::max(shortestWait_, actions[next_].after) || !actions[next_].run())
        return false;
    ++next_;
    lastDone_ = now;
    return true;
}

}  // namespace content
