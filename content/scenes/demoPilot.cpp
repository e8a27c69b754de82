#include "content/scenes/demoPilot.h"
#include "content/scenes/menuPilot.h"

#include "content/scenes/pilotLook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/character/controller/playerController.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchButtonListener.h"

namespace content {

std::vector<DemoPilot::Step> DemoPilot::demoScript() {
    return {
        {0.0f, "stand", 0, 0, false, false},
        {1.0f, "walk forward, up the stairs and the slope", 0, 1, false, false},
        {5.0f, "run forward along the ledge", 0, 1, true, false},
        {6.0f, "walk on toward the ledge's end", 0, 1, false, false},
        {7.0f, "turn right and walk", 1, 0, false, false},
        {8.5f, "jump", 1, 0, false, true},
        {9.5f, "walk off the ledge", 1, 0, false, false},
        {15.0f, "stop", 0, 0, false, false},
    };
}

void DemoPilot::start() {
    // The router's manual values stand in for a touch stick.
    if (playerInputManager* r = router.get()) r->manualControlActive = true;
    nextReport = levelTime() + reportInterval;
    releaseKeysHeldFromBefore();
}

// A key an area's script pressed and never let go stays down across the travel to the next
// level, where it plays on (a held crouch key changes how the player swims): the pilot lets go
// of it as the level starts and says which it was, so the area that left it can be mended.
void DemoPilot::releaseKeysHeldFromBefore() {
    engine::InputSystem* input = engine::InputSystem::current();
    if (!input) return;
    std::string held;
    for (const engine::KeyCode key : engine::allKeyCodes()) {
        if (!engine::Input::getKey(key)) continue;
        pilotHands().releaseKey(key);
        held += (held.empty() ? "" : ", ") + engine::keyCodeName(key);
    }
    if (!held.empty()) note("let go of keys held from before the level: " + held, levelTime());
}

void DemoPilot::update() {
    playerController* m = motor.get();
    playerInputManager* r = router.get();
    if (!m || !r) return;
    const float now = levelTime();
    // A walk in progress holds back the steps after it, so a slow walk never has its target
    // replaced before the player got there; a walk that cannot arrive gives up after a while.
    // Counted in game time: the level's clock steps over the windows of other levels.
    if (steering && engine::Time::time() - steeringSince > kWalkGiveUpSeconds) {
        note("gave up walking: the point was not reached", now);
        r->manualMovementHorizontalInput = r->manualMovementVerticalInput = 0;
        steering.reset();
        scriptRuns = false;
        holdRunAsWanted();
    }
    // The jump's key comes up the frame after it went down.
    if (jumpPress.down && engine::Time::frameCount() > jumpPress.frame) letGo(jumpPress);
    while (!steering && next < script.size() && now >= script[next].start) {
        const Step& s = script[next++];
        r->manualMovementHorizontalInput = s.horizontal;
        r->manualMovementVerticalInput = s.vertical;
        scriptRuns = s.run;
        holdRunAsWanted();
        if (s.jump) jump();
        steering.reset();
        if (s.walkTo) {
            steering = s;
            steeringSince = engine::Time::time();
        }
        note(s.what, now);
    }
    steer();
    updateTap(now);
    if (now >= nextReport) {
        // The level's clock steps over the windows of other levels: one report after a step.
        while (nextReport <= now) nextReport += reportInterval;
        report();
    }
}

void DemoPilot::onDisable() {
    if (playerInputManager* r = router.get())
        r->manualMovementHorizontalInput = r->manualMovementVerticalInput = 0;
    steering.reset();
    letGo(jumpPress);
    letGo(runPress);
}

void DemoPilot::jump() {
    // A press still down goes up first, so the key is seen going down again.
    letGo(jumpPress);
    pressDown(jumpPress, kJumpAction);
}

void DemoPilot::holdRun(bool held) {
    areaRuns = held;
    holdRunAsWanted();
}

void DemoPilot::holdRunAsWanted() {
    const bool wanted = scriptRuns || areaRuns;
    if (wanted && !runPress.down) pressDown(runPress, kRunAction);
    if (!wanted && runPress.down) letGo(runPress);
}

namespace {

// The touch button the level's table reads the movement action from on the touch scheme, or
// null when it has none.
touchButtonListener* touchButtonFor(const char* actionName) {
    const inputManager::Axes* action = levelAction(kMovementGroup, actionName);
    const inputManager& table = levelActionTable();
    if (!action || action->touchButtonPanelIndex < 1 || action->currentTouchButtonIndex < 0 ||
        action->currentTouchButtonIndex >= static_cast<int>(table.touchButtonList.size()))
        return nullptr;
    return table.touchButtonList[static_cast<std::size_t>(action->currentTouchButtonIndex)].get();
}

}  // namespace

// The key the level's table binds the action to (the player may have rebound it), pressed
// through the scripted input; on the touch scheme, where keys do not reach the actions, a finger
// on the middle of the action's touch button.
void DemoPilot::pressDown(Press& press, const char* action) {
    engine::InputSystem* input = engine::InputSystem::current();
    // A pilot switched off (the player plays by hand) presses nothing an area asks of it.
    if (!input || press.down || !enabled()) return;
    press.frame = engine::Time::frameCount();
    press.byFinger = false;
    if (levelActionTable().usingTouchControls)
        if (touchButtonListener* button = touchButtonFor(action))
            if (auto* rect = button->sceneObject().getComponent<engine::RectTransform>()) {
                const auto corners = rect->worldCorners();
                press.at = engine::Vector2((corners[0].x + corners[2].x) / 2,
                                           (corners[0].y + corners[2].y) / 2);
                press.byFinger = true;
                pilotHands().touchDown(press.finger, press.at);
            }
    if (!press.byFinger) {
        const inputManager::Axes* bound = levelAction(kMovementGroup, action);
        if (!bound) return;
        press.key = bound->key;
        pilotHands().pressKey(press.key);
    }
    press.down = true;
}

void DemoPilot::letGo(Press& press) {
    engine::InputSystem* input = engine::InputSystem::current();
    if (!press.down) return;
    press.down = false;
    if (!input) return;
    if (press.byFinger)
        pilotHands().touchUp(press.finger, press.at);
    else
        pilotHands().releaseKey(press.key);
}

void DemoPilot::addSteps(const std::vector<Step>& steps) {
    for (const Step& s : steps)
        if (s.start >= resumedFrom) script.push_back(s);
    std::stable_sort(script.begin() + static_cast<std::ptrdiff_t>(next), script.end(),
                     [](const Step& a, const Step& b) { return a.start < b.start; });
}

void DemoPilot::resumeFrom(float reading) {
    resumedFrom = reading;
    script.erase(std::remove_if(script.begin() + static_cast<std::ptrdiff_t>(next), script.end(),
                                [reading](const Step& s) { return s.start < reading; }),
                 script.end());
    if (tap && tap->start < reading) tapPhase = TapPhase::ended;
}

// The stick points at the target in the frame the motor reads it in: forward along the camera
// pivot's forward and right along the main camera's right, both flattened onto the ground.
void DemoPilot::steer() {
    if (!steering) return;
    playerController* m = motor.get();
    playerInputManager* r = router.get();
    if (!m || !r) return;
    engine::Vector3 toTarget = *steering->walkTo - transform().position();
    toTarget.y = 0;
    if (toTarget.magnitude() <= steering->arriveRadius) {
        r->manualMovementHorizontalInput = r->manualMovementVerticalInput = 0;
        note("arrived", levelTime());
        steering.reset();
        // There, the player lets go of the run key.
        scriptRuns = false;
        holdRunAsWanted();
        return;
    }
    // A running walk holds the run key down, as a player would: the motor runs again as soon as
    // the stick moves after a rest that ended the run.
    stickToward(*r, *m, transform().position(), *steering->walkTo);
}

void DemoPilot::note(const std::string& what, float now) {
    if (!journal) return;
    // Built whole: a fixed buffer would cut a long step's text.
    journal->push_back(format("%6.2f s  pilot: ", now) + what);
}

// The click takes two frames, as a mouse's would: the button goes down with the switch, up in the
// next frame. The walk is over once the scheme has had a target and dropped it; a tap that
// never gave one (no ground under it, no path) ends the walk half a second later.
void DemoPilot::updateTap(float now) {
    if (!tap || tapPhase == TapPhase::ended) return;
    playerNavMeshSystem* nav = tapToMove.get();
    engine::Camera* view = camera.get();
    engine::InputSystem* input = engine::InputSystem::current();
    if (tapPhase == TapPhase::waiting) {
        // Tapped before the load the level goes on from (the tap is set after resumeFrom).
        if (tap->start < resumedFrom) {
            tapPhase = TapPhase::ended;
            return;
        }
        if (now < tap->start) return;
        if (!nav || !view || !input) {
            const char* what =
                "no tap-to-move scheme, camera or input to tap with; the tap is skipped";
            engine::Debug::logWarning(std::string("DemoPilot: ") + what, this);
            note(what, now);
            tapPhase = TapPhase::ended;
            return;
        }
        char what[96];
        std::snprintf(what, sizeof what, "tap to move to (%.2f, %.2f)", tap->point.x, tap->point.z);
        note(what, now);
        nav->setPlayerNavMeshEnabledState(true);
        const engine::Vector3 screen = view->worldToScreenPoint(tap->point);
        pilotHands().moveMouse(engine::Vector2(screen.x, screen.y));
        pilotHands().pressMouseButton(0);
        tapPhase = TapPhase::pressed;
        return;
    }
    if (tapPhase == TapPhase::pressed) {
        if (input) pilotHands().releaseMouseButton(0);
        tapPhase = TapPhase::walking;
        return;
    }
    if (!nav) {
        tapPhase = TapPhase::ended;
        return;
    }
    if (nav->targetToReach) {
        targetSeen = true;
        if (!pathNoted && !nav->pathCorners.empty()) {
            pathNoted = true;
            note("walking the navigation mesh path, " + std::to_string(nav->pathCorners.size()) +
                     " corners",
                 now);
        }
        return;
    }
    if (!targetSeen && now < tap->start + 0.5f) return;
    const engine::Vector3 p = transform().position();
    char what[128];
    if (targetSeen)
        std::snprintf(what, sizeof what, "arrived at (%.2f, %.2f), %.2f m from the tap", p.x, p.z,
                      std::hypot(p.x - tap->point.x, p.z - tap->point.z));
    else
        std::snprintf(what, sizeof what, "the tap found no way to (%.2f, %.2f)", tap->point.x,
                      tap->point.z);
    note(what, now);
    tapPhase = TapPhase::ended;
    // Hand the stick back: with tap-to-move left on, the scheme owns the movement axes and the
    // script's later stick steps would not move the player.
    nav->setPlayerNavMeshEnabledState(false);
}

void DemoPilot::report() {
    playerController* m = motor.get();
    if (!journal || !m) return;
    const engine::Vector3 p = transform().position();
    float speed = 0;
    if (auto* body = sceneObject().getComponent<engine::Rigidbody>())
        speed = body->velocity().magnitude();
    std::string state = "-";
    if (auto* animator = sceneObject().getComponent<engine::Animator>()) {
        const int hash = animator->getCurrentAnimatorStateInfo(0).shortNameHash;
        state = baseLayerStateName(hash);
        // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
        if (state.empty()) state = std::string(1, '#').append(std::to_string(hash));
    }
    char line[160];
    std::snprintf(line, sizeof line,
                  "%6.2f s  player at (%6.2f, %5.2f, %6.2f)  %-9s  state %-8s  speed %5.2f m/s",
                  levelTime(), p.x, p.y, p.z, m->playerOnGround ? "on ground" : "in air",
                  state.c_str(), speed);
    journal->push_back(line);
}

}  // namespace content
