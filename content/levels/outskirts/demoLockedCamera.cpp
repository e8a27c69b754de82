/*
 * Builds a walled corridor with three camera zones and then walks the player through it by script,
 * so that the view goes from free to fixed, to a 2.5D side view and back to free. The build step
 * leaves handles to the triggers, the wall and the zones in one static record, and the driver
 * component on the player reads them from there. A second setup step gives the player's camera rig
 * the transforms a locked view needs and attaches the see-through check, the zoom keys and the
 * driver. Each frame the driver steers the stick, then runs the function of the current phase;
 * phases move on by arrival, camera state and elapsed time, with a cut-off before the show's
 * window ends.
 */
#include "content/levels/outskirts/demoLockedCamera.h"

#include <optional>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "src/camera/camera2_5dZoneLimitSystem.h"
#include "src/camera/lockedCameraSystem.h"
#include "src/camera/playerCamera.h"
#include "src/camera/setTransparentSurfaces.h"
#include "src/camera/setTransparentSurfacesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using Record = lockedCameraSystem::cameraAxis;

// Scenery that turns see-through between the camera and the player.
constexpr int kSeeThroughLayer = 12;
constexpr float kCorridorZ = -8.0f;
const Vector3 kBeforeGate{19.0f, 0, kCorridorZ};
const Vector3 kInFixedView{21.6f, 0, kCorridorZ};
const Vector3 kBehindWall{28.0f, 0, kCorridorZ};
const Vector3 kCorridorEnd{33.0f, 0, kCorridorZ};
const Vector3 kOutOfZones{35.5f, 0, kCorridorZ};
// The way home runs at z -5 and farther north, while the triggers reach only from z -9.5 to -6.5,
// so running back switches no camera.
const Vector3 kReturnLane{35.5f, 0, -5.0f};
const Vector3 kBackOnStrip{14.0f, 0, -2.5f};
// The side view may follow the player from x 25 to 31 only.
const Vector3 kLimitCentre{28.0f, 1.6f, kCorridorZ};
constexpr float kLimitHalfWidth = 3.0f;

// Handles to what the last build made. They are empty until an area is built, so code that reads
// them later tests them first.
struct BuiltArea {
    Ref<lockedCameraSystem> zones;
    // Armed only while the show runs, so that other areas' walks switch no camera.
    std::vector<Ref<SceneObject>> triggers;
    Ref<SceneObject> wall;
    Ref<setTransparentSurfacesSystem> surfaces;
};

// A single instance, created on first use, shared by the build functions and the driver. It
// outlives a level, which is why a build starts by resetting it.
BuiltArea& built() {
    static BuiltArea area;
    return area;
}

Transform& child(const char* name, Transform& parent, Vector3 local,
                 Quaternion rotation = Quaternion::identity()) {
    Transform& t = SceneObject::create(name, &parent).transform();
    t.setLocalPositionAndRotation(local, rotation);
    return t;
}

// A view record under the zones' object: a pivot at `pivotAt` carrying the axis at
// `axisLocal`, and the camera position on the axis tilted down by `pitch`.
Record makeRecord(const char* name, Transform& zoneParent, Vector3 pivotAt, Vector3 axisLocal,
                  float yaw, float pitch) {
    // The yaw sits on the axis and the pitch on the camera position below it, so each can be
    // turned alone. `pivotAt` is a world position, `axisLocal` an offset from it: the side view's
    // pivot (25, 0, -8) with the offset (0, 1.6, -7) puts the camera at (25, 1.6, -15).
    Record record;
    record.name = name;
    Transform& root = child(name, zoneParent, Vector3::zero());
    Transform& pivot = child("Pivot", root, Vector3::zero());
    pivot.setPosition(pivotAt);
    Transform& axis = child("Axis", pivot, axisLocal, Quaternion::euler(0, yaw, 0));
    Transform& position =
        child("Camera Position", axis, Vector3::zero(), Quaternion::euler(pitch, 0, 0));
    record.cameraParentTransform = &root;
    record.lockedCameraPivot = &pivot;
    record.axis = &axis;
    record.cameraPosition = &position;
    record.cameraTriggerParentTransform = &child("Triggers", root, Vector3::zero());
    return record;
}

// A trigger volume whose event trigger hands the entering player to the zones, then the
// record's camera position.
void addTrigger(Record& record, SceneObject& zonesObject, Vector3 centre) {
    SceneObject& volume =
        SceneObject::create("Camera Trigger", record.cameraTriggerParentTransform.get());
    volume.setLayer(kTriggerVolumeLayer);
    volume.transform().setPosition(centre);
    volume.addComponent<engine::BoxCollider>(Vector3(0.6f, 3, 3)).setIsTrigger(true);
    auto& trigger = volume.addComponent<eventTriggerSystem>();
    // The trigger has to work on each entry, not just the first: the same zones serve the scripted
    // walk and a player walking through by hand.
    trigger.callFunctionEveryTimeTriggered = true;
    trigger.dontUseDelay = true;
    trigger.triggerEventType = eventTriggerSystem::triggerType::enter;
    trigger.useTagToTrigger = true;
    trigger.tagNeededToTrigger = "Player";
    eventTriggerSystem::eventInfo step;
    step.name = "Switch camera";
    step.objectToCall = &zonesObject;
    step.sendObjectDetected = true;
    // Both functions are given by name, so the compiler does not notice when one is renamed in the
    // zones' system. The player goes first, then the camera position, the order goBack keeps when
    // it calls the same two directly.
    step.sendObjectDetectedFunction = "getPlayerGameObject";
    step.sendGameObject = true;
    step.objectToSend = &record.cameraPosition->sceneObject();
    step.functionNameList = {"setCameraTransform"};
    trigger.eventList.push_back(std::move(step));
    // Writes into the record passed in, so that must be the one already stored in the zones' list;
    // on a local copy the trigger would be lost to the zones.
    record.triggerTransform.push_back(&volume.transform());
    // Starts switched off; armTriggers turns it on through the handle stored next.
    volume.setActive(false);
    built().triggers.push_back(&volume);
}

void armTriggers(bool state) {
    for (const Ref<SceneObject>& trigger : built().triggers)
        if (trigger) trigger->setActive(state);
}

}  // namespace

void buildLockedCameraArea(std::vector<std::string>& journal) {
    BuiltArea& area = built();
    // Drops the handles of an earlier build. Otherwise the trigger list would grow with each build
    // and armTriggers would go through the old volumes too.
    area = {};
    // The gate's posts and the corridor's back wall; the see-through wall stands between the
    // side view's camera and the corridor.
    box("Camera Gate Post North", Vector3(20.5f, 1.5f, kCorridorZ + 2.1f), Vector3(0.4f, 3, 0.4f));
    box("Camera Gate Post South", Vector3(20.5f, 1.5f, kCorridorZ - 2.1f), Vector3(0.4f, 3, 0.4f));
    box("Corridor Back Wall", Vector3(27.5f, 1.5f, kCorridorZ + 2.3f), Vector3(11, 3, 0.3f));
    SceneObject& wall =
        box("See-through Wall", Vector3(28, 1.4f, kCorridorZ - 2.5f), Vector3(3, 2.8f, 0.3f));
    // The same layer goes into the mask of the player's see-through check in
    // addLockedCameraDriver. On another layer the wall would stay outside that mask.
    wall.setLayer(kSeeThroughLayer);
    area.wall = &wall;
    SceneObject& manager = SceneObject::create(setTransparentSurfacesSystem::mainManagerName);
    area.surfaces = &manager.addComponent<setTransparentSurfacesSystem>();

    SceneObject& zonesObject = SceneObject::create("Locked Camera Zones");
    auto& zones = zonesObject.addComponent<lockedCameraSystem>();
    area.zones = &zones;

    // A fixed camera south-east of the gate that turns to keep the player in view.
    lockedCameraSystem::cameraElement gate;
    gate.name = "Gate";
    gate.parentList = &child("Gate", zonesObject.transform(), Vector3::zero());
    // From (24, -14) a yaw of -30 degrees meets the corridor's plane, 6 m to the north, at x 24 -
    // 6 * tan 30 = 20.5, which is the gate. The view thus starts on the spot where the player
    // comes in.
    Record fixed = makeRecord("Fixed View", *gate.parentList, Vector3(24, 0, kCorridorZ - 6),
                              Vector3(0, 3.2f, 0), -30, 12);
    fixed.lookAtPlayerPosition = true;
    fixed.lookAtPlayerPositionSpeed = 4;
    fixed.usePositionOffset = false;
    // The camera keys move it along its view, a metre a press, from 2 m nearer to 3 m farther.
    fixed.canUseZoom = true;
    fixed.useZoomByMovingCamera = true;
    fixed.zoomByMovingCameraDirectlyProportional = false;
    fixed.zoomCameraOffsets = engine::Vector2(-3, 2);
    fixed.zoomByMovingCameraAmount = 1;
    fixed.zoomByMovingCameraSpeed = 4;
    gate.cameraTransformList.push_back(std::move(fixed));
    // The order of the list counts: 0 is the gate, 1 the corridor, 2 the exit. The addTrigger
    // calls below and goBack pick the elements by these indices. After the move the local element
    // must not be read again.
    zones.lockedCameraList.push_back(std::move(gate));

    // The side view: its pivot on the corridor's plane follows the player along X, the camera
    // 7 m to the south looking north.
    lockedCameraSystem::cameraElement corridor;
    corridor.name = "Corridor";
    corridor.parentList = &child("Corridor", zonesObject.transform(), Vector3::zero());
    // The pivot starts at x 25, the western end of its allowed range. The player enters this zone
    // at x 23, still short of it, so the camera waits there until the player catches up.
    Record side = makeRecord("Side View", *corridor.parentList, Vector3(25, 0, kCorridorZ),
                             Vector3(0, 1.6f, -7), 0, 6);
    side.use2_5dView = true;
    side.moveInXAxisOn2_5d = true;
    side.followPlayerPosition = true;
    side.followPlayerPositionSmoothly = true;
    side.followPlayerPositionSpeed = 0.25f;
    side.useTransparetSurfaceSystem = true;
    side.useCameraLimitSystem = true;
    SceneObject& limitObject = SceneObject::create("Corridor Camera Limit");
    limitObject.transform().setPosition(kLimitCentre);
    auto& limit = limitObject.addComponent<camera2_5dZoneLimitSystem>();
    // The limits are distances from the limit object, not world positions: 28 - 3 = 25 and 28 + 3
    // = 31.
    limit.widthLimitLeft = limit.widthLimitRight = kLimitHalfWidth;
    side.mainCamera2_5dZoneLimitSystem = &limit;
    corridor.cameraTransformList.push_back(std::move(side));
    zones.lockedCameraList.push_back(std::move(corridor));

    // Out of the corridor: back to the free camera.
    lockedCameraSystem::cameraElement out;
    out.name = "Corridor Exit";
    out.setCameraToFree = true;
    out.parentList = &child("Corridor Exit", zonesObject.transform(), Vector3::zero());
    // The exit needs a record although it frees the camera: the trigger hands over a camera
    // position, and this one's tells the zones which element was entered.
    out.cameraTransformList.push_back(makeRecord(
        "Free View", *out.parentList, Vector3(34, 0, kCorridorZ), Vector3::zero(), 0, 0));
    zones.lockedCameraList.push_back(std::move(out));

    // Triggers come last, once all three elements are in the list, because addTrigger changes the
    // stored records and takes their camera positions.
    addTrigger(zones.lockedCameraList[0].cameraTransformList[0], zonesObject,
               Vector3(20.5f, 1.5f, kCorridorZ));
    addTrigger(zones.lockedCameraList[1].cameraTransformList[0], zonesObject,
               Vector3(23, 1.5f, kCorridorZ));
    addTrigger(zones.lockedCameraList[2].cameraTransformList[0], zonesObject,
               Vector3(34.5f, 1.5f, kCorridorZ));
    journal.push_back("locked camera: the gate, the corridor and its three camera zones are built");
}

namespace {

// The show as a state machine on the player. addLockedCameraDriver fills the public fields;
// without a camera rig update does nothing, and the other handles are tested where they are used.
class LockedCameraArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerCamera> camera;
    Ref<setTransparentSurfaces> surfaces;
    Ref<playerController> motor;
    Ref<playerInputManager> router;

    AreaSetOutByHand byHand;
    void update() override {
        // Comes before the early returns, so the phase is also kept in frames where the show
        // itself does nothing.
        progress.keep(phase);
        // When this returns true the script leaves the player alone for the frame. The callback
        // arms the triggers, which otherwise happens only in the starting phase.
        if (byHand.played([&] { armTriggers(true); })) return;
        const float now = levelTime();
        playerCamera* rig = camera.get();
        if (now < kLockedCameraStart || phase == Phase::done || !rig) return;
        // Leaves six seconds of the window for the way back. The comparison relies on the order of
        // Phase, and since goBack enters the returning phase, the cut happens once and not in each
        // later frame.
        if (now > kLockedCameraEnd - 6 && phase < Phase::returning) goBack("out of time");
        steerThroughZones();
        const bool locked = rig->cameraType == playerCamera::typeOfCamera::locked;
        const Record* record = rig->currentLockedCameraAxisInfo;
        static constexpr PhaseStep steps[] = {
            &LockedCameraArea::starting,  &LockedCameraArea::toGate, &LockedCameraArea::toFixed,
            &LockedCameraArea::toWall,    &LockedCameraArea::toEnd,  &LockedCameraArea::toExit,
            &LockedCameraArea::returning, &LockedCameraArea::done};
        // The phase's number is the index into the table, so a new phase needs its function at the
        // same place in `steps`; a table shorter than the enum would be read past its end.
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, rig, locked, record});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        playerCamera* rig;
        bool locked;
        const Record* record;
    };
    using PhaseStep = void (LockedCameraArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame&) {
        armTriggers(true);
        // The pilot can walk this leg because it ends at x 19, before the first trigger's near
        // face at 20.2, while the view is still free.
        walk("run to the camera gate", kBeforeGate, true);
        enter(Phase::toGate);
    }

    void toGate(const Frame&) {
        if (arrived(kBeforeGate)) {
            zoneWalk("walk through the camera gate", kInFixedView);
            enter(Phase::toFixed);
        }
    }

    void toFixed(const Frame& f) {
        // The name must match the one given to makeRecord; if they differ, the phase waits here
        // until the time runs out.
        if (f.locked && f.record && f.record->name == "Fixed View" && arrived(kInFixedView)) {
            // The two seconds count from the start of the phase and include the walk, so after a
            // slow walk the show goes on as soon as the player arrives.
            if (f.now > since + 2.0f) {
                note("the view cuts to the gate's fixed camera" +
                     std::string(f.rig->using2_5ViewActive ? " (2.5D)" : ""));
                zoneWalk("walk on into the corridor", kBehindWall);
                enter(Phase::toWall);
            }
        }
    }

    void toWall(const Frame& f) {
        // The flag keeps this to one journal line, as the condition holds for many frames. Only
        // the note depends on it; the phase moves on by arrival and time.
        if (f.locked && f.record && f.record->name == "Side View" && !sideNoted) {
            sideNoted = true;
            note("the 2.5D side view takes over: the player moves along X only");
        }
        if (arrived(kBehindWall) && f.now > since + 1.5f) {
            // The first frame after arrival starts a pause, which gives the wall time to fade
            // before its alpha is read. Arriving at 103.0 s, the player walks on after 104.5 s.
            if (holdFrom < 0) holdFrom = f.now;
            if (f.now > holdFrom + 1.5f) {
                note(format("the wall between the camera and the player is see-through: alpha %.2f",
                            wallAlpha()));
                // toEnd uses the same field; an old start time left here would make its pause end
                // at once.
                holdFrom = -1;
                zoneWalk("walk to the corridor's east end", kCorridorEnd);
                enter(Phase::toEnd);
            }
        }
    }

    void toEnd(const Frame& f) {
        if (arrived(kCorridorEnd)) {
            if (holdFrom < 0) holdFrom = f.now;
            if (f.now > holdFrom + 1.5f) {
                holdFrom = -1;
                // The player stands near x 33, past the pivot's limit at 31, so the two logged
                // values show the camera staying behind. Without a pivot the journal shows 0.
                const float x =
                    f.rig->lockedCameraPivot ? f.rig->lockedCameraPivot->position().x : 0;
                note(format("the side view stops at the corridor's limit: camera pivot x %.1f", x) +
                     format(", player x %.1f", transform().position().x));
                zoneWalk("walk out of the corridor", kOutOfZones);
                enter(Phase::toExit);
            }
        }
    }

    void toExit(const Frame& f) {
        // The exit trigger at x 34.5 lies before this stop, so the camera should be free on
        // arrival; both are required before the show counts as complete.
        if (!f.locked && arrived(kOutOfZones)) {
            note(format("back to the free camera: the wall's alpha %.2f", wallAlpha()));
            goBack("shown");
        }
    }

    void returning(const Frame&) {
        // goBack has already queued the first leg. The flag queues the second one once and keeps
        // the phase from ending before the lane was reached.
        if (arrived(kReturnLane) && !laneReached) {
            laneReached = true;
            walk("run back to the strip", kBackOnStrip, true);
        }
        if (laneReached && arrived(kBackOnStrip)) {
            note(format("back on the strip at x %.1f", transform().position().x));
            // Ends the see-through check and disarms the zones before the last phase, since update
            // returns early from then on and nothing here would do it later.
            if (setTransparentSurfaces* s = surfaces.get()) s->setCheckSurfaceActiveState(false);
            armTriggers(false);
            enter(Phase::done);
        }
    }

    // Fills the last place in the table, to keep it in step with Phase; update returns before it
    // would be called.
    void done(const Frame&) {}

    // The order is used twice: as the index into `steps` and in the test for phases before
    // `returning`.
    enum class Phase { starting, toGate, toFixed, toWall, toEnd, toExit, returning, done };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoLockedCamera"};
    float since = 0;
    // Level time at which the pause at a stop began; negative while no pause is running.
    float holdFrom = -1;
    bool sideNoted = false;
    bool laneReached = false;

    // Reads the wall renderer's first material. With no wall, renderer or material it gives 1, so
    // a logged 1.00 means either an opaque wall or nothing to read.
    static float wallAlpha() {
        SceneObject* wall = built().wall.get();
        auto* renderer = wall ? wall->getComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer || renderer->sharedMaterials().empty()) return 1;
        return renderer->sharedMaterials()[0]->color().a;
    }
    // Phase changes go through here because the timed waits count from `since`; setting the phase
    // alone would leave them counting from an earlier one.
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "locked camera: " + what);
    }
    // For legs outside the camera zones. The step carries the current level time; without a pilot
    // nothing is queued and the player stays where it is.
    void walk(const char* what, Vector3 to, bool run = false) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, to, run, 0.2f)});
    }
    // Inside the camera zones the stick is pushed in the frame the character moves in there:
    // the locked view's movement frame (a 2.5D view moves along its right only), as a player
    // looking at that view would push it.
    std::optional<Vector3> zoneWalkTo;
    // Only stores the target. Steering runs before the phase functions in update, so the stick
    // first moves in the next frame.
    void zoneWalk(const char* what, Vector3 to) {
        note(what);
        zoneWalkTo = to;
    }
    void steerThroughZones() {
        playerInputManager* r = router.get();
        playerController* m = motor.get();
        // With no target the stick is left untouched, so the walks queued with the pilot are not
        // disturbed.
        if (!zoneWalkTo || !r || !m) return;
        Vector3 toTarget = *zoneWalkTo - transform().position();
        toTarget.y = 0;
        // This radius must stay below the 0.35 m of arrived(). If it were larger, the player would
        // stop before the phase counts it as arrived, and the show would hang until the time-out.
        if (toTarget.magnitude() < 0.2f) {
            // The manual input keeps its last value, so it has to be cleared or the player would
            // walk on past the stop.
            r->manualMovementHorizontalInput = r->manualMovementVerticalInput = 0;
            zoneWalkTo.reset();
            return;
        }
        Vector3 forward =
            m->playerCameraTransform ? m->playerCameraTransform->forward() : Vector3::forward();
        Vector3 right = m->mainCameraTransform ? m->mainCameraTransform->right() : Vector3::right();
        // Under a locked view the stick is read against that view's transform, so its axes replace
        // those of the free camera.
        if (m->isLockedCameraStateActive() && m->currentLockedCameraTransform) {
            forward = m->currentLockedCameraTransform->forward();
            right = m->currentLockedCameraTransform->right();
        }
        // Flattened before they are normalised, so a camera tilted downwards does not shorten the
        // forward part of the stick.
        forward.y = right.y = 0;
        const Vector3 direction = toTarget.normalized();
        // Projects the wanted direction onto the view's axes. In the side view, looking north,
        // right is +X: from x 28 to 33 the direction is (1, 0, 0) and the stick becomes (1, 0).
        engine::Vector2 stick(Vector3::dot(direction, right.normalized()),
                              Vector3::dot(direction, forward.normalized()));
        // Brings the stick to full length even when forward and right come from different
        // transforms and are not quite perpendicular; the test avoids normalising a zero vector.
        if (stick.magnitude() > 0) stick = stick.normalized();
        r->manualMovementHorizontalInput = stick.x;
        r->manualMovementVerticalInput = stick.y;
    }
    // Compares on the ground plane only, because the stops are given at height 0 whatever height
    // the player's origin has.
    bool arrived(Vector3 to) const {
        Vector3 at = transform().position();
        at.y = to.y = 0;
        return Vector3::distance(at, to) < 0.35f;
    }
    void goBack(const char* why) {
        note(std::string("walking back (") + why + ")");
        // The target goes first and the stick is zeroed, or steerThroughZones would go on pushing
        // against the pilot's walk queued below.
        zoneWalkTo.reset();
        if (playerInputManager* r = router.get())
            r->manualMovementHorizontalInput = r->manualMovementVerticalInput = 0;
        // Cut short: the exit zone's record sets the camera free as its trigger would.
        lockedCameraSystem* zones = built().zones.get();
        // After a complete run the camera is already free and this is skipped. The size test
        // protects index 2, the exit element.
        if (zones && camera && camera->cameraType == playerCamera::typeOfCamera::locked &&
            zones->lockedCameraList.size() > 2) {
            zones->getPlayerGameObject(&sceneObject());
            zones->setCameraTransform(
                &zones->lockedCameraList[2].cameraTransformList[0].cameraPosition->sceneObject());
        }
        // North of the corridor's back wall, out of the camera zones.
        walk("run north, clear of the camera zones", kReturnLane, true);
        enter(Phase::returning);
    }
};

}  // namespace

// Does nothing when the player has no components manager or no camera, so a level without them
// simply has no show. The journal and the pilot are kept by handle and must outlive the driver.
void addLockedCameraDriver(SceneObject& player, DemoPilot& pilot,
                           std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
    if (!rig) return;

    // The rig's locked-view objects stand in the world, apart from the character.
    Transform& elements = SceneObject::create("Locked Camera Elements").transform();
    rig->lockedCameraElementsParent = &elements;
    rig->lockedMainCameraTransform = &child("Locked Main Camera", elements, Vector3::zero());
    // Parents are made before their children: the pivot carries the axis with the camera position
    // on it, the chain for looking around, and the spare axis. Moving the pivot therefore moves
    // all of them.
    Transform& pivot = child("Locked Camera Pivot", elements, Vector3::zero());
    rig->lockedCameraPivot = &pivot;
    rig->lockedCameraAxis = &child("Locked Camera Axis", pivot, Vector3::zero());
    rig->lockedCameraPosition =
        &child("Locked Camera Position", *rig->lockedCameraAxis, Vector3::zero());
    rig->lookCameraParent = &child("Look Camera Parent", pivot, Vector3::zero());
    rig->lookCameraPivot = &child("Look Camera Pivot", *rig->lookCameraParent, Vector3::zero());
    rig->lookCameraDirection =
        &child("Look Camera Direction", *rig->lookCameraPivot, Vector3::zero());
    rig->auxLockedCameraAxis = &child("Aux Locked Camera Axis", pivot, Vector3::zero());
    bool hasLockedState = false;
    // The locked view needs a camera state under its default name. It is added only when missing,
    // as a renamed copy of the first state, so a second call adds no duplicate; with no states at
    // all there is nothing to copy.
    for (const cameraStateInfo& s : rig->playerCameraStates)
        if (s.Name == rig->defaultLockedCameraStateName) hasLockedState = true;
    if (!hasLockedState && !rig->playerCameraStates.empty()) {
        cameraStateInfo lockedState = rig->playerCameraStates.front();
        lockedState.Name = rig->defaultLockedCameraStateName;
        rig->playerCameraStates.push_back(lockedState);
    }

    // Without an input manager the keys are left out and the driver's router stays empty, so zone
    // walks are not steered and the show ends by its time limit.
    if (auto* router = player.getComponent<playerInputManager>()) {
        using press = inputManager::buttonType;
        addLevelKeyGroup(
            *router, kLockedCameraGroup,
            {{"Camera Closer", kLockedViewCloserKey}, {"Camera Farther", kLockedViewFartherKey}},
            {{"Camera Closer", 0, press::getKeyDown}, {"Camera Farther", 1, press::getKeyDown}});
        // The action name must equal the one in the key group above, and the handler is again
        // given by name, so neither is checked by the compiler.
        router->bindInputHandler(kLockedCameraGroup, "Camera Closer", *rig,
                                 "inputMoveLockedCameraZoomOn");
        router->bindInputHandler(kLockedCameraGroup, "Camera Farther", *rig,
                                 "inputMoveLockedCameraZoomOff");
    }

    // The see-through check looks from the locked camera to the player's chest.
    auto& surfaces = player.addComponent<setTransparentSurfaces>();
    // A mask with one bit per layer: 1 << 12 = 4096 selects the see-through wall's layer alone.
    surfaces.layer = LayerMask{1 << kSeeThroughLayer};
    surfaces.playerControllerManager = player.getComponent<playerController>();
    surfaces.rayOriginPositionLockedCamera = rig->lockedCameraPosition;
    surfaces.rayTargetPositionLockedCamera =
        &child("See-through Target", player.transform(), Vector3(0, 1.2f, 0));
    surfaces.rayOriginPositionFreeCamera = rig->mainCameraTransform;
    surfaces.rayTargetPositionFreeCamera = surfaces.rayTargetPositionLockedCamera;
    // `registry` needs no test here: a rig was found, and it can only have come from the registry.
    registry->mainSetTransparentSurfaces = &surfaces;

    // Added last, when the rig, the locked-view transforms and the surface check it refers to are
    // in place.
    auto& driver = player.addComponent<LockedCameraArea>();
    driver.journal = &journal;
    driver.pilot = &pilot;
    driver.camera = rig;
    driver.surfaces = &surfaces;
    driver.motor = player.getComponent<playerController>();
    driver.router = player.getComponent<playerInputManager>();
}

}  // namespace content
