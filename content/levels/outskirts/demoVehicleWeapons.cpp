/*
 * Runs a timed show as a phase machine: each frame `update` checks the level time, lets go of the
 * keys tapped last frame and runs the one member function that `phase` selects. That function
 * presses scripted keys or sets the player's stick, then waits for the vehicles' own state to show
 * the result, with a time limit so that a failed step cannot stall the show. Keys bound here come
 * back through the vehicle routers to `VehicleWeaponsKeys`, which passes them to the gun or the
 * craft. Walks are steps queued on the pilot, so the walking phases just watch for arrival.
 * `buildVehicleWeaponsArea` has to run before `addVehicleWeaponsDriver`, which finds the area by
 * its type.
 */
#include "content/levels/outskirts/demoVehicleWeapons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/levels/areaDriver.h"
#include "content/rigs/roofGunRig.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/scenes/vehicleKeys.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/flyerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputActionManager.h"
#include "src/input/playerInputManager.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/controllers/flyingController.h"
#include "src/vehicles/hud/playerHUDManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The gun car faces west, its driver's door (left) toward the run in from the strip; the target
// car stands 18 m west of it; the craft waits east of the gun car facing east, its door (right)
// toward the strip too.
const Vector3 kGunCarAt(0, 0.8f, 41);
// Shares its height and z with the gun car, so the gun, firing straight along that car, needs no
// aiming. Moving one of the two cars off z 41 would break this.
const Vector3 kTargetAt(-18, 0.8f, 41);
const Vector3 kFlyerAt(7, 1, 44.5f);
// Each of these four keys is both bound to a router in `buildVehicleWeaponsArea` and pressed by
// the script, so the constant keeps the two in step. The key's label is a separate string beside
// the binding and has to be changed along with it.
constexpr KeyCode kFireKey = KeyCode::F1;
constexpr KeyCode kUpKey = KeyCode::PageUp;
constexpr KeyCode kDownKey = KeyCode::PageDown;
constexpr KeyCode kTurnRightKey = KeyCode::End;
// The walk back to the strip starts at the latest here, wherever the show is.
constexpr float kWalkBack = kVehicleWeaponsEnd - 11;

// A vehicle's key: held keys call `held` each frame, and `released` once when let go.
struct KeyBinding {
    const char* name;
    KeyCode key;
};

// The area's own key handlers: the vehicle routers call them by the bound actions.
class VehicleWeaponsKeys : public engine::Behaviour {
  public:
    // Filled in by `buildVehicleWeaponsArea`; each handler tests its reference first, so a key
    // pressed without its vehicle does nothing.
    engine::Ref<vehicleWeaponSystem> weapons;
    engine::Ref<flyingController> flyer;
    // Bound with `getKey`, so it repeats for as long as the key is down. The flight handlers below
    // are bound with `getKeyDown` instead: they switch a state on once, and it lasts until the
    // matching released handler switches it off.
    void fireHeld() {
        if (weapons) weapons->inputHoldOrReleaseShootWeapon(true);
    }
    void fireReleased() {
        if (weapons) weapons->inputHoldOrReleaseShootWeapon(false);
    }
    void upPressed() {
        if (flyer) flyer->inputIncreaseHeightState(true);
    }
    void downPressed() {
        if (flyer) flyer->inputDecreaseHeightState(true);
    }
    void downReleased() {
        if (flyer) flyer->inputDecreaseHeightState(false);
    }
    void upReleased() {
        if (flyer) flyer->inputIncreaseHeightState(false);
    }
    void turnRightPressed() {
        if (flyer) flyer->inputSetRotateToRightState(true);
    }
    void turnRightReleased() {
        if (flyer) flyer->inputSetRotateToRightState(false);
    }
};

// Plays the show as the player would: the use key, the fire key, the stick and the flight keys.
class VehicleWeaponsArea : public engine::Behaviour {
  public:
    // Not owned: the caller's vector has to outlive the area. Null is allowed and drops the lines.
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> player;
    // The player's vehicle HUD, which the vehicle driven fills.
    engine::Ref<playerHUDManager> hud;
    // Takes the walks queued during the show. Without it the phases still advance on their time
    // limits.
    engine::Ref<DemoPilot> pilot;
    // What `setAreaActive` switches on and off. The area's own object is not in the list, since
    // its `update` has to keep running to notice the window opening.
    std::vector<engine::Ref<SceneObject>> parts;
    engine::Ref<IKDrivingSystem> gunRider, flyerRider, targetRider;
    // A computer-run driver parked at the target car's wheel, thrown out when it is destroyed.
    engine::Ref<SceneObject> targetDriver;
    engine::Ref<vehicleHUDManager> gunHub, targetHub, flyerHub;
    engine::Ref<vehicleWeaponSystem> weapons;
    engine::Ref<flyingController> flyer;

    AreaSetOutByHand byHand;
    void update() override {
        // Comes before the returns below, so the phase is kept even on frames in which the script
        // does nothing else.
        progress.keep(phase);
        // When the area is played by hand the script stops here, so it does not press keys or move
        // the stick against the player.
        if (byHand.played([&] { setAreaActive(true); })) return;
        const float now = levelTime();
        const bool inWindow = now >= kVehicleWeaponsStart && now < kVehicleWeaponsEnd;
        // Switches the parts before the references are checked, so the area still goes off at the
        // window's end when there is no player.
        setAreaActive(inWindow && phase != Phase::over);
        SceneObject* p = player.get();
        if (!inWindow || !p || !gunRider || !flyerRider || !weapons || !flyer) return;
        // Runs beside the phases rather than as one of them: the thrown-out driver lands while the
        // player is already leaving the gun car or walking on.
        watchTargetDriver(now);
        auto* input = p->getComponent<playerInputManager>();
        if (!input) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        // A tap therefore lasts from one update to the next, long enough to be read as a press.
        // The release has to come before the phase function, which may tap the same key again in
        // this frame.
        for (KeyCode k : tapped) keys.releaseKey(k);
        tapped.clear();
        // Time since the phase began or, in phases that repeat the use key, since its last press,
        // because they reset `since` with each try.
        const float t = now - since;
        // Whatever happened, the walk back leaves in time: out of any vehicle, then to the strip.
        if (now > kWalkBack && phase < Phase::walkingBack) {
            // The time limit can cut into any earlier phase, with a key down or the stick pushed,
            // so all of it is let go first. `hold` ignores a key that is already up, which makes
            // repeating this each frame harmless.
            hold(keys, kFireKey, false);
            hold(keys, kUpKey, false);
            hold(keys, kDownKey, false);
            hold(keys, kTurnRightKey, false);
            input->manualMovementVerticalInput = 0;
            input->manualMovementHorizontalInput = 0;
            if (gunRider->isPassengerAboard(p) || flyerRider->isPassengerAboard(p)) {
                // Spaces the presses 1.5 s apart, so that one getting out can finish before the
                // key is tried again.
                if (t > 1.5f) {
                    tap(keys, KeyCode::E);
                    since = now;
                }
                return;
            }
            note("time is up: back to the strip");
            // Moves the phase to `walkingBack`, which makes the condition above false, so the walk
            // is queued once.
            walkBack();
            return;
        }
        static constexpr PhaseStep steps[] = {&VehicleWeaponsArea::toGunCar,
                                              &VehicleWeaponsArea::gettingIntoGunCar,
                                              &VehicleWeaponsArea::firing,
                                              &VehicleWeaponsArea::gettingOutOfGunCar,
                                              &VehicleWeaponsArea::toFlyer,
                                              &VehicleWeaponsArea::gettingIntoFlyer,
                                              &VehicleWeaponsArea::rising,
                                              &VehicleWeaponsArea::flying,
                                              &VehicleWeaponsArea::stopping,
                                              &VehicleWeaponsArea::descending,
                                              &VehicleWeaponsArea::gettingOutOfFlyer,
                                              &VehicleWeaponsArea::walkingBack,
                                              &VehicleWeaponsArea::over};
        // The phase's number is the index, so the table has to list the functions in exactly the
        // order of the enumerators.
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
        // Taken before the phase function runs, so it keeps its value when that function resets
        // `since`.
        float t;
    };
    using PhaseStep = void (VehicleWeaponsArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void toGunCar(const Frame& f) {
        // Seat 0 is the driver's. The gun car faces west, so its left side is the south one, where
        // the walk from the strip ends.
        const Vector3 door =
            gunRider->IKVehiclePassengersList[0].vehicleSeatInfo.leftGetOffPosition->position();
        if (offeredNear(*f.p, *f.input, door, gunRider->vehicle.get()) ||
            f.now > kVehicleWeaponsStart + 15) {
            note("at the gun car's door: the use key");
            // After 15 s of the window, at 770, the key is pressed even if the car was not
            // offered; the next phase then repeats it until the player is aboard.
            tap(f.keys, KeyCode::E);
            enter(Phase::gettingIntoGunCar);
        }
    }

    // Waits for the rider system to report the player aboard and presses the use key again every
    // 1.5 s until it does.
    void gettingIntoGunCar(const Frame& f) {
        if (gunRider->isPassengerAboard(f.p)) {
            note("got in the gun car: weapons on: " +
                 std::string(weapons->weaponsActivate ? "yes" : "no") + ", " +
                 hudShows(&playerHUDManager::weaponName) + " " +
                 shownText(&playerHUDManager::ammoInfo));
            enter(Phase::firing);
        } else if (f.t > 1.5f) {
            tap(f.keys, KeyCode::E);
            since = f.now;
        }
    }

    void firing(const Frame& f) {
        hold(f.keys, kFireKey, true);
        // Counts the rounds gone from a clip of 10: with 7 left, 3 shots were fired. A full clip
        // gives 0, which the test below passes over, and `shotsNoted` keeps it to one line per
        // shot rather than one per frame.
        const int shots = 10 - weapons->getCurrentWeaponClipSize();
        if (shots != shotsNoted && shots > 0) {
            shotsNoted = shots;
            note("the fire key: shot " + std::to_string(shots) + ", " +
                 hudShows(&playerHUDManager::ammoInfo) +
                 format(", the target car's health %.0f", targetHub->healthAmount));
        }
        if (targetHub->vehicleIsDestroyed() || f.t > 6) {
            // The fire key is let go before the use key is tapped, so the player does not leave
            // the seat with the trigger still held.
            hold(f.keys, kFireKey, false);
            note(targetHub->vehicleIsDestroyed() ? "the target car is destroyed"
                                                 : "the target car still stands");
            tap(f.keys, KeyCode::E);
            enter(Phase::gettingOutOfGunCar);
        }
    }

    // The walks are queued only once the player is out, because the pilot steers with the same
    // stick that drives a vehicle. The first leads to x 4, z 39.1, clear of the car at x 0, z 41;
    // starting the second 0.1 s later keeps them in order.
    void gettingOutOfGunCar(const Frame& f) {
        if (!gunRider->isPassengerAboard(f.p)) {
            note(std::string("got out of the gun car, its weapons off: ") +
                 (weapons->weaponsActivate ? "no" : "yes") +
                 (hudShown() ? ", the HUD still shows" : ", the HUD is hidden"));
            // Round the gun car's rear, along its south side.
            if (DemoPilot* pl = pilot.get())
                pl->addSteps({DemoPilot::walkToStep(f.now, "walk past the gun car's rear",
                                                    Vector3(4, 0, 39.1f), false, 0.5f),
                              DemoPilot::walkToStep(f.now + 0.1f, "walk to the craft", flyerDoor(),
                                                    false, 0.4f)});
            enter(Phase::toFlyer);
        } else if (f.t > 1.5f) {
            tap(f.keys, KeyCode::E);
            since = f.now;
        }
    }

    // Gives the walk 8 s, then presses the use key wherever the player stands.
    void toFlyer(const Frame& f) {
        if (offeredNear(*f.p, *f.input, flyerDoor(), flyerRider->vehicle.get()) || f.t > 8) {
            note("at the craft: the use key");
            tap(f.keys, KeyCode::E);
            enter(Phase::gettingIntoFlyer);
        }
    }

    void gettingIntoFlyer(const Frame& f) {
        if (flyerRider->isPassengerAboard(f.p)) {
            note("got in the craft");
            enter(Phase::rising);
        } else if (f.t > 1.5f) {
            tap(f.keys, KeyCode::E);
            since = f.now;
        }
    }

    // Runs on fixed times: the hover height is noted after 1 s, the height key is down from 1.2 s
    // to 2 s, and the phase ends after 2.3 s.
    void rising(const Frame& f) {
        if (f.t > 1 && !floatNoted) {
            floatNoted = true;
            note(format("the craft rises to its hover height: %.1f m",
                        flyer->transform().position().y));
        }
        // Called on every frame, the last included, so the key is let go even if one long frame
        // jumps from before 2 s to past 2.3 s.
        hold(f.keys, kUpKey, f.t > 1.2f && f.t < 2);
        // Keeps the peak, since the craft may already be sinking again by the time the height is
        // noted.
        if (f.t > 1.2f) highest = std::max(highest, flyer->transform().position().y);
        if (f.t > 2.3f) {
            note(format("the height key lifts the craft to %.1f m", highest));
            enter(Phase::flying);
        }
    }

    // Pushes the stick forward for 2.6 s and holds the turn key for a quarter of a second within
    // it, from 1.6 s to 1.85 s. The heading is read at 2 s, after the turn key is up.
    void flying(const Frame& f) {
        f.input->manualMovementVerticalInput = 1;
        hold(f.keys, kTurnRightKey, f.t > 1.6f && f.t < 1.85f);
        if (f.t > 2 && !turnNoted) {
            turnNoted = true;
            // Inside this block `f` is the craft's forward vector and hides the frame. East is +x
            // and counts as 0 degrees, and a right turn from there leads toward -z, hence the
            // minus sign: a forward of (0.87, 0, -0.5) gives about 30 degrees.
            const Vector3 f = flyer->transform().forward();
            note(format("the stick flies it east, the turn key turns it %.0f degrees right",
                        std::atan2(-f.z, f.x) * 57.29578));
        }
        if (f.t > 2.6f) {
            // `stopping` does not write the stick, so it has to be centred before the phase
            // changes or the craft would be told to fly on.
            f.input->manualMovementVerticalInput = 0;
            enter(Phase::stopping);
        }
    }

    // The velocity's whole length counts, so a craft still rising or sinking is not yet stopped.
    // After 3 s the show goes on regardless.
    void stopping(const Frame& f) {
        const float v = flyer->mainRigidbody->velocity().magnitude();
        if (v < 0.6f || f.t > 3) {
            note("stopped, " + hudShows(&playerHUDManager::currentSpeed, "the speed "));
            enter(Phase::descending);
        }
    }

    void descending(const Frame& f) {
        // Down to where the hover ray finds the ground again; the craft settles there.
        hold(f.keys, kDownKey, !flyer->groundFound && f.t < 4);
        // Finding the ground counts only after 1.5 s, which leaves the craft time to settle even
        // if the ground was in reach from the start. Otherwise the key goes up at 4 s and the
        // phase ends after 5 s.
        if ((flyer->groundFound && f.t > 1.5f) || f.t > 5) {
            hold(f.keys, kDownKey, false);
            note(
                format("the down key brings it back over the ground, hovering %.1f m: "
                       "the use key",
                       flyer->transform().position().y));
            tap(f.keys, KeyCode::E);
            enter(Phase::gettingOutOfFlyer);
        }
    }

    void gettingOutOfFlyer(const Frame& f) {
        if (!flyerRider->isPassengerAboard(f.p)) {
            note(format("got out of the craft, on the ground at %.1f m",
                        f.p->transform().position().y));
            walkBack();
        } else if (f.t > 1.5f) {
            tap(f.keys, KeyCode::E);
            since = f.now;
        }
    }

    // Ends the show one second before the window closes, at 799; the next update then switches the
    // area's parts off.
    void walkingBack(const Frame& f) {
        if (f.now > kVehicleWeaponsEnd - 1) enter(Phase::over);
    }

    void over(const Frame&) {}

    // The order matters twice: the numbers index the table in `update`, and each phase that can be
    // cut short by the time limit has to stand before `walkingBack`.
    enum class Phase {
        toGunCar,
        gettingIntoGunCar,
        firing,
        gettingOutOfGunCar,
        toFlyer,
        gettingIntoFlyer,
        rising,
        flying,
        stopping,
        descending,
        gettingOutOfFlyer,
        walkingBack,
        over
    };
    Phase phase = Phase::toGunCar;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoVehicleWeapons"};
    float since = kVehicleWeaponsStart;
    bool active = true;
    bool turnNoted = false, floatNoted = false;
    float highest = 0;
    int shotsNoted = 0;
    // `tapped` holds keys to let go at the next update, `held` those that stay down until `hold`
    // is called with false. The use key goes only through the first and the other four only
    // through the second, so the lists do not release each other's keys.
    std::vector<KeyCode> tapped, held;

    // Each flag is set once and never cleared; together they take `watchTargetDriver` through its
    // stages, at most one per frame.
    bool targetDriverSeated = false, thrownOutNoted = false, targetDriverStandingNoted = false;
    // Level time at which the wreck was first seen; negative means the target car has not been
    // destroyed yet.
    float targetDestroyedAt = -1;

    // Seats the driver once the area's objects have started, then reports what the wreck does
    // with him: the frame after the destruction, and once he has landed.
    void watchTargetDriver(float now) {
        SceneObject* driver = targetDriver.get();
        if (!driver || !targetRider || !targetHub) return;
        if (!targetDriverSeated) {
            if (now < kVehicleWeaponsStart + 0.5f) return;
            targetDriverSeated = true;
            // The message carries no passenger, so the hub has to be told who the driver is before
            // it is sent.
            targetHub->setCurrentPassenger(driver);
            targetHub->sceneObject().sendMessage("activateDevice");
            note(std::string("a computer-run driver waits at the target car's wheel, aboard: ") +
                 (targetRider->isPassengerAboard(driver) ? "yes" : "no"));
            return;
        }
        if (!thrownOutNoted) {
            if (targetDestroyedAt < 0) {
                if (targetHub->vehicleIsDestroyed()) targetDestroyedAt = now;
                return;
            }
            // Holds the report back until level time has moved past the frame in which the wreck
            // was noticed, so that the ejection shows in what is read.
            if (now <= targetDestroyedAt) return;
            thrownOutNoted = true;
            note(std::string("the target car's driver is thrown out, aboard: ") +
                 (targetRider->isPassengerAboard(driver) ? "yes" : "no") +
                 ", driven: " + (targetHub->isBeingDriven ? "yes" : "no"));
            return;
        }
        if (targetDriverStandingNoted || now < targetDestroyedAt + 1.5f) return;
        targetDriverStandingNoted = true;
        // Measured on the ground plane, so a difference in height between driver and wreck does
        // not add to the distance.
        Vector3 away = driver->transform().position() - targetHub->transform().position();
        away.y = 0;
        // The height is rounded to tenths and 0.0f is added to turn a negative zero into a plain
        // one: -0.03 would otherwise print as -0.0.
        note(format("the target car's driver stands beside the wreck, %.1f m from it",
                    away.magnitude()) +
             format(", at %.1f m", std::round(driver->transform().position().y * 10) / 10 + 0.0f));
    }

    // Phases change through here so that `since` restarts with them; a phase set directly would
    // inherit the old time and could hit its limit at once.
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void tap(engine::ScriptedInput& keys, KeyCode key) {
        keys.pressKey(key);
        tapped.push_back(key);
    }
    // Can be called every frame with the wanted state: a key is pressed or released only when that
    // state differs from what `held` records. Sixty calls with `down` true make one press.
    void hold(engine::ScriptedInput& keys, KeyCode key, bool down) {
        const auto at = std::find(held.begin(), held.end(), key);
        if (down && at == held.end()) {
            keys.pressKey(key);
            held.push_back(key);
        } else if (!down && at != held.end()) {
            keys.releaseKey(key);
            held.erase(at);
        }
    }
    // Standing still near `place`, with `vehicle` offered by the devices user.
    bool offeredNear(SceneObject& p, playerInputManager& input, Vector3 place,
                     SceneObject* vehicle) const {
        // Height is left out, since the get-off point and the player's own position need not be
        // level.
        Vector3 d = place - p.transform().position();
        d.y = 0;
        auto* devices = p.getComponent<usingDevicesSystem>();
        const bool offered = devices && devices->getCurrentDeviceToUse() == vehicle;
        // A centred stick shows that the pilot's walk has ended, so the use key is not pressed in
        // passing.
        const bool still =
            input.manualMovementHorizontalInput == 0 && input.manualMovementVerticalInput == 0;
        return d.magnitude() < 1.6f && still && offered;
    }
    // Where the player stands to get into the craft: beside its right side, on the ground.
    Vector3 flyerDoor() const {
        // The craft faces east, so its right is the south side. The position is read anew on each
        // call, while a queued walk keeps the point it was given.
        const Vector3 door =
            flyerRider->IKVehiclePassengersList[0].vehicleSeatInfo.rightGetOffPosition->position();
        return Vector3(door.x, 0, door.z);
    }
    // The player has to be out of any vehicle first, because the queued walks move the stick. The
    // phase changes even without a pilot, so the show still ends.
    void walkBack() {
        const float now = levelTime();
        if (DemoPilot* pl = pilot.get())
            pl->addSteps({DemoPilot::walkToStep(now, "run back south to the strip",
                                                Vector3(14, 0, 0), true, 0.8f),
                          DemoPilot::walkToStep(now + 0.1f, "walk onto the open strip",
                                                Vector3(15, 0, -2.5f), false, 0.6f)});
        enter(Phase::walkingBack);
    }
    // Whether the player's vehicle HUD is on the screen.
    bool hudShown() const {
        const playerHUDManager* h = hud.get();
        return h && h->vehicleHUD && h->vehicleHUD->activeInHierarchy();
    }
    // The HUD's `text` as the player reads it: nothing while it is hidden.
    std::string shownText(engine::Ref<engine::Text> playerHUDManager::*text) const {
        // The text is chosen by a pointer to member, so one function serves the weapon name, the
        // ammunition and the speed. A missing HUD or text reads the same as a hidden one.
        const playerHUDManager* h = hud.get();
        const engine::Text* shown = h ? (h->*text).get() : nullptr;
        return shown && shown->sceneObject().activeInHierarchy() ? shown->text : "(nothing)";
    }
    // "the HUD shows" `what` and the HUD's `text`, or that the HUD is hidden.
    std::string hudShows(engine::Ref<engine::Text> playerHUDManager::*text,
                         const std::string& what = "") const {
        // With `what` as "the speed " and a text of "12" the result is "the HUD shows the speed
        // 12".
        if (!hudShown()) return "the HUD is hidden";
        return "the HUD shows " + what + shownText(text);
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "vehicle weapons: " + what);
    }
    void setAreaActive(bool state) {
        // Acts only on a change, so the parts are not switched again on every frame.
        if (state == active) return;
        active = state;
        for (engine::Ref<SceneObject>& o : parts)
            if (SceneObject* part = o.get()) part->setActive(state);
    }
};

}  // namespace

void buildVehicleWeaponsArea(std::vector<std::string>& journal) {
    SceneObject& areaObject = SceneObject::create("Vehicle Weapons Area");
    auto& area = areaObject.addComponent<VehicleWeaponsArea>();
    auto& keys = areaObject.addComponent<VehicleWeaponsKeys>();
    area.journal = &journal;

    // The gun car: a gun on its roof that fires along the car, ray-cast shots of 25.
    CarParts gun = buildCar(kGunCarAt, engine::Quaternion::euler(0, -90, 0), nullptr);
    gun.root->setName("Gun Car");
    vehicleWeaponSystem& weapons = mountRoofGun(gun, "");
    keys.weapons = &weapons;
    addVehicleHoldKey(*gun.router, "Vehicle Weapons Fire", {"Fire", kFireKey, "F1"},
                      inputManager::buttonType::getKey, keys, &VehicleWeaponsKeys::fireHeld,
                      &VehicleWeaponsKeys::fireReleased);

    // Faces east, toward the gun car, which puts its left side and so the driver's door to the
    // north, away from the player's path.
    CarParts target = buildCar(kTargetAt, engine::Quaternion::euler(0, 90, 0), nullptr);
    target.root->setName("Target Car");
    // Its computer-run driver, waiting at its (north) driver's door; the wreck throws him out.
    target.rider->ejectPlayerWhenDestroyed = true;
    target.rider->ejectingPlayerForce = 6;
    SceneObject& driver = SceneObject::create("Target Car Driver");
    // Places him at z 43.5, 2.5 m from the car's centre on the side of the driver's door.
    driver.transform().setPosition(kTargetAt + Vector3(0, 0.1f, 2.5f));
    auto& driverBody = driver.addComponent<engine::Rigidbody>();
    // Keeps physics from tipping the upright capsule over, both while he waits and after he is
    // thrown out.
    driverBody.setFreezeRotation(true);
    auto& driverCapsule = driver.addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
    auto& driverMotor = driver.addComponent<playerController>();
    driverMotor.usedByAI = true;
    driverMotor.canDrive = true;
    driverMotor.canGetOnVehicles = true;
    // The controller is given its body and collider by pointer, so both have to be created before
    // this.
    driverMotor.mainRigidbody = &driverBody;
    driverMotor.mainCollider = &driverCapsule;
    // A child of the driver, so the box moves with him and is switched on and off with him.
    SceneObject& driverLook = SceneObject::create("Target Car Driver Look", &driver.transform());
    giveBoxLook(driverLook, Vector3(0.5f, 1.8f, 0.4f));

    // The craft, got into from its right (south) side.
    FlyerParts craft = buildFlyer(kFlyerAt, engine::Quaternion::euler(0, 90, 0));
    // Has to agree with `flyerDoor`, which sends the player to the right get-off position.
    craft.rider->IKVehiclePassengersList[0].vehicleSeatInfo.getOffPlace =
        IKDrivingSystem::seatInfo::getOffSide::right;
    keys.flyer = craft.flyer;
    addVehicleHoldKey(*craft.router, "Flyer Fly Up", {"Fly Up", kUpKey, "Page Up"},
                      inputManager::buttonType::getKeyDown, keys, &VehicleWeaponsKeys::upPressed,
                      &VehicleWeaponsKeys::upReleased);
    addVehicleHoldKey(*craft.router, "Flyer Fly Down", {"Fly Down", kDownKey, "Page Down"},
                      inputManager::buttonType::getKeyDown, keys, &VehicleWeaponsKeys::downPressed,
                      &VehicleWeaponsKeys::downReleased);
    addVehicleHoldKey(*craft.router, "Flyer Turn Right", {"Turn Right", kTurnRightKey, "End"},
                      inputManager::buttonType::getKeyDown, keys,
                      &VehicleWeaponsKeys::turnRightPressed,
                      &VehicleWeaponsKeys::turnRightReleased);

    area.gunRider = gun.rider;
    area.flyerRider = craft.rider;
    area.gunHub = gun.hub;
    area.targetHub = target.hub;
    area.targetRider = target.rider;
    area.targetDriver = &driver;
    area.flyerHub = craft.hub;
    area.weapons = &weapons;
    area.flyer = craft.flyer;
    // The driver is created without a parent, so switching the target car's root would not reach
    // him; he and the cameras are listed on their own.
    for (SceneObject* o :
         {gun.root, &gun.camera->sceneObject(), target.root, &target.camera->sceneObject(), &driver,
          craft.root, &craft.camera->sceneObject()})
        area.parts.push_back(o);
    // Off until the window opens.
    for (engine::Ref<SceneObject>& o : area.parts) o->setActive(false);
}

// Hands over what the builder did not have: the player, the HUD and the pilot. Until then `update`
// finds no player and plays nothing, and if the area was not built this returns without queuing a
// walk.
void addVehicleWeaponsDriver(SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal) {
    (void)journal;
    auto* area = engine::findObjectOfType<VehicleWeaponsArea>();
    if (!area) return;
    area->player = &player;
    area->hud = player.getComponent<playerHUDManager>();
    area->pilot = &pilot;
    // Comes to x 0.1, z 39.4 on the ground. The run ends at x 1.1, z 37.4, and the slower walk
    // covers the last two metres with a tighter stopping distance. The end point has to stay
    // within 1.6 m of the car's left get-off position, or `offeredNear` will not accept it.
    const Vector3 door = kGunCarAt + Vector3(0.1f, -0.8f, -1.6f);
    pilot.addSteps({DemoPilot::walkToStep(kVehicleWeaponsStart, "run north to the gun car",
                                          Vector3(door.x + 1, 0, door.z - 2), true, 0.8f),
                    DemoPilot::walkToStep(kVehicleWeaponsStart + 0.1f, "walk to the gun car's door",
                                          Vector3(door.x, 0, door.z), false, 0.4f)});
}

}  // namespace content
