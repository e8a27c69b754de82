// Magazine and reserve: the refill rules, the timed reload and its order, and the ammunition
// text that the inventory and the HUD show.
#include <gtest/gtest.h>

#include "engine/core/objectQueries.h"
#include "engine/physics/capsuleCollider.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/pickupKinds/ammoPickup.h"
#include "src/items/pickups/pickUpObject.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

// Checks how rounds pass between a firearm's magazine (clipSize) and its reserve (remainAmmo):
// first by calling the refill directly, then through reloads that play out over simulated frames,
// and last through a pickup box that feeds the reserve. build() sets up the pistol, the rifle and
// their manager, so it has to run before a test touches weapons or pistolGun; some tests hand it a
// callback that changes the firearm's settings. Time passes in step(), where 18 frames are 0.3 s,
// so the waits are counted in frames. Results are read mostly from the "magazine/reserve" text,
// which shows both numbers at once.
class Ammunition : public WeaponScene {};

TEST_F(Ammunition, RefillRulesMoveAmmunitionFromTheReserve) {
    // One row holds the state written before the refill and the numbers and text expected after
    // it. The room in the magazine is capacity + extra.
    struct Case {
        const char* what;
        int magazine, reserve, capacity, extra;
        bool removePrevious, infinite;
        int magazineAfter, reserveAfter;
        const char* text;
    };
    // In a plain row the amount moved is the smaller of the free room and the reserve: 30 - 10 =
    // 20 rounds leave 50 - 20 = 30. A negative magazine is made good as well: 30 - (-2) = 32
    // taken, 40 - 32 = 8 left. Rounds thrown away do not go back to the reserve, so that row ends
    // with 5 in total.
    const Case cases[] = {
        {"empty magazine, short reserve", 0, 25, 30, 0, false, false, 25, 0, "25/0"},
        {"part full", 10, 50, 30, 0, false, false, 30, 30, "30/30"},
        {"previous content thrown away", 10, 5, 30, 0, true, false, 5, 0, "5/0"},
        {"infinite reserve", 3, 0, 30, 0, false, true, 30, 0, "30/Inf"},
        {"extra capacity from stats", 0, 100, 30, 5, false, false, 35, 65, "35/65"},
        {"overdrawn magazine", -2, 40, 30, 0, false, false, 30, 8, "30/8"},
    };
    build();
    // The rows share one firearm, so a row has to write each field the refill depends on; a field
    // left out would keep the value of the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        weaponInfo& w = pistolGun->weaponSettings;
        w.clipSize = c.magazine;
        w.remainAmmo = c.reserve;
        w.ammoPerClip = c.capacity;
        w.removePreviousAmmoOnClip = c.removePrevious;
        w.infiniteAmmo = c.infinite;
        weapons->magazineExtraSizeStat = c.extra;
        pistolGun->checkRemainAmmo();
        EXPECT_EQ(w.clipSize, c.magazineAfter);
        EXPECT_EQ(w.remainAmmo, c.reserveAfter);
        // The refill also has to bring the second copy of the reserve into step with the first.
        EXPECT_EQ(w.auxRemainAmmo, w.remainAmmo);
        EXPECT_EQ(pistolGun->getCurrentAmmoText(), c.text);
    }
}

TEST_F(Ammunition, TheWeaponInterfaceAnswersForTheFirearm) {
    build();
    // The calls go through the base type, so the answers show that the weapon's overrides reach
    // its firearm.
    weaponObjectInfo& asItem = *pistol;
    EXPECT_EQ(asItem.getWeaponName(), "Pistol");
    EXPECT_TRUE(asItem.isFireWeapon());
    EXPECT_FALSE(asItem.isMeleeWeapon());
    EXPECT_EQ(asItem.getAmmoText(), "12/30");
    EXPECT_EQ(asItem.getProjectilesInWeaponMagazine(), 12);
    // This replaces the reserve (30 becomes 7, not 37) and leaves the magazine's 12 alone.
    asItem.setWeaponRemainAmmoAmount(7);
    EXPECT_EQ(asItem.getAmmoText(), "12/7");
    // A weapon that overrides nothing has no magazine.
    weaponObjectInfo& plain = object("Stick").addComponent<weaponObjectInfo>();
    EXPECT_EQ(plain.getProjectilesInWeaponMagazine(), -1);
    EXPECT_EQ(plain.getAmmoText(), "");
}

TEST_F(Ammunition, AReloadWaitsItsTimeBlocksFiringAndThenFills) {
    build([](playerWeaponSystem& p, playerWeaponSystem&) {
        p.weaponSettings.usePreReloadDelayThirdPerson = true;
        p.weaponSettings.preReloadDelayThirdPerson = 0.3f;
        p.weaponSettings.useReloadEvent = true;
        p.weaponSettings.useReloadEventThirdPerson = true;
    });
    target();
    // A negative time means the event has not been raised yet, as the clock does not go below
    // zero.
    float eventAt = -1;
    pistolGun->weaponSettings.reloadSingleWeaponThirdPersonEvent.addListener(
        [&] { eventAt = now(); });
    drawAndAim();
    // Five separate presses, a third of a second apart, fire one round apiece: 12 - 5 = 7.
    for (int i = 0; i < 5; ++i) {
        press();
        release();
        step(20);
    }
    ASSERT_EQ(pistolGun->getCurrentAmmoText(), "7/30");
    const float start = now();
    weapons->inputReloadWeapon();
    EXPECT_TRUE(pistolGun->isWeaponReloading());
    // The reload event comes after the pre-reload wait; firing is refused meanwhile.
    step(10);
    EXPECT_LT(eventAt, 0);
    press();
    release();
    // Still the 5 from before the reload, so the press above fired nothing.
    EXPECT_EQ(pistolGun->getLastAmountOfFiredProjectiles(), 5);
    while (pistolGun->isWeaponReloading() && now() < start + 5) step(1);
    const float took = now() - start;
    EXPECT_GE(eventAt - start, 0.3f - 1e-4f);
    // Pre-reload 0.3 s plus the table's 1.2 s.
    EXPECT_NEAR(took, 1.5f, 0.05f);
    // The 5 missing rounds came out of the reserve: 30 - 5 = 25.
    EXPECT_EQ(pistolGun->getCurrentAmmoText(), "12/25");
    // A full magazine does not reload.
    weapons->inputReloadWeapon();
    EXPECT_FALSE(pistolGun->isWeaponReloading());
}

// The magazine drop and the reload's shells each wait their delay inside the reload, and the
// dropped magazine's copy stays where it fell.
TEST_F(Ammunition, AReloadWaitsForTheMagazineDropAndTheShellsAndLeavesTheMagazine) {
    engine::SceneObject& magazine = engine::SceneObject::createTemplate("Magazine");
    engine::SceneObject& shell = engine::SceneObject::createTemplate("Shell");
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        weaponInfo& w = p.weaponSettings;
        w.dropClipWhenReload = true;
        w.delayDropClipWhenReloadThirdPerson = 0.4f;
        w.clipModel = &magazine;
        engine::Transform& drop = object("Drop Point", &p.transform()).transform();
        drop.setLocalPosition({0, -0.2f, 0});
        w.positionToDropClip = &drop;
        w.createShellsOnReload = true;
        w.createShellsOnReloadDelayThirdPerson = 0.2f;
        w.shell = &shell;
        w.shellPosition = {&p.transform()};
        // Leaves room for 7 rounds, which makes the final reserve 30 - 7 = 23.
        w.clipSize = 5;
    });
    drawAndAim();
    // Counts objects named after the template followed by " (", so the template itself, which
    // lacks that suffix, does not count.
    auto copies = [](const std::string& name) {
        int n = 0;
        for (engine::Transform* t : engine::findObjectsOfType<engine::Transform>())
            n += t->sceneObject().name().starts_with(name + " (");
        return n;
    };
    const float start = now();
    weapons->inputReloadWeapon();
    step(18);  // 0.3 s: nothing dropped yet
    EXPECT_EQ(copies("Magazine"), 0);
    step(9);  // 0.45 s: the magazine fell, the shells wait 0.2 s more
    EXPECT_EQ(copies("Magazine"), 1);
    EXPECT_EQ(copies("Shell"), 0);
    // Frame 39, or 0.65 s, is past the drop's 0.4 s and the shells' 0.2 s together.
    step(12);
    EXPECT_EQ(copies("Shell"), 1);
    while (pistolGun->isWeaponReloading() && now() < start + 5) step(1);
    // The drop's 0.4 s and the shells' 0.2 s before the table's 1.2 s.
    EXPECT_NEAR(now() - start, 1.8f, 0.05f);
    EXPECT_EQ(pistolGun->getCurrentAmmoText(), "12/23");
    step(300);
    EXPECT_EQ(copies("Magazine"), 1) << "the dropped magazine is never removed";
}

TEST_F(Ammunition, AnEmptyMagazineReloadsByItselfOnceAimed) {
    // With a single round loaded, one shot empties the magazine.
    build([](playerWeaponSystem& p, playerWeaponSystem&) { p.weaponSettings.clipSize = 1; });
    target();
    drawAndAim();
    press();
    release();
    EXPECT_EQ(pistolGun->weaponSettings.clipSize, 0);
    // No reload input is given; half a second after the shot the reload must have started by
    // itself.
    step(30);
    EXPECT_TRUE(pistolGun->isWeaponReloading());
    // Another 1.5 s outlasts the 1.2 s reload, and the full 12 rounds leave 30 - 12 = 18.
    step(90);
    EXPECT_EQ(pistolGun->getCurrentAmmoText(), "12/18");
}

TEST_F(Ammunition, CancellingAReloadCompletesTheTransferAtOnce) {
    build([](playerWeaponSystem& p, playerWeaponSystem&) {
        p.weaponSettings.clipSize = 2;
        p.weaponSettings.useEventOnCancelReload = true;
    });
    int cancelled = 0;
    pistolGun->weaponSettings.eventOnCancelReload.addListener([&] { ++cancelled; });
    drawAndAim();
    weapons->inputReloadWeapon();
    // Five frames are far short of the 1.2 s reload, so the cancel falls in the middle of it.
    step(5);
    pistolGun->cancelReloadIfActive();
    EXPECT_FALSE(pistolGun->isWeaponReloading());
    EXPECT_EQ(pistolGun->getCurrentAmmoText(), "12/20");
    EXPECT_EQ(cancelled, 1);
    // Two seconds are longer than the whole reload, so whatever was left of its timing has had
    // time to run and must not change the result.
    step(120);
    EXPECT_EQ(pistolGun->getCurrentAmmoText(), "12/20");
}

TEST_F(Ammunition, SingleLoadsAndMagazineSizeChanges) {
    build();
    weaponInfo& w = pistolGun->weaponSettings;
    w.clipSize = 4;
    w.removePreviousAmmoOnClip = true;
    // The 4 old rounds are thrown away before the single one goes in, so the magazine holds 1, not
    // 5, and the reserve pays for one.
    pistolGun->reloadSingleProjectile();
    EXPECT_EQ(w.clipSize, 1);
    EXPECT_EQ(w.remainAmmo, 29);
    w.clipSize = 3;
    // Using more rounds than are loaded stops at zero and does not go negative.
    pistolGun->useAmmo(10);
    EXPECT_EQ(w.clipSize, 0);
    // Back to the set-up capacity: the excess returns to the reserve.
    pistolGun->originalClipSize = 12;
    // The 16 - 12 = 4 rounds over the original size go back: 10 + 4 = 14.
    w.clipSize = 16;
    w.remainAmmo = 10;
    pistolGun->setOriginalMagazineSize();
    EXPECT_EQ(w.clipSize, 12);
    EXPECT_EQ(w.remainAmmo, 14);
    EXPECT_EQ(w.ammoPerClip, 12);
}

}  // namespace

namespace {

class AmmunitionPickup : public WeaponScene {};

TEST_F(AmmunitionPickup, AFinderWithTheWeaponTakesTheBoxIntoItsReserveUpToTheLimit) {
    build();
    hero->setTag("Player");
    hero->addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
    hero->addComponent<playerComponentsManager>().mainPlayerWeaponsManager = weapons;
    // Makes a box far from the hero, so the tests start the pickup by calling the trigger check
    // themselves. The returned reference belongs to an object that is gone once the box has been
    // taken.
    auto box = [this](const std::string& forWeapon, int amount) -> pickUpObject& {
        engine::SceneObject& o = object("Ammo Box");
        o.transform().setPosition(engine::Vector3(20, 0, 0));
        auto& pickup = o.addComponent<pickUpObject>();
        pickup.amount = amount;
        o.addComponent<ammoPickup>().ammoName = forWeapon;
        return pickup;
    };
    pickUpObject& pistolBox = box("Pistol", 12);
    step(1);
    pistolBox.checkTriggerInfoByGameObject(hero);
    step(120);  // the box flies to the finder first
    // The whole box goes to the reserve, 30 + 12 = 42; the magazine is not touched.
    EXPECT_EQ(pistolGun->getCurrentAmmoText(), "12/42");
    EXPECT_EQ(engine::SceneObject::find("Ammo Box"), nullptr);

    // A capped reserve takes only what fits.
    rifleGun->weaponSettings.useAmmoLimit = true;
    // The limit counts the reserve alone: it ends at 95 while the 30 rounds in the magazine stay
    // outside it.
    rifleGun->weaponSettings.ammoLimit = 95;
    pickUpObject& rifleBox = box("Rifle", 20);
    step(1);
    rifleBox.checkTriggerInfoByGameObject(hero);
    step(120);  // the box flies to the finder first
    EXPECT_EQ(rifleGun->getCurrentAmmoText(), "30/95");
}

}  // namespace
