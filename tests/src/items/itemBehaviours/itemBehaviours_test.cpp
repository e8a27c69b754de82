// Item behaviours beyond health and weapons, used through the inventory: the refills charged by
// what the receiver took, jetpack fuel that fills the tank, melee weapon consumables, general
// items that change stats, and the equip events of melee weapons and general items.
#include <functional>
#include <string>
#include <vector>

#include "content/ui/inventoryMenuCanvas.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/shieldSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/items/itemBehaviours/energyOnInventory.h"
#include "src/items/itemBehaviours/generalItemOnInventory.h"
#include "src/items/itemBehaviours/jetpackFuelOnInventory.h"
#include "src/items/itemBehaviours/meleeWeaponConsumableOnInventory.h"
#include "src/items/itemBehaviours/meleeWeaponOnInventory.h"
#include "src/items/itemBehaviours/oxygenOnInventory.h"
#include "src/items/itemBehaviours/shieldOnInventory.h"
#include "src/items/itemBehaviours/staminaOnInventory.h"
#include "src/items/itemBehaviours/vehicleFuelOnInventory.h"
#include "src/items/pickupKinds/meleeWeaponConsumablePickup.h"
#include "src/locomotion/flight/jetpackSystem.h"
#include "src/powers/abilities/abilityInfo.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/meters/oxygenSystem.h"
#include "src/powers/meters/staminaSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

using engine::SceneObject;
using Lines = std::vector<std::string>;

// The fixture adds test items to a fresh catalog, equips characters with the systems those items
// act on, and records remote events in a journal. A test usually registers an item, builds a
// character, runs a frame, picks the item up, uses it by name, and then checks the receiver, the
// units left, the message and the journal. The helpers are public because the functions in
// refillKinds() lie outside the class and call them.
class ItemBehaviours : public ItemsScene {
  public:
    // Holds event names in the order they fired, from all characters being listened to. Tests
    // clear it just before the use they measure, so earlier events don't count.
    Lines journal;

    // Adds a usable item of `perUnit` a unit to the catalog, with the behaviour `Kind` on its
    // template, and returns the behaviour (shared by every character, as in the game).
    template <typename Kind>
    Kind& addItem(const std::string& name, int perUnit) {
        // The template has the same two parts for each kind: the root carries the pickup and the
        // behaviour, and its child carries the inventory object.
        SceneObject& root = SceneObject::createTemplate(name + " Pickup");
        root.addComponent<pickUpObject>();
        SceneObject& child = SceneObject::createTemplate(name + " Item", &root.transform());
        auto& item = child.addComponent<inventoryObject>();
        auto& behaviour = root.addComponent<Kind>();
        // The link is made in both directions: the behaviour knows its inventory object, and the
        // inventory object knows the behaviour to run. Both are set on the template, before the
        // catalog gets it.
        behaviour.mainInventoryObject = &item;
        item.mainObjectOnInventory = &behaviour;
        inventoryInfo info = ItemsScene::item(name, 0);
        // The offer of a use is the units chosen times this value: 3 units at 25 offer 75.
        info.amountPerUnit = perUnit;
        info.canBeUsed = true;
        info.useNewBehaviorOnUse = true;
        // -AMOUNT- is replaced by the amount when the message is shown, so "Energy Cell used:
        // -AMOUNT-" becomes "Energy Cell used: 50".
        info.newBehaviorOnUseMessage = name + " used: -AMOUNT-";
        info.newBehaviorOnUnableToUseMessage = name + " not needed";
        info.inventoryObjectPrefab = &root;
        inventoryCategoryInfo category;
        category.Name = "Test " + name;
        // The category takes a copy of `info`, and the catalog then takes a copy of the category.
        // Fields changed on these locals afterwards would not reach the catalog.
        category.inventoryList.push_back(info);
        catalog->inventoryCategoryInfoList.push_back(category);
        // Has to follow the push, so that the list the catalog updates from already contains the
        // new category.
        catalog->updateInventoryList();
        return behaviour;
    }

    // A remote event system on the character that writes each named call into the journal.
    void listen(itemsCharacter& hero, const Lines& names) {
        auto& events = hero.object->addComponent<remoteEventSystem>();
        // The listener captures `name` by value. The caller's list is usually a temporary that is
        // gone when the event fires, so a captured reference would dangle.
        for (const std::string& name : names) {
            remoteEventSystem::eventInfo entry;
            entry.Name = name;
            events.eventInfoList.push_back(entry);
            // A copied event keeps no run-time listeners: listen on the stored entry.
            events.eventInfoList.back().eventToActive.addListener(
                [this, name] { journal.push_back(name); });
        }
        registryOf(hero).mainRemoteEventSystem = &events;
    }

    // Dereferences the registry without a check, so the character must carry one, as those made by
    // character() do.
    static playerComponentsManager& registryOf(itemsCharacter& hero) {
        return *hero.object->getComponent<playerComponentsManager>();
    }

    static playerStatsSystem& addStats(itemsCharacter& hero,
                                       const std::vector<playerStatsSystem::statInfo>& list) {
        auto& s = hero.object->addComponent<playerStatsSystem>();
        s.statInfoList = list;
        registryOf(hero).mainPlayerStatsSystem = &s;
        return s;
    }

    // Builds a stat capped at `max`. The cap matters for items that use only the amount needed: a
    // stat already at its maximum makes them refuse.
    static playerStatsSystem::statInfo stat(const std::string& name, float value, float max) {
        playerStatsSystem::statInfo s;
        s.Name = name;
        s.currentValue = value;
        s.useMaxAmount = true;
        s.maxAmount = max;
        return s;
    }

  protected:
    void SetUp() override { buildCatalog(); }
};

// One refill kind: its item and the receiver's resource, whose maximum is 100.
struct refillKind {
    // Must equal the name that `add` registers, because the tests pick up and look up the item by
    // this one.
    const char* name;
    // Returns the common base type, so one test body can set the shared flags without knowing the
    // kind.
    std::function<objectOnInventory&(ItemBehaviours&)> add;  // 25 a unit
    std::function<void(itemsCharacter&)> equip;              // before the first step
    std::function<void(itemsCharacter&, float)> lowerTo;     // after it
    std::function<float(itemsCharacter&)> current;
};

// The order matters: the test that refills another character takes the first three kinds, which
// must stay energy, stamina and oxygen. A kind put before them would change what that test covers.
std::vector<refillKind> refillKinds() {
    return {
        {"Energy Cell",
         [](ItemBehaviours& t) -> objectOnInventory& {
             return t.addItem<energyOnInventory>("Energy Cell", 25);
         },
         [](itemsCharacter& h) {
             auto& powers = h.object->addComponent<otherPowers>();
             powers.shootsettings.powerAmount = 100;
             ItemBehaviours::registryOf(h).mainOtherPowers = &powers;
         },
         [](itemsCharacter& h, float level) {
             auto* powers = h.object->getComponent<otherPowers>();
             // Lowers the level by spending the difference: from 100 to 60 it uses 40. For a
             // target of 100 it spends 0, which leaves the full case untouched.
             powers->usePowerBar(powers->getCurrentEnergyAmount() - level);
         },
         [](itemsCharacter& h) {
             return h.object->getComponent<otherPowers>()->getCurrentEnergyAmount();
         }},
        {"Stamina Drink",
         [](ItemBehaviours& t) -> objectOnInventory& {
             return t.addItem<staminaOnInventory>("Stamina Drink", 25);
         },
         [](itemsCharacter& h) {
             auto& stamina = h.object->addComponent<staminaSystem>();
             stamina.staminaAmount = 100;
             // Turns off the natural refill, so the stamina changes only by what the test spends
             // and what the item gives back.
             stamina.refillStaminaRate = 0;
             ItemBehaviours::registryOf(h).mainStaminaSystem = &stamina;
         },
         [](itemsCharacter& h, float level) {
             auto* stamina = h.object->getComponent<staminaSystem>();
             stamina->useStaminaAmount(stamina->getCurrentStaminaAmount() - level);
         },
         [](itemsCharacter& h) {
             return h.object->getComponent<staminaSystem>()->getCurrentStaminaAmount();
         }},
        {"Oxygen Can",
         [](ItemBehaviours& t) -> objectOnInventory& {
             return t.addItem<oxygenOnInventory>("Oxygen Can", 25);
         },
         [](itemsCharacter& h) {
             auto& oxygen = h.object->addComponent<oxygenSystem>();
             oxygen.oxygenAmount = 100;
             ItemBehaviours::registryOf(h).mainOxygenSystem = &oxygen;
         },
         [](itemsCharacter& h, float level) {
             auto* oxygen = h.object->getComponent<oxygenSystem>();
             // Oxygen is written directly instead of being spent, so the system is told afterwards
             // to bring its state in line with the new level.
             oxygen->oxygenAmount = level;
             oxygen->updateOxygenState();
         },
         [](itemsCharacter& h) { return h.object->getComponent<oxygenSystem>()->oxygenAmount; }},
        {"Shield Battery",
         [](ItemBehaviours& t) -> objectOnInventory& {
             return t.addItem<shieldOnInventory>("Shield Battery", 25);
         },
         [](itemsCharacter& h) {
             auto& shield = h.object->addComponent<shieldSystem>();
             shield.shieldAmount = 100;
             shield.useShield = true;
             // The shield is reached through the character's health, so it is attached there and
             // not in the registry. It is switched on in both places.
             h.life->mainShieldSystem = &shield;
             h.life->useShield = true;
             // The body-part receiver on the root answers for the shield's room.
             h.object->addComponent<characterDamageReceiver>().healthManager = h.life;
         },
         [](itemsCharacter& h, float level) {
             auto* shield = h.object->getComponent<shieldSystem>();
             // The shield is lowered by real damage: a hit of 40 takes it from 100 to 60. The
             // level asked for must not be above the current one.
             shield->receiveDamage(shield->getCurrentShieldAmount() - level, nullptr);
         },
         [](itemsCharacter& h) {
             return h.object->getComponent<shieldSystem>()->getCurrentShieldAmount();
         }},
    };
}

// 25 a unit; 5 held. With `useOnlyAmountNeeded` a use that does not take the whole offer costs
// one unit more than the whole units it took. Unlike health, the use's side effects run even
// when nothing was taken.
TEST_F(ItemBehaviours, refillsAreChargedByWhatTheReceiverTook) {
    struct Case {
        const char* label;
        float levelBefore;
        int chosen;
        bool onlyAmountNeeded;
        float levelAfter;
        int unitsLeft;
        std::string message;
    };
    for (const refillKind& kind : refillKinds()) {
        SCOPED_TRACE(kind.name);
        const std::string name = kind.name;
        // The item is registered once per kind, outside the case loop, because the catalog
        // outlives the characters of the single cases.
        objectOnInventory& behaviour = kind.add(*this);
        behaviour.useRemoteEventOnUseObject = true;
        behaviour.remoteEventListOnUseObject = {"Used"};
        // In the first case 3 units offer 75 and the receiver takes 40. That is 1 whole unit of 25
        // with 15 left over, so 2 units are charged, 3 of 5 remain and the message says 50, the
        // worth of the units charged. In the second case all 75 are taken, which is exactly 3
        // units. In the last case 2 units are charged although only 10 was missing.
        const std::vector<Case> cases = {
            {"missing 40 of an offer of 75: 1 whole unit and 1 more", 60, 3, true, 100, 3,
             name + " used: 50"},
            {"missing 80: the whole offer of 75", 20, 3, true, 95, 2, name + " used: 75"},
            {"full: nothing charged", 100, 1, true, 100, 5, name + " not needed"},
            {"charged as chosen when not only what is needed", 90, 2, false, 100, 3,
             name + " used: 50"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            // A new character for each case gives a full resource and an empty inventory, so no
            // units or levels carry over.
            itemsCharacter hero = character();
            kind.equip(hero);
            listen(hero, {"Used"});
            step(1);
            hero.inventory->tryToPickUpObjectByName(name, 5);
            kind.lowerTo(hero, c.levelBefore);
            // The behaviour is shared by all cases of the kind, so the flag has to be written each
            // time; otherwise the value of the previous case would still hold.
            behaviour.useOnlyAmountNeeded = c.onlyAmountNeeded;
            journal.clear();
            hero.inventory->useInventoryObjectByName(name, c.chosen);
            EXPECT_FLOAT_EQ(kind.current(hero), c.levelAfter);
            EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(name), c.unitsLeft);
            EXPECT_EQ(hero.inventory->lastObjectMessageShown, c.message);
            // Expected in the full case as well, where no unit is charged: the event fires exactly
            // once in each case.
            EXPECT_EQ(journal, Lines{"Used"});
            engine::Object::destroy(hero.object);
            step(1);
        }
    }
}

// Energy, stamina and oxygen can be given to another character: the acting character's
// inventory pays, the other one receives, and the side effects run on the receiver.
TEST_F(ItemBehaviours, aRefillUsedOnAnotherCharacterGoesToThemAndIsPaidByTheUser) {
    // Keeps the list alive in a local, because `kind` below is a reference into it.
    const std::vector<refillKind> kinds = refillKinds();
    for (int k = 0; k < 3; ++k) {
        const refillKind& kind = kinds[static_cast<std::size_t>(k)];
        SCOPED_TRACE(kind.name);
        objectOnInventory& behaviour = kind.add(*this);
        behaviour.useOnlyAmountNeeded = true;
        behaviour.useRemoteEventOnUseObject = true;
        behaviour.remoteEventListOnUseObject = {"Used"};
        itemsCharacter hero = character();
        itemsCharacter friendly = character();
        kind.equip(hero);
        kind.equip(friendly);
        // Only the receiver has an event system here, so an entry in the journal proves that the
        // side effects ran on the receiver and not on the user.
        listen(friendly, {"Used"});
        step(1);
        hero.inventory->tryToPickUpObjectByName(kind.name, 4);
        kind.lowerTo(hero, 50);
        // Both characters start at 50, so afterwards 75 against 50 shows which of them got the 25.
        kind.lowerTo(friendly, 50);
        journal.clear();
        // Must be set before the use. It is set on the paying inventory, and the item is still
        // used by name from there.
        hero.inventory->setExternalCharacterForInventoryUsage(friendly.object);
        hero.inventory->useInventoryObjectByName(kind.name, 1);
        EXPECT_FLOAT_EQ(kind.current(friendly), 75);
        EXPECT_FLOAT_EQ(kind.current(hero), 50);
        EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(kind.name), 3);
        // The receiver's inventory never gets the item: -1 means that it has no slot for it.
        EXPECT_EQ(friendly.inventory->getInventoryObjectAmountByName(kind.name), -1);
        EXPECT_EQ(journal, Lines{"Used"});
        engine::Object::destroy(hero.object);
        engine::Object::destroy(friendly.object);
        step(1);
    }
}

// Jetpack fuel fills the tank whatever the units chosen are worth. Charged by what the tank
// took, a large gap costs more units than chosen; the slot stops at 0.
TEST_F(ItemBehaviours, jetpackFuelFillsTheTankAndIsChargedByTheGap) {
    auto& behaviour = addItem<jetpackFuelOnInventory>("Jetpack Fuel", 10);
    struct Case {
        const char* label;
        bool hasJetpack;
        float fuelBefore;
        bool onlyAmountNeeded;
        int held;
        float fuelAfter;
        int unitsLeft;
    };
    // With 10 a unit, a gap of 35 is 3 whole units and a rest of 5, so 4 are charged and 1 of 5
    // remains. A gap of 40 asks for 4 units when only 3 are held, so the slot empties and the tank
    // is still filled. In the first case one unit worth 10 fills all 100, because the charge
    // follows the units chosen.
    const std::vector<Case> cases = {
        {"an empty tank filled by 1 unit charged as chosen", true, 0, false, 3, 100, 2},
        {"a gap of 35 costs 3 whole units and 1 more", true, 65, true, 5, 100, 1},
        {"a gap of 40 costs 4 of the 3 held: the slot empties", true, 60, true, 3, 100, -1},
        {"no jetpack: nothing taken, nothing charged", false, 0, true, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        itemsCharacter hero = character();
        // Stays null in the case without a jetpack. The fuel check is then skipped and `fuelAfter`
        // of that case is not read.
        jetpackSystem* pack = nullptr;
        if (c.hasJetpack) {
            pack = &hero.object->addComponent<jetpackSystem>();
            pack->jetpack = &object("Jetpack Mesh", &hero.object->transform());
            pack->jetpackFuelAmount = 100;  // the tank's size, read on the first frame
            registryOf(hero).mainJetpackSystem = pack;
        }
        step(1);
        // Lowered only after the first frame. Set earlier, the low value would be taken as the
        // tank's size and there would be no gap to fill.
        if (pack) pack->jetpackFuelAmount = c.fuelBefore;
        hero.inventory->tryToPickUpObjectByName("Jetpack Fuel", c.held);
        behaviour.useOnlyAmountNeeded = c.onlyAmountNeeded;
        hero.inventory->useInventoryObjectByName("Jetpack Fuel", 1);
        if (pack) {
            EXPECT_FLOAT_EQ(pack->jetpackFuelAmount, c.fuelAfter);
        }
        EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName("Jetpack Fuel"), c.unitsLeft);
        engine::Object::destroy(hero.object);
        step(1);
    }
}

// A consumable is applied to the carried melee weapon; a refusal costs nothing; a user without a
// grabbed-object melee attack system is charged the units chosen and nothing happens.
TEST_F(ItemBehaviours, aMeleeConsumableBuffsTheCarriedWeaponOrCostsNothing) {
    auto& behaviour = addItem<meleeWeaponConsumableOnInventory>("Fire Oil", 1);
    SceneObject* root = catalog->getInventoryPrefabByName("Fire Oil");
    ASSERT_NE(root, nullptr);
    // addItem() builds only the general parts, so the consumable's own pickup is added to the
    // template here and linked to the behaviour.
    auto& pickup = root->addComponent<meleeWeaponConsumablePickup>();
    pickup.weaponConsumableName = "Fire Oil";
    behaviour.mainMeleeWeaponConsumablePickup = &pickup;
    behaviour.closeInventoryOnObjectUsed = true;
    behaviour.useRemoteEventOnUseObject = true;
    behaviour.remoteEventListOnUseObject = {"Used"};

    itemsCharacter hero = character();
    // The test checks whether a use closes the menu, so the hero needs a menu that can be opened.
    content::buildInventoryMenuCanvas(*hero.inventory, nullptr);
    listen(hero, {"Used"});
    auto& melee = hero.object->addComponent<grabbedObjectMeleeAttackSystem>();
    registryOf(hero).mainGrabbedObjectMeleeAttackSystem = &melee;
    auto& sword = object("Sword").addComponent<grabPhysicalObjectMeleeAttackSystem>();
    grabPhysicalObjectMeleeAttackSystem::damageTypeAndReactionInfo fire;
    fire.Name = "Burning";
    // This is the link to the consumable: it must equal the pickup's weaponConsumableName. The
    // entry's own name, "Burning", is different and plays no part in the match.
    fire.buffObjectName = "Fire Oil";
    fire.damageTypeID = 3;
    // The sword's list takes a copy, so whether the effect is active must be read from the list
    // and not from `fire`.
    sword.damageTypeAndReactionInfoList.push_back(fire);
    step(1);
    hero.inventory->tryToPickUpObjectByName("Fire Oil", 3);

    // Nothing carried: refused, nothing charged, the menu stays open.
    hero.inventory->openOrCloseInventory(true);
    hero.inventory->useInventoryObjectByName("Fire Oil", 1);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName("Fire Oil"), 3);
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Fire Oil not needed");
    // The behaviour is set to close the inventory when the object is used. A refusal does not
    // count as a use, so the menu stays open and the remote event does not fire.
    EXPECT_TRUE(hero.inventory->isInventoryMenuOpened());
    EXPECT_TRUE(journal.empty());

    // Puts the sword in the hero's hands by setting the state directly, without grabbing it. Both
    // the flag and the weapon are set before the next use.
    melee.carryingObject = true;
    melee.currentMeleeWeapon = &sword;
    hero.inventory->useInventoryObjectByName("Fire Oil", 1);
    // The weapon takes over the damage type ID of the matching entry, which is 3 here.
    EXPECT_EQ(sword.generalDamageTypeID, 3);
    EXPECT_TRUE(sword.damageTypeAndReactionInfoList.front().effectCurrentlyActive);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName("Fire Oil"), 2);
    EXPECT_FALSE(hero.inventory->isInventoryMenuOpened());
    EXPECT_EQ(journal, Lines{"Used"});

    // A user without the melee attack system pays and gets nothing.
    itemsCharacter unarmed = character();
    step(1);
    unarmed.inventory->tryToPickUpObjectByName("Fire Oil", 2);
    journal.clear();
    unarmed.inventory->useInventoryObjectByName("Fire Oil", 1);
    EXPECT_EQ(unarmed.inventory->getInventoryObjectAmountByName("Fire Oil"), 1);
    EXPECT_TRUE(journal.empty());
}

// Stats change once a use whatever the units chosen, each stat's remote events after its change,
// then the use's side effects.
TEST_F(ItemBehaviours, aGeneralItemChangesItsStatsOncePerUse) {
    auto& behaviour = addItem<generalItemOnInventory>("Old Book", 1);
    generalItemOnInventory::statInfo knowledge;
    knowledge.Name = "Knowledge";
    knowledge.amountToAdd = 2;
    knowledge.useRemoteEvent = true;
    knowledge.remoteEventList = {"Learned", "Sighed"};
    generalItemOnInventory::statInfo calm;
    calm.Name = "Calm";
    calm.amountToAdd = 1;
    // The list stores copies, so both stats must be complete before this line. Their order is also
    // the order in which they are applied.
    behaviour.statInfoList = {knowledge, calm};
    behaviour.useRemoteEventOnUseObject = true;
    behaviour.remoteEventListOnUseObject = {"Used"};

    itemsCharacter hero = character();
    playerStatsSystem& stats = addStats(hero, {stat("Knowledge", 0, 10), stat("Calm", 5, 10)});
    listen(hero, {"Learned", "Sighed", "Used"});
    step(1);
    hero.inventory->tryToPickUpObjectByName("Old Book", 5);
    // Three units are charged, 5 - 3 = 2, but the stats move only once: Knowledge goes from 0 to
    // 2, not to 6, and Calm from 5 to 6.
    hero.inventory->useInventoryObjectByName("Old Book", 3);
    EXPECT_FLOAT_EQ(stats.getStatValue("Knowledge"), 2);
    EXPECT_FLOAT_EQ(stats.getStatValue("Calm"), 6);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName("Old Book"), 2);
    EXPECT_EQ(journal, (Lines{"Learned", "Sighed", "Used"}));

    // Only what is needed: the second stat at its maximum refuses the use before any change.
    behaviour.useOnlyAmountNeeded = true;
    // Brings Calm to its maximum while Knowledge still has room. Knowledge comes first in the
    // list, so its unchanged value of 2 shows that all stats are checked before one is changed.
    stats.updateStatValue("Calm", 10);
    journal.clear();
    hero.inventory->useInventoryObjectByName("Old Book", 1);
    EXPECT_FLOAT_EQ(stats.getStatValue("Knowledge"), 2);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName("Old Book"), 2);
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Old Book not needed");
    EXPECT_TRUE(journal.empty());
}

// Refusals: failed conditions hand the custom message to the inventory; an ability still cooling
// down refuses the use with no stat changed, so a refused item cannot be used again and again
// for its stats.
TEST_F(ItemBehaviours, aRefusedGeneralItemCostsNothingAndChangesNoStat) {
    auto& behaviour = addItem<generalItemOnInventory>("Focus Charm", 1);
    generalItemOnInventory::statInfo focus;
    focus.Name = "Focus";
    focus.amountToAdd = 1;
    behaviour.statInfoList = {focus};

    itemsCharacter hero = character();
    playerStatsSystem& stats = addStats(hero, {stat("Focus", 0, 10)});
    auto& controller = hero.object->addComponent<playerController>();
    auto& abilities = hero.object->addComponent<playerAbilitiesSystem>();
    auto& trance = object("Trance").addComponent<abilityInfo>();
    trance.Name = "Trance";
    trance.useCoolDown = true;
    // The list holds a pointer to the ability, so the cooldown set on `trance` later is what the
    // item's check sees.
    abilities.abilityInfoList.push_back(&trance);
    registryOf(hero).mainPlayerAbilitiesSystem = &abilities;
    step(1);
    hero.inventory->tryToPickUpObjectByName("Focus Charm", 3);

    behaviour.checkConditionsToUseObjectEnabled = true;
    behaviour.playerOnGroundToUseObject = true;
    behaviour.useCustomMessageOnConditionFailed = true;
    behaviour.customMessageOnConditionFailed = "Stand on firm ground first";
    // Set after the last step of the test, so no frame runs between this and the use that could
    // work out the ground state anew.
    controller.playerOnGround = false;
    hero.inventory->useInventoryObjectByName("Focus Charm", 1);
    // The custom message takes the place of "Focus Charm not needed", which the cooldown refusal
    // below still shows.
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Stand on firm ground first");
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName("Focus Charm"), 3);
    EXPECT_FLOAT_EQ(stats.getStatValue("Focus"), 0);
    // Switches the ground condition off again. The hero is still in the air, so otherwise that
    // condition would refuse the next uses before the ability mattered.
    behaviour.checkConditionsToUseObjectEnabled = false;

    behaviour.activateAbilityOnUseInventoryObject = true;
    behaviour.abilityNameToActiveOnUseInventoryObject = "Trance";
    behaviour.checkIfAbilityIsNotActiveOrOnCoolDown = true;
    // Puts the ability on cooldown by hand, without activating it first. The check switched on
    // above then has a reason to refuse.
    trance.coolDownInProcess = true;
    hero.inventory->useInventoryObjectByName("Focus Charm", 1);
    // The second use repeats the refusal: Focus stays at 0 and all 3 units remain, so repeating a
    // refused use gains nothing.
    hero.inventory->useInventoryObjectByName("Focus Charm", 1);
    EXPECT_FLOAT_EQ(stats.getStatValue("Focus"), 0);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName("Focus Charm"), 3);
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Focus Charm not needed");
}

// A general item used on another character changes that character's stats; the user pays.
TEST_F(ItemBehaviours, aGeneralItemUsedOnAnotherCharacterChangesTheirStats) {
    auto& behaviour = addItem<generalItemOnInventory>("Ration", 1);
    generalItemOnInventory::statInfo morale;
    morale.Name = "Morale";
    morale.amountToAdd = 4;
    behaviour.statInfoList = {morale};
    itemsCharacter hero = character();
    itemsCharacter friendly = character();
    // Both characters have the same stat at 0, so the 4 points can be traced to one of them: the
    // receiver ends at 4 and the user at 0.
    playerStatsSystem& own = addStats(hero, {stat("Morale", 0, 10)});
    playerStatsSystem& theirs = addStats(friendly, {stat("Morale", 0, 10)});
    step(1);
    hero.inventory->tryToPickUpObjectByName("Ration", 2);
    hero.inventory->setExternalCharacterForInventoryUsage(friendly.object);
    hero.inventory->useInventoryObjectByName("Ration", 1);
    EXPECT_FLOAT_EQ(theirs.getStatValue("Morale"), 4);
    EXPECT_FLOAT_EQ(own.getStatValue("Morale"), 0);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName("Ration"), 1);
}

// Equip and unequip run the general events, then the equip or unequip ones, and always take
// effect; a melee weapon checks its events only when asked to and keeps nothing on pick or drop.
TEST_F(ItemBehaviours, equippingRunsTheEquipEventsInOrder) {
    auto& axe = addItem<meleeWeaponOnInventory>("Axe", 1);
    auto& charm = addItem<generalItemOnInventory>("Lucky Charm", 1);
    // addItem() does not make an item equippable, so the catalog's entry is changed here, before
    // the charm is picked up. The axe needs no such change, because its behaviour is called
    // directly below.
    catalog->getInventoryInfoFromName("Lucky Charm")->canBeEquiped = true;
    // The casts give both pointers the common base type, which the braced list needs to have a
    // single element type.
    for (objectOnInventory* behaviour :
         {static_cast<objectOnInventory*>(&charm), static_cast<objectOnInventory*>(&axe)}) {
        behaviour->useRemoteEvent = true;
        behaviour->remoteEventList = {"Changed"};
        behaviour->useRemoteEventOnEquipObject = true;
        behaviour->remoteEventListOnEquipObject = {"On"};
        behaviour->useRemoteEventOnUnequipObject = true;
        behaviour->remoteEventListOnUnquipObject = {"Off"};
    }
    itemsCharacter hero = character();
    listen(hero, {"Changed", "On", "Off"});
    step(1);

    hero.inventory->tryToPickUpObjectByName("Lucky Charm", 1);
    hero.inventory->equipObjectByName("Lucky Charm");
    EXPECT_TRUE(hero.inventory->inventoryList.front().isEquipped);
    // unEquipCurrentObject() works on the selected object, so the charm's slot is selected first.
    hero.inventory->setCurrentInventoryObject(hero.inventory->inventoryList.front());
    hero.inventory->unEquipCurrentObject();
    EXPECT_FALSE(hero.inventory->inventoryList.front().isEquipped);
    // The general event comes before the specific one on each change, so equipping and unequipping
    // once gives four entries.
    EXPECT_EQ(journal, (Lines{"Changed", "On", "Changed", "Off"}));

    journal.clear();
    // Calls the weapon's behaviour directly, without an inventory slot. It returns true for both
    // states and gives the same event order as the charm did through the inventory.
    EXPECT_TRUE(axe.setObjectEquippedStateOnInventory(hero.object, true));
    EXPECT_TRUE(axe.setObjectEquippedStateOnInventory(hero.object, false));
    EXPECT_EQ(journal, (Lines{"Changed", "On", "Changed", "Off"}));
    journal.clear();
    // With the check off the change still succeeds and returns true, but none of the three events
    // fires, although all of them are still set up.
    axe.checkEventsOnChangeEquipState = false;
    EXPECT_TRUE(axe.setObjectEquippedStateOnInventory(hero.object, true));
    // Picking up and dropping are called in the same silent state, and the journal is read once
    // after both.
    axe.eventOnPickObject(hero.object);
    axe.eventOnDropObject(hero.object);
    EXPECT_TRUE(journal.empty());
}

// The demo's fuel cans carry the vehicle fuel marker on their world template.
TEST_F(ItemBehaviours, theDemoFuelCanIsMarkedAsVehicleFuel) {
    // Reads the template straight from the demo catalog built in SetUp(), so no character and no
    // frame are needed. The marker must sit on the template's root, because getComponent() is
    // called there.
    SceneObject* can = catalog->getInventoryPrefabByName(content::kFuelCan);
    ASSERT_NE(can, nullptr);
    EXPECT_NE(can->getComponent<vehicleFuelOnInventory>(), nullptr);
}

}  // namespace
