#include "content/levels/harbour/demoClimbWall.h"

#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/player/playerPowerWheel.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/screen.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "src/locomotion/freeClimb/freeClimbSystemIK.h"
#include "src/locomotion/ledges/climbDetectionCollisionSystem.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/energyPowers/powersListManager.h"
#include "src/powers/powerEffects/pushObjectsPower.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kGroup = "Climbing Wall";
constexpr const char* kPushWave = "Push Wave";
// The block: 6 m wide, 3.5 m high, its north face (with the holds) at z -38; the ramp runs down
// its south side to z -47.5.
const Vector3 kBlockCentre{-39, 1.75f, -39.5f};
const Vector3 kBlockSize{6, 3.5f, 3};
constexpr float kFaceZ = -38;
constexpr float kRampFootZ = -47.5f;
// Hold rows 0.55 m apart: with the feet 0.35 m and the hands 1.45 m above the body's root, both
// rest on a row whenever the body stops with its feet on one.
constexpr float kFirstRow = 0.75f, kRowStep = 0.55f;
constexpr int kRows = 5;
const float kHoldColumns[] = {-39.25f, -38.75f};
constexpr float kPauseHeight = kFirstRow + kRowStep - 0.35f;  // feet on the second row
const Vector3 kHandOffset{0.25f, 1.45f, 0.15f}, kFootOffset{0.18f, 0.35f, 0.15f};
constexpr int kHoldLayerFallback = 18;
// The way: from the strip's west end past the shield stand to the wall's foot, then down the
// ramp and round the block's west side to the crates.
const Vector3 kStripWest{-5, 0, -2.5f};
const Vector3 kWayPoint{-22, 0, -9};
const Vector3 kSouthWay{-36, 0, -30};
const Vector3 kBeforeWall{-39, 0, -34};
const Vector3 kWallFoot{-39, 0, -37.4f};
const Vector3 kTopBehindEdge{-39, 3.5f, -39.6f};
const Vector3 kRampFoot{-39, 0, -48};
const Vector3 kWestOfBlock{-45, 0, -46};
const Vector3 kPushSpot{-45, 0, -34.2f};
const Vector3 kCrates{-45, 0, -31.8f};
// Where the view rests: on the face above the holds, and on the crates.
const Vector3 kWallView{-39, 2, -38};
const Vector3 kCratesView{-45, 0.6f, -31.8f};
const Vector3 kBackOnStrip{-3, 0, -2.5f};

int holdLayer() {
    int layer = engine::LayerMask::nameToLayer("Climbing Holds");
    if (layer < 0) {
        engine::LayerMask::setLayerName(kHoldLayerFallback, "Climbing Holds");
        layer = kHoldLayerFallback;
    }
    return layer;
}

float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

struct BuiltArea {
    std::vector<Ref<SceneObject>> structure;
    std::vector<Ref<SceneObject>> crates;
};
BuiltArea& built() {
    static BuiltArea area;
    return area;
}

void showStructure(bool state) {
    for (Ref<SceneObject>& o : built().structure)
        if (SceneObject* s = o.get()) s->setActive(state);
    for (Ref<SceneObject>& o : built().crates)
        if (SceneObject* s = o.get()) s->setActive(state);
}

// Plays the area through the input layer: the pilot's walks, the stick, the keys and the mouse.
class ClimbWallArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<freeClimbSystem> climb;
    Ref<freeClimbSystemIK> limbs;
    Ref<climbDetectionCollisionSystem> sphere;
    Ref<climbLedgeSystem> climber;
    Ref<otherPowers> powers;
    Ref<pushObjectsPower> push;
    Ref<powersListManager> wheel;
    bool climbedOver = false;
    float climbOverEdge = 0;

    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "climbing wall: " + what);
    }

    AreaSetOutByHand byHand;
    void update() override {
        progress.keep(phase);
        if (byHand.played([&] {
                showStructure(true);
                enableMoves(true);
            }))
            return;
        const float now = levelTime();
        if (now < kClimbWallStart || phase == Phase::done || !motor || !router || !climb) return;
        // A level built from a save made past the start goes on from its phase: the wall is out
        // and the climb works again, and past the top the push wave and its wheel are back, as
        // the phases before it set them out.
        if (!restored) {
            restored = true;
            if (phase > Phase::starting) {
                showStructure(true);
                enableMoves(true);
            }
            if (phase > Phase::overTop && phase < Phase::walkingBack) setOutWheel();
        }
        if (held != KeyCode::None) {
            keys().releaseKey(held);
            held = KeyCode::None;
            return;
        }
        const Vector3 at = transform().position();
        if (now > kClimbWallEnd - 13 && phase < Phase::walkingBack) {
            note("out of time");
            windDown();
            walkBack();
        }
        static constexpr PhaseStep steps[] = {
            &ClimbWallArea::starting,      &ClimbWallArea::toWall,
            &ClimbWallArea::grabbing,      &ClimbWallArea::fitting,
            &ClimbWallArea::climbingLow,   &ClimbWallArea::holding,
            &ClimbWallArea::climbingHigh,  &ClimbWallArea::overTop,
            &ClimbWallArea::toCrates,      &ClimbWallArea::wheelOpen,
            &ClimbWallArea::wheelChoosing, &ClimbWallArea::wheelClosed,
            &ClimbWallArea::pushing,       &ClimbWallArea::walkingBack,
            &ClimbWallArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, at});
    }

    // The climb and its keys work only in the window: the pilot's walks elsewhere must not
    // grab walls.
    void enableMoves(bool state) {
        if (freeClimbSystem* c = climb.get()) {
            if (!state && c->checkIfDetectClimbActive) c->setCheckIfDetectClimbActiveState(false);
            c->setEnabled(state);
        }
    }

  private:
    using Frame = PhaseFrame;
    using PhaseStep = void (ClimbWallArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame&) {
        setUp();
        walk("run west off the strip", kStripWest, true, 0.8f);
        walk("run south-west past the shield stand", kWayPoint, true, 0.8f);
        walk("run south to the climbing wall", kSouthWay, true, 0.8f);
        walk("run in front of the wall", kBeforeWall, true, 0.3f);
        walk("step up to the wall's foot", kWallFoot, false, 0.12f);
        enter(Phase::toWall);
    }

    void toWall(const Frame& f) {
        if (!arrived(kWallFoot, 0.2f)) return;
        if (!turning) {
            turning = true;
            since = f.now;
        }
        // The stick toward the wall turns him square to it (the wall holds him there)
        // while the view turns to the wall behind him.
        if (!steerLookToward(*router, *motor->mainCameraTransform, kWallView) &&
            f.now < since + 2.5f) {
            if (transform().forward().z > -0.98f)
                stickToward(*router, *motor, f.at, kWallFoot + Vector3(0, 0, -3));
            else
                stop();
            return;
        }
        releaseLook(*router);
        stop();
        note(format("at the wall's foot, %.2f m from its face", f.at.z - kFaceZ));
        tap(KeyCode::Keypad2);
        enter(Phase::grabbing);
    }

    void grabbing(const Frame& f) {
        if (climb->climbActive) {
            note(
                "grabbed the wall: the contact sphere takes over, the body is fitted "
                "onto the face");
            enter(Phase::fitting);
        } else if (f.now > since + 1) {
            note("the wall could not be grabbed");
            walkBack();
        }
    }

    void fitting(const Frame& f) {
        if (climb->adjustingPlayerToSurfaceCollisionDetection) {
            if (f.now > since + 3) {
                note("the fitting did not end");
                windDown();
                walkBack();
            }
            return;
        }
        note(format("fitted onto the wall after %.1f s", f.now - since) +
             format(", %.2f m from the face", f.at.z - kFaceZ));
        enter(Phase::climbingLow);
    }

    void climbingLow(const Frame& f) {
        router->manualMovementVerticalInput = 1;
        if (sphere->getMainRigidbodyPosition().y < kPauseHeight - 0.03f && f.now < since + 4)
            return;
        router->manualMovementVerticalInput = 0;
        note(format("climbed with the sphere on the wall (%.0f climbable contacts)",
                    climb->climbContactCount) +
             format(", the sphere stops at height %.2f", sphere->getMainRigidbodyPosition().y));
        enter(Phase::holding);
    }

    void holding(const Frame& f) {
        if (f.now < since + 1.6f) return;
        reportLimbs();
        enter(Phase::climbingHigh);
    }

    void climbingHigh(const Frame& f) {
        router->manualMovementVerticalInput = 1;
        if (climb->climbActive && f.now < since + 6) return;
        router->manualMovementVerticalInput = 0;
        if (!climbedOver) {
            note(format("let go of the wall at height %.2f without a climb-over", f.at.y));
            windDown();
            walkBack();
            return;
        }
        note(
            format("at the top edge (%.2f m up) the climb-over takes the player: he "
                   "hangs from the edge",
                   climbOverEdge));
        enter(Phase::overTop);
    }

    void overTop(const Frame& f) {
        stickToward(*router, *motor, f.at, kTopBehindEdge + Vector3(0, 0, -3));
        if (climber && climber->climbingLedge && f.now < since + 5) return;
        stop();
        note(format("climbed over the top, standing at height %.2f", f.at.y));
        walk("walk across the top to the ramp", kTopBehindEdge + Vector3(0, 0, -1.2f), false, 0.4f);
        walk("run down the ramp", kRampFoot, true, 0.5f);
        walk("run round the block's west side", kWestOfBlock, true, 0.6f);
        walk("run north to the crates", kPushSpot, true, 0.3f);
        setOutWheel();
        enter(Phase::toCrates);
    }

    void toCrates(const Frame& f) {
        if (!arrived(kPushSpot, 0.3f)) return;
        if (!turning) {
            turning = true;
            since = f.now;
        }
        if (!steerLookToward(*router, *motor->mainCameraTransform, kCratesView) &&
            f.now < since + 2) {
            if (transform().forward().z < 0.98f)
                stickToward(*router, *motor, f.at, kCrates + Vector3(0, 0, 3));
            else
                stop();
            return;
        }
        releaseLook(*router);
        stop();
        note(format("down the ramp and before the crates, facing %.2f north",
                    transform().forward().z));
        cratesFrom.clear();
        for (Ref<SceneObject>& c : built().crates)
            cratesFrom.push_back(c ? c->transform().position() : Vector3());
        tap(KeyCode::Keypad3);
        enter(Phase::wheelOpen);
    }

    void wheelOpen(const Frame& f) {
        if (!wheel) {
            walkBack();
            return;
        }
        if (wheel->selectingPower) {
            note("power wheel open: current power " + currentPower());
            // The push wave is the wheel's second power: the bottom slot.
            int slot = 0;
            for (std::size_t i = 0; i < wheel->powerSlotInfoList.size(); ++i)
                if (wheel->powerSlotInfoList[i]->slotWithPowerAssigned &&
                    wheel->powerSlotInfoList[i]->Name == kPushWave)
                    slot = static_cast<int>(i);
            const float w = static_cast<float>(engine::Screen::width());
            const float h = static_cast<float>(engine::Screen::height());
            keys().moveMouse(engine::Vector2(w / 2, h / 2 + (slot == 0 ? 120.0f : -120.0f)));
            enter(Phase::wheelChoosing);
        } else if (f.now > since + 1) {
            note("the power wheel did not open");
            walkBack();
        }
    }

    void wheelChoosing(const Frame& f) {
        if (f.now < since + 0.5f) return;
        note("power wheel: the pointer chose " +
             (wheel->closestSlot ? wheel->closestSlot->Name : std::string("nothing")));
        tap(KeyCode::Keypad3);
        enter(Phase::wheelClosed);
    }

    void wheelClosed(const Frame&) {
        note(std::string("power wheel closed") + (wheel->selectingPower ? ", still open" : "") +
             ", current power " + currentPower());
        if (currentPower() != kPushWave) {
            windDown();
            walkBack();
            return;
        }
        tap(KeyCode::T);
        enter(Phase::pushing);
    }

    void pushing(const Frame& f) {
        if (f.now < since + 1.5f) return;
        reportCrates();
        windDown();
        walkBack();
    }

    void walkingBack(const Frame& f) {
        if (!arrived(kBackOnStrip, 0.5f) && f.now < kClimbWallEnd - 0.5f) return;
        note(arrived(kBackOnStrip, 0.5f) ? format("back on the strip at x %.1f", f.at.x)
                                         : std::string("did not reach the strip"));
        showStructure(false);
        enableMoves(false);
        enter(Phase::done);
    }

    void done(const Frame&) {}

    bool restored = false;
    enum class Phase {
        starting,
        toWall,
        grabbing,
        fitting,
        climbingLow,
        holding,
        climbingHigh,
        overTop,
        toCrates,
        wheelOpen,
        wheelChoosing,
        wheelClosed,
        pushing,
        walkingBack,
        done
    };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoClimbWall"};
    float since = 0;
    KeyCode held = KeyCode::None;
    bool turning = false;
    std::vector<Vector3> cratesFrom;

    static engine::ScriptedInput& keys() { return AreaDriver::hands(); }
    void enter(Phase next) {
        phase = next;
        since = levelTime();
        turning = false;
    }
    void tap(KeyCode key) {
        keys().pressKey(key);
        held = key;
    }
    void stop() { router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0; }
    void walk(const char* what, Vector3 point, bool run, float radius) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, point, run, radius)});
    }
    bool arrived(Vector3 point, float radius) const {
        return flatDistance(transform().position(), point) < radius &&
               router->manualMovementHorizontalInput == 0 &&
               router->manualMovementVerticalInput == 0;
    }
    std::string currentPower() const {
        const otherPowers::Powers* power = powers ? powers->getCurrentPower() : nullptr;
        return power ? power->Name : std::string("none");
    }

    // The wall, the crates and the push wave come in with the window; the wheel is set out now
    // so that its first frame lays out the powers the player has at this point.
    void setUp() {
        showStructure(true);
        enableMoves(true);
        note("the climbing wall, its holds and the crates are out");
    }
    // The push wave is learnt and the wheel set out on the way to the crates: the wheel's first
    // frame lays out the powers the player has at that point.
    void setOutWheel() {
        otherPowers* p = powers.get();
        if (!p || wheel) return;
        for (otherPowers::Powers& power : p->shootsettings.powersList)
            if (power.Name == kPushWave) power.powerEnabled = true;
        wheel = &setOutPowerWheel(sceneObject(), *p);
        router->bindInputHandler(kGroup, "Power Wheel", *wheel, "inputOpenOrClosePowersWheel");
    }

    // Which hold each limb's ray finds, as the limb placement sees it, and the limbs' weights.
    void reportLimbs() {
        const freeClimbSystemIK* ik = limbs.get();
        if (!ik) return;
        std::string line = "holding still:";
        int onHolds = 0;
        for (const freeClimbSystemIK::bodyPartIKInfo& limb : ik->bodyPartIKInfoList) {
            const engine::Transform* goal = limb.IKGoalTransform.get();
            if (!goal) continue;
            engine::RaycastHit hit;
            const Vector3 forward = transform().forward();
            std::string on = "nothing";
            if (engine::Physics::raycast(goal->position() - forward, forward, hit,
                                         ik->raycastDistance, ik->layerMask.value)) {
                on = hit.collider->sceneObject().name();
                if (on.rfind("Climbing Hold", 0) == 0) ++onHolds;
            }
            line += " " + limb.Name + format(" %.2f on ", limb.IKWeight) + on +
                    format(" at height %.2f;", limb.newBodyPartPosition.y);
        }
        note(line);
        if (onHolds == static_cast<int>(ik->bodyPartIKInfoList.size()))
            note("hands and feet on the holds");
    }

    void reportCrates() {
        float farthest = 0;
        int moved = 0;
        for (std::size_t i = 0; i < built().crates.size() && i < cratesFrom.size(); ++i) {
            const SceneObject* c = built().crates[i].get();
            if (!c) continue;
            const float d = flatDistance(c->transform().position(), cratesFrom[i]);
            if (d > 0.5f) ++moved;
            farthest = std::max(farthest, d);
        }
        note(format("the push wave knocked %.0f crates over", moved) +
             format(", the farthest %.1f m north", farthest));
    }

    void windDown() {
        if (held != KeyCode::None) {
            keys().releaseKey(held);
            held = KeyCode::None;
        }
        stop();
        releaseLook(*router);
        if (climb && climb->checkIfDetectClimbActive)
            climb->setCheckIfDetectClimbActiveState(false);
        if (climber) climber->avoidPlayerGrabLedge = false;
        if (wheel) {
            takeAwayPowerWheel(*wheel);
            wheel = nullptr;
        }
        if (otherPowers* p = powers.get()) {
            for (otherPowers::Powers& power : p->shootsettings.powersList)
                if (power.Name == kPushWave) power.powerEnabled = false;
            p->setCurrentPowerByName("Energy Bolt");
        }
    }
    void walkBack() {
        walk("run north-east past the shield stand", kWayPoint, true, 0.8f);
        walk("run back onto the strip", kBackOnStrip, true, 0.3f);
        enter(Phase::walkingBack);
    }
};

// A marker under the player at `local`.
engine::Transform& marker(const char* name, SceneObject& parent, Vector3 local) {
    SceneObject& o = SceneObject::create(name, &parent.transform());
    o.transform().setLocalPosition(local);
    return o.transform();
}

}  // namespace

void buildClimbWallArea(std::vector<std::string>& journal) {
    BuiltArea& area = built();
    area.structure.clear();
    area.crates.clear();
    area.structure.emplace_back(&box("Climbing Wall", kBlockCentre, kBlockSize));
    // The holds stand 0.1 m out of the face, on their own layer: the climbing sphere rolls
    // through them, the climber's rays and limbs find them.
    const int layer = holdLayer();
    int n = 0;
    for (int row = 0; row < kRows; ++row)
        for (float x : kHoldColumns) {
            const std::string name = "Climbing Hold " + std::to_string(++n);
            SceneObject& hold =
                box(name.c_str(), Vector3(x, kFirstRow + row * kRowStep, kFaceZ + 0.05f),
                    Vector3(0.3f, 0.3f, 0.1f));
            hold.setLayer(layer);
            area.structure.emplace_back(&hold);
        }
    // The ramp behind, from the block's top edge down to the ground.
    const float rise = kBlockSize.y, run = kBlockCentre.z - kBlockSize.z / 2 - kRampFootZ;
    const float length = std::hypot(rise, run), tilt = std::atan2(rise, run) * 57.29578f;
    const float thickness = 0.3f;
    const Quaternion slope = Quaternion::euler(-tilt, 0, 0);
    const Vector3 surfaceMiddle(kBlockCentre.x, rise / 2, kRampFootZ + run / 2);
    area.structure.emplace_back(&box("Climbing Wall Slope",
                                     surfaceMiddle - slope * Vector3(0, thickness / 2, 0),
                                     Vector3(4, thickness, length), slope));
    for (Ref<SceneObject>& o : area.structure) o->setActive(false);
    // Three crates, two side by side and one on them, north of the block's west end.
    const Vector3 crateSize(0.8f, 0.8f, 0.8f);
    for (Vector3 at : {kCrates + Vector3(-0.45f, 0.4f, 0), kCrates + Vector3(0.45f, 0.4f, 0),
                       kCrates + Vector3(0, 1.2f, 0)}) {
        SceneObject& crate = box("Climbing Wall Crate", at, crateSize);
        crate.addComponent<engine::Rigidbody>().setMass(20);
        crate.setActive(false);
        area.crates.emplace_back(&crate);
    }
    journal.push_back(
        format("climbing wall area built: a block 3.5 m high with %.0f holds, a "
               "ramp and three crates at (-45, 0, -32)",
               n));
}

void playClimbWallArea(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* motor = body.getComponent<playerController>();
    auto* router = body.getComponent<playerInputManager>();
    auto* registry = body.getComponent<playerComponentsManager>();
    if (!motor || !router || !registry) return;
    const LayerMask solid = motor->layer;
    auto& area = body.addComponent<ClimbWallArea>();
    area.journal = &player.journal;
    area.pilot = &player.pilot;
    area.motor = motor;
    area.router = router;
    area.climber = body.getComponent<climbLedgeSystem>();
    area.powers = registry->getOtherPowers();
    // The sphere passes through the holds; the player's body does not meet them either.
    engine::Physics::ignoreLayerCollision(body.layer(), holdLayer(), true);

    // The free climb with the contact sphere: the grab key starts the check and the grab.
    auto& climb = body.addComponent<freeClimbSystem>();
    climb.mainPlayerController = motor;
    climb.mainAnimator = body.getComponent<Animator>();
    climb.raycastLayermask = solid;
    climb.activateClimbStateDirectlyOnPressInput = true;
    climb.useRaycastDetectionToClimb = false;
    climb.rotateCameraToPlayerRotationOnClimbActiveEnabled = false;
    climb.climbMovementSpeedThirdPerson = 5;
    // A jetpack still worn is taken off by the grab.
    climb.canBeActivatedIfOthersBehaviorsActive = true;
    climb.listOfBehaviorToDisableOnActive = {"Jetpack"};
    area.climb = &climb;

    SceneObject& ball = SceneObject::create("Climbing Sphere");
    ball.setLayer(body.layer());
    ball.transform().setPosition(kWallFoot + Vector3(0, -5, 0));
    auto& ballBody = ball.addComponent<engine::Rigidbody>();
    ballBody.setUseGravity(false);
    ballBody.setFreezeRotation(true);
    ballBody.setIsKinematic(true);
    auto& ballCollider = ball.addComponent<engine::SphereCollider>(0.4f);
    ballCollider.setEnabled(false);
    auto& sphere = ball.addComponent<climbDetectionCollisionSystem>();
    sphere.mainFreeClimbSystem = &climb;
    sphere.mainRigidbody = &ballBody;
    sphere.mainCollider = &ballCollider;
    sphere.mainPlayerCollider = body.getComponent<Collider>();
    sphere.mainCameraTransform = motor->mainCameraTransform.get();
    sphere.maxClimbSpeed = sphere.maxBoostClimbSpeed = 1.5f;
    sphere.probeMask = sphere.climbMask = solid;
    climb.mainClimbDetectionCollisionSystem = &sphere;
    area.sphere = &sphere;

    // Hands and feet: the limbs' rays from behind them find the holds while he holds still.
    // The player's IK hub serves the limbs while he climbs.
    engine::Ref<IKSystem> ik = body.getComponent<IKSystem>();
    auto& limbs = body.addComponent<freeClimbSystemIK>();
    limbs.mainFreeClimbSystem = &climb;
    limbs.mainAnimator = body.getComponent<Animator>();
    limbs.playerTransform = &body.transform();
    limbs.layerMask = solid;
    const struct {
        const char* name;
        engine::AvatarIKGoal goal;
        Vector3 at;
    } parts[] = {
        {"Left Hand", engine::AvatarIKGoal::LeftHand,
         Vector3(-kHandOffset.x, kHandOffset.y, kHandOffset.z)},
        {"Right Hand", engine::AvatarIKGoal::RightHand, kHandOffset},
        {"Left Foot", engine::AvatarIKGoal::LeftFoot,
         Vector3(-kFootOffset.x, kFootOffset.y, kFootOffset.z)},
        {"Right Foot", engine::AvatarIKGoal::RightFoot, kFootOffset},
    };
    for (const auto& part : parts) {
        freeClimbSystemIK::bodyPartIKInfo limb;
        limb.Name = part.name;
        limb.IKGoal = part.goal;
        limb.IKGoalTransform =
            &marker((std::string(part.name) + " Climb Goal").c_str(), body, part.at);
        limbs.bodyPartIKInfoList.push_back(limb);
    }
    area.limbs = &limbs;
    climb.eventOnClimbStateActive.addListener([ik, &limbs] {
        if (IKSystem* hub = ik.get()) hub->setTemporalOnAnimatorIKComponentActive(&limbs);
    });
    climb.eventOnStopClimbStateActive.addListener([ik, &limbs] {
        if (IKSystem* hub = ik.get()) hub->setTemporalOnAnimatorIKComponentDeactivate(&limbs);
    });

    // The ledge grab keeps off while the free climb holds the wall; the climb-over at the top
    // edge hands the player to it, hanging from that edge to climb onto the top.
    SceneObject& edge = SceneObject::create("Climb Over Edge");
    edge.setActive(false);
    climb.climbSurfaceActionSystemTransform = &edge.transform();
    climbLedgeSystem* climber = area.climber.get();
    climb.eventOnClimbStateActive.addListener([climber] {
        if (climber) climber->avoidPlayerGrabLedge = true;
    });
    ClimbWallArea* show = &area;
    climb.eventToActivateClimbSurfaceActionSystem.addListener([climber, show, &edge](SceneObject*) {
        if (!climber) return;
        climber->avoidPlayerGrabLedge = false;
        if (climber->activateGrabLedgeAtEdge(&edge.transform())) {
            show->climbedOver = true;
            show->climbOverEdge = edge.transform().position().y;
        }
    });

    // The push wave: a general power of the energy pool, chosen on the wheel, that pushes what
    // lies within 2 m of a point 2 m in front of the player along his forward.
    auto& push = body.addComponent<pushObjectsPower>();
    push.playerGameObject = &body;
    push.pushObjectsCenter = &marker("Push Wave Centre", body, Vector3(0, 1, 2));
    push.useCustomPushCenterDistance = true;
    push.pushCenterDistance = 2;
    push.layer = kPlayerShotLayers;  // the bandits too; the push skips its own character
    push.pushObjectsFromPlayerForwardDirection = true;
    push.useMessageToPushCharactersFound = false;
    push.forceMode = engine::ForceMode::Impulse;
    push.forceToApply = 6;
    area.push = &push;
    if (otherPowers* powers = area.powers.get()) {
        otherPowers::Powers wave;
        wave.Name = kPushWave;
        wave.numberKey = 3;
        wave.powerEnabled = false;
        wave.amountPowerNeeded = 10;
        wave.useEventToCall = true;
        wave.eventToCall.addListener([&push] { push.activatePower(); });
        powers->shootsettings.powersList.push_back(std::move(wave));
        powers->shootsettings.powersSlotsAmount =
            static_cast<int>(powers->shootsettings.powersList.size());
    }
    area.enableMoves(false);

    using press = inputManager::buttonType;
    addLevelKeyGroup(
        *router, kGroup, {{"Grab Surface", KeyCode::Keypad2}, {"Power Wheel", KeyCode::Keypad3}},
        {{"Grab Surface", 0, press::getKeyDown}, {"Power Wheel", 1, press::getKeyDown}});
    router->bindInputHandler(kGroup, "Grab Surface", climb, "inputGrabSurface");
}

}  // namespace content
