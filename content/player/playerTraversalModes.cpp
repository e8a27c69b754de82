#include "content/player/playerTraversalModes.h"

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/flight/flySystem.h"
#include "src/locomotion/groundModes/slideSystem.h"
#include "src/locomotion/ropesAndLadders/ladderSystem.h"
#include "src/locomotion/ropesAndLadders/playerLadderSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr const char* kGroup = "Traversal";

// Ladders are climbed in first person: a ladder found in third person turns the view to first
// person and takes the player again there; losing the ladder turns the view back.
class LadderView : public engine::Behaviour {
  public:
    Ref<playerLadderSystem> ladder;
    Ref<playerCamera> camera;

    void update() override {
        playerLadderSystem* l = ladder.get();
        playerCamera* c = camera.get();
        if (!l || !c) return;
        if (l->ladderLocated && !l->ladderFoundFirstPerson) {
            if (!c->isFirstPersonActive()) {
                c->changeCameraToThirdOrFirstView(true);
                turned_ = c->isFirstPersonActive();
            } else if (ladderSystem* found = l->currentLadderSystem.get()) {
                l->setLadderFoundState(true, found);
            }
        } else if (!l->ladderLocated && turned_) {
            turned_ = false;
            c->changeCameraToThirdOrFirstView(false);
        }
    }

  private:
    bool turned_ = false;
};

// The fly mode's rise and sink follow the keys held: the traversal group's thrust and dive.
class FlyKeys : public engine::Behaviour {
  public:
    Ref<flySystem> fly;
    void rise() { set(true, true); }
    void stopRising() { set(true, false); }
    void sink() { set(false, true); }
    void stopSinking() { set(false, false); }

    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                      .add("rise", &FlyKeys::rise)
                                                      .add("stopRising", &FlyKeys::stopRising)
                                                      .add("sink", &FlyKeys::sink)
                                                      .add("stopSinking", &FlyKeys::stopSinking);
        return &table;
    }

  private:
    void set(bool up, bool state) {
        if (flySystem* f = fly.get()) up ? f->inputMoveUp(state) : f->inputMoveDown(state);
    }
};

}  // namespace

void addPlayerTraversalModes(SceneObject& player) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* body = player.getComponent<engine::Rigidbody>();
    playerCamera* camera = motor ? motor->playerCameraManager.get() : nullptr;
    if (!motor || !router || !registry || !body || !camera) return;
    const LayerMask solid = motor->layer;

    // Ladders: a body moved along the ladder at a climber's pace; at the top it walks onto the
    // landing, at the foot it steps back.
    auto& climber = player.addComponent<playerLadderSystem>();
    climber.playerControllerManager = motor;
    climber.playerCameraManager = camera;
    climber.playerCameraTransform = motor->playerCameraTransform;
    climber.playerPivotTransform = camera->pivotCameraTransform;
    climber.mainRigidbody = body;
    climber.layerToCheckLadderEnd = solid;
    climber.ladderMoovementSpeed = 4;
    registry->mainPlayerLadderSystem = &climber;
    auto& view = player.addComponent<LadderView>();
    view.ladder = &climber;
    view.camera = camera;

    // Sliding down a slide zone's surface, faster on the run and with the stick forward; a jump
    // leaves the slide.
    auto& slider = player.addComponent<slideSystem>();
    slider.mainPlayerController = motor;
    slider.playerTransform = &player.transform();
    slider.mainRigidbody = body;
    slider.playerCameraTransform = motor->playerCameraTransform;
    slider.mainPlayerCamera = camera;
    slider.mainPlayerWeaponsManager = registry->getPlayerWeaponsManager();
    slider.mainGravitySystem = registry->getGravitySystem();
    slider.mainAnimator = player.getComponent<engine::Animator>();
    slider.raycastLayermask = solid;
    // The ground rays start a metre over the feet, as the motor's do: they reach just below.
    slider.raycastDistance = 1.3f;
    slider.slideSpeed = 9;
    slider.slideSprintSpeed = 12;
    slider.slideVerticalSpeed = 2;
    slider.slideSlowDownSped = 4;
    slider.slideHorizontalSpeed = 1;
    slider.slideRotationSpeed = 4;
    slider.endOfSurfaceImpulse = Vector3(0, 2, 6);
    slider.impulseOnJump = Vector3(0, 7, 4);
    slider.externalControllerJumpEnabled = true;
    registry->slideExternalControllerBehavior = &slider;

    // Flying along the camera, braked by the air when the stick rests; the body's drag holds the
    // pace (about 8 m/s ahead, 4 m/s up or down).
    auto& fly = player.addComponent<flySystem>();
    fly.mainPlayerController = motor;
    fly.mainPlayerCamera = camera;
    fly.mainRigidbody = body;
    fly.mainCameraTransform = motor->mainCameraTransform;
    fly.playerCameraTransform = motor->playerCameraTransform;
    fly.playerTransform = &player.transform();
    fly.COM = &SceneObject::create("Fly Pivot", &player.transform()).transform();
    fly.flyForce = 8;
    fly.flyForceMode = engine::ForceMode::Acceleration;
    fly.airFriction = 3;
    fly.maxFlyVelocity = 20;
    fly.flyMoveUpSpeed = fly.flyMoveDownSpeed = 8;
    fly.flyTurboSpeed = 2;
    // Put on in the water, it takes over from swimming.
    fly.canBeActivatedIfOthersBehaviorsActive = true;
    fly.listOfBehaviorToDisableOnActive = {"Swim"};
    fly.eventOnStateEnabled.addListener([body] { body->setDrag(2); });
    fly.eventOnStateDisabled.addListener([body] { body->setDrag(0); });
    registry->mainFlySystem = &fly;
    auto& keys = player.addComponent<FlyKeys>();
    keys.fly = &fly;
    router->bindInputHandler(kGroup, "Thrust", keys, "rise");
    router->bindInputHandler(kGroup, "Thrust Released", keys, "stopRising");
    router->bindInputHandler(kGroup, "Dive", keys, "sink");
    router->bindInputHandler(kGroup, "Dive Released", keys, "stopSinking");
}

}  // namespace content
