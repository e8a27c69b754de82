/*
 * Lets the player turn into a rolling ball that can climb, and runs a pilot that tries it against
 * a wall. buildSphereModeStation puts up the wall and keeps a ball template in sphereParts().
 * playSphereModeStation, which must come after, gives that template to the player's sphere mode,
 * binds the key that toggles it and adds the station. The station's steps steer through the
 * player's input manager, and look up the current ball through the mode whenever they need it. If
 * the first key press does not get him rolling, the ball's steps are passed over and he walks
 * home.
 */
#include "content/levels/proving/northGround/provingSphere.h"

#include <algorithm>
#include <optional>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingNorthGround.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/scenes/vehicleKeys.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "content/vehicles/vehicleTemplateParts.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/groundModes/playerSphereModeSystem.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/controllers/sphereController.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// Used for the collider, the controller, the visual sphere and the height measure, so they change
// together.
constexpr float kBallRadius = 0.5f;
// kWallZ is the wall's south face, the one the ball meets, and not its centre. The pilot's
// distances to the wall are taken from it.
constexpr float kWallZ = 60, kWallHeight = 4;
// Where the player turns into the ball, facing the wall to the north.
const Vector3 kTurnSpot(-28, 0, 53);
// Shares its x with the turn spot and the point before it, so the last stretch is walked due north
// and he arrives facing the wall.
const Vector3 kApproach(-28, 0, 51);
const Vector3 kNorthWest(-28, 0, 47);
constexpr const char* kClimbGroup = "Sphere Climb";
constexpr const char* kModeGroup = "Sphere Mode";

// Links the build, which makes the template, with the play function and the station, which need
// the template and the mode.
struct SphereParts {
    engine::Ref<SceneObject> ballTemplate;
    engine::Ref<playerSphereModeSystem> mode;
};
SphereParts& sphereParts() {
    static SphereParts parts;
    return parts;
}

// The ball as a template the sphere mode spawns: a rolling body on the vehicle layer with the
// use trigger the rider system detects the player by, the router with the climb keys, the hub,
// the rider system with one seat at the centre, the controller, a visual sphere that rolls, and
// a chase camera whose axes steer the ball.
SceneObject& buildBallTemplate() {
    // The box is left at zero because the ball's solid shape is the sphere collider added below.
    // The reach is a 2.4 m cube, so it extends 1.2 - 0.5 = 0.7 m past the ball's surface along
    // each axis.
    const VehicleBody spec{.name = "Sphere",
                           .action = "Roll",
                           .mass = 30,
                           .angularDrag = std::nullopt,
                           .useGravity = false,
                           .boxSize = Vector3(),
                           .boxCenter = Vector3(),
                           .reachSize = Vector3(2.4f, 2.4f, 2.4f),
                           .reachCenter = Vector3(),
                           .health = 100};
    // Gives the layer its name before the root is put on it, so that a lookup by name can find it
    // too.
    engine::LayerMask::setLayerName(kVehicleLayer, "Vehicle");
    SceneObject& root = SceneObject::createTemplate(spec.name);
    // First on the root: a copy's camera rig leaves it before the rest of the copy wakes.
    root.addComponent<VehicleTemplateParts>();
    root.setLayer(kVehicleLayer);
    root.setTag("vehicle");
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(spec.mass);
    // The controller sets the ball's velocity each step and applies its gravity itself; the
    // body does not turn: the visual sphere rolls instead.
    body.setUseGravity(false);
    body.setFreezeRotation(true);
    // The ball's own collider comes first: the sphere mode takes the first collider as the
    // vehicle's.
    root.addComponent<engine::SphereCollider>(kBallRadius);
    // Added after the sphere collider on purpose, to keep that one first. It is a trigger, so it
    // detects the player without blocking him or the ball.
    auto& reach = root.addComponent<engine::BoxCollider>(spec.reachSize, spec.reachCenter);
    reach.setIsTrigger(true);
    auto& prompt = root.addComponent<deviceStringAction>();
    prompt.deviceName = spec.name;
    prompt.deviceAction = spec.action;
    // The shell starts with only the body parts. The rider, router and hub used further down are
    // read from it after rigVehicle, so that call must come before them; asTemplate has to be set
    // before it as well.
    VehicleShell shell{&root, &body, &reach};
    shell.asTemplate = true;
    auto& ball = rigVehicle<sphereController>(shell, spec);
    shell.rider->IKVehiclePassengersList = {
        driverSeat("Sphere Seat", root.transform(), Vector3(), 1.2f, 0, 3)};
    ball.sphereRadius = kBallRadius;
    // The pilot's time limits rest on these speeds. At 2.5 m/s the 1.8 m climb takes at least 0.7
    // s, and at 6 m/s the run to the wall about 1 s, both far below the 6 s allowed.
    ball.maxSpeed = 6;
    ball.maxClimbSpeed = 2.5f;
    // Starts from all layers and clears two bits. Leaving out the vehicle layer keeps the ball's
    // probes from hitting the ball itself, and leaving out trigger volumes keeps them from taking
    // an invisible zone for ground or wall.
    const engine::LayerMask solid(~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer)));
    ball.probeMask = ball.stairsMask = ball.climbMask = solid;
    // Replaces the value set in the line above: with an empty mask, no layer counts as stairs for
    // the ball.
    ball.stairsMask = engine::LayerMask(0);
    ball.updateMinDotProducts();

    SceneObject& look = SceneObject::create("Sphere Ball", &root.transform());
    // The primitive has a diameter of 1, so the scale is the wanted diameter: 2 * 0.5 = 1. It
    // carries no collider, so its turning does not affect the physics.
    look.transform().setLocalScale(Vector3(1, 1, 1) * (2 * kBallRadius));
    look.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(engine::PrimitiveType::Sphere));
    look.addComponent<engine::MeshRenderer>();
    giveColourLook(look, Color(0.85f, 0.55f, 0.15f, 1), "Sphere Ball");
    ball.sphereTransform = &look.transform();

    SceneObject& rig = separatePart(shell, "Sphere Camera");
    addChaseCamera(shell, rig, {1.2f, 5, 14});
    // The vehicle's settings need to know the rig, as it is split off from the root and cannot be
    // counted on to be found under it.
    ball.settings.vehicleCamera = &rig;

    using press = inputManager::buttonType;
    inputActionManager& router = *shell.router;
    // The middle number picks the key from the list before it. Climb and Climb Released both use
    // key 0, one on its press and one on its release, which together make a hold; Climb Switch
    // uses key 1.
    addVehicleKeyGroup(router, kClimbGroup,
                       {{"Climb", kSphereClimbKey, "Keypad 8"},
                        {"Climb Switch", kSphereClimbSwitchKey, "Keypad 9"}},
                       {{"Climb", 0, press::getKeyDown},
                        {"Climb Released", 0, press::getKeyUp},
                        {"Climb Switch", 1, press::getKeyDown}});
    // The last argument goes to the handler, so one method serves both ends of the hold: true on
    // the press, false on the release. The switch needs no value, as it flips the state.
    router.bindInputHandler(kClimbGroup, "Climb", ball, "inputSetClimbState", true);
    router.bindInputHandler(kClimbGroup, "Climb Released", ball, "inputSetClimbState", false);
    router.bindInputHandler(kClimbGroup, "Climb Switch", ball, "inputToggleClimbState");
    // Comes at the end, when the root has both its colliders.
    shell.hub->setColliderList();
    return root;
}

// The player's sphere key. It is read while he rolls, when his own actions stand aside for the
// ball's, so a paused game is checked here.
class SphereModeKey : public engine::Behaviour {
  public:
    engine::Ref<playerSphereModeSystem> mode;
    engine::Ref<menuPause> pause;

    // Called by the input manager by name, and acts only if the mode exists and the game is not
    // paused.
    void press() {
        playerSphereModeSystem* m = mode.get();
        if (!m || (pause && pause->isGamePaused())) return;
        // Rolled up only by a player on his feet and free: not dead, not at a device's screen.
        const playerController* motor = pause ? pause->playerControllerManager.get() : nullptr;
        // Only the way into the ball is barred; a player already rolling can get out whatever his
        // state. Without a pause menu there is nothing to ask, and the press goes through.
        if (!m->usingSphereMode && pause && (pause->dead || (motor && motor->usingDevice))) return;
        m->toggleSphereModeActiveState();
    }

    const engine::MessageTable* messageTable() const override {
        // Adds to the base class's table, so its messages still work. The name "press" is the one
        // bindInputHandler is given for the sphere key.
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable()).add("press", &SphereModeKey::press);
        return &table;
    }
};

// Runs the pilot: turn into the ball, roll to the wall, climb it once with the held key and once
// with the switch, then get back on foot.
class SphereStation : public ProvingStation {
  public:
    SphereStation() : ProvingStation("sphere mode", kSphereModeStart, kSphereModeEnd) {}

  private:
    // Level time from which the current step's limit counts. Steps reset it as they finish, or
    // just before a key press whose effect the next step waits for.
    float since = 0;
    float highest = 0;
    // Set when the sphere key left the player on foot: the ball's actions are passed over.
    bool onFoot = false;

    // An action of the ball's part of the station.
    void ballStep(Action action) {
        // The steps are queued before anyone knows whether the key will work, so onFoot is tested
        // when a step runs, not when it is added. Once it is true, the step counts as done without
        // its action being run.
        actions.push_back(
            {action.after, [this, run = std::move(action.run)] { return onFoot || run(); }});
    }

    playerInputManager* router() const { return sceneObject().getComponent<playerInputManager>(); }
    playerSphereModeSystem* mode() const { return sphereParts().mode.get(); }
    // Asks the mode afresh each time, because the ball is spawned during the run. Null while there
    // is no mode, no selected vehicle or no spawned object, and callers have to allow for that.
    SceneObject* ball() const {
        playerSphereModeSystem* m = mode();
        playerSphereModeSystem::vehicleInfo* info = m ? m->selectedVehicleInfo() : nullptr;
        return info ? info->currentVehicleObject.get() : nullptr;
    }
    sphereController* controller() const {
        SceneObject* b = ball();
        return b ? b->getComponent<sphereController>() : nullptr;
    }
    // Wants both signs: the mode says it is on, and the ball's rider system has this player
    // aboard. The flag alone could be set before he is seated. The cast is there because
    // isPassengerAboard takes a non-const object.
    bool rolling() const {
        playerSphereModeSystem* m = mode();
        SceneObject* b = ball();
        auto* rider = b ? b->getComponent<IKDrivingSystem>() : nullptr;
        return m && m->usingSphereMode && rider &&
               rider->isPassengerAboard(&const_cast<SceneObject&>(sceneObject()));
    }
    // Height of the ball's lowest point: a centre at 0.5 m, the ball resting on the ground, gives
    // 0. Without a ball it is 0 too.
    float ballHeight() const {
        SceneObject* b = ball();
        return b ? b->transform().position().y - kBallRadius : 0;
    }
    // Steers through the player's input manager as a stick would. Sideways is zeroed so that the
    // ball keeps to a straight line north or south.
    void push(float forward) {
        if (playerInputManager* r = router()) {
            r->manualMovementHorizontalInput = 0;
            r->manualMovementVerticalInput = forward;
        }
    }
    // Rolls into the wall until the ball has climbed its face to 1.8 m.
    void climbUp(const char* how) {
        // The step before must have set since, as the 6 s count from there. The push goes on
        // during the climb, for the ball has to keep pressing against the wall.
        ballStep({0, [this, how] {
                      push(1);
                      highest = std::max(highest, ballHeight());
                      if (ballHeight() > 1.8f) {
                          note(format("climbed the wall's face to %.1f m ", ballHeight()) + how);
                          since = levelTime();
                          return true;
                      }
                      if (levelTime() > since + 6) {
                          note(format("the ball did not climb, highest %.1f m ", highest) + how);
                          // A failed climb also restarts the clock and ends the step, so the run
                          // goes on and the later checks still report.
                          since = levelTime();
                          return true;
                      }
                      return false;
                  }});
    }
    // Waits for the ball back on the ground below the wall.
    void dropDown(const char* what) {
        ballStep({0, [this, what] {
                      push(0);
                      // The 0.2 m leaves room for a ball that is not perfectly settled. The push
                      // is dropped first, so that nothing presses it to the wall while it falls.
                      if (ballHeight() < 0.2f) {
                          note(what);
                          since = levelTime();
                          return true;
                      }
                      if (levelTime() > since + 4) {
                          note(format("the ball stays on the wall at %.1f m", ballHeight()));
                          return true;
                      }
                      return false;
                  }});
    }

    // Order matters here: the key press has to come at the turn spot, south of the wall, and each
    // climb must be followed by a drop before the next can prove anything.
    void begin() override {
        walkWay(NorthWay::there());
        walk(kNorthWest, "walk west along the north ground");
        walk(kApproach, "walk north toward the wall");
        walk(kTurnSpot, "walk up to the sphere's spot");
        ballStep({0.3f, [this] {
                      since = levelTime();
                      return tap(kSphereModeKey, "press Keypad 7: sphere mode");
                  }});
        // Queued directly and not through ballStep, as this is the step that decides onFoot. It
        // allows 3 s for the ball to spawn and take him aboard.
        actions.push_back(
            {0, [this] {
                 if (rolling()) {
                     const auto* motor = sceneObject().getComponent<playerController>();
                     note(std::string("rolling as the sphere; the motor's sphere "
                                      "mode is ") +
                          (motor && motor->isSphereModeActive() ? "on" : "off") +
                          format(", the ball %.1f m from him",
                                 Vector3::distance(ball()->transform().position(), kTurnSpot)));
                     since = levelTime();
                     return true;
                 }
                 if (levelTime() > since + 3) {
                     note("the key left the player on foot");
                     onFoot = true;
                     return true;
                 }
                 return false;
             }});
        // Forward rolls north, along the view that looks over the ball.
        ballStep({0.5f, [this] {
                      push(1);
                      SceneObject* b = ball();
                      // True from z 58.8 on. A ball touching the wall has its centre at 60 - 0.5 =
                      // 59.5, so this ends 0.7 m short of contact and the next steps keep pushing.
                      if (b && b->transform().position().z > kWallZ - 1.2f) {
                          note(format("rolled north to the wall, at z %.1f",
                                      b->transform().position().z));
                          since = levelTime();
                          return true;
                      }
                      if (levelTime() > since + 6) {
                          note("the ball did not reach the wall");
                          since = levelTime();
                          return true;
                      }
                      return false;
                  }});
        ballStep({0.2f, [this] {
                      push(1);
                      since = levelTime();
                      return hold(kSphereClimbKey, "hold Keypad 8: climb");
                  }});
        climbUp("while the climb key is held");
        // Only the release of the key is tested here; the drop that follows shows that it really
        // ends the climb.
        ballStep({0, [this] { return letGo(kSphereClimbKey, "let go of Keypad 8"); }});
        dropDown("let go of the wall: the ball is back on the ground");
        ballStep({0.3f, [this] {
                      since = levelTime();
                      return tap(kSphereClimbSwitchKey, "press Keypad 9: the climb switch on");
                  }});
        climbUp("with the climb switch on");
        ballStep({0, [this] {
                      return tap(kSphereClimbSwitchKey, "press Keypad 9: the climb switch off");
                  }});
        dropDown("the switch off lets go of the wall: the ball is back on the ground");
        // Back from the wall, and stopped.
        ballStep({0, [this] {
                      push(-1);
                      SceneObject* b = ball();
                      // Backs off until z is below 57, clear of the wall, so that he gets back on
                      // foot with room around him. A missing ball ends the step as well.
                      return !b || b->transform().position().z < kWallZ - 3;
                  }});
        ballStep({0.8f, [this] {
                      push(0);
                      since = levelTime();
                      return tap(kSphereModeKey, "press Keypad 7: back on foot");
                  }});
        ballStep({0, [this] {
                      // Needs the mode off and nobody aboard. The ball is then looked up again
                      // only to tell whether it was hidden, left standing or removed.
                      if (!rolling() && mode() && !mode()->usingSphereMode) {
                          SceneObject* b = ball();
                          note(std::string("on his feet again; the ball is ") +
                               (b ? (b->activeSelf() ? "still out" : "hidden") : "gone"));
                          return true;
                      }
                      if (levelTime() > since + 3) {
                          note("the key left the player rolling");
                          return true;
                      }
                      return false;
                  }});
        // A plain walk, not a ballStep, so he goes home in either case, whether he rolled or
        // stayed on foot.
        walkBack();
    }

    void walkBack() {
        walk(kNorthWest, "walk south to the north ground's edge");
        walk(NorthWay::northEast, "walk east along the north ground");
        walkBackToStrip(NorthWay::home());
    }
};

}  // namespace

void buildSphereModeStation(std::vector<std::string>& journal) {
    sphereParts() = {};
    provingNorthGround();
    // The block is placed by its centre: 0.6 m deep at z 60.3 puts its south face at z 60, and
    // half the height puts its foot on the ground. It is 8 m wide, from x -32 to -24, with the
    // turn spot in line with its middle.
    provingBlock("Sphere Wall", Vector3(kTurnSpot.x, kWallHeight / 2, kWallZ + 0.3f),
                 Vector3(8, kWallHeight, 0.6f), Color(0.5f, 0.45f, 0.4f, 1));
    sphereParts().ballTemplate = &buildBallTemplate();
    journal.push_back("proving: the sphere's wall stands on the north ground at z 60");
}

void playSphereModeStation(LevelPlayer& player) {
    SceneObject& object = player.object;
    auto* motor = object.getComponent<playerController>();
    auto* router = object.getComponent<playerInputManager>();
    // Leaves before anything is changed, so a player without a motor or an input manager gets
    // neither the mode nor the station.
    if (!motor || !router) return;
    motor->canUseSphereMode = true;
    auto& mode = object.addComponent<playerSphereModeSystem>();
    mode.sphereModeEnabled = true;
    playerSphereModeSystem::vehicleInfo kind;
    kind.Name = "Sphere";
    // The template from buildSphereModeStation; this is why the build has to run first.
    kind.vehiclePrefab = sphereParts().ballTemplate;
    kind.resetCameraRotationWhenGetOn = true;
    mode.vehicleInfoList.push_back(std::move(kind));
    mode.playerManager = motor;
    mode.gravityManager = object.getComponent<gravitySystem>();
    mode.usingDevicesManager = object.getComponent<usingDevicesSystem>();
    mode.playerCollider = motor->getMainCollider();
    mode.mainOverrideElementControlSystem = object.getComponent<overrideElementControlSystem>();
    sphereParts().mode = &mode;

    auto& key = object.addComponent<SphereModeKey>();
    key.mode = &mode;
    if (auto* registry = object.getComponent<playerComponentsManager>())
        key.pause = registry->getPauseManager();
    // Looks through the scene when the player's registry is absent or has no pause menu, since
    // press() needs one for its checks.
    if (!key.pause) key.pause = engine::findObjectOfType<menuPause>();
    addLevelKeyGroup(*router, kModeGroup, {{"Sphere Mode", kSphereModeKey, "Keypad 7"}},
                     {{"Sphere Mode", 0, inputManager::buttonType::getKeyDown}});
    // Changes the key that was added last, so it must stay right after addLevelKeyGroup; another
    // group added in between would get the setting instead. With it the key is read in a paused
    // game too, and press() does the refusing.
    router->multiAxesList.back().axes.back().canBeUsedOnPausedGame = true;
    router->bindInputHandler(kModeGroup, "Sphere Mode", key, "press");
    // On touch, the switch's button shows on the sphere's ground and while he rolls.
    addUseTouchButton(object, kModeGroup, "Sphere Button", kModeGroup, "Sphere Mode",
                      [m = engine::Ref<playerSphereModeSystem>(&mode),
                       at = engine::Ref<engine::Transform>(&object.transform())] {
                          // While he rolls the button shows wherever he is, or a touch player who
                          // left the area could not turn back.
                          if (m && m->usingSphereMode) return true;
                          const Vector3 p = at ? at->position() : Vector3(0, 0, 0);
                          // A rectangle around the turn spot and the wall. The turn spot (-28, 53)
                          // is inside, while the corner he walks in by, at z 47, is not.
                          return p.x > -34 && p.x < -22 && p.z > 50 && p.z < 66;
                      });
    // Added when the mode and the key are ready, as its steps rely on both. It keeps a pointer to
    // the player's journal, which must live as long as the station.
    object.addComponent<SphereStation>().journal = &player.journal;
}

}  // namespace content
