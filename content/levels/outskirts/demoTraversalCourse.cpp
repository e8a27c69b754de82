/*
 * Sets up a course of props for five movement modes and leads the player through them as a timed
 * show. buildTraversalCourseArea fills a shared list of scene objects and leaves them hidden;
 * addTraversalCourseDriver gives the player the modes and the component that steers him. That
 * component is a state machine run from update: a phase queues walks on the pilot or holds the
 * stick, watches a mode's active flag or the ground, then enters the next phase. Where a mode does
 * not take the player, a time limit moves the show on. Build the area before the show starts,
 * since the driver only switches the listed objects on and off.
 */
#include "content/levels/outskirts/demoTraversalCourse.h"

#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/BezierSpline.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/groundModes/simpleWaypointSystem.h"
#include "src/locomotion/railsAndBeams/railSystem.h"
#include "src/locomotion/railsAndBeams/railTriggerSystem.h"
#include "src/locomotion/railsAndBeams/walkOnBalanceSystem.h"
#include "src/locomotion/railsAndBeams/walkOnBalanceTriggerSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerSystem.h"
#include "src/locomotion/walls/wallRunningSystem.h"
#include "src/locomotion/walls/wallSlideJumpSystem.h"
#include "src/locomotion/walls/wallSlideJumpZoneSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The course runs north along the east edge, then back south on the beam.
const Vector3 kRope{44, 0, -15};
// Height of the rope's top mark, 0.7 m above the platform's top at 2.5, so the climber is already
// over the edge when he is thrown north onto it.
constexpr float kRopeTop = 3.2f;
constexpr float kPlatformTop = 2.5f, kPlatformSouthZ = -14.4f, kPlatformNorthZ = -8.4f;
constexpr float kClingWallZ = -6.9f;  // its south face, 1.5 m beyond the platform's edge
constexpr float kClingWallHeight = 10;
constexpr float kRunWallX = 40.4f;  // the west wall's east face
constexpr float kRunWallSouthZ = -5, kRunWallNorthZ = 5;
constexpr float kRailX = 44, kRailHeight = 1, kRailSouthZ = 8, kRailNorthZ = 16;
constexpr float kBeamX = 47.5f, kBeamHeight = 0.5f, kBeamNorthZ = 18, kBeamSouthZ = 10;

const Vector3 kStripEast{37, 0, -2.5f};
const Vector3 kBeforeRope{44, 0, -18.5f};
// Half a metre short of the edge, at z -8.9. This is already inside the cling zone, which begins
// at z -9.4, so the player is in the zone before he jumps.
const Vector3 kPlatformEdge{44, kPlatformTop, kPlatformNorthZ - 0.5f};
const Vector3 kOffPlatform{41.2f, 0, -10.5f};
// 0.55 m east of the run wall's face at x 40.4, within the 0.9 m raycastDistance given to the wall
// run, and 4 m south of where the wall begins, for the run-up. Moving the wall or shortening the
// ray means checking this point again.
const Vector3 kRunStart{40.95f, 0, -9};
// Stands at z 6.4, while the rail's volume begins at z 7.6: the walk ends outside the trigger and
// the stick then takes the player in. The beam's station works the same way, at z 19.3 against a
// volume that ends at 18.4.
const Vector3 kBeforeRail{kRailX, 0, kRailSouthZ - 1.6f};
const Vector3 kBeforeBeam{kBeamX, 0, kBeamNorthZ + 1.3f};
const Vector3 kBackOnStrip{15, 0, -2.5f};

// Everything showArea switches on and off as one. An object left out of the list would stay
// visible before and after the show.
struct BuiltArea {
    std::vector<Ref<SceneObject>> objects;
};

// One list for the whole program, shared by the build functions and the driver, which have no
// other link to each other.
BuiltArea& built() {
    static BuiltArea area;
    return area;
}

// Makes an invisible trigger box and lists it in built() itself, so callers must not add it a
// second time.
SceneObject& volume(const char* name, Vector3 centre, Vector3 size) {
    SceneObject& v = SceneObject::create(name);
    v.transform().setPosition(centre);
    v.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
    // Out of the player's ground and wall rays: the volumes are not floors.
    v.setLayer(kTriggerVolumeLayer);
    built().objects.push_back(&v);
    return v;
}

// Sits on the player, so transform() here is the player's own. The references are filled in by
// addTraversalCourseDriver; the phases use the modes without a null check.
class TraversalCourseArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<wallRunningSystem> runner;
    Ref<wallSlideJumpSystem> slider;
    Ref<railSystem> rail;
    Ref<walkOnBalanceSystem> beam;
    Ref<climbRopeSystem> rope;

    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "traversal course: " + what);
    }

    AreaSetOutByHand byHand;
    void update() override {
        // Comes before every early return, so the phase is handed over on each frame, also while
        // the show is waiting or finished.
        progress.keep(phase);
        // While this returns true the area is being played by hand, and no phase runs to move the
        // stick or the view.
        if (byHand.played([&] { showArea(true); })) return;
        const float now = levelTime();
        if (now < kTraversalCourseStart || phase == Phase::done || !motor || !router) return;
        // A level built from a save made past the start goes on from its phase: the course
        // stands, and on the wall run's stretch the run works again, as the phases before it
        // set them up.
        if (!restored) {
            restored = true;
            if (phase > Phase::starting) showArea(true);
            if (phase > Phase::toRunStart && phase <= Phase::afterRun)
                motor->wallRunningEnabled = true;
        }
        const Vector3 at = transform().position();
        // The last three seconds are kept for the way back. Several phases, such as grinding and
        // the waits for a landing, have no limit of their own, and this is what ends them. Phases
        // from walkingBack on are left alone, or the walk would be queued again each frame.
        if (now > kTraversalCourseEnd - 3 && phase < Phase::walkingBack) {
            note("out of time");
            stick(0);
            walkBack();
        }
        static constexpr PhaseStep steps[] = {
            &TraversalCourseArea::starting,      &TraversalCourseArea::toRope,
            &TraversalCourseArea::intoRope,      &TraversalCourseArea::climbing,
            &TraversalCourseArea::ontoPlatform,  &TraversalCourseArea::toEdge,
            &TraversalCourseArea::jumpingAtWall, &TraversalCourseArea::clinging,
            &TraversalCourseArea::wallJumping,   &TraversalCourseArea::downFromPlatform,
            &TraversalCourseArea::toRunStart,    &TraversalCourseArea::runUp,
            &TraversalCourseArea::wallRunning,   &TraversalCourseArea::afterRun,
            &TraversalCourseArea::toRail,        &TraversalCourseArea::intoRail,
            &TraversalCourseArea::grinding,      &TraversalCourseArea::afterRail,
            &TraversalCourseArea::toBeam,        &TraversalCourseArea::intoBeam,
            &TraversalCourseArea::onBeam,        &TraversalCourseArea::walkingBack,
            &TraversalCourseArea::done};
        // The phase's number is the index into the table, so both must have the same order. After
        // a cut-off just above, this already runs walkingBack.
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, at});
    }

  private:
    using Frame = PhaseFrame;
    using PhaseStep = void (TraversalCourseArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame&) {
        // The player is on his way here already (the level's plan starts the walk).
        showArea(true);
        // No walk is queued here: toRope waits for the one from traversalCourseApproachSteps,
        // which ends at the same point.
        enter(Phase::toRope);
    }

    void toRope(const Frame&) {
        // The run there may still be on: the player walks into the rope's volume.
        if (arrived(kBeforeRope)) {
            motor->setRunnningState(false);
            enter(Phase::intoRope);
        }
    }

    void intoRope(const Frame& f) {
        lookNorth();
        // Into the rope's volume: the rope takes the player.
        stick(1);
        // The trigger volume starts the climb, not this class; the flag is how the driver learns
        // of it. Without the rope there is no way up to the platform, so a failure passes over the
        // cling and the wall run as well and goes straight to the rail.
        if (rope->movementSystemActive) {
            note("on the rope");
            enter(Phase::climbing);
        } else if (f.now > since + 4) {
            note("the rope did not take the player");
            skipTo(Phase::toRail);
        }
    }

    void climbing(const Frame& f) {
        lookNorth();
        stick(1);
        // The highest point is gathered frame by frame, because the end of the climb is noticed
        // only once the rope has let go, when the player may no longer be at the top.
        topY = std::max(topY, f.at.y);
        if (!rope->movementSystemActive) {
            note(format("climbed the rope to height %.1f", topY));
            enter(Phase::ontoPlatform);
        } else if (f.now > since + 6) {
            note("stuck on the rope");
            // The mode still holds the player here, so it has to be ended before a walk can take
            // him away.
            rope->setMovementSystemActivestate(false);
            skipTo(Phase::toRail);
        }
    }

    void ontoPlatform(const Frame& f) {
        // The stick carries the throw off the rope's top onto the platform.
        lookNorth();
        stick(1);
        // The 0.3 s keeps a ground contact at the moment of release from counting as the landing.
        // wallJumping, afterRun and afterRail guard their landings in the same way.
        if (f.now > since + 0.3f && motor->isPlayerOnGround()) {
            stick(0);
            note(format("landed on the platform at height %.1f", f.at.y));
            walk("walk to the platform's north edge", kPlatformEdge, 0.2f, true);
            enter(Phase::toEdge);
        }
    }

    void toEdge(const Frame& f) {
        if (!arrived(kPlatformEdge)) return;
        lookNorth();
        // The time runs from the landing, when this phase was entered, and not from reaching the
        // edge. A walk longer than half a second is followed by the jump at once.
        if (f.now < since + 0.5f) return;
        stick(1);
        pilot->jump();
        enter(Phase::jumpingAtWall);
    }

    void jumpingAtWall(const Frame& f) {
        lookNorth();
        // The stick has been forward since the jump and is let go only when the wall holds the
        // player or two seconds have passed. A miss still leads to downFromPlatform, whose walks
        // set out from wherever he came down.
        if (slider->slideActive) {
            stick(0);
            note(format("clinging to the wall at height %.1f", f.at.y));
            enter(Phase::clinging);
        } else if (f.now > since + 2) {
            stick(0);
            note("missed the wall");
            enter(Phase::downFromPlatform);
        }
    }

    void clinging(const Frame& f) {
        if (f.now < since + 1) return;
        pilot->jump();  // the mode takes the jump: off the wall, half turn
        note("wall jump");
        enter(Phase::wallJumping);
    }

    void wallJumping(const Frame& f) {
        if (f.now > since + 0.5f && motor->isPlayerOnGround()) {
            // Forward z below zero means south. The wall is to the north, so "facing south" in the
            // journal shows that the half turn took place.
            note(format("landed at height %.1f", f.at.y) +
                 (motor->transform().forward().z < 0 ? " facing south" : " facing north"));
            enter(Phase::downFromPlatform);
        }
    }

    void downFromPlatform(const Frame&) {
        // Both walks are queued together and this phase lasts a single frame. The first point is
        // at x 41.2, 0.8 m past the platform's west side at x 42, so the player drops off before
        // he turns for the wall. toRunStart waits for the second point only.
        walk("walk off the platform's west side", kOffPlatform, 0.3f, true);
        walk("run to the foot of the west wall", kRunStart, 0.15f, true);
        enter(Phase::toRunStart);
    }

    void toRunStart(const Frame& f) {
        if (!arrived(kRunStart)) return;
        lookNorth();
        if (f.now < since + 0.6f) return;
        // Wall running is allowed only from here until afterRun. The restore in update covers the
        // same stretch of phases and must change along with it.
        motor->wallRunningEnabled = true;
        stick(1);
        enter(Phase::runUp);
    }

    void runUp(const Frame& f) {
        lookNorth();
        stick(1);
        // Jumps 0.8 m before the wall's south end, once z passes -5.8, so that he is in the air as
        // he comes alongside. The ground check holds the jump back until he can make it.
        if (f.at.z > kRunWallSouthZ - 0.8f && motor->isPlayerOnGround()) {
            pilot->jump();
            enter(Phase::wallRunning);
        }
    }

    void wallRunning(const Frame& f) {
        lookNorth();
        stick(1);
        // A runStartZ above 100 means that no run has been seen yet. The first active frame stores
        // the real z, so the journal gets one line for the start and the length can be measured
        // from there.
        if (runner->wallRunningActive && runStartZ > 100) {
            runStartZ = f.at.z;
            note(runner->wallRunningOnLeftSide ? "wall run on the west wall"
                                               : "wall run on the wrong side");
        }
        if (runStartZ < 100 && !runner->wallRunningActive) {
            note(format("ran %.1f m along the wall", f.at.z - runStartZ) +
                 (runner->velocityChange.y > 1 ? " to its end" : ", let go"));
            stick(0);
            enter(Phase::afterRun);
        } else if (f.now > since + 3) {
            stick(0);
            note("no wall run");
            enter(Phase::afterRun);
        }
    }

    void afterRun(const Frame& f) {
        if (f.now > since + 0.3f && motor->isPlayerOnGround()) {
            // Off again before the rail and the beam, so that later jumps and throws cannot turn
            // into a wall run.
            motor->wallRunningEnabled = false;
            skipTo(Phase::toRail);
        }
    }

    void toRail(const Frame&) {
        if (arrived(kBeforeRail)) enter(Phase::intoRail);
    }

    void intoRail(const Frame& f) {
        lookNorth();
        if (f.now < since + 0.3f) return;
        stick(1);
        if (rail->railSystemActive) {
            stick(0);
            note("grinding the rail");
            enter(Phase::grinding);
        } else if (f.now > since + 4) {
            stick(0);
            note("the rail did not take the player");
            skipTo(Phase::toBeam);
        }
    }

    void grinding(const Frame& f) {
        // The rail carries the player by itself with the stick at rest. The phase has no limit of
        // its own and relies on the cut-off in update.
        if (!rail->railSystemActive) {
            note(format("off the rail's north end at z %.1f", f.at.z));
            enter(Phase::afterRail);
        }
    }

    void afterRail(const Frame& f) {
        // The stick carries the throw off the rail's end clear of it.
        lookNorth();
        stick(1);
        if (f.now > since + 0.3f && motor->isPlayerOnGround()) {
            stick(0);
            note(format("landed at z %.1f", f.at.z));
            skipTo(Phase::toBeam);
        }
    }

    void toBeam(const Frame&) {
        if (arrived(kBeforeBeam)) enter(Phase::intoBeam);
    }

    void intoBeam(const Frame& f) {
        lookSouth();
        if (f.now < since + 0.3f) return;
        // The view has been turned south, and the stick pushes toward the view, so forward here
        // leads from the beam's north end to its south end.
        stick(1);
        if (beam->movementSystemActive) {
            note("on the balance beam");
            enter(Phase::onBeam);
        } else if (f.now > since + 4) {
            stick(0);
            note("the beam did not take the player");
            walkBack();
        }
    }

    void onBeam(const Frame& f) {
        lookSouth();
        stick(1);
        if (!beam->movementSystemActive) {
            stick(0);
            note(format("off the beam's south end at z %.1f", f.at.z));
            walkBack();
        } else if (f.now > since + 8) {
            stick(0);
            beam->setMovementSystemActivestate(false);
            note("stuck on the beam");
            walkBack();
        }
    }

    void walkingBack(const Frame& f) {
        if (arrived(kBackOnStrip)) {
            showArea(false);
            note(format("back on the strip at x %.1f", f.at.x));
            enter(Phase::done);
        }
    }

    void done(const Frame&) {}

    // The order matters twice: it indexes the table in update, and update compares phases with <
    // and > to tell what lies behind. A new phase goes into both lists at the same place.
    enum class Phase {
        starting,
        toRope,
        intoRope,
        climbing,
        ontoPlatform,
        toEdge,
        jumpingAtWall,
        clinging,
        wallJumping,
        downFromPlatform,
        toRunStart,
        runUp,
        wallRunning,
        afterRun,
        toRail,
        intoRail,
        grinding,
        afterRail,
        toBeam,
        intoBeam,
        onBeam,
        walkingBack,
        done
    };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoTraversalCourse"};
    // Makes the set-up after a load happen once, on the first frame past the start. In a fresh
    // show the phase is still starting then and nothing is set up.
    bool restored = false;
    // Level time at which the current phase was entered; the waits and limits in the phases count
    // from it.
    float since = 0;
    float topY = 0;
    // 1000 lies far outside the course, whose z stays under about 20, and stands for "not running
    // yet".
    float runStartZ = 1000;

    // Change the phase only through here: a direct assignment would leave since at the old phase's
    // time, and the new phase could time out at once.
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    // Walks to the start of a later station, then waits there.
    void skipTo(Phase next) {
        if (next == Phase::toRail) {
            walk("run to the rail's south end", kBeforeRail, 0.15f, true);
        } else if (next == Phase::toBeam) {
            walk("run round to the beam's north end", Vector3(kBeamX, 0, kBeamNorthZ + 1.8f), 0.3f,
                 true);
            walk("step to the beam", kBeforeBeam, 0.15f);
        }
        enter(next);
    }
    static float flatDistance(Vector3 a, Vector3 b) {
        a.y = b.y = 0;
        return Vector3::distance(a, b);
    }
    // Queues a step on the pilot that is due now. For a point that a phase waits on, keep the
    // radius below the 0.4 m of arrived(), or the walk could end too far out and the phase would
    // go on waiting.
    void walk(const char* what, Vector3 point, float radius = 0.3f, bool run = false) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, point, run, radius)});
    }
    // Height is ignored, and the stick must be back at rest, so running past the point does not
    // count. At (44.2, -8.7) in x and z the player is 0.28 m from the platform edge's (44, -8.9)
    // and has arrived once the stick is let go.
    bool arrived(Vector3 point) const {
        return flatDistance(transform().position(), point) < 0.4f &&
               router->manualMovementHorizontalInput == 0 &&
               router->manualMovementVerticalInput == 0;
    }
    // The stick held forward (toward the view) or let go.
    void stick(float forward) {
        router->manualMovementHorizontalInput = 0;
        router->manualMovementVerticalInput = forward;
    }
    void lookNorth() { look(Vector3(0, 0, 20)); }
    void lookSouth() { look(Vector3(0, 0, -20)); }
    // The target is taken from the player's own position, so the view stays parallel to the course
    // wherever he stands. The stick works relative to the view, which is why phases that push it
    // keep calling this.
    void look(Vector3 ahead) {
        if (motor->mainCameraTransform)
            steerLookToward(*router, *motor->mainCameraTransform,
                            transform().position() + ahead + Vector3(0, 1.5f, 0));
    }
    // Shared end of the show, whether the beam was walked, missed or cut off by time. The first
    // point, (39, 6.5), lies 1.5 m north of the run wall's end, which keeps the wall out of the
    // way west.
    void walkBack() {
        releaseLook(*router);
        // Round the north end of the run wall, then straight to the strip.
        walk("run back west past the run wall", Vector3(39, 0, kRunWallNorthZ + 1.5f), 0.5f, true);
        walk("run back onto the strip", kBackOnStrip, 0.3f, true);
        enter(Phase::walkingBack);
    }
    void showArea(bool state) {
        for (const Ref<SceneObject>& s : built().objects)
            if (s) s->setActive(state);
        // Hiding also gives back the view and ends wall running, because a show cut off in the
        // middle of the run never reaches afterRun.
        if (!state) {
            releaseLook(*router);
            motor->wallRunningEnabled = false;
        }
    }
};

// Switches the box's collider off and hands the same object back, so the call can wrap box() in
// place.
SceneObject& drawnOnly(SceneObject& shape) {
    if (auto* solid = shape.getComponent<engine::BoxCollider>()) solid->setEnabled(false);
    return shape;
}

// The rail: a straight spline along x 44 at 1 m, drawn as a thin bar.
void buildRail(BuiltArea& area) {
    SceneObject& railObject = SceneObject::create("Course Rail");
    auto& spline = railObject.addComponent<BezierSpline>();
    const float length = kRailNorthZ - kRailSouthZ;
    // Four evenly spaced control points, at z 8, 10.67, 13.33 and 16, make one cubic piece that is
    // straight and runs at an even pace. The two modes below belong to its two ends.
    for (int i = 0; i < 4; ++i)
        spline.points.push_back(Vector3(kRailX, kRailHeight, kRailSouthZ + length * i / 3.0f));
    spline.modes = {BezierSpline::BezierControlPointMode::Free,
                    BezierSpline::BezierControlPointMode::Free};
    area.objects.push_back(&railObject);
    // The bar and the beam are drawn only: the modes carry the player along them, and a solid
    // bar would catch him as he leaves its end.
    area.objects.push_back(
        &drawnOnly(box("Course Rail Bar", Vector3(kRailX, kRailHeight - 0.1f, 12),
                       Vector3(0.1f, 0.1f, length + 0.2f))));
    SceneObject& v =
        volume("Course Rail Volume", Vector3(kRailX, 1.2f, 12), Vector3(1.6f, 2.4f, length + 0.8f));
    auto& trigger = v.addComponent<railTriggerSystem>();
    trigger.tagToCheck = "Player";
    trigger.railSpline = &spline;
    trigger.bezierDuration = 2;
}

void buildBeam(BuiltArea& area) {
    const float length = kBeamNorthZ - kBeamSouthZ;
    const float middle = (kBeamNorthZ + kBeamSouthZ) * 0.5f;
    area.objects.push_back(
        &drawnOnly(box("Course Beam", Vector3(kBeamX, kBeamHeight * 0.5f, middle),
                       Vector3(0.2f, kBeamHeight, length + 0.4f))));
    SceneObject& pathObject = SceneObject::create("Course Beam Path");
    auto& path = pathObject.addComponent<simpleWaypointSystem>();
    // Listed from north to south, the way the player walks. The points lie 5 cm above the beam's
    // top at 0.5 m and are children of the path object, so only that one is put in the list.
    for (float z : {kBeamNorthZ, middle, kBeamSouthZ}) {
        SceneObject& point = SceneObject::create("Beam Point", &pathObject.transform());
        point.transform().setPosition(Vector3(kBeamX, kBeamHeight + 0.05f, z));
        path.wayPoints.push_back(&point.transform());
    }
    area.objects.push_back(&pathObject);
    SceneObject& v =
        volume("Course Beam Volume", Vector3(kBeamX, 1, middle), Vector3(1.4f, 2, length + 0.8f));
    auto& trigger = v.addComponent<walkOnBalanceTriggerSystem>();
    trigger.tagToCheck = "Player";
    trigger.mainSimpleWaypointSystem = &path;
    trigger.setJumpOnEndState = trigger.jumpOnEndState = true;
    // The beam stands still: the player need not ride it as its child.
    trigger.setPlayerAsChild = false;
}

}  // namespace

void buildTraversalCourseArea(std::vector<std::string>& journal) {
    BuiltArea& area = built();
    // Drops the references of an earlier build. It has to come before the first volume() call,
    // which adds to this same list.
    area = BuiltArea{};
    // The rope hangs in a volume as tall as it, against the platform's south face.
    SceneObject& ropeVolume =
        volume("Course Rope", kRope + Vector3(0, 2, 0), Vector3(1.2f, 4, 1.2f));
    auto& ropeTrigger = ropeVolume.addComponent<climbRopeTriggerSystem>();
    ropeTrigger.tagToCheck = "Player";
    ropeTrigger.bottomTransform =
        &SceneObject::create("Rope Bottom", &ropeVolume.transform()).transform();
    ropeTrigger.topTransform =
        &SceneObject::create("Rope Top", &ropeVolume.transform()).transform();
    ropeTrigger.bottomTransform->setPosition(kRope + Vector3(0, 0.3f, 0));
    ropeTrigger.topTransform->setPosition(kRope + Vector3(0, kRopeTop, 0));
    // The cord is drawn only: the climber hangs on it, and nothing stands on it or bumps it.
    area.objects.push_back(&drawnOnly(
        box("Course Rope Cord", kRope + Vector3(0, 2.3f, 0.35f), Vector3(0.06f, 4.6f, 0.06f))));
    area.objects.push_back(
        &box("Course Platform",
             Vector3(44, kPlatformTop * 0.5f, (kPlatformSouthZ + kPlatformNorthZ) * 0.5f),
             Vector3(4, kPlatformTop, kPlatformNorthZ - kPlatformSouthZ)));
    // Taller than any wall jump from the cling reaches: a jump that topped it would leave the
    // climber perched on its edge.
    area.objects.push_back(&box("Course Cling Wall",
                                Vector3(44, kClingWallHeight * 0.5f, kClingWallZ + 0.2f),
                                Vector3(4, kClingWallHeight, 0.4f)));
    // Covers z -9.4 to -6.9 and heights 2 to 6: from one metre over the platform, across the gap,
    // up to the wall's face. A jump from the platform's edge therefore stays inside it all the way
    // to the wall.
    SceneObject& clingZone =
        volume("Course Cling Zone", Vector3(44, 4, (kPlatformNorthZ + kClingWallZ) * 0.5f - 0.5f),
               Vector3(4, 4, 2.5f));
    auto& zone = clingZone.addComponent<wallSlideJumpZoneSystem>();
    zone.tagToCheck = "Player";
    area.objects.push_back(&box(
        "Course Run Wall", Vector3(kRunWallX - 0.2f, 2, (kRunWallSouthZ + kRunWallNorthZ) * 0.5f),
        Vector3(0.4f, 4, kRunWallNorthZ - kRunWallSouthZ)));
    buildRail(area);
    buildBeam(area);
    // Hidden until the starting phase, a load past it or play by hand calls showArea(true).
    for (const Ref<SceneObject>& s : area.objects) s->setActive(false);
    journal.push_back(
        "Traversal course area built: a rope, a platform and a wall, a run wall, a rail, a beam");
}

// Both steps are due six seconds before the driver starts, so the player is on his way by then.
// The second must end at kBeforeRope, the point toRope waits for.
std::vector<DemoPilot::Step> traversalCourseApproachSteps() {
    return {DemoPilot::walkToStep(kTraversalCourseStart - 6,
                                  "run east along the strip to the course", kStripEast, true, 0.5f),
            DemoPilot::walkToStep(kTraversalCourseStart - 6, "run south-east to the rope",
                                  kBeforeRope, true, 0.3f)};
}

void addTraversalCourseDriver(SceneObject& player, DemoPilot& pilot,
                              std::vector<std::string>& journal) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    // Without one of these the player gets neither the modes nor the driver, so no half-wired show
    // can run.
    if (!motor || !router || !registry) return;
    auto& area = player.addComponent<TraversalCourseArea>();
    // Kept as a plain pointer: the journal must live as long as this component.
    area.journal = &journal;
    area.pilot = &pilot;
    area.motor = motor;
    area.router = router;
    const int mask = motor->layer;

    auto& runner = player.addComponent<wallRunningSystem>();
    runner.mainPlayerController = motor;
    runner.mainPlayerCamera = motor->playerCameraManager;
    runner.playerCameraTransform = motor->mainCameraTransform;
    runner.raycastLayermask = mask;
    runner.raycastDistance = 0.9f;
    runner.wallRunningSpeed = 6;
    // The y values matter to the journal: wallRunning reads a velocityChange.y above 1 as the
    // wall's end, which lies between the 0 here and the 2 of the end-of-surface impulse. Keep them
    // on either side of 1.
    runner.wallRunningStopMovemmentImpulse = Vector3(1, 0, 2);
    runner.wallRunningEndOfSurfaceImpulse = Vector3(1, 2, 3);
    runner.wallRunningImpulseOnJump = Vector3(3, 5, 3);
    runner.useCharacterCOMOffset = false;
    motor->wallRunningExternalControllerBehavior = &runner;
    registry->wallRunningExternalControllerBehavior = &runner;
    area.runner = &runner;

    auto& slider = player.addComponent<wallSlideJumpSystem>();
    slider.mainPlayerController = motor;
    slider.mainPlayerCamera = motor->playerCameraManager;
    slider.playerCameraTransform = motor->mainCameraTransform;
    slider.raycastLayermask = mask;
    slider.externalControllerJumpEnabled = true;
    slider.downRaycastDistanceToCheckToAdhereToWall = 1.5f;
    // Up and back, away from the wall, which is what brings the player down south of it after the
    // cling.
    slider.impulseOnJump = Vector3(0, 5, -4);
    registry->wallSlideJumpExteralControllerBehavior = &slider;
    area.slider = &slider;

    auto& rail = player.addComponent<railSystem>();
    rail.mainPlayerController = motor;
    rail.mainPlayerCamera = motor->playerCameraManager;
    rail.lookDirectionSpeed = 8;
    rail.turboSpeed = 1.5f;
    rail.speedOnAimMultiplier = 1;
    rail.endOfSurfaceImpulse = Vector3(0, 3, 4);
    rail.externalControllerJumpEnabled = true;
    rail.impulseOnJump = Vector3(0, 5, 2);
    registry->railExternalControllerBehavior = &rail;
    area.rail = &rail;

    auto& beam = player.addComponent<walkOnBalanceSystem>();
    beam.mainPlayerController = motor;
    beam.mainPlayerCamera = motor->playerCameraManager;
    beam.lookDirectionSpeed = 8;
    beam.movementSpeed = 4;
    beam.speedOnAimMultiplier = 1;
    beam.endOfSurfaceImpulse = Vector3(0, 2, 2);
    registry->walkOnBalanceExternaControllerBehavior = &beam;
    area.beam = &beam;

    auto& rope = player.addComponent<climbRopeSystem>();
    rope.mainPlayerController = motor;
    rope.mainPlayerCamera = motor->playerCameraManager;
    rope.movementUpSpeed = 2.5f;
    rope.stopClimbOnTopReached = true;
    // Up and forward: this throw, with the stick held north in ontoPlatform, takes the player from
    // the rope onto the platform.
    rope.endOfSurfaceTopImpulse = Vector3(0, 4, 3);
    registry->climbRopeExternaControllerBehavior = &rope;
    area.rope = &rope;
}

}  // namespace content
