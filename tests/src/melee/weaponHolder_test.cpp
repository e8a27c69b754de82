// The melee weapon's holder: arming names the character on the weapon and registers the
// weapon's stats with that character's stats registry; dropping clears it and stamps the time.
#include <gtest/gtest.h>

#include "src/character/playerComponentsManager.h"
#include "src/items/stats/objectStatsSystemOnMeleeWeapons.h"
#include "src/items/stats/objectsStatsSystem.h"
#include "tests/src/melee/meleeScene.h"

class WeaponHolder : public MeleeScene {};

TEST_F(WeaponHolder, ArmingRegistersTheWeaponStatsWithTheHolderAndDroppingStampsTheTime) {
    makeHero();
    auto& registry = hero->addComponent<objectsStatsSystem>();
    hero->addComponent<playerComponentsManager>().mainObjectsStatsSystem = &registry;
    auto& sword = makeSword({attack("Regular", 10, 0.5f, 0.1f, 0.4f)});
    auto& stats = sword.sceneObject().addComponent<objectStatsSystemOnMeleeWeapons>();
    stats.objectName = "Sword";

    // With the stats switch off nothing is registered.
    arm(sword);
    EXPECT_EQ(sword.getCurrentCharacter(), hero);
    EXPECT_TRUE(sword.isWeaponCarriedByCharacter());
    EXPECT_TRUE(registry.objectStatsSystemList.empty());

    grab->dropObject();
    EXPECT_FALSE(sword.isWeaponCarriedByCharacter());
    EXPECT_FLOAT_EQ(sword.getLastTimeWeaponDropped(), now());

    sword.useObjectStatsSystemEnabled = true;
    step(30);
    arm(sword);
    ASSERT_EQ(registry.objectStatsSystemList.size(), 1u);
    EXPECT_EQ(registry.objectStatsSystemList[0].get(), &stats);
    EXPECT_EQ(stats.mainCharacterGameObject.get(), hero);
}
