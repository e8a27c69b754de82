/*
 * Steps an area's scripted actions and turns them into key, mouse and pilot commands.
 * `startActions` sets the first action and the clock, then `stepActions` runs at most one action a
 * call, storing the progress so that a loaded level can resume. Presses are queued and undone by
 * `letGoOfTaps`, which has to be called every frame for taps to end. When the level is played by
 * hand, the input methods and `stepActions` return false without acting.
 */
#include "content/levels/areaDriver.h"

#include <algorithm>
#include <utility>

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/vector2.h"
#include "engine/ui/rectTransform.h"

namespace content {
void AreaDriver::setPlayedByHand(bool byHand) {
    // The `content::` prefix is needed: without it the name would find this member and call itself
    // forever.
    content::setPlayedByHand(byHand);
}

bool AreaDriver::playedByHand() {
    return content::playedByHand();
}

engine::ScriptedInput& AreaDriver::hands() {
    return pilotHands();
}

void HeldKey::tap(engine::KeyCode down) {
    AreaDriver::hands().pressKey(down);
    // Only one key is remembered, so release the current one before tapping another.
    key = down;
}

bool HeldKey::release(engine::KeyCode up) {
    if (key != up) return false;
    AreaDriver::hands().releaseKey(up);
    key = engine::KeyCode::None;
    return true;
}

void HeldKey::releaseAny() {
    // Without this check `release` would match None with None and send a release for no key.
    if (key != engine::KeyCode::None) release(key);
}

bool AreaSetOutByHand::played(const std::function<void()>& setOut) {
    if (!AreaDriver::playedByHand()) return false;
    if (!setOut_) {
        // Set before the call, so `setOut` runs once even if it leads back here.
        setOut_ = true;
        setOut();
    }
    return true;
}

AreaDriver::AreaDriver(std::string area, float shortestWait)
    : area_(std::move(area)),
      progressName_(LevelClock::driverName(area_)),
      shortestWait_(shortestWait) {}

void AreaDriver::startActions(float now) {
    lastDone_ = now;
    const int doneBefore = ownScriptAfterLoad_ ? 0 : LevelClock::progressAtLoad(progressName_);
    // Progress is negative when none was stored, and clamping it to 0 keeps the cast from wrapping
    // to a huge index. A stored 3 skips the first three actions; `next_` never moves back.
    next_ = std::max(next_, static_cast<size_t>(std::max(0, doneBefore)));
    LevelClock::noteProgress(progressName_, static_cast<int>(next_));
}

void AreaDriver::dropActions() {
    next_ = std::max(next_, actions.size());
    LevelClock::noteProgress(progressName_, static_cast<int>(next_));
}

bool AreaDriver::startedBeforeTheLoad() const {
    return LevelClock::progressAtLoad(progressName_) >= 0;
}

void AreaDriver::note(const std::string& what) const {
    journal->push_back(timeStamp() + area_ + ": " + what);
}

bool AreaDriver::tap(engine::KeyCode key, const std::string& what) {
    return tapFor(key, what, 0);
}

bool AreaDriver::tapFor(engine::KeyCode key, const std::string& what, int frames) {
    if (playedByHand()) return false;
    hands().pressKey(key);
    // The count includes the releasing call: `frames` = 0 is let go by the next `letGoOfTaps`, 3
    // by the fourth.
    releases_.push_back({key, frames + 1});
    note(what);
    return true;
}

bool AreaDriver::hold(engine::KeyCode key, const std::string& what) {
    if (playedByHand()) return false;
    hands().pressKey(key);
    note(what);
    return true;
}

bool AreaDriver::letGo(engine::KeyCode key, const std::string& what) {
    if (playedByHand()) return false;
    hands().releaseKey(key);
    note(what);
    return true;
}

void AreaDriver::pointAt(engine::Vector3 screen) {
    if (playedByHand()) return;
    hands().moveMouse(engine::Vector2(screen.x, screen.y));
}

bool AreaDriver::click(engine::SceneObject* target, const std::string& what) {
    if (playedByHand()) return false;
    auto* rect = target ? target->getComponent<engine::RectTransform>() : nullptr;
    if (!rect || !target->activeInHierarchy()) return false;
    const auto corners = rect->worldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre; the pointer must be there
    // before the button goes down.
    pointAt((corners[0] + corners[2]) * 0.5f);
    return mouseTap(0, what);
}

bool AreaDriver::mouseTap(int button, const std::string& what) {
    if (playedByHand()) return false;
    hands().pressMouseButton(button);
    mouseDown_ = true;
    mouseButton_ = button;
    note(what);
    return true;
}

bool AreaDriver::standsAt(engine::Vector3 spot, float within) const {
    engine::Vector3 off = transform().position() - spot;
    // Height is ignored: a player 0.5 away along x and 2 above the spot still stands within 0.6.
    off.y = 0;
    return off.magnitude() < within;
}

bool AreaDriver::walkTo(engine::Vector3 spot, const char* what) {
    if (playedByHand()) return false;
    if (auto* pilot = sceneObject().getComponent<DemoPilot>())
        pilot->addSteps({DemoPilot::walkToStep(levelTime(), what, spot, true)});
    // True means the order was given, not that he arrived, and it is also returned without a
    // pilot; use `standsAt` to wait for arrival.
    return true;
}

bool AreaDriver::letGoOfTaps() {
    engine::InputSystem* input = engine::InputSystem::current();
    if (!input) return false;
    for (Release& r : releases_)
        if (--r.frames == 0) hands().releaseKey(r.key);
    std::erase_if(releases_, [](const Release& r) { return r.frames <= 0; });
    if (mouseDown_) {
        hands().releaseMouseButton(mouseButton_);
        mouseDown_ = false;
    }
    return true;
}

bool AreaDriver::stepActions(float now) {
    if (playedByHand()) return false;
    // The bounds test comes first to guard the indexing, and `run` last because it acts. With a
    // shortest wait of 0.2 and `after` = 1.5, an action following one done at 10 may run from
    // 11.5. If it returns false, `lastDone_` stays, so it is retried without a new wait.
    if (next_ >= actions.size() ||
        now < lastDone_ + std::max(shortestWait_, actions[next_].after) || !actions[next_].run())
        return false;
    ++next_;
    lastDone_ = now;
    LevelClock::noteProgress(progressName_, static_cast<int>(next_));
    return true;
}

}  // namespace content
