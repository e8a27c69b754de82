/*
 * Sets out, plays and clears away the special weapons stretch of the demo level: a bow and target,
 * a laser relay, a gravity gun with a crate, and a plasma cutter. A driver component on the player
 * creates the objects on its first active frame, then on each further frame reads the keys,
 * watches for effects and steps a list of actions. The pilot's walking steps are a separate, timed
 * list; the two meet through the player's position, which the actions test, and through flags set
 * by watch and by event listeners. The laser connection is also written to the saves, and after a
 * load it is made again one frame after the objects exist.
 */
#include "content/levels/course/demoSpecialWeapons.h"

#include <algorithm>
#include <functional>
#include <string>

#include "content/levels/areaDriver.h"
#include "content/rigs/bowRig.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/arrowProjectile.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/special/gravityGun.h"
#include "src/combat/special/plasmaCutterSystem.h"
#include "src/combat/special/weaponLaser.h"
#include "src/devices/props/laserConnector.h"
#include "src/devices/props/laserDevice.h"
#include "src/devices/props/laserReceiver.h"

namespace content {

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Where the pilot stands for each station, and the stations themselves. The west of the ground
// from x -45 to -22 is a radiation zone: the stations lie west of it, and the pilot comes round
// its south edge.
const Vector3 kBowSpot(-47, 0, -16), kTargetFront(-47, 0, -7.5f), kLaserSpot(-46.5f, 0, -9.5f),
    kGunSpot(-48.8f, 0, -15);
// These are box centres, not floor points: the crate's 0.5 puts its 1 m cube on the ground. The
// emitter shares x -46.5 with kLaserSpot, so its beam along +z from z -13.5 meets the pilot 4 m
// on, at z -9.5. Move one of the pair and the other has to follow, or the beam misses him.
const Vector3 kTarget(-47, 1.2f, -6), kEmitter(-46.5f, 1.1f, -13.5f),
    kReceiver(-49.4f, 1.3f, -9.5f), kCrate(-48.8f, 0.5f, -19);
// The key names in planActions' texts ("press F3" and so on) are plain strings, so binding a tool
// to another key means changing its text as well.
constexpr KeyCode kBowKey = kToolBowKey, kAimKey = kToolBowAimKey, kFireKey = kToolBowFireKey,
                  kLaserKey = kToolLaserKey, kGrabKey = kToolGrabKey, kThrowKey = kToolThrowKey,
                  kRotorKey = kToolRotorKey;
// A layer index, not a mask. The masks below shift it: 1 << 2 is 4, and ~4 takes in every layer
// except this one.
constexpr int kIgnoreRaycast = 2;

// A lamp that the receiver powers through its message.
class ReceiverLamp : public engine::Behaviour {
  public:
    // Borrowed, not owned. It has to be set before the receiver can send its first message, as
    // setPowered writes straight through it.
    std::vector<std::string>* journal = nullptr;
    void setPowered(bool state) {
        journal->push_back(timeStamp() + "special weapons: the receiver's lamp is " +
                           (state ? "lit" : "dark"));
    }
    // Adds setPowered to the base messages under a text name, which is how the receiver reaches
    // it: the string must equal the receiver's activeFunctionName in setOutArea. The table is
    // static, so it is built on the first call and shared by all lamps.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                      .add("setPowered", &ReceiverLamp::setPowered);
        return &table;
    }
};

// Sits on the player, so transform() is the pilot's body and the tools made by child() move with
// him. The parts are held as Refs and tested before use, since they do not exist before setOutArea
// and are gone after clearAway.
class SpecialWeaponsDriver : public AreaDriver {
  public:
    SpecialWeaponsDriver() : AreaDriver("special weapons", 0.1f) {}

    // What clearAway destroys. An object created for this area has to be added here or it stays in
    // the level after the window; the bow component is not an object of its own and is destroyed
    // separately.
    std::vector<engine::Ref<SceneObject>> setOut;
    engine::Ref<bowSystem> bow;
    engine::Ref<launchTrayectory> preview;
    engine::Ref<SceneObject> bowObject;
    engine::Ref<SceneObject> arrow;
    engine::Ref<weaponLaser> laserBeam;
    engine::Ref<laserDevice> emitter;
    engine::Ref<SceneObject> connectorObject, receiverObject;
    // The connection a load holds: made again on the frame after the area is set out.
    bool connectionToMake = false;
    // Filled one axis at a time by the setters in keepLaserConnection and read in connectAsSaved,
    // so all three values must have arrived before that call.
    Vector3 savedCatchPoint;
    engine::Ref<gravityGun> gun;
    engine::Ref<SceneObject> gunSight;
    engine::Ref<SceneObject> laserSight;
    engine::Ref<engine::Rigidbody> crate;
    engine::Ref<plasmaCutterSystem> cutter;
    // The hold time of the last throw, stored for the text that the drop listener writes.
    float lastCharge = 0;
    bool laserAiming = false;
    Vector3 lastPosition;
    // One-way flags: nothing here sets them back to false. They let watch and the arrow's listener
    // report each event once, and some of them are what the actions wait for.
    bool arrowStuck = false, laserHandedOver = false, crateLifted = false, crateThrown = false,
         crateLanded = false, rotorReported = false;

    // The body has not moved since the last frame.
    bool standsStill() const {
        // The limit is a distance per frame, not a speed: at 60 frames a second, 2 mm lets through
        // a drift of just under 0.12 m/s.
        return (transform().position() - lastPosition).magnitude() < 0.002f;
    }

    void update() override {
        // Comes before the window test, so it is also called on frames outside the window; when it
        // returns false the whole frame is skipped.
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Played by hand the area is set out from the level's start and stays for the player.
        if (!AreaDriver::playedByHand() &&
            (now < kSpecialWeaponsStart || now >= kSpecialWeaponsEnd + 1))
            return;
        if (!started) {
            started = true;
            startActions(now);
            setOutArea();
        } else if (connectionToMake) {
            // Lowered before the call, so the connection is tried once, even if connectAsSaved
            // finds a part missing and returns early.
            connectionToMake = false;
            connectAsSaved();
        }
        // Clearing is due from half a second before the window's end, while the test above lets
        // update run until a second after it. That leaves 1.5 s for a frame to land here, so a
        // slow frame does not leave the area standing.
        if (!AreaDriver::playedByHand() && !cleared && now >= kSpecialWeaponsEnd - 0.5f)
            clearAway();
        if (cleared) return;
        readKeys();
        watch();
        const Vector3 here = transform().position();
        stepActions(now);
        // Stored only after stepActions: the actions call standsStill, which would otherwise
        // compare the position with itself and find the body at rest on every frame.
        lastPosition = here;
    }

  private:
    bool started = false, cleared = false;

    // The tools' key wiring, as the input table would bind it.
    void readKeys() {
        using engine::Input;
        if (bowSystem* b = bow.get()) readBowKeys(*b, kBowKey, kAimKey, kFireKey);
        if (weaponLaser* l = laserBeam.get(); l && Input::getKeyDown(kLaserKey))
            l->setWeaponLaserState(!l->weaponLaserEnabled);
        if (gravityGun* g = gun.get()) {
            if (Input::getKeyDown(kGrabKey)) g->inputGrabObject();
            if (Input::getKey(kThrowKey)) g->inputHoldToLaunchObject();
            if (Input::getKeyUp(kThrowKey)) {
                // Copied before the release, because the drop listener prints lastCharge and may
                // already run inside the next call.
                lastCharge = g->holdTimer;
                g->inputReleaseToLaunchObject();
            }
        }
        if (plasmaCutterSystem* c = cutter.get(); c && Input::getKeyDown(kRotorKey))
            c->changeRotorRotation();
    }

    // The mouse holds the view on the receiver (the body may still turn under it): the view
    // looks from just beside the body on the receiver's side.
    void aimLaserSight() {
        // Places the sight in world space, although it is a child of the player, so a turn of the
        // body moves it until the next call. With the body at kLaserSpot the flat direction to the
        // receiver is (-1, 0, 0): the sight goes to (-47, 1.3, -9.5) and looks level, as the
        // receiver is 1.3 m up too.
        SceneObject* sight = laserSight.get();
        if (!sight) return;
        const Vector3 body = transform().position() + Vector3(0, 1.3f, 0);
        Vector3 to = kReceiver - body;
        // Flattened before normalizing, so the 0.5 m step away from the body stays horizontal
        // whatever the receiver's height.
        to.y = 0;
        to = to.normalized();
        sight->transform().setPosition(body + to * 0.5f);
        sight->transform().setRotation(
            engine::Quaternion::lookRotation(kReceiver - sight->transform().position()));
    }

    // What the journal reports of the tools' effects.
    void watch() {
        if (laserAiming) aimLaserSight();
        // Done once per run. The action at the laser spot returns false until laserHandedOver is
        // set, so the aiming and the F7 press depend on this step.
        if (emitter && laserBeam && !laserHandedOver && emitter->playerDetected) {
            // The beam rests on the player: the weapon laser holds it from here on.
            laserHandedOver = true;
            laserBeam->setLaserInfo(static_cast<int>(emitter->lasertype), &emitter->sceneObject(),
                                    emitter->hitPointPosition);
            note("the emitter's beam falls on the player; the weapon laser holds it");
        }
        if (engine::Rigidbody* body = crate.get()) {
            const float y = body->position().y;
            // At rest the crate's centre is at y 0.5, so 1.0 means it has risen half a metre; a
            // crate just grabbed and still low is not reported.
            if (!crateLifted && gun && gun->isCarryingObject() && y > 1.0f) {
                crateLifted = true;
                note(format("the gravity gun holds the crate %.1f m up", y));
            }
            // Slow alone is not enough: a crate thrown upward can be nearly still at the top of
            // its flight, so it must also be below 1 m. crateThrown keeps the crate's first rest
            // on the ground from counting as a landing.
            if (crateThrown && !crateLanded && body->velocity().magnitude() < 0.05f && y < 1.0f) {
                crateLanded = true;
                note(format("the crate lands at z %.1f", body->position().z));
            }
        }
        // Asks for both states, turned by the key and no longer turning, so the angle reported is
        // where the rotor stopped and not one on the way.
        if (plasmaCutterSystem* c = cutter.get();
            c && !rotorReported && c->rotationToggleState && !c->rotating) {
            rotorReported = true;
            float z = c->mainRotor->localEulerAngles().z;
            note(format("the plasma cutter's rotor stands at %.0f degrees", z));
        }
    }

    void fireArrow() {
        launchTrayectory* arc = preview.get();
        SceneObject* from = bowObject.get();
        if (!arc || !from) return;
        // Without a hit the preview has no rayPoint of this shot to aim at, so no arrow is made
        // and arrowStuck stays false.
        if (!arc->rayColliding) {
            note("the arc has no end point: no arrow");
            return;
        }
        SceneObject& o = SceneObject::create("Arrow");
        // The arrow's own impact mask below leaves this layer out, so its ray cannot hit the arrow
        // itself or an earlier one; the laser and gravity gun masks pass over arrows as well.
        o.setLayer(kIgnoreRaycast);
        const Vector3 start = from->transform().position();
        const Vector3 end = arc->rayPoint;
        // The launch speed of aimed shots (a second of flight per 20 m), with half a physics
        // step of gravity more upward speed so the stepped flight follows the parabola.
        const float g = engine::Physics::gravity().magnitude();
        // The lower bound keeps the divisions below away from zero when the arc ends right at the
        // bow. It takes effect for shots under 1 m, as 1 / 20 is 0.05.
        const float t = std::max(0.05f, Vector3::distance(start, end) / 20);
        const Vector3 d = end - start;
        // For a level shot of 10 m with gravity 9.81, t is 0.5: 20 m/s forward, and 0.5 * 0.5 *
        // 9.81 + 0.0981, about 2.55 m/s, upward. The last term is half of a 0.02 s step, so a
        // different physics step needs a different factor.
        const Vector3 velocity(d.x / t, d.y / t + t * 0.5f * g + 0.01f * g, d.z / t);
        o.transform().setPosition(start);
        o.transform().setRotation(engine::Quaternion::lookRotation(velocity));
        auto& body = o.addComponent<engine::Rigidbody>();
        o.addComponent<engine::SphereCollider>(0.02f).setIsTrigger(true);
        SceneObject& mesh = SceneObject::create("Arrow Mesh", &o.transform());
        giveBoxLook(mesh, Vector3(0.04f, 0.04f, 0.7f));
        auto& p = o.addComponent<projectileSystem>();
        auto& a = o.addComponent<arrowProjectile>();
        p.sendObjectDetectedOnImpactEvent = true;
        p.useEventOnImpact = true;
        // The reference to the arrow's component is good for as long as the event is, since both
        // sit on the same object. The height is read after checkObjectDetected, so it is the place
        // where that call left the arrow.
        p.objectDetectedOnImpactEvent.addListener([this, &a](SceneObject* hit) {
            a.checkObjectDetected(hit);
            if (!arrowStuck && hit) {
                arrowStuck = true;
                const Vector3 at = a.transform().position();
                note("the arrow sticks in the " + hit->name() + format(" at height %.1f", at.y));
            }
        });
        projectileInfo info;
        info.projectileDamage = 5;
        info.projectileSpeed = velocity.magnitude();
        info.launchProjectile = true;
        info.useGravityOnLaunch = true;
        info.useRaycastCheckingOnRigidbody = true;
        info.targetToDamageLayer.value = ~(1 << kIgnoreRaycast);
        info.owner = &sceneObject();
        p.checkToResetProjectile();
        p.setProjectileInfo(info);
        p.initializeProjectile();
        // Gravity and velocity are set after initializeProjectile, so the flight starts with the
        // velocity worked out above, whatever the setup did to the body.
        body.setUseGravity(true);
        body.setVelocity(velocity);
        arrow = &o;
        setOut.push_back(&o);
        note(format("the arrow flies toward the arc's end %.1f m away",
                    Vector3::distance(start, end)));
    }

    // Makes an object at a local offset with no turn of its own; a null parent means the player.
    // It is listed in setOut because the player outlives the area and would otherwise keep the
    // tools.
    SceneObject& child(const char* name, Vector3 local, SceneObject* parent = nullptr) {
        SceneObject& o = SceneObject::create(name, &(parent ? *parent : sceneObject()).transform());
        o.transform().setLocalPosition(local);
        o.transform().setLocalRotation(engine::Quaternion::identity());
        setOut.push_back(&o);
        return o;
    }

    void setOutArea() {
        note("the special weapons are set out");
        // The bow station: a target with health, and the bow in the player's hand. The sights
        // of the tools sit just before the body, so their rays start outside its collider.
        SceneObject& target = box("Bow Target", kTarget, Vector3(3.4f, 2, 0.3f));
        health& h = target.addComponent<health>();
        h.impactDecalIndex = -1;
        // Taken at face value, 5 damage an arrow needs 200 hits to use this up, so the target
        // outlasts the demo's single shot.
        h.healthAmount = h.maxHealthAmount = 1000;
        makeHealthPersistent(h, target.name());
        setOut.push_back(&target);

        // The second callback is the one way into fireArrow: the F6 action only presses the key,
        // and the shot comes back through the rig.
        const BowRig rig = handOverBow(
            sceneObject(), 1.6f, setOut, [this](const std::string& line) { note(line); },
            [this] { fireArrow(); });
        bowObject = rig.bowObject;
        preview = rig.preview;
        bow = rig.bow;

        // The laser station: an emitter shining north onto the player, its connector, a receiver.
        SceneObject& emitterObject = box("Laser Emitter", kEmitter, Vector3(0.3f, 0.3f, 0.3f));
        emitterObject.transform().setRotation(engine::Quaternion::lookRotation(Vector3(0, 0, 1)));
        auto& emitterLine = emitterObject.addComponent<engine::LineRenderer>();
        emitterLine.startWidth = emitterLine.endWidth = 0.05f;
        auto& device = emitterObject.addComponent<laserDevice>();
        device.layer.value = ~(1 << kIgnoreRaycast);
        setOut.push_back(&emitterObject);
        emitter = &device;
        SceneObject& connectorObject = SceneObject::create("Laser Connector");
        connectorObject.addComponent<engine::LineRenderer>();
        // The connector's beam starts where the player caught the emitter's: it passes through
        // the player, so its layers leave his out.
        connectorObject.addComponent<laserConnector>().layer.value =
            ~((1 << kIgnoreRaycast) | (1 << engine::LayerMask::nameToLayer("Player")));
        // Starts inactive because keepLaserConnection reads an active connector as part of
        // "connected"; left on, it would blur that test.
        connectorObject.setActive(false);
        setOut.push_back(&connectorObject);
        device.laserConnector = &connectorObject;
        SceneObject& receiverObject = box("Laser Receiver", kReceiver, Vector3(1, 1, 1));
        auto& receiver = receiverObject.addComponent<laserReceiver>();
        receiver.colorNeeded = engine::Color(0, 0, 0, 0);
        SceneObject& lamp = SceneObject::create("Receiver Lamp");
        lamp.addComponent<ReceiverLamp>().journal = journal;
        receiver.objectToConnect = &lamp;
        receiver.activeFunctionName = "setPowered";
        setOut.push_back(&receiverObject);
        setOut.push_back(&lamp);
        SceneObject& laserObject = child("Weapon Laser", Vector3(0.25f, 1.3f, 0.3f));
        laserObject.addComponent<engine::LineRenderer>();
        auto& beamLaser = laserObject.addComponent<weaponLaser>();
        beamLaser.layer.value = ~(1 << kIgnoreRaycast);
        SceneObject& laserSight = child("Laser Sight", Vector3(0, 1.3f, 0.5f));
        beamLaser.mainCameraTransform = &laserSight.transform();
        // The locals laserSight, connectorObject and receiverObject hide the members of the same
        // names, so the members have to be set through this->.
        this->laserSight = &laserSight;
        laserBeam = &beamLaser;
        this->connectorObject = &connectorObject;
        this->receiverObject = &receiverObject;
        // Placed after the emitter and connector references are set, since the values registered
        // here are read through them.
        keepLaserConnection(receiverObject);

        // The gravity gun's crate, and the gun with its sight.
        SceneObject& crateObject = box("Gravity Crate", kCrate, Vector3(1, 1, 1));
        // Has to match an entry of ableToGrabTags below, or the gun does not count the crate among
        // the things it may grab.
        crateObject.setTag("box");
        auto& crateBody = crateObject.addComponent<engine::Rigidbody>();
        crateBody.setMass(2);
        crate = &crateBody;
        // Where the gun threw it, a save keeps.
        makeLooseObjectPersistent(crateObject, crateObject.name());
        setOut.push_back(&crateObject);
        SceneObject& gunObject = child("Gravity Gun", Vector3(0.3f, 1.2f, 0.3f));
        auto& g = gunObject.addComponent<gravityGun>();
        // Held low, level with the crate on the ground.
        SceneObject& sightObject = child("Gun Sight", Vector3(0, 0.5f, 0.5f));
        g.mainCameraTransform = &sightObject.transform();
        gunSight = &sightObject;
        g.ableToGrabTags = {"box"};
        g.layer.value = ~(1 << kIgnoreRaycast);
        g.useThrowObjectsLayer = false;
        // Together with the later look up of 20 degrees this decides whether the lift is reported:
        // from a sight 0.5 m above the ground, 2 m along the view ends at 0.5 + 2 * sin 20, about
        // 1.18 m, over the 1 m that watch asks for.
        g.holdDistance = 2;
        g.useEventOnObjectGrabbedDropped = true;
        g.eventOnObjectDropped.addListener([this] {
            crateThrown = true;
            note(format("the crate is thrown with a charge of %.0f",
                        static_cast<double>(lastCharge)));
        });
        g.setWeaponActiveState(true);
        gun = &g;

        // The plasma cutter, with a rotor that turns to 90 degrees.
        SceneObject& cutterObject = child("Plasma Cutter", Vector3(-0.3f, 1.1f, 0.3f));
        giveBoxLook(cutterObject, Vector3(0.1f, 0.1f, 0.4f));
        SceneObject& rotor = child("Plasma Rotor", Vector3(0, 0, 0.25f), &cutterObject);
        giveBoxLook(rotor, Vector3(0.3f, 0.04f, 0.04f));
        auto& c = cutterObject.addComponent<plasmaCutterSystem>();
        // The rotor is a child of the cutter, so the local z angle that watch reports is measured
        // against the cutter and not changed by the way the player faces.
        c.mainRotor = &rotor.transform();
        c.useFixedVerticalHorizontalRotations = true;
        c.rotationSpeed = 3;
        cutter = &c;
    }

    // Whether the emitter's beam is carried on to the receiver, and from where the player
    // caught it, kept on the receiver through the saves.
    void keepLaserConnection(SceneObject& receiverObject) {
        // The functions below are handed to the save code and may be called when the driver is
        // gone, so they hold a Ref and test it instead of capturing this.
        engine::Ref<SpecialWeaponsDriver> self(this);
        auto connected = [self] {
            return self && self->emitter && self->emitter->assigned && self->connectorObject &&
                   self->connectorObject->activeSelf();
        };
        // The connector's own position serves as the catch point. With no driver or connector the
        // value is 0 on each axis, and connected is then false as well.
        auto catchPoint = [self](int axis) {
            const SceneObject* c = self ? self->connectorObject.get() : nullptr;
            const Vector3 at = c ? c->transform().position() : Vector3::zero();
            return axis == 0 ? at.x : axis == 1 ? at.y : at.z;
        };
        std::vector<LevelElementStat> stats;
        // Loading only records the wish; update makes the connection later, when the catch point's
        // three values are in too.
        stats.push_back(yesNoStat("Connected", connected, [self](bool on) {
            if (self) self->connectionToMake = on;
        }));
        const char* const axes[3] = {"Catch X", "Catch Y", "Catch Z"};
        for (int axis = 0; axis < 3; ++axis)
            stats.push_back(amountStat(
                axes[axis], [catchPoint, axis] { return catchPoint(axis); },
                [self, axis](float value) {
                    if (!self) return;
                    Vector3& at = self->savedCatchPoint;
                    (axis == 0 ? at.x : axis == 1 ? at.y : at.z) = value;
                }));
        makeLevelObjectPersistent(receiverObject, "laser connection", std::move(stats));
    }

    // The connection made again as the beam makes it: the weapon laser takes the emitter's
    // beam caught where the save found it and hands it on to the receiver, which powers its
    // lamp; the emitter's beam ends short of the catch point.
    void connectAsSaved() {
        laserDevice* device = emitter.get();
        weaponLaser* beam = laserBeam.get();
        SceneObject* target = receiverObject.get();
        // An emitter that is already assigned is left alone, so a live connection is not made a
        // second time.
        if (!device || !beam || !target || device->assigned) return;
        // Shortens the emitter's beam to the catch point: caught at z -9.75 straight ahead of the
        // emitter at z -13.5, it is 3.75 m long.
        device->hitDistance = Vector3::distance(device->transform().position(), savedCatchPoint);
        beam->setLaserInfo(static_cast<int>(device->lasertype), &device->sceneObject(),
                           savedCatchPoint);
        beam->connectLasers(target);
        // Keeps watch from handing the beam over again with the live hit point, which would
        // replace the saved one.
        laserHandedOver = true;
    }

    void clearAway() {
        cleared = true;
        if (bow) engine::Object::destroy(*bow);
        // An entry can be gone already: the arrow is destroyed when the pilot picks it up. Hence
        // the test of each Ref before destroying.
        for (auto& o : setOut)
            if (SceneObject* s = o.get()) engine::Object::destroy(*s);
        setOut.clear();
        note("the special weapons are taken away");
    }

  public:
    // Only stores the functions; none of them runs here, so it may be called before the objects
    // exist. The order carries meaning: an entry returns false while the pilot has not arrived or
    // an earlier effect is not there yet, and later entries build on what it did.
    void planActions() {
        actions = {
            {0.2f,
             [this] {
                 if (!standsAt(kBowSpot)) return false;
                 note("stands before the bow target");
                 return true;
             }},
            {0.3f, [this] { return tapFor(kBowKey, "press F3: draw the bow", 1); }},
            {0.5f, [this] { return tapFor(kAimKey, "hold F4: aim the bow", 150); }},
            {1.9f, [this] { return tapFor(kFireKey, "press F6: shoot", 1); }},
            {1.0f,
             [this] {
                 // Set by the impact listener in fireArrow, so the bow is not put away while the
                 // arrow is still in the air.
                 if (!arrowStuck) return false;
                 return tapFor(kBowKey, "press F3: put the bow away", 1);
             }},
            {0.3f,
             [this] {
                 if (!standsAt(kTargetFront)) return false;
                 if (SceneObject* a = arrow.get()) engine::Object::destroy(*a);
                 note("the arrow is picked up again from the target");
                 return true;
             }},
            {0.2f,
             [this] {
                 // The beam's catch point is where the body stands: it must have come to rest.
                 if (!standsAt(kLaserSpot, 0.35f) || !standsStill() || !laserHandedOver)
                     return false;
                 return true;
             }},
            {0.3f,
             [this] {
                 // The mouse turns the view onto the receiver.
                 laserAiming = true;
                 // Called directly because watch has already run in this frame; waiting for it
                 // would leave the sight in its old direction until the next one.
                 aimLaserSight();
                 note("the mouse aims at the laser receiver");
                 return true;
             }},
            {0.2f, [this] { return tapFor(kLaserKey, "press F7: the weapon laser on", 1); }},
            {1.2f,
             [this] {
                 // From here the sight is no longer corrected and turns with the body again.
                 laserAiming = false;
                 note(std::string("the emitter's beam is ") + (emitter && emitter->assigned
                                                                   ? "carried on by its connector"
                                                                   : "not connected"));
                 return true;
             }},
            {0.2f,
             [this] {
                 if (!standsAt(kGunSpot)) return false;
                 note("stands before the crate");
                 return true;
             }},
            {0.3f,
             [this] { return tapFor(kGrabKey, "press F10: the gravity gun grabs the crate", 1); }},
            {1.0f,
             [this] {
                 // The mouse moves up: the view, and the crate with it, rise.
                 if (SceneObject* s = gunSight.get())
                     s->transform().setLocalRotation(engine::Quaternion::euler(-20, 0, 0));
                 note("the mouse looks up");
                 return true;
             }},
            {1.0f,
             [this] { return tapFor(kThrowKey, "hold F11 and let go: throw the crate", 14); }},
            {1.5f,
             [this] { return tapFor(kRotorKey, "press F12: turn the plasma cutter's rotor", 1); }},
        };
    }
};

}  // namespace

// Creates no objects: it writes one journal line, and setOutArea does the building when the driver
// first becomes active.
void buildSpecialWeaponsArea(std::vector<std::string>& journal) {
    journal.push_back("Special weapons built: set out as its window opens");
}

// The journal is set before the component's first update, which writes to it and passes it on to
// the receiver's lamp.
void addSpecialWeaponsDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto& driver = player.addComponent<SpecialWeaponsDriver>();
    driver.journal = &journal;
    driver.planActions();
}

std::vector<DemoPilot::Step> specialWeaponsAreaSteps() {
    // Nearly all times count from the window's start and move with it. The last step hangs on the
    // window's end instead, so the window must stay longer than about 29.6 s for it to come last.
    const float t = kSpecialWeaponsStart;
    // The way round the radiation zone's south-east corner, both ways.
    const Vector3 southOfTunnel(-3, 0, -5.5f), zoneCorner(-21.5f, 0, -21.3f),
        southWest(-47, 0, -20.8f);
    // Gaps of 0.1 s give the order of the way points, not the time to reach them: the second leg
    // alone is about 24 m. The actions therefore test where the pilot stands instead of trusting
    // the clock.
    return {
        DemoPilot::walkToStep(t, "run south of the tunnel", southOfTunnel, true, 0.8f),
        DemoPilot::walkToStep(t + 0.1f, "run to the radiation zone's south-east corner", zoneCorner,
                              true, 0.8f),
        DemoPilot::walkToStep(t + 0.2f, "run west along its south edge", southWest, true, 0.8f),
        DemoPilot::walkToStep(t + 0.3f, "face the bow target", kBowSpot, true),
        DemoPilot::walkToStep(t + 19.5f, "run to the target for the arrow", kTargetFront, true),
        DemoPilot::walkToStep(t + 22, "walk into the emitter's beam", Vector3(-46, 0, -9.5f)),
        DemoPilot::walkToStep(t + 22.1f, "face the laser receiver", kLaserSpot),
        DemoPilot::walkToStep(t + 26.5f, "run to the crate", Vector3(-48.8f, 0, -14), true),
        DemoPilot::walkToStep(t + 26.6f, "face the crate", kGunSpot),
        // Back round the zone to the strip, the crate held and thrown and the rotor turned on
        // the way.
        DemoPilot::walkToStep(t + 29, "run back to the zone's south edge", southWest, true, 0.8f),
        DemoPilot::walkToStep(t + 29.1f, "run east to its south-east corner", zoneCorner, true,
                              0.8f),
        DemoPilot::walkToStep(t + 29.2f, "run north-east to the tunnel", southOfTunnel, true, 0.8f),
        DemoPilot::walkToStep(t + 29.3f, "run onto the strip", Vector3(-3, 0, -2.5f), true, 0.5f),
        DemoPilot::Step{kSpecialWeaponsEnd - 0.3f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
