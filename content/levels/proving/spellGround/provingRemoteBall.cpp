/*
 * Builds a ball the player can take over by remote control, together with the scripted run that
 * shows it off. The build step assembles the ball, a child carrying its controller, a camera rig
 * and an input source, and leaves references to them in ballParts(). The play step needs that
 * build and a finished player: it looks up the level's actions to give the ball its keys, then
 * puts the station on the player. The station queues its script in begin(), while watch() reports
 * when control starts and ends. Both reach the ball through the shared references and check them
 * for null first.
 */
#include "content/levels/proving/spellGround/provingRemoteBall.h"

#include <string>
#include <utility>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingPowerHands.h"
#include "content/levels/proving/provingSpellGround.h"
#include "content/player/playerRemoteControl.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/remoteControl/objectToOverrideSystem.h"
#include "src/powers/remoteControl/overrideCameraController.h"
#include "src/powers/remoteControl/overrideController.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/powers/remoteControl/overrideInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using press = inputManager::buttonType;

constexpr float kBallRadius = 0.4f;
// The ball's lane runs north along the spell ground's west side, clear of the spell circle.
const Vector3 kBallAt(-82, kBallRadius, -12);
// The walk goes round by z -16.5, which passes the spell circle 9.6 m south of its edge at z -6.9.
// The stand shares the ball's x, so from there the pilot faces it straight along +z from 4.5 m
// away.
const Vector3 kLaneWest(-58, 0, -5.4f);
const Vector3 kSouthLane(-60, 0, -16.5f);
const Vector3 kStand(-82, 0, -16.5f);

// What the build leaves behind for the play step and the station. The one instance is static and
// outlives a level, which is why the build empties it before making a new ball.
struct BallParts {
    engine::Ref<SceneObject> ball;
    engine::Ref<overrideController> controller;
    engine::Ref<overrideInputManager> source;
};
BallParts& ballParts() {
    static BallParts parts;
    return parts;
}

// The component sits on the player, so sceneObject() here is the player and the ball is reached
// through ballParts().
class RemoteBallStation : public PowerHandsStation {
  public:
    RemoteBallStation() : PowerHandsStation("remote ball", kRemoteBallStart, kRemoteBallEnd) {}

  private:
    // The state last reported by watch(), kept so that a note is written on a change and not on
    // each call.
    bool controlShown = false;

    // Looked up afresh on each call through the player's registry. The result is null when the
    // registry is missing, so callers test it before asking about the override.
    overrideElementControlSystem* remote() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        return registry ? registry->getOverrideElementControlSystem() : nullptr;
    }
    playerInputManager* router() const { return sceneObject().getComponent<playerInputManager>(); }
    // The ball's speed: its own body's while loose, the controller's that carries it while
    // controlled.
    float speed() const {
        SceneObject* ball = ballParts().ball.get();
        engine::Rigidbody* body = ball ? ball->getComponent<engine::Rigidbody>() : nullptr;
        if (!body)
            if (overrideController* c = ballParts().controller.get()) body = c->mainRigidbody.get();
        // A magnitude cannot be negative, so -1 in the journal means that neither the ball nor its
        // controller had a body to read.
        return body ? body->velocity().magnitude() : -1;
    }
    // Only z is given, because the lane runs north. With no ball the position reads z 0.0.
    std::string ballLine() const {
        SceneObject* ball = ballParts().ball.get();
        const Vector3 at = ball ? ball->transform().position() : Vector3();
        return format("the ball at z %.1f", at.z) + format(", its speed %.1f m/s", speed());
    }
    // Writes the router's forward axis directly instead of pressing a key. The script sets it to 1
    // to roll the ball and must set it back to 0 before it brakes.
    void stick(float forward) {
        if (playerInputManager* r = router()) r->manualMovementVerticalInput = forward;
    }
    void begin() override {
        // Unless the level is played by hand, the build left the ball switched off, so it has to
        // be woken before the pilot looks for it.
        if (SceneObject* ball = ballParts().ball.get()) ball->setActive(true);
        walkOut(kLaneWest);
        walk(kSouthLane, "walk south of the spell circle");
        walk(kStand, "walk up behind the ball");
        actions.push_back({0.3f, [this] {
                               lookAt(kBallAt);
                               return true;
                           }});
        // The remote control takes what the view rests on, so the key may be pressed only after
        // this check has come true.
        actions.push_back({0, [this] { return onTarget(); }});
        actions.push_back(
            {0.3f, [this] { return tap(kRemoteControlKey, "press Menu at the ball"); }});
        // Both conditions matter: the override must be running and its camera must have finished
        // its launch. Otherwise the stick would be pushed while the view is still on its way to
        // the ball.
        actions.push_back({0, [this] {
                               overrideElementControlSystem* r = remote();
                               return r && r->isUsingOverride() && !r->launchingCamera;
                           }});
        // The forced look is released before the stick moves. ballLine() is read when the action
        // runs, so each note shows the result of the step before it: this one gives the ball
        // before the push, and the Left Shift note gives it after rolling.
        actions.push_back({0.3f, [this] {
                               stopLooking();
                               stick(1);
                               note("push the stick forward: " + ballLine());
                               return true;
                           }});
        actions.push_back(
            {1.5f, [this] { return hold(kRunKey, "hold Left Shift: " + ballLine()); }});
        // Stick and run key are released together, so the brake that follows acts on a ball that
        // is no longer being driven.
        actions.push_back({1, [this] {
                               stick(0);
                               return letGo(kRunKey,
                                            "let go of the stick and Left Shift: " + ballLine());
                           }});
        actions.push_back(
            {0.1f, [this] { return hold(kCrouchKey, "hold Left Control: " + ballLine()); }});
        actions.push_back(
            {1, [this] { return letGo(kCrouchKey, "let go of Left Control: " + ballLine()); }});
        // The key is written out here, while bindBallKeys finds the impulse by the action name
        // "Fire Power". The two agree as long as the level's table has that action on B.
        actions.push_back({0.3f, [this] { return tap(KeyCode::B, "press B: " + ballLine()); }});
        actions.push_back({0.3f, [this] {
                               note("after the impulse: " + ballLine());
                               if (SceneObject* ball = ballParts().ball.get())
                                   frameKeyMoment(Vector3(-85, 2.4f, -6),
                                                  ball->transform().position());
                               return true;
                           }});
        // Prints the player's own z, not the ball's. If the stick moved nothing but the ball, it
        // still reads about -16.5, the z of kStand.
        actions.push_back({1, [this] {
                               return tap(kRemoteControlKey,
                                          format("press Menu again: the player still at z %.1f",
                                                 sceneObject().transform().position().z));
                           }});
        // The counterpart of the earlier gate: control has ended and the camera is no longer in
        // flight, so the ball's body can be checked and the player can walk again.
        actions.push_back({0, [this] {
                               overrideElementControlSystem* r = remote();
                               return r && !r->isUsingOverride() && !r->launchingCamera;
                           }});
        actions.push_back({0.3f, [this] {
                               SceneObject* ball = ballParts().ball.get();
                               // Tells whether the hand-back gave the ball a Rigidbody again,
                               // which it lacks while the controller carries it.
                               note(std::string("let go: the ball ") +
                                    (ball && ball->getComponent<engine::Rigidbody>()
                                         ? "rolls loose"
                                         : "has no body of its own") +
                                    ", " + ballLine());
                               return true;
                           }});
        walk(kSouthLane, "walk back east south of the spell circle");
        walk(kLaneWest, "walk back to the lane");
        walkBack();
    }
    void watch() override {
        PowerHandsStation::watch();
        overrideElementControlSystem* r = remote();
        // A missing remote control counts as not in control, so losing it is reported as an end.
        const bool on = r && r->isUsingOverride();
        if (on != controlShown)
            note(on ? "the ball is under remote control" : "the remote control ends");
        controlShown = on;
    }
};

// The index of `action` in the group `group` of the level's table; -1, -1 when missing.
std::pair<int, int> tableIndex(const char* group, const char* action) {
    // Positions are returned because the ball's input source refers to the level's actions by
    // group and action index, not by name.
    const inputManager& table = levelActionTable();
    for (size_t g = 0; g < table.multiAxesList.size(); ++g) {
        if (table.multiAxesList[g].axesName != group) continue;
        const auto& axes = table.multiAxesList[g].axes;
        // A group that matches but lacks the action does not end the search; a later group of the
        // same name is still tried.
        for (size_t a = 0; a < axes.size(); ++a)
            if (axes[a].Name == action) return {static_cast<int>(g), static_cast<int>(a)};
    }
    return {-1, -1};
}

// The ball's own keys: the level's run, crouch, jump and fire-power keys, which the player's
// router leaves to the ball while he controls it.
void bindBallKeys(overrideInputManager& source, overrideController& controller) {
    // The bind member is a plain function pointer. The lambdas below capture nothing and receive
    // the controller as an argument, so they convert to it.
    struct Key {
        const char* group;
        const char* action;
        press type;
        void (*bind)(Event<>&, overrideController&);
    };
    // Run and brake take two rows each, true on key down and false on key up, so they last as long
    // as the key is held. Jump and impulse act once, on key down.
    const Key keys[] = {
        {kMovementGroup, kRunAction, press::getKeyDown,
         [](Event<>& e, overrideController& c) {
             e.addPersistentListener(c, &overrideController::inputRunState, true);
         }},
        {kMovementGroup, kRunAction, press::getKeyUp,
         [](Event<>& e, overrideController& c) {
             e.addPersistentListener(c, &overrideController::inputRunState, false);
         }},
        {kMovementGroup, kCrouchAction, press::getKeyDown,
         [](Event<>& e, overrideController& c) {
             e.addPersistentListener(c, &overrideController::inputSetBrakeState, true);
         }},
        {kMovementGroup, kCrouchAction, press::getKeyUp,
         [](Event<>& e, overrideController& c) {
             e.addPersistentListener(c, &overrideController::inputSetBrakeState, false);
         }},
        {kMovementGroup, kJumpAction, press::getKeyDown,
         [](Event<>& e, overrideController& c) {
             e.addPersistentListener(c, &overrideController::inputJump);
         }},
        {"Powers", "Fire Power", press::getKeyDown,
         [](Event<>& e, overrideController& c) {
             e.addPersistentListener(c, &overrideController::inputImpulse);
         }},
    };
    for (const Key& key : keys) {
        const auto [g, a] = tableIndex(key.group, key.action);
        // An action absent from the table is skipped before any group is made for it, so no empty
        // group is left behind.
        if (g < 0) continue;
        // Searched again for each key, since emplace_back below may move the groups and leave an
        // older pointer dangling. When all names are found, the first five rows share one movement
        // group and the sixth makes a second group for the powers.
        overrideInputManager::multiAxes* group = nullptr;
        for (auto& each : source.multiAxesList)
            if (each.multiAxesStringIndex == g) group = &each;
        if (!group) {
            source.multiAxesList.emplace_back();
            group = &source.multiAxesList.back();
            group->axesName = key.group;
            group->multiAxesStringIndex = g;
        }
        overrideInputManager::Axes action;
        action.Name = action.actionName = key.action;
        action.axesStringIndex = a;
        action.buttonPressType = key.type;
        // The listener is attached before the action is moved into the group, because the local is
        // not to be used after that.
        key.bind(action.buttonEvent, controller);
        group->axes.push_back(std::move(action));
    }
}

// The ground's grip on the loose ball: it rolls on after a push or the hand-back and comes to
// rest on the spell ground rather than over its edge. The remote control takes the ball's body
// away while it drives it and hands it a new one with the speed it had, so the grip is given to
// whichever body the ball has.
class BallRollsToRest : public engine::Behaviour {
  public:
    static constexpr float kGrip = 1.2f;
    void fixedUpdate() override {
        if (auto* body = getComponent<engine::Rigidbody>())
            if (body->drag() != kGrip) {
                // A drag other than kGrip marks a body that has not been treated yet, so each new
                // body is written once. Angular drag is not compared, so a change to that alone is
                // not undone here.
                body->setDrag(kGrip);
                body->setAngularDrag(kGrip);
            }
    }
};

Transform& child(SceneObject& parent, const char* name, Vector3 at) {
    SceneObject& o = SceneObject::create(name, &parent.transform());
    o.transform().setLocalPosition(at);
    return o.transform();
}

// The ball and, among its children, the controller the remote control finds on it: a body of
// its own that carries the ball while controlled, its input source and its camera rig.
void buildBall() {
    SceneObject& ball = SceneObject::create("Remote Ball");
    ball.transform().setPosition(kBallAt);
    ball.addComponent<engine::SphereCollider>(kBallRadius);
    auto& body = ball.addComponent<engine::Rigidbody>();
    body.setMass(2);
    // Its look: the unit sphere scaled to the ball.
    SceneObject& shell = SceneObject::create("Remote Ball Shell", &ball.transform());
    // The scale sits on a child, so it leaves the collider radius and the controller's children
    // untouched.
    shell.transform().setLocalScale(Vector3(1, 1, 1) * (kBallRadius * 2));
    shell.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(engine::PrimitiveType::Sphere));
    shell.addComponent<engine::MeshRenderer>();
    giveColourLook(shell, Color(0.2f, 0.6f, 0.9f, 1), "Remote Ball");
    ball.addComponent<objectToOverrideSystem>().objectToOverride = &ball;
    ball.addComponent<BallRollsToRest>();
    // A save keeps where the player rolled it.
    makeLooseObjectPersistent(ball, "remote ball");

    SceneObject& held = SceneObject::create("Remote Ball Controller", &ball.transform());
    auto& carrier = held.addComponent<engine::Rigidbody>();
    carrier.setMass(2);
    // Kinematic while the ball is loose, so gravity and contacts do not pull this second body away
    // from its parent.
    carrier.setIsKinematic(true);
    auto& controller = held.addComponent<overrideController>();
    controller.mainRigidbody = &carrier;
    controller.controllerMeshParent = &held.transform();
    controller.moveSpeedMultiplier = 0.05f;
    controller.airControlAmount = 1;
    controller.canRun = true;
    controller.runSpeed = 3;
    controller.brakeForce = 3;
    controller.canImpulse = true;
    controller.impulseForce = 300;
    controller.canJump = true;
    controller.jumpPower = 300;
    controller.layerMask = 1 << 0;
    // Measured from the ball's centre, the ray ends 0.15 m below its underside. Over flat ground,
    // a ball lifted higher than that finds no ground.
    controller.raycastDistance = kBallRadius + 0.15f;

    // The rig behind and above the ball, turned with the look input.
    SceneObject& rigObject = SceneObject::create("Remote Ball Rig", &held.transform());
    auto& rig = rigObject.addComponent<overrideCameraController>();
    Transform& pivot = child(rigObject, "Remote Ball Rig Pivot", Vector3(0, 1.2f, 0));
    // Hung under the pivot and not under the rig, so turning the pivot swings the camera round on
    // a 4 m arm, 1.2 m above the rig's origin.
    Transform& lens = child(pivot.sceneObject(), "Remote Ball Rig Camera", Vector3(0, 0, -4));
    rig.targetToFollow = &held.transform();
    rig.pivotTransform = &pivot;
    rig.cameraTransform = &lens;
    rig.xLimits = engine::Vector2(-30, 60);
    rig.controllerRadius = 0.6f;
    controller.overrideCameraTransform = &rigObject.transform();
    // The ground is looked for below the rig, which stands on the ball upright: the ball's own
    // body rolls, and its up with it.
    controller.raycastPosition = &rigObject.transform();
    controller.overrideCameraParentTransform = &rigObject.transform();

    auto& source = held.addComponent<overrideInputManager>();
    source.overrideCameraControllerManager = &rig;
    source.activateActionScreen = false;
    // Rig and controller read the same source, so look and movement come from one set of input.
    rig.overrideInput = &source;
    controller.overrideInput = &source;
    // The source's start and stop events are what switch the controller on and off; nothing else
    // in this code changes its state.
    source.startOverrideFunction.addPersistentListener(
        controller, &overrideController::changeControllerState, true);
    source.stopOverrideFunction.addPersistentListener(
        controller, &overrideController::changeControllerState, false);

    ballParts().ball = &ball;
    ballParts().controller = &controller;
    ballParts().source = &source;
}

}  // namespace

void buildRemoteBallStation(std::vector<std::string>& journal) {
    provingSpellGround();
    ballParts() = {};
    buildBall();
    // Played by the pilot, the ball stays out of the scene until begin() switches it on. Played by
    // hand, it is there from the start.
    if (!AreaDriver::playedByHand())
        if (SceneObject* ball = ballParts().ball.get()) ball->setActive(false);
    journal.push_back("proving: a ball to take over by remote control at x -82, z -12");
}

void playRemoteBallStation(LevelPlayer& player) {
    // The keys are the player's: his groups are in the level's table once he is made.
    if (overrideInputManager* source = ballParts().source.get())
        if (overrideController* controller = ballParts().controller.get())
            bindBallKeys(*source, *controller);
    // The station is added even when the ball is missing; its steps then test the empty
    // references.
    player.object.addComponent<RemoteBallStation>().journal = &player.journal;
}

}  // namespace content
