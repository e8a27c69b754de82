// The fire-weapon action of a computer-run character holds its fire for 0.8 s after a reload
// was asked for, and fires at once without one.
#include <gtest/gtest.h>

#include "src/ai/orders/shootFireWeaponSimpleAIAction.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class ShootAction : public WeaponScene {};

TEST_F(ShootAction, TheActionWaitsForTheReloadPauseBeforeFiring) {
    struct Case {
        const char* what;
        bool reload;
        // Zero skips the early check: without a reload there is no pause to observe.
        int framesWithoutShot;
    };
    for (const Case& c : {Case{"no reload", false, 0}, Case{"just reloaded", true, 45}}) {
        SCOPED_TRACE(c.what);
        build();
        weapons->setUsedByAIState(true);
        drawAndWait();
        step(60);
        auto& action = hero->addComponent<shootFireWeaponSimpleAIAction>();
        action.mainPlayerWeaponsManager = weapons;
        action.useUpdateSystemCoroutine = true;
        action.useAmountOfProjectilesToShoot = true;
        action.amountOfProjectilesToShoot = 100;
        if (c.reload) weapons->inputReloadWeapon();
        step(1);
        action.startAIAction();
        if (c.framesWithoutShot > 0) {
            // With the frame before the start this makes 46 frames, still inside the 0.8 s pause;
            // the 10 frames below bring it to 56, or 0.93 s, past its end.
            step(c.framesWithoutShot);
            EXPECT_FALSE(action.shootingWeapon) << "0.77 s after the reload";
        }
        step(10);
        EXPECT_TRUE(action.shootingWeapon);
        action.endAIAction();
        // The next case calls build() again on the same fixture, so this hero is destroyed and a
        // frame is run first.
        engine::Object::destroy(hero);
        step(1);
    }
}

}  // namespace
