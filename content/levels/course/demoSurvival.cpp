/*
 * Builds the radiation zone and has the player eat canned food after passing through it. The
 * pilot's steps walk him in and out, the SurvivalReporter on the player tells when he left, and
 * the driver polls that time and works the quick-use key through the scripted hands. The reporter
 * is fetched once, as the driver is added, so it must be on the player by then; without it the
 * driver does nothing.
 */
#include "content/levels/course/demoSurvival.h"

#include <cmath>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/player/playerSurvival.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/core/managers/gameManager.h"
#include "src/mobile/survival/SurvivalHUD.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "src/mobile/survival/ZoneTrigger.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Presses the canned food's quick-use key a second after the player left the radiation zone
// (or at the latest time), as a player's finger would.
class SurvivalAreaDriver : public engine::Behaviour {
  public:
    engine::Ref<SurvivalReporter> reporter;
    bool keyPressed = false;
    bool keyReleased = false;
    // The key's press and release made, kept through a load the pilot makes: the food eaten
    // before it is not eaten again.
    PhaseProgress progress{"survival"};

    void update() override {
        SurvivalReporter* r = reporter.get();
        if (!r || !r->journal) return;
        engine::InputSystem* input = engine::InputSystem::current();
        // Played by hand the player eats with his own key.
        if (!input || AreaDriver::playedByHand()) return;
        // Both flags travel as one count: 0 for nothing done, 1 for pressed, 2 for released. They
        // are rebuilt from it after keep(), so a count of 2 brought back by a load sets both and
        // no key is touched.
        int presses = static_cast<int>(keyPressed) + static_cast<int>(keyReleased);
        progress.keep(presses);
        keyPressed = presses >= 1;
        keyReleased = presses >= 2;
        const float now = levelTime();
        const float leftZoneAt = r->leftZoneAt();
        // A time of 0 means he has not left yet; without the first test, 0 + 1 would let him eat
        // from the first second. Having left at 100, he eats from 101, or at kSurvivalEatTime if
        // that comes sooner.
        const bool eatNow = (leftZoneAt > 0 && now >= leftZoneAt + 1) || now >= kSurvivalEatTime;
        if (!keyPressed && eatNow) {
            keyPressed = true;
            r->journal->push_back(timeStamp() +
                                  "survival: press the quick-use key 2 (canned food)");
            AreaDriver::hands().pressKey(engine::KeyCode::Alpha2);
        } else if (keyPressed && !keyReleased) {
            // Reached in a later update than the press, so the key is down for at least one frame.
            keyReleased = true;
            AreaDriver::hands().releaseKey(engine::KeyCode::Alpha2);
        }
    }
};

}  // namespace

void buildSurvivalArea(std::vector<std::string>& journal) {
    // The radiation zone fills the west of the ground; the motor's ground ray passes through
    // its layer.
    SceneObject& zone = SceneObject::create("Radiation Zone");
    zone.setLayer(kTriggerVolumeLayer);
    // With the 23 by 3 by 40 box this covers x -45 to -22, y 0 to 3 and z -20 to 20. The pilot
    // turns at x -25, 3 m inside the east edge, so moving the zone means moving that step too.
    zone.transform().setPosition(Vector3(-33.5f, 1.5f, 0));
    zone.addComponent<engine::BoxCollider>(Vector3(23, 3, 40)).setIsTrigger(true);
    auto& trigger = zone.addComponent<Varnhold::ZoneTrigger>();
    trigger.ТипЗоны = Varnhold::ZoneTrigger::ТипЗоныEnum::Радиация;
    trigger.СкоростьИзменения = kZoneRadiationRate;

    journal.push_back("Survival area built: radiation zone");
}

void addSurvivalAreaDriver(SceneObject& player) {
    auto& driver = player.addComponent<SurvivalAreaDriver>();
    driver.reporter = player.getComponent<SurvivalReporter>();
}

std::vector<DemoPilot::Step> survivalAreaSteps() {
    using S = DemoPilot;
    // The walk starts are 0.1 s apart and set the order only. Both ways pass (-4.5, -9.5), which
    // keeps him south of the motor area.
    return {
        S::walkToStep(kSurvivalStart, "walk to the west end of the strip", Vector3(-3.5f, 0, -2.5f),
                      true),
        S::walkToStep(kSurvivalStart + 0.1f, "walk south of the motor area",
                      Vector3(-4.5f, 0, -9.5f), true),
        S::walkToStep(kSurvivalStart + 0.2f, "walk west into the radiation zone",
                      Vector3(-25, 0, -9.5f), true),
        S::walkToStep(kSurvivalStart + 0.3f, "walk out of the radiation zone and back east",
                      Vector3(-4.5f, 0, -9.5f), true),
        S::walkToStep(kSurvivalStart + 0.4f, "walk back to the strip", Vector3(-3, 0, -2.5f), true),
        DemoPilot::Step{kSurvivalEnd - 0.5f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
