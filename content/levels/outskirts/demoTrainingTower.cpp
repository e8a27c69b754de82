/*
 * Builds a training course south of the strip and plays a scripted show through it. Free builder
 * functions set up boxes, trigger volumes and hint panels and list them in one shared static
 * record, which also switches the whole course on and off. A driver on the player then steps
 * through phases: it queues walks and jumps with the pilot, moves the stick and view itself, and
 * watches the player's components to see when each feat is done. The course is climbed three
 * times: to the chute, blocks and lane, to a plain fall, and to a fall with a roll. The area must
 * be built in full before it is hidden, because its first object carries the saved state for all
 * of it.
 */
#include "content/levels/outskirts/demoTrainingTower.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "content/levels/areaDriver.h"
#include "content/player/playerHints.h"
#include "content/player/playerTraversalAir.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/localizedFields.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/math/mathf.h"
#include "engine/physics/boxCollider.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/flight/freeFallCharacterActivator.h"
#include "src/locomotion/groundModes/slideSystem.h"
#include "src/locomotion/groundModes/slideZoneSystem.h"
#include "src/locomotion/ropesAndLadders/ladderSystem.h"
#include "src/locomotion/ropesAndLadders/playerLadderSystem.h"
#include "src/ui/hud/infoPanelOnScreenSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The tower: a column with the ladder on its north face and the deck on top, reaching east
// (where the chute starts) and west (where the player steps off).
constexpr float kTowerX = 4, kTowerZ = -42, kDeck = kTrainingTowerDeckTop;
// The deck spans x 1..7 and z -45..-41, while the column under it spans x 3..5, so the deck
// overhangs it by 2 m on the east and west and a player stepping off the west edge falls clear of
// the column.
constexpr float kDeckWestX = 1, kDeckEastX = 7, kDeckNorthZ = -41, kDeckSouthZ = -45;
// The volume is 0.8 m deep, so with its centre 0.4 m north of the face it fills z -41..-40.2 and
// touches the column without reaching into it.
constexpr float kLadderZ = kDeckNorthZ + 0.4f;  // the ladder's volume, in front of the face
// The chute runs east down from the deck's east edge at 32 degrees, 3 m wide.
constexpr float kChuteAngle = 32, kChuteZ = -43;
// Ground distance the chute covers: at 32 degrees it runs about 1.6 m east for each metre of
// height. It moves with the deck's height, and so do the waypoints at the chute's foot.
const float kChuteRun = kDeck / std::tan(kChuteAngle * engine::Mathf::deg2Rad);
// The blocks, 7 m high: a walking jump rises 3.5 m, so the hands reach their edge only from a
// second jump in the air; 5 m apart, where a walking jump carries 3 m.
constexpr float kBlockTop = 7, kBlockZ = -37.5f;
// West and east faces along x. The gap is 29.5 - 24.5 = 5 m, so moving either inner face changes
// whether the jump with its dash still carries over.
constexpr float kBlockAEastX = 32.5f, kBlockAWestX = 29.5f, kBlockBEastX = 24.5f,
                kBlockBWestX = 21.5f;
// The lane (x 8..16) and its bar, 1.2 m above the ground at x 12.
constexpr float kLaneEastX = 16, kLaneWestX = 8, kBarX = 12, kBarBottom = 1.2f;

// Points of the way. Some are places to arrive at; kIntoLadder, kChuteFoot and kOffDeckWest are
// aims for the stick, set beyond the ladder's face, the chute's end and the deck's edge so that
// the push does not die away before the player gets there.
const Vector3 kStripSouthEast{16, 0, -5};
const Vector3 kSouthOfStrip{16, 0, -30};
const Vector3 kNorthOfTower{kTowerX, 0, -33};
// 1.6 m from the column's face, which is 0.8 m short of the ladder's volume: the player can stand
// here and turn to the ladder before it takes him.
const Vector3 kLadderFoot{kTowerX, 0, kDeckNorthZ + 1.6f};
const Vector3 kIntoLadder{kTowerX, 0, kTowerZ};
const Vector3 kChuteTop{kDeckEastX - 0.6f, kDeck, kChuteZ};
const Vector3 kChuteFoot{kDeckEastX + kChuteRun + 4, 0, kChuteZ};
const Vector3 kPastChuteFoot{kDeckEastX + kChuteRun + 3, 0, -40};
// 4 m east of the block's face, which leaves a run-up before the jump at x 33.8.
const Vector3 kBeforeBlockA{kBlockAEastX + 4, 0, kBlockZ};
const Vector3 kBlockAWestEdge{kBlockAWestX + 0.35f, kBlockTop, kBlockZ};
const Vector3 kPastBlockB{kBlockBWestX - 2, 0, kBlockZ};
const Vector3 kPastLane{kLaneWestX - 2, 0, kBlockZ};
const Vector3 kDeckWestEdge{kDeckWestX + 0.4f, kDeck, kChuteZ};
const Vector3 kOffDeckWest{kDeckWestX - 3, kDeck, kChuteZ};
// Clear of the deck's west edge and level with the ladder's foot, so the way back from a fall goes
// round the column instead of against it.
const Vector3 kWestOfTower{kDeckWestX - 1, 0, kLadderFoot.z};
const Vector3 kBackOnStrip{14, 0, -2.5f};

// The objects switched on and off together. Their children (hint points, the ladder's frame, the
// chute's direction) are not listed, since they follow their parent's state.
struct BuiltArea {
    std::vector<Ref<SceneObject>> objects;
};

// One record shared by the builders, the driver and the saved state. It outlives a level, so
// buildTrainingTowerArea empties it before building anew.
BuiltArea& built() {
    static BuiltArea area;
    return area;
}

// Adds the object to the shared record and hands it back, so a call can wrap the creation. A
// top-level object left out of it would stay in the level outside the show.
SceneObject& keep(SceneObject& o) {
    built().objects.push_back(&o);
    return o;
}

// Makes an undrawn trigger box, already listed in the record, for a zone component to be added to.
// Centre and rotation are in world space.
SceneObject& volume(const char* name, Vector3 centre, Vector3 size,
                    Quaternion rotation = Quaternion::identity()) {
    SceneObject& v = SceneObject::create(name);
    v.transform().setPositionAndRotation(centre, rotation);
    v.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
    // Out of the player's ground and wall rays: the volumes are not floors.
    v.setLayer(kTriggerVolumeLayer);
    return keep(v);
}

// For shapes that are there to be seen: with the box collider off, the ladder's rungs and rails
// cannot hold up the climber passing in front of them.
SceneObject& drawnOnly(SceneObject& shape) {
    if (auto* solid = shape.getComponent<engine::BoxCollider>()) solid->setEnabled(false);
    return keep(shape);
}

// Null for a collider whose own object has no playerController, which is how the lane ignores
// everything but the player.
playerController* motorIn(engine::Collider& other) {
    return other.sceneObject().getComponent<playerController>();
}

// The lane: inside it the player sees through his own eyes and crouches by himself under the
// bar (a crouch on the run slides); leaving it, he stands up and the view goes back.
class LaneZone : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override {
        playerController* motor = motorIn(other);
        if (!motor) return;
        // Made at the first entry and then kept on the player, so coming through the lane again
        // does not add a second ray object. It sits 0.6 m up, half the height of the bar's
        // underside.
        if (!motor->autoCrouchRayPosition) {
            SceneObject& ray =
                SceneObject::create("Auto Crouch Ray", &other.sceneObject().transform());
            ray.transform().setLocalPosition(Vector3(0, 0.6f, 0));
            motor->autoCrouchRayPosition = &ray.transform();
        }
        motor->useAutoCrouch = true;
        if (playerCamera* camera = motor->playerCameraManager.get())
            camera->changeCameraToThirdOrFirstView(true);
    }
    void onTriggerExit(engine::Collider& other) override {
        playerController* motor = motorIn(other);
        if (!motor) return;
        // Automatic crouching goes off before the player is stood up, and the crouch is ended here
        // by hand because he may leave the lane still crouched from the bar.
        motor->useAutoCrouch = false;
        if (motor->crouching) motor->setCrouchState(false);
        if (playerCamera* camera = motor->playerCameraManager.get())
            camera->changeCameraToThirdOrFirstView(false);
    }
};

// A hint zone whose panel hangs over `point`.
void hintZone(const char* name, Vector3 centre, Vector3 size, Vector3 point, const char* text,
              const char* action = "") {
    SceneObject& zone = volume(name, centre, size);
    auto& hint = zone.addComponent<infoPanelOnScreenSystem>();
    hint.tagsToCheck = {"Player"};
    hint.layermaskToCheck = engine::LayerMask(~0);
    hint.panelName = kHintPanelName;
    hint.panelOnScreenText = text;
    localizeField(hint, &infoPanelOnScreenSystem::panelOnScreenText);
    hint.includedActionNameOnText = action;
    // The point is a child of the zone, so it is hidden with it, but it is placed in world space:
    // `point` is not an offset from the zone's centre.
    SceneObject& over = SceneObject::create(std::string(name) + " Point", &zone.transform());
    over.transform().setPosition(point);
    hint.objectToFollow = &over.transform();
}

// The column must stay the first object kept: the saved state of the whole area hangs on the front
// of the record.
void buildTowerAndLadder() {
    keep(box("Tower Column", Vector3(kTowerX, kDeck / 2, kTowerZ), Vector3(2, kDeck, 2)));
    // The deck is 0.4 m thick and centred 0.2 m below kDeck, so its upper face lies at kDeck, the
    // height that the waypoints and the top of the chute count on.
    keep(box("Tower Deck", Vector3((kDeckWestX + kDeckEastX) / 2, kDeck - 0.2f, -43),
             Vector3(kDeckEastX - kDeckWestX, 0.4f, kDeckNorthZ - kDeckSouthZ)));
    // The ladder's rails and rungs are drawn only: the ladder's volume moves the climber.
    for (const float x : {kTowerX - 0.4f, kTowerX + 0.4f})
        drawnOnly(box("Ladder Rail", Vector3(x, kDeck / 2, kDeckNorthZ + 0.08f),
                      Vector3(0.06f, kDeck, 0.06f)));
    // Rungs at 0.4, 1.0, 1.6 m and so on, up to the last one below the deck.
    for (float y = 0.4f; y < kDeck; y += 0.6f)
        drawnOnly(box("Ladder Rung", Vector3(kTowerX, y, kDeckNorthZ + 0.08f),
                      Vector3(0.8f, 0.05f, 0.05f)));
    // The volume reaches above the deck: the climber walks off it onto the deck.
    SceneObject& v = volume("Tower Ladder", Vector3(kTowerX, (kDeck + 1.2f) / 2, kLadderZ),
                            Vector3(1.4f, kDeck + 1.2f, 0.8f));
    auto& ladder = v.addComponent<ladderSystem>();
    ladder.tagToCheck = "Player";
    ladder.useLadderHorizontalMovement = false;
    // With sideways movement off and the climber held to the middle, a slightly slanted stick
    // cannot carry him off the 1.4 m wide volume.
    ladder.moveInLadderCenter = true;
    // Its frame faces from the climber into the ladder (south), up along it.
    SceneObject& frame = SceneObject::create("Tower Ladder Frame", &v.transform());
    // A yaw of 180 degrees turns the frame's forward from north (+z) to south (-z). The same frame
    // serves as both the climbing direction and the ray direction, so the two cannot disagree.
    frame.transform().setPositionAndRotation(Vector3(kTowerX, 0, kLadderZ),
                                             Quaternion::euler(0, 180, 0));
    ladder.ladderDirectionTransform = &frame.transform();
    ladder.ladderRaycastDirectionTransform = &frame.transform();
    // Covers z -40.6..-38.2 on the ground, which takes in the ladder's foot where the player
    // stops.
    hintZone("Ladder Hint", Vector3(kTowerX, 1, kLadderFoot.z), Vector3(3, 2, 2.4f),
             Vector3(kTowerX, 2.6f, kDeckNorthZ), "Walk into the ladder to climb it");
    // Covers the deck from its west edge (x 1) to x 3.4 over its full depth, so the text shows
    // before the player steps off.
    hintZone("Roll Hint", Vector3(kDeckWestX + 1.2f, kDeck + 1, -43), Vector3(2.4f, 2, 4),
             Vector3(kDeckWestX, kDeck + 1.6f, -43),
             "Jump off: press -ACTION NAME- just before landing to roll", "Dive");
}

// Lays a tilted slab from the deck's east edge to the ground, with a trigger over it that starts
// the slide. The negative turn about z points the slab's own +x east and down.
void buildChute() {
    const Quaternion tilt = Quaternion::euler(0, 0, -kChuteAngle);
    const float length = std::hypot(kChuteRun, kDeck);
    const Vector3 middle(kDeckEastX + kChuteRun / 2, kDeck / 2, kChuteZ);
    // The slab is lowered by half its thickness along its own normal, so its upper face, not its
    // middle, runs from the deck's edge to the ground and leaves no step at the top.
    keep(box("Slide Chute", middle - tilt * Vector3::up() * 0.1f, Vector3(length, 0.2f, 3), tilt));
    // The zone lies over the chute from the deck's edge to its foot; its transform points down
    // the chute.
    SceneObject& zone = volume("Slide Chute Zone", middle + tilt * Vector3::up() * 1.0f,
                               Vector3(length + 0.4f, 2, 3), tilt);
    auto& slide = zone.addComponent<slideZoneSystem>();
    slide.tagToCheck = "Player";
    SceneObject& down = SceneObject::create("Slide Chute Direction", &zone.transform());
    // lookRotation aims forward along the slab's +x, which is downhill; the zone's own forward
    // would point across the chute.
    down.transform().setRotation(Quaternion::lookRotation(tilt * Vector3::right()));
    slide.slideTransform = &down.transform();
}

// Sets the two blocks and the bar in one row at kBlockZ, so the driver can go from the first block
// to the end of the lane by heading straight west.
void buildBlocksAndLane() {
    for (const auto& [name, west, east] : {std::tuple{"Jump Block", kBlockAWestX, kBlockAEastX},
                                           std::tuple{"Dash Block", kBlockBWestX, kBlockBEastX}})
        keep(box(name, Vector3((west + east) / 2, kBlockTop / 2, kBlockZ),
                 Vector3(east - west, kBlockTop, 3)));
    // Centred 0.2 m above kBarBottom and 0.4 m high, so the bar spans heights 1.2 to 1.6 and its
    // underside is exactly kBarBottom.
    keep(box("Lane Bar", Vector3(kBarX, kBarBottom + 0.2f, kBlockZ), Vector3(0.4f, 0.4f, 3)));
    // The posts stand 1.7 m to either side with a half width of 0.15 m, so their inner faces are
    // just outside the 3 m wide lane and nothing but the bar is in the way.
    for (const float z : {kBlockZ - 1.7f, kBlockZ + 1.7f})
        keep(box("Lane Post", Vector3(kBarX, (kBarBottom + 0.4f) / 2, z),
                 Vector3(0.3f, kBarBottom + 0.4f, 0.3f)));
    volume("Crouch Lane", Vector3((kLaneWestX + kLaneEastX) / 2, 1.2f, kBlockZ),
           Vector3(kLaneEastX - kLaneWestX, 2.4f, 3))
        .addComponent<LaneZone>();
}

// The driver of the show, a state machine on the player. Phases end on what the player's
// components report; several also have a time limit, so a feat that fails is noted in the journal
// and the show goes on or turns back.
class TrainingTowerArea : public AreaDriver {
  public:
    TrainingTowerArea() : AreaDriver("training tower") {}
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<playerLadderSystem> ladder;
    Ref<slideSystem> slider;
    Ref<freeFallCharacterActivator> freeFall;
    Ref<health> life;
    Ref<LandingRecord> landings;

    AreaSetOutByHand byHand;
    void update() override {
        // Done ahead of every return below, so the phase is kept in frames where nothing is played
        // as well.
        progress.keep(phase);
        if (byHand.played([&] { showArea(true); })) return;
        // A tapped key has to come up again before the phases run on; until then the frame ends
        // here.
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Past its window (a level built again from a later load) the tower stays out of play.
        if (now < kTrainingTowerStart || now >= kTrainingTowerEnd || phase == Phase::done ||
            !motor || !router || !ladder || !slider)
            return;
        // The last 17 s of the window are set aside for the way home. The stick is zeroed first,
        // since a phase cut short may have left it pushed.
        if (now > kTrainingTowerEnd - 17 && phase < Phase::walkingBack) {
            note("out of time");
            stick(0, 0);
            walkBack();
        }
        // This test and the next compare phases by their order in the enum, so a new phase has to
        // be put at its place on the way, not at the end.
        if (phase >= Phase::climbing && phase < Phase::walkingBack) track(now);
        // From the chute's foot to the lane the way runs west: the view looks along it.
        if (phase >= Phase::toBlockA && phase <= Phase::inLane)
            look(Vector3(kLaneWestX - 10, phase == Phase::inLane ? 1.2f : 4, kBlockZ));
        static constexpr PhaseStep steps[] = {
            &TrainingTowerArea::starting,    &TrainingTowerArea::toLadder,
            &TrainingTowerArea::intoLadder,  &TrainingTowerArea::climbing,
            &TrainingTowerArea::onDeck,      &TrainingTowerArea::toChute,
            &TrainingTowerArea::intoChute,   &TrainingTowerArea::sliding,
            &TrainingTowerArea::toBlockA,    &TrainingTowerArea::runUpA,
            &TrainingTowerArea::jumpingUp,   &TrainingTowerArea::onBlockA,
            &TrainingTowerArea::dashing,     &TrainingTowerArea::onBlockB,
            &TrainingTowerArea::inLane,      &TrainingTowerArea::toWestEdge,
            &TrainingTowerArea::steppingOff, &TrainingTowerArea::falling,
            &TrainingTowerArea::walkingBack, &TrainingTowerArea::done};
        // Catches a phase added without its function. It compares counts, not order: two swapped
        // entries would still build and run the wrong function.
        static_assert(std::size(steps) == static_cast<size_t>(Phase::done) + 1);
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, transform().position()});
    }

  private:
    using Frame = PhaseFrame;
    using PhaseStep = void (TrainingTowerArea::*)(const Frame&);

    // The order is the index into the table in update and the base of its range tests. The phases
    // from toLadder to onDeck are passed three times.
    enum class Phase {
        starting,
        toLadder,
        intoLadder,
        climbing,
        onDeck,
        toChute,
        intoChute,
        sliding,
        toBlockA,
        runUpA,
        jumpingUp,
        onBlockA,
        dashing,
        onBlockB,
        inLane,
        toWestEdge,
        steppingOff,
        falling,
        walkingBack,
        done
    };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoTrainingTower"};
    // Level time at which the current phase was entered; the waits and limits of the phases count
    // from it.
    float since = 0;
    // Which climb this is (1 to 3): after the first the chute, after the others a fall.
    int climbs = 0;
    // Health is read on the deck before a fall, and jumpedAt times the second jump and the dash.
    float topY = 0, healthBefore = 0, jumpedAt = 0;
    // The flags for the second jump, the dash, the roll and the free fall are cleared before each
    // new try; the first-person and crouch-slide flags stay set, so those are noted once in the
    // show.
    bool secondJump = false, dashed = false, rollPressed = false, freeFallSeen = false,
         firstPersonSeen = false, crouchSlideSeen = false;

    // The next phase's function runs from the next update on, except when update itself turns the
    // show back, where walkingBack runs in the same frame.
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    // Hands the pilot a walk that starts now. A way of several legs is added in one go, in the
    // order it is to be walked, and the phase then waits for its last point.
    void walk(const char* what, Vector3 point, float radius = 0.3f, bool run = false) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, point, run, radius)});
    }
    // A jump as the pilot's jumps are made, the stick held as it is.
    void jump(const char* what) {
        // The step carries the stick's present values, so the direction must be set before the
        // call: with the stick at rest the player would jump on the spot.
        if (DemoPilot* p = pilot.get())
            p->addSteps({{levelTime(), what, router->manualMovementHorizontalInput,
                          router->manualMovementVerticalInput, false, true}});
    }
    // Near the point on the ground plane, height left out, and with the stick at rest, so running
    // past the point does not count. The last leg to each point awaited here has a radius of 0.4 m
    // or less, inside the 0.45 m tested.
    bool arrived(Vector3 point) const {
        Vector3 off = transform().position() - point;
        off.y = 0;
        return off.magnitude() < 0.45f && router->manualMovementHorizontalInput == 0 &&
               router->manualMovementVerticalInput == 0;
    }
    void stick(float horizontal, float vertical) {
        router->manualMovementHorizontalInput = horizontal;
        router->manualMovementVerticalInput = vertical;
    }
    void stickTo(Vector3 point) { stickToward(*router, *motor, transform().position(), point); }
    void look(Vector3 point) {
        if (motor->mainCameraTransform)
            steerLookToward(*router, *motor->mainCameraTransform, point);
    }
    void showArea(bool state) {
        for (const Ref<SceneObject>& s : built().objects)
            if (s) s->setActive(state);
    }
    // What the player meets on the way, noted once each: the first-person view, the free fall.
    void track(float) {
        if (!firstPersonSeen && motor->playerCameraManager &&
            motor->playerCameraManager->isFirstPersonActive() && ladder->ladderFoundFirstPerson) {
            firstPersonSeen = true;
            note("the ladder takes the player: first person");
        }
        // steppingOff clears this flag, so each of the two falls can write its own line.
        if (freeFall && freeFall->freeFallActive && !freeFallSeen) {
            freeFallSeen = true;
            note(format("free fall at height %.1f", transform().position().y));
        }
    }

    // The phases, one function each, in the order of Phase.
    void starting(const Frame&) {
        // Switched on before the run begins, so the tower is standing long before the player
        // reaches it.
        showArea(true);
        walk("run south-east off the strip", kStripSouthEast, 0.5f, true);
        walk("run south past the outskirts' rooms", kSouthOfStrip, 0.6f, true);
        walk("run to the training tower", kNorthOfTower, 0.5f, true);
        walkToLadder();
        enter(Phase::toLadder);
    }

    void toLadder(const Frame& f) {
        if (!arrived(kLadderFoot)) return;
        look(Vector3(kTowerX, 3, kTowerZ - 3));
        // Counted from the start of the phase, not from the arrival, so a long walk here has
        // already used up the wait.
        if (f.now < since + 0.6f) return;
        // The count chooses the branch later on: 1 goes to the chute, 2 to a fall without a roll,
        // 3 to a fall with one.
        ++climbs;
        topY = 0;
        note(format("at the ladder (climb %.0f): the stick forward", climbs));
        enter(Phase::intoLadder);
    }

    void intoLadder(const Frame& f) {
        // The look point rises with the player, 2 m above him and south of the column, so the view
        // stays turned up the ladder.
        look(Vector3(kTowerX, f.at.y + 2, kTowerZ - 3));
        stickTo(kIntoLadder);
        if (ladder->ladderFoundFirstPerson) {
            note("on the ladder");
            enter(Phase::climbing);
        } else if (f.now > since + 4) {
            note("the ladder did not take the player");
            stick(0, 0);
            walkBack();
        }
    }

    void climbing(const Frame& f) {
        look(Vector3(kTowerX, f.at.y + 2, kTowerZ - 3));
        // Plain forward, not steered at a point: on the ladder the forward stick is what climbs.
        stick(0, 1);
        topY = std::max(topY, f.at.y);
        // All three must hold. Without the height test, standing on the ground at the ladder's
        // foot with the ladder lost would pass for having reached the top.
        if (!ladder->ladderLocated && motor->isPlayerOnGround() && f.at.y > kDeck - 0.5f) {
            stick(0, 0);
            releaseLook(*router);
            note(format("climbed the ladder onto the deck at height %.1f", f.at.y));
            enter(Phase::onDeck);
        } else if (f.now > since + 12) {
            note(format("stuck on the ladder at height %.1f", f.at.y));
            stick(0, 0);
            walkBack();
        }
    }

    void onDeck(const Frame& f) {
        if (f.now < since + 0.4f) return;
        if (climbs == 1) {
            walk("walk to the chute at the deck's east edge", kChuteTop, 0.3f);
            enter(Phase::toChute);
        } else {
            // Read before the walk to the edge, so the difference at landing is what the fall
            // cost. Without a health component both readings are 0 and the loss is 0.
            healthBefore = life ? life->getCurrentHealthAmount() : 0;
            walk("walk to the deck's west edge", kDeckWestEdge, 0.25f);
            enter(Phase::toWestEdge);
        }
    }

    void toChute(const Frame& f) {
        // After 8 s the show goes on from wherever the player stands; the next phase steers him
        // toward the chute anyway.
        if (arrived(kChuteTop) || f.now > since + 8) enter(Phase::intoChute);
    }

    void intoChute(const Frame& f) {
        look(kChuteFoot + Vector3(0, 1, 0));
        stickTo(kChuteFoot);
        if (slider->slideActive) {
            note(format("sliding down the chute from height %.1f", f.at.y));
            enter(Phase::sliding);
        } else if (f.now > since + 3) {
            // A missed slide still leads to the sliding phase, where the stick keeps pushing
            // toward the foot and the player can come down on his feet.
            note("the chute did not take the player");
            enter(Phase::sliding);
        }
    }

    void sliding(const Frame& f) {
        look(kChuteFoot + Vector3(8, 1, 0));
        stickTo(kChuteFoot);
        // The half second keeps the phase from ending at once when it was entered without a slide.
        if (slider->slideActive || f.now < since + 0.5f) return;
        releaseLook(*router);
        // The slide must no longer be looked for and the ground must be underfoot, or the walk
        // would be queued while the player is still on his way off the chute.
        if (!slider->checkIfDetectSlideActive && motor->isPlayerOnGround()) {
            stick(0, 0);
            note(format("off the chute at x %.0f", f.at.x));
            walk("walk round the chute's foot", kPastChuteFoot, 0.5f);
            walk("walk to the jump block", kBeforeBlockA, 0.25f);
            enter(Phase::toBlockA);
        }
    }

    void toBlockA(const Frame&) {
        if (arrived(kBeforeBlockA)) enter(Phase::runUpA);
    }

    void runUpA(const Frame& f) {
        if (f.now < since + 0.3f) return;
        // Walk west at the block; jump a metre short of its face.
        stickTo(Vector3(kBlockAWestX, 0, kBlockZ));
        // At x 33.8, 1.3 m from the face, so the player is rising before he meets the block.
        if (f.at.x < kBlockAEastX + 1.3f) {
            jump("jump at the block");
            jumpedAt = f.now;
            secondJump = false;
            enter(Phase::jumpingUp);
        }
    }

    void jumpingUp(const Frame& f) {
        stickTo(Vector3(kBlockAWestX, 0, kBlockZ));
        // 0.4 s after the first jump, while he is still in the air. The stick was set toward the
        // block just above, and the jump takes it over.
        if (!secondJump && f.now > jumpedAt + 0.4f) {
            secondJump = true;
            jump("jump again in the air");
        }
        // The first 0.3 s are skipped because the ground check may still hold as he takes off,
        // which would read as a landing.
        if (f.now > since + 0.3f && motor->isPlayerOnGround()) {
            stick(0, 0);
            note(format("landed at height %.1f", f.at.y) +
                 (f.at.y > kBlockTop - 0.2f ? ", on the jump block" : ", below the jump block"));
            walk("walk to the block's west edge", kBlockAWestEdge, 0.2f);
            enter(Phase::onBlockA);
        }
    }

    void onBlockA(const Frame& f) {
        if (!arrived(kBlockAWestEdge)) return;
        if (f.now < since + 0.5f) return;
        // The stick has to point west before the jump is queued, since the jump copies it; the
        // other way round he would rise without crossing the gap.
        stickTo(Vector3(kBlockBWestX, kBlockTop, kBlockZ));
        jump("jump west at the gap");
        jumpedAt = f.now;
        dashed = false;
        enter(Phase::dashing);
    }

    void dashing(const Frame& f) {
        stickTo(Vector3(kBlockBWestX, kBlockTop, kBlockZ));
        // A walking jump carries 3 m of the 5 m gap, and the dash 0.3 s into it makes up the rest.
        if (!dashed && f.now > jumpedAt + 0.3f) {
            dashed = true;
            tap(KeyCode::RightShift, "press Right Shift: the air dash");
        }
        if (f.now > since + 0.3f && motor->isPlayerOnGround()) {
            stick(0, 0);
            note(format("landed at height %.1f", f.at.y) + format(", x %.1f", f.at.x) +
                 (f.at.y > kBlockTop - 0.2f ? ": over the gap onto the dash block"
                                            : ": in the gap"));
            walk("walk west off the dash block", kPastBlockB, 0.4f);
            // Run, not walk: the crouch under the bar becomes a slide only at a run. The leg
            // starts at x 19.5, which leaves 3.5 m before the lane to gather speed.
            walk("run west through the lane under the bar", kPastLane, 0.4f, true);
            enter(Phase::onBlockB);
        }
    }

    void onBlockB(const Frame& f) {
        // Once he is inside the lane, the view's aim in update drops from 4 m to 1.2 m, the height
        // of the bar's underside.
        if (f.at.x < kLaneEastX) enter(Phase::inLane);
    }

    void inLane(const Frame& f) {
        // In first person the body faces the view, which looks down the lane at the bar.
        if (motor->crouchSlidingActive && !crouchSlideSeen) {
            crouchSlideSeen = true;
            note(format("first person, a crouch slide under the bar at x %.1f", f.at.x));
        }
        // The point is 2 m west of the lane's end, so LaneZone has already let go of the player
        // and the note below shows whether he stood up.
        if (!arrived(kPastLane)) return;
        releaseLook(*router);
        note(motor->isCrouching() ? "past the bar, still crouched" : "past the bar, standing");
        walkToLadder();
        enter(Phase::toLadder);
    }

    void toWestEdge(const Frame& f) {
        if (arrived(kDeckWestEdge) || f.now > since + 8) enter(Phase::steppingOff);
    }

    void steppingOff(const Frame& f) {
        if (f.now < since + 0.3f) return;
        stickTo(kOffDeckWest);
        // The push west goes on until the ground is gone; the fall is timed from that frame.
        if (!motor->isPlayerOnGround()) {
            rollPressed = false;
            freeFallSeen = false;
            note(climbs == 2 ? "off the deck's west edge"
                             : "off the deck's west edge again, to roll this time");
            enter(Phase::falling);
        }
    }

    void falling(const Frame& f) {
        // The stick is let go so he drops close to the tower instead of steering away from it.
        stick(0, 0);
        // The roll: the dive key a moment before the ground comes.
        if (climbs == 3 && !rollPressed && f.at.y < 5) {
            rollPressed = true;
            tap(KeyCode::C, "press C just before landing: the landing roll");
        }
        if (f.now < since + 0.3f || !motor->isPlayerOnGround()) return;
        const float lost = healthBefore - (life ? life->getCurrentHealthAmount() : 0);
        if (climbs == 2) {
            note(format("landed after the fall: %.0f health lost", lost));
            walk("run round to the ladder", kWestOfTower, 0.4f, true);
            walkToLadder();
            enter(Phase::toLadder);
        } else {
            // A player without a landing record is written down as not having rolled.
            note(std::string(landings && landings->rolls > 0 ? "rolled on landing"
                                                             : "landed without a roll") +
                 format(": %.0f health lost", lost));
            walkBack();
        }
    }

    void walkingBack(const Frame& f) {
        if (!arrived(kBackOnStrip)) return;
        // Hidden once he is back on the strip, not when he turns for home, so nothing vanishes
        // under or around him.
        showArea(false);
        note(format("back on the strip at x %.1f", f.at.x));
        enter(Phase::done);
    }

    // Never reached from update, which returns earlier in this phase; it fills the last place in
    // the table.
    void done(const Frame&) {}

    void walkToLadder() {
        // The run ends 1.6 m north of the foot, in line with the ladder, so the last leg is a
        // short straight walk at it from wherever he came.
        walk("run to the tower's ladder", kLadderFoot + Vector3(0, 0, 1.6f), 0.4f, true);
        walk("walk to the foot of the tower's ladder", kLadderFoot, 0.25f);
    }

    // Takes the way out in reverse and enters walkingBack itself, so a caller must not enter
    // another phase after it. Used at the end of the show and whenever a feat on the ladder fails
    // or time runs out.
    void walkBack() {
        releaseLook(*router);
        walk("run north away from the tower", kNorthOfTower, 0.6f, true);
        walk("run east back toward the strip", kSouthOfStrip, 0.6f, true);
        walk("run north onto the strip", kStripSouthEast, 0.6f, true);
        walk("walk onto the strip", kBackOnStrip, 0.3f);
        enter(Phase::walkingBack);
    }
};

}  // namespace

void buildTrainingTowerArea(std::vector<std::string>& journal) {
    // Drops the references left from a level built before, which would otherwise stay at the front
    // of the record and be taken for this tower.
    built() = BuiltArea{};
    buildTowerAndLadder();
    buildChute();
    buildBlocksAndLane();
    // Whether the tower stands set out, a save keeps (kept before it is switched off till its
    // window, so the element counts as present): a level built again from a save made
    // on the tower has the tower under the player.
    if (!built().objects.empty())
        makeLevelObjectPersistent(*built().objects.front(), "tower",
                                  {yesNoStat(
                                      "Set out",
                                      [] {
                                          // One object speaks for all, which holds because
                                          // showArea and the setter below switch the whole record
                                          // together.
                                          const Ref<SceneObject>& first = built().objects.front();
                                          return first && first->activeSelf();
                                      },
                                      [](bool setOut) {
                                          for (const Ref<SceneObject>& s : built().objects)
                                              if (s) s->setActive(setOut);
                                      })});
    // Comes last: whatever the builders kept is now in the record and goes out of play until the
    // show.
    for (const Ref<SceneObject>& s : built().objects) s->setActive(false);
    journal.push_back(
        format("Training tower built: a ladder up %.0f m, a slide chute, a jump "
               "block, a dash block and a crouch lane",
               kDeck));
}

// Without a playerController and a playerInputManager no driver is added. The other components are
// looked up once, here, so they must already be on the player: without the ladder or slide system
// the show does not play, while free fall, health and landing record may be absent. The journal
// and the pilot are held by reference and have to outlive the driver.
void addTrainingTowerDriver(SceneObject& player, DemoPilot& pilot,
                            std::vector<std::string>& journal) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    if (!motor || !router) return;
    auto& area = player.addComponent<TrainingTowerArea>();
    area.journal = &journal;
    area.pilot = &pilot;
    area.motor = motor;
    area.router = router;
    area.ladder = player.getComponent<playerLadderSystem>();
    area.slider = player.getComponent<slideSystem>();
    area.freeFall = player.getComponent<freeFallCharacterActivator>();
    area.life = player.getComponent<health>();
    area.landings = player.getComponent<LandingRecord>();
}

}  // namespace content
