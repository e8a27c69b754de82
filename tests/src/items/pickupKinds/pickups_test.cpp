// Pickups in the world: walking into one stores its item and reports it in the pickup texts;
// what does not fit stays in the world; kinds that refill or hand over to weapons.
#include "engine/physics/boxCollider.h"
#include "engine/physics/collision.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/items/pickupKinds/ammoPickup.h"
#include "src/items/pickupKinds/healthPickup.h"
#include "src/items/pickupKinds/inventoryExtraSpacePickup.h"
#include "src/items/pickupKinds/inventoryWeightBagPickup.h"
#include "src/items/pickups/pickUpObject.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Fixture for the pickup tests. It adds one reader of the on-screen texts to the shared items
// scene; the tests compare the whole result, so a missing, extra or reordered line fails.
class Pickups : public ItemsScene {
  protected:
    // Copies the texts in list order, oldest first, so expectations can be written as plain
    // strings.
    std::vector<std::string> lines(const itemsCharacter& hero) const {
        std::vector<std::string> out;
        for (const auto& line : hero.texts->textList) out.push_back(line.text);
        return out;
    }
};

TEST_F(Pickups, walkingIntoAPickupFliesItToTheTakerAndStoresIt) {
    buildCatalog();
    itemsCharacter hero = character();
    engine::SceneObject* kit =
        content::placeItemPickup(*catalog, content::kHealthKit, 0, 0.5f, 0, 2);
    // The scene runs 60 steps to the second (66 steps are 1.1 s further down), so this gives
    // contact, flight and storing half a second.
    step(30);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), 2);
    // The line ends in "Stored" when the whole amount fitted; the partial pickup in the next test
    // is reported without that word.
    EXPECT_EQ(lines(hero), (std::vector<std::string>{"Health Kit x 2 Stored"}));
    // The world object carries the item's name plus " (inventory)", so a failed lookup by that
    // name shows that the taken pickup is gone.
    EXPECT_EQ(engine::SceneObject::find("Health Kit (inventory)"), nullptr);
    (void)kit;
}

TEST_F(Pickups, whatDoesNotFitStaysInTheWorld) {
    buildCatalog();
    // One slot per key, two slots in all: three keys find room for two.
    itemsCharacter hero = character(2, 10);
    engine::SceneObject* keys =
        content::placeItemPickup(*catalog, content::kDoorKey, 0, 0.5f, 0, 3);
    step(30);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kDoorKey), 2);
    // The same object must still be there, not a replacement. This is an assertion because the
    // next line reads its component.
    ASSERT_EQ(engine::SceneObject::find("Door Key (inventory)"), keys);
    // Three keys offered, two stored: 3 - 2 = 1 is left on the pickup.
    EXPECT_EQ(keys->getComponent<pickUpObject>()->amount, 1);
    EXPECT_EQ(lines(hero), (std::vector<std::string>{"Door Key x 2"}));

    // Full now: the rest is refused with the full message and still lies there.
    hero.inventory->fullInventoryMessageText = "Inventory full";
    // Delivers the contact by hand: the hero has not moved since the first pickup, so no new
    // trigger entry would come by itself.
    keys->getComponent<pickUpObject>()->checkTriggerInfoByGameObject(hero.object);
    step(30);
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Inventory full");
    EXPECT_EQ(keys->getComponent<pickUpObject>()->amount, 1);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kDoorKey), 2);
}

// A pickup refused for a full bag is taken once the bag has room and the player walks out of
// its trigger and back in, as a player does after dropping something.
TEST_F(Pickups, aPickupRefusedForAFullBagIsTakenWhenThePlayerComesBackWithRoom) {
    buildCatalog();
    itemsCharacter hero = character(1, 1);
    hero.inventory->fullInventoryMessageText = "Inventory full";
    // Lets the new character run its first frames before the inventory is changed directly.
    step(2);
    hero.inventory->addObjectAmountToInventoryByName(content::kRope, 1);
    // The refusal below only means something if the rope really fills the single slot.
    ASSERT_TRUE(hero.inventory->isInventoryFull());
    engine::SceneObject* food =
        content::placeItemPickup(*catalog, content::kCannedFood, 0, 0.5f, 0, 1);
    step(30);
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Inventory full");
    ASSERT_EQ(engine::SceneObject::find("Canned Food (inventory)"), food);

    hero.inventory->removeObjectAmountFromInventoryByName(content::kRope, 1);
    // Standing in the trigger takes nothing more: the same finder is handled once.
    step(30);
    EXPECT_EQ(engine::SceneObject::find("Canned Food (inventory)"), food);
    // Leaving has to be seen by the physics before the return. Without the steps between the two
    // moves the second position would overwrite the first, and there would be neither an exit nor
    // a new entry.
    hero.object->transform().setPosition(engine::Vector3(10, 0, 0));
    step(10);
    hero.object->transform().setPosition(engine::Vector3(0, 0, 0));
    step(30);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), 1);
    EXPECT_EQ(engine::SceneObject::find("Canned Food (inventory)"), nullptr);
}

TEST_F(Pickups, aButtonPickupIsNotTakenByWalkingIn) {
    buildCatalog();
    itemsCharacter hero = character();
    engine::SceneObject* food =
        content::placeItemPickup(*catalog, content::kCannedFood, 0, 0.5f, 0, 1);
    // Set before the first step, so the contact at the hero's feet already finds the pickup in
    // button mode.
    food->getComponent<pickUpObject>()->setPickupOptionAsButton();
    step(10);
    // An item that is not held is reported as -1, not 0.
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), -1);
    // The call names no taker; the contact made during the ten steps before it has to supply one.
    food->getComponent<pickUpObject>()->pickObjectByButton();
    step(2);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), 1);
}

// Worked numbers: health 80 of 100 lacks 20, so a pack of 50 gives 20 and keeps 30.
TEST_F(Pickups, aRefillPickupHealsWhatIsMissingAndKeepsTheRestWhenTakenByButton) {
    itemsCharacter hero = character();
    engine::SceneObject& pack = object("Health Pack");
    // Placed 20 m away so that no physical contact interferes; the test hands the contact over
    // itself.
    pack.transform().setPosition(engine::Vector3(20, 0, 0));
    auto& pickup = pack.addComponent<pickUpObject>();
    pickup.amount = 50;
    pickup.setPickupOptionAsButton();
    auto& kind = pack.addComponent<healthPickup>();
    kind.useCustomPickupMessage = false;
    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 80);
    step(1);
    // Makes the hero known to the pickup. In button mode this alone takes nothing; the next call
    // does.
    pickup.checkTriggerInfoByGameObject(hero.object);
    pickup.pickObjectByButton();
    step(1);
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 100);
    EXPECT_EQ(pickup.amount, 30);
    // The text names the 20 points used, not the 50 the pack offered.
    EXPECT_EQ(lines(hero), (std::vector<std::string>{"Health x 20"}));
    // At full health nothing is taken and nothing is shown.
    pickup.pickObjectByButton();
    step(1);
    EXPECT_EQ(pickup.amount, 30);
    EXPECT_EQ(lines(hero).size(), 1u);
}

// The pickup stays in its default mode, so the contact alone starts the attempt. A refusal must
// leave both the amount and the object untouched.
TEST_F(Pickups, ammunitionForNoWeaponIsRefusedWithItsMessage) {
    itemsCharacter hero = character();
    engine::SceneObject& box = object("Ammo Box");
    box.transform().setPosition(engine::Vector3(20, 0, 0));
    auto& pickup = box.addComponent<pickUpObject>();
    pickup.amount = 12;
    auto& kind = box.addComponent<ammoPickup>();
    kind.ammoName = "Pistol";
    step(1);
    pickup.checkTriggerInfoByGameObject(hero.object);
    step(1);
    EXPECT_EQ(lines(hero), (std::vector<std::string>{"You haven't weapons with this ammo type"}));
    EXPECT_EQ(pickup.amount, 12);
    EXPECT_NE(engine::SceneObject::find("Ammo Box"), nullptr);
}

TEST_F(Pickups, bagsRaiseTheCarryingLimitAndPouchesAddSlots) {
    itemsCharacter hero = character(2, 10);
    auto& weight = hero.object->addComponent<inventoryWeightManager>();
    weight.inventoryWeightLimit = 20;
    // Linked by hand because the weight manager is added after the character was built.
    hero.object->getComponent<playerComponentsManager>()->mainInventoryWeightManager = &weight;

    engine::SceneObject& bag = object("Bag");
    bag.transform().setPosition(engine::Vector3(20, 0, 0));
    bag.addComponent<pickUpObject>().amount = 15;
    bag.addComponent<inventoryWeightBagPickup>().useCustomPickupMessage = false;

    engine::SceneObject& pouch = object("Pouch");
    // On the opposite side at the same distance as the bag, so neither touches the hero and both
    // need the same flight time.
    pouch.transform().setPosition(engine::Vector3(-20, 0, 0));
    pouch.addComponent<pickUpObject>();
    pouch.addComponent<inventoryExtraSpacePickup>().useCustomPickupMessage = false;
    object("Pouch Item", &pouch.transform()).addComponent<inventoryObject>().inventoryObjectInfo =
        item("Pouch", 0);
    pouch.getComponent<pickUpObject>()->amount = 3;
    step(1);

    bag.getComponent<pickUpObject>()->checkTriggerInfoByGameObject(hero.object);
    pouch.getComponent<pickUpObject>()->checkTriggerInfoByGameObject(hero.object);
    // 20 m at 15 m/s take about 1.33 s, or 80 steps; 100 leave a margin.
    step(100);  // both fly 20 m to the taker at 15 m/s
    // The bag's amount is added to the limit: 20 + 15 = 35.
    EXPECT_FLOAT_EQ(weight.inventoryWeightLimit, 35);
    EXPECT_EQ(hero.inventory->getInventorySlotAmount(), 5);
    // The list holds an entry for empty slots too, so it must grow with the slot count: 2 + 3 = 5.
    EXPECT_EQ(hero.inventory->inventoryList.size(), 5u);
    EXPECT_EQ(lines(hero), (std::vector<std::string>{"Inventory Weight Bag + 15",
                                                     "+3 slots added to inventory"}));
}

TEST_F(Pickups, screenTextsLeaveOneAtATimeAndShowNothingForAComputerRunCharacter) {
    itemsCharacter hero = character();
    step(1);
    hero.texts->recieveInfo("Health x 20");
    hero.texts->recieveInfo("Ammo Pistol x 12");
    ASSERT_EQ(hero.texts->textList.size(), 2u);
    // The first line sits at offset 0 and the next one 30 further.
    EXPECT_EQ(hero.texts->textList[1].verticalOffset, 30);
    step(66);  // 1.1 s: the first line has left, the second moved down into its place
    ASSERT_EQ(hero.texts->textList.size(), 1u);
    EXPECT_EQ(hero.texts->textList[0].text, "Ammo Pistol x 12");
    EXPECT_EQ(hero.texts->textList[0].verticalOffset, 0);
    // The second line leaves only after this further 1.1 s, although both arrived together.
    step(66);
    EXPECT_TRUE(hero.texts->textList.empty());
    EXPECT_FALSE(hero.texts->elementsStored);

    hero.texts->usedByAI = true;
    hero.texts->recieveInfo("Not for a computer-run character");
    EXPECT_TRUE(hero.texts->textList.empty());
}

// An armor piece goes into the inventory of a wearer; a character without the armor and cloth
// system leaves it lying where it is.
TEST_F(Pickups, anArmorPieceIsStoredByAWearerAndLeftLyingByAnyoneElse) {
    buildCatalog();
    itemsCharacter hero = character();
    engine::SceneObject* vest =
        content::placeItemPickup(*catalog, content::kArmorVest, 0, 0.5f, 0, 1);
    step(30);
    // The hero touched the vest but has no customization system yet, so nothing was stored.
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kArmorVest), -1);
    ASSERT_EQ(engine::SceneObject::find("Armor Vest (inventory)"), vest);

    auto& armor = hero.object->addComponent<inventoryCharacterCustomizationSystem>();
    hero.object->getComponent<playerComponentsManager>()
        ->mainInventoryCharacterCustomizationSystem = &armor;
    // The old vest has already handled its contact with this hero, so a fresh one is placed. The
    // step after the destruction keeps the old object out of the final lookup by name.
    engine::SceneObject::destroy(vest);
    step(1);
    content::placeItemPickup(*catalog, content::kArmorVest, 0, 0.5f, 0, 1);
    step(30);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kArmorVest), 1);
    EXPECT_EQ(engine::SceneObject::find("Armor Vest (inventory)"), nullptr);
}

// A contact with a collider on "Ignore Raycast" stops the pickup colliding with it for good;
// a contact with any other collider changes nothing.
TEST_F(Pickups, aContactWithAnIgnoreRaycastColliderIsIgnoredFromThenOn) {
    buildCatalog();
    engine::SceneObject* kit =
        content::placeItemPickup(*catalog, content::kHealthKit, 5, 0.5f, 0, 1);
    step(1);
    auto* pickup = kit->getComponentInChildren<pickUpObject>(true);
    ASSERT_NE(pickup, nullptr);
    // The checks at the end dereference this collider, so one is supplied if the placed pickup has
    // none.
    if (!pickup->mainCollider)
        pickup->mainCollider = &pickup->sceneObject().addComponent<engine::BoxCollider>();
    auto& plain = object("Plain").addComponent<engine::BoxCollider>();
    engine::SceneObject& ghost = object("Ghost");
    ghost.setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
    auto& ignored = ghost.addComponent<engine::BoxCollider>();
    // The handler is called directly with a contact that carries only the other collider. Both
    // colliders meet the same pickup, so the layer is what tells them apart.
    for (engine::Collider* other :
         {static_cast<engine::Collider*>(&plain), static_cast<engine::Collider*>(&ignored)}) {
        engine::Collision contact;
        contact.collider = other;
        pickup->onCollisionEnter(contact);
    }
    // Ignoring is kept per pair of colliders, so the ghost's contact must not affect the plain
    // one.
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(plain, *pickup->mainCollider));
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(ignored, *pickup->mainCollider));
}

}  // namespace
