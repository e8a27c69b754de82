// The proving ground's twin blades, played by the pilot through the use key and the attack
// button: drawn, the pair puts its second blade in the left hand; one swing cuts the dummy with
// the right blade and then with the left, each through its own trigger; sheathed, the second
// blade goes back onto the pair.
#include <string>

#include "content/levels/proving/strip/provingTwinBlades.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingTwinBlades : public ProvingStationFixture {
  protected:
    ProvingTwinBlades() : ProvingStationFixture("twin blades") {}
};

TEST_F(ProvingTwinBlades, OneSwingCutsWithTheRightBladeThenTheLeftAndTheSheathPutsThemTogether) {
    playStation(content::kTwinBladesEnd);
    expectInOrder({
        "the dummy stands with the dummy's health 100",
        "press E at the Twin Blades Rack",
        "the twin blades are in hand, the left blade on Left Blade Hold, shown",
        "left mouse button, swing the pair",
        "the right blade strikes the dummy: the dummy's health 90",
        "the left blade strikes the dummy: the dummy's health 80",
        "after the swing: the dummy's health 80",
        "press V, sheathe the pair",
        "the pair is sheathed, no pair in hand",
        "back on the strip",
    });
    EXPECT_GE(lineOf("melee: attack Twin Cut"), 0);
    // Put away, the second blade rides on its pair again, shown, its trigger off.
    auto* manager = player->getComponent<meleeWeaponsGrabbedManager>();
    ASSERT_NE(manager, nullptr);
    dualWieldMeleeWeaponObjectSystem* second = nullptr;
    for (const auto& entry : manager->meleeWeaponGrabbedInfoList)
        if (entry.Name == "Twin Blades" && entry.weaponStored)
            second = entry.weaponStored->getComponent<dualWieldMeleeWeaponObjectSystem>();
    ASSERT_NE(second, nullptr);
    engine::Transform* blade = second->meleeWeaponObject.get();
    EXPECT_EQ(blade->parent(), &second->transform());
    EXPECT_TRUE(blade->sceneObject().activeSelf());
    ASSERT_NE(second->mainHitCombat, nullptr);
    EXPECT_FALSE(second->mainHitCombat->getMainCollider()->enabled());
    expectOnStrip(player->transform().position());
}

}  // namespace
