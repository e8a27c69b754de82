// A computer-run swordsman on the demo level, with its decision core, navigation driver and
// melee brain: it spots the player standing on the strip, walks up to within its attack
// distance, draws the training sword and cuts the player down swing by swing, and raises its
// block from time to time while it is close.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/characters/aiCharacterTemplate.h"
#include "content/game/demoLevel.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeSword.h"
#include "content/weapons/meleeWeaponProfiles.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/AIMeleeCombatSystemBrain.h"
#include "src/ai/behaviors/meleeAIBehavior.h"
#include "src/ai/behaviors/weaponsAIBehavior.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// SetUp wires the guard as a chain: the core points to the melee behaviour, the behaviour to the
// brain, and the brain to the attack runner that carries the sword. The fixture keeps raw pointers
// into that chain, so the test can set up the runner and read the results. A failed fatal
// assertion in SetUp keeps the test body from running, so the body uses these pointers unchecked.
class MeleeGuard : public testing_support::SceneFixture {
  protected:
    std::vector<std::string> lines;
    engine::SceneObject* player = nullptr;
    health* playerHealth = nullptr;
    content::aiCharacterParts guard;
    grabbedObjectMeleeAttackSystem* runner = nullptr;
    AIMeleeCombatSystemBrain* brain = nullptr;

    void SetUp() override {
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene(content::kCompoundLevel);
        step(2);
        // The player stands still on the strip, in the player's faction.
        player = engine::SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
        // With its pilot disabled, the player gets no scripted movement away from the position set
        // on the next line.
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
        player->transform().setPosition(Vector3(10.5f, 0.05f, -1.5f));
        // A faction member that the player already carries is kept as it is, and its registry
        // entry is left alone. Only a newly added member gets a name and index and is entered in
        // the registry.
        if (!player->getComponent<characterFactionManager>()) {
            auto& member = player->addComponent<characterFactionManager>();
            member.factionName = "Player";
            member.factionIndex = 0;
            if (auto* registry = player->getComponent<playerComponentsManager>())
                registry->mainCharacterFactionManager = &member;
        }
        playerHealth = player->getComponent<health>();
        ASSERT_NE(playerHealth, nullptr);

        // The swordsman, 5 m west of the player, facing him; its pistol brain is switched off.
        guard = content::buildAICharacter("Swordsman", "Bandits", 1, Vector3(5.5f, 0, -1.5f), 90);
        guard.body->getComponent<weaponsAIBehavior>()->setSystemActiveState(false);
        runner = guard.body->getComponent<grabbedObjectMeleeAttackSystem>();
        ASSERT_NE(runner, nullptr);
        content::applyMeleeWeaponProfiles(*runner);
        runner->mainHealth = guard.life;
        // The sword is held in front of the right shoulder, as the player holds it.
        engine::SceneObject& hold = object("Weapon Hold", &guard.body->transform());
        hold.transform().setLocalPosition(Vector3(0.3f, 1.15f, 0.35f));
        runner->mainGrabObjects->weaponHoldTransform = &hold.transform();
        auto& manager = guard.body->addComponent<meleeWeaponsGrabbedManager>();
        manager.mainGrabObjects = runner->mainGrabObjects;
        manager.mainGrabbedObjectMeleeAttackSystem = runner;
        // The entry stores the address of the returned template, so that object has to outlive
        // this list. The name is the key that the starting weapon list below repeats, so both
        // strings must stay identical.
        manager.meleeWeaponPrefabInfoList.push_back(
            {"Training Sword", &content::createTrainingSwordTemplate(content::kTriggerVolumeLayer),
             0});
        manager.startGameWithListOfWeapons = true;
        manager.listOfWeaponsToStart = {"Training Sword"};
        runner->mainMeleeWeaponsGrabbedManager = &manager;

        brain = &guard.body->addComponent<AIMeleeCombatSystemBrain>();
        brain->mainGrabbedObjectMeleeAttackSystem = runner;
        brain->mainFindObjectivesSystem = guard.core;
        brain->attackEnabled = true;
        brain->minTimeBetweenAttacks = 0.8f;
        brain->blockEnabled = true;
        // Both ends of each range are equal, so the random draw always gives 1.5 s of waiting and
        // 0.5 s of blocking. That keeps the timing repeatable and leaves room for several blocks
        // within the test's 20 s.
        brain->randomBlockWaitTime = Vector2(1.5f, 1.5f);
        brain->randomBlockDuration = Vector2(0.5f, 0.5f);
        auto& behaviour = guard.body->addComponent<meleeAIBehavior>();
        behaviour.mainAIMeleeCombatSystemBrain = brain;
        // The core gets its behaviour before it is put into melee mode, and the behaviour already
        // has its brain before it is activated. Keep this order when adding further wiring.
        guard.core->mainMeleAIBehavior = &behaviour;
        // The player stands 5 m away, well inside the radius of 12, and a range of 360 means the
        // guard's heading cannot hide him.
        guard.core->fovRadius = 12;
        guard.core->visionRange = 360;
        guard.core->setMeleeAttackMode();
        behaviour.setSystemActiveState(true);
        brain->resetBehaviorStates();
    }
};

TEST_F(MeleeGuard, WalksUpDrawsAndCutsThePlayerDown) {
    const float start = engine::Time::time();
    const float startHealth = playerHealth->healthAmount;
    int attacks = 0;
    bool blocked = false;
    // Any start value above the initial 5 m gap works, because the first frame's distance replaces
    // it.
    float closest = 100;
    runner->useEventsOnAttack = true;
    // The counter is captured by reference, so frames that can start an attack must run while this
    // test body is still active.
    runner->eventOnAttackStart.addListener([&attacks] { ++attacks; });
    // Running out of the 20 s is no failure in itself; the expectations below catch it. The loop
    // can also end as the fourth attack starts, so the health lost need not include that swing.
    while (engine::Time::time() < start + 20 && attacks < 4) {
        step(1);
        // A block lasts only half a second, so it is latched here; reading the state once after
        // the loop could miss it.
        blocked = blocked || runner->isBlockActive();
        closest = std::min(closest, Vector3::distance(guard.body->transform().position(),
                                                      player->transform().position()));
    }
    EXPECT_EQ(guard.core->getCurrentTargetToAttack(), player);
    // The guard starts 5 m away and the player stands still, so passing means he closed at least
    // 2.8 m.
    EXPECT_LT(closest, 2.2f);
    EXPECT_TRUE(runner->carryingObject);
    EXPECT_GE(attacks, 4);
    EXPECT_LT(playerHealth->healthAmount, startHealth);
    EXPECT_TRUE(blocked);
}

}  // namespace
