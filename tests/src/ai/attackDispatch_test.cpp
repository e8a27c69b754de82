// The target finder's answers to its attack brain: whether the target is inside the attack range
// of the current attack type (with the 0.3 m and 2 m margins once entered), whether the
// character may attack now (the front angle), and what the brain is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/ai/behaviors/AIBehaviorInfo.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// A brain that writes down what it is told.
class recordingBrain : public AIBehaviorInfo {
  public:
    std::vector<std::string> calls;
    void updateAIBehaviorState() override { calls.push_back("state"); }
    void updateAIAttackState(bool canAttack) override {
        calls.push_back(canAttack ? "attack yes" : "attack no");
    }
    void updateInsideRangeDistance(bool inside) override {
        calls.push_back(inside ? "inside" : "outside");
    }
};

class AttackDispatch : public testing_support::SceneFixture {
  protected:
    findObjectivesSystem* core = nullptr;
    recordingBrain* brain = nullptr;
    engine::SceneObject* target = nullptr;

    void SetUp() override {
        auto& body = object("Guard");
        core = &body.addComponent<findObjectivesSystem>();
        core->AITransform = &body.transform();
        brain = &body.addComponent<recordingBrain>();
        core->mainMeleAIBehavior = brain;
        core->setMeleeAttackMode();
        target = &object("Target");
        target->transform().setPosition(Vector3(0, 0, 5));
        core->targetToAttack = target;
        core->minDistanceToMelee = 1.5f;
    }

    // The attack check at path distance `d` with the target in sight.
    void at(float d) {
        brain->calls.clear();
        core->currentPathDistanceToTarget = d;
        core->setAttackMode(false, true);
    }
};

// A melee character at exactly its range is inside; 1 m past it, having entered, it may still
// attack but is no longer inside; 2.5 m past it, it may not.
TEST_F(AttackDispatch, theMeleeRangeKeepsItsFlagUntilTwoMetresPastIt) {
    at(1.5f);
    EXPECT_TRUE(core->insideMinDistanceToAttack);
    EXPECT_TRUE(core->canUseAttackActive);
    EXPECT_EQ(brain->calls, (std::vector<std::string>{"state", "attack yes", "inside"}));

    at(2.5f);
    EXPECT_TRUE(core->minRangeToActivateAttackBehaviorActive);
    EXPECT_FALSE(core->insideMinDistanceToAttack);
    EXPECT_TRUE(core->canUseAttackActive);
    EXPECT_EQ(brain->calls, (std::vector<std::string>{"state", "attack yes", "outside"}));

    at(4.0f);
    EXPECT_FALSE(core->minRangeToActivateAttackBehaviorActive);
    EXPECT_FALSE(core->canUseAttackActive);
    EXPECT_EQ(brain->calls, (std::vector<std::string>{"state", "attack no", "outside"}));

    // Not entered again: 1 m past the range is out of it.
    at(2.5f);
    EXPECT_FALSE(core->canUseAttackActive);

    // A dead character decides nothing.
    core->AIDead = true;
    at(1.0f);
    EXPECT_TRUE(brain->calls.empty());
}

// Outside the front angle of 60 degrees the target is in range but may not be attacked; a
// missing target is never in front.
TEST_F(AttackDispatch, theFrontAngleGatesTheAttack) {
    target->transform().setPosition(Vector3(5, 0, 1));  // about 79 degrees to the right
    at(1.0f);
    EXPECT_TRUE(core->insideMinDistanceToAttack);
    EXPECT_FALSE(core->canUseAttackActive);
    EXPECT_GT(core->currentAngleWithTarget, 30);

    target->transform().setPosition(Vector3(1, 0, 5));  // about 11 degrees
    EXPECT_TRUE(core->checkIfMinimumAngleToAttack());

    core->targetToAttack = nullptr;
    EXPECT_FALSE(core->checkIfMinimumAngleToAttack());
    EXPECT_FALSE(core->canAttackOnMinimumAngle);
}

// A vehicle is attacked from any angle. Whether the target is one follows its damage receivers
// at once: one added, one destroyed, one emptied for removal, or another target.
TEST_F(AttackDispatch, aVehicleTargetIsAttackedFromAnyAngleWhileItIsOne) {
    struct vehicleReceiver : healthManagement {
        bool isVehicle() override { return true; }
    };
    target->transform().setPosition(Vector3(5, 0, 1));  // about 79 degrees to the right
    EXPECT_FALSE(core->checkIfMinimumAngleToAttack());

    auto& receiver = target->addComponent<vehicleReceiver>();
    EXPECT_TRUE(core->checkIfMinimumAngleToAttack());
    engine::Object::destroy(&receiver);
    EXPECT_TRUE(core->checkIfMinimumAngleToAttack()) << "it answers until the frame's end";
    step();
    EXPECT_FALSE(core->checkIfMinimumAngleToAttack());

    auto& emptied = target->addComponent<vehicleReceiver>();
    EXPECT_TRUE(core->checkIfMinimumAngleToAttack());
    emptied.removeComponentOnEmptyHealth = emptied.healthAmountOnSpotEmpty = true;
    EXPECT_FALSE(core->checkIfMinimumAngleToAttack()) << "a receiver about to be removed is passed";

    auto& vehicle = object("Vehicle");
    vehicle.transform().setPosition(Vector3(5, 0, 1));
    vehicle.addComponent<vehicleReceiver>();
    core->targetToAttack = &vehicle;
    EXPECT_TRUE(core->checkIfMinimumAngleToAttack());
    core->targetToAttack = target;
    EXPECT_FALSE(core->checkIfMinimumAngleToAttack());
}

// The aiming line of sight keeps its last answer.
TEST_F(AttackDispatch, theLineOfSightKeepsItsAnswer) {
    auto& eyes = object("Eyes", &core->transform());
    eyes.transform().setLocalPosition(Vector3(0, 1.5f, 0));
    core->rayCastPosition = &eyes.transform();
    target->addComponent<engine::BoxCollider>(Vector3(1, 4, 1));
    step();
    EXPECT_TRUE(core->checkIfTargetVisible(0));
    EXPECT_TRUE(core->checkingIfTargetVisibleResult);
    EXPECT_FALSE(core->checkIfTargetVisible(2));  // the target stands 5 m away
    EXPECT_FALSE(core->checkingIfTargetVisibleResult);
}

}  // namespace
