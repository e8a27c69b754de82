#include "content/levels/outskirts/demoTraversal.h"

#include <algorithm>
#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/levels/outskirts/demoTraversalMoves.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/mathf.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/flight/jetpackSystem.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/modes/externalControllerBehaviorManager.h"
#include "src/locomotion/swimming/swimSystem.h"
#include "src/locomotion/swimming/swimTriggerSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/meters/oxygenSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Time;
using engine::Vector3;

// The wall's face, where the player stands to jump at it, and the pool's water surface.
// The climbing wall is as high as the top of the player's jump plus the hanging reach.
constexpr float kWallHeight = 2.5f;
constexpr float kPoolWallHeight = 2.2f;
constexpr float kWaterSurface = 2.0f;
constexpr float kPoolX = -26.0f;
const Vector3 kJumpSpot(kPoolX, 0, 24.45f);
const Vector3 kLanding(-22.8f, 0, 25.2f);
const Vector3 kPowerTarget(-22.8f, 2.0f, 30.5f);
// The walk between the strip and the wall: north beside the course's west side to the bend,
// then straight to the open ground south-east of the wall, clear of the strafe lane's targets,
// the mud and the planet's gravity volume.
const Vector3 kBend(-3, 0, 10);
const Vector3 kWallCorner(-21, 0, 22);

// Plays the area through the input layer: the stick, jump requests and the area's keys.
class TraversalArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<climbLedgeSystem> climber;
    Ref<swimSystem> swimmer;
    Ref<jetpackSystem> pack;
    Ref<oxygenSystem> oxygen;
    Ref<otherPowers> powers;
    Ref<health> target;
    bool facingWall = false;

    void start() override {
        // A level built again from a later load goes on after the area.
        if (LevelClock::resumedAt() >= kTraversalEnd) phase = Phase::done;
    }

    void update() override {
        // Played by hand the script does not run: what the area built stands for the player.
        if (AreaDriver::playedByHand()) return;
        const float now = levelTime();
        if (now < kTraversalStart || phase == Phase::done || !motor || !router) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        // The player's health comes with the damage area, after this area was added.
        if (!oxygen->mainHealth) oxygen->mainHealth = sceneObject().getComponent<health>();
        const Vector3 at = transform().position();
        static constexpr PhaseStep steps[] = {
            &TraversalArea::starting, &TraversalArea::walking,   &TraversalArea::jumping,
            &TraversalArea::hanging,  &TraversalArea::toWater,   &TraversalArea::swimming,
            &TraversalArea::diving,   &TraversalArea::equipping, &TraversalArea::flying,
            &TraversalArea::landing,  &TraversalArea::facing,    &TraversalArea::firing,
            &TraversalArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, keys, at});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        engine::ScriptedInput& keys;
        Vector3 at;
    };
    using PhaseStep = void (TraversalArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame&) {
        walkIn();
        enter(Phase::walking);
    }

    void walking(const Frame& f) {
        Vector3 d = kJumpSpot - f.at;
        d.y = 0;
        const bool atRest =
            router->manualMovementHorizontalInput == 0 && router->manualMovementVerticalInput == 0;
        if (d.magnitude() < 0.5f && (atRest || facingWall)) {
            // The ledge probes look ahead of the body: it turns to the wall first (the
            // walk may arrive f.at a slant), then jumps.
            stick(Vector3(kPoolX, 0, 40));
            facingWall = true;
            if (transform().forward().z < 0.95f) return;
            note("at the wall: jump at it with the stick toward it");
            pilot->jump();
            enter(Phase::jumping);
        }
    }

    void jumping(const Frame& f) {
        stick(Vector3(kPoolX, 0, 40));
        if (climber->climbingLedge) {
            note(format("grabbed the ledge, hands at height %.2f",
                        climber->holdLedgeZone->position().y));
            enter(Phase::hanging);
        } else if (motor->isPlayerOnGround() && f.now > since + 0.6f) {
            pilot->jump();  // missed: once more
            since = f.now;
        }
    }

    void hanging(const Frame& f) {
        // Holding the stick toward the wall climbs once the hang has settled.
        stick(Vector3(kPoolX, 0, 40));
        if (!climber->climbingLedge) {
            note(format("climbed onto the wall, standing at height %.2f", f.at.y));
            enter(Phase::toWater);
        }
    }

    void toWater(const Frame&) {
        stick(Vector3(kPoolX, 0, 40));
        if (swimmer->swimSystemActive && !swimmer->walkingOnWater) {
            note(std::string("in the pool, swimming ") +
                 (swimmer->currentlyDiving ? "under water" : "on the surface"));
            enter(Phase::swimming);
        }
    }

    void swimming(const Frame& f) {
        stick(Vector3(kPoolX, 0, 40));
        if (f.now > since + 0.6f) {
            f.keys.pressKey(KeyCode::C);
            note("dive key down");
            enter(Phase::diving);
        }
    }

    void diving(const Frame& f) {
        stick(Vector3(kPoolX, 0, 40));
        if (oxygen->usingOxygen && !oxygenNoted) {
            oxygenNoted = true;
            note("under water: the oxygen meter shows " + oxygenText());
        }
        if (f.now > since + 1.0f) {
            f.keys.releaseKey(KeyCode::C);
            note(format("%.2f m under the surface, oxygen ", swimmer->currentDistanceToSurface) +
                 oxygenText() + ": the jetpack key");
            router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0;
            f.keys.pressKey(KeyCode::J);
            keyJ = true;
            enter(Phase::equipping);
        }
    }

    void equipping(const Frame& f) {
        if (keyJ) {
            f.keys.releaseKey(KeyCode::J);
            keyJ = false;
        }
        if (pack->jetPackEquiped) {
            note(std::string("jetpack on, swimming ") +
                 (swimmer->swimSystemActive ? "goes on" : "ended") +
                 format(", fuel %.0f: thrust", pack->jetpackFuelAmount));
            f.keys.pressKey(KeyCode::H);
            enter(Phase::flying);
        }
    }

    void flying(const Frame& f) {
        // Straight up out of the water until clear of the pool's side, then east over it.
        if (f.at.y > kPoolWallHeight + 0.6f) stick(kLanding);
        if (f.at.y > peak) peak = f.at.y;
        if ((f.at.y > kPoolWallHeight + 1.0f && f.at.x > kPoolX + 2.3f) || f.now > since + 2.0f) {
            f.keys.releaseKey(KeyCode::H);
            note(format("thrust released at height %.1f", f.at.y) +
                 format(", fuel left %.1f", pack->jetpackFuelAmount));
            enter(Phase::landing);
        }
    }

    void landing(const Frame& f) {
        stick(kLanding);
        if (f.at.y > peak) peak = f.at.y;
        if (motor->isPlayerOnGround() && f.now > since + 0.2f) {
            router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0;
            note(format("landed at x %.1f", f.at.x) + format(", z %.1f", f.at.z) +
                 format(" after a flight up to height %.1f", peak));
            f.keys.pressKey(KeyCode::J);
            keyJ = true;
            enter(Phase::facing);
        }
    }

    void facing(const Frame& f) {
        // The bolt flies along the camera's aim: the look input turns the camera onto
        // the target, whichever way it faced when the flight ended.
        if (keyJ) {
            f.keys.releaseKey(KeyCode::J);
            keyJ = false;
        }
        if (lookAt(kPowerTarget) || f.now > since + 3.0f) {
            router->manualMouseHorizontalInput = router->manualMouseVerticalInput = 0;
            enter(Phase::firing);
        }
    }

    void firing(const Frame& f) {
        if (!firePressed) {
            firePressed = true;
            f.keys.pressKey(KeyCode::T);
            keyT = true;
            energyBefore = powers->getCurrentEnergyAmount();
            return;
        }
        if (keyT) {
            f.keys.releaseKey(KeyCode::T);
            keyT = false;
            return;
        }
        note(format("power fired: energy %.0f", energyBefore) +
             format(" -> %.0f", powers->getCurrentEnergyAmount()) +
             format(", target health %.0f", target ? target->healthAmount : -1));
        headHome();
        enter(Phase::done);
    }

    void done(const Frame&) {}

    enum class Phase {
        starting,
        walking,
        jumping,
        hanging,
        toWater,
        swimming,
        diving,
        equipping,
        flying,
        landing,
        facing,
        firing,
        done
    };
    Phase phase = Phase::starting;
    float since = 0;
    float peak = 0;
    float energyBefore = 0;
    bool keyJ = false, keyT = false, firePressed = false, oxygenNoted = false;

    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "traversal: " + what);
    }
    std::string oxygenText() const {
        return oxygen->oxygenAmountText ? oxygen->oxygenAmountText->text : std::string("?");
    }
    // Sets the look input from the camera's yaw and pitch errors toward `point`, as a player
    // turning the camera would; true once the camera's centre is on it.
    bool lookAt(Vector3 point) {
        engine::Transform* view = motor->mainCameraTransform.get();
        if (!view) return true;
        return steerLookToward(*router, *view, point, LookSteering{0.08f, 1});
    }
    // Pushes the stick toward `point` as seen from the camera, as the pilot's walks do.
    void stick(Vector3 point) { stickToward(*router, *motor, transform().position(), point); }
    // From the strip (its west end, then north past the course's west side) or, when the
    // window opens with the player north of the course, straight to the bend: from there one
    // straight run passes between the strafe lane and the planet to the wall's east corner.
    void walkIn() {
        DemoPilot* p = pilot.get();
        if (!p) return;
        const float now = levelTime();
        std::vector<DemoPilot::Step> steps;
        if (transform().position().z < 1)
            steps.push_back(DemoPilot::walkToStep(now, "walk to the west end of the strip",
                                                  Vector3(-3, 0, -2), true));
        steps.push_back(
            DemoPilot::walkToStep(now + 0.01f, "walk north beside the course", kBend, true));
        steps.push_back(DemoPilot::walkToStep(now + 0.02f, "walk north-west to the wall's corner",
                                              kWallCorner, true));
        steps.push_back(
            DemoPilot::walkToStep(now + 0.03f, "walk to the climbing wall", kJumpSpot, true, 0.3f));
        p->addSteps(steps);
    }
    // Back to the strip the way in: straight to the bend beside the course, then south.
    void headHome() {
        DemoPilot* p = pilot.get();
        if (!p) return;
        const float now = levelTime();
        p->addSteps({
            DemoPilot::walkToStep(now + 0.01f, "walk south-east to the course's west side", kBend,
                                  true),
            DemoPilot::walkToStep(now + 0.02f, "walk back to the strip", Vector3(-3, 0, -2), true),
            DemoPilot::Step{now + 0.03f, "stop on the strip", 0, 0, false, false},
        });
    }
};

}  // namespace

void buildTraversalArea(std::vector<std::string>& journal) {
    // The wall to climb is the pool's south side; the pool's floor is the ground.
    box("Climbing Wall", Vector3(kPoolX, kWallHeight * 0.5f, 25.6f), Vector3(3, kWallHeight, 1.2f));
    box("Pool West Wall", Vector3(kPoolX - 1.75f, kPoolWallHeight * 0.5f, 28.7f),
        Vector3(0.5f, kPoolWallHeight, 5));
    box("Pool East Wall", Vector3(kPoolX + 1.75f, kPoolWallHeight * 0.5f, 28.7f),
        Vector3(0.5f, kPoolWallHeight, 5));
    box("Pool North Wall", Vector3(kPoolX, kPoolWallHeight * 0.5f, 31.45f),
        Vector3(4, kPoolWallHeight, 0.5f));

    // The water: a trigger volume reaching a metre above the surface mark.
    SceneObject& water = SceneObject::create("Pool Water");
    water.setLayer(kTriggerVolumeLayer);
    water.transform().setPosition(Vector3(kPoolX, 1.5f, 28.7f));
    water.addComponent<engine::BoxCollider>(Vector3(3, 3, 5)).setIsTrigger(true);
    SceneObject& surface = SceneObject::create("Pool Water Surface");
    surface.transform().setPosition(Vector3(kPoolX, kWaterSurface, 28.7f));
    auto& zone = water.addComponent<swimTriggerSystem>();
    zone.tagToCheck = "Player";
    zone.swimZoneTransform = &surface.transform();

    // What the power is fired at, north of where the jetpack lands.
    SceneObject& dummy = box("Power Target", kPowerTarget, Vector3(1.4f, 4, 0.4f));
    health& dummyHealth = dummy.addComponent<health>();
    dummyHealth.impactDecalIndex = -1;
    // Hurt by the power, it stays hurt in a level built from a later save.
    makeHealthPersistent(dummyHealth, "power target");

    journal.push_back("Traversal area built: climbing wall, pool with water, power target");
    buildTraversalMovesArea(journal);
}

void addTraversalAreaDriver(SceneObject& player, DemoPilot& pilot,
                            std::vector<std::string>& journal) {
    auto& area = player.addComponent<TraversalArea>();
    area.journal = &journal;
    area.pilot = &pilot;
    area.motor = player.getComponent<playerController>();
    area.router = player.getComponent<playerInputManager>();
    area.climber = player.getComponent<climbLedgeSystem>();
    area.swimmer = player.getComponent<swimSystem>();
    area.pack = player.getComponent<jetpackSystem>();
    area.oxygen = player.getComponent<oxygenSystem>();
    area.powers = player.getComponent<otherPowers>();
    if (SceneObject* dummy = SceneObject::find("Power Target"))
        area.target = dummy->getComponent<health>();
}

}  // namespace content
