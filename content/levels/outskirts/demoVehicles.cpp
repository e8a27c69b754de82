#include "content/levels/outskirts/demoVehicles.h"

#include <algorithm>
#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "content/scenes/vehicleKeys.h"
#include "content/vehicles/carTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputActionManager.h"
#include "src/input/playerInputManager.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/controllers/skidsManager.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Time;
using engine::Vector3;

// The car stands at the area's south-west corner facing north, its driver's door toward the
// walk in from the strip.
const Vector3 kCarStart(24, 0.8f, 30);
// Past this time the car brakes to a stop wherever it is, and the player gets out.
constexpr float kLapEnds = kVehiclesStart + 24;
// The walk back starts here: by then the player is out of the car.
constexpr float kWalkBack = kVehiclesStart + 27;
// The lap: north along the west side, east along the north side, south, back west to the start.
const Vector3 kLap[] = {Vector3(24, 0, 42), Vector3(40, 0, 44), Vector3(42, 0, 32),
                        Vector3(28, 0, 29)};

// Plays the lap as the player would: the use key, then the stick and the brake.
class VehiclesArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> player;
    engine::Ref<IKDrivingSystem> rider;
    engine::Ref<carController> car;

    void start() override {
        // A level built again from a later load goes on after the area.
        if (LevelClock::resumedAt() >= kVehiclesEnd) phase = Phase::done;
    }

    void update() override {
        // Played by hand the script does not run: what the area built stands for the player.
        if (AreaDriver::playedByHand()) return;
        SceneObject* p = player.get();
        IKDrivingSystem* r = rider.get();
        carController* c = car.get();
        if (!p || !r || !c || levelTime() < kVehiclesStart) return;
        auto* input = p->getComponent<playerInputManager>();
        const bool seated = r->isPassengerAboard(p);
        engine::ScriptedInput& keys = AreaDriver::hands();
        if (keyHeld) {
            keys.releaseKey(engine::KeyCode::E);
            keyHeld = false;
        }
        static constexpr PhaseStep steps[] = {&VehiclesArea::walking, &VehiclesArea::gettingIn,
                                              &VehiclesArea::driving, &VehiclesArea::gettingOut,
                                              &VehiclesArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({p, r, c, input, seated, keys});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        SceneObject* p;
        IKDrivingSystem* r;
        carController* c;
        playerInputManager* input;
        bool seated;
        engine::ScriptedInput& keys;
    };
    using PhaseStep = void (VehiclesArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void walking(const Frame& f) {
        const Vector3 door =
            f.r->IKVehiclePassengersList[0].vehicleSeatInfo.leftGetOffPosition->position();
        Vector3 d = door - f.p->transform().position();
        d.y = 0;
        // At the door with the car offered as the device to use: the use key.
        const bool stickAtRest = f.input->manualMovementHorizontalInput == 0 &&
                                 f.input->manualMovementVerticalInput == 0;
        auto* devices = f.p->getComponent<usingDevicesSystem>();
        const bool offered = devices && devices->getCurrentDeviceToUse() == &f.c->sceneObject();
        if ((d.magnitude() < 1.6f && stickAtRest && offered) || levelTime() > kVehiclesStart + 20) {
            note(format("at the car's door, %.1f m from it", d.magnitude()) +
                 (offered ? ", the car is offered: the use key"
                          : ", the car is not offered: the use key anyway"));
            press(f.keys, Phase::gettingIn);
        }
    }

    void gettingIn(const Frame& f) {
        // A press the car did not answer (not offered yet): back to the door.
        if (!f.seated && levelTime() > pressedAt + 1) phase = Phase::walking;
        if (f.seated) {
            note("got in the car as its driver, the engine runs: " +
                 std::string(f.c->isTurnedOn ? "yes" : "no"));
            phase = Phase::driving;
            since = levelTime();
            noteStage("accelerate");
        }
    }

    void driving(const Frame& f) { drive(*f.input, *f.c, f.keys); }

    void gettingOut(const Frame& f) {
        if (!f.seated) {
            const Vector3 at = f.p->transform().position();
            note(format("got out next to the car at x %.1f", at.x) + format(", z %.1f", at.z) +
                 format(", %.1f m from it", Vector3::distance(at, f.c->transform().position())));
            phase = Phase::done;
        }
    }

    void done(const Frame&) {}

    enum class Phase { walking, gettingIn, driving, gettingOut, done };
    Phase phase = Phase::walking;
    bool keyHeld = false;
    float since = 0;
    float pressedAt = 0;
    int target = 0;
    std::string stage;
    int skidsAtStart = -1;

    void press(engine::ScriptedInput& keys, Phase next) {
        keys.pressKey(engine::KeyCode::E);
        keyHeld = true;
        pressedAt = levelTime();
        phase = next;
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "vehicles: " + what);
    }
    void noteStage(const std::string& name) {
        if (stage == name) return;
        stage = name;
        note(name + format(" at speed %.0f", car ? car->currentSpeed : 0));
    }

    void drive(playerInputManager& input, carController& c, engine::ScriptedInput& keys) {
        const Vector3 at = c.transform().position();
        const float speed = c.mainRigidbody->velocity().magnitude();
        if (skidsAtStart < 0 && c.skidMarksManager) skidsAtStart = 0;
        float steer = 0, throttle = 0;
        // The lap ends in time to walk back to the strip before the window closes.
        const bool lapDone = target >= int(std::size(kLap)) || levelTime() > kLapEnds;
        if (!lapDone) {
            Vector3 to = kLap[target] - at;
            to.y = 0;
            if (to.magnitude() < 3.5f) {
                ++target;
                return;
            }
            // Steer by the signed angle from the heading to the waypoint.
            const Vector3 f = c.transform().forward();
            const float angle = std::atan2(f.x * to.z - f.z * to.x, f.x * to.x + f.z * to.z) *
                                engine::Mathf::rad2Deg;
            steer = engine::Mathf::clamp(-angle / 25, -1.0f, 1.0f);
            // The corner after the long east run is taken fast, so that the car slides through it;
            // the last leg is slow, to stop beside the start.
            const float wanted = target == 1 ? 12.0f : (target == 3 ? 4.0f : 8.0f);
            throttle = speed < wanted ? 1.0f : (speed > wanted + 2 ? -0.3f : 0.0f);
            noteStage(std::abs(steer) > 0.6f
                          ? (target == 1 ? "skid through the hard turn" : "steer")
                          : "accelerate");
        } else {
            // Stick back brakes a car that rolls forward; let go once it stands.
            throttle = speed > 0.4f ? -1.0f : 0.0f;
            noteStage("brake");
            if (speed <= 0.4f) {
                note(format("stopped; skid marks laid: %.0f",
                            c.skidMarksManager ? double(c.skidMarksManager->numMarks) : 0.0));
                input.manualMovementHorizontalInput = input.manualMovementVerticalInput = 0;
                press(keys, Phase::gettingOut);
                return;
            }
        }
        input.manualMovementHorizontalInput = steer;
        input.manualMovementVerticalInput = throttle;
    }
};

}  // namespace

vehicleGravityControl& giveCarGravityControl(const CarParts& parts) {
    // The car's own gravity: gravity volumes turn it onto walls, and its gravity power works.
    auto& gravity = parts.root->addComponent<vehicleGravityControl>();
    gravity.mainRigidbody = parts.car->mainRigidbody.get();
    gravity.mainVehicleController = parts.car;
    gravity.vehicleCameraManager = parts.camera;
    gravity.HUDManager = parts.hub;
    gravity.actionManager = parts.router;
    gravity.settings.layer = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));
    gravity.settings.rayDistance = 1.2f;
    gravity.settings.vehicleRadius = 3;
    gravity.settings.speed = 2;
    gravity.settings.canUseGravityControl = true;
    parts.hub->vehicleGravitymanager = &gravity;

    using press = inputManager::buttonType;
    inputActionManager& router = *parts.router;
    addVehicleKeyGroup(router, kCarGravityGroup,
                       {{"Gravity Power", kCarGravityOnKey, "["},
                        {"Regular Gravity", kCarGravityOffKey, "]"},
                        {"Faster Gravity Flight", kCarGravityFastKey, "'"}},
                       {{"Gravity Power", 0, press::getKeyDown},
                        {"Regular Gravity", 1, press::getKeyDown},
                        {"Faster Gravity Flight", 2, press::getKeyDown},
                        {"Faster Gravity Flight Released", 2, press::getKeyUp}});
    router.bindInputHandler(kCarGravityGroup, "Gravity Power", gravity,
                            "inputEnableOrDisableGravityControl", true);
    router.bindInputHandler(kCarGravityGroup, "Regular Gravity", gravity,
                            "inputEnableOrDisableGravityControl", false);
    router.bindInputHandler(kCarGravityGroup, "Faster Gravity Flight", gravity,
                            "inputIncreasOrDecreaseGravitySpeed", true);
    router.bindInputHandler(kCarGravityGroup, "Faster Gravity Flight Released", gravity,
                            "inputIncreasOrDecreaseGravitySpeed", false);
    return gravity;
}

void buildVehiclesArea(std::vector<std::string>& journal) {
    skidsManager& skids = buildSkidMarks();
    CarParts parts = buildCar(kCarStart, engine::Quaternion::identity(), &skids);
    giveCarGravityControl(parts);
    // Where the player parked the car, a save keeps.
    if (parts.root && parts.rider) makeParkedVehiclePersistent(*parts.root, *parts.rider, "car");
    SceneObject& area = SceneObject::create("Vehicles Area");
    auto& driver = area.addComponent<VehiclesArea>();
    driver.journal = &journal;
    driver.rider = parts.rider;
    driver.car = parts.car;
    // The player is created after the areas: found on the first frame.
    struct Finder : engine::Behaviour {
        engine::Ref<VehiclesArea> area;
        void start() override {
            SceneObject* player = SceneObject::findWithTag("Player");
            if (!player || !area) return;
            area->player = player;
        }
    };
    auto& finder = area.addComponent<Finder>();
    finder.area = &driver;
}

std::vector<DemoPilot::Step> vehiclesAreaSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kVehiclesStart, "run east along the strip to the vehicles area",
                      Vector3(21, 0, -2), true, 0.8f),
        S::walkToStep(kVehiclesStart + 0.1f, "run north to the car", Vector3(21, 0, 30.1f), true,
                      0.8f),
        S::walkToStep(kVehiclesStart + 0.2f, "walk to the car's door", Vector3(22.0f, 0, 30.1f),
                      false, 0.4f),
        S::walkToStep(kWalkBack, "walk away from the car to the west", Vector3(21, 0, 27), true,
                      0.8f),
        S::walkToStep(kWalkBack + 0.1f, "run south back to the strip", Vector3(21, 0, -2), true,
                      0.8f),
        S::walkToStep(kWalkBack + 0.2f, "run west onto the open strip", Vector3(15, 0, -2.5f), true,
                      0.6f),
    };
}

}  // namespace content
