// Orders to companions: the receiver looks an order up by name, fires its callbacks, keeps it in
// process for its duration and hands the order's target on; the order behaviours find the
// target (the closest enemy, the player, a hiding place). Simple AI actions end by their
// duration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIHidePositionsManager.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/orders/customOrderBehaviorToAttack.h"
#include "src/ai/orders/customOrderBehaviorToFollow.h"
#include "src/ai/orders/customOrderBehaviorToHide.h"
#include "src/ai/orders/customOrderBehaviorToWait.h"
#include "src/ai/orders/simpleAIAction.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

class Orders : public testing_support::SceneFixture {
  protected:
    characterToReceiveOrders* orders = nullptr;
    simpleAIAction* action = nullptr;
    engine::SceneObject* companion = nullptr;
    engine::SceneObject* player = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        player = &object("Player");
        companion = &object("Companion");
        companion->transform().setPosition(Vector3(2, 0, 0));
        orders = &companion->addComponent<characterToReceiveOrders>();
        action = &companion->addComponent<simpleAIAction>();
        action->actionDuration = 1;
        for (const char* name : {"Follow", "Wait", "Guard", "Off"}) {
            characterToReceiveOrders::characterOrderInfo o;
            o.Name = name;
            o.useEventOnOrderReceived = true;
            orders->characterOrderInfoList.push_back(std::move(o));
        }
        auto& list = orders->characterOrderInfoList;
        list[1].useOrderActionDuration = true;
        list[1].orderActionDuration = 0.5f;
        list[2].useOrderActionDuration = true;
        list[2].orderActionDuration = 1;
        list[2].useSimpleAIAction = list[2].sendTargetOnSimpleAIAction = true;
        list[2].mainSimpleAIAction = action;
        list[3].orderEnabled = false;
        for (auto& o : list) {
            const std::string name = o.Name;
            o.eventOnOrderReceived.addListener([this, name] { log.push_back("received " + name); });
            o.eventOnOrderActionComplete.addListener(
                [this, name] { log.push_back("complete " + name); });
            o.useEventToSendTarget = true;
            o.eventToSendTarget.addListener([this, name](engine::Transform* t) {
                log.push_back("target " + name + " " + t->sceneObject().name());
            });
        }
        step();
    }
};

// An order by name fires its callbacks; an unknown name does nothing; a disabled one does not
// run but becomes the current order (its target callbacks still answer).
TEST_F(Orders, OrdersByName) {
    orders->activateOrder("Follow");
    orders->setCustomTarget(&player->transform());
    orders->activateOrder("Jump");
    EXPECT_EQ(log, (std::vector<std::string>{"received Follow", "target Follow Player"}));
    EXPECT_TRUE(orders->containsOrderName("Wait"));
    EXPECT_FALSE(orders->containsOrderName("Off"));
    EXPECT_FALSE(orders->containsOrderName("Jump"));
    log.clear();
    orders->activateOrder("Off");
    orders->setCustomTarget(&player->transform());
    EXPECT_EQ(log, (std::vector<std::string>{"target Off Player"}));
}

// Two orders with durations in a row: the first task stops and only the second completes. An
// order without a duration given while one runs takes the completion of the running task.
TEST_F(Orders, DurationsInProcess) {
    orders->activateOrder("Wait");
    step(10);
    EXPECT_TRUE(orders->isOrderInProcess());
    orders->activateOrder("Guard");
    step(40);
    EXPECT_TRUE(orders->isOrderInProcess());
    step(25);
    EXPECT_FALSE(orders->isOrderInProcess());
    EXPECT_EQ(log, (std::vector<std::string>{"received Wait", "received Guard", "complete Guard"}));
    log.clear();
    orders->activateOrder("Wait");
    step(6);
    orders->activateOrder("Follow");
    step(30);
    EXPECT_EQ(log,
              (std::vector<std::string>{"received Wait", "received Follow", "complete Follow"}));
    orders->activateOrder("Wait");
    orders->stopOrderActionCoroutine();
    EXPECT_FALSE(orders->isOrderInProcess());
}

// An order with a simple action starts it and hands it the target; the action ends after its
// duration, and ending it again does nothing.
TEST_F(Orders, AnOrderStartsItsAction) {
    int ends = 0;
    action->useEventOnEndAction = true;
    action->eventOnEndAction.addListener([&ends] { ++ends; });
    orders->activateOrder("Guard");
    orders->setCustomTarget(&player->transform());
    EXPECT_TRUE(action->isActionActive());
    EXPECT_EQ(action->currentTarget.get(), &player->transform());
    step(55);
    EXPECT_TRUE(action->isActionActive());
    step(10);
    EXPECT_FALSE(action->isActionActive());
    action->endAIAction();
    EXPECT_EQ(ends, 1);
}

// The searches: the attack variant finds the closest tagged, living enemy (the first of equal
// distances) or nothing; the follow variant falls back to the player; a companion that cannot
// attack gets no target; the wait order's target is the player; the hide order takes the closest
// hiding place.
TEST_F(Orders, TheOrderBehavioursTargets) {
    auto& core = companion->addComponent<findObjectivesSystem>();
    core.attackType = findObjectivesSystem::AIAttackType::weapons;
    auto& attack = companion->addComponent<customOrderBehaviorToAttack>();
    attack.tagToLocate = {"Enemy"};
    auto& follow = companion->addComponent<customOrderBehaviorToFollow>();
    follow.tagToLocate = {"Enemy"};
    follow.sendPlayerAsTarget = false;
    engine::Transform* me = &companion->transform();
    engine::Transform* owner = &player->transform();
    EXPECT_EQ(attack.getCustomTarget(me, owner), nullptr);
    EXPECT_EQ(follow.getCustomTarget(me, owner), owner);
    auto& a = object("Bandit A");
    a.setTag("Enemy");
    a.transform().setPosition(Vector3(0, 0, 5));
    auto& b = object("Bandit B");
    b.setTag("Enemy");
    b.transform().setPosition(Vector3(5, 0, 0));
    auto& c = object("Bandit C");
    c.setTag("Enemy");
    c.transform().setPosition(Vector3(9, 0, 0));
    EXPECT_EQ(attack.getCustomTarget(me, owner), &a.transform());
    EXPECT_EQ(follow.getCustomTarget(me, owner), &a.transform());
    follow.ignoreToGetClosestEnemy = true;
    EXPECT_EQ(follow.getCustomTarget(me, owner), owner);
    core.attackType = findObjectivesSystem::AIAttackType::none;
    EXPECT_EQ(attack.getCustomTarget(me, owner), nullptr);
    attack.sendPlayerAsTarget = true;
    EXPECT_EQ(attack.getCustomTarget(me, owner), owner);

    customOrderBehaviorToWait wait;
    EXPECT_EQ(wait.getCustomTarget(me, owner), owner);
    auto& hide = companion->addComponent<customOrderBehaviorToHide>();
    EXPECT_EQ(hide.getCustomTarget(me, owner), nullptr) << "no hiding places";
    auto& places = objectWith<AIHidePositionsManager>("Hiding Places");
    for (Vector3 p : {Vector3(10, 0, 0), Vector3(3, 0, 1), Vector3(-6, 0, 0)}) {
        auto& spot = object("Spot", &places.transform());
        spot.transform().setPosition(p);
        places.hidePositionList.push_back(&spot.transform());
    }
    EXPECT_EQ(hide.getCustomTarget(me, owner), places.hidePositionList[1].get());
}

}  // namespace
