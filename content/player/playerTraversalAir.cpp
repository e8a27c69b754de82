#include "content/player/playerTraversalAir.h"

#include "content/player/playerHints.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "engine/animation/animator.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/flight/freeFallCharacterActivator.h"
#include "src/locomotion/flight/rollOnLandingSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;

constexpr const char* kGroup = "Traversal";

// The roll itself: the base layer's roll for a moment, as the traversal modes drive their
// animations (the external-behaviour flag and the action's number), then back to the ground's.
class LandingRoll : public engine::Behaviour {
  public:
    static constexpr int kRollActionID = 323566;
    Ref<engine::Animator> animator;
    Ref<LandingRecord> record;
    Ref<playerController> motor;
    Ref<rollOnLandingSystem> landing;

    // The dive key readies the roll only in a fall: under water it dives, in flight it sinks,
    // and floating, without gravity, he does not fall.
    void ready() {
        playerController* m = motor.get();
        rollOnLandingSystem* l = landing.get();
        if (!m || !l || m->swimModeActive || m->flyModeActive || m->usingJetpack ||
            m->externalControlBehaviorForAirTypeActive || m->isPlayerDriving() ||
            m->isPlayerOnFFOrZeroGravityModeOn())
            return;
        l->inputActivateRollOnLanding();
    }

    void roll() {
        if (LandingRecord* r = record.get()) {
            ++r->rolls;
            r->lastRollAt = levelTime();
        }
        showPlayerMessage(sceneObject(), "Landing roll: no harm done");
        stopTask(rolling_);
        rolling_ = startTask(play());
    }

    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                      .add("ready", &LandingRoll::ready)
                                                      .add("roll", &LandingRoll::roll);
        return &table;
    }

  private:
    engine::TaskHandle rolling_;
    engine::Task play() {
        engine::Animator* a = animator.get();
        if (!a) co_return;
        a->setBool("External Behavior Active", true);
        a->setInteger("Action ID", kRollActionID);
        co_await engine::waitForSeconds(0.6f);
        if ((a = animator.get())) {
            a->setInteger("Action ID", 0);
            a->setBool("External Behavior Active", false);
        }
    }
};

}  // namespace

void addPlayerAirMoves(SceneObject& player) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    if (!motor || !router) return;

    // One more jump in the air, a clean one: the fall's speed is taken away first.
    motor->enabledDoubleJump = true;
    motor->maxNumberJumpsInAir = 1;
    motor->removeVerticalSpeedOnDoubleJump = true;

    // A dash through the air along the stick (the facing without it), gravity held off for a
    // moment so it carries straight.
    motor->airDashEnabled = true;
    motor->airDashForce = 11;
    motor->minTimeOnAirToUseAirDash = 0.2f;
    motor->pauseGravityForce = true;
    motor->gravityForcePausedTime = 0.35f;

    // Crouching on the run in first person slides, slowing to the crouched run's pace.
    motor->crouchSlidingEnabled = true;
    motor->noAnimatorCrouchSlidingSpeed = 12;
    motor->noAnimatorCrouchSlidingDuration = 1.2f;
    motor->noAnimatorCrouchSlidingLerpDelay = 0.5f;
    motor->noAnimatorCrouchSlidingLerpSpeed = 3;

    // The landing roll: the dive key pressed in the air holds the fall's check for a second and
    // rolls when the ground comes within reach.
    auto& record = player.addComponent<LandingRecord>();
    auto& roll = player.addComponent<LandingRoll>();
    roll.animator = player.getComponent<engine::Animator>();
    roll.record = &record;
    auto& landing = player.addComponent<rollOnLandingSystem>();
    landing.mainPlayerController = motor;
    landing.playerTransform = &player.transform();
    landing.raycastLayermask = motor->layer;
    landing.rollOnLandingCheckDuration = 1;
    landing.distanceFromGroundToActivateRollOnLanding = 1.5f;
    landing.eventsOnRollOnLandingThirdPerson.addPersistentListener(roll, &LandingRoll::roll);
    landing.eventsOnRollOnLandingFirstPerson.addPersistentListener(roll, &LandingRoll::roll);

    // A long fall takes the free-fall pose: more than a second in the air, falling fast. The
    // count starts only from the motor's ordinary fall selector, which a new motor does not
    // hold yet (only the end of a flight or a climb sets it): it is set here, so the first fall
    // of a level counts too.
    motor->setOriginalAirIDValue();
    auto& freeFall = player.addComponent<freeFallCharacterActivator>();
    freeFall.mainPlayerController = motor;
    freeFall.mainPlayerCamera = motor->playerCameraManager;
    freeFall.minTimeOnAirToActivateFreeFall = 1;
    freeFall.useMinFallSpeedToActivateState = true;
    freeFall.minFallSpeedToActivateState = 18;

    // The keys: the dash its own; the roll is the traversal group's entry on the dive key (C),
    // which the swim reads under water.
    using press = inputManager::buttonType;
    addLevelKeyGroup(*router, "Air Moves", {{"Air Dash", KeyCode::RightShift, "Right Shift"}},
                     {{"Air Dash", 0, press::getKeyDown}});
    router->bindInputHandler("Air Moves", "Air Dash", *motor, "inputAirDash");
    roll.motor = motor;
    roll.landing = &landing;
    router->bindInputHandler(kGroup, "Roll On Landing", roll, "ready");
}

}  // namespace content
