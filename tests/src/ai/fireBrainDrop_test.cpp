// The fire weapons brain told to drop its weapon: the weapon in hand drops into the world
// through the weapons manager and the next weapon carried is drawn; a drop the manager refuses
// (too soon after the last one) leaves the brain as it was.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/boxCollider.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class FireBrainDrop : public WeaponScene {
  protected:
    engine::SceneObject& dropTemplate(const std::string& name) {
        engine::SceneObject& t = engine::SceneObject::createTemplate(name + " Pickup");
        t.addComponent<engine::BoxCollider>(engine::Vector3(0.1f, 0.1f, 0.3f));
        return t;
    }
};

TEST_F(FireBrainDrop, TheWeaponInHandDropsAndTheNextOneIsDrawn) {
    build();
    for (IKWeaponSystem* w : {pistol, rifle})
        w->weaponPrefabModel = &dropTemplate(w->getWeaponName());
    weapons->canDropWeapons = true;
    weapons->usedByAI = true;  // the manager serves the brain's draw requests
    drawAndWait();
    step(30);  // a drop waits 0.5 s after the last reload (the start counts as one)
    ASSERT_TRUE(weapons->isPlayerCarringWeapon());
    IKWeaponSystem* first = weapons->currentIKWeapon.get();

    auto& brain = hero->addComponent<AIFireWeaponsSystemBrain>();
    brain.mainPlayerWeaponsManager = weapons;
    brain.setWeaponsSystemActiveState(true);
    brain.updateIfCarryingWeapon();
    ASSERT_TRUE(brain.weaponEquiped);

    brain.dropWeapon();
    ASSERT_NE(weapons->getLastWeaponDroppedObject(), nullptr);
    EXPECT_FALSE(first->weaponEnabled);
    EXPECT_TRUE(brain.characterHasWeapons);
    EXPECT_TRUE(brain.weaponEquiped) << "the next weapon is asked for";
    EXPECT_NE(weapons->currentIKWeapon.get(), first);
    for (int i = 0; i < 120 && !weapons->isPlayerCarringWeapon(); ++i) step(1);
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());

    // A second drop within a second is refused: the weapon stays drawn and counted.
    brain.dropWeapon();
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());
    EXPECT_TRUE(brain.weaponEquiped);
}

}  // namespace
