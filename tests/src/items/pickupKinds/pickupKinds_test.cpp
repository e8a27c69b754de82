// The pickup kinds beyond health and ammunition: refills that take only what fits, kinds that
// give their whole amount to the player, vehicle fuel by the unit, and the request messages of
// the kinds whose effect another system applies.
#include <functional>

#include "engine/core/messageTable.h"
#include "src/combat/grab/grabObjects.h"
#include "src/items/pickupKinds/energyPickup.h"
#include "src/items/pickupKinds/experienceMultiplierPickup.h"
#include "src/items/pickupKinds/generalPickup.h"
#include "src/items/pickupKinds/grabObjectsStrengthPickup.h"
#include "src/items/pickupKinds/mapPickup.h"
#include "src/items/pickupKinds/moneyPickup.h"
#include "src/items/pickupKinds/oxygenPickup.h"
#include "src/items/pickupKinds/skillPointPickup.h"
#include "src/items/pickupKinds/staminaPickup.h"
#include "src/items/pickupKinds/vehicleFuelPickup.h"
#include "src/items/vendors/currencySystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/meters/oxygenSystem.h"
#include "src/powers/meters/staminaSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Stands in for the map's zone unlocker: counts the unlock requests it receives.
class zoneUnlockCounter : public engine::Behaviour {
  public:
    int unlocks = 0;
    void unlockMapZone() { ++unlocks; }
    // Makes the counter reachable by message name, which is how the map pickup asks for the
    // unlock. The table is a function-local static, built on the first call and shared by all
    // instances, so the returned pointer stays valid.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable().add("unlockMapZone", &zoneUnlockCounter::unlockMapZone);
        return &table;
    }
};

// The members are public because the refill table's lambdas call pickup() through a PickupKinds
// reference. From a test class derived from this one, C++ would refuse that for protected members.
class PickupKinds : public ItemsScene {
  public:
    // Copies the shown texts in order. Tests compare the whole list, so an unexpected extra
    // message fails them as surely as a missing one.
    std::vector<std::string> lines(const itemsCharacter& hero) const {
        std::vector<std::string> out;
        for (const auto& line : hero.texts->textList) out.push_back(line.text);
        return out;
    }

    // A button pickup of `amount` at a distance, with its kind added by `addKind`.
    template <typename Kind>
    std::pair<pickUpObject*, Kind*> pickup(const std::string& name, int amount) {
        engine::SceneObject& o = object(name);
        // Keeps the pickup away from the character, so that taking it depends on the explicit
        // calls in take().
        o.transform().setPosition(engine::Vector3(20, 0, 0));
        auto& p = o.addComponent<pickUpObject>();
        p.amount = amount;
        p.setPickupOptionAsButton();
        auto& k = o.addComponent<Kind>();
        // Turns the configured message off, so the kind's built-in text is shown. Tests that want
        // a custom text switch it on again.
        k.useCustomPickupMessage = false;
        return {&p, &k};
    }

    // The button press names no character, so the pickup has to be told about the hero first. The
    // trigger check is called directly in place of real contact.
    static void take(pickUpObject& p, const itemsCharacter& hero) {
        p.checkTriggerInfoByGameObject(hero.object);
        p.pickObjectByButton();
    }
};

TEST_F(PickupKinds, refillsTakeOnlyWhatFitsAndKeepTheRestWhenTakenByButton) {
    // Holds the steps that differ between the refill kinds as functions, so that one loop can run
    // the same checks on each of them.
    struct refillCase {
        const char* label;
        std::function<void(itemsCharacter&)> equip;  // before the first step
        std::function<void(itemsCharacter&)> spend;  // after it: 20 below the top
        std::function<float(itemsCharacter&)> current;
        std::function<pickUpObject*(PickupKinds&, const char*)> place;
    };
    const std::vector<refillCase> cases = {
        {"Energy",
         [](itemsCharacter& h) {
             auto& powers = h.object->addComponent<otherPowers>();
             // The full amount is set before the first step, and the 20 are spent after it, so the
             // bar starts from 100 and drops to 80.
             powers.shootsettings.powerAmount = 100;
             h.object->getComponent<playerComponentsManager>()->mainOtherPowers = &powers;
         },
         [](itemsCharacter& h) { h.object->getComponent<otherPowers>()->usePowerBar(20); },
         [](itemsCharacter& h) {
             return h.object->getComponent<otherPowers>()->getCurrentEnergyAmount();
         },
         [](PickupKinds& t, const char* n) { return t.pickup<energyPickup>(n, 50).first; }},
        {"Stamina",
         [](itemsCharacter& h) {
             auto& stamina = h.object->addComponent<staminaSystem>();
             stamina.staminaAmount = 100;
             // Without its own recovery, stamina stays at 80 until the pickup is taken. Otherwise
             // the steps could fill part of the gap and fewer than 20 would fit.
             stamina.refillStaminaRate = 0;
             h.object->getComponent<playerComponentsManager>()->mainStaminaSystem = &stamina;
         },
         [](itemsCharacter& h) { h.object->getComponent<staminaSystem>()->useStaminaAmount(20); },
         [](itemsCharacter& h) {
             return h.object->getComponent<staminaSystem>()->getCurrentStaminaAmount();
         },
         [](PickupKinds& t, const char* n) { return t.pickup<staminaPickup>(n, 50).first; }},
    };
    for (const refillCase& c : cases) {
        SCOPED_TRACE(c.label);
        itemsCharacter hero = character();
        c.equip(hero);
        // The label also names the pickup object and begins the expected text, as in "Energy x
        // 20".
        pickUpObject* p = c.place(*this, c.label);
        step(1);
        c.spend(hero);
        take(*p, hero);
        step(1);
        // From 80, only 20 of the 50 offered fit: the level returns to 100 and the pickup keeps 50
        // - 20 = 30.
        EXPECT_FLOAT_EQ(c.current(hero), 100);
        EXPECT_EQ(p->amount, 30);
        EXPECT_EQ(lines(hero), (std::vector<std::string>{std::string(c.label) + " x 20"}));
        // Full now: refused, nothing shown, nothing taken.
        take(*p, hero);
        step(1);
        EXPECT_EQ(p->amount, 30);
        // Still the one line from the first take, so the refusal showed nothing.
        EXPECT_EQ(lines(hero).size(), 1u);
        // Destruction takes effect at the end of a frame, so the step after it clears this row's
        // character and pickup before the next row builds its own.
        engine::Object::destroy(hero.object);
        engine::Object::destroy(&p->sceneObject());
        step(1);
    }
}

TEST_F(PickupKinds, aFullOxygenRefillTakesTheWholePickup) {
    itemsCharacter hero = character();
    auto& oxygen = hero.object->addComponent<oxygenSystem>();
    oxygen.oxygenAmount = 100;
    hero.object->getComponent<playerComponentsManager>()->mainOxygenSystem = &oxygen;
    auto [p, kind] = pickup<oxygenPickup>("Oxygen Tank", 5);
    // Asks for a complete refill whatever the amount is. Adding the 5 to 40 would give just 45,
    // while the test expects 100.
    kind->refillOxygen = true;
    step(1);
    // Lowered after the first step, so the system has started with 100 as its full level. The
    // field is written directly, and the update call lets the system take in the new value.
    oxygen.oxygenAmount = 40;
    oxygen.updateOxygenState();
    take(*p, hero);
    step(2);
    EXPECT_FLOAT_EQ(oxygen.oxygenAmount, 100);
    EXPECT_EQ(lines(hero), (std::vector<std::string>{"Oxygen Refilled"}));
    // A complete refill uses up the tank, so a search by name no longer finds it.
    EXPECT_EQ(engine::SceneObject::find("Oxygen Tank"), nullptr);
}

TEST_F(PickupKinds, playerOnlyKindsGiveTheWholeAmountAndLeave) {
    itemsCharacter hero = character();
    auto* registry = hero.object->getComponent<playerComponentsManager>();
    auto& experience = hero.object->addComponent<playerExperienceSystem>();
    // The systems are entered in the character's registry before the first step, in the same way
    // as for the refills above.
    registry->mainPlayerExperienceSystem = &experience;
    auto& wallet = hero.object->addComponent<currencySystem>();
    registry->mainCurrencySystem = &wallet;
    auto& grab = hero.object->addComponent<grabObjects>();
    registry->mainGrabObjects = &grab;
    grab.strengthAmount = 10;

    auto [points, pointsKind] = pickup<skillPointPickup>("Skill Book", 3);
    auto [coins, coinsKind] = pickup<moneyPickup>("Coins", 25);
    auto [gloves, glovesKind] = pickup<grabObjectsStrengthPickup>("Gloves", 5);
    auto [charm, charmKind] = pickup<experienceMultiplierPickup>("Charm", 1);
    // The effect of this kind comes from the multiplier and its duration, not from the pickup's
    // amount of 1.
    charmKind->experienceMultiplierAmount = 1.5f;
    charmKind->experienceMultiplierDuration = 30;
    step(1);
    // The order of taking fixes the order of the expected texts. Four pickups give three lines,
    // because the coins add none.
    for (pickUpObject* p : {points, coins, gloves, charm}) take(*p, hero);
    step(2);
    EXPECT_EQ(experience.getSkillPointsAmount(), 3);
    EXPECT_EQ(wallet.currentMoneyAmount, 25);
    // The starting 10 plus the 5 from the gloves.
    EXPECT_FLOAT_EQ(grab.strengthAmount, 15);
    EXPECT_FLOAT_EQ(experience.currentExperienceMultiplier, 1.5f);
    // Money shows no text of its own.
    EXPECT_EQ(lines(hero), (std::vector<std::string>{"Skill point x 3", "Grab Objects Strength + 5",
                                                     "Exp Multiplier x 1.5 during 30 seconds"}));
    for (const char* name : {"Skill Book", "Coins", "Gloves", "Charm"})
        EXPECT_EQ(engine::SceneObject::find(name), nullptr) << name;
}

TEST_F(PickupKinds, aComputerRunCharacterCannotTakeAPlayerOnlyKind) {
    itemsCharacter hero = character();
    hero.object->setTag("enemy");
    auto [coins, kind] = pickup<moneyPickup>("Coins", 25);
    // Opens the pickup to characters in general, so the refusal is down to the kind being for
    // players only.
    coins->usableByCharacters = true;
    step(1);
    take(*coins, hero);
    step(1);
    // A refused pickup stays in the scene with its whole amount.
    EXPECT_NE(engine::SceneObject::find("Coins"), nullptr);
    EXPECT_EQ(coins->amount, 25);
}

TEST_F(PickupKinds, aVehicleTakesFuelByTheUnitAndTheCanLeaves) {
    engine::SceneObject& truck = object("Truck");
    auto& hud = truck.addComponent<vehicleHUDManager>();
    hud.vehicleUseFuel = true;
    hud.maxFuelAmount = 100;
    // Full before the first step and lowered to 40 after it, which leaves room for 60.
    hud.fuelAmount = 100;
    auto [can, kind] = pickup<vehicleFuelPickup>("Fuel Can", 4);
    // The amount now counts units, so 4 units of 25 offer 100 in total.
    can->useAmountPerUnit = true;
    can->amountPerUnit = 25;
    step(1);
    hud.fuelAmount = 40;
    // take() is not used here. The vehicle and the kind of finder are set by hand, and the kind is
    // then asked directly to do the taking.
    can->vehicle = &truck;
    can->setFinderType(false, true, false);
    kind->takePickupByButton();
    // Room for 60 of the 100 offered: 60 is taken, the can loses two whole units, then leaves
    // at the end of the frame.
    EXPECT_EQ(kind->amountTaken, 60);
    EXPECT_FLOAT_EQ(hud.fuelAmount, 100);
    // 60 / 25 is 2.4, of which the whole 2 are charged: 4 - 2 = 2. The can still leaves with those
    // two units in it.
    EXPECT_EQ(can->amount, 2);
    step(1);
    EXPECT_EQ(engine::SceneObject::find("Fuel Can"), nullptr);
}

TEST_F(PickupKinds, configuredMessagesAndRequestsToOtherSystems) {
    itemsCharacter hero = character();
    auto [map, mapKind] = pickup<mapPickup>("Map Scrap", 1);
    // The counter sits on the pickup's own object, where the unlock request is received.
    auto& unlocker = map->sceneObject().addComponent<zoneUnlockCounter>();
    // Kinds that grant no amount show 0; every "-AMOUNT-" is replaced.
    mapKind->useCustomPickupMessage = true;
    // The mark appears twice to show that both are replaced. The result is "Zone 0 of 0" although
    // the pickup's amount is 1.
    mapKind->objectTakenAsPickupMessage = "Zone -AMOUNT- of -AMOUNT-";

    auto [medal, medalKind] = pickup<generalPickup>("Medal", 2);
    medalKind->pickupName = "Medal";
    auto [silent, silentKind] = pickup<generalPickup>("Silent", 1);
    silentKind->useCustomPickupMessage = true;  // with no configured message: nothing shown
    step(1);
    take(*map, hero);
    EXPECT_EQ(unlocker.unlocks, 1);  // before the pickup and its unlocker leave at frame end
    take(*medal, hero);
    take(*silent, hero);
    step(2);
    // Two lines from three pickups: the silent one adds nothing, not even an empty line.
    EXPECT_EQ(lines(hero), (std::vector<std::string>{"Zone 0 of 0", "Medal x 2"}));
}

}  // namespace
