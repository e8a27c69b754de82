#include "content/levels/outskirts/demoTraversalMoves.h"

#include <algorithm>
#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/player/playerTraversalMoves.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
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
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/character/parentAssignedSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/ledges/ledgeZoneSystem.h"
#include "src/locomotion/swimming/swimSystem.h"
#include "src/locomotion/swimming/swimTriggerSystem.h"
#include "src/powers/meters/staminaSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Time;
using engine::Vector3;

// On the strip's west part, switched on for this show only so that no other walk meets it: a
// lift whose ledge rises with the player hanging from it, and west of it a basin of
// water walled 2.2 m high.
// Its ledge starts at 2.3 m, within the reach of a standing jump, and rises to 3.1 m.
constexpr float kLiftHeight = 3.2f;
const Vector3 kLiftLow(0.7f, 2.3f - kLiftHeight * 0.5f, -2.5f);
const Vector3 kLiftHigh(0.7f, 3.1f - kLiftHeight * 0.5f, -2.5f);
constexpr float kLiftSpeed = 1.0f;
constexpr float kBasinWall = 2.2f;
constexpr float kBasinX = -1.4f, kBasinZ = -2.5f;
// The sprint out east along the strip and back to the lift's east face.
const Vector3 kSprintTurn(10, 0, -2.0f);
const Vector3 kLiftJumpSpot(1.9f, 0, -2.5f);
// West over the lift's top into the basin, across it, and down west of it.
const Vector3 kIntoBasin(-1.2f, 0, -2.5f);
const Vector3 kWestOut(-4.5f, 0, -2.5f);
const Vector3 kWestGround(-3.6f, 0, -2.5f);

// Slides its object toward `to` at `speed` once `moving` is set, and stops there.
class MovingLedge : public engine::Behaviour {
  public:
    Vector3 to;
    float speed = 1;
    bool moving = false;
    bool arrived() const { return transform().position() == to; }
    void update() override {
        if (!moving) return;
        const Vector3 at = transform().position();
        const Vector3 rest = to - at;
        const float stepLength = speed * Time::deltaTime();
        transform().setPosition(
            rest.magnitude() <= stepLength ? to : at + rest.normalized() * stepLength);
        if (arrived()) moving = false;
    }
};

// Plays the show through the input layer: the stick, the run and jump requests, the key.
class TraversalMoves : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<climbLedgeSystem> climber;
    Ref<swimSystem> swimmer;
    Ref<staminaSystem> stamina;
    Ref<MovingLedge> ledge;
    // The player's record of the edge the climb-out action grabbed.
    Ref<SwimClimbOut> climbOut;

    void start() override {
        // A level built again from a later load goes on after the area.
        if (LevelClock::resumedAt() >= kTraversalMovesEnd) phase = Phase::done;
    }

    AreaSetOutByHand byHand;
    void update() override {
        progress.keep(phase);
        if (byHand.played([&] { setInstallationActive(true); })) return;
        const float now = levelTime();
        if (now < kTraversalMovesStart || phase == Phase::done || !motor || !router) return;
        // A level built from a save made past the start goes on from its phase: the lift and
        // the basin stand and the sprint uses stamina again, as the start set them up.
        if (!restored) {
            restored = true;
            if (phase > Phase::starting) {
                setInstallationActive(true);
                if (stamina) stamina->setUseStaminaEnabledState(true);
            }
        }
        const Vector3 at = transform().position();
        if (sprinting) sprint(now);
        static constexpr PhaseStep steps[] = {
            &TraversalMoves::starting, &TraversalMoves::walking,     &TraversalMoves::jumping,
            &TraversalMoves::carried,  &TraversalMoves::climbing,    &TraversalMoves::toPool,
            &TraversalMoves::swimming, &TraversalMoves::climbingOut, &TraversalMoves::droppingOff,
            &TraversalMoves::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, at});
    }

    std::vector<Ref<SceneObject>> installation;

  private:
    using Frame = PhaseFrame;
    using PhaseStep = void (TraversalMoves::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame& f) {
        setInstallationActive(true);
        stamina->setUseStaminaEnabledState(true);
        walkIn();
        sprinting = true;
        sprintSince = f.now;
        enter(Phase::walking);
    }

    void walking(const Frame& f) {
        Vector3 d = kLiftJumpSpot - f.at;
        d.y = 0;
        if (d.magnitude() < 0.3f && !walkingOn()) {
            sprinting = false;
            pilot->holdRun(false);
            note("at the lift: jump at its ledge");
            stick(kWestOut);
            pilot->jump();
            enter(Phase::jumping);
        }
    }

    void jumping(const Frame& f) {
        stick(kWestOut);
        if (climber->climbingLedge) {
            handsFrom = climber->holdLedgeZone->position().y;
            note(format("grabbed the lift's ledge, hands at height %.2f", handsFrom));
            stop();
            ledge->moving = true;
            enter(Phase::carried);
        } else if (motor->isPlayerOnGround() && f.now > since + 0.6f) {
            pilot->jump();  // missed: once more
            since = f.now;
        }
    }

    void carried(const Frame& f) {
        if (ledge->arrived() && !climber->adjustingToSurfaceToGrabInProcess) {
            note(format("lifted with the ledge: hands from %.2f", handsFrom) +
                 format(" to %.2f,", climber->holdLedgeZone->position().y) +
                 format(" the player's feet at %.2f", f.at.y));
            enter(Phase::climbing);
        }
    }

    void climbing(const Frame& f) {
        stick(kWestOut);
        if (!climber->climbingLedge) {
            note(format("climbed onto the lift, standing at height %.2f", f.at.y));
            enter(Phase::toPool);
        }
    }

    void toPool(const Frame&) {
        stick(kIntoBasin);
        if (swimmer->swimSystemActive && !swimmer->walkingOnWater) {
            note("dropped into the basin: swim to its west wall");
            enter(Phase::swimming);
        }
    }

    void swimming(const Frame& f) {
        stick(kWestOut);
        if (keyDown) {
            keys().releaseKey(KeyCode::Y);
            keyDown = false;
            if (climbOut && climbOut->edgeHeight > 0) {
                note(format("climbing out: hanging from the edge at height %.2f",
                            climbOut->edgeHeight));
                enter(Phase::climbingOut);
            }
        } else if (f.at.x < kBasinX - 0.5f && f.now > lastPress + 0.3f) {
            keys().pressKey(KeyCode::Y);
            keyDown = true;
            lastPress = f.now;
            if (!pressNoted) note("at the west wall: the rise key");
            pressNoted = true;
        }
    }

    void climbingOut(const Frame& f) {
        stick(kWestOut);
        if (!climber->climbingLedge) {
            note(format("climbed out of the water onto the wall, at height %.2f", f.at.y));
            enter(Phase::droppingOff);
        }
    }

    void droppingOff(const Frame& f) {
        stick(kWestGround);
        if (motor->isPlayerOnGround() && f.at.y < 0.3f && f.now > since + 0.3f) {
            stop();
            setInstallationActive(false);
            stamina->setUseStaminaEnabledState(false);
            motor->sprintEnabled = true;
            note(format("back on the strip west of the basin, stamina %.0f",
                        stamina->getCurrentStaminaAmount()));
            enter(Phase::done);
        }
    }

    void done(const Frame&) {}

    enum class Phase {
        starting,
        walking,
        jumping,
        carried,
        climbing,
        toPool,
        swimming,
        climbingOut,
        droppingOff,
        done
    };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes: a load after the area took its
    // installation away does not set it out again.
    PhaseProgress progress{"demoTraversalMoves"};
    bool restored = false;
    float since = 0;
    float handsFrom = 0;
    float lastPress = 0;
    bool pressNoted = false;
    bool keyDown = false;
    bool sprinting = false;
    float sprintSince = 0;
    bool ranDry = false;
    bool refilled = false;

    static engine::ScriptedInput& keys() { return AreaDriver::hands(); }
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "traversal moves: " + what);
    }
    void stop() { router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0; }
    bool walkingOn() const {
        return router->manualMovementHorizontalInput != 0 ||
               router->manualMovementVerticalInput != 0;
    }
    void setInstallationActive(bool state) {
        for (const auto& o : installation)
            if (SceneObject* object = o.get()) object->setActive(state);
    }
    // Holds the run key down while walking, as a player holding it would; the stamina meter
    // takes the sprint away once it runs dry.
    void sprint(float now) {
        pilot->holdRun(true);
        if (!ranDry && stamina->staminaEmpty) {
            ranDry = true;
            note(format("stamina ran dry after %.1f s of sprinting: the run stops",
                        now - sprintSince) +
                 (motor->isPlayerRunning() ? "" : " (stopped)"));
        }
        if (ranDry && !refilled && motor->sprintEnabled && stamina->staminaRefilled) {
            refilled = true;
            note(format("stamina refilled to %.0f: sprinting again",
                        stamina->getCurrentStaminaAmount()));
        }
    }
    // Pushes the stick toward `point` as seen from the camera, as the pilot's walks do.
    void stick(Vector3 point) { stickToward(*router, *motor, transform().position(), point); }
    // Sprints east along the strip and back west to the lift: the meter runs dry on the way.
    void walkIn() {
        DemoPilot* p = pilot.get();
        if (!p) return;
        const float now = levelTime();
        p->addSteps({
            DemoPilot::walkToStep(now, "sprint east along the strip", kSprintTurn, false, 0.5f),
            DemoPilot::walkToStep(now + 0.01f, "back west to the lift", kLiftJumpSpot, false, 0.2f),
        });
    }
};

// The lift, its zone and the basin, built switched off for the show to switch on.
std::vector<Ref<SceneObject>>& installationObjects() {
    static std::vector<Ref<SceneObject>> objects;
    return objects;
}

}  // namespace

void buildTraversalMovesArea(std::vector<std::string>& journal) {
    SceneObject& lift = box("Lift Ledge", kLiftLow, Vector3(1.4f, kLiftHeight, 1.6f));
    // A hanging character rides the lift itself.
    lift.addComponent<parentAssignedSystem>();
    auto& mover = lift.addComponent<MovingLedge>();
    mover.to = kLiftHigh;
    mover.speed = kLiftSpeed;
    // Its ledge stays where its ride had brought it, and rides on if it was under way.
    engine::Ref<MovingLedge> ride(&mover);
    makeLooseObjectPersistent(lift, "lift ledge",
                              {yesNoStat(
                                  "Moving", [ride] { return ride && ride->moving; },
                                  [ride](bool moving) {
                                      if (ride) ride->moving = moving;
                                  })});
    // The zone before its east face: moving ledges carry only characters in a ledge zone.
    SceneObject& volume = SceneObject::create("Lift Ledge Zone");
    volume.setLayer(kTriggerVolumeLayer);
    volume.transform().setPosition(Vector3(2.2f, 2, kBasinZ));
    volume.addComponent<engine::BoxCollider>(Vector3(2.4f, 4, 2.4f)).setIsTrigger(true);
    auto& zone = volume.addComponent<ledgeZoneSystem>();
    zone.tagToCheck = "Player";
    zone.climbLedgeForwardRayDistance = 1;
    zone.climbLedgeDownRayDistance = 1;
    // The basin: 2 x 1.6 m of water inside walls 2.2 m high, its floor the ground.
    const float h = kBasinWall * 0.5f;
    SceneObject& east = box("Basin East Wall", Vector3(kBasinX + 1.2f, h, kBasinZ),
                            Vector3(0.4f, kBasinWall, 2.4f));
    SceneObject& west = box("Basin West Wall", Vector3(kBasinX - 1.2f, h, kBasinZ),
                            Vector3(0.4f, kBasinWall, 2.4f));
    SceneObject& north = box("Basin North Wall", Vector3(kBasinX, h, kBasinZ + 1.0f),
                             Vector3(2.0f, kBasinWall, 0.4f));
    SceneObject& south = box("Basin South Wall", Vector3(kBasinX, h, kBasinZ - 1.0f),
                             Vector3(2.0f, kBasinWall, 0.4f));
    SceneObject& water = SceneObject::create("Basin Water");
    water.setLayer(kTriggerVolumeLayer);
    water.transform().setPosition(Vector3(kBasinX, 1.5f, kBasinZ));
    water.addComponent<engine::BoxCollider>(Vector3(2.0f, 3, 1.6f)).setIsTrigger(true);
    SceneObject& surface = SceneObject::create("Basin Water Surface");
    surface.transform().setPosition(Vector3(kBasinX, 2.0f, kBasinZ));
    auto& swimZone = water.addComponent<swimTriggerSystem>();
    swimZone.tagToCheck = "Player";
    swimZone.swimZoneTransform = &surface.transform();
    // Waits switched off until its show (kept here: a search by name finds active objects only).
    installationObjects().clear();
    for (SceneObject* o : {&lift, &volume, &east, &west, &north, &south, &water}) {
        o->setActive(false);
        installationObjects().push_back(o);
    }
    journal.push_back("Traversal moves built: a lift with a ledge and a walled basin on the strip");
}

void addTraversalMovesDriver(SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal) {
    auto& show = player.addComponent<TraversalMoves>();
    show.journal = &journal;
    show.pilot = &pilot;
    show.motor = player.getComponent<playerController>();
    show.router = player.getComponent<playerInputManager>();
    show.climber = player.getComponent<climbLedgeSystem>();
    show.swimmer = player.getComponent<swimSystem>();
    show.stamina = player.getComponent<staminaSystem>();
    show.climbOut = player.getComponent<SwimClimbOut>();
    show.installation = installationObjects();
    if (!show.installation.empty() && show.installation.front())
        show.ledge = show.installation.front()->getComponent<MovingLedge>();
}

}  // namespace content
