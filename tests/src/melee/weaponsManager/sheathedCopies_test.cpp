// The weapons manager's sheathed copies: the first show creates the copy at the mount point with
// the weapon's reference pose and unit scale, later shows reuse it, hiding does not move it, a
// thrown weapon's copy sits where the weapon lies, the hide flags, and showing or hiding every
// copy with and without the current weapon's.
#include <gtest/gtest.h>

#include "src/character/body/bodyMountPointsSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::Vector3;
using entryInfo = meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo;

class SheathedCopies : public MeleeScene {
  protected:
    meleeWeaponsGrabbedManager* manager = nullptr;
    engine::Transform* backMount = nullptr;

    void SetUp() override {
        makeHero();
        manager = &hero->addComponent<meleeWeaponsGrabbedManager>();
        manager->playerGameObject = hero;
        // The tests hold entries by reference while adding more.
        manager->meleeWeaponGrabbedInfoList.reserve(4);
        auto& points = hero->addComponent<bodyMountPointsSystem>();
        hero->addComponent<playerComponentsManager>().mainBodyMountPointsSystem = &points;
        backMount = &object("Back Mount", &hero->transform()).transform();
        backMount->setLocalPosition(Vector3(0, 1.4f, -0.2f));
        bodyMountPointsSystem::bodyMountPointInfo back;
        back.Name = "Back";
        back.objectPointInfoList.resize(1);
        back.objectPointInfoList[0].objectTransform = backMount;
        points.bodyMountPointInfoList = {back};
    }

    // A carried weapon whose mesh (scaled 2) is kept on the back at (0.1, 0.2, 0.3).
    entryInfo& carried(const char* name) {
        auto& weapon = makeSword({attack("Regular", 10, 0.5f, 0.1f, 0.4f)});
        weapon.sceneObject().setName(name);
        auto& mesh = object("Mesh", &weapon.transform());
        mesh.transform().setLocalScale(Vector3(2, 2, 2));
        weapon.weaponMesh = &mesh;
        auto& reference = object("Keep Pose", &weapon.transform());
        reference.transform().setLocalPosition(Vector3(0.1f, 0.2f, 0.3f));
        weapon.referencePositionToKeepObjectMesh = &reference.transform();
        auto* grabbable = weapon.sceneObject().getComponent<grabPhysicalObjectSystem>();
        grabbable->useMountPointToKeepObject = true;
        grabbable->mountPointTokeepObjectName = "Back";
        entryInfo entry;
        entry.Name = name;
        entry.weaponStored = &weapon.sceneObject();
        manager->meleeWeaponGrabbedInfoList.push_back(entry);
        return manager->meleeWeaponGrabbedInfoList.back();
    }
};

TEST_F(SheathedCopies, TheFirstShowCreatesTheCopyOnTheMountLaterShowsReuseIt) {
    entryInfo& sword = carried("Sword");
    manager->checkObjectMeshToEnableOrDisable(true, sword);
    engine::SceneObject* copy = sword.weaponMesh.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), backMount);
    EXPECT_EQ(copy->transform().localPosition(), Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(copy->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(manager->getCurrentWeaponMeshByName("Sword"), copy);

    // Hidden, it stays where it was; shown again, the same copy is placed again.
    copy->transform().setLocalPosition(Vector3(5, 5, 5));
    manager->checkObjectMeshToEnableOrDisable(false, sword);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().localPosition(), Vector3(5, 5, 5));
    manager->checkObjectMeshToEnableOrDisable(true, sword);
    EXPECT_EQ(sword.weaponMesh.get(), copy);
    EXPECT_EQ(copy->transform().localPosition(), Vector3(0.1f, 0.2f, 0.3f));
}

TEST_F(SheathedCopies, AThrownWeaponsCopySitsWhereTheWeaponLies) {
    entryInfo& sword = carried("Sword");
    auto* weapon = sword.weaponStored->getComponent<grabPhysicalObjectMeleeAttackSystem>();
    weapon->transform().setPosition(Vector3(4, 0, 7));
    weapon->setObjectThrownState(true);
    manager->checkObjectMeshToEnableOrDisable(true, sword);
    ASSERT_NE(sword.weaponMesh.get(), nullptr);
    EXPECT_TRUE(sword.objectThrown);
    EXPECT_EQ(sword.weaponMesh->transform().position(), weapon->weaponMesh->transform().position());
    EXPECT_NE(sword.weaponMesh->transform().parent(), backMount);
}

TEST_F(SheathedCopies, HideFlagsAndShowingEveryCopy) {
    entryInfo& sword = carried("Sword");
    entryInfo& axe = carried("Axe");
    // No copy yet: the hide flag reads false whatever it is.
    sword.hideWeaponMeshWhenNotUsed = true;
    EXPECT_FALSE(manager->checkIfHideWeaponMeshWhenNotUsedByName("Sword"));
    // Created hidden when the flag says so.
    manager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(true, "Sword");
    manager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(true, "Axe");
    ASSERT_NE(sword.weaponMesh.get(), nullptr);
    EXPECT_FALSE(sword.weaponMesh->activeSelf());
    EXPECT_TRUE(axe.weaponMesh->activeSelf());
    EXPECT_TRUE(manager->checkIfHideWeaponMeshWhenNotUsedByName("Sword"));
    // The manager's override replaces each weapon's flag.
    manager->overrideOptionToHideWeaponMeshWhenNotUsed = true;
    EXPECT_FALSE(manager->checkIfHideWeaponMeshWhenNotUsedByName("Sword"));
    EXPECT_FALSE(manager->checkIfHideWeaponMeshWhenNotUsedByName("No Such Weapon"));

    // The axe is in hand: "all" leaves its copy as it is, the other form hides it.
    sword.weaponMesh->setActive(true);
    axe.isCurrentWeapon = true;
    manager->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(false);
    EXPECT_FALSE(sword.weaponMesh->activeSelf());
    EXPECT_FALSE(axe.weaponMesh->activeSelf());
    manager->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(true);
    EXPECT_TRUE(sword.weaponMesh->activeSelf());
    EXPECT_FALSE(axe.weaponMesh->activeSelf());
    axe.weaponMesh->setActive(true);
    manager->enableOrDisableMeleeWeaponMeshesOnCharacterBody(true);
    EXPECT_TRUE(sword.weaponMesh->activeSelf());
    EXPECT_FALSE(axe.weaponMesh->activeSelf());
    // A thrown weapon's copy keeps its state through both.
    sword.objectThrown = true;
    manager->enableOrDisableMeleeWeaponMeshesOnCharacterBody(false);
    manager->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(false);
    EXPECT_TRUE(sword.weaponMesh->activeSelf());
    // By name, only carried weapons with a copy change.
    sword.objectThrown = false;
    sword.carryingWeapon = false;
    manager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(false, "Sword");
    EXPECT_TRUE(sword.weaponMesh->activeSelf());
}

}  // namespace
