// Fire-weapon pickups for a player who keeps no weapons in the inventory: the weapon goes
// straight to the weapons manager's hands.
#include <string>
#include <vector>

#include "content/weapons/fireWeapons.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/items/itemBehaviours/weaponOnInventory.h"
#include "src/items/pickupKinds/weaponPickup.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Checks how a weapon pickup reaches the weapons manager registered on a character, and how a
// dropped weapon carries its magazine count. The first test builds a hero, a manager and a pickup
// for each row, takes the pickup by button, then reads the rifle's enabled flag, the pickup's
// presence and the on-screen lines. The second calls the pick and drop events of the inventory
// behaviour directly, without taking the pickup. In both, components are wired before the step
// that starts them.
class WeaponPickups : public ItemsScene {
  public:
    static std::vector<std::string> lines(const itemsCharacter& hero) {
        std::vector<std::string> out;
        for (const auto& line : hero.texts->textList) out.push_back(line.text);
        return out;
    }

    template <typename Kind>
    std::pair<pickUpObject*, Kind*> pickup(const std::string& name, int amount) {
        engine::SceneObject& o = object(name);
        // Put at x = 20, away from the origin; the tests hand the player over in code and need no
        // physical contact.
        o.transform().setPosition(engine::Vector3(20, 0, 0));
        auto& p = o.addComponent<pickUpObject>();
        p.amount = amount;
        p.setPickupOptionAsButton();
        auto& k = o.addComponent<Kind>();
        // With the custom text off, the announcement is built from the weapon's name, as in "Rifle
        // Picked".
        k.useCustomPickupMessage = false;
        // Both pointers refer to components of the scene object, so they must not be used once a
        // successful pick has removed the pickup.
        return {&p, &k};
    }

    // The trigger check goes first, since it tells the pickup which character is there; the button
    // press then acts for that character.
    static void take(pickUpObject& p, const itemsCharacter& hero) {
        p.checkTriggerInfoByGameObject(hero.object);
        p.pickObjectByButton();
    }
};

// A player whose weapons are not inventory items is handed the weapon through the weapons
// manager's pick; a weapon that cannot be given leaves the pickup in the world, unannounced.
TEST_F(WeaponPickups, aWeaponPickupHandsTheWeaponToAPlayerWhoKeepsNoWeaponsInTheInventory) {
    struct weaponCase {
        const char* label;
        const char* weaponName;
        bool aiming;
        bool onlyOneOfEach;  // the manager keeps no second copy of a weapon it owns
        bool riflePreviouslyOwned;
        // The expected outcome, which settles three checks at once: the rifle's flag, whether the
        // pickup is gone and whether a line is shown.
        bool given;
    };
    const weaponCase cases[] = {
        {"a weapon it does not own yet", "Rifle", false, false, false, true},
        {"a weapon the manager does not know", "Shotgun", false, false, false, false},
        {"while aiming", "Rifle", true, false, false, false},
        {"a second copy, allowed", "Rifle", false, false, true, true},
        {"a second copy, refused", "Rifle", false, true, true, false},
    };
    for (const weaponCase& c : cases) {
        SCOPED_TRACE(c.label);
        itemsCharacter hero = character();
        engine::SceneObject& aim = object("Aim", &hero.object->transform());
        playerWeaponsManager& weapons = content::addFireWeapons(*hero.object, aim.transform());
        hero.object->getComponent<playerComponentsManager>()->mainPlayerWeaponsManager = &weapons;
        // Looked up as "Rifle" in every row, so the Shotgun row also shows that an unknown name
        // does not enable another weapon.
        IKWeaponSystem* rifle = weapons.getIKWeaponSystem("Rifle");
        ASSERT_NE(rifle, nullptr);
        // The enabled flag doubles as ownership: setting it before the pick makes the rifle count
        // as already owned.
        rifle->weaponEnabled = c.riflePreviouslyOwned;
        weapons.canStoreAnyNumberSameWeapon = !c.onlyOneOfEach;
        auto [p, kind] = pickup<weaponPickup>("Rifle Pickup", 1);
        kind->weaponName = c.weaponName;
        step(1);
        // Set after the start-up step and right before the pick, so the manager is running when it
        // enters the aiming state.
        weapons.aimingInThirdPerson = c.aiming;
        take(*p, hero);
        step(2);
        // A refused second copy must not take the first away: given is false but the rifle was
        // owned, so the flag stays true.
        EXPECT_EQ(rifle->weaponEnabled, c.given || c.riflePreviouslyOwned);
        EXPECT_EQ(engine::SceneObject::find("Rifle Pickup") == nullptr, c.given);
        EXPECT_EQ(lines(hero), c.given
                                   ? std::vector<std::string>{std::string(c.weaponName) + " Picked"}
                                   : std::vector<std::string>{});
        // The hero and any refused pickup are removed and a step is run before the next row;
        // otherwise the search by name could find the old pickup and spoil that row's check.
        engine::Object::destroy(hero.object);
        if (engine::SceneObject* left = engine::SceneObject::find("Rifle Pickup"))
            engine::Object::destroy(left);
        step(1);
    }
}

// A dropped weapon item keeps the magazine it was dropped with and hands it back when taken.
TEST_F(WeaponPickups, aDroppedWeaponKeepsItsMagazineForTheNextPickUp) {
    itemsCharacter hero = character();
    engine::SceneObject& aim = object("Aim", &hero.object->transform());
    playerWeaponsManager& weapons = content::addFireWeapons(*hero.object, aim.transform());
    hero.object->getComponent<playerComponentsManager>()->mainPlayerWeaponsManager = &weapons;
    auto [p, kind] = pickup<weaponPickup>("Rifle Pickup", 1);
    kind->weaponName = "Rifle";
    auto& behaviour = p->sceneObject().addComponent<weaponOnInventory>();
    // The behaviour reaches the weapon's name through this pickup, so the link is made before any
    // event is called.
    behaviour.mainWeaponPickup = kind;
    step(1);
    IKWeaponSystem* rifle = weapons.getIKWeaponSystem("Rifle");
    ASSERT_NE(rifle, nullptr);
    ASSERT_NE(rifle->weaponSystemManager.get(), nullptr);

    behaviour.eventOnPickObject(hero.object);  // nothing stored yet: the magazine stays
    // Read after the first pick, which had no stored count to hand back, so this is the rifle's
    // own starting magazine.
    const int magazine = rifle->getProjectilesInMagazine();
    rifle->weaponSystemManager->setCurrentProjectilesInMagazine(7);
    // Dropping copies the 7 rounds and the weapon's name into the behaviour, which holds them
    // until the next pick.
    behaviour.eventOnDropObject(hero.object);
    EXPECT_EQ(behaviour.remainingAmmo, 7);
    EXPECT_EQ(behaviour.weaponName, "Rifle");
    // The magazine must differ from 7 before the pick, or the check below would pass without
    // anything being handed back. If the rifle started with 7, then 2 is used instead.
    rifle->weaponSystemManager->setCurrentProjectilesInMagazine(magazine == 7 ? 2 : magazine);
    behaviour.eventOnPickObject(hero.object);
    EXPECT_EQ(rifle->getProjectilesInMagazine(), 7);
    // Handing the rounds back does not clear the stored count.
    EXPECT_EQ(behaviour.remainingAmmo, 7);
}

}  // namespace
