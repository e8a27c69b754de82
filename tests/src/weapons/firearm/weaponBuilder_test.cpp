// The weapon builder on a character's rifle: an exchanged part's IK transforms move onto the new
// mesh, the arms are replaced (or a warning says none were given), the settings callbacks run bool
// first, and the weapon takes its new name, joins the manager's list and the pocket of the weapon
// it was made from, and forgets its old pickup template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/combat/firearm/weaponBuilder.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

using engine::SceneObject;
using engine::Transform;

class WeaponBuilderTest : public WeaponScene {
  protected:
    weaponBuilder* builder = nullptr;
    SceneObject* meshes = nullptr;

    void buildBuilder() {
        build();
        SceneObject& weapon = rifle->sceneObject();
        builder = &weapon.addComponent<weaponBuilder>();
        builder->mainIKWeaponSystem = rifle;
        builder->mainPlayerWeaponSystem = rifleGun;
        builder->mainPlayerWeaponsManager = weapons;
        meshes = &object("Meshes", &weapon.transform());
        builder->weaponMeshParent = meshes;
        builder->weaponPartInfoList.reserve(4);  // the parts below hand out references
    }
    // A mesh part under the mesh parent with one IK transform hanging from its current mesh.
    weaponBuilder::partInfo& part(const std::string& name) {
        weaponBuilder::partInfo p;
        p.Name = name;
        p.weaponMeshParent = &meshes->transform();
        SceneObject& current = object("Old " + name, &meshes->transform());
        p.currentWeaponMesh = &current;
        p.extraWeaponPartMeshesList = {&object("Old " + name + " Extra", &meshes->transform())};
        p.containsIKTransform = true;
        p.IKPositionsListOnMesh = {&object(name + " IK", &current.transform()).transform()};
        builder->weaponPartInfoList.push_back(p);
        return builder->weaponPartInfoList.back();
    }
};

TEST_F(WeaponBuilderTest, AnExchangedPartsIKTransformMovesOntoTheNewMesh) {
    buildBuilder();
    std::vector<std::string> calls;
    weaponBuilder::partInfo& slide = part("Slide");
    SceneObject& newSlide = object("New Slide");
    slide.newWeaponMesh = &newSlide;
    slide.useEventOnUseWeaponPartEnabled = true;
    slide.eventOnUseWeaponPartEnabled.addListener([&] { calls.push_back("slide on"); });
    Transform* slideIK = slide.IKPositionsListOnMesh[0].get();

    builder->buildWeapon();

    weaponBuilder::partInfo& builtSlide = builder->weaponPartInfoList[0];
    // Old meshes gone, a fresh copy of the new mesh at rest under the part's parent, carrying the
    // IK transform.
    SceneObject* mesh = builtSlide.currentWeaponMesh.get();
    ASSERT_NE(mesh, nullptr);
    EXPECT_NE(mesh, &newSlide);
    EXPECT_EQ(mesh->transform().parent(), &meshes->transform());
    EXPECT_EQ(mesh->transform().localPosition(), engine::Vector3::zero());
    EXPECT_EQ(slideIK->parent(), &mesh->transform());
    EXPECT_TRUE(builtSlide.extraWeaponPartMeshesList.empty());
    EXPECT_EQ(builtSlide.newWeaponMesh.get(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"slide on"}));
}

TEST_F(WeaponBuilderTest, TheBuiltWeaponIsNamedListedPocketedAndLosesItsPickupTemplate) {
    buildBuilder();
    std::vector<std::string> calls;
    weaponBuilder::settingsInfo& setting = builder->weaponSettingsInfoList.emplace_back();
    setting.useBoolState = setting.boolState = true;
    setting.eventToSetBoolState.addListener(
        [&](bool b) { calls.push_back(b ? "bool true" : "bool false"); });
    setting.useFloatValue = true;
    setting.floatValue = 2.5f;
    setting.eventToSetFloatValue.addListener(
        [&](float f) { calls.push_back("float " + std::to_string(f)); });
    // The rifle was copied from the pistol: it shares the pistol's holster and is not listed yet.
    const std::string pistolName = pistol->sceneObject().name();
    weapons->weaponPocketList = {{"Belt", nullptr, {{"Holster", {&pistol->sceneObject()}}}}};
    std::erase(weapons->weaponsList, Ref<IKWeaponSystem>(rifle));
    builder->weaponName = pistolName;
    builder->setNewWeaponName("Carbine");
    EXPECT_EQ(builder->previousWeaponName, pistolName);
    rifle->weaponPrefabModel = &object("Old Pickup");

    builder->buildWeapon();

    EXPECT_EQ(calls, (std::vector<std::string>{"bool true", "float " + std::to_string(2.5f)}));
    EXPECT_EQ(rifleGun->weaponSettings.Name, "Carbine");
    EXPECT_EQ(rifle->sceneObject().name(), "Carbine");
    EXPECT_EQ(weapons->getIKWeaponSystem("Carbine"), rifle);
    const auto& holster = weapons->weaponPocketList[0].weaponOnPocketList[0].weaponList;
    ASSERT_EQ(holster.size(), 2u);
    EXPECT_EQ(holster[1].get(), &rifle->sceneObject());
    EXPECT_TRUE(log.contains("Weapon Carbine added to pocket Holster"));
    EXPECT_TRUE(log.contains("New Weapon Built: Carbine"));
    EXPECT_EQ(rifle->weaponPrefabModel.get(), nullptr);
}

TEST_F(WeaponBuilderTest, ArmsAreReplacedOnlyWithANewModelAndUnsafeTemplateNamesAreRefused) {
    buildBuilder();
    SceneObject& oldArms = object("Old Arms", &meshes->transform());
    const Ref<SceneObject> oldArmsRef = &oldArms;
    builder->currentArmsModel = &oldArms;
    builder->replaceArmsModel = true;
    builder->weaponName = "Carbine";
    builder->checkArmsToReplace();
    EXPECT_TRUE(
        log.contains("WARNING: no new arms were found, please, drop an arms model into "
                     "the new arms field to assign it"));
    EXPECT_EQ(builder->currentArmsModel.get(), &oldArms);
    EXPECT_TRUE(builder->replaceArmsModel);

    SceneObject& armsModel = object("New Arms");
    builder->newArmsModel = &armsModel;
    builder->checkArmsToReplace();
    SceneObject* arms = builder->currentArmsModel.get();
    ASSERT_NE(arms, nullptr);
    EXPECT_NE(arms, &armsModel);
    EXPECT_EQ(arms->transform().parent(), &meshes->transform());
    EXPECT_EQ(rifle->firstPersonArms.get(), arms);
    EXPECT_FALSE(builder->replaceArmsModel);
    EXPECT_EQ(builder->newArmsModel.get(), nullptr);
    EXPECT_EQ(oldArmsRef.get(), nullptr);

    // A template is saved under the weapon's name, which must name one file in its folder.
    builder->setCreateUsableWeaponTemplateActiveState(true);
    for (const char* name : {"../Carbine", "Guns/Carbine", ".."}) {
        builder->weaponName = name;
        builder->checkIfCreateUsableWeaponTemplate();
        EXPECT_TRUE(log.contains(std::string("WARNING: the weapon name \"") + name +
                                 "\" cannot name a template file; no template was saved"))
            << name;
    }
}

}  // namespace
