// Melee attack sets and the placement tuning aid: a held weapon takes the attacks of its
// profile's first set when armed and switches set by name or to the next (wrapping), with the
// set's movement values; the socket copies lists both ways; the tuning aid follows the edited
// pose of the weapon in hand, stores it and writes it into the profile.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "src/character/controller/playerController.h"
#include "src/combat/melee/weapons/meleeWeaponAttackInfo.h"
#include "src/combat/melee/weapons/meleeWeaponAttackListInfoSocket.h"
#include "src/combat/melee/weapons/meleeWeaponTransformData.h"
#include "src/combat/melee/weapons/meleeWeaponTransformInfoSystem.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::Vector3;

// Fixture that gives every test a hero with one weapon profile, "Blade", offering two sets of
// different length: Light with two attacks and Heavy with one. The differing lengths let a test
// tell from the attack count alone which set a weapon carries.
class AttackSets : public MeleeScene {
  protected:
    playerController* controller = nullptr;
    meleeWeaponAttackInfo* light = nullptr;
    meleeWeaponAttackInfo* heavy = nullptr;

    void SetUp() override {
        makeHero();
        controller = &hero->addComponent<playerController>();
        // The tests only read the crouch and strafe IDs back from the controller, which works
        // while the component is disabled.
        controller->setEnabled(false);
        runner->playerControllerManager = controller;
        light = &set("Light", {attack("Regular", 5, 0.4f, 0.1f, 0.3f),
                               attack("Regular", 6, 0.4f, 0.1f, 0.3f)});
        heavy = &set("Heavy", {attack("Heavy", 30, 1.0f, 0.4f, 0.8f)});
        // Only Heavy is given movement values here, so finding 4 and 2 on the controller later
        // shows that the switch to Heavy applied them.
        heavy->mainMeleeWeaponInfo.setNewMovementValues = true;
        heavy->mainMeleeWeaponInfo.setNewCrouchID = true;
        heavy->mainMeleeWeaponInfo.crouchIDUsed = 4;
        heavy->mainMeleeWeaponInfo.strafeIDUsed = 2;
        grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
        profile.Name = "Blade";
        profile.useMeleeWeaponAttackInfoList = true;
        profile.setInitialWeaponAttackInfoList = true;
        profile.initialWeaponAttackInfoListIndex = 7;  // past the end: the first set
        profile.meleeWeaponAttackInfoList = {light, heavy};
        // The runner's list is built from this local profile, so a test that wants other profile
        // settings edits runner->grabbedWeaponInfoList[0], and does so before arming.
        runner->grabbedWeaponInfoList = {profile};
    }

    // Builds an attack set as an engine asset, so an engine must already be current. The fixture
    // keeps plain pointers to the result and frees nothing itself.
    meleeWeaponAttackInfo& set(const std::string& name, std::vector<attackInfo> attacks) {
        auto& s = engine::Engine::current()->createAsset<meleeWeaponAttackInfo>();
        s.Name = name;
        s.mainMeleeWeaponInfo.mainAttackInfoList = std::move(attacks);
        return s;
    }
};

TEST_F(AttackSets, aHeldWeaponSwitchesBetweenItsProfilesSets) {
    auto& sword = makeSword({attack("Regular", 10, 0.5f, 0.1f, 0.3f)});
    // The name links the weapon to its profile and has to be in place before arm, since the set is
    // expected on the weapon as soon as arm returns.
    sword.weaponInfoName = "Blade";
    arm(sword);
    EXPECT_EQ(runner->currentAttackInfoTemplateIndex, 0);
    // The sword was made with one attack of damage 10. Two attacks, the second dealing 6, prove
    // that Light replaced that list. The count is asserted first because indexing a shorter list
    // would be undefined.
    ASSERT_EQ(sword.getAttackListCount(), 2) << "armed with the first set";
    EXPECT_EQ(runner->attackListCount, 2);
    EXPECT_FLOAT_EQ(sword.attackInfoList[1].attackDamage, 6);

    runner->setNewMeleeWeaponAttackInfoTemplate("Heavy");
    EXPECT_EQ(runner->currentAttackInfoTemplateIndex, 1);
    ASSERT_EQ(sword.getAttackListCount(), 1);
    EXPECT_EQ(runner->attackListCount, 1);
    EXPECT_EQ(runner->attackListCount, 1);
    EXPECT_EQ(sword.attackInfoList[0].attackType, "Heavy");
    EXPECT_EQ(controller->getCurrentCrouchIDValue(), 4);
    EXPECT_EQ(controller->getCurrentStrafeIDValue(), 2);
    runner->setNewMeleeWeaponAttackInfoTemplate("Missing");
    EXPECT_EQ(runner->currentAttackInfoTemplateIndex, 1) << "an unknown name changes nothing";

    // With two sets, the one after index 1 would be 2, past the end, so the index returns to 0 and
    // Light's two attacks replace Heavy's one.
    runner->inputSetNextMeleeWeaponAttackInfoTemplate();
    EXPECT_EQ(runner->currentAttackInfoTemplateIndex, 0) << "wraps to the first";
    EXPECT_EQ(sword.getAttackListCount(), 2);

    // While an attack runs the set stays.
    runner->attackInProcess = true;
    // The flag is raised by hand, so no swing has to be played. From index 0 a switch would give
    // 1; staying at 0 shows the call was refused.
    runner->setNextMeleeWeaponAttackInfoTemplate();
    EXPECT_EQ(runner->currentAttackInfoTemplateIndex, 0);
    runner->attackInProcess = false;
}

TEST_F(AttackSets, theSocketCopiesAttackListsBothWaysAndAnEmptySourceChangesNothing) {
    auto& sword = makeSword({attack("Regular", 10, 0.5f, 0.1f, 0.3f)});
    auto& socket = sword.sceneObject().addComponent<meleeWeaponAttackListInfoSocket>();
    socket.mainGrabPhysicalObjectMeleeAttackSystem = &sword;
    auto& empty = set("Empty", {});
    socket.mainMeleeWeaponAttackInfo = &empty;
    socket.copyTemplateToWeaponAttackInfo(false);
    EXPECT_EQ(sword.getAttackListCount(), 1) << "an empty set keeps the weapon's attacks";
    // The weapon still records the empty set as its template, although its attack list was kept.
    EXPECT_EQ(sword.mainMeleeWeaponAttackInfoTemplate.get(), &empty);
    // The opposite direction fills the same asset with the weapon's name and its single attack. It
    // has to follow the empty-source check, because the set is no longer empty afterwards.
    socket.copyWeaponInfoToTemplate(false);
    EXPECT_EQ(empty.Name, "Sword");
    EXPECT_EQ(empty.mainMeleeWeaponInfo.mainAttackInfoList.size(), 1u);

    socket.mainMeleeWeaponAttackInfo = heavy;
    socket.copyTemplateToWeaponAttackInfo(false);
    ASSERT_EQ(sword.getAttackListCount(), 1);
    EXPECT_EQ(sword.attackInfoList[0].attackType, "Heavy");
}

TEST_F(AttackSets, theTuningAidFollowsTheEditedPoseAndWritesItIntoTheProfile) {
    auto& sword = makeSword({attack("Regular", 10, 0.5f, 0.1f, 0.3f)});
    sword.weaponInfoName = "Blade";
    // With the set list off, the profile takes part here only through its reference pose. Both
    // switches are set before arming.
    runner->grabbedWeaponInfoList[0].useMeleeWeaponAttackInfoList = false;
    runner->grabbedWeaponInfoList[0].useGrabbedWeaponReferenceValues = true;
    arm(sword);
    auto& tuning = hero->addComponent<meleeWeaponTransformInfoSystem>();
    tuning.mainGrabbedObjectMeleeAttackSystem = runner;
    auto& hand = engine::Engine::current()->createAsset<meleeWeaponTransformData>();
    auto& mesh = engine::Engine::current()->createAsset<meleeWeaponTransformData>();
    tuning.mainMeleeWeaponHandTransformData = &hand;
    tuning.mainMeleeWeaponMeshTransformData = &mesh;

    tuning.setEditWeaponTransformValuesIngameState(true);
    // This step picks up the weapon in hand and loads its current pose into the tuning fields, so
    // the edits below come after it. The next step carries them the other way, from the fields to
    // the weapon.
    step(1);
    ASSERT_EQ(tuning.currentWeaponObjectTransform.get(), &sword.transform());
    EXPECT_EQ(tuning.weaponPosition, sword.transform().localPosition()) << "starts from the pose";
    tuning.weaponPosition = Vector3(0.1f, 0.2f, 0.3f);
    tuning.weaponRotation = Vector3(0, 90, 0);
    step(1);
    EXPECT_LT((sword.transform().localPosition() - Vector3(0.1f, 0.2f, 0.3f)).magnitude(), 1e-4f);

    tuning.copyTransformValuesToBuffer();
    EXPECT_EQ(hand.meleeWeaponName, "Blade");
    EXPECT_TRUE(log.contains("Copying melee weapon main positions for Blade"));
    // The pose reaches the profile in two stages: the copy above stores it in the hand asset, then
    // this call writes it to the profile named "Blade". Position (0.1, 0.2, 0.3) and a y angle of
    // 90 should arrive there within the tolerances.
    tuning.pasteTransformValuesToBuffer();
    const auto& profile = runner->grabbedWeaponInfoList[0];
    EXPECT_LT(
        (profile.grabbedWeaponReferenceValuesPosition - Vector3(0.1f, 0.2f, 0.3f)).magnitude(),
        1e-4f);
    EXPECT_NEAR(profile.grabbedWeaponReferenceValuesEuler.y, 90, 1e-2f);

    // Cleaning resets the stored name to empty and the position to zero. It runs last because the
    // checks above need the stored values.
    tuning.cleanPositionsOnScriptable();
    EXPECT_EQ(hand.meleeWeaponName, "");
    EXPECT_EQ(hand.mainObjectTransformInfo.objectPosition, Vector3());
}

}  // namespace
