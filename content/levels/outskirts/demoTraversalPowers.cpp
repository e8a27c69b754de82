/*
 * Runs a timed demonstration in which the player dashes to a wall, climbs it, throws a hook,
 * glides, slows time and picks from a power wheel, all by simulated stick, mouse and key input.
 * One function sets out the wall and hook point switched off; the other adds the move components
 * to the player, binds their keys and hands both to a driver behaviour. Each frame the driver runs
 * the function of its current phase, which waits for a move's state or a timeout, journals the
 * result and enters the next phase. Structures and moves are switched on together when the show
 * starts and off again when the player is back on the strip.
 */
#include "content/levels/outskirts/demoTraversalPowers.h"

#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/player/playerPowerWheel.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/screen.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/flight/paragliderSystem.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/energyPowers/powersListManager.h"
#include "src/powers/timeControl/dashSystem.h"
#include "src/powers/timeControl/timeBullet.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// Names the key group in the driver's setup and again when the wheel is bound later, so both
// places must use this one string.
constexpr const char* kGroup = "Traversal Powers";
// South-west of the strip, clear of the other areas: the dash runs south to the wall's foot.
const Vector3 kDashSpot{-7.5f, 0, -4.8f};
// South is -z. The wall's north face is at z -10 + 0.5 = -9.5, so this spot leaves 0.45 m between
// the player and the face.
const Vector3 kWallFoot{-7.5f, 0, -9.05f};
const Vector3 kWallCentre{-7.5f, 3, -10};
const Vector3 kWallSize{4, 6, 1};
// The hook point floats 6 m up west of the strip; the player throws from well south of it, the
// camera behind him clear of the wall.
const Vector3 kHookPoint{-12, 6, -2.5f};
const Vector3 kHookSize{1, 0.4f, 1};
// The wall covers x -9.5 to -5.5, so a player at x -12 stands 2.5 m west of its edge, and the hook
// point lies 5.5 m to the north.
const Vector3 kThrowSpot{-12, 0, -8};
// About 16 m east of the hook point, far enough that the stick keeps one heading for the whole
// descent; landing ends the glide, not reaching this point.
const Vector3 kGlideToward{4, 0, -2.5f};
const Vector3 kBackOnStrip{-3.5f, 0, -2.5f};

// Carries the two structures from the build function to the driver, which switches them by these
// references since they stand inactive before the show.
struct BuiltArea {
    Ref<SceneObject> wall;
    Ref<SceneObject> hookPoint;
};

BuiltArea& built() {
    static BuiltArea area;
    return area;
}

// Plays the show through the input layer: the stick, the jump request and the area's keys.
class TraversalPowersArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<dashSystem> dash;
    Ref<freeClimbSystem> climb;
    Ref<grapplingHookSystem> hook;
    Ref<paragliderSystem> glider;
    Ref<timeBullet> clock;
    Ref<otherPowers> powers;
    // Empty until setOutWheel() fills it and empty again once the wheel is taken away, so a null
    // test tells whether the wheel stands.
    Ref<powersListManager> wheel;

    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "traversal powers: " + what);
    }

    AreaSetOutByHand byHand;
    void update() override {
        // Comes before every early return, so the phase is kept in step on frames where the show
        // itself does nothing.
        progress.keep(phase);
        // While this returns true the phases do not run, so the show sends no stick or key input
        // of its own.
        if (byHand.played([&] { showStructures(true); })) return;
        const float now = levelTime();
        // The phase functions use motor and router without testing them; this line is their guard.
        if (now < kTraversalPowersStart || phase == Phase::done || !motor || !router) return;
        // A level built from a save made past the start goes on from its phase: the moves work
        // again and, until it was taken away, the power wheel stands, as the start set them out.
        if (!restored) {
            // Set on the first frame that gets this far. In a run from the beginning the phase is
            // still starting then, so nothing is set out twice.
            restored = true;
            if (phase > Phase::starting) showStructures(true);
            if (phase > Phase::starting && phase < Phase::walkingBack) setOutWheel();
        }
        const Vector3 at = transform().position();
        // The last four seconds are kept for the walk home. letGo() must come before walkBack(),
        // since a held key, an open glider or slowed time would otherwise go along on the walk.
        // The table below then already runs walkingBack in this same frame.
        if (now > kTraversalPowersEnd - 4 && phase < Phase::walkingBack) {
            note("out of time");
            letGo();
            walkBack();
        }
        static constexpr PhaseStep steps[] = {
            &TraversalPowersArea::starting,      &TraversalPowersArea::toDash,
            &TraversalPowersArea::dashing,       &TraversalPowersArea::toWall,
            &TraversalPowersArea::grabbing,      &TraversalPowersArea::climbing,
            &TraversalPowersArea::jumpingOff,    &TraversalPowersArea::toThrow,
            &TraversalPowersArea::aiming,        &TraversalPowersArea::throwing,
            &TraversalPowersArea::pulled,        &TraversalPowersArea::opening,
            &TraversalPowersArea::gliding,       &TraversalPowersArea::bulletTime,
            &TraversalPowersArea::slowed,        &TraversalPowersArea::resumed,
            &TraversalPowersArea::wheelOpening,  &TraversalPowersArea::wheelOpen,
            &TraversalPowersArea::wheelChoosing, &TraversalPowersArea::wheelClosed,
            &TraversalPowersArea::walkingBack,   &TraversalPowersArea::done};
        // The phase's number is the index, so the table and the enum must list the phases in the
        // same order; a new phase goes into both at the same place.
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, at});
    }

  private:
    using Frame = PhaseFrame;
    using PhaseStep = void (TraversalPowersArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame&) {
        showStructures(true);
        setOutWheel();
        // Two legs, the first ending 1.6 m north of the dash spot at z -3.2, so that the second is
        // walked southward and leaves the player facing the wall.
        walk("run to the strip's west end", kDashSpot + Vector3(0, 0, 1.6f));
        walk("walk south to the dash spot", kDashSpot);
        enter(Phase::toDash);
    }

    void toDash(const Frame& f) {
        // Forward z below -0.7 means within about 45 degrees of south. The dash follows the body's
        // facing, so a player still turning would be carried off to the side.
        if (arrived(kDashSpot) && transform().forward().z < -0.7f) {
            dashFrom = f.at;
            tap(KeyCode::Keypad1);
            enter(Phase::dashing);
        }
    }

    void dashing(const Frame& f) {
        // The dash's action carries the body forward while the dash lasts (the part
        // an animation's root motion plays in a full character).
        if (dash && dash->dashActive) motor->externalForce(transform().forward() * 7.0f);
        // A tapped key goes up in the phase after the tap. On the frame that releases it the
        // function returns, and the move's state is judged from a later frame.
        if (release(KeyCode::Keypad1)) return;
        // The 0.3 s keeps a dash that has not begun yet from being taken for one that has ended;
        // the dash itself is set to last 0.4 s.
        if (dash && !dash->dashActive && f.now > since + 0.3f) {
            // South is -z, so start minus end is positive: from z -4.8 to -7.6 it reads 2.8 m.
            note(format("dashed south %.1f m", dashFrom.z - f.at.z));
            walk("walk to the foot of the climbing wall", kWallFoot, 0.15f);
            enter(Phase::toWall);
        }
    }

    void toWall(const Frame& f) {
        // At its foot the player turns to the wall with the stick toward it (the wall
        // holds him where he stands), then lets go of the stick and grabs.
        if (!turningToWall && arrived(kWallFoot)) turningToWall = true;
        // The flag latches because arrived() demands a stick at rest, while the turn below pushes
        // the stick; without it the turn would stop itself after one frame.
        if (!turningToWall) return;
        // Turns until the player faces within about 14 degrees of south. The 3 s limit counts from
        // the start of the phase, so the walk to the wall uses part of it. The target lies 3 m
        // past the foot, behind the wall, which keeps the stick's direction steady although the
        // player cannot advance.
        if (transform().forward().z > -0.97f && f.now < since + 3) {
            stickToward(*router, *motor, f.at, kWallFoot + Vector3(0, 0, -3));
            return;
        }
        router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0;
        note(format("at the wall's foot, %.2f m from its face",
                    f.at.z - (kWallCentre.z + kWallSize.z * 0.5f)) +
             format(", facing %.2f south", -transform().forward().z));
        tap(KeyCode::Keypad2);
        enter(Phase::grabbing);
    }

    void grabbing(const Frame& f) {
        if (release(KeyCode::Keypad2)) return;
        if (climb->climbActive) {
            note(format("grabbed the wall, hands at height %.1f", f.at.y + 1));
            // Entering the phase restarts the clock, so the settling time and the climb below
            // count from the grab and not from the key press.
            enter(Phase::climbing);
        } else if (f.now > since + 1) {
            // A failed grab skips the climb and the jump, and the show goes on with the hook from
            // where the player stands.
            note("the wall could not be grabbed");
            walk("turn to the hook's throwing spot", kThrowSpot);
            enter(Phase::toThrow);
        }
    }

    void climbing(const Frame& f) {
        // The grab settles for half a second, then the stick pushes up.
        router->manualMovementVerticalInput = f.now > since + 0.6f ? 1.0f : 0.0f;
        router->manualMovementHorizontalInput = 0;
        // The push lasts from 0.6 s to 2.2 s, about 1.6 s, or less if the climb ends by itself.
        // The stick is zeroed before the jump so that no upward push carries over into it.
        if (f.now > since + 2.2f || !climb->climbActive) {
            router->manualMovementVerticalInput = 0;
            climbedTo = f.at.y;
            note(format("climbed up the wall to height %.1f", f.at.y));
            pilot->jump();
            enter(Phase::jumpingOff);
        }
    }

    void jumpingOff(const Frame& f) {
        // Three conditions, because the climb may end while the player is still in the air, and
        // the ground test could still hold from before the jump in the first moments.
        if (!climb->climbActive && motor->isPlayerOnGround() && f.now > since + 0.3f) {
            note(std::string("jumped off the wall and landed; climb check ") +
                 (climb->checkIfDetectClimbActive ? "on" : "off"));
            walk("walk to the hook's throwing spot", kThrowSpot);
            enter(Phase::toThrow);
        }
    }

    void toThrow(const Frame&) {
        if (arrived(kThrowSpot)) enter(Phase::aiming);
    }

    void aiming(const Frame& f) {
        // Aims at the underside of the block, which is 0.4 m thick: 6 - 0.2 gives a height of 5.8
        // m, the side seen from below.
        const Vector3 target = kHookPoint - Vector3(0, kHookSize.y * 0.5f, 0);
        const bool onAim = steerLookToward(*router, *motor->mainCameraTransform, target);
        // After 3 s the hook is thrown even if the camera is not on the target; a miss is then
        // handled in throwing(). The look input is let go first, so the camera stops turning
        // before the key goes down.
        if (onAim || f.now > since + 3) {
            releaseLook(*router);
            tap(KeyCode::Keypad4);
            enter(Phase::throwing);
        }
    }

    void throwing(const Frame&) {
        if (release(KeyCode::Keypad4)) return;
        if (hook->grapplingHookActive) {
            note(format("hook attached %.1f m up", hook->grapplingHookTipTransform->position().y));
            enter(Phase::pulled);
        } else {
            note("the hook found nothing");
            walkBack();
        }
    }

    void pulled(const Frame& f) {
        if (!hook->grapplingHookActive) {
            note(format("pulled up to the hook point, released at height %.1f", f.at.y));
            // Pressed directly and not through tap(), because the key must stay down for the whole
            // glide: key down is bound to opening the paraglider and key up to closing it.
            keys().pressKey(KeyCode::Keypad5);
            enter(Phase::opening);
        } else if (f.now > since + 5) {
            note("the pull did not end");
            // The phase is not changed here. Once the hook reports itself inactive, the branch
            // above goes on as after a normal release.
            hook->removeHook();
        }
    }

    void opening(const Frame& f) {
        if (glider->paragliderModeActive) {
            note(format("paraglider open at height %.1f", f.at.y));
            glideFrom = f.at;
            // From here the key is let go in gliding() after the landing, or in letGo() if time
            // runs out first.
            enter(Phase::gliding);
        } else if (motor->isPlayerOnGround() && f.now > since + 0.5f) {
            // Landing too early releases the key here, as gliding() would have done, and the show
            // goes on with bullet time.
            keys().releaseKey(KeyCode::Keypad5);
            note("landed before the paraglider opened");
            enter(Phase::bulletTime);
        }
    }

    void gliding(const Frame& f) {
        stickToward(*router, *motor, f.at, kGlideToward);
        if (!glider->paragliderModeActive) {
            router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0;
            keys().releaseKey(KeyCode::Keypad5);
            note(format("glided down %.1f m", glideFrom.y - f.at.y) +
                 format(" over %.1f m and landed", flatDistance(glideFrom, f.at)));
            enter(Phase::bulletTime);
        }
    }

    void bulletTime(const Frame& f) {
        if (f.now < since + 0.3f) return;
        tap(KeyCode::Keypad6);
        enter(Phase::slowed);
    }

    void slowed(const Frame& f) {
        // Journals the time scale and physics step on the frame the key comes up, then waits until
        // 0.6 s after the first tap to press again and switch back.
        if (release(KeyCode::Keypad6)) {
            note(format("bullet time: time scale %.2f", engine::Time::timeScale()) +
                 format(", physics step %.3f s", engine::Time::fixedDeltaTime()));
            return;
        }
        if (f.now > since + 0.6f) {
            tap(KeyCode::Keypad6);
            enter(Phase::resumed);
        }
    }

    void resumed(const Frame&) {
        // The next phase waits for this release, since the wheel's key shares the same held-key
        // record.
        if (release(KeyCode::Keypad6)) {
            note(format("normal time again: time scale %.2f", engine::Time::timeScale()));
            enter(Phase::wheelOpening);
        }
    }

    void wheelOpening(const Frame& f) {
        if (f.now < since + 0.3f) return;
        // Without the player's powers component no wheel was set out, and the show goes straight
        // home.
        if (!wheel) {
            walkBack();
            return;
        }
        tap(KeyCode::Keypad3);
        enter(Phase::wheelOpen);
    }

    void wheelOpen(const Frame& f) {
        if (release(KeyCode::Keypad3)) return;
        if (wheel->selectingPower) {
            note("power wheel open: current power " + currentPower());
            // The mouse goes to the slot of the other power: the top slot holds the
            // first on the wheel, the bottom one the second.
            int other = 0;
            // Looks for a filled slot whose power is not the current one. With several such slots
            // the last one wins; with none the index stays 0 and the pointer goes to the top slot.
            for (std::size_t i = 0; i < wheel->powerSlotInfoList.size(); ++i)
                if (wheel->powerSlotInfoList[i]->slotWithPowerAssigned &&
                    wheel->powerSlotInfoList[i]->Name != currentPower())
                    other = static_cast<int>(i);
            const float w = static_cast<float>(engine::Screen::width());
            const float h = static_cast<float>(engine::Screen::height());
            // The pointer is placed 120 pixels from the centre of the screen: on a 1280 x 720
            // screen at (640, 480) for slot 0, otherwise at (640, 240).
            keys().moveMouse(engine::Vector2(w / 2, h / 2 + (other == 0 ? 120.0f : -120.0f)));
            enter(Phase::wheelChoosing);
        } else if (f.now > since + 1) {
            note("the power wheel did not open");
            walkBack();
        }
    }

    void wheelChoosing(const Frame& f) {
        // Gives the wheel 0.4 s to follow the pointer before its choice is read and the second key
        // press closes it.
        if (f.now < since + 0.4f) return;
        note("power wheel: the pointer chose " +
             (wheel->closestSlot ? wheel->closestSlot->Name : std::string("nothing")) +
             ", current power " + currentPower());
        tap(KeyCode::Keypad3);
        enter(Phase::wheelClosed);
    }

    void wheelClosed(const Frame&) {
        if (release(KeyCode::Keypad3)) return;
        note(std::string("power wheel closed") + (wheel->selectingPower ? ", still open" : "") +
             ", current power " + currentPower());
        // The wheel is read for the note first, then taken away, and the reference is cleared so
        // that letGo() and setOutWheel() do not act on it again.
        takeAwayPowerWheel(*wheel);
        wheel = nullptr;
        walkBack();
    }

    void walkingBack(const Frame& f) {
        if (arrived(kBackOnStrip)) {
            // Also switches the moves off, so that the keys and double taps of later walks do not
            // set them off.
            showStructures(false);
            note(format("back on the strip at x %.1f", f.at.x));
            enter(Phase::done);
        }
    }

    void done(const Frame&) {}

    // The order matters beyond the table: update() compares phases with < and >, so those between
    // starting and walkingBack count as under way with the wheel wanted.
    enum class Phase {
        starting,
        toDash,
        dashing,
        toWall,
        grabbing,
        climbing,
        jumpingOff,
        toThrow,
        aiming,
        throwing,
        pulled,
        opening,
        gliding,
        bulletTime,
        slowed,
        resumed,
        wheelOpening,
        wheelOpen,
        wheelChoosing,
        wheelClosed,
        walkingBack,
        done
    };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoTraversalPowers"};
    bool restored = false;
    // Level time at which the current phase was entered; the phases' waits and timeouts are
    // measured from it.
    float since = 0;
    float climbedTo = 0;
    bool turningToWall = false;
    Vector3 dashFrom;
    Vector3 glideFrom;
    // Holds the tapped keys. The paraglider's key is not among them, so it is released separately.
    HeldKey held;

    static engine::ScriptedInput& keys() { return AreaDriver::hands(); }
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    // Takes its points by value, so flattening them leaves the caller's vectors alone. It ignores
    // height: (0, 6, 0) and (3, 0, 4) are 5 m apart.
    static float flatDistance(Vector3 a, Vector3 b) {
        a.y = b.y = 0;
        return Vector3::distance(a, b);
    }
    void walk(const char* what, Vector3 point, float radius = 0.3f) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, point, true, radius)});
    }
    // Near the point and with the stick at rest, so passing by during a walk does not count. The
    // 0.4 m is wider than the walks' radii of 0.3 and 0.15 m, which leaves room for a small drift
    // after stopping.
    bool arrived(Vector3 point) const {
        return flatDistance(transform().position(), point) < 0.4f &&
               router->manualMovementHorizontalInput == 0 &&
               router->manualMovementVerticalInput == 0;
    }
    void tap(KeyCode key) { held.tap(key); }
    bool release(KeyCode key) { return held.release(key); }
    // Ends whatever the show may have under way, from any phase. Input is let go first, then each
    // move is ended only if it is active, so a move that has not begun is left alone.
    void letGo() {
        held.releaseAny();
        keys().releaseKey(KeyCode::Keypad5);
        releaseLook(*router);
        router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0;
        if (climb && climb->checkIfDetectClimbActive)
            climb->setCheckIfDetectClimbActiveState(false);
        if (hook && hook->grapplingHookActive) hook->removeHook();
        if (glider && glider->paragliderModeActive) glider->enableOrDisableParagliderMode(false);
        // Called only while time is slowed, so the call returns the level to normal speed.
        if (clock && clock->timeBulletActivated) clock->activateTime();
        if (wheel) {
            takeAwayPowerWheel(*wheel);
            wheel = nullptr;
        }
    }
    std::string currentPower() const {
        const otherPowers::Powers* power = powers ? powers->getCurrentPower() : nullptr;
        return power ? power->Name : std::string("none");
    }
    // The power wheel is set out only now: its first frame numbers the powers the player has
    // learnt by then.
    void setOutWheel() {
        otherPowers* p = powers.get();
        // Does nothing without a powers component or when a wheel already stands. The handler is
        // bound here and not with the others because the wheel object does not exist until now;
        // its key was already registered with the group.
        if (!p || wheel) return;
        wheel = &setOutPowerWheel(sceneObject(), *p);
        router->bindInputHandler(kGroup, "Power Wheel", *wheel, "inputOpenOrClosePowersWheel");
    }
    void walkBack() {
        walk("walk back onto the strip", kBackOnStrip);
        enter(Phase::walkingBack);
    }
    void showStructures(bool state) {
        // The references are tested because nothing is recorded until the area is built; the moves
        // are switched either way.
        if (SceneObject* wall = built().wall.get()) wall->setActive(state);
        if (SceneObject* point = built().hookPoint.get()) point->setActive(state);
        enableMoves(state);
    }

  public:
    // The show's moves work only in its window: the pilot's walks in the other areas would
    // otherwise set them off (a double tap dashes the player off the outskirts' lift).
    void enableMoves(bool state) {
        // Bullet time and the power wheel are not switched here: the wheel exists just for part of
        // the show, and the time component may belong to the level.
        if (dashSystem* d = dash.get()) d->setEnabled(state);
        if (freeClimbSystem* c = climb.get()) c->setEnabled(state);
        if (grapplingHookSystem* h = hook.get()) h->setEnabled(state);
        if (paragliderSystem* g = glider.get()) g->setEnabled(state);
    }
};

}  // namespace

void buildTraversalPowersArea(std::vector<std::string>& journal) {
    SceneObject& wall = box("Climbing Face", kWallCentre, kWallSize);
    SceneObject& point = box("Hook Point", kHookPoint, kHookSize);
    // Kept out of the level until the show: the strip's west end is a way between areas.
    wall.setActive(false);
    point.setActive(false);
    // The area is to be built before the show begins, as the driver reaches the wall and hook
    // point through this record alone.
    built().wall = &wall;
    built().hookPoint = &point;
    journal.push_back("Traversal powers area built: a climbing face and a hook point");
}

void addTraversalPowersDriver(SceneObject& player, DemoPilot& pilot,
                              std::vector<std::string>& journal) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    // A player without a controller or input manager gets no show: nothing has been added or bound
    // by this point.
    if (!motor || !router) return;
    auto& area = player.addComponent<TraversalPowersArea>();
    area.journal = &journal;
    area.pilot = &pilot;
    area.motor = motor;
    area.router = router;
    Animator* animator = player.getComponent<Animator>();

    // The dash: a third-person dash of 0.4 s; the show carries the body while it lasts.
    auto& dash = player.addComponent<dashSystem>();
    // Each move is handed its references directly, here and below, and then recorded in the
    // driver, which reads its state during the phases.
    dash.mainPlayerController = motor;
    dash.playerInput = router;
    dash.useDashOnThirdPerson = true;
    dashSystem::dashInfo roll;
    roll.Name = "Dash Forward";
    roll.dashDurationOnThirdPerson = 0.4f;
    dash.dashInfoList.push_back(std::move(roll));
    area.dash = &dash;

    // The free climb: the grab key starts the check and the grab together; jumping off ends both.
    auto& climb = player.addComponent<freeClimbSystem>();
    climb.mainPlayerController = motor;
    climb.mainAnimator = animator;
    climb.raycastLayermask.value = motor->layer;
    climb.activateClimbStateDirectlyOnPressInput = true;
    climb.externalControllerJumpEnabled = true;
    climb.impulseOnJump = Vector3(0, 4, -3);
    climb.climbVelocityThirdPerson = 2;
    climb.rotateCameraToPlayerRotationOnClimbActiveEnabled = false;
    area.climb = &climb;

    // The hook pulls the player up to the point and lets go a little below it.
    auto& hook = player.addComponent<grapplingHookSystem>();
    hook.mainPlayerController = motor;
    // The same camera that aiming() turns, so the throw follows the show's aim.
    hook.mainCameraTransform = motor->mainCameraTransform;
    hook.mainAnimator = animator;
    hook.layerToCheckSurfaces.value = motor->layer;
    // Stops the pull short of the point; the player is then in the air, which is where the
    // paraglider's key is pressed.
    hook.minDistanceToAttract = 1.2f;
    hook.regularMovementSpeed = 7;
    area.hook = &hook;

    // The paraglider opens soon after the key goes down in the air and glides slowly.
    auto& glider = player.addComponent<paragliderSystem>();
    glider.mainPlayerController = motor;
    glider.minWaitTimeToActivateParaglider = 0.2f;
    glider.airSpeed = 4;
    glider.airControl = 4;
    area.glider = &glider;

    // Uses a time component already in the level and adds one to the player only if there is none.
    // Both speed fields are set to 0.5, so time runs at half speed.
    timeBullet* clock = engine::findObjectOfType<timeBullet>();
    if (!clock) clock = &player.addComponent<timeBullet>();
    clock->timeBulletEnabled = true;
    clock->timeBulletTimeSpeed = 0.5f;
    clock->originalTimeBulletTimeSpeed = 0.5f;
    area.clock = clock;
    area.powers = player.getComponent<otherPowers>();
    // Must follow the assignments above, since enableMoves() skips references that are still empty
    // and would leave those moves switched on.
    area.enableMoves(false);

    using press = inputManager::buttonType;
    // The number in each action is an index into the list of keys, counted from 0. Index 3 is used
    // twice, for the paraglider's key going down and coming up, and the wheel is index 5 although
    // its key is Keypad3. A key inserted in the middle shifts the indices after it.
    addLevelKeyGroup(*router, kGroup,
                     {{"Dash", KeyCode::Keypad1},
                      {"Grab Surface", KeyCode::Keypad2},
                      {"Throw Hook", KeyCode::Keypad4},
                      {"Paraglider", KeyCode::Keypad5},
                      {"Bullet Time", KeyCode::Keypad6},
                      {"Power Wheel", KeyCode::Keypad3}},
                     {{"Dash", 0, press::getKeyDown},
                      {"Grab Surface", 1, press::getKeyDown},
                      {"Throw Hook", 2, press::getKeyDown},
                      {"Open Paraglider", 3, press::getKeyDown},
                      {"Close Paraglider", 3, press::getKeyUp},
                      {"Bullet Time", 4, press::getKeyDown},
                      {"Power Wheel", 5, press::getKeyDown}});
    // The group and action names must match the lists above exactly. The power wheel's action is
    // left unbound here until setOutWheel() binds it.
    router->bindInputHandler(kGroup, "Dash", dash, "inputActivateDashState");
    router->bindInputHandler(kGroup, "Grab Surface", climb, "inputGrabSurface");
    router->bindInputHandler(kGroup, "Throw Hook", hook, "inputThrowGrapplingHook");
    router->bindInputHandler(kGroup, "Open Paraglider", glider, "inputOpenParaglider");
    router->bindInputHandler(kGroup, "Close Paraglider", glider, "inputCloseParaglider");
    router->bindInputHandler(kGroup, "Bullet Time", *clock, "inputActivateBulletTime");
}

}  // namespace content
