// A death reaches the weapons: the player carrying the pistol and the rifle is killed by damage
// to its health, lies limp, is revived and gets up. The death drops the weapons as the manager
// is set to, marks the manager dead and lets go of a held trigger; the get-up marks it alive
// again and, when asked, draws the weapon that was out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/scenes/playerTemplate.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "tests/support/sceneFixture.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

class DeathWeapons : public testing_support::SceneFixture {
  protected:
    SceneObject* player = nullptr;
    ragdollActivator* ragdoll = nullptr;
    health* life = nullptr;
    playerWeaponsManager* weapons = nullptr;
    int exits = 0;

    // The player template with health and both firearms, each dropping as a small box.
    void build() {
        SceneObject& f = object("Floor");
        f.transform().setPosition({0, -0.5f, 0});
        f.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
        player = &engine::instantiate(content::createPlayerTemplate(), Vector3(0, 0.02f, 0),
                                      engine::Quaternion::identity());
        ragdoll = player->getComponent<ragdollActivator>();
        ASSERT_NE(ragdoll, nullptr);
        life = player->getComponent<health>();
        ASSERT_NE(life, nullptr);
        life->advancedSettings.haveRagdoll = true;
        engine::Transform& aim = object("Aim", &player->transform()).transform();
        aim.setLocalPosition({0, 1.5f, 0});
        weapons = &content::addFireWeapons(*player, aim);
        for (const Ref<IKWeaponSystem>& w : weapons->weaponsList) {
            SceneObject& pickup = SceneObject::createTemplate(w->getWeaponName() + " Pickup");
            pickup.addComponent<engine::BoxCollider>(Vector3(0.1f, 0.1f, 0.3f));
            w->weaponPrefabModel = &pickup;
        }
        ragdoll->eventOnExitRagdoll.addListener([this] { ++exits; });
        player->getComponent<playerInputManager>()->manualControlActive = true;
        step(30);
    }
    void drawAndWait() {
        weapons->inputDrawWeapon();
        for (int i = 0; i < 300 && weapons->currentIKWeapon->moving; ++i) step(1);
    }
    void kill() {
        Transform* hips = player->transform().find("Hips");
        life->setDamage(500, Vector3(0, 0, 1), hips->position(), player, player, false, false, true,
                        false, false, false, -1, -1);
    }
    // Lets the body rest, revives it and steps until control is back.
    bool reviveAndStand() {
        step(120);
        ragdoll->setcheckToGetUpState();
        for (int i = 0; i < 600 && exits == 0; ++i) step();
        return exits > 0;
    }
    int pickupsInWorld() const {
        int found = 0;
        for (const char* name : {"Pistol Pickup (Clone)", "Rifle Pickup (Clone)"})
            if (SceneObject::find(name)) ++found;
        return found;
    }
    using Transform = engine::Transform;
};

struct DeathCase {
    const char* what;
    bool dropAll;
    bool holdTrigger;
    bool drawWhenResurrect;
    bool leaveModeWhileLying;  // a mode change while the body lies
    int pickups;               // world objects left by the death
    bool ownedAfter;           // weapons still owned after the get-up
    bool carriedAfter;         // the weapons mode is on and a weapon drawn after the get-up
    bool stillCarriedFlag;     // the get-up still remembers a weapon was out
};

void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.what;
}

class DeathWeaponsCases : public DeathWeapons, public testing::WithParamInterface<DeathCase> {};

TEST_P(DeathWeaponsCases, TheDeathAndTheGetUpReachTheWeaponsManager) {
    const DeathCase& c = GetParam();
    build();
    weapons->dropAllWeaponsWhenDie = c.dropAll;
    weapons->drawWeaponWhenResurrect = c.drawWhenResurrect;
    weapons->drawKeepWeaponWhenModeChanged = true;
    drawAndWait();
    ASSERT_TRUE(weapons->isPlayerCarringWeapon());
    if (c.holdTrigger) {
        weapons->inputAimWeapon();
        step(30);
        weapons->inputHoldOrReleaseShootWeapon(true);
        step(2);
        ASSERT_TRUE(weapons->holdShootActive);
    }

    kill();
    EXPECT_TRUE(weapons->playerIsDead);
    EXPECT_FALSE(weapons->holdShootActive) << "the trigger lets go at death";
    EXPECT_EQ(weapons->checkIfWeaponsAvailable(), !c.dropAll);
    step(1);
    EXPECT_EQ(pickupsInWorld(), c.pickups);
    // A mode change while lying (the weapons mode left) is undone by the redraw only.
    if (c.leaveModeWhileLying) weapons->setWeaponsModeActive(false);

    ASSERT_TRUE(reviveAndStand());
    EXPECT_FALSE(weapons->playerIsDead);
    EXPECT_FALSE(weapons->holdShootActive);
    EXPECT_EQ(weapons->checkIfWeaponsAvailable(), c.ownedAfter);
    EXPECT_EQ(weapons->weaponsModeActive && weapons->isPlayerCarringWeapon(), c.carriedAfter);
    EXPECT_EQ(ragdoll->carryinWeaponsPreviously, c.stillCarriedFlag);
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, DeathWeaponsCases,
    testing::Values(DeathCase{"DropOn", true, false, false, false, 2, false, false, true},
                    DeathCase{"DropOffTriggerHeld", false, true, false, false, 0, true, true, true},
                    DeathCase{"ModeLeftWhileLyingNoRedraw", false, false, false, true, 0, true,
                              false, true},
                    DeathCase{"ModeLeftWhileLyingRedrawOnRevival", false, false, true, true, 0,
                              true, true, false}),
    [](const testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.what); });

}  // namespace
