// The unarmed melee brain's weapon search: with no pickups it takes a loose weapon that its
// melee weapons manager knows, nobody carries, was not dropped a moment ago and the navigation
// mesh reaches; it is taken only within 1 m, and the search is made once per unarmed spell.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/navigation/navMeshAgent.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIMeleeCombatSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "tests/engine/navigation/navLevel.h"

namespace {

using engine::Vector3;

// Sets up an unarmed bandit and four loose weapons, then calls the brain by hand to see which
// weapon it goes for and when it takes it. Three weapons each fail a different condition, which
// leaves one valid choice. The search marks both the brain and the decision core as searching, and
// taking the weapon clears both. A counter on the brain's event records the case where nothing can
// be used.
class MeleeWeaponSearch : public nav_test::NavFixture {
  protected:
    engine::SceneObject* body = nullptr;
    AIMeleeCombatSystemBrain* brain = nullptr;
    findObjectivesSystem* core = nullptr;
    grabPhysicalObjectMeleeAttackSystem *across = nullptr, *axe = nullptr, *dropped = nullptr,
                                        *sword = nullptr;
    int nothingToPick = 0;

    void SetUp() override {
        useLevel(nav_test::level(false));
        body = &object("Bandit");
        body->transform().setPosition(Vector3(-8, 0, 0));
        auto& agentObject = object("Bandit Agent");
        agentObject.transform().setPosition(body->transform().position());
        auto& agent = agentObject.addComponent<engine::NavMeshAgent>();
        auto& nav = body->addComponent<AINavMesh>();
        nav.agent = &agent;
        core = &body->addComponent<findObjectivesSystem>();
        // Disabled, so the core serves as a holder of state that the brain writes and the test
        // reads.
        core->setEnabled(false);
        auto& manager = body->addComponent<meleeWeaponsGrabbedManager>();
        manager.setEnabled(false);
        // The manager knows one name, "Sword", which rules out the axe by its weaponName.
        manager.meleeWeaponPrefabInfoList = {{"Sword", nullptr, 0}};
        brain = &body->addComponent<AIMeleeCombatSystemBrain>();
        brain->mainFindObjectivesSystem = core;
        brain->mainAINavmeshManager = &nav;
        brain->mainMeleeWeaponsGrabbedManager = &manager;
        brain->searchWeaponsPickupsOnLevelIfNoWeaponsAvailable = true;
        brain->useEventOnNoWeaponToPickFromScene = true;
        brain->eventOnNoWeaponToPickFromScene.addListener([this] { ++nothingToPick; });
        across = &weapon("Sword Across The Gap", "Sword", Vector3(14, 0, 0));
        // The axe is about 2.8 m from the bandit and the dropped sword about 3.2 m, while the
        // valid sword is about 13.3 m away. A choice by distance alone would therefore pick a
        // wrong one.
        axe = &weapon("Axe", "Axe", Vector3(-6, 0, 2));
        dropped = &weapon("Dropped Sword", "Sword", Vector3(-7, 0, -3));
        sword = &weapon("Sword", "Sword", Vector3(5, 0, 3));
        step(90);
        // Stamped after the steps, with the current time; stamped before them, the drop would
        // already be 90 steps old.
        dropped->lastTimeWeaponDropped = engine::Time::time();
        brain->setCombatSystemActiveState(true);
    }

    grabPhysicalObjectMeleeAttackSystem& weapon(const char* name, const char* weaponName,
                                                Vector3 at) {
        auto& w = object(name);
        w.transform().setPosition(at);
        auto& melee = w.addComponent<grabPhysicalObjectMeleeAttackSystem>();
        // The weapon component is disabled yet still found by the search, which needs its name,
        // place and drop time here.
        melee.setEnabled(false);
        melee.weaponName = weaponName;
        return melee;
    }
};

TEST_F(MeleeWeaponSearch, AKnownReachableLooseWeaponIsWalkedToAndTakenWithinOneMetre) {
    brain->checkNoMeleeWeaponsAvailableState();
    ASSERT_TRUE(brain->searchingWeapon);
    EXPECT_EQ(brain->currentWeaponToGet.get(), &sword->sceneObject())
        << "the axe is unknown, the near sword just dropped, the far one out of reach";
    EXPECT_TRUE(core->searchingWeapon);
    EXPECT_EQ(nothingToPick, 0);
    // The second call falls in the same unarmed spell, so it has to keep the target.
    brain->checkNoMeleeWeaponsAvailableState();
    EXPECT_EQ(brain->currentWeaponToGet.get(), &sword->sceneObject()) << "one search a spell";

    // Exactly 1 m: the limit itself does not count as within reach, so the search goes on. At 0.9
    // m the next update takes the weapon.
    body->transform().setPosition(sword->transform().position() + Vector3(1, 0, 0));
    brain->updateAI();
    EXPECT_TRUE(brain->searchingWeapon) << "1 m away is not close enough";
    body->transform().setPosition(sword->transform().position() + Vector3(0.9f, 0, 0));
    brain->updateAI();
    EXPECT_FALSE(brain->searchingWeapon);
    EXPECT_FALSE(core->searchingWeapon);
    // The clock has run since SetUp's steps, so a real pick time is above zero.
    EXPECT_GT(brain->lastTimeWeaponPicked, 0);
}

TEST_F(MeleeWeaponSearch, NothingUsableTellsTheSceneOnce) {
    // Takes away the one valid weapon; the other three stay in the scene and are still refused.
    sword->sceneObject().setActive(false);
    brain->checkNoMeleeWeaponsAvailableState();
    brain->checkNoMeleeWeaponsAvailableState();
    EXPECT_FALSE(brain->searchingWeapon);
    // Two calls but one event: a failed search also counts as the search for this spell.
    EXPECT_EQ(nothingToPick, 1);
}

}  // namespace
