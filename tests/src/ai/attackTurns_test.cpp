// Attack turns around a target: attackers are listed once, two or more take turns at every turn
// step (never the same one twice in a row), newcomers wait while turns run, the last but one
// leaving stops the turns, and a pause keeps everyone waiting.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIBehaviorInfo.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIAroundManager.h"
#include "src/character/playerComponentsManager.h"
#include "tests/support/sceneFixture.h"

namespace {

// A behaviour that records the wait it is told.
class WaitRecorder : public AIBehaviorInfo {
  public:
    // Starts as false, so an attacker that has never been told anything counts as released.
    bool waiting = false;
    // Only the last order is kept; repeated calls leave no trace.
    void setWaitToActivateAttackActiveState(bool state) override { waiting = state; }
};

// Builds one manager and three attackers but lists none of them, so each test decides who joins
// and in what order. The three vectors run in parallel: index i is the same attacker in all of
// them.
class AttackTurns : public testing_support::SceneFixture {
  protected:
    AIAroundManager* manager = nullptr;
    std::vector<engine::SceneObject*> attackers;
    std::vector<WaitRecorder*> waits;
    std::vector<findObjectivesSystem*> cores;

    void SetUp() override {
        manager = &objectWith<AIAroundManager>("Player");
        for (int i = 0; i < 3; ++i) {
            auto& o = object("Attacker " + std::to_string(i));
            auto& core = o.addComponent<findObjectivesSystem>();
            // The core serves only as a link to the behaviour here. Disabling it keeps its own
            // updates from mixing with what the manager does.
            core.setEnabled(false);
            auto& wait = o.addComponent<WaitRecorder>();
            core.currentAIBehavior = &wait;
            core.currentAIBehaviorAssigned = true;
            core.AINavMeshManager = &o.addComponent<AINavMesh>();
            // The manager is handed only a transform, and this component ties the attacker's
            // object to its decision core.
            o.addComponent<playerComponentsManager>().mainFindObjectivesSystem = &core;
            attackers.push_back(&o);
            waits.push_back(&wait);
            cores.push_back(&core);
        }
        // Gives the new components their first frame before a test lists anyone.
        step(1);
    }
    // Counts all three attackers, including those not listed with the manager.
    int released() const {
        int n = 0;
        for (const WaitRecorder* w : waits) n += w->waiting ? 0 : 1;
        return n;
    }
};

TEST_F(AttackTurns, TwoAttackersAlternate) {
    manager->addCharacterAround(&attackers[0]->transform());
    // Adding the same transform again must not create a second entry, or a single attacker would
    // count as two and start the turns.
    manager->addCharacterAround(&attackers[0]->transform());
    EXPECT_EQ(manager->getCharactersAround().size(), 1u);
    EXPECT_FALSE(manager->AIManagerActive);
    manager->addCharacterAround(&attackers[1]->transform());
    EXPECT_TRUE(manager->AIManagerActive);
    // No index is negative, so the first turn cannot clash with this value.
    int previous = -1;
    for (int i = 0; i < 10; ++i) {
        step(1, 0.02f);  // one physics step
        const int chosen = manager->lastAIAttackAssignedIndex;
        // Has to be an ASSERT: the index is used on the vectors below, and -1 cast to an unsigned
        // size would read far out of bounds.
        ASSERT_GE(chosen, 0);
        EXPECT_NE(chosen, previous);
        EXPECT_FALSE(waits[static_cast<std::size_t>(chosen)]->waiting);
        // With two attackers 1 - chosen is the other one: 0 gives 1 and 1 gives 0. This relies on
        // the attackers being listed in the same order as in waits.
        EXPECT_TRUE(waits[static_cast<std::size_t>(1 - chosen)]->waiting);
        previous = chosen;
    }
}

TEST_F(AttackTurns, NewcomersWaitAndTheLastButOneStopsTheTurns) {
    // An interval far longer than the two frames stepped here keeps regular turn changes out, so
    // the flags checked below follow from adding and removing.
    manager->timeToAssignAttackToNextAI = 100;
    manager->addCharacterAround(&attackers[0]->transform());
    manager->addCharacterAround(&attackers[1]->transform());
    step(2);
    manager->addCharacterAround(&attackers[2]->transform());
    EXPECT_TRUE(waits[2]->waiting);
    manager->removeCharacterAround(&attackers[2]->transform());
    EXPECT_FALSE(waits[2]->waiting) << "a removed attacker is released";
    // Set by hand because attacker 0 may be the one holding the turn, whose flag would already be
    // false. Starting from true, the later false can only come from the manager.
    waits[0]->waiting = true;
    manager->removeCharacterAround(&attackers[1]->transform());
    EXPECT_FALSE(manager->AIManagerActive);
    // -1 stands for nobody holding a turn.
    EXPECT_EQ(manager->lastAIAttackAssignedIndex, -1);
    EXPECT_FALSE(waits[0]->waiting) << "the last attacker is not left waiting for a turn";
    int removed = 0;
    // Switched on while attacker 0 is still listed, so clearing the list has a last target to
    // remove and the event is expected exactly once.
    manager->useEventOnLastTargetRemoved = true;
    manager->eventOnLastTargetRemoved.addListener([&] { ++removed; });
    manager->clearCharactersAround();
    EXPECT_TRUE(manager->getCharactersAround().empty());
    EXPECT_EQ(removed, 1);
}

TEST_F(AttackTurns, PauseKeepsEveryoneWaiting) {
    manager->pauseAttacksOnAllAIAround = true;
    for (auto* a : attackers) manager->addCharacterAround(&a->transform());
    // Everyone starts out waiting, so a single release during the four frames would show in the
    // count.
    for (auto* w : waits) w->waiting = true;
    step(4);
    EXPECT_EQ(released(), 0);
    // Without a pause, removal releases the attacker; under a pause it stays waiting even after
    // leaving the list.
    manager->removeCharacterAround(&attackers[0]->transform());
    EXPECT_TRUE(waits[0]->waiting);
}

// When every other attacker ignores turns, the draw gives up and picks index 0.
TEST_F(AttackTurns, DrawGivesUpWhenOnlyTheLastOneCanTakeTheTurn) {
    manager->addCharacterAround(&attackers[0]->transform());
    manager->addCharacterAround(&attackers[1]->transform());
    cores[0]->ignoreWaitToAttackWithOtherAIAroundEnabled = true;
    // Leaves the draw without a valid choice: index 0 ignores turns and index 1 had the last one.
    // It must therefore stop trying instead of looping forever.
    manager->lastAIAttackAssignedIndex = 1;
    // The log check below looks for a debug message, so printing has to be on.
    manager->showDebugPrint = true;
    // Called directly instead of through step(), so exactly one assignment is examined from the
    // state set above.
    manager->updateAttackAssignState();
    EXPECT_TRUE(log.contains("COUNTER LOOP"));
    EXPECT_FALSE(waits[0]->waiting);
}

TEST_F(AttackTurns, MinDistanceToPlayerWithoutSpottedAttackers) {
    manager->addCharacterAround(&attackers[0]->transform());
    // -1 means that there is no distance to report. A caller looking for the nearest attacker must
    // test for it first, since it is smaller than any real distance.
    EXPECT_EQ(manager->getMinDistanceToPlayer(&manager->transform(), true), -1);
    EXPECT_FALSE(manager->characterDetectedByAIAround());
}

// A character without a decision core among the attackers keeps its own place in the list:
// once it is gone, the cores that stay are the other attackers' own.
TEST_F(AttackTurns, AnAttackerWithoutACoreKeepsTheCoresInStep) {
    auto& dog = object("Dog");
    manager->addCharacterAround(&attackers[0]->transform());
    // The dog goes in the middle on purpose. Were its missing core skipped, the cores would be [0,
    // 1] against characters [0, dog, 1], and dropping index 1 from both would lose attacker 1's
    // core.
    manager->addCharacterAround(&dog.transform());
    manager->addCharacterAround(&attackers[1]->transform());
    engine::Object::destroy(dog);
    // Destruction takes effect at the end of a frame, so the list has no dead entry to clear
    // before this step.
    step(1);
    manager->checkRemoveEmptyObjects();
    // The sizes are asserted because the checks below index into the list.
    ASSERT_EQ(manager->getCharactersAround().size(), 2u);
    ASSERT_EQ(manager->findObjectivesSystemList.size(), 2u);
    EXPECT_EQ(manager->findObjectivesSystemList[0].get(), cores[0]);
    EXPECT_EQ(manager->findObjectivesSystemList[1].get(), cores[1]);
}

}  // namespace
