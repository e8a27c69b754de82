#include "content/scenes/demoPilot.h"

#include <cstdio>

#include "content/scenes/playerTemplate.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerController.h"
#include "src/input/playerInputManager.h"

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
    nextReport = engine::Time::time() + reportInterval;
}

void DemoPilot::update() {
    playerController* m = motor.get();
    playerInputManager* r = router.get();
    if (!m || !r) return;
    const float now = engine::Time::time();
    while (next < script.size() && now >= script[next].start) {
        const Step& s = script[next++];
        r->manualMovementHorizontalInput = s.horizontal;
        r->manualMovementVerticalInput = s.vertical;
        m->setRunnningState(s.run);
        if (s.jump) m->inputJump();
        if (journal) {
            char line[96];
            std::snprintf(line, sizeof line, "%6.2f s  pilot: %s", now, s.what);
            journal->push_back(line);
        }
    }
    if (now >= nextReport) {
        nextReport += reportInterval;
        report();
    }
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
        if (state.empty()) state = "#" + std::to_string(hash);
    }
    char line[160];
    std::snprintf(line, sizeof line,
                  "%6.2f s  player at (%6.2f, %5.2f, %6.2f)  %-9s  state %-8s  speed %5.2f m/s",
                  engine::Time::time(), p.x, p.y, p.z, m->playerOnGround ? "on ground" : "in air",
                  state.c_str(), speed);
    journal->push_back(line);
}

}  // namespace content
