/*
 * Builds a teleporter, a tower with a falling bridge, a zipline and a jump pad under a single root
 * object, then plays and reports them. The builders leave references to the working parts in a
 * shared registry, so the build has to come before the driver can find anything. The driver, a
 * component on the player, reads the registry on its updates: it switches the root on inside the
 * time window and off outside it, presses the use key once at the zipline, and notes each stage in
 * the journal as it is reached. The step list supplies the walking between the stages.
 */
#include "content/levels/harbour/demoPlatforms.h"

#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/platforms/fallingPlatform.h"
#include "src/devices/platforms/jumpPlatform.h"
#include "src/devices/platforms/teleportationPlatform.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/devices/zipline.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Where things stand. The towers' blocks are 4 m high; the bridge spans the gap between them.
const Vector3 kPadA(-11.5f, 0, 10);
const Vector3 kPadB(-15, 4, 10);
const Vector3 kZiplineStand(-22.6f, 4, 10);
const Vector3 kZiplineNear(-22.6f, 6.2f, 10);
// The cable drops 3.9 m over 20.4 m. Its near end hangs 2.2 m above the stand and this end 2.3 m
// above the ground, so a rider has about the same room under him at both.
const Vector3 kZiplineFar(-43, 2.3f, 10);
const Vector3 kJumpPad(-36, 0, 16);
const Vector3 kJumpTarget(-24, 0, 20);
const Vector3 kBridge(-19.25f, 3.9f, 10);

struct PlatformsDevices {
    engine::Ref<SceneObject> root;
    engine::Ref<teleportationPlatform> padA;
    engine::Ref<fallingPlatform> bridge;
    engine::Ref<zipline> line;
    engine::Ref<jumpPlatform> jumpPad;
};

// Filled by the builders and read by the driver, which tests each reference before using it.
// buildPlatformsArea resets it, so a second build does not start with references to the first
// one's parts.
PlatformsDevices& platforms() {
    static PlatformsDevices devices;
    return devices;
}

SceneObject& solid(SceneObject& root, const char* name, Vector3 centre, Vector3 size) {
    SceneObject& b = box(name, centre, size);
    b.transform().setParent(&root.transform());
    return b;
}

// A trigger of `size` whose bottom rests at `base`, with a thin slab drawn on the ground under it.
SceneObject& trigger(SceneObject& root, const char* name, Vector3 base, Vector3 size) {
    SceneObject& t = SceneObject::create(name, &root.transform());
    // The collider is placed by its centre, so the base is raised by half the height: a 1 m
    // trigger based at y 4 is centred at 4.5 and covers 4 to 5.
    t.transform().setPosition(base + Vector3(0, size.y * 0.5f, 0));
    t.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
    SceneObject& slab = SceneObject::create(std::string(name) + " Slab", &t.transform());
    slab.transform().setPosition(base + Vector3(0, 0.01f, 0));
    giveBoxLook(slab, Vector3(size.x, 0.02f, size.z));
    return t;
}

// The ground pad has the tower pad as its platformToMove; the tower pad is given no destination
// here, only the mask and facing for an arrival.
void buildTeleporter(SceneObject& root) {
    constexpr int kIgnoreRaycast = 2;  // the arrival ray looks past the pads' own triggers
    SceneObject& a = trigger(root, "Teleport Pad", kPadA, Vector3(1.6f, 1, 1.6f));
    a.setLayer(kIgnoreRaycast);
    SceneObject& b = trigger(root, "Tower Teleport Pad", kPadB, Vector3(1.6f, 1, 1.6f));
    b.setLayer(kIgnoreRaycast);
    auto& sending = a.addComponent<teleportationPlatform>();
    sending.platformToMove = &b.transform();
    sending.layermask = 1;
    auto& receiving = b.addComponent<teleportationPlatform>();
    receiving.layermask = 1;  // lands on the tower's top
    receiving.setObjectRotation = true;
    SceneObject& facing = SceneObject::create("Tower Pad Facing", &b.transform());
    facing.transform().setRotation(engine::Quaternion::euler(0, -90, 0));  // west, to the bridge
    receiving.objectRotationTransform = &facing.transform();
    platforms().padA = &sending;
}

// The blocks end at x -18 and x -20.5, which leaves a gap of 2.5 m. The bridge, 2.46 m wide, keeps
// 0.02 m free at each side so that it can pass between them. Its centre at y 3.9 and its thickness
// of 0.2 m bring its top level with theirs at 4.
void buildTowerAndBridge(SceneObject& root) {
    solid(root, "Tower East Block", Vector3(-16, 2, 10), Vector3(4, 4, 4));
    solid(root, "Tower West Block", Vector3(-22.25f, 2, 10), Vector3(3.5f, 4, 4));
    // The bridge falls a little after the first step on it, lies in the gap, then flies back.
    SceneObject& bridge = SceneObject::create("Falling Bridge", &root.transform());
    bridge.transform().setPosition(kBridge);
    // Nearly as wide as the gap, so that no foot finds the seams.
    const Vector3 size(2.46f, 0.2f, 3);
    bridge.addComponent<engine::BoxCollider>(size);
    giveBoxLook(bridge, size);
    bridge.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& falling = bridge.addComponent<fallingPlatform>();
    falling.fallInTime = true;
    falling.fallDelay = 3;
    falling.keepFallCheckOnFirstContact = true;
    falling.timeToBackInPosition = 2;
    falling.movementSpeed = 3;
    platforms().bridge = &falling;
}

// A use of the device goes through electronicDevice, whose events give the line its player and
// call activateZipLine. The trigger stays at the stand on the tower while the separate handle is
// what moves along the cable.
void buildZipline(SceneObject& root) {
    SceneObject& o = SceneObject::create("Zipline", &root.transform());
    o.setTag("device");
    o.transform().setPosition(kZiplineStand + Vector3(0, 1, 0));
    o.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    auto& prompt = o.addComponent<deviceStringAction>();
    prompt.deviceName = "Zipline";
    prompt.deviceAction = "Ride";
    prompt.showIcon = true;
    // The ride carries the player far from the stand: his use key must still reach the line to
    // let go, wherever along the cable he is.
    prompt.ignoreDistanceToDevice = true;

    SceneObject& handle = SceneObject::create("Zipline Handle", &root.transform());
    handle.transform().setPosition(kZiplineNear);
    giveBoxLook(handle, Vector3(0.6f, 0.15f, 0.15f));
    SceneObject& nearEnd = SceneObject::create("Zipline Near End", &root.transform());
    nearEnd.transform().setPosition(kZiplineNear);
    SceneObject& farEnd = SceneObject::create("Zipline Far End", &root.transform());
    farEnd.transform().setPosition(kZiplineFar);
    // The cable: a thin beam from end to end, drawn only.
    SceneObject& cable = SceneObject::create("Zipline Cable", &root.transform());
    const Vector3 along = kZiplineFar - kZiplineNear;
    cable.transform().setPosition((kZiplineNear + kZiplineFar) * 0.5f + Vector3(0, 0.1f, 0));
    cable.transform().setRotation(engine::Quaternion::lookRotation(along));
    giveBoxLook(cable, Vector3(0.05f, 0.05f, along.magnitude()));
    solid(root, "Zipline Far Post", kZiplineFar + Vector3(-1.2f, -0.75f, 0),
          Vector3(0.3f, 3, 0.3f));

    auto& line = o.addComponent<zipline>();
    // Over 20.8 m of cable this makes a ride of 2.6 s, which the wait in platformsAreaSteps has to
    // cover; at minSpeed it would be 5.2 s.
    line.speed = 8;
    line.minSpeed = 4;
    line.maxSpeed = 14;
    line.initialPosition = &nearEnd.transform();
    line.finalPosition = &farEnd.transform();
    line.movingTransform = &handle.transform();
    auto& adapter = o.addComponent<electronicDevice>();
    adapter.useMoveCameraToDevice = true;  // each use switches the ride on or off
    adapter.sendCurrentPlayerOnEvent = true;
    adapter.setCurrentPlayerEvent.addPersistentListener(line, &zipline::setCurrentPlayer);
    adapter.functionToUseDevice.addPersistentListener(line, &zipline::activateZipLine);
    platforms().line = &line;
}

// The target is 12.6 m away, back toward the east. The pilot's line from (-38, 16) to the target
// crosses x -36 at z 16.6, inside the pad's z 15 to 17, so moving the pad or the target means
// checking that walk too.
void buildJumpPad(SceneObject& root) {
    SceneObject& o = trigger(root, "Jump Pad", kJumpPad, Vector3(2, 1, 2));
    SceneObject& target = SceneObject::create("Jump Pad Target", &root.transform());
    target.transform().setPosition(kJumpTarget);
    SceneObject& mark = SceneObject::create("Jump Pad Target Mark", &target.transform());
    mark.transform().setPosition(kJumpTarget + Vector3(0, 0.01f, 0));
    giveBoxLook(mark, Vector3(1.2f, 0.02f, 1.2f));
    auto& pad = o.addComponent<jumpPlatform>();
    pad.useWithPlayer = true;
    pad.useParableLaunch = true;
    pad.targetPosition = &target.transform();
    pad.jumpForce = 1;
    platforms().jumpPad = &pad;
}

// Presses the use key at the zipline, and reports what the pads, the bridge and the line do.
class PlatformsAreaDriver : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<usingDevicesSystem> devices;
    engine::Ref<playerController> motor;

    AreaSetOutByHand byHand;
    // The driver sits on the player and not under the area's root, so it keeps updating while the
    // area is off and can switch it on. When byHand.played() answers true, the window, the key
    // press and the notes below are all skipped.
    void update() override {
        if (byHand.played([&] {
                if (SceneObject* area = platforms().root.get()) area->setActive(true);
            }))
            return;
        const float now = levelTime();
        if (SceneObject* area = platforms().root.get()) {
            const bool inWindow = now >= kPlatformsStart && now <= kPlatformsEnd;
            if (area->activeSelf() != inWindow) area->setActive(inWindow);
        }
        if (now < kPlatformsStart || now > kPlatformsEnd) return;
        engine::InputSystem* input = engine::InputSystem::current();
        // Lets go of the key pressed in an earlier update, so that a press lasts from one update
        // to the next. It stands before the press below, which needs keyDown to be false.
        if (keyDown && input) {
            AreaDriver::hands().releaseKey(engine::KeyCode::E);
            keyDown = false;
        }
        const Vector3 at = transform().position();
        PlatformsDevices& d = platforms();

        // The height is what decides: a player on the ground against the tower's east face, at x
        // -13.6, passes the other two tests.
        if (!teleported && at.y > 3.5f && std::abs(at.x - kPadB.x) < 1.5f &&
            std::abs(at.z - kPadB.z) < 1.5f) {
            teleported = true;
            note("the teleporter sends the player onto the tower");
        }
        if (fallingPlatform* bridge = d.bridge.get()) {
            if (!bridgeFell && bridge->platformFallen) {
                bridgeFell = true;
                note("the falling bridge drops");
            }
            // platformFallen alone does not mean the bridge is home; it counts as back when
            // movePlatformToPosition is down as well.
            if (bridgeFell && !bridgeBack && !bridge->platformFallen &&
                !bridge->movePlatformToPosition) {
                bridgeBack = true;
                note("the falling bridge is back in place");
            }
        }
        if (zipline* line = d.line.get()) {
            // The name compared is that of the object made in buildZipline, not the prompt's
            // deviceName, so renaming that object stops the press. The distance test makes him
            // reach the stand first, even if the device is offered earlier.
            if (!pressed && !keyDown && input && selected() == "Zipline" &&
                flatDistance(at, kZiplineStand) < 0.8f) {
                pressed = true;
                note("press E at the Zipline");
                AreaDriver::hands().pressKey(engine::KeyCode::E);
                keyDown = true;
            }
            if (!riding && line->usingZipline) {
                riding = true;
                note("the zipline carries the player");
            }
            if (riding && !landed && !line->usingZipline) {
                landed = true;
                note(format("the zipline lets go at the far end, x %.1f", at.x));
            }
        }
        // The pad's trigger is 1 m high, so this asks that he is above it while the pad still
        // lists him. Asking for landed keeps the notes in the order of the course.
        if (jumpPlatform* pad = d.jumpPad.get();
            pad && !launched && landed && pad->isListed(&sceneObject()) && at.y > 1) {
            launched = true;
            note("the jump pad throws the player toward its target");
        }
        if (launched && !touchedDown && at.y < 0.2f && motor && motor->playerOnGround) {
            touchedDown = true;
            note(format("the player lands %.1f m from the pad's target",
                        flatDistance(at, kJumpTarget)));
        }
        // Waits for the landing because the way out also begins at the strip. The limits take in
        // the walk's last point, (-4, -2.5).
        if (!backOnStrip && touchedDown && at.z < -1 && at.x > -6 && at.x < 16) {
            backOnStrip = true;
            note("back on the strip");
        }
    }

  private:
    bool keyDown = false;
    // Each flag goes from false to true once and nothing here sets it back, so an event gives one
    // journal line.
    bool teleported = false, bridgeFell = false, bridgeBack = false, pressed = false;
    bool riding = false, landed = false, launched = false, touchedDown = false;
    bool backOnStrip = false;

    static float flatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    std::string selected() {
        usingDevicesSystem* u = devices.get();
        SceneObject* o = u ? u->getCurrentDeviceToUse() : nullptr;
        return o ? o->name() : std::string();
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "platforms: " + what);
    }
};

}  // namespace

void buildPlatformsArea(std::vector<std::string>& journal) {
    platforms() = {};
    SceneObject& area = SceneObject::create("Platforms Area");
    platforms().root = &area;
    buildTeleporter(area);
    buildTowerAndBridge(area);
    buildZipline(area);
    buildJumpPad(area);
    // Switched off until the window opens: the strip is a way between the level's areas.
    area.setActive(false);
    journal.push_back(
        "Platforms area built: teleporter pads, tower with a falling bridge, zipline, jump pad");
}

// The devices system and the controller must already be on the player, since they are looked up
// once, here. The journal is kept by pointer and has to outlive the driver.
void addPlatformsAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto& driver = player.addComponent<PlatformsAreaDriver>();
    driver.journal = &journal;
    driver.devices = player.getComponent<usingDevicesSystem>();
    driver.motor = player.getComponent<playerController>();
}

std::vector<DemoPilot::Step> platformsAreaSteps() {
    using S = DemoPilot;
    // The tenths put the steps in order and are not the moments at which walks end: several metres
    // cannot be covered between 10.0 and 10.1 s. The second group starts at 35, which leaves 45 s
    // before the window closes.
    constexpr float t = kPlatformsStart;
    return {
        S::walkToStep(t, "run to the strip's west end", Vector3(-7, 0, -2.5f), true),
        S::walkToStep(t + 0.1f, "run north-west off the strip", Vector3(-9, 0, 3), true),
        S::walkToStep(t + 0.2f, "run north to the teleporter's row", Vector3(-9, 0, 10), true),
        // The pad on the way sends the player onto the tower, over the walk's end point.
        S::walkToStep(t + 0.3f, "run west over the teleport pad", Vector3(kPadB.x, 0, kPadB.z),
                      true),
        // Walked, not run: the zipline stands a metre from the tower's edge.
        S::walkToStep(t + 0.4f, "walk over the bridge to the zipline", kZiplineStand),
        DemoPilot::Step{t + 0.5f, "wait at the zipline", 0, 0, false, false},
        // The ride takes under 3 s; the walk on starts once it is surely over.
        S::walkToStep(t + 25, "walk toward the jump pad", Vector3(-38, 0, 16), true),
        S::walkToStep(t + 25.1f, "run over the jump pad", kJumpTarget, true),
        S::walkToStep(t + 25.2f, "run east along the area's north side", Vector3(-9, 0, 16), true),
        S::walkToStep(t + 25.3f, "run south past the teleporter", Vector3(-9, 0, 3), true),
        S::walkToStep(t + 25.4f, "run back to the strip", Vector3(-4, 0, -2.5f), true),
        DemoPilot::Step{t + 25.5f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
