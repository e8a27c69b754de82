// Hit reactions of a character moving in 2.5D: the side of a hit is only whether the character
// faces its attacker, as its action runner reports the movement; the hit point takes no part.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/actions/playerActionSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/damageHitReactionSystem.h"
#include "tests/src/combat/combatScene.h"

namespace {

using Direction = damageHitReactionSystem::hitDamageDirection;
using engine::Vector3;

class playedActions : public playerActionSystem {
  public:
    std::vector<std::string>* played = nullptr;
    void activateCustomAction(const std::string& actionName) override {
        played->push_back(actionName);
    }
};

class FlatHitReactions : public CombatScene {
  protected:
    damageHitReactionSystem* reactions = nullptr;
    playerController* controller = nullptr;

    void SetUp() override {
        engine::SceneObject& o = object("Character");
        o.transform().setRotation(engine::Quaternion::lookRotation(Vector3(1, 0, 0)));
        controller = &o.addComponent<playerController>();
        auto& actions = o.addComponent<playedActions>();
        actions.played = &journal.lines;
        actions.mainPlayerController = controller;
        reactions = &o.addComponent<damageHitReactionSystem>();
        reactions->hitReactionActive = true;
        reactions->ignoreMinWaitTimeToPlayHitReactionAgain = true;  // several hits at one time
        reactions->playerControllerTransform = &o.transform();
        reactions->mainPlayerActionSystem = &actions;
        for (auto [name, side] : {std::pair{"Front", Direction::front},
                                  std::pair{"Back", Direction::backward}}) {
            damageHitReactionSystem::hitReactionInfo r;
            r.reactionCategory = "Melee";
            r.damageDirection = side;
            r.playHitAction = true;
            r.hitActionName = name;
            reactions->hitReactionInfoList.push_back(r);
        }
    }
};

TEST_F(FlatHitReactions, OnlyFacingTheAttackerCountsAndTheHitPointDoesNot) {
    engine::SceneObject& ahead = object("Ahead");
    ahead.transform().setPosition({5, 0, 0});
    engine::SceneObject& behind = object("Behind");
    behind.transform().setPosition({-5, 0, 0});
    engine::SceneObject& aside = object("Aside");  // straight along the depth axis
    aside.transform().setPosition({0, 0, 5});

    controller->lockedPlayerMovement = playerController::lockedPlayerMovementMode::world2_5d;
    reactions->checkDamageReceived(10, {-1, 0, 0}, &ahead);  // hit point behind: no matter
    reactions->checkDamageReceived(10, {1, 0, 0}, &behind);
    reactions->checkDamageReceived(10, {1, 0, 0}, &aside);
    reactions->checkDamageReceived(10, {-1, 0, 0}, nullptr);  // no attacker: from the front
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Front", "Back", "Back", "Front"}));

    // The same character moving in the 3D world goes by the hit point.
    journal.lines.clear();
    controller->lockedPlayerMovement = playerController::lockedPlayerMovementMode::world3d;
    reactions->checkDamageReceived(10, {-1, 0, 0}, &ahead);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Back"}));
}

}  // namespace
