// Held inputs let go of by the states that take the player's keys: the flamethrower's fire held
// with the mouse while the game pauses, an inventory opens, the weapon is changed or put away, or
// the player dies, and let go meanwhile, burns no more once the player is back. Played by hand in
// the proving ground's flamethrower station, one level build for the whole table.
#include <functional>
#include <string>

#include "content/levels/areaDriver.h"
#include "content/levels/proving/strip/provingArms.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/vector3.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/special/flamethrowerWeapon.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/provingStation.h"
#include "tests/support/playersMouse.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

const std::string kHeldFireWeapon = "Flamethrower";

class HeldFire : public testing_support::ProvingStationFixture {
  protected:
    HeldFire() : ProvingStationFixture("flamethrower") {}
    void TearDown() override {
        content::AreaDriver::setPlayedByHand(false);
        ProvingStationFixture::TearDown();
    }

    engine::ScriptedInput& hands() { return engine::InputSystem::current()->scripted(); }
    menuPause& hub() { return *player->getComponent<menuPause>(); }
    playerWeaponsManager& weapons() { return *player->getComponent<playerWeaponsManager>(); }
    // The flame of the flamethrower the player owns (other flames may burn in the level).
    flamethrowerWeapon* flame() {
        for (flamethrowerWeapon* f : engine::findObjectsOfType<flamethrowerWeapon>(true)) {
            const playerWeaponSystem* firearm = f->weaponManager.get();
            if (firearm && firearm->weaponsManager.get() == &weapons()) return f;
        }
        return nullptr;
    }
    bool burning() {
        flamethrowerWeapon* f = flame();
        return f && f->weaponEnabled;
    }
    float targetHealth() {
        SceneObject* o = SceneObject::find("Flame Target");
        health* life = o ? o->getComponent<health>() : nullptr;
        return life ? life->getCurrentHealthAmount() : -1;
    }
    int fuel() {
        IKWeaponSystem* w = weapons().getIKWeaponSystem(kHeldFireWeapon);
        playerWeaponSystem* f = w ? w->weaponSystemManager.get() : nullptr;
        return f ? f->getWeaponClipSize() : -1;
    }
    void tap(KeyCode key) {
        hands().pressKey(key);
        step(1);
        hands().releaseKey(key);
        step(2);
    }
    void click(SceneObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(testing_support::pressPlayersMouseOn(*target)) << target->name();
        step(1);
        testing_support::releasePlayersMouse();
        step(2);
    }
    SceneObject* pauseRow(const char* name) {
        engine::Transform* row = hub().pauseMenu->transform().find(name);
        return row ? &row->sceneObject() : nullptr;
    }
    // The station's pilot draws and aims the flamethrower and holds the fire button; the test's
    // hands take over from there, the button still held.
    void letThePilotLightTheFlame() {
        while (lineOf("flamethrower: the flame burns") < 0 &&
               content::levelTime() < content::kFlamethrowerEnd)
            step(1);
        ASSERT_TRUE(burning()) << "the pilot never lit the flame";
        content::AreaDriver::setPlayedByHand(true);
    }
    // By hand: the flamethrower drawn (G) and aimed (the right mouse button), fire held.
    void drawAimAndHoldFire() {
        for (int i = 0; i < 120 && weapons().currentWeaponName != kHeldFireWeapon; ++i)
            if (i % 30 == 0)
                tap(KeyCode::Q);
            else
                step(1);
        ASSERT_EQ(weapons().currentWeaponName, kHeldFireWeapon);
        if (!weapons().isPlayerCarringWeapon()) tap(KeyCode::G);
        for (int i = 0;
             i < 180 && (!weapons().isPlayerCarringWeapon() || weapons().currentWeaponIsMoving());
             ++i)
            step(1);
        ASSERT_TRUE(weapons().isPlayerCarringWeapon()) << "G does not draw the flamethrower";
        if (!weapons().isAimingWeapons()) {
            hands().pressMouseButton(1);
            step(1);
            hands().releaseMouseButton(1);
        }
        // Aimed, and the flamethrower still in its aim place: a press while it moves there
        // reaches no flame.
        IKWeaponSystem* held = weapons().getIKWeaponSystem(kHeldFireWeapon);
        for (int i = 0; i < 180 && (!weapons().isAimingWeapons() || held->moving); ++i) step(1);
        ASSERT_TRUE(weapons().isAimingWeapons());
        ASSERT_FALSE(held->moving);
        hands().pressMouseButton(0);
        for (int i = 0; i < 60 && !burning(); ++i) step(1);
        ASSERT_TRUE(burning()) << "fire held does not light the flame";
    }
    // Nothing burns for 1.5 s with no button held: no fuel spent, no health taken.
    void expectNothingBurns(const std::string& after) {
        step(2);
        const float health = targetHealth();
        const int fuelLeft = fuel();
        step(90);
        EXPECT_FALSE(burning()) << "the flame burns on after " << after;
        EXPECT_EQ(targetHealth(), health) << "the target burns after " << after;
        EXPECT_EQ(fuel(), fuelLeft) << "fuel is spent after " << after;
    }
};

TEST_F(HeldFire, FireLetGoBehindThePauseMenuBurnsNoMoreAfterResume) {
    letThePilotLightTheFlame();
    tap(KeyCode::Escape);
    ASSERT_TRUE(hub().gamePaused);
    hands().releaseMouseButton(0);
    step(30);
    // The pause key resumes: a click on Resume would be a fire button's press and release.
    tap(KeyCode::Escape);
    ASSERT_FALSE(hub().gamePaused);
    expectNothingBurns("the pause");
}

// Each state that takes the keys, entered with fire held, the button let go there and the state
// left as a player leaves it.
TEST_F(HeldFire, EveryStateThatTakesTheKeysLetsGoOfTheFire) {
    letThePilotLightTheFlame();
    hands().releaseMouseButton(0);
    step(10);
    ASSERT_FALSE(burning());

    struct State {
        const char* name;
        std::function<void()> enter;
        std::function<void()> leave;
    };
    const State states[] = {
        {"the pause", [&] { tap(KeyCode::Escape); }, [&] { tap(KeyCode::Escape); }},
        {"the pause left by its Resume button", [&] { tap(KeyCode::Escape); },
         [&] { click(pauseRow("Resume Button")); }},
        {"the inventory opened", [&] { tap(KeyCode::I); }, [&] { tap(KeyCode::I); }},
        {"the weapon put away", [&] { tap(KeyCode::G); }, [&] { step(60); }},
        {"the weapon changed", [&] { tap(KeyCode::Q); }, [&] { step(90); }},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        drawAimAndHoldFire();
        if (HasFatalFailure()) return;
        state.enter();
        step(10);
        hands().releaseMouseButton(0);
        step(10);
        state.leave();
        expectNothingBurns(state.name);
        EXPECT_FALSE(hub().gamePaused);
    }
    auto* inventory = player->getComponent<inventoryManager>();
    EXPECT_FALSE(inventory && inventory->isInventoryMenuOpened());

    // A death by damage with fire held: the flame goes out as he falls, and Get Up gives back a
    // player who burns nothing until he fires again.
    drawAimAndHoldFire();
    if (HasFatalFailure()) return;
    auto* registry = player->getComponent<playerComponentsManager>();
    health* life = registry->getHealth();
    SceneObject& club = SceneObject::create("Bandit's Club");
    applyDamage::checkHealth(&club, player, life->getCurrentHealthAmount() + 50, Vector3(0, 0, 1),
                             player->transform().position() + Vector3(0, 1, 0), &club, false, false,
                             true, true, false, false, -1, -1);
    step(2);
    ASSERT_TRUE(life->isDead());
    EXPECT_FALSE(burning()) << "a dead player's flame burns on";
    hands().releaseMouseButton(0);
    for (int i = 0; i < 60 * 10 && !hub().dead; ++i) step(1);
    ASSERT_TRUE(hub().dead) << "no death screen";
    click(SceneObject::find("Get Up Button"));
    step(60 * 4);
    ASSERT_FALSE(life->isDead());
    expectNothingBurns("Get Up");
}

}  // namespace
