// The ability effect components: the pause of the scene's computer-run characters and its
// callbacks, the weapon theft's chance, wait and target search, and the ragdoll's fading push.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "src/ai/navigation/AIAroundManager.h"
#include "src/character/controller/playerController.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/powers/abilities/removeGravityFromCharacterSystem.h"
#include "src/powers/abilities/slowDownAllAIOnSceneSystem.h"
#include "src/powers/abilities/stealObjectFromCharacterSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

class AbilityEffects : public testing_support::SceneFixture {};

TEST_F(AbilityEffects, ThePauseRaisesItsCallbacksOnlyOnAChangeAndPausesTheAI) {
    auto& guard = objectWith<playerController>("Guard");
    guard.usedByAI = true;
    auto& slow = objectWith<slowDownAllAIOnSceneSystem>("Slow Down");
    std::vector<std::string> events;
    slow.eventOnStart.addListener([&] { events.push_back("start"); });
    slow.eventOnEnd.addListener([&] { events.push_back("end"); });
    // The pause starts off, so this call changes nothing and raises no callback. The same holds
    // for setting it on a second time further down, which is why the list ends with one "start"
    // and one "end".
    slow.setSlowDownState(false);  // no change
    slow.toggleSlowDownState();
    EXPECT_TRUE(slow.slowDownActive);
    // The pause writes priority 1 to the guard and puts it back to 0 when it ends.
    EXPECT_EQ(guard.pauseCharacterPriority, 1);
    slow.setSlowDownState(true);
    slow.toggleSlowDownState();
    EXPECT_EQ(guard.pauseCharacterPriority, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    // A character paused with a higher priority is left alone.
    guard.pauseCharacterPriority = 2;
    slow.toggleSlowDownState();
    slow.toggleSlowDownState();
    // After a full on and off, the 2 was neither lowered to 1 at the start nor reset to 0 at the
    // end, so a stronger pause set elsewhere survives this one.
    EXPECT_EQ(guard.pauseCharacterPriority, 2);
    slow.slowDownEnabled = false;
    slow.toggleSlowDownState();
    EXPECT_FALSE(slow.slowDownActive);
}

TEST_F(AbilityEffects, TheftNeedsItsChanceAndDropsDeadCharactersFromTheListAround) {
    auto& thief = objectWith<stealObjectFromCharacterSystem>("Thief");
    auto& around = thief.sceneObject().addComponent<AIAroundManager>();
    thief.mainAIAroundManager = &around;
    auto& dead = objectWith<playerController>("Dead Bandit");
    dead.isDead = true;
    around.charactersAround.push_back(&dead.transform());
    // The probability is a percentage and is drawn before the list is looked at. At 0 the draw
    // fails and the list is untouched; at 100 it succeeds, the dead bandit is removed, and with no
    // target left the result is still false.
    thief.probabilityToStealWeapon = 0;
    EXPECT_FALSE(thief.checkIfStealWeaponFromCurrentTarget());
    EXPECT_EQ(around.charactersAround.size(), 1u);  // never got past the draw
    thief.probabilityToStealWeapon = 100;
    EXPECT_FALSE(thief.checkIfStealWeaponFromCurrentTarget());
    EXPECT_TRUE(around.charactersAround.empty());
    // Within the wait after a theft nothing is tried.
    step(30);
    // The wait counts from this moment. The attempt below falls inside it and returns before the
    // search, so the dead bandit stays in the list.
    thief.lastTimeObjectStolen = engine::Time::time();
    around.charactersAround.push_back(&dead.transform());
    thief.activateStealFromCharacter();
    EXPECT_EQ(around.charactersAround.size(), 1u);
}

TEST_F(AbilityEffects, TheRagdollsPushFadesAfterItsDelayAndGravityComesBack) {
    engine::SceneObject& body = object("Character");
    auto& part = object("Part", &body.transform()).addComponent<engine::Rigidbody>();
    auto& ragdoll = body.addComponent<ragdollActivator>();
    // Gravity is switched on the rigidbodies in this list, so the test reads it from the part and
    // not from the character.
    ragdoll.rigidbodyBodyParts.push_back(&part);
    auto& lift = body.addComponent<removeGravityFromCharacterSystem>();
    lift.mainRagdollActivator = &ragdoll;
    lift.characterTransform = &body.transform();
    // Gravity is off for 2 s. The upward push holds its full strength for the first second and
    // then fades at the given speed.
    lift.removeGravityDuration = 2;
    lift.pauseExtraForceAfterDelay = true;
    lift.pauseExtraForceDelay = 1;
    lift.pauseExtraForceSpeed = 3;
    step(1);
    lift.activateRemoveGravity();
    EXPECT_FALSE(part.useGravity());
    EXPECT_FLOAT_EQ(lift.currentPush.y, 5);
    // 55 frames are about 0.92 s, just short of the 1 s delay, so the push still has its full
    // value.
    step(55);
    EXPECT_FLOAT_EQ(lift.currentPush.y, 5);
    // At 65 frames, about 1.08 s, the delay is over and the push is close to zero.
    step(10);
    EXPECT_LE(lift.currentPush.magnitude(), 0.05f);
    // 135 frames in all are 2.25 s, past the 2 s duration, so gravity is back on the part.
    step(70);
    EXPECT_TRUE(part.useGravity());
}

}  // namespace
