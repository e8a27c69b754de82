// Quick-mode keys reaching the carried melee weapon, the bow and the fists: pressing a bow mode
// shoots without aiming and releasing it stops that shot; a held melee block mode lowers the
// guard when another mode is chosen; choosing an attack mode again starts the weapon's combo
// from its first attack; a close-combat mode throws its named attack.
#include <string>
#include <vector>

#include "src/character/states/quickPlayerModeChangeSystem.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/src/character/motorScene.h"

namespace {

// Sends quick-mode presses and releases by name and checks the flags and indexes they leave on the
// bow, the melee runner and the fists. build() wires the components together and puts the sword in
// hand, meleeMode() or the test itself then adds the entries, and the input calls come last. The
// bow and the sword share one melee runner, so the bow depends on the same wiring as the melee
// modes.
class QuickModeWeapons : public MotorScene {
  protected:
    quickPlayerModeChangeSystem* quick = nullptr;
    meleeWeaponsGrabbedManager* meleeManager = nullptr;
    grabbedObjectMeleeAttackSystem* melee = nullptr;
    grabPhysicalObjectMeleeAttackSystem* sword = nullptr;
    bowSystem* bow = nullptr;

    // A character carrying a melee weapon with two attacks and a block, a bow on the same
    // melee runner, and the quick modes.
    void build() {
        addFloor();
        addCharacter({0, 0, 0}, false);
        auto& weapons = character->addComponent<playerWeaponsManager>();
        motor->weaponsManager = &weapons;
        melee = &character->addComponent<grabbedObjectMeleeAttackSystem>();
        meleeManager = &character->addComponent<meleeWeaponsGrabbedManager>();
        meleeManager->mainGrabbedObjectMeleeAttackSystem = melee;
        meleeManager->meleeWeaponsGrabbedManagerActive = true;
        engine::SceneObject& blade = object("Sword", &character->transform());
        sword = &blade.addComponent<grabPhysicalObjectMeleeAttackSystem>();
        sword->canUseBlock = true;
        // Two attacks are needed for the combo index to tell a combo that starts over from one
        // that goes on.
        for (const char* type : {"Slash", "Thrust"}) {
            grabPhysicalObjectMeleeAttackSystem::attackInfo attack;
            attack.attackType = type;
            sword->attackInfoList.push_back(attack);
        }
        // The sword is put in hand by setting the runner's state directly, without a grab; both
        // the weapon pointer and the carrying flag are filled in.
        melee->currentMeleeWeapon = sword;
        melee->carryingObject = true;
        bow = &character->addComponent<bowSystem>();
        bow->mainGrabbedObjectMeleeAttackSystem = melee;
        bow->canFireBowWithoutAimEnabled = true;
        quick = &character->addComponent<quickPlayerModeChangeSystem>();
        quick->mainBowSystem = bow;
        step();
        motor->playerUsingMeleeWeapons = true;
    }
    // Makes an entry that works with the weapon already carried, so no weapon name is set, and
    // that reacts to press and release. The reference is good only until the next entry is added;
    // the tests set one flag on it at once and do not keep it.
    quickPlayerModeChangeSystem::quickModeInfo& meleeMode(const std::string& name) {
        quickPlayerModeChangeSystem::quickModeInfo m;
        m.quickModeName = name;
        m.useWeaponOnMode = m.weaponIsMelee = true;
        m.useCurrentWeaponIfAlreadyCarriedOnSameMode = true;
        m.modeUsesPressDownAndUpInput = true;
        quick->quickModeInfoList.push_back(std::move(m));
        return quick->quickModeInfoList.back();
    }
};

TEST_F(QuickModeWeapons, ABowModeShootsWithoutAimingAndItsReleaseStopsTheShot) {
    build();
    meleeMode("Bow").weaponIsBow = true;
    // The bow is made active before the key is pressed, and the test stops if that fails, since
    // the shot depends on it.
    bow->setBowActiveState(true);
    ASSERT_TRUE(bow->bowActive);

    quick->inputActivateMode("Bow");
    EXPECT_TRUE(bow->fireArrowWithoutAimActive) << "the press shoots from the hip";
    EXPECT_TRUE(bow->aimingBowActive);
    quick->inputActiveModePressUp("Bow");
    EXPECT_FALSE(bow->fireArrowWithoutAimActive);
    EXPECT_FALSE(bow->aimingBowActive) << "the release ends the unaimed shot";
}

TEST_F(QuickModeWeapons, AHeldBlockModeLowersTheGuardWhenAnotherModeIsChosen) {
    build();
    meleeMode("Guard").modeUsedToBlock = true;
    meleeMode("Strike");

    quick->inputActivateMode("Guard");
    ASSERT_TRUE(melee->blockActive);
    // Guard is still held at this point: no release was sent, so choosing Strike is what has to
    // lower the block.
    quick->inputActivateMode("Strike");
    EXPECT_FALSE(melee->blockActive);
}

TEST_F(QuickModeWeapons, ChoosingAnAttackModeStartsTheComboFromItsFirstAttack) {
    build();
    meleeMode("Strike");
    meleeMode("Guard").modeUsedToBlock = true;
    // Guard is chosen and released first, so that the press of Strike is a change of mode and not
    // a second use of the current one.
    quick->inputActivateMode("Guard");
    quick->inputActiveModePressUp("Guard");
    melee->currentAttackByIndex = 1;  // the combo was left half way

    quick->inputActivateMode("Strike");
    // Choosing Strike sets the index from 1 back to 0, the first attack runs, and the index moves
    // on to 1. The value matches the one set above, but a combo that simply went on would have run
    // the second attack and moved off 1.
    EXPECT_EQ(melee->currentAttackByIndex, 1) << "the first attack ran and the second is next";
}

TEST_F(QuickModeWeapons, ACloseCombatModeThrowsItsNamedAttack) {
    build();
    auto& fists = character->addComponent<closeCombatSystem>();
    fists.currentPlayerMode = fists.combatSystemEnabled = true;
    // The wanted combo stands second, so a lookup that just took the first entry would give "Jab"
    // and fail the check.
    for (const char* name : {"Jab", "High Kick"}) {
        closeCombatSystem::combatTypeInfo combo;
        combo.Name = name;
        // One default attack gives each combo something to throw.
        combo.combatAttackInfoList.resize(1);
        fists.combatTypeInfoList.push_back(combo);
    }
    quick->mainCloseCombatSystem = &fists;
    quickPlayerModeChangeSystem::quickModeInfo kick;
    kick.quickModeName = "Kick";
    kick.modeIsCloseCombat = true;
    kick.closeCombatAttackName = "High Kick";
    quick->quickModeInfoList.push_back(kick);
    // The fists were added after build() had run its frame, so they get a frame here before the
    // key is pressed.
    step();

    quick->inputActivateMode("Kick");
    EXPECT_EQ(fists.currentComboInProcessName, "High Kick");
}

}  // namespace
