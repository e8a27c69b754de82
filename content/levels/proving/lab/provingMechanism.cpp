/*
 * Builds two contraptions, a bolt on a rail that drives a flywheel and a gear lock that opens a
 * hatch, then gives the player a grab key and a pilot that works both. The build half wires
 * components together through events and leaves references to them in one shared MechanismParts.
 * The play half only reads that set, so buildMechanismStation has to run before the station's
 * steps do. The pilot never drives the parts directly: it walks, looks and presses the key, and
 * waits until the parts' own state shows the result.
 */
#include "content/levels/proving/lab/provingMechanism.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/messageTable.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/grab/grabObjects.h"
#include "src/core/physics/mechanismPart.h"
#include "src/core/physics/putGear.h"
#include "src/core/physics/railMechanism.h"
#include "src/core/physics/rotatoryGear.h"
#include "src/devices/electronicDevice.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kStation = "mechanism";
// The rail: the bolt slides east along it from x 13 to its final point at x 13.8.
const Vector3 kBolt(13, 1.3f, 26.2f);
// The pilot's spot for the bolt shares its x and lies 1.8 m south of it, so he faces it squarely,
// looking north.
const Vector3 kBoltStand(13, 0, 24.4f);
// The gear's table and the gear lock, its socket facing south.
const Vector3 kGear(15.5f, 0.95f, 21.9f);
// This spot is north of the table, so the pilot looks south at the gear and then turns round for
// the lock.
const Vector3 kGearStand(15.5f, 0, 23.4f);
// The housing, rotor, hatch, socket and both seats are placed as offsets from this point and move
// with it; kLockStand does not and has to be moved by hand.
const Vector3 kLock(16.5f, 1.3f, 26.4f);
const Vector3 kLockStand(16.5f, 0, 24.4f);
const Vector3 kStrip(11, 0, -2.5f);

// The player's grab by aim: a press takes what the view centres on; with something held, it
// lets go.
class GrabByAim : public engine::Behaviour {
  public:
    // One press does one thing: the early return after a drop keeps the same press from taking the
    // object up again. The aiming state is raised only around the grab call, so it does not stay
    // on between presses.
    void inputGrabByAim() {
        auto* grab = getComponent<grabObjects>();
        if (!grab) return;
        if (grab->isGrabbedObject()) {
            grab->dropObject();
            return;
        }
        grab->setAimingState(true);
        grab->inputGrabObject();
        grab->setAimingState(false);
    }
    // The table is built once, on the first call, and extends Behaviour's own. The name added here
    // must match the one playMechanismStation binds to the key.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputGrabByAim", &GrabByAim::inputGrabByAim);
        return &table;
    }
};

// Every reference is empty until the build functions fill it, which is why readers test each one
// before use.
struct MechanismParts {
    engine::Ref<railMechanism> rail;
    engine::Ref<mechanismPart> flywheel, lock;
    engine::Ref<SceneObject> bolt, gear, hatch, flywheelRotor, lockRotor;
    engine::Ref<putGear> socket;
};
MechanismParts& mechanismParts() {
    static MechanismParts parts;
    return parts;
}

class MechanismStation : public WeaponHandsStation {
  public:
    MechanismStation() : WeaponHandsStation(kStation, kMechanismStart, kMechanismEnd) {}

  private:
    // Works because the station is added to the player's body, the object that also carries
    // grabObjects.
    grabObjects* grab() const { return sceneObject().getComponent<grabObjects>(); }
    std::string held() const {
        grabObjects* g = grab();
        SceneObject* o = g && g->isGrabbedObject() ? g->getGrabbedObject() : nullptr;
        return o ? std::string(o->name()) : std::string("nothing");
    }
    // Compares the rotor's orientation with the unrotated pose rotorOn leaves it in, not its
    // speed: at 0.5 degrees off it reads "stands", at 40 degrees "turns". A rotor given a starting
    // rotation would read "turns" from the outset.
    static const char* turning(const engine::Ref<SceneObject>& rotor) {
        SceneObject* r = rotor.get();
        if (!r) return "?";
        return Quaternion::angle(r->transform().localRotation(), Quaternion::identity()) > 1
                   ? "turns"
                   : "stands";
    }
    // An open hatch is an inactive object, since the lock opens it by deactivating it. A bolt that
    // is gone is printed at x -1. The text is cut at 199 characters, which matters if the wording
    // or the held object's name grows.
    std::string status() const {
        const MechanismParts& p = mechanismParts();
        char text[200];
        std::snprintf(text, sizeof text,
                      "the player holds %s; the bolt at x %.1f%s, the flywheel %s; the gear %s, "
                      "the lock's rotor %s, the hatch %s",
                      held().c_str(),
                      static_cast<double>(p.bolt ? p.bolt->transform().position().x : -1),
                      p.rail && p.rail->activated ? " (home)" : "", turning(p.flywheelRotor),
                      p.socket && p.socket->gear ? "sits in the socket" : "is loose",
                      turning(p.lockRotor), p.hatch && p.hatch->activeSelf() ? "shut" : "open");
        return text;
    }
    // The status is read when the step runs, not when it is queued. Only the pointer `after` is
    // captured, so callers must pass text that lives on, such as a literal.
    void report(const char* after, float wait = 0.5f) {
        actions.push_back({wait, [this, after] {
                               note(std::string(after) + ": " + status());
                               return true;
                           }});
    }
    // Two steps: the first turns the view, the second holds the queue until the view has arrived.
    // Without the second, the key press that follows could act on whatever the view was still
    // passing over.
    void aimAt(Vector3 point) {
        actions.push_back({0, [this, point] {
                               lookAt(point);
                               return true;
                           }});
        actions.push_back({0, [this] { return onTarget(); }});
    }
    void grabByAim(const char* what) {
        actions.push_back({0.3f, [this, what] { return tap(kGrabByAimKey, what); }});
    }
    void begin() override {
        note("the mechanism waits: " + status());
        walk(kStrip, "walk along the strip");
        walk(Vector3(kStrip.x, 0, 18), "walk north between the recharger and the lift");
        walk(Vector3(kBoltStand.x, 0, 20), "walk north past the fuse box");
        walk(kBoltStand, "walk to the bolt's rail");
        aimAt(kBolt);
        grabByAim("press ', take the bolt");
        report("the bolt taken");
        // The view turns east, away from the bolt: the held bolt slides east along its rail.
        aimAt(kBolt + Vector3(2.5f, 0, 0));
        // Holds the view to the east until the rail reports the bolt home; letting go of the view
        // sooner could leave the bolt short of its final point.
        actions.push_back({0, [this] {
                               railMechanism* r = mechanismParts().rail.get();
                               return r && r->activated;
                           }});
        report("the view turned east");
        actions.push_back({0, [this] {
                               stopLooking();
                               return true;
                           }});
        walk(kGearStand, "walk to the gear's table");
        aimAt(kGear);
        grabByAim("press ', take the gear");
        report("the gear taken");
        // The aim is set before the walk, so the view is already on the socket, 0.3 m in front of
        // the lock, while the gear is carried there.
        aimAt(kLock + Vector3(0, 0, -0.3f));
        walk(kLockStand, "carry the gear to the gear lock");
        // The socket switches itself off once it has taken the gear, so a disabled putGear is the
        // sign that the gear is seated.
        actions.push_back({0, [this] {
                               putGear* s = mechanismParts().socket.get();
                               return s && !s->enabled();
                           }});
        report("the gear brought to the socket");
        // The same key drops whatever is held, so this press takes the gear only if seating it has
        // left the hands empty.
        grabByAim("press ', take the seated gear");
        actions.push_back({0, [this] {
                               mechanismPart* m = mechanismParts().lock.get();
                               return m && m->rotatoryGearEngaged;
                           }});
        // The second's wait lets the rotor turn past the 1 degree that status() needs to call it
        // turning.
        actions.push_back({1.0f, [this] {
                               frameKeyMoment(Vector3(14, 2.5f, 22.5f), Vector3(15.5f, 1.2f, 26));
                               note("the seated gear held: " + status());
                               return true;
                           }});
        actions.push_back({0, [this] {
                               stopLooking();
                               return true;
                           }});
        walk(Vector3(kStrip.x, 0, 22), "walk back west");
        walk(Vector3(kStrip.x, 0, 18), "walk back south");
        walkBackToStrip(kStrip);
    }
};

SceneObject& rotorOn(const char* name, Vector3 at, Color colour) {
    SceneObject& rotor = SceneObject::create(name);
    rotor.transform().setPosition(at);
    giveBoxLook(rotor, Vector3(0.7f, 0.12f, 0.7f));
    giveColourLook(rotor, colour, name);
    return rotor;
}

void buildRail(MechanismParts& parts) {
    provingBlock("Bolt Rail", kBolt + Vector3(0.4f, -0.22f, 0), Vector3(1.6f, 0.12f, 0.3f),
                 Color(0.4f, 0.4f, 0.45f, 1));
    // The bolt lies along the rail, its forward axis east: held, it slides along it.
    SceneObject& bolt = SceneObject::create("Rail Bolt");
    // The grab goes by tag: this must be the tag playMechanismStation adds to ableToGrabTags.
    bolt.setTag("box");
    bolt.transform().setPosition(kBolt);
    // Turned east, the 0.7 m side lies along x: the bolt covers x 12.65 to 13.35 at the start and
    // 13.45 to 14.15 at home, within the rail block's 12.6 to 14.2. Its underside, at 1.15, clears
    // the block's top by 0.01.
    bolt.transform().setRotation(Quaternion::lookRotation(Vector3(1, 0, 0)));
    bolt.addComponent<engine::BoxCollider>(Vector3(0.3f, 0.3f, 0.7f));
    giveBoxLook(bolt, Vector3(0.3f, 0.3f, 0.7f));
    giveColourLook(bolt, Color(0.8f, 0.6f, 0.2f, 1), "Rail Bolt");
    // Kinematic, so gravity does not pull the bolt off its rail.
    bolt.addComponent<engine::Rigidbody>().setIsKinematic(true);
    // A save keeps how far along its rail the bolt was slid.
    makeLooseObjectPersistent(bolt, "bolt");
    // The marks are objects of their own, not children of the bolt; as children they would slide
    // along with it and it would never get nearer to them.
    const auto point = [](const char* name, Vector3 at) -> engine::Transform& {
        SceneObject& o = SceneObject::create(name);
        o.transform().setPosition(at);
        return o.transform();
    };
    auto& rail = bolt.addComponent<railMechanism>();
    rail.objectOnRail = &bolt.transform();
    // Along x the marks are: stop 12.5, start 13, final 13.8 and end 13.9.
    rail.initialPositionTransform = &point("Rail Start", kBolt);
    rail.finalPosition = &point("Rail Final", kBolt + Vector3(0.8f, 0, 0));
    rail.positionToMoveOnFinal = &point("Rail End", kBolt + Vector3(0.9f, 0, 0));
    rail.usePositionToMoveOnFinal = true;
    rail.stopPosition = &point("Rail Stop", kBolt + Vector3(-0.5f, 0, 0));
    rail.positionToMoveOnStop = rail.initialPositionTransform;
    rail.displaceRailSpeed = 0.8f;
    parts.rail = &rail;
    parts.bolt = &bolt;

    // The flywheel the bolt sets going once home.
    provingBlock("Flywheel Post", Vector3(13.5f, 0.9f, 27.3f), Vector3(0.2f, 1.8f, 0.2f),
                 Color(0.35f, 0.35f, 0.4f, 1));
    SceneObject& rotor =
        rotorOn("Flywheel", Vector3(13.5f, 1.9f, 27.3f), Color(0.2f, 0.5f, 0.8f, 1));
    SceneObject& wheel = SceneObject::create("Flywheel Drive");
    auto& drive = wheel.addComponent<mechanismPart>();
    drive.mechanimType = 0;
    drive.rotor = &rotor;
    drive.rotateDirection = Vector3(0, 1, 0);
    drive.rotationSpeed = 120;
    // The drive's rotation is not enabled here; this event, with its stored argument true, is what
    // switches it on.
    rail.eventOnMechanismConnected.addPersistentListener(
        drive, &mechanismPart::setEnableRotationState, true);
    parts.flywheel = &drive;
    parts.flywheelRotor = &rotor;
}

void buildGearLock(MechanismParts& parts) {
    provingBlock("Gear Table", Vector3(kGear.x, 0.4f, kGear.z), Vector3(0.8f, 0.8f, 0.6f),
                 Color(0.5f, 0.4f, 0.3f, 1));
    // The gear: a flat wheel standing on its edge, its axis along z.
    SceneObject& gear = SceneObject::create("Brass Gear");
    gear.setTag("box");
    gear.transform().setPosition(kGear);
    gear.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.12f));
    giveBoxLook(gear, Vector3(0.5f, 0.5f, 0.12f));
    giveColourLook(gear, Color(0.85f, 0.65f, 0.25f, 1), "Brass Gear");
    // Left dynamic, unlike the bolt, so the gear can be carried about and dropped; its body is
    // removed when a save seats it again.
    gear.addComponent<engine::Rigidbody>().setMass(1);
    gear.addComponent<rotatoryGear>();
    parts.gear = &gear;

    // The lock: its housing, the socket on its face with the gear's two seats, the rotor on
    // top, and the hatch it opens once the gear engages. Its seat turns the gear a quarter
    // turn off upright: the player turns it the rest of the way.
    provingBlock("Gear Lock Housing", kLock + Vector3(0, -0.3f, 0.35f), Vector3(1.2f, 2, 0.4f),
                 Color(0.3f, 0.32f, 0.36f, 1));
    SceneObject& lockObject = SceneObject::create("Gear Lock");
    lockObject.transform().setPosition(kLock);
    auto& unlock = lockObject.addComponent<electronicDevice>();
    SceneObject& rotor =
        rotorOn("Gear Lock Rotor", kLock + Vector3(0, 0.8f, 0.35f), Color(0.7f, 0.3f, 0.2f, 1));
    auto& lock = lockObject.addComponent<mechanismPart>();
    lock.mechanimType = 1;
    lock.enableRotation = true;
    lock.rotor = &rotor;
    lock.rotateDirection = Vector3(0, 1, 0);
    lock.rotationSpeed = 90;
    lock.gear = &gear;
    SceneObject& hatch =
        provingBlock("Gear Lock Hatch", Vector3(kLock.x + 1.2f, 1, kLock.z + 0.35f),
                     Vector3(1, 2, 0.3f), Color(0.55f, 0.2f, 0.2f, 1));
    unlock.unlockFunctionCall.addPersistentListener(hatch, &SceneObject::setActive, false);

    SceneObject& socketObject = SceneObject::create("Gear Socket");
    socketObject.transform().setPosition(kLock + Vector3(0, 0, -0.6f));
    // The trigger reaches from z 24.7 to 26.9, so the pilot's spot at z 24.4 lies just outside it
    // and the gear held in front of him enters it.
    socketObject.addComponent<engine::BoxCollider>(Vector3(2, 2, 2.2f)).setIsTrigger(true);
    SceneObject& firstSeat = SceneObject::create("Gear Seat Front", &socketObject.transform());
    firstSeat.transform().setPosition(kLock + Vector3(0, 0, -0.2f));
    SceneObject& finalSeat = SceneObject::create("Gear Seat", &socketObject.transform());
    // At z 26.47 the gear's back, 0.06 behind its centre, comes to 26.53, just short of the
    // housing's face at 26.55.
    finalSeat.transform().setPosition(kLock + Vector3(0, 0, 0.07f));
    finalSeat.transform().setRotation(Quaternion::euler(0, 0, 90));
    auto& socket = socketObject.addComponent<putGear>();
    socket.initPos = &firstSeat;
    socket.finalPos = &finalSeat;
    socket.parent = &socketObject;
    socket.eventOnGearPlaced.addPersistentListener(lock, &mechanismPart::setGearActivatedState,
                                                   true);
    parts.lock = &lock;
    parts.lockRotor = &rotor;
    parts.hatch = &hatch;
    parts.socket = &socket;

    // A save keeps the gear seated in its socket and the hatch the lock opened.
    engine::Ref<putGear> socketRef(&socket);
    // The save functions outlive this call, so they hold references that can be tested, not the
    // local variables.
    engine::Ref<SceneObject> gearRef(&gear), hatchRef(&hatch);
    makeLevelObjectPersistent(
        lockObject, "gear lock",
        {yesNoStat(
             "Gear Seated", [socketRef] { return socketRef && socketRef->gear; },
             [socketRef, gearRef](bool seated) {
                 // A save without a seated gear leaves it loose on the table, and a socket already
                 // filled is left alone, so the event is not raised twice.
                 putGear* seat = socketRef.get();
                 SceneObject* wheel = gearRef.get();
                 if (!seated || !seat || !wheel || seat->gear || !seat->parent || !seat->finalPos)
                     return;
                 // Seated as the socket leaves it: fixed to it on its final seat, the lock
                 // told.
                 if (auto* body = wheel->getComponent<engine::Rigidbody>())
                     engine::Object::destroy(body);
                 wheel->transform().setParent(&seat->parent->transform());
                 wheel->transform().setPosition(seat->finalPos->transform().position());
                 wheel->transform().setRotation(seat->finalPos->transform().rotation());
                 // The socket is marked as filled and switched off before the event is raised, so
                 // listeners find it in its finished state.
                 seat->gear = wheel;
                 seat->disposed = true;
                 seat->setEnabled(false);
                 seat->eventOnGearPlaced.invoke();
             }),
         yesNoStat(
             "Hatch Open", [hatchRef] { return hatchRef && !hatchRef->activeSelf(); },
             [hatchRef](bool open) {
                 // Works one way only: the hatch is built shut, so a save with it shut needs
                 // nothing done. It is kept apart from the gear because a gear can be seated and
                 // not yet turned upright.
                 if (open && hatchRef) hatchRef->setActive(false);
             })});
}

}  // namespace

void buildMechanismStation(std::vector<std::string>& journal) {
    MechanismParts& parts = mechanismParts();
    // Clears what an earlier build left, so no step reads parts of a former level.
    parts = {};
    buildRail(parts);
    buildGearLock(parts);
    journal.push_back(
        "proving: the bolt's rail stands at x 13, z 26, the gear's table at x 15 and the gear "
        "lock at x 16");
}

void playMechanismStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* grab = body.getComponent<grabObjects>();
    auto* router = body.getComponent<playerInputManager>();
    // The key needs both the grab and the input manager; without either it is left out, but the
    // station is still added.
    if (grab && router) {
        // The mechanism's parts are tagged as what the grab may take by aim.
        if (std::find(grab->ableToGrabTags.begin(), grab->ableToGrabTags.end(), "box") ==
            grab->ableToGrabTags.end())
            grab->ableToGrabTags.push_back("box");
        auto& hand = body.addComponent<GrabByAim>();
        // Every gamepad button of the level's table has its action: the grab by aim is a key.
        addLevelKeyGroup(*router, "Mechanisms", {{"Grab By Aim", kGrabByAimKey, "Quote"}},
                         {{"Grab By Aim", 0, inputManager::buttonType::getKeyDown}});
        router->bindInputHandler("Mechanisms", "Grab By Aim", hand, "inputGrabByAim");
    }
    // The station keeps a pointer to the player's journal, which must outlive it.
    body.addComponent<MechanismStation>().journal = &player.journal;
}

}  // namespace content
