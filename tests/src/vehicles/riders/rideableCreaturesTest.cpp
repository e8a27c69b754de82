// Rideable creatures: the wolf turns its rider's axes into its body's forward and turn amounts
// (boost widens the forward range, the creature's own axes give a quarter turn for sideways
// input, a brake does nothing) and tilts its model to the ground within a dead band and a limit;
// the spider hands a goal on its surface to its body's walk, run and turn and keeps the camera
// target still, and does nothing while paused.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/boxCollider.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/core/behaviours/motion/spiderControllerInterface.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/riders/spiderCharacterController.h"
#include "src/vehicles/riders/wolfCharacterController.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Records what the wolf hands its body.
class BodyRecorder : public customCharacterControllerBase {
  public:
    int animatorUpdates = 0, stateUpdates = 0;
    void updateCharacterControllerAnimator() override { ++animatorUpdates; }
    void updateCharacterControllerState() override { ++stateUpdates; }
};

class WalkerRecorder : public spiderControllerInterface {
  public:
    std::vector<std::string> calls;
    Vector3 lastGoal;
    Vector3 groundNormal{0, 1, 0};
    engine::Ref<engine::Transform> target;
    void setGroundcheck(bool b) override { calls.push_back(b ? "ground on" : "ground off"); }
    void walk(Vector3 d) override {
        calls.push_back("walk");
        lastGoal = d;
    }
    void run(Vector3 d) override {
        calls.push_back("run");
        lastGoal = d;
    }
    void turn(Vector3) override {
        calls.push_back("turn");
        // Turning swings the camera target along: the spider sets it back.
        if (target) target->setPosition(target->position() + Vector3(5, 0, 0));
    }
    Vector3 getGroundNormal() override { return groundNormal; }
    Vector3 getCamTargetPosition() override { return target ? target->position() : Vector3(); }
    Quaternion getCamTargetRotation() override {
        return target ? target->rotation() : Quaternion::identity();
    }
    void setTargetPosition(Vector3 p) override {
        if (target) target->setPosition(p);
    }
    void setTargetRotation(Quaternion q) override {
        if (target) target->setRotation(q);
    }
    engine::Transform* getCameraTarget() override { return target.get(); }
};

class RideableCreatures : public testing_support::SceneFixture {
  protected:
    wolfCharacterController* wolf = nullptr;
    BodyRecorder* body = nullptr;
    engine::SceneObject* camera = nullptr;

    void buildWolf() {
        engine::SceneObject& o = object("Wolf");
        body = &o.addComponent<BodyRecorder>();
        camera = &object("Wolf Camera");
        wolf = &o.addComponent<wolfCharacterController>();
        wolf->mainCustomCharacterControllerBase = body;
        wolf->vehicleTransform = &o.transform();
        wolf->vehicleCameraTransform = &camera->transform();
        step();
    }
    void push(float horizontal, float vertical) {
        wolf->horizontalAxis = horizontal;
        wolf->verticalAxis = vertical;
        wolf->fixedUpdate();
    }
};

TEST_F(RideableCreatures, TheWolfsForwardAmountStaysWithinItsBoost) {
    buildWolf();
    push(0, 1);
    EXPECT_FLOAT_EQ(body->forwardAmount, 1);
    EXPECT_FLOAT_EQ(body->turnAmount, 0);
    push(0, -1);
    EXPECT_FLOAT_EQ(body->forwardAmount, -1);
    // Diagonal input is cut to length 1 before it is split.
    push(1, 1);
    EXPECT_NEAR(body->forwardAmount, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(body->turnAmount, engine::Mathf::pi / 4, 1e-5f);
    wolf->boostInput = 2.5f;
    push(0, 1);
    EXPECT_FLOAT_EQ(body->forwardAmount, 2.5f);
    push(0, -1);
    EXPECT_FLOAT_EQ(body->forwardAmount, -2.5f);
    EXPECT_EQ(body->animatorUpdates, 5);
    EXPECT_EQ(body->stateUpdates, 5);
}

TEST_F(RideableCreatures, OnItsOwnAxesSidewaysInputIsAQuarterTurn) {
    buildWolf();
    // The camera looks west: input is relative to it until the creature's own axes are used.
    camera->transform().setRotation(Quaternion::euler(0, -90, 0));
    push(0, 1);
    EXPECT_NEAR(body->turnAmount, -engine::Mathf::pi / 2, 1e-5f);
    wolf->setUseForwardDirectionForCameraDirectionState(true);
    wolf->setUseRightDirectionForCameraDirectionState(true);
    push(0, 1);
    EXPECT_NEAR(body->turnAmount, 0, 1e-5f);
    EXPECT_NEAR(body->forwardAmount, 1, 1e-5f);
    push(1, 0);
    EXPECT_NEAR(body->turnAmount, engine::Mathf::pi / 2, 1e-5f);
    push(-1, 0);
    EXPECT_NEAR(body->turnAmount, -engine::Mathf::pi / 2, 1e-5f);
    // Backing up with the extra rotation paused does not turn the creature.
    wolf->setAddExtraRotationPausedState(true);
    push(1, -1);
    EXPECT_FLOAT_EQ(body->turnAmount, 0);
}

TEST_F(RideableCreatures, TheWolfHasNoBrake) {
    buildWolf();
    wolf->driving = true;
    wolf->inputHoldOrReleaseBrake(true);
    EXPECT_FALSE(wolf->braking);
    EXPECT_FALSE(wolf->isBrakeActive());
}

TEST_F(RideableCreatures, TheModelTiltsToTheGroundWithinItsDeadBandAndLimit) {
    struct Case {
        float slope, expected;
    };
    for (const Case c : {Case{3, 0}, Case{20, 20}, Case{60, 40}}) {
        engine::SceneObject& ramp = object("Ramp");
        ramp.addComponent<engine::BoxCollider>(Vector3(8, 0.2f, 8));
        ramp.transform().setRotation(Quaternion::euler(-c.slope, 0, 0));
        ramp.transform().setPosition({0, -0.1f, 0});
        buildWolf();
        engine::SceneObject& pivot = object("Wolf Pivot", &wolf->transform());
        wolf->characterPivotTransform = &pivot.transform();
        wolf->rotateCharacterModelToSurfaceEnabled = true;
        wolf->surfaceRotationLayermask = ~0;
        step(150, 0.02f);
        const float tilt =
            Quaternion::angle(pivot.transform().localRotation(), Quaternion::identity());
        EXPECT_NEAR(tilt, c.expected, 0.5f) << c.slope;
        // The ramp's top crosses the feet higher the steeper it is: the model is lifted onto it.
        const float lift = 0.1f / std::cos(c.slope * engine::Mathf::deg2Rad) - 0.1f;
        EXPECT_NEAR(pivot.transform().localPosition().y, lift, 0.01f) << c.slope;
        engine::Object::destroyImmediate(&ramp);
        engine::Object::destroyImmediate(&wolf->sceneObject());
    }
}

class SpiderScene : public RideableCreatures {
  protected:
    spiderCharacterController* spider = nullptr;
    WalkerRecorder* walker = nullptr;
    inputActionManager* router = nullptr;
    engine::SceneObject* target = nullptr;

    void buildSpider() {
        engine::SceneObject& o = object("Spider");
        router = &o.addComponent<inputActionManager>();
        walker = &o.addComponent<WalkerRecorder>();
        target = &object("Spider Camera Target");
        target->transform().setPosition({0, 2, -3});
        walker->target = &target->transform();
        spider = &o.addComponent<spiderCharacterController>();
        spider->spider = walker;
        spider->mainInputActionManager = router;
        step();
        walker->calls.clear();
    }
};

TEST_F(SpiderScene, AShortGoalIsPassedUnchangedAndTheCameraTargetStaysPut) {
    buildSpider();
    router->overrideInputValues(Vector2(0.3f, 0.4f), 0, 0, true);
    spider->fixedUpdate();
    EXPECT_EQ(walker->calls, (std::vector<std::string>{"walk", "turn"}));
    EXPECT_NEAR(walker->lastGoal.x, 0.3f, 1e-5f);
    EXPECT_NEAR(walker->lastGoal.z, 0.4f, 1e-5f);
    EXPECT_EQ(target->transform().position(), Vector3(0, 2, -3));
    // Full diagonal input is cut to length 1; boosting runs.
    router->overrideInputValues(Vector2(1, 1), 0, 0, true);
    spider->usingBoost = true;
    walker->calls.clear();
    spider->fixedUpdate();
    EXPECT_EQ(walker->calls, (std::vector<std::string>{"run", "turn"}));
    EXPECT_NEAR(walker->lastGoal.magnitude(), 1, 1e-5f);
}

TEST_F(SpiderScene, HoldingJumpLetsGoOfTheGroundAndPausingStopsEverything) {
    buildSpider();
    spider->driving = spider->isTurnedOn = true;
    spider->inputHoldOrReleaseJump(true);
    step();
    ASSERT_FALSE(walker->calls.empty());
    EXPECT_EQ(walker->calls.back(), "ground off");
    spider->inputHoldOrReleaseJump(false);
    spider->setPauseSpiderInputState(true);
    walker->calls.clear();
    step(3);
    spider->fixedUpdate();
    EXPECT_TRUE(walker->calls.empty());
}

TEST_F(SpiderScene, WithoutABodyTheSpiderSwitchesItselfOff) {
    auto& lone = objectWith<spiderCharacterController>("Lone Spider");
    step();
    EXPECT_FALSE(lone.enabled());
}

}  // namespace
