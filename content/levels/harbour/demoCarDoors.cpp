/*
 * Has the player get into a parked car and out again through two seat actions. buildCarDoorsArea
 * makes the car, hangs the enter and exit actions on its first seat and creates an area object
 * that plays the scene; a small helper on that object looks up the player when it starts. The
 * pilot's steps do the walking, while the area's update runs one phase function per frame and
 * presses the use key at the right moments. The phases go from walking through entering, sitting
 * and leaving to done, and an unanswered press leads from entering back to walking.
 */
#include "content/levels/harbour/demoCarDoors.h"

#include <algorithm>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelKit.h"
#include "content/vehicles/carTemplate.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/collider.h"
#include "src/actions/actionSystem.h"
#include "src/actions/playerActionSystem.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The car stands north of the strip facing north, its driver's door (west side) toward the walk.
const Vector3 kCarAt(10, 0.8f, 34);
// Half a metre west of the enter mark: the car at x 10 with the mark 1.6 m to its left puts the
// mark at x 8.4, z 34.1. The enter action covers the rest.
const Vector3 kDoorSpot(7.9f, 0, 34.1f);
const Vector3 kStrip(10, 0, -2.5f);
// The walk back waits for this time: by then the player is out of the car.
constexpr float kWalkBack = kCarDoorsStart + 24;
// How long the player sits before he gets out.
constexpr float kSitFor = 3;

// One entry of a seat action: steps to `mark` (turning as it faces) and plays `state` for
// `duration` seconds, the camera free to turn.
void addDoorEntry(actionSystem& action, const char* name, engine::Transform& mark, float duration) {
    actionSystem::actionInfo& entry = action.actionInfoList.emplace_back();
    entry.Name = name;
    entry.useActionName = true;
    entry.actionName = name;
    entry.animationDuration = duration;
    entry.resumePlayerAfterAction = true;
    entry.useInteractionButtonToActivateAnimation = false;
    // The seat starts it; getting out starts it from the seat, off the ground.
    entry.animationTriggeredByExternalEvent = true;
    entry.checkIfPlayerOnGround = false;
    entry.pausePlayerCameraViewChange = false;
    entry.usePositionToAdjustPlayer = true;
    entry.positionToAdjustPlayer = &mark;
    entry.adjustPlayerPositionSpeed = 2;
}

// Plays the area as the player would: the use key at the door, the use key again to get out.
class CarDoorsArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> player;
    engine::Ref<IKDrivingSystem> rider;
    engine::Ref<vehicleHUDManager> hub;

    void update() override {
        // Comes ahead of every return below, so the phase is kept on each frame, also outside the
        // area's time.
        progress.keep(phase);
        // Played by hand the script does not run: what the area built stands for the player.
        if (AreaDriver::playedByHand()) return;
        SceneObject* p = player.get();
        IKDrivingSystem* r = rider.get();
        if (!p || !r || levelTime() < kCarDoorsStart || phase == Phase::done) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        // A key pressed in one update is let go in the next, before the phase runs. leaving
        // therefore starts with the key already up and can end in done, after which update returns
        // too early to release anything.
        if (keyHeld) {
            keys.releaseKey(engine::KeyCode::E);
            keyHeld = false;
        }
        IKDrivingSystem::seatInfo& seat = r->IKVehiclePassengersList[0].vehicleSeatInfo;
        auto* motor = p->getComponent<playerController>();
        // The player counts as aboard before he is seated: while the enter action plays he is in
        // the car's list but not yet driving. entering tells the two moments apart by these flags.
        const bool aboard = r->isPassengerAboard(p);
        const bool seated = aboard && motor && motor->driving;
        const float now = levelTime();
        // Indexed by the phase's number, so the order and the count must match the Phase enum; a
        // phase added to one has to be added to the other at the same place.
        static constexpr PhaseStep steps[] = {&CarDoorsArea::walking, &CarDoorsArea::entering,
                                              &CarDoorsArea::sitting, &CarDoorsArea::leaving,
                                              &CarDoorsArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({p, r, keys, seat, aboard, seated, now});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        SceneObject* p;
        IKDrivingSystem* r;
        engine::ScriptedInput& keys;
        IKDrivingSystem::seatInfo& seat;
        bool aboard;
        bool seated;
        float now;
    };
    using PhaseStep = void (CarDoorsArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void walking(const Frame& f) {
        auto* input = f.p->getComponent<playerInputManager>();
        auto* devices = f.p->getComponent<usingDevicesSystem>();
        Vector3 d = kDoorSpot - f.p->transform().position();
        d.y = 0;
        const bool atRest = input && input->manualMovementHorizontalInput == 0 &&
                            input->manualMovementVerticalInput == 0;
        const bool offered = devices && devices->getCurrentDeviceToUse() == f.r->vehicle.get();
        // The press needs three things at once: at most 1.2 m to the spot on the level, both
        // movement inputs at zero, so the walk has stopped, and the car as the device on offer.
        // Sixteen seconds in, the key is pressed anyway.
        if ((d.magnitude() < 1.2f && atRest && offered) || f.now > kCarDoorsStart + 16) {
            note(format("at the driver's door, %.1f m from it", d.magnitude()) +
                 (offered ? ", the car is offered: the use key"
                          : ", the car is not offered: the use key anyway"));
            press(f.keys, Phase::entering);
        }
    }

    void entering(const Frame& f) {
        if (!f.aboard) {
            // The press was not answered: back to the door.
            if (f.now > pressedAt + 1) phase = Phase::walking;
            return;
        }
        if (!reported && f.seat.enterExitActionInProcess) {
            reported = true;
            note(std::string("the enter action plays: the driver's seat is taken, ") +
                 (f.seated ? "already seated" : "not seated yet") +
                 format(", %.1f m from the seat",
                        Vector3::distance(f.p->transform().position(),
                                          f.seat.seatTransform->position())));
        }
        if (f.seated) {
            note(format("the enter action is over after %.1f s: seated as the driver",
                        f.now - pressedAt) +
                 format(", %.2f m from the seat",
                        Vector3::distance(f.p->transform().position(),
                                          f.seat.seatTransform->position())) +
                 ", the car is driven: " + (hub && hub->isBeingDriven ? "yes" : "no"));
            phase = Phase::sitting;
            since = f.now;
            // Cleared so that leaving can report its own action once.
            reported = false;
        }
    }

    void sitting(const Frame& f) {
        if (f.now < since + kSitFor) return;
        note("the use key again to get out");
        press(f.keys, Phase::leaving);
    }

    void leaving(const Frame& f) {
        if (!reported && f.seat.enterExitActionInProcess) {
            reported = true;
            note(std::string("the exit action plays: the car stands, the seat is free, ") +
                 "the player is still in the car's lists: " + (f.aboard ? "yes" : "no"));
        }
        // The player stays in the car's list until the exit action is over, so leaving the list is
        // the sign that he stands outside.
        if (!f.aboard) {
            const Vector3 at = f.p->transform().position();
            note(format("the exit action is over after %.1f s", f.now - pressedAt) +
                 format(": out beside the driver's door at x %.1f", at.x) +
                 format(", z %.1f", at.z) +
                 ", the car is driven: " + (hub && hub->isBeingDriven ? "yes" : "no"));
            phase = Phase::done;
        } else if (f.now > kWalkBack - 1) {
            // The wait ends 23 s into the area, one second before the pilot's walk back is due.
            note("the exit action did not end in time");
            phase = Phase::done;
        }
    }

    // update returns on Phase::done before it reaches the table; this entry keeps the table at one
    // function per phase.
    void done(const Frame&) {}

    enum class Phase { walking, entering, sitting, leaving, done };
    Phase phase = Phase::walking;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoCarDoors"};
    bool keyHeld = false;
    bool reported = false;
    float pressedAt = 0;
    float since = 0;

    void press(engine::ScriptedInput& keys, Phase next) {
        keys.pressKey(engine::KeyCode::E);
        keyHeld = true;
        // Both the one-second retry in entering and the reported lengths of the two actions are
        // counted from here.
        pressedAt = levelTime();
        phase = next;
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "car doors: " + what);
    }
};

}  // namespace

void buildCarDoorsArea(std::vector<std::string>& journal) {
    CarParts parts = buildCar(kCarAt, engine::Quaternion::identity(), nullptr);
    parts.root->setName("Door Car");
    engine::Transform& car = parts.root->transform();
    // The door marks: where the player stands to climb in (facing the car) and where the exit
    // puts him down (facing the way the car faces).
    SceneObject& inMark = SceneObject::create("Door Car Enter Mark", &car);
    // The marks are children of the car and move with it. With the car at height 0.8 and unturned,
    // this one stands at (8.4, 0.1, 34.1); the quarter turn below faces it east, toward the door.
    inMark.transform().setLocalPosition(Vector3(-1.6f, -0.7f, 0.1f));
    inMark.transform().setLocalEulerAngles(Vector3(0, 90, 0));
    SceneObject& outMark = SceneObject::create("Door Car Exit Mark", &car);
    outMark.transform().setLocalPosition(Vector3(-1.7f, -0.7f, 0.1f));
    SceneObject& enter = SceneObject::create("Door Car Get In", &car);
    auto& enterAction = enter.addComponent<actionSystem>();
    addDoorEntry(enterAction, "Get In Car", inMark.transform(), 1.0f);
    SceneObject& exit = SceneObject::create("Door Car Get Out", &car);
    auto& exitAction = exit.addComponent<actionSystem>();
    addDoorEntry(exitAction, "Get Out Of Car", outMark.transform(), 0.8f);
    IKDrivingSystem::seatInfo& seat = parts.rider->IKVehiclePassengersList[0].vehicleSeatInfo;
    seat.useActionSystemToEnterExitSeat = true;
    seat.actionSystemToEnterVehicle = &enterAction;
    seat.actionSystemToExitVehicle = &exitAction;
    // Jumping off shares the exit action, so both ways out put the player at the same mark.
    seat.actionSystemToJumpOffFromVehicle = &exitAction;

    SceneObject& area = SceneObject::create("Car Doors Area");
    auto& driver = area.addComponent<CarDoorsArea>();
    driver.journal = &journal;
    driver.rider = parts.rider;
    driver.hub = parts.hub;
    // The player is created after the areas: found on the first frame.
    struct Finder : engine::Behaviour {
        engine::Ref<CarDoorsArea> area;
        // The lookup is made once. Without an object tagged Player at that moment the area's
        // reference stays empty and its update returns each frame without playing anything.
        void start() override {
            SceneObject* player = SceneObject::findWithTag("Player");
            if (!player || !area) return;
            area->player = player;
        }
    };
    area.addComponent<Finder>().area = &driver;
    journal.push_back(
        "Car doors area: a car at (10, 0, 34) facing north whose driver's seat is got in and out "
        "of through its enter and exit actions");
}

std::vector<DemoPilot::Step> carDoorsAreaSteps() {
    using S = DemoPilot;
    // The run ends 3 m short of the door, straight south of it, so the last stretch is a walk
    // north along the car's west side. The way back starts with a step west, clear of the car,
    // before the run south.
    return {
        S::walkToStep(kCarDoorsStart + 0.1f, "run north to the car", Vector3(7.9f, 0, 31), true,
                      0.8f),
        S::walkToStep(kCarDoorsStart + 0.2f, "walk to the car's door", kDoorSpot, false, 0.4f),
        S::walkToStep(kWalkBack, "step away from the car to the west", Vector3(6, 0, 32), true,
                      0.6f),
        S::walkToStep(kWalkBack + 0.1f, "run south back to the strip", kStrip, true, 0.6f),
    };
}

}  // namespace content
