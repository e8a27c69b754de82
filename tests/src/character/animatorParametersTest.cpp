// The authored locomotion controller against the motor's parameter writes: every name and type
// the motor writes exists, Forward reaches 2 in a sprint, and the rising Jump value takes the
// Jump state.
#include <string>

#include "engine/animation/stringHash.h"
#include "tests/src/character/motorScene.h"

using engine::Vector2;

TEST_F(MotorScene, TheAuthoredControllerTakesEveryParameterTheMotorWrites) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, true);
    m.enableOrDisableJump(true);
    m.checkQuickMovementTurn180DegreesOnRun = true;
    step(70);
    m.unroutedMovementAxis = Vector2(0, 1);
    m.unroutedRawMovementAxis = Vector2(0, 1);
    m.setRunnningState(true);
    step(60);
    engine::Animator* animator = character->getComponent<engine::Animator>();
    EXPECT_GT(animator->getFloat("Forward"), 1.8f) << "a sprint drives Forward toward 2";
    m.setJumpActive(false);
    bool jumpState = false;
    for (int i = 0; i < 30; ++i) {
        step(1);
        jumpState = jumpState || animator->getCurrentAnimatorStateInfo(0).shortNameHash ==
                                     engine::StringHash::fnv1a("Jump");
    }
    EXPECT_TRUE(jumpState);
    EXPECT_GT(animator->getFloat("Time On Air"), -1);
    for (int i = 0; i < 200 && !m.playerOnGround; ++i) step(1);
    m.setRunnningState(false);
    m.setCrouchState(true);
    m.unroutedMovementAxis = Vector2(0, -1);
    m.unroutedRawMovementAxis = Vector2(0, -1);
    m.updatePlayerStatusIDOnAnimator();
    m.updateWeaponID();
    step(60);
    for (const std::string& line : log.messages())
        EXPECT_EQ(line.find("parameter"), std::string::npos) << line;
}
