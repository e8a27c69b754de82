/*
 * Scripts a car drive through the camera views, a crash and a motorbike ride back by feeding the
 * player's input, not by moving the vehicles directly. buildVehicleCameraArea() must run first: it
 * creates the vehicles, their cameras and the wall switched off, plus the VehicleCameraArea that
 * runs the script. addVehicleCameraDriver() then finds that component and gives it the pilot,
 * while vehicleCameraAreaSteps() supplies the walk to the car. Inside the time window update()
 * runs at most one phase function a frame. A phase reads the vehicles' state, writes stick or key
 * input, adds to the journal and chooses the next phase.
 */
#include "content/levels/outskirts/demoVehicleCamera.h"

#include <algorithm>
#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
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
#include "engine/math/mathf.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputActionManager.h"
#include "src/input/playerInputManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/cameras/vehicleCameraShake.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/controllers/motorBikeController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The car stands facing east, its driver's door (left) toward the walk in from the north.
const Vector3 kCarAt(20, 0.8f, -24);
// The wall the car crashes into at the area's east end.
const Vector3 kWallAt(44, 1.5f, -24);
// The same constants are bound to the car's router in buildVehicleCameraArea() and pressed by the
// phases below, so changing one here keeps the binding and the script in step.
constexpr KeyCode kChangeCameraKey = KeyCode::Insert;
constexpr KeyCode kZoomKey = KeyCode::Delete;
// The motorbike stands north-west of where the car ends up, facing west, toward the strip.
const Vector3 kBikeAt(34, 0.6f, -21);
// The ride back west: a bend north, then back south to the strip's east end.
const Vector3 kBikeBend(26, 0, -19.8f);
// riding() starts braking once the bike's x drops below 22, which is 2.5 m short of this point, to
// leave room to slow down.
const Vector3 kBikeStop(19.5f, 0, -21.3f);
constexpr KeyCode kBikeBrakeKey = KeyCode::KeypadPeriod;
// Past this time the car stops wherever it is and the player gets out.
constexpr float kDriveEnds = kVehicleCameraStart + 22;
// Whatever happened by then, the player gets off and walks back to the strip.
constexpr float kWalkBack = kVehicleCameraStart + 35;

// The motorbike's brake, held on its key.
class BikeBrakeKey : public engine::Behaviour {
  public:
    engine::Ref<vehicleHUDManager> hub;
    void held() {
        if (hub) hub->inputHoldOrReleaseBrake(true);
    }
    void released() {
        if (hub) hub->inputHoldOrReleaseBrake(false);
    }
};

// The car's heading's angle from the rig's, degrees (positive: the view turned right of it).
float viewOffHeading(const engine::Transform& rig, const engine::Transform& car) {
    // Both directions are flattened onto the ground first, so a camera looking down at the car or
    // a car on a slope adds nothing to the angle.
    const Vector3 view = Vector3::projectOnPlane(rig.forward(), Vector3::up());
    const Vector3 heading = Vector3::projectOnPlane(car.forward(), Vector3::up());
    const float angle = Vector3::angle(heading, view);
    // The unsigned angle gets its side from the cross product. With the car heading east (1,0,0)
    // and the view south (0,0,-1), the cross product's y is 1, so the result is +90: the view is
    // turned right.
    return Vector3::cross(heading, view).y >= 0 ? angle : -angle;
}

// Plays the drive as the player would: the use key, the stick, the look and the camera keys.
class VehicleCameraArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> player, car, rigObject, wall;
    engine::Ref<IKDrivingSystem> rider;
    engine::Ref<carController> controller;
    engine::Ref<vehicleHUDManager> hub;
    engine::Ref<vehicleCameraController> rig;
    engine::Ref<SceneObject> bike, bikeRigObject;
    engine::Ref<IKDrivingSystem> bikeRider;
    engine::Ref<motorBikeController> bikeController;
    engine::Ref<DemoPilot> pilot;

    AreaSetOutByHand byHand;
    void update() override {
        progress.keep(phase);
        // When the area is being played by hand the script stops here for the frame, so it neither
        // presses keys nor switches the area off by the clock.
        if (byHand.played([&] { setAreaActive(true); })) return;
        const float now = levelTime();
        const bool inWindow = now >= kVehicleCameraStart && now < kVehicleCameraEnd;
        // This comes before the checks below, so the objects are still switched off when the
        // window closes or the last phase is reached.
        setAreaActive(inWindow && phase != Phase::over);
        SceneObject* p = player.get();
        if (!inWindow || !p || !rider || !controller || !rig) return;
        auto* input = p->getComponent<playerInputManager>();
        if (!input) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        // A key pressed by a phase is let go on the next update that gets this far, before any
        // phase can press another. This makes each press() a short tap.
        if (heldKey != KeyCode::None) {
            keys.releaseKey(heldKey);
            heldKey = KeyCode::None;
        }
        const bool seated = rider->isPassengerAboard(p);
        const float t = now - since;
        // The comparison relies on walkingBack standing after all the riding and driving phases in
        // the enum. Once walkingBack is reached the test fails, so the walk is queued only once
        // from here.
        if (now > kWalkBack && phase < Phase::walkingBack) {
            releaseAll(keys);
            input->manualMovementHorizontalInput = 0;
            input->manualMovementVerticalInput = 0;
            // The player can't walk while aboard either vehicle, so the use key comes first.
            // Setting `since` after a tap leaves 1.5 seconds for getting off before the next one,
            // and the walk is queued on a later frame, when both seats are empty.
            if (seated || (bikeRider && bikeRider->isPassengerAboard(p))) {
                if (t > 1.5f) {
                    press(keys, KeyCode::E);
                    since = now;
                }
                return;
            }
            note("time is up: back to the strip");
            walkBack();
            return;
        }
        const Frame frame{p, input, keys, seated, t, now};
        // The table is indexed by the value of Phase, so its order and length must match the enum
        // exactly. A phase added to one and not the other would run the wrong function or read
        // past the end.
        static constexpr PhaseStep steps[] = {&VehicleCameraArea::walking,
                                              &VehicleCameraArea::gettingIn,
                                              &VehicleCameraArea::lookRight,
                                              &VehicleCameraArea::swingBack,
                                              &VehicleCameraArea::firstPerson,
                                              &VehicleCameraArea::chaseAgain,
                                              &VehicleCameraArea::crash,
                                              &VehicleCameraArea::reverse,
                                              &VehicleCameraArea::stopping,
                                              &VehicleCameraArea::gettingOut,
                                              &VehicleCameraArea::toBike,
                                              &VehicleCameraArea::gettingOnBike,
                                              &VehicleCameraArea::riding,
                                              &VehicleCameraArea::braking,
                                              &VehicleCameraArea::gettingOffBike,
                                              &VehicleCameraArea::walkingBack,
                                              &VehicleCameraArea::over};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)(frame);
    }

  private:
    // What the phases read this frame.
    struct Frame {
        SceneObject* p;  // the player
        playerInputManager* input;
        engine::ScriptedInput& keys;
        bool seated;  // the player sits in the car
        float t;      // the time since the phase began
        float now;
    };
    using PhaseStep = void (VehicleCameraArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void walking(const Frame& f) {
        // The door is taken from the first passenger entry's left get-off position, so the check
        // follows the car's seat setup and not a fixed point.
        const Vector3 door =
            rider->IKVehiclePassengersList[0].vehicleSeatInfo.leftGetOffPosition->position();
        Vector3 d = door - f.p->transform().position();
        // Height is dropped so that the distance is measured along the ground, whatever the height
        // of the get-off point.
        d.y = 0;
        auto* devices = f.p->getComponent<usingDevicesSystem>();
        const bool offered =
            devices && devices->getCurrentDeviceToUse() == &controller->sceneObject();
        const bool still = f.input->manualMovementHorizontalInput == 0 &&
                           f.input->manualMovementVerticalInput == 0;
        // Normally the player must be near, standing still and offered this very car. From 16
        // seconds after the window opens the key is pressed regardless, so a missed offer can't
        // hold up the show.
        if ((d.magnitude() < 1.6f && still && offered) || f.now > kVehicleCameraStart + 16) {
            note(offered ? "at the car's door: the use key"
                         : "at the car's door, the car not offered: the use key anyway");
            press(f.keys, KeyCode::E);
            enter(Phase::gettingIn);
        }
    }
    void gettingIn(const Frame& f) {
        // If the player isn't seated after a second, control goes back to walking(), which presses
        // the key again when its conditions hold. After the 16 second limit that means a new try
        // about every second.
        if (!f.seated && f.t > 1) enter(Phase::walking);
        if (f.seated) {
            note("got in: the vehicle camera's " + rig->currentState.name +
                 format(" view, the camera %.1f m behind the pivot", rig->originalCameraDistance));
            enter(Phase::lookRight);
        }
    }
    void lookRight(const Frame& f) {
        drive(*f.input, 2);
        // The look is pushed right for half a second while the car keeps rolling. It is set back
        // to zero below because no later phase writes this input, and the chase view could not
        // swing back with the look still pushed.
        if (f.t > 1 && f.t < 1.5f) f.input->manualMouseHorizontalInput = 0.5f;
        if (f.t >= 1.5f) {
            f.input->manualMouseHorizontalInput = 0;
            note(
                format("the look turns the chase view %.0f degrees right of the car's "
                       "heading",
                       viewOffHeading(rig->transform(), car->transform())));
            enter(Phase::swingBack);
        }
    }
    void swingBack(const Frame& f) {
        drive(*f.input, 2);
        // Nothing touches the look for three seconds, which gives the view time to return before
        // the angle is noted. The sign is dropped there, as only the distance from the heading
        // matters.
        if (f.t > 3) {
            note(
                format("let go, the chase view swings back behind the car: %.0f "
                       "degrees off",
                       std::abs(viewOffHeading(rig->transform(), car->transform()))));
            press(f.keys, kChangeCameraKey);
            enter(Phase::firstPerson);
        }
    }
    void firstPerson(const Frame& f) {
        drive(*f.input, 2);
        // The view's name is read a moment after the key tap, not on the same frame, because the
        // tap still has to travel through the input routers. The flag keeps the note from
        // repeating each frame.
        if (f.t > 0.2f && !noted) {
            noted = true;
            note("the change-camera key: the " + rig->currentState.name +
                 " view, a first-person view: " +
                 (rig->currentState.firstPersonCamera ? "yes" : "no"));
        }
        // The phase runs as a small timetable on f.t: zoom in at 1.5 s, note the lens angle at 2.5
        // s and zoom out, then change the camera at 3.5 s. Each step has its own flag, since the
        // time tests stay true once passed.
        if (f.t > 1.5f && !zoomed) {
            zoomed = true;
            press(f.keys, kZoomKey);
        }
        if (f.t > 2.5f && !zoomNoted) {
            zoomNoted = true;
            engine::Camera* lens = rig->mainCamera.get();
            note(format("the zoom key narrows the view to %.0f degrees",
                        lens ? lens->fieldOfView : 0.0));
            press(f.keys, kZoomKey);
        }
        if (f.t > 3.5f) {
            press(f.keys, kChangeCameraKey);
            // chaseAgain() uses the same flag for its own note, so it must be cleared before the
            // phase changes.
            noted = false;
            enter(Phase::chaseAgain);
        }
    }
    void chaseAgain(const Frame& f) {
        drive(*f.input, 2);
        if (f.t > 0.3f && !noted) {
            noted = true;
            note("the change-camera key again: back to the " + rig->currentState.name + " view");
        }
        if (f.t > 1) enter(Phase::crash);
    }
    // Speeds up toward the wall and recognises the crash by the jolt in the driver's seat, not by
    // position or contact. If no shake above 0.5 is seen within six seconds the script moves on
    // without the crash notes.
    void crash(const Frame& f) {
        drive(*f.input, 8);
        const float shake = rider->IKVehiclePassengersList[0].currentSeatShake.magnitude();
        if (shake > 0.5f) {
            note(format("the crash into the wall jolts the driver's seat: shake %.1f", shake));
            note(format("the crash damages the car: health %.0f", hub->healthAmount) +
                 (rig->shakingManager && !rig->shakingManager->currentBobStateName.empty()
                      ? ", the damage shakes the camera"
                      : ""));
            enter(Phase::reverse);
        }
        if (f.t > 6) enter(Phase::reverse);
    }
    void reverse(const Frame& f) {
        f.input->manualMovementHorizontalInput = 0;
        f.input->manualMovementVerticalInput = -1;
        // Backing away normally lasts 1.5 seconds. The kDriveEnds limit cuts it short when earlier
        // phases have run late, leaving time for the motorbike.
        if (f.t > 1.5f || f.now > kDriveEnds) {
            note(
                format("backing away, the chase view swings round toward the way the "
                       "car goes: %.0f degrees off its heading",
                       std::abs(viewOffHeading(rig->transform(), car->transform()))));
            enter(Phase::stopping);
        }
    }
    void stopping(const Frame& f) {
        const Vector3 v = controller->mainRigidbody->velocity();
        // The velocity along the car's nose gives the direction of travel: negative while rolling
        // backwards.
        const float along = Vector3::dot(v, car->transform().forward());
        f.input->manualMovementHorizontalInput = 0;
        // The stick is pushed against the motion: 1 when rolling backwards, -1 when rolling
        // forwards. At 0.4 m/s or less it is centred, as pushing on would set the car off the
        // other way.
        f.input->manualMovementVerticalInput =
            v.magnitude() > 0.4f ? (along < 0 ? 1.0f : -1.0f) : 0.0f;
        if (v.magnitude() <= 0.4f) {
            f.input->manualMovementVerticalInput = 0;
            note("stopped: the use key to get out");
            press(f.keys, KeyCode::E);
            enter(Phase::gettingOut);
        }
    }
    void gettingOut(const Frame& f) {
        if (!f.seated) {
            engine::Camera* lens = rig->mainCamera.get();
            // The camera counts as handed back when its parent lies outside the car's camera rig.
            // A lens with no parent at all is reported as "no".
            const bool ownView = lens && lens->transform().parent() &&
                                 !lens->transform().parent()->isChildOf(rigObject->transform());
            note(std::string("got out, the view back in the player's own camera: ") +
                 (ownView ? "yes" : "no"));
            if (DemoPilot* pl = pilot.get())
                pl->addSteps({DemoPilot::walkToStep(f.now, "walk to the motorbike", bikeSide(),
                                                    false, 0.4f)});
            enter(Phase::toBike);
        } else if (f.t > 1.5f) {
            // Still seated after 1.5 seconds, so the use key is tapped again and the wait starts
            // anew. gettingOnBike() and gettingOffBike() retry in the same way.
            press(f.keys, KeyCode::E);
            since = f.now;
        }
    }
    // Follows the pattern of walking(), but its limit is six seconds counted from getting out, not
    // a fixed time in the show. The limit also carries the script on when there is no pilot to
    // walk the player here.
    void toBike(const Frame& f) {
        Vector3 d = bikeSide() - f.p->transform().position();
        d.y = 0;
        auto* devices = f.p->getComponent<usingDevicesSystem>();
        const bool offered = devices && devices->getCurrentDeviceToUse() == bike.get();
        const bool still = f.input->manualMovementHorizontalInput == 0 &&
                           f.input->manualMovementVerticalInput == 0;
        if ((d.magnitude() < 1.2f && still && offered) || f.t > 6) {
            note(offered ? "at the motorbike: the use key"
                         : "at the motorbike, not offered: the use key anyway");
            press(f.keys, KeyCode::E);
            enter(Phase::gettingOnBike);
        }
    }
    void gettingOnBike(const Frame& f) {
        if (bikeRider->isPassengerAboard(f.p)) {
            note("on the motorbike, its engine " +
                 std::string(bikeController->isTurnedOn ? "on" : "off") +
                 ": the stick rides it west");
            enter(Phase::riding);
        } else if (f.t > 1.5f) {
            press(f.keys, KeyCode::E);
            since = f.now;
        }
    }
    void riding(const Frame& f) {
        const Vector3 at = bikeController->transform().position();
        // The bike rides west, so x falls. Within a metre of the bend, at x below 27, the target
        // changes for good to the stop point. The flag keeps a swerve back east from aiming the
        // bike at the bend again.
        if (!pastBend && at.x < kBikeBend.x + 1) pastBend = true;
        steerBike(*f.input, pastBend ? kBikeStop : kBikeBend);
        // The lean value and the real tilt of the body are tracked apart, each as its largest size
        // so far, because the bend is long over when they are noted.
        leanMost = std::max(leanMost, std::abs(bikeController->horizontalLean));
        rollMost =
            std::max(rollMost, Vector3::angle(bikeController->transform().up(), Vector3::up()));
        if (bikeController->currentGear > 0 && !gearNoted) {
            gearNoted = true;
            // Gears count from zero, so currentGear 1 is written as gear 2.
            note("the gearbox shifts up to gear " +
                 std::to_string(bikeController->currentGear + 1) +
                 format(" at %.0f km/h", bikeController->currentSpeed));
        }
        // Ends on position or after seven seconds, whichever comes first, so a bike that gets
        // stuck still reaches the braking phase.
        if (at.x < kBikeStop.x + 2.5f || f.t > 7) {
            f.input->manualMovementHorizontalInput = 0;
            f.input->manualMovementVerticalInput = 0;
            // hold() and not press() is needed here: a tap would be released on the next update,
            // while the brake must stay down until braking() calls releaseAll().
            hold(f.keys, kBikeBrakeKey, true);
            note(format("the bend leans the bike %.0f degrees", leanMost) +
                 format(", the body tips at most %.0f", rollMost) +
                 format("; the brake key at %.0f km/h", bikeController->currentSpeed));
            enter(Phase::braking);
        }
    }
    void braking(const Frame& f) {
        f.input->manualMovementHorizontalInput = 0;
        f.input->manualMovementVerticalInput = 0;
        if (bikeController->currentSpeed < 1 || f.t > 4) {
            // The brake key is let go before the use key is tapped, so it isn't still down when
            // the player leaves the bike.
            releaseAll(f.keys);
            note(format("stopped at %.1f km/h: the use key to get off",
                        bikeController->currentSpeed));
            press(f.keys, KeyCode::E);
            enter(Phase::gettingOffBike);
        }
    }
    void gettingOffBike(const Frame& f) {
        if (!bikeRider->isPassengerAboard(f.p)) {
            note(format("got off the motorbike, standing %.1f m from it",
                        Vector3::distance(f.p->transform().position(),
                                          bikeController->transform().position())));
            walkBack();
        } else if (f.t > 1.5f) {
            press(f.keys, KeyCode::E);
            since = f.now;
        }
    }
    void walkingBack(const Frame& f) {
        // The vehicles and the wall stay in place until a second before the window ends. Entering
        // `over` makes the next update() switch them off.
        if (f.now > kVehicleCameraEnd - 1) enter(Phase::over);
    }
    void over(const Frame&) {}

    // The order carries meaning: update() uses the value as an index into its table of functions
    // and compares it with walkingBack to see whether the return has begun.
    enum class Phase {
        walking,
        gettingIn,
        lookRight,
        swingBack,
        firstPerson,
        chaseAgain,
        crash,
        reverse,
        stopping,
        gettingOut,
        toBike,
        gettingOnBike,
        riding,
        braking,
        gettingOffBike,
        walkingBack,
        over
    };
    Phase phase = Phase::walking;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoVehicleCamera"};
    // Level time at which the phase began. The retry branches also move it forward without
    // changing phase, so there f.t means the time since the last tap.
    float since = 0;
    // The one key tapped by press(), or None. There is room for a single key, so a second press()
    // in the same frame would lose track of the first and leave it down.
    KeyCode heldKey = KeyCode::None;
    bool noted = false, zoomed = false, zoomNoted = false;
    // Starts false to match the objects, which buildVehicleCameraArea() switches off. If they were
    // built active, setAreaActive(false) would see no change and leave them standing before the
    // window.
    bool active = false;
    bool pastBend = false, gearNoted = false;
    float leanMost = 0, rollMost = 0;
    // Keys that stay down over many frames, apart from heldKey, so that the release of taps in
    // update() doesn't touch them.
    std::vector<KeyCode> held;

    // Changing phase must go through here, because every timed phase measures from `since`.
    // Setting `phase` alone would carry the old phase's elapsed time into the new one.
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void press(engine::ScriptedInput& keys, KeyCode key) {
        keys.pressKey(key);
        heldKey = key;
    }
    void hold(engine::ScriptedInput& keys, KeyCode key, bool down) {
        // The search makes a repeated call harmless: a key already down isn't pressed twice.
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
    // The stick turns the bike toward `point`, full throttle.
    void steerBike(playerInputManager& input, Vector3 point) {
        const engine::Transform& at = bikeController->transform();
        Vector3 to = point - at.position();
        to.y = 0;
        const Vector3 f = at.forward();
        // The angle is positive when the point lies to the left, while a positive stick turns
        // right, hence the minus sign. From the start, facing west with the bend 8 m ahead and 1.2
        // m to the right, the angle is about -8.5 degrees and the stick about 0.34.
        const float angle =
            std::atan2(f.x * to.z - f.z * to.x, f.x * to.x + f.z * to.z) * engine::Mathf::rad2Deg;
        input.manualMovementHorizontalInput = engine::Mathf::clamp(-angle / 25, -1.0f, 1.0f);
        input.manualMovementVerticalInput = 1;
    }
    // Where the player stands to get on: the bike's left (south) side.
    Vector3 bikeSide() const {
        // Read from the seat each time it is needed, so it follows the bike if the bike has been
        // moved. Height is set to zero, as the pilot's walk targets are all given at ground level.
        const Vector3 side =
            bikeRider->IKVehiclePassengersList[0].vehicleSeatInfo.leftGetOffPosition->position();
        return Vector3(side.x, 0, side.z);
    }
    // Queues the way home as five short legs around the parked motorbike, starting now. Without a
    // pilot no legs are added, but the phase still changes, so the script can end.
    void walkBack() {
        const float now = levelTime();
        if (DemoPilot* pl = pilot.get())
            pl->addSteps({DemoPilot::walkToStep(now, "run west, south of the motorbike",
                                                Vector3(15.3f, 0, -22.8f), true, 0.8f),
                          DemoPilot::walkToStep(now + 0.1f, "run north, west of the motorbike",
                                                Vector3(15.3f, 0, -19.8f), true, 0.8f),
                          DemoPilot::walkToStep(now + 0.2f, "run to the strip's east end",
                                                Vector3(17.8f, 0, -19.5f), true, 0.8f),
                          DemoPilot::walkToStep(now + 0.3f, "run north back to the strip",
                                                Vector3(17.8f, 0, -2.5f), true, 0.8f),
                          DemoPilot::walkToStep(now + 0.4f, "run west onto the open strip",
                                                Vector3(15, 0, -2.5f), true, 0.6f)});
        enter(Phase::walkingBack);
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "vehicle camera: " + what);
    }
    // The car, the bike, their cameras and the wall take part only while the area plays.
    void setAreaActive(bool state) {
        // update() asks for a state every frame, and this line lets only real changes through to
        // setActive().
        if (state == active) return;
        active = state;
        for (SceneObject* o :
             {car.get(), rigObject.get(), wall.get(), bike.get(), bikeRigObject.get()})
            if (o) o->setActive(state);
    }
    // East along the area's middle at `wanted` metres per second.
    void drive(playerInputManager& input, float wanted) {
        const engine::Transform& at = controller->transform();
        // The aim point lies 5 m beyond the wall's centre, at x 49. The car meets the wall before
        // reaching it, so the steering angle stays steady and doesn't flip as the car closes in.
        Vector3 to = Vector3(kWallAt.x + 5, 0, kWallAt.z) - at.position();
        to.y = 0;
        const Vector3 f = at.forward();
        const float angle =
            std::atan2(f.x * to.z - f.z * to.x, f.x * to.x + f.z * to.z) * engine::Mathf::rad2Deg;
        const float speed = controller->mainRigidbody->velocity().magnitude();
        // Steering grows with the error up to 25 degrees and is full beyond that: a point 10
        // degrees to the left gives -0.4.
        input.manualMovementHorizontalInput = engine::Mathf::clamp(-angle / 25, -1.0f, 1.0f);
        // A band one metre per second wide keeps the stick from switching back and forth. With
        // `wanted` at 2 it is full throttle below 2, coasting from 2 to 3 and a light -0.3 above
        // 3.
        input.manualMovementVerticalInput =
            speed < wanted ? 1.0f : (speed > wanted + 1 ? -0.3f : 0.0f);
    }
};

}  // namespace

// Keeps the address of `journal` in the area's component, so the vector must outlive it. The
// player isn't needed yet, and the pilot is handed over separately.
void buildVehicleCameraArea(std::vector<std::string>& journal) {
    CarParts parts = buildCar(kCarAt, engine::Quaternion::euler(0, 90, 0), nullptr);
    parts.root->setName("Camera Car");
    // Crashes damage this car by their impact speed (and shake its camera).
    parts.hub->receiveDamageFromCollision = true;
    parts.hub->useCurrentVelocityAsDamage = true;
    // The threshold lies above the 2 m/s of the camera phases and below the 8 m/s that crash()
    // drives for.
    parts.hub->minVelocityToDamageCollision = 3;
    SceneObject* rigObject = &parts.camera->sceneObject();
    rigObject->setName("Camera Car Camera");
    // The camera keys: the car's input router reads them through its driver's router.
    addVehicleKeyGroup(*parts.router, "Vehicle Camera",
                       {{"Change Camera", kChangeCameraKey}, {"Zoom", kZoomKey}},
                       {{"Change Camera", 0, inputManager::buttonType::getKeyDown},
                        {"Zoom", 1, inputManager::buttonType::getKeyDown}});
    {
        // Takes the group just added as the last in the list, so this must directly follow
        // addVehicleKeyGroup(). Entries 0 and 1 are in the order given there; swapping the keys
        // above without swapping the listeners would cross the two actions.
        auto& entries = parts.router->multiAxesList.back().axes;
        entries[0].buttonEvent.addPersistentListener(*parts.camera,
                                                     &vehicleCameraController::inputChangeCamera);
        entries[1].buttonEvent.addPersistentListener(*parts.camera,
                                                     &vehicleCameraController::inputZoom);
    }
    SceneObject& wall = SceneObject::create("Crash Wall");
    wall.transform().setPosition(kWallAt);
    wall.addComponent<engine::BoxCollider>(Vector3(1, 3, 12));
    giveBoxLook(wall, Vector3(1, 3, 12));

    // The motorbike ridden back to the strip, its brake on a key of its own.
    BikeParts ride = buildMotorbike(kBikeAt, engine::Quaternion::euler(0, -90, 0), nullptr);
    SceneObject* bikeRigObject = &ride.camera->sceneObject();
    auto& brake = ride.root->addComponent<BikeBrakeKey>();
    brake.hub = ride.hub;
    addVehicleHoldKey(*ride.router, "Motorbike Brake", {"Brake", kBikeBrakeKey, "Keypad ."},
                      inputManager::buttonType::getKeyDown, brake, &BikeBrakeKey::held,
                      &BikeBrakeKey::released);

    // Off until the window opens.
    for (SceneObject* o : {parts.root, rigObject, &wall, ride.root, bikeRigObject})
        o->setActive(false);
    // The script sits on an object of its own that is never in the list switched on and off. On
    // the car or the wall it would be switched off with them and could not open the window.
    SceneObject& area = SceneObject::create("Vehicle Camera Area");
    auto& driver = area.addComponent<VehicleCameraArea>();
    driver.journal = &journal;
    driver.car = parts.root;
    driver.rigObject = rigObject;
    driver.wall = &wall;
    driver.rider = parts.rider;
    driver.controller = parts.car;
    driver.hub = parts.hub;
    driver.rig = parts.camera;
    driver.bike = ride.root;
    driver.bikeRigObject = bikeRigObject;
    driver.bikeRider = ride.rider;
    driver.bikeController = ride.bike;
    // The player is created after the areas: found on the first frame.
    struct Finder : engine::Behaviour {
        engine::Ref<VehicleCameraArea> area;
        void start() override {
            SceneObject* player = SceneObject::findWithTag("Player");
            // With no player found the reference stays empty, and update() then stops short of the
            // phases.
            if (!player || !area) return;
            area->player = player;
        }
    };
    area.addComponent<Finder>().area = &driver;
}

// Must be called after buildVehicleCameraArea(), as it looks the component up in the scene. If
// there is none it does nothing.
void addVehicleCameraDriver(DemoPilot& pilot) {
    if (auto* area = engine::findObjectOfType<VehicleCameraArea>()) area->pilot = &pilot;
}

// The legs lead round to the car's north side and end at a walk, with a tighter 0.4 m arrival
// distance, about 2 m from the car's centre. walking() takes over there, so moving kCarAt means
// moving these points as well.
std::vector<DemoPilot::Step> vehicleCameraAreaSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kVehicleCameraStart, "run east along the strip, past the body show",
                      Vector3(17.8f, 0, -2.5f), true, 0.6f),
        S::walkToStep(kVehicleCameraStart + 0.1f, "run south to the camera car",
                      Vector3(17.8f, 0, -21.8f), true, 0.8f),
        S::walkToStep(kVehicleCameraStart + 0.2f, "walk to the camera car's door",
                      Vector3(20.1f, 0, -21.8f), false, 0.4f),
    };
}

}  // namespace content
