// The bridges between the game's characters and the NPC package's: the package's damage call on
// a game character, and the game's damage on a package character with and without head hits.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/platform/npcHealth.h"
#include "src/ai/hiding/NpcPackageHealthBridge.h"
#include "src/ai/hiding/QRN_NpcPackageHealthBridge.h"
#include "src/ai/hiding/TestPlayerBridge.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "tests/support/sceneFixture.h"

namespace {

class NpcBridges : public testing_support::SceneFixture {};

TEST_F(NpcBridges, PackageDamagesAGameCharacterWithOrWithoutAnAttacker) {
    auto& hero = object("Hero");
    auto& life = hero.addComponent<health>();
    auto& bridge = hero.addComponent<NpcPackageHealthBridge>();
    auto& npc = object("Package Npc");
    step(1);
    bridge.damage(10, nullptr);
    EXPECT_FLOAT_EQ(life.healthAmount, 90);
    bridge.damage(15, &npc.transform());
    EXPECT_FLOAT_EQ(life.healthAmount, 75);
    EXPECT_FALSE(bridge.isAttacking() || bridge.isBlocking() || bridge.isDodging());

    auto& other = object("Ignored");
    auto& otherLife = other.addComponent<health>();
    auto& ignoring = other.addComponent<TestPlayerBridge>();
    step(1);
    ignoring.damage(40, &npc.transform());
    EXPECT_FLOAT_EQ(otherLife.healthAmount, 100);
}

TEST_F(NpcBridges, GameDamageReachesThePackageAsWholePointsWithHeadHits) {
    auto& npc = object("Package Npc Head");
    npc.addComponent<engine::BoxCollider>();
    auto& npcHealth = npc.addComponent<engine::NpcHealth>();
    auto& bridge = npc.addComponent<QRN_NpcPackageHealthBridge>();
    bridge.mainNpcPackageHealth = &npcHealth;
    auto& shooter = object("Shooter");
    step(1);
    struct Case {
        bool headshots, enabled;
        int expectedHealth;
        bool critical;
    };
    // 12.7 points: 12 as a body hit, 25 as a head hit, nothing while the bridge is off.
    for (const Case& c : {Case{false, true, 88, false}, Case{true, true, 75, true},
                          Case{true, false, 100, false}}) {
        npcHealth.health = 100;
        npcHealth.lastCritical = false;
        bridge.enableHeadshotDamage = c.headshots;
        bridge.damageEnabled = c.enabled;
        applyDamage::checkToDamageQRNCharacterExternally(12.7f, &npc, &shooter);
        EXPECT_EQ(npcHealth.health, c.expectedHealth);
        EXPECT_EQ(npcHealth.lastCritical, c.critical);
    }
}

}  // namespace
