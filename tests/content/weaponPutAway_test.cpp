// A weapon put away or changed leaves nothing of it acting, played by hand in the proving ground
// with the keys a player uses: the torch rifle's light switched on, the carbine's launcher, the
// beam cutter's beam held; each weapon drawn (G) and aimed (the right mouse button), its part
// set going, then put away (G) or changed for the next (Q). And drawing a weapon puts away the
// one in hand, but for the twin blades, whose two blades are made to be held together.
#include <functional>
#include <string>

#include "content/levels/proving/deepSouthGround/provingTorchRifle.h"
#include "content/levels/proving/southGround/provingLauncher.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/vector3.h"
#include "src/combat/firearm/weaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/special/flashlight.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/powerEffects/simpleLaser.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::Vector3;

class WeaponPutAway : public testing_support::PlayedByHand {
  protected:
    WeaponPutAway()
        : PlayedByHand(content::kProvingLevel,
                       {"torch rifle", "launcher", "beam cutter", "twin blades"}) {}
    engine::ScriptedInput& hands() { return engine::InputSystem::current()->scripted(); }
    playerWeaponsManager& weapons() { return *part<playerWeaponsManager>(); }
    grabbedObjectMeleeAttackSystem& melee() { return *part<grabbedObjectMeleeAttackSystem>(); }

    // The next-weapon key until `name` is the weapon in use.
    void select(const std::string& name) {
        for (int i = 0; i < 14 && weapons().currentWeaponName != name; ++i) {
            tap(KeyCode::Q);
            step(30);
        }
        ASSERT_EQ(weapons().currentWeaponName, name);
    }
    // Until no weapon moves and no change is under way.
    void settle() {
        for (int i = 0; i < 240 && (weapons().currentWeaponIsMoving() || weapons().changingWeapon);
             ++i)
            step(1);
        step(10);
    }
    void drawAndAim(const std::string& name) {
        select(name);
        if (!weapons().isPlayerCarringWeapon()) tap(KeyCode::G);
        settle();
        ASSERT_TRUE(weapons().isPlayerCarringWeapon()) << "G does not draw the " << name;
        aim();
    }
    void aim() {
        if (!weapons().isAimingWeapons()) tap(KeyCode::Mouse1);
        for (int i = 0;
             i < 120 && (!weapons().isAimingWeapons() || weapons().currentWeaponIsMoving()); ++i)
            step(1);
        step(10);
        ASSERT_TRUE(weapons().isAimingWeapons());
    }
    bool inHand(const std::string& weapon) {
        IKWeaponSystem* w = weapons().getIKWeaponSystem(weapon);
        return w && (w->carrying || w->carryingWeapon);
    }
    flashlight* torch() { return engine::findObjectOfType<flashlight>(); }
    simpleLaser* beam() { return engine::findObjectOfType<simpleLaser>(); }
    weaponSystem* launcher() { return engine::findObjectOfType<weaponSystem>(); }
};

TEST_F(WeaponPutAway, PutAwayOrChangedTheWeaponLeavesNothingOfItActing) {
    // What each weapon sets going, and what of it would still act after the weapon left the
    // hands. The launcher acts when its key, pressed with the weapon in the hands now aimed,
    // fires or loads it.
    struct Part {
        const char* weapon;
        const char* what;
        std::function<void()> setGoing;
        std::function<bool()> going;
        std::function<bool()> stillActs;
        bool aSwitch;  // a part switched on, which a draw must not switch on again
    };
    const std::function<bool()> lightOn = [this] {
        flashlight* t = torch();
        return t && (t->isActivated || t->mainLight->activeInHierarchy() ||
                     t->flahslightIndicatorPanel->activeInHierarchy());
    };
    const std::function<bool()> beamOn = [this] { return beam() && beam()->laserEnabled; };
    const Part parts[] = {
        {"Torch Rifle", "its light", [this] { tap(content::kSecondaryActionKey); }, lightOn,
         lightOn, true},
        {"Beam Cutter", "its beam held", [this] { hands().pressMouseButton(0); }, beamOn, beamOn,
         true},
        {"Energy Carbine", "its launcher",
         [this] {
             launcher()->getAmmo(2);
             step(80);  // the grenade loaded
         },
         [this] { return launcher()->getWeaponClipSize() > 0; },
         [this] {
             const std::string before = launcher()->getCurrentAmmoText();
             if (weapons().isPlayerCarringWeapon()) aim();
             tap(content::kLauncherKey);
             step(60);
             return launcher()->getCurrentAmmoText() != before || launcher()->reloading;
         },
         false},
    };
    for (const Part& part : parts)
        for (const KeyCode leaving : {KeyCode::G, KeyCode::Q}) {
            SCOPED_TRACE(std::string(part.weapon) + ", " + part.what +
                         (leaving == KeyCode::G ? ", put away" : ", changed for the next"));
            drawAndAim(part.weapon);
            part.setGoing();
            step(20);
            ASSERT_TRUE(part.going()) << "could not set it going";
            tap(leaving);
            settle();
            hands().releaseMouseButton(0);
            step(5);
            EXPECT_FALSE(inHand(part.weapon)) << "still in the hands";
            if (leaving == KeyCode::Q) {
                EXPECT_TRUE(weapons().isPlayerCarringWeapon()) << "the next weapon is not drawn";
            }
            EXPECT_FALSE(part.stillActs());
            step(60);
            EXPECT_FALSE(part.stillActs()) << "a second later";
            if (weapons().isAimingWeapons()) tap(KeyCode::Mouse1);
            if (weapons().isPlayerCarringWeapon()) tap(KeyCode::G);
            settle();
            // Drawn again, the part is off until it is set going again.
            if (part.aSwitch) {
                select(part.weapon);
                tap(KeyCode::G);
                settle();
                EXPECT_FALSE(part.stillActs()) << "drawn again, it comes back on by itself";
                tap(KeyCode::G);
                settle();
            }
        }
}

TEST_F(WeaponPutAway, DrawingAWeaponPutsAwayTheOneInHandButThePairIsHeldTogether) {
    const auto secondBladeInTheLeftHand = [this] {
        grabPhysicalObjectMeleeAttackSystem* pair = melee().currentMeleeWeapon.get();
        dualWieldMeleeWeaponObjectSystem* second =
            pair ? pair->mainDualWieldMeleeWeaponObjectSystem.get() : nullptr;
        engine::Transform* blade = second ? second->meleeWeaponObject.get() : nullptr;
        return blade && blade->parent() &&
               blade->parent()->sceneObject().name() == "Left Blade Hold" &&
               blade->sceneObject().activeInHierarchy();
    };
    const auto fireWeaponInHand = [this] {
        return weapons().isPlayerCarringWeapon() || weapons().currentWeaponIsMoving();
    };
    select("Beam Cutter");
    tap(KeyCode::G);
    settle();
    ASSERT_TRUE(weapons().isPlayerCarringWeapon());

    // The twin blades taken from their rack with the cutter drawn: the cutter goes, both
    // blades come, one in each hand.
    player->transform().setPosition(Vector3(38.4f, 0, -6));
    step(30);
    tap(KeyCode::E);
    step(90);
    ASSERT_TRUE(melee().carryingObject) << "the use key at the rack gives no blades";
    EXPECT_EQ(melee().getCurrentMeleeWeaponName(), "Twin Blades");
    EXPECT_FALSE(fireWeaponInHand()) << "the cutter stays drawn beside the blades";
    EXPECT_TRUE(secondBladeInTheLeftHand());

    // G with the pair in hand draws no fire weapon beside it.
    tap(KeyCode::G);
    step(90);
    EXPECT_FALSE(fireWeaponInHand() && melee().carryingObject) << "a fire weapon beside the pair";

    // V sheathes the pair, and the fire weapon put away for it comes back; V again draws the
    // pair and puts the cutter away.
    tap(KeyCode::V);
    step(90);
    EXPECT_FALSE(melee().carryingObject);
    EXPECT_TRUE(weapons().isPlayerCarringWeapon()) << "the cutter put away for the pair stays away";
    tap(KeyCode::V);
    step(90);
    EXPECT_TRUE(melee().carryingObject);
    EXPECT_FALSE(fireWeaponInHand()) << "the cutter stays drawn beside the blades";
    EXPECT_TRUE(secondBladeInTheLeftHand());
}

}  // namespace
