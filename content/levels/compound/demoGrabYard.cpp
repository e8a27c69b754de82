/*
 * Builds the yard and plays its sequence: a crate is carried to a stand, then a loose crate is
 * lifted and hurled at a wall. buildGrabYardArea() stores its objects in the static yard() record,
 * which GrabYardDriver, a component on the player, reads each frame. The pilot's steps only walk
 * the player from spot to spot. The driver's stages wait for him to arrive and stand still, press
 * the keys, and move on once the grab systems report the result. Walk times and stage conditions
 * therefore depend on each other and have to be changed together.
 */
#include "content/levels/compound/demoGrabYard.h"

#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabObjectsPowerSystem.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/powerEffects/launchedObjects.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

constexpr KeyCode kLiftKey = KeyCode::Keypad3, kThrowKey = KeyCode::Keypad2;

// Where the pilot stands: south of the crate, before the stand, before the loose crate.
const Vector3 kYardGate(-40.5f, 0, 3);
// Inside the crate's grab zone: the zone is 3.6 deep around z 8, so it begins at z 6.2, and this
// spot lies at 6.6.
const Vector3 kCrateSpot(-44, 0, 6.6f);
const Vector3 kStandSpot(-44, 0, 12.5f);
// The loose crate starts at z 13, which is 1.5 from here and well within the power's grab radius
// of 3.
const Vector3 kPowerSpot(-46.5f, 0, 11.5f);
// On the wall's near face: its centre is at z 19.6 and it is 0.4 thick, so the face lies at 19.4.
const Vector3 kTargetAim(-46.5f, 1.8f, 19.4f);

struct GrabYard {
    engine::Ref<SceneObject> root;
    engine::Ref<SceneObject> crate;
    engine::Ref<SceneObject> looseCrate;
    engine::Ref<engine::Transform> mountPoint;
};
// One record for the whole program, shared by the builder and the driver. Building the area again
// resets it, so references from an earlier level do not linger.
GrabYard& yard() {
    static GrabYard parts;
    return parts;
}

// Distance on the ground, height left out: from kCrateSpot to the crate it is 1.4, although the
// crate's centre is 0.25 higher.
float flat(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Needs yard().root to be set already, because the crate becomes its child and is switched on and
// off with the area.
SceneObject& crateBox(const char* name, Vector3 at, float mass) {
    SceneObject& crate = SceneObject::create(name, &yard().root->transform());
    crate.transform().setPosition(at);
    const Vector3 size(0.5f, 0.5f, 0.5f);
    crate.addComponent<engine::BoxCollider>(size);
    crate.addComponent<engine::Rigidbody>().setMass(mass);
    giveBoxLook(crate, size);
    return crate;
}

// The stand's mount point: a crate set down on the stand (no longer carried) is taken onto the
// mount point and held there.
class CrateMountPoint : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<engine::Transform> mount;
    // Set once and not cleared again here. It blocks a second take, lets the driver leave its
    // mountTaken stage and is the value the save keeps.
    bool taken = false;

    // Uses the stay event rather than the enter event because the crate enters the volume while
    // still in the player's hands; the take has to wait until a later call finds it let go.
    // Objects without the carry component are ignored.
    void onTriggerStay(engine::Collider& other) override {
        if (taken || !mount) return;
        SceneObject* crate = &other.sceneObject();
        auto* carry = crate->getComponent<grabPhysicalObjectSystem>();
        if (!carry || carry->isObjectGrabbed()) return;
        take(*crate);
        // Written here and not in take(), so restoring a save puts the crate on the stand without
        // this line.
        if (journal)
            journal->push_back(timeStamp() +
                               "grab yard: the crate sits on the stand's mount point");
    }

    // The crate is held on the mount point, no longer to be carried.
    void take(SceneObject& crate) {
        // Tested again because the save's restore calls take() directly, without passing through
        // onTriggerStay().
        if (taken || !mount) return;
        taken = true;
        // Kinematic first, so that physics no longer moves the crate once it is tied to the mount.
        if (auto* body = crate.getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
        crate.transform().setParent(mount.get(), false);
        crate.transform().setLocalPosition(Vector3::zero());
        crate.transform().setLocalRotation(engine::Quaternion::identity());
        // Without this the player could pick the crate up again while `taken` still says it is on
        // the stand.
        if (auto* carry = crate.getComponent<grabPhysicalObjectSystem>())
            carry->disableGrabPhysicalObjectComponent();
    }
};

// Sits on the player and not under the yard's root, so it keeps updating while the yard is
// switched off and can switch it on again.
class GrabYardDriver : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;

    void update() override {
        const float now = levelTime();
        // Runs before the early returns below, so the yard is also switched on when the level is
        // played by hand, where no key is scripted.
        if (SceneObject* area = yard().root.get()) {
            const bool inWindow =
                AreaDriver::playedByHand() || (now >= kGrabYardStart && now <= kGrabYardEnd);
            if (area->activeSelf() != inWindow) area->setActive(inWindow);
        }
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || AreaDriver::playedByHand()) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        // Comes before the window test, so a key still down when the window closes is released all
        // the same. A press of 0 seconds is let go in the next update, which leaves it down for
        // one frame.
        if (keyDown && now >= releaseAt) {
            keys.releaseKey(heldKey);
            keyDown = false;
        }
        // No stage runs while a key is down, so press() cannot overwrite a key that still has to
        // be released.
        if (now < kGrabYardStart || now > kGrabYardEnd || keyDown) return;
        auto* grab = getComponent<grabObjects>();
        auto* power = getComponent<grabObjectsPowerSystem>();
        if (!grab || !power) return;
        // Fills in the camera if there was no main camera yet when the power was added to the
        // player.
        if (!power->mainCameraTransform)
            if (engine::Camera* view = engine::Camera::main())
                power->mainCameraTransform = &view->transform();
        const Vector3 at = transform().position();
        GrabYard& y = yard();
        // Indexed by the value of Stage: a stage added to or moved in one list has to change in
        // the other at the same place.
        static constexpr PhaseStep steps[] = {
            &GrabYardDriver::opening,      &GrabYardDriver::toCrate,
            &GrabYardDriver::carrying,     &GrabYardDriver::toStand,
            &GrabYardDriver::settingDown,  &GrabYardDriver::mountTaken,
            &GrabYardDriver::toPowerSpot,  &GrabYardDriver::lifting,
            &GrabYardDriver::hurling,      &GrabYardDriver::launched,
            &GrabYardDriver::reachingWall, &GrabYardDriver::toStrip,
            &GrabYardDriver::done};
        const auto phaseStep = steps[static_cast<size_t>(stage)];
        (this->*phaseStep)({now, grab, power, at, y});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        grabObjects* grab;
        grabObjectsPowerSystem* power;
        Vector3 at;
        GrabYard& y;
    };
    using PhaseStep = void (GrabYardDriver::*)(const Frame&);

    // The steps, one function each, in the order of Stage.
    void opening(const Frame&) {
        note("the player comes in, the yard opens");
        nextStage();
    }

    void toCrate(const Frame& f) {
        // The radius is wider than the 0.25 passed to the pilot's walk, and the idle stick shows
        // that the walk has ended, so F is not pressed in passing.
        if (flat(f.at, kCrateSpot) < 0.6f && stickIdle()) {
            press(KeyCode::F, f.now, 0, "press F at the crate");
            nextStage();
        }
    }

    void carrying(const Frame& f) {
        // Both tests are needed: something is carried, and it is this crate rather than another
        // object.
        if (f.grab->isCarryingPhysicalObject() && f.grab->getGrabbedObject() == f.y.crate.get()) {
            note("the crate is carried in both hands");
            nextStage();
        }
    }

    void toStand(const Frame& f) {
        if (flat(f.at, kStandSpot) < 0.5f && stickIdle() && f.grab->grabbed) {
            press(KeyCode::F, f.now, 0, "press F at the stand, set the crate down");
            nextStage();
        }
    }

    void settingDown(const Frame& f) {
        if (!f.grab->isGrabbedObject()) {
            note("the crate is let go over the stand");
            nextStage();
        }
    }

    void mountTaken(const Frame&) {
        // Letting go is not enough; the sequence holds here until the mount has really taken the
        // crate.
        if (auto* mount = getMount(); mount && mount->taken) nextStage();
    }

    void toPowerSpot(const Frame& f) {
        // lookAtTarget() comes last on purpose: it steers the view as a side effect, and
        // short-circuiting keeps it from running until the player stands still at the spot.
        if (flat(f.at, kPowerSpot) < 0.5f && stickIdle() && lookAtTarget()) {
            press(kLiftKey, f.now, 0, "press keypad 3, the grab power reaches out");
            nextStage();
        }
    }

    void lifting(const Frame& f) {
        if (f.power->carryingObjects) {
            note("the power lifts the loose crate");
            liftedAt = f.now;
            nextStage();
        }
    }

    void hurling(const Frame& f) {
        // Lets the crate float for a moment before the throw. Lifted at 768, it sees keypad 2 go
        // down just after 769.5 and come up about 0.6 s later.
        if (f.now > liftedAt + 1.5f) {
            press(kThrowKey, f.now, 0.6f, "hold keypad 2 and let go, the power hurls the crate");
            nextStage();
        }
    }

    void launched(const Frame& f) {
        if (!f.power->carryingObjects && f.y.looseCrate) {
            // The presence of a launchedObjects component on the crate tells a throw from a mere
            // drop; either way the sequence goes on.
            note(f.y.looseCrate->getComponent<launchedObjects>()
                     ? "the loose crate is launched"
                     : "the loose crate is only dropped");
            nextStage();
        }
    }

    void reachingWall(const Frame& f) {
        // The crate starts at z 13 and the wall's face is at 19.4, so passing 17.5 shows that it
        // flew most of the way.
        if (f.y.looseCrate && f.y.looseCrate->transform().position().z > 17.5f) {
            note("the thrown crate reaches the target wall");
            nextStage();
        }
    }

    void toStrip(const Frame&) {
        if (transform().position().z < -1.2f && transform().position().x > -6) {
            note("back on the strip");
            nextStage();
        }
    }

    void done(const Frame&) {}

    // The yard opened, the crate carried to the stand and set down, the mount taken, the loose
    // crate lifted and hurled by the grab power, and the strip.
    enum class Stage {
        opening,
        toCrate,
        carrying,
        toStand,
        settingDown,
        mountTaken,
        toPowerSpot,
        lifting,
        hurling,
        launched,
        reachingWall,
        toStrip,
        done,
    };
    Stage stage = Stage::opening;
    // Has no upper bound of its own: `done` is the last stage and does not call it, which keeps
    // the index inside the steps table.
    void nextStage() { stage = static_cast<Stage>(static_cast<int>(stage) + 1); }
    bool keyDown = false;
    KeyCode heldKey = KeyCode::F;
    float releaseAt = 0;
    float liftedAt = 0;

    CrateMountPoint* getMount() {
        SceneObject* stand = SceneObject::find("Crate Stand Mount");
        return stand ? stand->getComponent<CrateMountPoint>() : nullptr;
    }
    // Reads the movement axis the pilot drives. Without an input manager the player counts as
    // idle, so the stages do not stall.
    bool stickIdle() {
        const auto* router = getComponent<playerInputManager>();
        return !router || router->getPlayerRawMovementAxis() == engine::Vector2::zero();
    }
    // The player turns his view to the target wall before he uses the power.
    bool lookAtTarget() {
        auto* router = getComponent<playerInputManager>();
        engine::Camera* view = engine::Camera::main();
        // With nothing to steer, the view counts as turned and the sequence continues.
        if (!router || !view) return true;
        // Gives up 30 s into the window, at 775, so that a view that never settles cannot block
        // the lift. In both cases the look input is let go, or it would go on turning the view.
        if (steerLookToward(*router, view->transform(), kTargetAim) ||
            levelTime() > kGrabYardStart + 30) {
            releaseLook(*router);
            return true;
        }
        return false;
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "grab yard: " + what);
    }
    // Only one key is remembered at a time. `seconds` is how long it stays down at least, as the
    // release happens in the first update at or after releaseAt.
    void press(KeyCode key, float now, float seconds, const std::string& what) {
        note(what);
        AreaDriver::hands().pressKey(key);
        heldKey = key;
        keyDown = true;
        releaseAt = now + seconds;
    }
};

// The power's keys: keypad 3 lifts; keypad 2 held charges the throw, let go it drops or hurls.
void bindGrabPowerKeys(SceneObject& player, grabObjectsPowerSystem& power) {
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    router->input = &levelActionTable();
    inputManager::multiAxes group;
    group.axesName = "Grab Power";
    const auto action = [](const char* name, KeyCode key) {
        inputManager::Axes a;
        a.Name = name;
        a.key = key;
        a.joystickButton = inputManager::joystickButtons::None;
        return a;
    };
    // The order counts: the entries below refer to these actions by position, 0 for the lift and 1
    // for the throw.
    group.axes = {action("Lift Objects", kLiftKey), action("Throw", kThrowKey)};
    const int groupIndex = addLevelActionGroup(group);
    playerInputManager::multiAxes entries;
    entries.axesName = "Grab Power";
    entries.multiAxesStringIndex = groupIndex;
    const auto entry = [](const char* name, int index, inputManager::buttonType type) {
        playerInputManager::Axes e;
        e.Name = e.actionName = name;
        e.axesStringIndex = index;
        e.buttonPressType = type;
        return e;
    };
    // Three entries on two keys: the throw key is listed twice, once for being held and once for
    // being let go, so that charging and releasing reach different handlers.
    entries.axes = {entry("Lift Objects", 0, inputManager::buttonType::getKeyDown),
                    entry("Charge Throw", 1, inputManager::buttonType::getKey),
                    entry("Release Throw", 1, inputManager::buttonType::getKeyUp)};
    // Has to match the number of entries above.
    entries.axesCount = 3;
    router->multiAxesList.push_back(entries);
    // Group, entry and handler are all matched by name, so renaming one means changing its string
    // here too.
    router->bindInputHandler("Grab Power", "Lift Objects", power, "inputGrabObjects");
    router->bindInputHandler("Grab Power", "Charge Throw", power, "inputHoldToLaunchObjects");
    router->bindInputHandler("Grab Power", "Release Throw", power, "inputReleaseToLaunchObjects");
}

}  // namespace

void buildGrabYardArea(std::vector<std::string>& journal) {
    // Cleared first, and the root set before any crateBox() call, since that reads it as the
    // parent.
    yard() = {};
    SceneObject& area = SceneObject::create("Grab Yard Area");
    yard().root = &area;

    // The crate to carry: offered to the player inside its grab zone.
    SceneObject& crate = crateBox("Yard Crate", Vector3(-44, 0.25f, 8), 4);
    auto& carry = crate.addComponent<grabPhysicalObjectSystem>();
    carry.colliderScale = Vector3(0.5f, 0.5f, 0.5f);
    // One grip for each side, at 0.27 from the centre, just outside the crate's half width of
    // 0.25.
    for (const float side : {1.0f, -1.0f}) {
        SceneObject& hand = SceneObject::create(
            side > 0 ? "Yard Crate Right Hand" : "Yard Crate Left Hand", &crate.transform());
        hand.transform().setLocalPosition(Vector3(side * 0.27f, 0.05f, -0.05f));
        (side > 0 ? carry.rightHandPosition : carry.lefHandPosition) = &hand.transform();
    }
    SceneObject& zone = SceneObject::create("Yard Crate Grab Zone", &crate.transform());
    zone.setLayer(kTriggerVolumeLayer);
    // A child of the crate, so the zone travels with it. As a trigger it detects the player
    // without blocking him.
    zone.addComponent<engine::BoxCollider>(Vector3(3, 2, 3.6f)).setIsTrigger(true);
    yard().crate = &crate;

    // The stand and its mount point on top.
    SceneObject& stand = box("Crate Stand", Vector3(-44, 0.2f, 13.6f), Vector3(0.9f, 0.4f, 0.9f));
    stand.transform().setParent(&area.transform());
    giveBoxLook(stand, Vector3(0.9f, 0.4f, 0.9f));
    SceneObject& mount = SceneObject::create("Crate Stand Mount", &area.transform());
    mount.setLayer(kTriggerVolumeLayer);
    // The stand's top is at 0.4 and half a crate is 0.25, so a crate centred at 0.65 rests exactly
    // on the stand.
    mount.transform().setPosition(Vector3(-44, 0.65f, 13.6f));
    mount.addComponent<engine::BoxCollider>(Vector3(1.2f, 1.2f, 1.2f)).setIsTrigger(true);
    mount.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& point = mount.addComponent<CrateMountPoint>();
    point.journal = &journal;
    point.mount = &mount.transform();
    yard().mountPoint = &mount.transform();

    // The loose crate for the grab power, and the wall it is hurled at.
    SceneObject& loose = crateBox("Loose Crate", Vector3(-46.5f, 0.25f, 13), 3);
    // Matches the power's ableToGrabTags; the crate for carrying does not get this tag here.
    loose.setTag("box");
    yard().looseCrate = &loose;
    SceneObject& wall = box("Target Wall", Vector3(-45, 1.5f, 19.6f), Vector3(8, 3, 0.4f));
    wall.transform().setParent(&area.transform());
    giveBoxLook(wall, Vector3(8, 3, 0.4f));

    // Through the saves: where the crates lie, the carried one on the stand's mount point and
    // the hurled one out of the yard, where the power threw it.
    engine::Ref<CrateMountPoint> pointRef(&point);
    engine::Ref<SceneObject> crateRef(&crate), looseRef(&loose);
    // Restoring "yes" replays take(), which also turns off carrying; "no" changes nothing.
    makeLooseObjectPersistent(
        crate, "yard crate",
        {yesNoStat(
            "On The Stand", [pointRef] { return pointRef && pointRef->taken; },
            [pointRef, crateRef](bool on) {
                if (pointRef && crateRef && on) pointRef->take(*crateRef);
            })});
    // Being out of the yard is stored as having no parent. Such a crate is no longer switched off
    // with the area.
    makeLooseObjectPersistent(
        loose, "loose crate",
        {yesNoStat(
            "Out Of The Yard", [looseRef] { return looseRef && !looseRef->transform().parent(); },
            [looseRef](bool out) {
                if (looseRef && out) looseRef->transform().setParent(nullptr, true);
            })});

    // Switched off last, when all is built; GrabYardDriver switches it on.
    area.setActive(false);
    journal.push_back("Grab yard built: crate, stand with a mount point, loose crate, target wall");
}

// Needs grabObjects on the player; without it neither the power nor the driver is added, and the
// yard is not switched on.
void addGrabYardDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* grab = player.getComponent<grabObjects>();
    if (!grab) return;
    auto& power = player.addComponent<grabObjectsPowerSystem>();
    power.grabObjectsEnabled = true;
    power.ableToGrabTags = {"box"};
    power.grabRadius = 3;
    // All layers but the trigger volumes, so grab zones and mounts are not picked up as objects.
    // The damage mask also leaves out the player's own layer.
    power.layerToDetectObjects = ~(1 << kTriggerVolumeLayer);
    power.layerToDamage = ~((1 << player.layer()) | (1 << kTriggerVolumeLayer));
    power.grabObjectsManager = grab;
    power.mainPlayerCollider = player.getComponent<engine::Collider>();
    if (engine::Camera* view = engine::Camera::main())
        power.mainCameraTransform = &view->transform();
    SceneObject& carryPoint = SceneObject::create("Grab Power Carry Point", &player.transform());
    carryPoint.transform().setLocalPosition(Vector3(0, 2.4f, 1.0f));
    // Both views share one point, above and in front of the player, so the load floats at the same
    // place in first and third person.
    power.carryObjectsTransformThirdPersonList = {&carryPoint.transform()};
    power.carryObjectsTransformFirstPersonList = {&carryPoint.transform()};
    bindGrabPowerKeys(player, power);
    player.addComponent<GrabYardDriver>().journal = &journal;
}

std::vector<DemoPilot::Step> grabYardSteps() {
    using S = DemoPilot;
    // The window opens at 745: the crate has to be in hand by 757, when the walk to the stand
    // begins, and set down by 765, when the player leaves for the loose crate. The way back starts
    // at 771.
    constexpr float t = kGrabYardStart;
    return {
        S::walkToStep(t, "run west along the strip to the grab yard", Vector3(-38, 0, -2.5f), true,
                      0.5f),
        S::walkToStep(t + 0.1f, "run into the grab yard", kYardGate, true, 0.5f),
        S::walkToStep(t + 0.15f, "run up to the crate", Vector3(-44, 0, 5.2f), true, 0.4f),
        S::walkToStep(t + 0.2f, "walk up to the crate", kCrateSpot, false, 0.25f),
        S::walkToStep(t + 12.0f, "carry the crate to the stand", kStandSpot, false, 0.25f),
        S::walkToStep(t + 20.0f, "walk over to the loose crate", kPowerSpot, false, 0.3f),
        S::walkToStep(kGrabYardEnd - 19, "run back out of the grab yard", kYardGate, true, 0.5f),
        S::walkToStep(kGrabYardEnd - 18.9f, "run east along the strip", Vector3(-6, 0, -2.5f), true,
                      0.5f),
        S::walkToStep(kGrabYardEnd - 18.8f, "run onto the strip", Vector3(0, 0, -2.5f), true, 0.5f),
        DemoPilot::Step{kGrabYardEnd - 18.7f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
