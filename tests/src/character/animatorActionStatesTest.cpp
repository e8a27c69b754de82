// The authored locomotion controller against the writes of the dive, the death, the get-ups and
// the carrying hands: each reaches its state with its clip, and no write names a parameter the
// controller lacks.
#include <string>

#include "engine/animation/stringHash.h"
#include "tests/src/character/motorScene.h"

namespace {

bool inState(engine::Animator& animator, const char* state) {
    return animator.getCurrentAnimatorStateInfo(0).shortNameHash ==
           engine::StringHash::fnv1a(state);
}

}  // namespace

TEST_F(MotorScene, TheDiveTheDeathsActionAndTheGetUpsReachTheirStates) {
    addFloor();
    addCharacter({0, 0.02f, 0}, true);
    step(10);
    engine::Animator& animator = *character->getComponent<engine::Animator>();

    // The dive: the behaviour's flag and its action number (with or without the roll).
    for (const auto& [id, state] : {std::pair{323565, "Dive"}, std::pair{323566, "Roll Dive"}}) {
        SCOPED_TRACE(state);
        animator.setInteger("Action ID", id);
        animator.setBool("External Behavior Active", true);
        step(20);
        EXPECT_TRUE(inState(animator, state));
        animator.setBool("External Behavior Active", false);
        animator.setInteger("Action ID", 0);
        step(30);
        EXPECT_TRUE(inState(animator, "Grounded"));
    }

    // The death with its action number, then each get-up back to the ground state; the flag is
    // cleared half a second in, as the ragdoll does.
    for (const char* getUp : {"Get Up From Back", "Get Up From Belly"}) {
        SCOPED_TRACE(getUp);
        animator.setBool("Dead", true);
        animator.setInteger("Action ID", 1534);
        step(30);
        EXPECT_TRUE(inState(animator, "Death"));
        animator.setBool("Dead", false);
        animator.setInteger("Action ID", 0);
        animator.setBool(getUp, true);
        step(30);
        EXPECT_TRUE(inState(animator, getUp));
        animator.setBool(getUp, false);
        step(90);
        EXPECT_TRUE(inState(animator, "Grounded"));
    }
    // The hands' grab poses of a carried object, and the action flag of a ledge climb.
    animator.setInteger("Right Hand Grabbing ID", 1);
    animator.setInteger("Left Hand Grabbing ID", 1);
    animator.setBool("Action Active", true);
    animator.setFloat("Horizontal Action", 0.5f);
    animator.setFloat("Vertical Action", 0.5f);
    step(1);
    for (const std::string& line : log.messages())
        EXPECT_EQ(line.find("parameter"), std::string::npos) << line;
}
