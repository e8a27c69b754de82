/*
 * Runs the water area on the level clock. buildWaterArea creates the objects, collects them in
 * WaterObjects, switches them off and hands a copy to WaterArea, whose update switches them on for
 * the window and then advances four independent scripts. The boat and the craft are driven through
 * their input routers, while the ride and the swim act through the player's stick, keys and mouse.
 * Each script is a small state machine that moves on by position, component state or elapsed time
 * and writes what happened to the journal. The pilot's timed walks bring the player to where the
 * ride and the swim take over.
 */
#include "content/levels/harbour/demoWater.h"

#include <algorithm>
#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/player/playerTraversalMoves.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/menuPilot.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/vehicles/boatTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/flyerTemplate.h"
#include "content/vehicles/hoverboardTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/mathf.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/core/physics/simpleWaterSurfaceSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputActionManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/swimming/swimSystem.h"
#include "src/locomotion/swimming/swimTriggerSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/boatController.h"
#include "src/vehicles/controllers/flyingController.h"
#include "src/vehicles/controllers/hoverBoardController.h"
#include "src/vehicles/controllers/vehicleInterface.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/routes/hoverBoardWayPoints.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The basin's water: 16 x 16 m inside walls 2.4 m high, its surface 2 m above its floor (the
// ground), deep enough to swim in; a ramp up the west wall's outside leads in.
const Vector3 kBasinCentre(30, 0, -30);
// With the centre at (30, 0, -30), the water spans x 22 to 38 and z -38 to -22, and the walls
// stand 0.4 m above the surface.
constexpr float kBasinHalf = 8, kWaterLevel = 2, kBasinWallHeight = 2.4f;
// This is the ramp's horizontal run, not the length of its plank, which buildBasin works out from
// the run and the wall's height.
constexpr float kRampLength = 5.5f;
// The boat starts at the basin's west side facing east; the craft waits on a pad in the basin's
// north-east corner, a little above the water, facing south (the walls stand higher than it
// hovers).
const Vector3 kBoatAt(25, kWaterLevel, -34);
// The pad's top is at y 2.2, and with a side of 3.5 m it covers x 34 to 37.5 and z -25.5 to -22,
// so it touches the north wall's inner face. The craft starts 0.3 m higher, at y 2.5.
const Vector3 kCraftPad(35.75f, kWaterLevel + 0.2f, -23.75f);
constexpr float kCraftPadSide = 3.5f;
const Vector3 kFlyerAt = kCraftPad + Vector3(0, 0.3f, 0);
// The board stands west of its rail facing east; the rail runs east along z -9.
const Vector3 kBoardAt(12, 0.9f, -9);
// The line climbs from 1.2 m to 2.4 m, runs level for 8 m and comes down again. buildRail needs at
// least two points, because it extends the last stretch to aim the final one.
const Vector3 kRailPoints[] = {Vector3(17, 1.2f, -9), Vector3(24, 2.4f, -9), Vector3(32, 2.4f, -9),
                               Vector3(39, 1.2f, -9)};
// The walk back starts here: by then the player is off the board.
constexpr float kWalkBack = kWaterStart + 18;
// Back on the strip, the player climbs the ramp, drops into the basin from the west wall, swims
// across its north end and climbs out over the north wall; the walk there starts here.
constexpr float kSwimStart = kWaterStart + 28;
// This works out at x 15.2. The ramp's low end is at x 16, so the player stops 0.8 m short of it,
// already in line with its middle at z -25.
const Vector3 kRampFoot(kBasinCentre.x - kBasinHalf - 0.5f - kRampLength - 0.8f, 0, -25);
// At x 21.65 the target lies within the wall's thickness, which runs from x 21.5 to 22.
const Vector3 kOnWestWall(kBasinCentre.x - kBasinHalf - 0.35f, kBasinWallHeight, -25);
const Vector3 kSwimTurn(kBasinCentre.x - 1, 0, -26);
// The point is at z -19.5, 2 m beyond the wall's outer face at z -21.5. A stick aimed here keeps
// pushing north through the climb and the drop instead of coming to rest at the wall.
const Vector3 kPastNorthWall(kBasinCentre.x, 0, kBasinCentre.z + kBasinHalf + 2.5f);

// The basin, the vehicles and the rail: switched on only in the window.
struct WaterObjects {
    // Whatever has to appear and vanish with the window must be in this list, since setAreaActive
    // goes through nothing else. The other members are handles for the scripts.
    std::vector<engine::Ref<SceneObject>> all;
    engine::Ref<boatController> boat;
    // The hub and the router are used without a check of their own once the boat is found, so the
    // three have to be filled together. The same holds for the craft's three.
    engine::Ref<vehicleHUDManager> boatHub;
    engine::Ref<inputActionManager> boatRouter;
    engine::Ref<flyingController> flyer;
    engine::Ref<vehicleHUDManager> flyerHub;
    engine::Ref<inputActionManager> flyerRouter;
    engine::Ref<hoverBoardController> board;
    engine::Ref<IKDrivingSystem> boardRider;
    engine::Ref<SceneObject> lightsSwitch;
};

class WaterArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    // Set by Finder once the player exists. Until then the ride and the swim return early, while
    // the boat and the craft play without it.
    engine::Ref<SceneObject> player;
    WaterObjects objects;

    AreaSetOutByHand byHand;
    void update() override {
        // A true result ends the frame here, so neither the window nor the scripts touch the area.
        // The callback is what switches the objects on in that case.
        if (byHand.played([&] { setAreaActive(true); })) return;
        const float now = levelTime();
        // The start belongs to the window and the end does not: at 300 the area is on, at 370 it
        // is off.
        const bool inWindow = now >= kWaterStart && now < kWaterEnd;
        setAreaActive(inWindow);
        if (!inWindow) return;
        const float t = now - kWaterStart;
        boatStep(t);
        flightStep(t);
        rideStep(now);
        swimStep(now);
    }

    // Called by the listener that buildWaterArea puts on the panel, not by the ride's own steps,
    // so the journal line shows that the click reached the switch.
    void lightsSwitched(bool on) {
        // The first frame's reset of the switch is not the player's doing.
        if (ride < Ride::panel) return;
        note(std::string("the board's lights are ") + (on ? "on" : "off"));
    }

  private:
    // Built switched off: on only in the window.
    bool active = false;
    // Both count upward and never go back. The boat goes from settling (0) to crossing (1) to
    // finished (2); the craft from waiting (0) to flying (1) to coming to rest (2) to finished
    // (3).
    int boatStage = 0, flightStage = 0;
    float boatFromX = 0;
    // Highest point over the basin so far, measured from the water and not from the ground. A
    // craft at y 4.5 counts as 2.5 m.
    float flightTop = 0;
    // The player's ride on the board: to it, on, the panel's switch, to the rail, along it,
    // braking, off.
    enum class Ride { walking, gettingOn, panel, toRail, onRail, braking, gettingOff, done };
    // The order of Ride matters twice: its number picks the function from the table in rideStep,
    // and the time limit there compares with Ride::braking. A new step has to go into the enum and
    // the table at the same place.
    Ride ride = Ride::walking;
    // What the ride's steps read this frame.
    struct Frame {
        float now;
        SceneObject& player;
        hoverBoardController& board;
        playerInputManager& input;
        engine::ScriptedInput& keys;
        bool seated;
        float speed;
    };
    using RideStep = void (WaterArea::*)(const Frame&);
    // Level time of the last key press or change of step, from which the waits of the following
    // step are counted.
    float since = 0;
    // A key or button goes down in one frame and is let go at the start of the next rideStep, so a
    // press spans a frame instead of being held.
    bool keyHeld = false;
    bool mouseHeld = false;

    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "water: " + what);
    }
    void setAreaActive(bool state) {
        // update calls this on each frame of its normal path, so the objects are touched only when
        // the state really changes. It relies on `active` matching them at the start, which is why
        // buildWaterArea leaves them switched off.
        if (state == active) return;
        active = state;
        for (const engine::Ref<SceneObject>& o : objects.all)
            if (SceneObject* s = o.get()) s->setActive(state);
    }

    // The boat: it settles on the water, then its computer driver takes it east across.
    void boatStep(float t) {
        boatController* boat = objects.boat.get();
        if (!boat) return;
        const Vector3 at = boat->transform().position();
        // Two seconds let the boat settle first, so the height noted is its floating height and
        // not the one it was placed at.
        if (boatStage == 0 && t > 2) {
            note(format("the boat floats at its waterline, its hull's centre %.1f m",
                        at.y - kWaterLevel) +
                 " from the surface");
            // The crossing is measured along x alone, since the boat faces east. Starting at x 25
            // and ending at x 35 gives 10 m.
            boatFromX = at.x;
            objects.boatHub->setUsedByAIState(true);
            objects.boatRouter->overrideInputValues(Vector2(0, 1), 0, 0, true);
            boatStage = 1;
        } else if (boatStage == 1 && t > 10) {
            // A zero stick replaces the forward one given eight seconds earlier; the override
            // itself stays on. The boat counts as afloat while its centre is within 0.5 m of the
            // surface, so between y 1.5 and 2.5.
            objects.boatRouter->overrideInputValues(Vector2(), 0, 0, true);
            note(format("the boat crossed %.0f m of the basin", at.x - boatFromX) +
                 (std::fabs(at.y - kWaterLevel) < 0.5f ? ", still afloat" : ", no longer afloat"));
            boatStage = 2;
        }
    }

    // The craft: a computer driver flies it south over the basin and lets it stop over its middle.
    void flightStep(float t) {
        flyingController* flyer = objects.flyer.get();
        if (!flyer) return;
        const Vector3 at = flyer->transform().position();
        if (flightStage == 0 && t > 4) {
            objects.flyerHub->setUsedByAIState(true);
            objects.flyerRouter->overrideInputValues(Vector2(0, 1), 0, 0, true);
            note(format("the craft lifts off from %.1f m", at.y));
            flightStage = 1;
        } else if (flightStage == 1) {
            // Compares with the water's square only, without the walls. The pad lies inside that
            // square, so the height is already being tracked at lift-off.
            const bool overWater = std::fabs(at.x - kBasinCentre.x) < kBasinHalf &&
                                   std::fabs(at.z - kBasinCentre.z) < kBasinHalf;
            if (overWater) flightTop = std::max(flightTop, at.y - kWaterLevel);
            // The stick is let go at z -28, 2 m before the middle, because the craft still drifts
            // on. The limit of 12 s ends the flight even if it never gets that far.
            if (at.z < kBasinCentre.z + 2 || t > 12) {
                objects.flyerRouter->overrideInputValues(Vector2(), 0, 0, true);
                note(format("the craft flew over the basin, %.1f m above the water", flightTop));
                flightStage = 2;
            }
        } else if (flightStage == 2 && flyer->mainRigidbody &&
                   flyer->mainRigidbody->velocity().magnitude() < 0.5f) {
            note(format("the craft hovers over the basin at z %.0f", at.z));
            flightStage = 3;
        }
    }

    // Use it with E only: rideStep releases E by name on the next frame, and any other key would
    // stay down.
    void press(engine::ScriptedInput& keys, KeyCode key) {
        keys.pressKey(key);
        keyHeld = true;
    }

    // The player's ride, played through the keys, the stick and the mouse.
    void rideStep(float now) {
        SceneObject* p = player.get();
        hoverBoardController* board = objects.board.get();
        IKDrivingSystem* rider = objects.boardRider.get();
        if (!p || !board || !rider) return;
        auto* input = p->getComponent<playerInputManager>();
        if (!input) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        // Releasing comes before the current step runs, so that a step may press again in this
        // same frame without its press being undone.
        if (keyHeld) {
            keys.releaseKey(KeyCode::E);
            keyHeld = false;
        }
        if (mouseHeld) {
            releaseMouse();
            mouseHeld = false;
        }
        const bool seated = rider->isPassengerAboard(p);
        const float speed = board->currentSpeed;
        // The limit is level time 315, 3 s before the pilot's walk back at 318. It also ends a
        // rail ride, which has no limit of its own. A player who never got on passes through
        // braking straight to done, because that step looks at the seat first.
        if (now > kWalkBack - 3 && ride < Ride::braking) {
            note("time is up: off the board");
            ride = Ride::braking;
        }
        // The entries have to follow the order of Ride exactly, as the enum's number is the index:
        // Ride::panel is 2 and picks the third function. `done` needs its empty function so the
        // last index stays valid.
        static constexpr RideStep steps[] = {
            &WaterArea::walking, &WaterArea::gettingOn, &WaterArea::panel,      &WaterArea::toRail,
            &WaterArea::onRail,  &WaterArea::braking,   &WaterArea::gettingOff, &WaterArea::done};
        const auto rideStepNow = steps[static_cast<size_t>(ride)];
        (this->*rideStepNow)({now, *p, *board, *input, keys, seated, speed});
    }

    // The ride's steps, one function each, in the order of Ride.
    void walking(const Frame& f) {
        Vector3 d = f.board.transform().position() - f.player.transform().position();
        d.y = 0;
        auto* devices = f.player.getComponent<usingDevicesSystem>();
        const bool offered = devices && devices->getCurrentDeviceToUse() == &f.board.sceneObject();
        // A resting stick means that the pilot's walk has ended, so the key is not pressed while
        // the player is still running past the board.
        const bool still =
            f.input.manualMovementHorizontalInput == 0 && f.input.manualMovementVerticalInput == 0;
        // The distance is flat, because the height was removed above. From level time 312 on the
        // key is pressed whatever the distance or offer, and the note then tells if the board was
        // not offered.
        if ((d.magnitude() < 2 && still && offered) || f.now > kWaterStart + 12) {
            note(std::string("at the board: the use key") +
                 (offered ? "" : " (it is not offered)"));
            press(f.keys, KeyCode::E);
            since = f.now;
            ride = Ride::gettingOn;
        }
    }

    void gettingOn(const Frame& f) {
        if (f.seated) {
            note("on the board, its engine runs: " +
                 std::string(f.board.isTurnedOn ? "yes" : "no"));
            since = f.now;
            ride = Ride::panel;
        } else if (f.now > since + 1.5f) {
            // Not seated 1.5 s after the press: going back to walking lets its conditions be
            // tested again and the key be pressed once more.
            ride = Ride::walking;
        }
    }

    void panel(const Frame& f) {
        // Half a second passes between sitting down and the click, which leaves the panel time to
        // come up.
        if (f.now <= since + 0.5f) return;
        SceneObject* lights = objects.lightsSwitch.get();
        if (lights && pressMouseOn(*lights)) {
            note("the board's panel is up: click its lights switch");
            mouseHeld = true;
        } else {
            note("the board's panel is not shown");
        }
        // The ride goes on with or without the click. The time is set anew so that the 10 s for
        // reaching the rail start here.
        since = f.now;
        ride = Ride::toRail;
    }

    void toRail(const Frame& f) {
        // East along the rail's line, steering back onto it.
        const Vector3 at = f.board.transform().position();
        const Vector3 ahead = f.board.transform().forward();
        // The aim is x 19, 2 m past the rail's first point, so the board drives through the
        // trigger at x 17 instead of stopping short of it.
        const Vector3 to =
            Vector3(kRailPoints[0].x + 2, 0, kRailPoints[0].z) - Vector3(at.x, 0, at.z);
        // The signed angle on the ground from the board's heading to the target, positive to its
        // left. Heading east with the target 7 m ahead and 1 m to the north gives about 8 degrees.
        const float angle =
            std::atan2(ahead.x * to.z - ahead.z * to.x, ahead.x * to.x + ahead.z * to.z) *
            engine::Mathf::rad2Deg;
        // The sign turns over because a left turn needs a negative stick. Full steering comes at
        // 30 degrees off; 8 degrees give about -0.27.
        f.input.manualMovementHorizontalInput = engine::Mathf::clamp(-angle / 30, -1.0f, 1.0f);
        // Pushes hard up to a speed of 4 and then only keeps the board rolling, so it does not
        // reach the rail too fast to be steered.
        f.input.manualMovementVerticalInput = f.speed < 4 ? 0.8f : 0.2f;
        if (f.board.isUsingHoverBoardWaypoint()) {
            note(format("the rail takes the board at x %.0f", at.x));
            f.input.manualMovementHorizontalInput = 0;
            ride = Ride::onRail;
        } else if (f.now > since + 10) {
            note("the board missed the rail");
            ride = Ride::braking;
        }
    }

    void onRail(const Frame& f) {
        // Stick forward: the rail carries the board faster.
        f.input.manualMovementVerticalInput = 1;
        // While the rail has the board there is nothing to steer; the first frame without it is
        // taken as the rail's end.
        if (f.board.isUsingHoverBoardWaypoint()) return;
        const Vector3 at = f.board.transform().position();
        note(format("the board leaves the rail at its end, x %.0f", at.x) +
             format(", %.1f m up", at.y));
        since = f.now;
        ride = Ride::braking;
    }

    void braking(const Frame& f) {
        f.input.manualMovementHorizontalInput = 0;
        // Reverse is held only above a speed of 1. Below that the stick rests, as pulling on would
        // set the board moving backwards.
        f.input.manualMovementVerticalInput = f.speed > 1 ? -1.0f : 0.0f;
        // Being off the board already ends the ride without a key press, since the use key would
        // otherwise act on whatever is offered on foot.
        if (!f.seated) {
            ride = Ride::done;
        } else if (f.speed <= 1 && f.board.isVehicleOnGround()) {
            f.input.manualMovementVerticalInput = 0;
            note(format("stopped at x %.0f: the use key", f.board.transform().position().x));
            press(f.keys, KeyCode::E);
            since = f.now;
            ride = Ride::gettingOff;
        }
    }

    void gettingOff(const Frame& f) {
        if (!f.seated) {
            const Vector3 at = f.player.transform().position();
            note(format("off the board at x %.0f", at.x) + format(", z %.0f", at.z));
            ride = Ride::done;
        } else if (f.now > since + 1.5f) {
            // Still seated after 1.5 s: braking waits for a slow board on the ground again and
            // then repeats the press.
            ride = Ride::braking;
        }
    }

    void done(const Frame&) {}

    // The swim, its own script: up the ramp, into the water from the west wall, across, out over
    // the north wall with the rise key, and back to the strip; played through the stick and keys.
    enum class Swim { waiting, toWall, intoWater, swimming, climbingOut, droppingOff, back, done };
    Swim swim = Swim::waiting;
    // swimSince is when the present step began, set by enterSwim. lastRisePress spaces out the
    // presses of the rise key and also shows if there was one in this step.
    float swimSince = 0, lastRisePress = 0;
    bool riseHeld = false;
    struct SwimFrame {
        float now;
        Vector3 at;
        playerController& motor;
        playerInputManager& input;
        swimSystem& swimmer;
        climbLedgeSystem& climber;
        engine::ScriptedInput& keys;
    };
    using SwimStep = void (WaterArea::*)(const SwimFrame&);

    void swimStep(float now) {
        SceneObject* p = player.get();
        if (!p) return;
        auto* motor = p->getComponent<playerController>();
        auto* input = p->getComponent<playerInputManager>();
        auto* swimmer = p->getComponent<swimSystem>();
        auto* climber = p->getComponent<climbLedgeSystem>();
        if (!motor || !input || !swimmer || !climber) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        if (riseHeld) {
            keys.releaseKey(KeyCode::Y);
            riseHeld = false;
        }
        // From level time 356 on, a swim that has begun is broken off, which leaves 14 s for the
        // way back. Waiting is left out because nothing has begun, and back and done because the
        // player is already on the way or there.
        if (now > kWaterEnd - 14 && swim > Swim::waiting && swim < Swim::back) {
            note("time is up: back to the strip");
            leaveBasin(*input);
        }
        // Same rule as the ride's table: the entries follow the order of Swim, and the time limit
        // above depends on that order too.
        static constexpr SwimStep steps[] = {&WaterArea::swimWaiting,     &WaterArea::toWall,
                                             &WaterArea::intoWater,       &WaterArea::swimming,
                                             &WaterArea::climbingOutStep, &WaterArea::droppingOff,
                                             &WaterArea::backToStrip,     &WaterArea::swimDone};
        const auto swimStepNow = steps[static_cast<size_t>(swim)];
        (this->*swimStepNow)(
            {now, p->transform().position(), *motor, *input, *swimmer, *climber, keys});
    }

    void enterSwim(Swim next) {
        swim = next;
        // Steps are entered through here so that their limits count from the change; setting
        // `swim` alone would leave the previous step's start time in place.
        swimSince = levelTime();
    }
    void walk(const char* what, Vector3 to, float radius) {
        // The player is used without a check, so call this only from the swim's steps, which
        // swimStep runs after finding it. The walk carries the present level time and is therefore
        // due at once.
        if (auto* pilot = player->getComponent<DemoPilot>())
            pilot->addSteps({DemoPilot::walkToStep(levelTime(), what, to, true, radius)});
    }
    static bool stickResting(const playerInputManager& input) {
        return input.manualMovementHorizontalInput == 0 && input.manualMovementVerticalInput == 0;
    }
    static void letGoOfStick(playerInputManager& input) {
        input.manualMovementHorizontalInput = input.manualMovementVerticalInput = 0;
    }
    void leaveBasin(playerInputManager& input) {
        // The steps in the basin steer the stick themselves, so that push has to end before the
        // pilot is given its walks.
        letGoOfStick(input);
        walk("run north-west toward the strip", Vector3(16, 0, -7.8f), 0.8f);
        walk("run north onto the strip", Vector3(14, 0, -2.5f), 0.6f);
        enterSwim(Swim::back);
    }

    // The swim's steps, one function each, in the order of Swim.
    void swimWaiting(const SwimFrame& f) {
        if (f.now < kSwimStart) return;
        walk("run south to the basin's ramp", kRampFoot, 0.4f);
        walk("up the ramp onto the basin's west wall", kOnWestWall, 0.25f);
        enterSwim(Swim::toWall);
    }

    void toWall(const SwimFrame& f) {
        // Height alone is not enough: the ramp already reaches 2.2 m about half a metre before its
        // top. Waiting for the stick to rest as well means that the pilot's walk onto the wall is
        // over.
        if (f.at.y < kBasinWallHeight - 0.2f || !stickResting(f.input)) return;
        note(format("on the basin's west wall at height %.1f: step off into the water", f.at.y));
        enterSwim(Swim::intoWater);
    }

    void intoWater(const SwimFrame& f) {
        // The line from the west wall to this point runs north-east, so it leads off the wall's
        // inner edge into the water.
        stickToward(f.input, f.motor, f.at, kPastNorthWall);
        // Standing on the surface does not count as swimming, so both states are looked at.
        if (f.swimmer.swimSystemActive && !f.swimmer.walkingOnWater) {
            note(format("swimming in the basin, %.1f m below the surface", kWaterLevel - f.at.y) +
                 (f.motor.isPlayerOnGround() ? ", on its floor" : ", clear of its floor"));
            enterSwim(Swim::swimming);
        } else if (f.now > swimSince + 4) {
            note("the water did not take the player");
            leaveBasin(f.input);
        }
    }

    void swimming(const SwimFrame& f) {
        // East along the basin's north end, then north to its wall.
        const bool turned = f.at.x > kSwimTurn.x - 0.5f;
        stickToward(f.input, f.motor, f.at, turned ? kPastNorthWall : kSwimTurn);
        // Tested before the rise key, so no further press follows once the player hangs from the
        // edge. A missing component simply means that the climb has not begun.
        if (auto* out = player->getComponent<SwimClimbOut>(); out && out->edgeHeight > 0) {
            note(format("climbing out: hanging from the north wall's edge at height %.1f",
                        out->edgeHeight));
            enterSwim(Swim::climbingOut);
        } else if (turned && f.at.z > kBasinCentre.z + kBasinHalf - 1.2f &&
                   f.now > lastRisePress + 0.3f) {
            // A last press older than this step means there was none in it yet, so the line is
            // written once and not at each repeat.
            if (lastRisePress < swimSince) note("at the north wall: the rise key");
            f.keys.pressKey(KeyCode::Y);
            riseHeld = true;
            lastRisePress = f.now;
        } else if (f.now > swimSince + 12) {
            note("the north wall was not reached");
            leaveBasin(f.input);
        }
    }

    void climbingOutStep(const SwimFrame& f) {
        stickToward(f.input, f.motor, f.at, kPastNorthWall);
        // The short wait keeps a climbing flag that is not yet set in the first frames from
        // passing for a finished climb.
        if (!f.climber.climbingLedge && f.now > swimSince + 0.3f) {
            note(format("out of the water on the north wall, at height %.1f", f.at.y));
            enterSwim(Swim::droppingOff);
        }
    }

    void droppingOff(const SwimFrame& f) {
        stickToward(f.input, f.motor, f.at, kPastNorthWall);
        // The top of the wall is ground too, at 2.4 m, so the height test is what tells the
        // landing outside from standing on the wall.
        if (f.motor.isPlayerOnGround() && f.at.y < 0.3f && f.now > swimSince + 0.3f) {
            note(format("down outside the basin at z %.0f", f.at.z));
            leaveBasin(f.input);
        } else if (f.now > swimSince + 5) {
            leaveBasin(f.input);
        }
    }

    void backToStrip(const SwimFrame& f) {
        // Both walks of leaveBasin have to be over: the first ends near z -7.8, which fails the
        // test even with the stick at rest, and the second near z -2.5, which passes it.
        if (f.at.z < -3.5f || !stickResting(f.input)) return;
        note(format("back on the strip at x %.0f", f.at.x));
        enterSwim(Swim::done);
    }

    void swimDone(const SwimFrame&) {}
};

// Building a wall through here also enters it in the list that follows the window.
SceneObject& wall(const char* name, Vector3 centre, Vector3 size, WaterObjects& objects) {
    SceneObject& w = box(name, centre, size);
    objects.all.push_back(&w);
    return w;
}

void buildBasin(WaterObjects& objects) {
    // The north and south walls are 17 m long, the 16 m of water plus a wall's thickness at each
    // end, so they close the corners and the other two fit between them.
    const float h = kBasinWallHeight, thick = 0.5f, span = 2 * kBasinHalf + 2 * thick;
    const Vector3 c = kBasinCentre;
    wall("Basin North Wall", c + Vector3(0, h / 2, kBasinHalf + thick / 2), Vector3(span, h, thick),
         objects);
    wall("Basin South Wall", c + Vector3(0, h / 2, -kBasinHalf - thick / 2),
         Vector3(span, h, thick), objects);
    wall("Basin East Wall", c + Vector3(kBasinHalf + thick / 2, h / 2, 0),
         Vector3(thick, h, 2 * kBasinHalf), objects);
    wall("Basin West Wall", c + Vector3(-kBasinHalf - thick / 2, h / 2, 0),
         Vector3(thick, h, 2 * kBasinHalf), objects);
    // The ramp up the west wall's outside: a plank from the ground to the wall's top.
    const float rampRise = h, angle = std::atan2(rampRise, kRampLength) * engine::Mathf::rad2Deg;
    const float wallOutside = c.x - kBasinHalf - thick;
    const Vector3 rampMiddle(wallOutside - kRampLength / 2, rampRise / 2, kRampFoot.z);
    const engine::Quaternion tilt = engine::Quaternion::euler(0, 0, angle);
    // The box is placed by its centre, so it is moved half its thickness of 0.2 m along its own
    // tilted up direction. That puts its upper face, not its middle, on the line from the ground
    // to the wall's top.
    objects.all.push_back(&box("Basin Ramp", rampMiddle - tilt * Vector3::up() * 0.1f,
                               Vector3(std::hypot(kRampLength, rampRise), 0.2f, 2), tilt));
    // The pad is a solid block from the ground up to y 2.2, its centre at 1.1, and so stands
    // through the water.
    objects.all.push_back(&box("Basin Craft Pad", kCraftPad - Vector3(0, kCraftPad.y / 2, 0),
                               Vector3(kCraftPadSide, kCraftPad.y, kCraftPadSide)));
    // The water: a swim zone from the floor to a metre over the surface, its transform on the
    // surface (the level's look draws the surface over it).
    SceneObject& water = SceneObject::create("Basin Water");
    water.setLayer(kTriggerVolumeLayer);
    water.transform().setPosition(Vector3(c.x, kWaterLevel, c.z));
    water.addComponent<simpleWaterSurfaceSystem>();
    // The box is 3 m high and its centre 0.5 m below the transform at y 2, so it reaches from y 0
    // to 3.
    auto& volume = water.addComponent<engine::BoxCollider>(
        Vector3(2 * kBasinHalf, kWaterLevel + 1, 2 * kBasinHalf),
        Vector3(0, (1 - kWaterLevel) / 2, 0));
    volume.setIsTrigger(true);
    auto& zone = water.addComponent<swimTriggerSystem>();
    zone.tagToCheck = "Player";
    zone.swimZoneTransform = &water.transform();
    objects.all.push_back(&water);
}

void buildBasinBoat(WaterObjects& objects) {
    BoatParts boat = buildBoat(kBoatAt, engine::Quaternion::euler(0, 90, 0));
    // buildWaterArea looks the boat up by this very name to make it persistent; after a change
    // here alone it would no longer be found.
    boat.root->setName("Basin Boat");
    objects.all.push_back(boat.root);
    // The camera's object is listed beside the root, so that it follows the window even where it
    // does not hang under the root.
    objects.all.push_back(&boat.camera->sceneObject());
    objects.boat = boat.boat;
    objects.boatHub = boat.hub;
    objects.boatRouter = boat.router;
}

void buildRail(WaterObjects& objects) {
    SceneObject& r = SceneObject::create("Board Rail");
    auto& rail = r.addComponent<hoverBoardWayPoints>();
    rail.movementSpeed = 5;
    rail.forceAtEnd = 0;
    const int n = static_cast<int>(std::size(kRailPoints));
    for (int k = 0; k < n; ++k) {
        SceneObject& w = SceneObject::create("Rail Point", &r.transform());
        w.transform().setPosition(kRailPoints[k]);
        SceneObject& d = SceneObject::create("Rail Direction", &w.transform());
        // Each direction looks at the following point. The last has none, so the final stretch is
        // continued: from (32, 2.4) and (39, 1.2) in x and y comes (46, 0).
        const Vector3 next =
            k + 1 < n ? kRailPoints[k + 1] : kRailPoints[k] * 2 - kRailPoints[k - 1];
        d.transform().lookAt(next);
        SceneObject& piece = SceneObject::create("Rail Piece", &w.transform());
        if (k + 1 < n) {
            const Vector3 along = kRailPoints[k + 1] - kRailPoints[k];
            // The piece lies centred between two points, 0.3 m below the line the board follows,
            // with its long side along z as lookRotation turns it. The last point gets an empty
            // piece.
            piece.transform().setPositionAndRotation(
                (kRailPoints[k] + kRailPoints[k + 1]) / 2 - Vector3(0, 0.3f, 0),
                engine::Quaternion::lookRotation(along));
            giveBoxLook(piece, Vector3(0.15f, 0.1f, along.magnitude()));
        }
        hoverBoardWayPoints::wayPointsInfo info;
        info.Name = std::to_string(k + 1);
        info.wayPoint = &w.transform();
        info.direction = &d.transform();
        rail.wayPoints.push_back(info);
    }
    // The rail's trigger at its first point takes a driven board that reaches it.
    SceneObject& start = SceneObject::create("Rail Trigger", &r.transform());
    start.setLayer(kTriggerVolumeLayer);
    start.transform().setPosition(kRailPoints[0]);
    auto& capsule = start.addComponent<engine::CapsuleCollider>(1.2f, 3.0f);
    capsule.setIsTrigger(true);
    // The trigger's collider is on this child while the rail's component is on the parent, so the
    // entry is passed on by hand.
    struct Relay : engine::Behaviour {
        engine::Ref<hoverBoardWayPoints> rail;
        void onTriggerEnter(engine::Collider& other) override {
            if (rail) rail->onTriggerEnter(other);
        }
    };
    start.addComponent<Relay>().rail = &rail;
    objects.all.push_back(&r);
}

}  // namespace

void buildWaterArea(std::vector<std::string>& journal) {
    WaterObjects objects;
    buildBasin(objects);
    buildBasinBoat(objects);
    FlyerParts craft = buildFlyer(kFlyerAt, engine::Quaternion::euler(0, 180, 0));
    craft.root->setName("Basin Craft");
    objects.all.push_back(craft.root);
    objects.all.push_back(&craft.camera->sceneObject());
    objects.flyer = craft.flyer;
    objects.flyerHub = craft.hub;
    objects.flyerRouter = craft.router;
    HoverboardParts board = buildHoverboard(kBoardAt, engine::Quaternion::euler(0, 90, 0));
    objects.all.push_back(board.root);
    objects.all.push_back(&board.camera->sceneObject());
    // The panel's canvas is an object of its own and has to vanish with the board; a board without
    // a panel is built all the same.
    if (board.panel && board.panel->interfaceCanvas)
        objects.all.push_back(board.panel->interfaceCanvas.get());
    objects.board = board.board;
    objects.boardRider = board.rider;
    objects.lightsSwitch = board.lightsSwitch;
    buildRail(objects);

    // Where the player left the boat, the flyer and the board, a save keeps (kept before they
    // are switched off till the window, so they count as present).
    for (SceneObject* vehicle : {SceneObject::find("Basin Boat"), craft.root, board.root})
        if (vehicle) makeLooseObjectPersistent(*vehicle, vehicle->name());
    // Comes after the last object has been listed, as a later one would stay on until the window
    // had opened and closed.
    for (const engine::Ref<SceneObject>& o : objects.all)
        if (SceneObject* s = o.get()) s->setActive(false);
    SceneObject& area = SceneObject::create("Water Driver");
    auto& driver = area.addComponent<WaterArea>();
    // The driver keeps the address, so the journal has to outlive it.
    driver.journal = &journal;
    // This is a copy: objects added to the local list afterwards would not reach the driver.
    driver.objects = objects;
    engine::Ref<WaterArea> owner = &driver;
    // The first element of the panel is taken for the lights switch, so its place in the list
    // matters. The listener holds a Ref and tests it, so a click after the driver is gone does
    // nothing.
    if (board.panel && !board.panel->interfaceElementList.empty())
        board.panel->interfaceElementList[0].eventToCallBool.addListener([owner](bool on) {
            if (owner) owner->lightsSwitched(on);
        });
    // The player is created after the areas: found on the first frame.
    struct Finder : engine::Behaviour {
        engine::Ref<WaterArea> area;
        void start() override {
            SceneObject* player = SceneObject::findWithTag("Player");
            // Without a player the driver's reference stays empty and there is no second try.
            if (!player || !area) return;
            area->player = player;
        }
    };
    area.addComponent<Finder>().area = &driver;
    journal.push_back("water: the basin, the boat, the craft and the board are built");
}

std::vector<DemoPilot::Step> waterAreaSteps() {
    using S = DemoPilot;
    // The first walk ends within 0.5 m of a point 1.4 m north of the board, so at most 1.9 m away
    // and inside the 2 m that the ride's first step asks for. The last walk is timed 0.1 s later
    // than the one before to keep the two in order.
    return {
        S::walkToStep(kWaterStart, "run to the hoverboard", Vector3(12, 0, -7.6f), true, 0.5f),
        S::walkToStep(kWalkBack, "run west along the rail's north side", Vector3(15, 0, -7.8f),
                      true, 0.8f),
        S::walkToStep(kWalkBack + 0.1f, "run north onto the strip", Vector3(14, 0, -2.5f), true,
                      0.6f),
    };
}

}  // namespace content
