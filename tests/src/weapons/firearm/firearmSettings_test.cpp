// The firearm settings record and the weapon interface as a new record or component holds them,
// and the edit-time clean-up of a weapon model's parts.
#include <gtest/gtest.h>

#include "src/combat/firearm/weaponInfo.h"
#include "src/combat/firearm/weaponObjectInfo.h"
#include "src/combat/firearm/weaponPartstToRemoveOnPickupCreation.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class FirearmSettings : public WeaponScene {};

TEST_F(FirearmSettings, ANewRecordFiresFromNoMuzzleUsesAmmoAimsWithoutLimitAndReloadsByItself) {
    const weaponInfo w;
    EXPECT_TRUE(w.projectilePosition.empty());
    EXPECT_TRUE(w.weaponUsesAmmo);
    EXPECT_TRUE(w.useInfiniteRaycastDistance);
    EXPECT_EQ(w.maxRaycastDistance, 200);
    EXPECT_TRUE(w.autoReloadWhenClipEmpty);
    EXPECT_EQ(w.damageReactionID, -1);
    EXPECT_EQ(w.damageTypeID, -1);
    EXPECT_EQ(w.noiseID, -1);
    EXPECT_EQ(w.locatedEnemyIconName, "Homing Located Enemy");
    EXPECT_EQ(w.breakThroughArmorSurfacePriorityValue, -1);

    // A weapon object that overrides nothing has no magazine (-1, not 0) and no name.
    engine::SceneObject& plain = object("Plain Weapon");
    weaponObjectInfo& info = plain.addComponent<weaponObjectInfo>();
    EXPECT_EQ(info.getProjectilesInWeaponMagazine(), -1);
    EXPECT_EQ(info.getWeaponName(), "");
    EXPECT_FALSE(info.isFireWeapon());
    EXPECT_FALSE(info.isMeleeWeapon());
}

TEST_F(FirearmSettings, RemovingAModelsPartsSkipsMissingEntriesAndEmptiesTheList) {
    engine::SceneObject& model = object("Rifle Model");
    engine::SceneObject& grip = object("Grip Point", &model.transform());
    engine::SceneObject& muzzle = object("Muzzle Point", &model.transform());
    auto& parts = model.addComponent<weaponPartstToRemoveOnPickupCreation>();
    parts.objectListToRemove = {&grip, nullptr, &muzzle};
    log.clear();
    parts.removeWeaponObjects();
    EXPECT_TRUE(parts.objectListToRemove.empty());
    EXPECT_EQ(model.transform().childCount(), 0);
    const std::vector<std::string> lines = log.messages();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "destroy Grip Point");
    EXPECT_EQ(lines[1], "destroy Muzzle Point");
}

}  // namespace
