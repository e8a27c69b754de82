/*
 * Drives a timed show on the level's test track: a motorbike ride with a braked stop, then a car
 * with a roof gun that destroys a parked car, rams the wreck and is mended on a repair pad.
 * buildTestTrackArea creates the floor, vehicles, key bindings and pad and leaves the props
 * switched off; playTestTrackArea must come after it, since it hands the player and pilot to the
 * area object built there. From then on TestTrackArea::update runs a phase machine that writes the
 * player's stick values and presses scripted keys, while DemoPilot steps do the walking between
 * vehicles. Key presses return through the vehicles' routers to TestTrackKeys, which forwards them
 * to the weapon system and the bike's hub.
 */
#include "content/levels/depot/depotTestTrack.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/levels/areaDriver.h"
#include "content/rigs/roofGunRig.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/scenes/vehicleKeys.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/motorbikeTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/particleSystem.h"
#include "engine/render/particleSystemRenderer.h"
#include "engine/render/shader.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputActionManager.h"
#include "src/input/playerInputManager.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/controllers/motorBikeController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The motorbike stands at the track's south-west corner facing north; the gun car faces north
// further up, on the repair pad, the target car 18 m ahead of it facing it.
const Vector3 kBikeAt(54, 0.6f, -2);
// The car shares the pad's x and z, so it starts on the pad, and backing() can return to it by
// watching z alone. The target has the same x, so straight shots and a straight run both meet it.
const Vector3 kGunCarAt(64, 0.8f, 45);
const Vector3 kTargetAt(64, 0.8f, 63);
const Vector3 kPadAt(64, 0.02f, 45);
// Measured on the ground from the pad's centre to the vehicle's origin. The pad is drawn as a 6 by
// 6 square but mends inside a circle: a corner 3 m off on both axes is about 4.2 m away and does
// not count.
constexpr float kPadRadius = 3;
// The bike is stopped north of here.
constexpr float kBikeBrakeZ = 26;
// Both constants are used twice, to bind the actions in buildTestTrackArea and to press the keys
// in the phases, so a change here keeps the two in step.
constexpr KeyCode kFireKey = KeyCode::F1;
constexpr KeyCode kBrakeKey = KeyCode::Keypad2;
// The run back to the strip starts at the latest here, wherever the show is.
constexpr float kRunBack = kTestTrackEnd - 20;

// The area's key handlers, called by the vehicles' routers through the bound actions.
class TestTrackKeys : public engine::Behaviour {
  public:
    // Filled in by buildTestTrackArea. The handlers check the references first, so a key that
    // arrives without its vehicle does nothing.
    engine::Ref<vehicleWeaponSystem> weapons;
    engine::Ref<vehicleHUDManager> bikeHub;
    void fireHeld() {
        if (weapons) weapons->inputHoldOrReleaseShootWeapon(true);
    }
    // The counterpart of fireHeld: the weapon system gets true while the key is down and false on
    // release, so both must be bound for the firing to stop.
    void fireReleased() {
        if (weapons) weapons->inputHoldOrReleaseShootWeapon(false);
    }
    void brakeHeld() {
        if (bikeHub) bikeHub->inputHoldOrReleaseBrake(true);
    }
    void brakeReleased() {
        if (bikeHub) bikeHub->inputHoldOrReleaseBrake(false);
    }
};

// The repair pad: a damaged vehicle standing on it is mended to full health.
class RepairPad : public engine::Behaviour {
  public:
    std::vector<engine::Ref<vehicleHUDManager>> vehicles;
    std::vector<std::string>* journal = nullptr;
    void update() override {
        for (engine::Ref<vehicleHUDManager>& ref : vehicles) {
            vehicleHUDManager* hub = ref.get();
            // The full-health test also keeps the journal quiet: without it, a car waiting on the
            // pad would be mended and logged again on each update.
            if (!hub || hub->vehicleIsDestroyed() || hub->checkIfMaxHealth()) continue;
            Vector3 d = hub->transform().position() - transform().position();
            // Height is dropped because the vehicle's origin sits well above the pad: the gun car
            // is built at y 0.8, the pad at 0.02.
            d.y = 0;
            if (d.magnitude() > kPadRadius) continue;
            // Read before mending, because the journal line reports both values. No speed is
            // checked, so a car is mended while still rolling, as soon as it is within the radius.
            const float before = hub->healthAmount;
            hub->getHealth(hub->maxHealthAmount);
            if (journal)
                journal->push_back(timeStamp() + "test track: the repair pad mends the car" +
                                   format(" from %.0f", before) +
                                   format(" to %.0f health", hub->healthAmount));
        }
    }
};

// Plays the show as the player would: the use key, the stick, the brake and fire keys.
class TestTrackArea : public engine::Behaviour {
  public:
    // The journal is held as a bare pointer to the caller's vector, so that vector has to outlive
    // the area.
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> player;
    engine::Ref<DemoPilot> pilot;
    std::vector<engine::Ref<SceneObject>> parts;
    // These references are set at build time and the player and pilot by playTestTrackArea. Until
    // the player is known, update() goes no further than switching the parts.
    engine::Ref<IKDrivingSystem> bikeRider, gunRider;
    engine::Ref<motorBikeController> bike;
    engine::Ref<carController> gunCar;
    engine::Ref<vehicleHUDManager> gunHub, targetHub;
    engine::Ref<vehicleWeaponSystem> weapons;

    void update() override {
        // Runs ahead of the early returns and of anything that reads the phase, so the switching
        // below already works with the kept phase.
        progress.keep(phase);
        const float now = levelTime();
        const bool inWindow = now >= kTestTrackStart && now < kTestTrackEnd;
        // The area's own object is not among the parts. If it were, switching them off would also
        // stop this update, and nothing would switch them on again.
        setAreaActive(inWindow && phase != Phase::over);
        SceneObject* p = player.get();
        if (!inWindow || !p || !bikeRider || !gunRider || !bike || !gunCar || !weapons) return;
        auto* input = p->getComponent<playerInputManager>();
        if (!input) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        // A tap lasts from one update to the next: keys pressed last time are let go before a
        // phase can press again, so a repeated E counts as a new press.
        for (KeyCode k : tapped) keys.releaseKey(k);
        tapped.clear();
        const float t = now - since;
        // Whatever happened, the run back leaves in time: off any vehicle, then to the strip.
        if (now > kRunBack && phase < Phase::runningBack) {
            // Held keys are let go first, or the brake or fire key would stay down after its phase
            // is cut short.
            releaseAll(keys);
            input->manualMovementVerticalInput = 0;
            input->manualMovementHorizontalInput = 0;
            // While the player is still aboard, E is tapped and `since` restarted, so the tries
            // are 1.5 s apart. The phase does not change meanwhile; runBack() moves it on once he
            // is off, which also ends this branch.
            if (bikeRider->isPassengerAboard(p) || gunRider->isPassengerAboard(p)) {
                if (t > 1.5f) {
                    tap(keys, KeyCode::E);
                    since = now;
                }
                return;
            }
            note("time is up: back to the strip");
            runBack();
            return;
        }
        // Indexed by the phase's number, so the entries must stand in the same order as the Phase
        // enum and match it in count.
        static constexpr PhaseStep steps[] = {&TestTrackArea::toBike,
                                              &TestTrackArea::gettingOnBike,
                                              &TestTrackArea::riding,
                                              &TestTrackArea::braking,
                                              &TestTrackArea::gettingOffBike,
                                              &TestTrackArea::toGunCar,
                                              &TestTrackArea::gettingIntoGunCar,
                                              &TestTrackArea::firing,
                                              &TestTrackArea::crashing,
                                              &TestTrackArea::backing,
                                              &TestTrackArea::gettingOutOfGunCar,
                                              &TestTrackArea::runningBack,
                                              &TestTrackArea::over};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, p, input, keys, t});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        SceneObject* p;
        playerInputManager* input;
        engine::ScriptedInput& keys;
        // Seconds since the phase began or, in the phases that repeat the use key, since the last
        // repeat, because those reset `since`.
        float t;
    };
    using PhaseStep = void (TestTrackArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void toBike(const Frame& f) {
        // The 18 s limit counts from the window's opening. It keeps the show moving if the player
        // never comes to rest beside the bike, and the use key is then tapped wherever he stands.
        if (offeredNear(*f.p, *f.input, bikeSide(), bike->sceneObject()) ||
            f.now > kTestTrackStart + 18) {
            note("at the motorbike: the use key");
            tap(f.keys, KeyCode::E);
            enter(Phase::gettingOnBike);
        }
    }

    void gettingOnBike(const Frame& f) {
        // Being aboard is the proof that the tap worked. Until then E is tapped again at 1.5 s
        // intervals; the four phases that get on or off have no limit of their own, and kRunBack
        // is what ends them.
        if (bikeRider->isPassengerAboard(f.p)) {
            note("riding the motorbike north on the stick, its engine " +
                 std::string(bike->isTurnedOn ? "on" : "off"));
            enter(Phase::riding);
        } else if (f.t > 1.5f) {
            tap(f.keys, KeyCode::E);
            since = f.now;
        }
    }

    void riding(const Frame& f) {
        f.input->manualMovementVerticalInput = 1;
        // Held on the track's line: the stick steers back toward x = 54.
        const Vector3 at = bike->transform().position();
        // The correction grows with the distance from the line and is capped at 0.4: at x 53 it is
        // (54 - 53) * 0.3 = 0.3 to the right, at x 52 the 0.6 is cut to 0.4. The cap keeps the
        // bike from being turned hard at speed.
        f.input->manualMovementHorizontalInput = std::clamp((kBikeAt.x - at.x) * 0.3f, -0.4f, 0.4f);
        topSpeed = std::max(topSpeed, bike->currentSpeed);
        if (at.z > kBikeBrakeZ || f.t > 6) {
            // The stick is zeroed before braking because the values stay as last written;
            // otherwise the throttle would work against the brake.
            f.input->manualMovementVerticalInput = 0;
            f.input->manualMovementHorizontalInput = 0;
            hold(f.keys, kBrakeKey, true);
            // The gear is counted from zero in the controller, hence the 1 added for the journal.
            note(format("the brake key at %.0f km/h", bike->currentSpeed) +
                 format(" (top speed %.0f km/h", topSpeed) + ", gear " +
                 std::to_string(bike->currentGear + 1) + ")");
            enter(Phase::braking);
        }
    }

    void braking(const Frame& f) {
        // The 4 s limit covers a bike that does not get below speed 1. The brake key is let go in
        // either case, before the use key is tapped.
        if (bike->currentSpeed < 1 || f.t > 4) {
            hold(f.keys, kBrakeKey, false);
            note(format("the motorbike stops at z %.0f: the use key",
                        bike->transform().position().z));
            tap(f.keys, KeyCode::E);
            enter(Phase::gettingOffBike);
        }
    }

    void gettingOffBike(const Frame& f) {
        if (!bikeRider->isPassengerAboard(f.p)) {
            note("got off the motorbike");
            // The door's position is read once, here, which is enough because the gun car is still
            // parked. Without a pilot no walk is added, and the next phase runs into its 8 s
            // limit.
            if (DemoPilot* pl = pilot.get())
                pl->addSteps({DemoPilot::walkToStep(f.now, "run to the gun car's door",
                                                    gunCarDoor(), true, 0.5f)});
            enter(Phase::toGunCar);
        } else if (f.t > 1.5f) {
            tap(f.keys, KeyCode::E);
            since = f.now;
        }
    }

    void toGunCar(const Frame& f) {
        // f.t starts when the player has left the bike, so the 8 s cover the whole run to the car.
        if (offeredNear(*f.p, *f.input, gunCarDoor(), gunCar->sceneObject()) || f.t > 8) {
            note("at the gun car's door: the use key");
            tap(f.keys, KeyCode::E);
            enter(Phase::gettingIntoGunCar);
        }
    }

    void gettingIntoGunCar(const Frame& f) {
        if (gunRider->isPassengerAboard(f.p)) {
            note(std::string("got in the gun car: weapons on: ") +
                 (weapons->weaponsActivate ? "yes" : "no") +
                 format(", health %.0f", gunHub->healthAmount));
            enter(Phase::firing);
        } else if (f.t > 1.5f) {
            tap(f.keys, KeyCode::E);
            since = f.now;
        }
    }

    void firing(const Frame& f) {
        // Called on each update of the phase, but hold() presses the key just the first time.
        hold(f.keys, kFireKey, true);
        // Shots are worked out from what is left in the clip: with 7 left, 10 - 7 gives shot 3. A
        // line is written when the count changes, so two shots between updates share one line, and
        // a count of zero writes none.
        const int shots = 10 - weapons->getCurrentWeaponClipSize();
        if (shots != shotsNoted && shots > 0) {
            shotsNoted = shots;
            note("the fire key: shot " + std::to_string(shots) +
                 format(", the target car's health %.0f", targetHub->healthAmount));
        }
        // The fire key is released on both ways out, or the gun would go on firing during the
        // crash.
        if (targetHub->vehicleIsDestroyed() || f.t > 6) {
            hold(f.keys, kFireKey, false);
            note(targetHub->vehicleIsDestroyed() ? "the target car is destroyed"
                                                 : "the target car still stands");
            enter(Phase::crashing);
        }
    }

    void crashing(const Frame& f) {
        // A second to look at the wreck, then full throttle into it.
        f.input->manualMovementVerticalInput = f.t > 1 ? 1.0f : 0.0f;
        // Any health below the maximum is taken as the crash, so the car must be at full health
        // when the phase begins. The wreck is 18 m from the pad, far outside its radius, so the
        // damage is not mended before the car backs up.
        if (gunHub->healthAmount < gunHub->maxHealthAmount || f.t > 7) {
            f.input->manualMovementVerticalInput = 0;
            note(format("the crash into the wreck damages the car: health %.0f",
                        gunHub->healthAmount));
            enter(Phase::backing);
        }
    }

    void backing(const Frame& f) {
        // Back onto the pad, then a touch of throttle stops the car on it.
        const float z = gunCar->transform().position().z;
        // The first second leaves the stick at zero, so the car settles after the crash before it
        // reverses.
        if (f.t < 1) {
            f.input->manualMovementVerticalInput = 0;
        } else if (z > kPadAt.z + 1.5f) {
            f.input->manualMovementVerticalInput = -1;
        } else {
            // Forward throttle here acts as a brake on the backward roll. At z 55 the stick is -1;
            // at z 46.4 with 2 m/s left it is 0.6; below 0.5 m/s it is 0.
            f.input->manualMovementVerticalInput =
                gunCar->mainRigidbody->velocity().magnitude() > 0.5f ? 0.6f : 0.0f;
        }
        // Health, place and speed must all be right before he gets out. The limit of z 47 lies
        // inside the pad's 3 m radius and leaves half a metre beyond the 46.5 where reversing
        // stops. After 8 s the phase ends regardless.
        if ((gunHub->checkIfMaxHealth() && z < kPadAt.z + 2 &&
             gunCar->mainRigidbody->velocity().magnitude() < 0.5f) ||
            f.t > 8) {
            f.input->manualMovementVerticalInput = 0;
            note(format("on the repair pad, health %.0f: the use key", gunHub->healthAmount));
            tap(f.keys, KeyCode::E);
            enter(Phase::gettingOutOfGunCar);
        }
    }

    void gettingOutOfGunCar(const Frame& f) {
        if (!gunRider->isPassengerAboard(f.p)) {
            note("got out of the gun car");
            runBack();
        } else if (f.t > 1.5f) {
            tap(f.keys, KeyCode::E);
            since = f.now;
        }
    }

    void runningBack(const Frame& f) {
        // The last second of the window is left to `over`, in which update() switches the parts
        // off.
        if (f.now > kTestTrackEnd - 1) enter(Phase::over);
    }

    void over(const Frame&) {}

    // The order carries meaning: it indexes the step table, and update() treats phases before
    // runningBack as the ones that running out of time may cut short.
    enum class Phase {
        toBike,
        gettingOnBike,
        riding,
        braking,
        gettingOffBike,
        toGunCar,
        gettingIntoGunCar,
        firing,
        crashing,
        backing,
        gettingOutOfGunCar,
        runningBack,
        over
    };
    Phase phase = Phase::toBike;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"depotTestTrack"};
    // Starts at the window's opening, so the first phase is timed from there and not from the
    // level's start.
    float since = kTestTrackStart;
    // The parts are built switched off.
    bool active = false;
    float topSpeed = 0;
    int shotsNoted = 0;
    // `tapped` is emptied at the next update, while `held` lasts until hold() is called with false
    // or releaseAll() runs.
    std::vector<KeyCode> tapped, held;

    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void tap(engine::ScriptedInput& keys, KeyCode key) {
        keys.pressKey(key);
        tapped.push_back(key);
    }
    void hold(engine::ScriptedInput& keys, KeyCode key, bool down) {
        // The list remembers which keys are down, so repeated calls with the same state do nothing
        // and a key that was not held is not released.
        const auto at = std::find(held.begin(), held.end(), key);
        if (down && at == held.end()) {
            keys.pressKey(key);
            held.push_back(key);
        } else if (!down && at != held.end()) {
            keys.releaseKey(key);
            held.erase(at);
        }
    }
    void releaseAll(engine::ScriptedInput& keys) {
        for (KeyCode k : held) keys.releaseKey(k);
        held.clear();
    }
    // Standing still near `place`, with `vehicle` offered by the devices user.
    static bool offeredNear(SceneObject& p, playerInputManager& input, Vector3 place,
                            SceneObject& vehicle) {
        // Only the distance on the ground counts, since the places passed in are at height zero
        // and the player's origin need not be.
        Vector3 d = place - p.transform().position();
        d.y = 0;
        auto* devices = p.getComponent<usingDevicesSystem>();
        // The device offered must be this very vehicle, because the use key acts on whatever is on
        // offer at that moment.
        const bool offered = devices && devices->getCurrentDeviceToUse() == &vehicle;
        // A stick at zero on both axes shows that the walk has ended; tapping earlier would leave
        // a walk step still steering the player.
        const bool still =
            input.manualMovementHorizontalInput == 0 && input.manualMovementVerticalInput == 0;
        return d.magnitude() < 1.6f && still && offered;
    }
    static Vector3 groundOf(Vector3 v) { return Vector3(v.x, 0, v.z); }
    // Read from the seat's get-off point at each call, so it follows the vehicle instead of
    // repeating a fixed position. The passenger list must hold at least one seat.
    Vector3 bikeSide() const {
        return groundOf(
            bikeRider->IKVehiclePassengersList[0].vehicleSeatInfo.leftGetOffPosition->position());
    }
    Vector3 gunCarDoor() const {
        return groundOf(
            gunRider->IKVehiclePassengersList[0].vehicleSeatInfo.leftGetOffPosition->position());
    }
    void runBack() {
        // One time is read for all three steps, and the added 0.1 and 0.2 s give them rising start
        // times in the order of the route.
        const float now = levelTime();
        // South along the track's west edge, then west through the yard's middle.
        if (DemoPilot* pl = pilot.get())
            pl->addSteps({DemoPilot::walkToStep(now, "run south along the track", Vector3(52, 0, 0),
                                                true, 0.8f),
                          DemoPilot::walkToStep(now + 0.1f, "run west to the strip",
                                                Vector3(4, 0, 0), true, 0.8f),
                          DemoPilot::walkToStep(now + 0.2f, "walk onto the strip",
                                                Vector3(3, 0, -2), false, 0.5f)});
        enter(Phase::runningBack);
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "test track: " + what);
    }
    void setAreaActive(bool state) {
        // Acts on a change alone. `active` begins as false and must agree with the parts, which is
        // why the build switches them off itself; a part left on there would stay on before the
        // window.
        if (state == active) return;
        active = state;
        for (engine::Ref<SceneObject>& o : parts)
            if (SceneObject* part = o.get()) part->setActive(state);
    }
};

// The target car's explosion: a burst of fire and a column of smoke that stays on the wreck.
SceneObject& explosionTemplate() {
    SceneObject& blast = SceneObject::createTemplate("Track Car Explosion");
    // One helper serves both effects. A rate above zero makes a looping stream, while a zero rate
    // with a burst makes a single puff. Each call creates its own material, so colouring the smoke
    // does not recolour the fire.
    const auto effect = [](SceneObject& o, engine::Color color, float speed, float size,
                           float lifetime, float rate, int burst, float gravity) {
        auto& particles = o.addComponent<engine::ParticleSystem>();
        particles.main.loop = rate > 0;
        particles.main.duration = 1;
        particles.main.startLifetime = engine::MinMaxCurve(lifetime);
        particles.main.startSpeed = engine::MinMaxCurve(speed);
        particles.main.startSize = engine::MinMaxCurve(size);
        particles.main.startColor = color;
        particles.main.gravityModifier = engine::MinMaxCurve(gravity);
        particles.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        particles.emission.rateOverTime = engine::MinMaxCurve(rate);
        if (burst > 0)
            particles.emission.bursts = {
                engine::ParticleBurst{0, engine::MinMaxCurve(float(burst))}};
        particles.shape.angle = 40;
        engine::Material* look = engine::Material::create(engine::Shader::find("Standard"));
        look->setColor(color);
        o.addComponent<engine::ParticleSystemRenderer>().setSharedMaterial(look);
    };
    effect(blast, engine::Color(1, 0.55f, 0.1f, 1), 7, 0.6f, 0.8f, 0, 60, 0.6f);
    // The smoke is a child of the blast, so the target car needs just the one template. At 12
    // particles a second living 3 s each, the column holds about 36 at a time, and the slightly
    // negative gravity makes them rise.
    SceneObject& smoke = SceneObject::createTemplate("Track Car Smoke", &blast.transform());
    smoke.transform().setLocalRotation(engine::Quaternion::euler(-90, 0, 0));
    effect(smoke, engine::Color(0.25f, 0.25f, 0.25f, 1), 2, 1.2f, 3, 12, 0, -0.05f);
    return blast;
}

}  // namespace

void buildTestTrackArea(std::vector<std::string>& journal) {
    // The track's own floor: the level's ground ends at x 50.
    SceneObject& floor = SceneObject::create("Test Track Floor");
    // The centre and size give x 50 to 95 and z -95 to 95, with the top at -0.5 + 0.5 = 0, so the
    // floor meets the level's ground edge to edge and at the height the walk steps use.
    floor.transform().setPosition(Vector3(72.5f, -0.5f, 0));
    floor.addComponent<engine::BoxCollider>(Vector3(45, 1, 190));
    giveBoxLook(floor, Vector3(45, 1, 190));

    SceneObject& areaObject = SceneObject::create("Test Track Area");
    auto& area = areaObject.addComponent<TestTrackArea>();
    // The key handlers sit on the area's object and not on a vehicle, so they are not switched off
    // with the parts.
    auto& keys = areaObject.addComponent<TestTrackKeys>();
    area.journal = &journal;

    // The motorbike, its brake on a key of its own.
    BikeParts ride = buildMotorbike(kBikeAt, engine::Quaternion::identity(), nullptr);
    ride.root->setName("Track Motorbike");
    keys.bikeHub = ride.hub;
    addVehicleHoldKey(*ride.router, "Test Track Motorbike Brake", {"Brake", kBrakeKey, "Keypad 2"},
                      inputManager::buttonType::getKeyDown, keys, &TestTrackKeys::brakeHeld,
                      &TestTrackKeys::brakeReleased);

    // The gun car: a gun on its roof that fires along the car, ray-cast shots of 25. Its crashes
    // damage it by their impact speed.
    CarParts gun = buildCar(kGunCarAt, engine::Quaternion::identity(), nullptr);
    gun.root->setName("Track Gun Car");
    // These settings are what crashing() waits for: without collision damage the gun car's health
    // would not drop, and the phase would run to its 7 s limit.
    gun.hub->receiveDamageFromCollision = true;
    gun.hub->useCurrentVelocityAsDamage = true;
    gun.hub->minVelocityToDamageCollision = 3;
    vehicleWeaponSystem& weapons = mountRoofGun(gun, "Track ");
    keys.weapons = &weapons;
    addVehicleHoldKey(*gun.router, "Test Track Weapons Fire", {"Fire", kFireKey, "F1"},
                      inputManager::buttonType::getKey, keys, &TestTrackKeys::fireHeld,
                      &TestTrackKeys::fireReleased);

    CarParts target = buildCar(kTargetAt, engine::Quaternion::euler(0, 180, 0), nullptr);
    target.root->setName("Track Target Car");
    target.hub->destroyedParticles = &explosionTemplate();

    // The repair pad under the gun car's starting place.
    SceneObject& pad = SceneObject::create("Repair Pad");
    // At y 0.02 and 0.04 thick, the pad lies on the floor with its top just 4 cm up.
    pad.transform().setPosition(kPadAt);
    giveBoxLook(pad, Vector3(2 * kPadRadius, 0.04f, 2 * kPadRadius));
    auto& repair = pad.addComponent<RepairPad>();
    repair.vehicles = {gun.hub};
    repair.journal = &journal;

    area.bikeRider = ride.rider;
    area.bike = ride.bike;
    area.gunRider = gun.rider;
    area.gunCar = gun.car;
    area.gunHub = gun.hub;
    area.targetHub = target.hub;
    area.weapons = &weapons;
    // The cameras are listed beside their vehicles so that they are switched together with them.
    // Whatever is added to the area and should vanish outside the window belongs in this list.
    for (SceneObject* o :
         {ride.root, &ride.camera->sceneObject(), gun.root, &gun.camera->sceneObject(), target.root,
          &target.camera->sceneObject(), &pad})
        area.parts.push_back(o);
    // Off until the window opens.
    for (engine::Ref<SceneObject>& o : area.parts) o->setActive(false);
}

void playTestTrackArea(LevelPlayer& player) {
    // Finds nothing if the area has not been built, and then no steps are added either.
    auto* area = engine::findObjectOfType<TestTrackArea>();
    if (!area) return;
    area->player = &player.object;
    area->pilot = &player.pilot;
    // East through the yard's middle, then up to the motorbike's left side.
    const Vector3 side = kBikeAt + Vector3(-1.2f, -0.6f, 0);
    player.pilot.addSteps({DemoPilot::walkToStep(kTestTrackStart, "run east to the test track",
                                                 Vector3(48, 0, 0), true, 0.8f),
                           DemoPilot::walkToStep(kTestTrackStart + 0.1f, "walk to the motorbike",
                                                 Vector3(side.x, 0, side.z), false, 0.4f)});
}

}  // namespace content
