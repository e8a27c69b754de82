// Owning weapons: world pickups with the one-weapon-per-sub-pocket rule, inventory equips and
// unequips, weapons made from templates, and drops that launch a world object and leave the
// character's hands and ownership.
#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "src/combat/firearm/weaponSystem.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/powers/powerEffects/launchedObjects.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

using engine::SceneObject;

class PickAndDropBase : public WeaponScene {
  protected:
    SceneObject* panel = nullptr;
    engine::Text* panelText = nullptr;

    // Pistol and rifle share one holster sub-pocket; the rifle starts not owned. Each weapon
    // drops as a small box template named after it.
    void buildPocket() {
        build([](playerWeaponSystem&, playerWeaponSystem& r) {
            r.IKWeaponManager->weaponEnabled = false;
        });
        playerWeaponsManager::weaponPocket pocket;
        pocket.Name = "Holster";
        pocket.weaponOnPocketList.push_back(
            {"Side", {&pistol->sceneObject(), &rifle->sceneObject()}});
        weapons->weaponPocketList.push_back(pocket);
        for (IKWeaponSystem* w : {pistol, rifle})
            w->weaponPrefabModel = &dropTemplate(w->getWeaponName());
        panel = &object("Weapon Message");
        panelText = &object("Text", &panel->transform()).addComponent<engine::Text>();
        panel->setActive(false);
        weapons->weaponsMessageWindow = panel;
        weapons->weaponMessageDuration = 1;
        weapons->cantPickWeaponMessage = "can't be swapped";
        weapons->cantDropCurrentWeaponMessage = "can't be dropped";
        weapons->canDropWeapons = true;
    }
    SceneObject& dropTemplate(const std::string& name) {
        SceneObject& t = SceneObject::createTemplate(name + " Pickup");
        t.addComponent<engine::BoxCollider>(engine::Vector3(0.1f, 0.1f, 0.3f));
        return t;
    }
    void settle() {
        for (int i = 0; i < 300 && (weapons->changingWeapon || weapons->currentWeaponIsMoving());
             ++i)
            step(1);
    }
};

class PickAndDrop : public PickAndDropBase {};

TEST_F(PickAndDrop, APickIntoAFullSubPocketDropsTheOtherWeaponOnce) {
    buildPocket();
    ASSERT_EQ(weapons->currentIKWeapon.get(), pistol);
    EXPECT_FALSE(weapons->pickWeapon("Shotgun"));
    EXPECT_TRUE(weapons->checkIfWeaponCanBePicked("Rifle"));

    // World pickups name weapons in any letter case.
    EXPECT_TRUE(weapons->pickWeapon("RIFLE"));
    EXPECT_TRUE(rifle->weaponEnabled);
    EXPECT_FALSE(pistol->weaponEnabled);
    EXPECT_EQ(weapons->currentIKWeapon.get(), rifle);
    EXPECT_EQ(weapons->getNumberOfWeaponsAvailable(), 1);
    SceneObject* dropped = weapons->getLastWeaponDroppedObject();
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->name(), "Pistol Pickup (Clone)");
    EXPECT_NE(dropped->getComponent<engine::Rigidbody>(), nullptr);

    // Already owned: true, and nothing changes.
    EXPECT_TRUE(weapons->pickWeapon("Rifle"));
    EXPECT_FALSE(pistol->weaponEnabled);
    EXPECT_FALSE(weapons->checkIfWeaponCanBePicked("Rifle"));
}

TEST_F(PickAndDrop, AWeaponThatCannotBeDroppedBlocksThePickAndSaysSo) {
    buildPocket();
    pistol->canBeDropped = false;
    EXPECT_FALSE(weapons->pickWeapon("Rifle"));
    EXPECT_FALSE(rifle->weaponEnabled);
    EXPECT_TRUE(pistol->weaponEnabled);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panelText->text, "Pistol can't be swapped");
    step(70);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PickAndDrop, PickingWithSetWeaponWhenPickedDrawsThePickedWeapon) {
    buildPocket();
    weapons->weaponPocketList.clear();  // no pocket: both weapons end up owned
    weapons->setWeaponWhenPicked = true;
    EXPECT_TRUE(weapons->pickWeapon("Rifle"));
    EXPECT_TRUE(pistol->weaponEnabled && rifle->weaponEnabled);
    EXPECT_EQ(weapons->currentIKWeapon.get(), rifle);
    EXPECT_TRUE(weapons->isUsingWeapons());
}

TEST_F(PickAndDrop, ADrawnWeaponDropsIntoTheWorldAndTheNextOneIsSelected) {
    buildPocket();
    weapons->weaponPocketList.clear();
    weapons->pickWeapon("Rifle");  // nothing drawn: the picked weapon becomes the selected one
    ASSERT_EQ(weapons->currentIKWeapon.get(), rifle);
    drawAndWait();
    step(30);  // a drop waits 0.5 s after the last reload (the start counts as one)
    ASSERT_TRUE(weapons->isPlayerCarringWeapon());
    const engine::Vector3 place = rifle->weaponTransformRef().position();
    EXPECT_TRUE(weapons->dropWeaponCheckingMinDelay());
    EXPECT_FALSE(rifle->weaponEnabled);
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());
    EXPECT_FALSE(weapons->carryingWeaponInThirdPerson);
    EXPECT_EQ(weapons->currentIKWeapon.get(), pistol);
    SceneObject* dropped = weapons->getLastWeaponDroppedObject();
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->name(), "Rifle Pickup (Clone)");
    EXPECT_LT(engine::Vector3::distance(dropped->transform().position(), place), 1e-3f);

    // A second drop within a second is refused, and a drop 0.4 s after a reload too.
    drawAndWait();
    EXPECT_FALSE(weapons->dropWeaponCheckingMinDelay());
    step(60);
    weapons->lastTimeReload = now() - 0.4f;
    EXPECT_FALSE(weapons->dropWeaponCheckingMinDelay());
    weapons->lastTimeReload = now() - 0.6f;
    EXPECT_TRUE(weapons->dropWeaponCheckingMinDelay());
    EXPECT_FALSE(weapons->checkIfWeaponsAvailable());
    EXPECT_EQ(weapons->currentIKWeapon.get(), nullptr);
}

TEST_F(PickAndDrop, ADropWithoutATemplateWarnsAndTheWeaponStillLeaves) {
    buildPocket();
    pistol->weaponPrefabModel = nullptr;
    drawAndWait();
    weapons->dropWeapon();
    EXPECT_TRUE(
        log.contains("WARNING: the character called Hero is trying to drop the weapon "
                     "Pistol but the prefab wasn't found"));
    EXPECT_FALSE(pistol->weaponEnabled);
    EXPECT_EQ(weapons->getLastWeaponDroppedObject(), nullptr);

    // Dropping is refused outright where the weapon may not leave, with its message.
    build();
    weapons->canDropWeapons = true;
    weapons->weaponsMessageWindow = panel;
    weapons->cantDropCurrentWeaponMessage = "can't be dropped";
    weapons->weaponMessageDuration = 1;
    pistol->canBeDropped = false;
    drawAndWait();
    weapons->dropWeapon();
    EXPECT_TRUE(pistol->weaponEnabled);
    EXPECT_EQ(panelText->text, "Pistol can't be dropped");
}

TEST_F(PickAndDrop, HoldingTheDropInputThrowsWithTheChargedForceAndAShortPressDoesNot) {
    // Forward speed of the thrown weapon a step after the release, and whether it hurts.
    struct Throw {
        float speed;
        bool hurts;
    };
    auto throwAfter = [&](float holdSeconds) {
        buildPocket();
        weapons->holdDropButtonToIncreaseForce = true;
        weapons->dropIncreaseForceSpeed = 10;
        weapons->maxDropForce = 8;
        weapons->dropWeaponForceThirdPerson = 4;
        drawAndWait();
        step(30);
        weapons->inputPressDownOrReleaseDropWeapon(true);
        const float pressed = now();
        while (now() < pressed + holdSeconds) {
            weapons->inputHoldDropWeapon();
            step(1);
        }
        weapons->inputPressDownOrReleaseDropWeapon(false);
        EXPECT_FALSE(weapons->holdingDropButtonToIncreaseForce);
        SceneObject* dropped = weapons->getLastWeaponDroppedObject();
        EXPECT_NE(dropped, nullptr);
        if (!dropped) return Throw{0, false};
        step(1);
        const Throw result{dropped->getComponent<engine::Rigidbody>()->velocity().z,
                           dropped->getComponent<launchedObjects>() != nullptr};
        hero->setActive(false);
        return result;
    };
    const Throw shortPress = throwAfter(0.1f);
    const Throw charged = throwAfter(1);
    EXPECT_GT(shortPress.speed, 0);
    EXPECT_FALSE(shortPress.hurts);
    // Charged past its cap: force 8 against the view's own 4.
    EXPECT_NEAR(charged.speed, 2 * shortPress.speed, 0.01f * shortPress.speed);
    EXPECT_TRUE(charged.hurts);
    EXPECT_FLOAT_EQ(weapons->currentDropForce, 8);
}

TEST_F(PickAndDrop, EquipAndUnequipFollowTheSubPocketAndTheSelection) {
    buildPocket();
    EXPECT_EQ(weapons->equipWeapon("Shotgun", false, false, "", ""), nullptr);
    // A single equip into the occupied sub-pocket takes the other weapon off.
    EXPECT_EQ(weapons->equipWeapon("Rifle", false, false, "", ""), rifle);
    EXPECT_TRUE(rifle->weaponEnabled);
    EXPECT_FALSE(pistol->weaponEnabled);
    EXPECT_EQ(weapons->currentIKWeapon.get(), rifle);

    weapons->weaponPocketList.clear();
    weapons->equipWeapon("Pistol", false, false, "", "");
    EXPECT_TRUE(pistol->weaponEnabled && rifle->weaponEnabled);
    weapons->unequipWeapon("Rifle", false, false);
    EXPECT_FALSE(rifle->weaponEnabled);
    EXPECT_EQ(weapons->currentIKWeapon.get(), pistol);
    weapons->unequipWeapon("Pistol", false, false);
    EXPECT_FALSE(weapons->checkIfWeaponsAvailable());
    EXPECT_FALSE(weapons->anyWeaponAvailable);
}

TEST_F(PickAndDrop, TemplatesMakeWeaponsWhenFirstNeededAndOnlyOnce) {
    build();
    // A template copied from the rifle's own object, under another name.
    SceneObject& shotgun = engine::instantiate(rifle->sceneObject());
    shotgun.setActive(false);
    shotgun.getComponentInChildren<playerWeaponSystem>(true)->weaponSettings.Name = "Shotgun";
    weapons->useUsableWeaponPrefabInfoList = true;
    weapons->usableWeaponPrefabInfoList.push_back({"Shotgun", &shotgun});
    EXPECT_TRUE(weapons->checkIfUsableWeaponsPrefabListActive());
    const size_t before = weapons->weaponsList.size();
    EXPECT_TRUE(weapons->checkIfWeaponCanBePicked("Shotgun"));
    EXPECT_EQ(weapons->weaponsList.size(), before + 1);
    EXPECT_FALSE(weapons->checkIfWeaponIsAvailable("Shotgun"));
    weapons->instantiateWeaponInRunTime("Shotgun");
    EXPECT_EQ(weapons->weaponsList.size(), before + 1);
    EXPECT_TRUE(weapons->pickWeapon("shotgun"));
    EXPECT_TRUE(weapons->checkIfWeaponIsAvailable("Shotgun"));
    EXPECT_EQ(weapons->getWeaponIndexByName("Shotgun"), static_cast<int>(before));
}

// A weapon made from a template while the game runs is wired to this character: its held
// weapon, its firearm and the weapons on its attachments take their references from this
// manager, and none of the template owner's stays.
TEST_F(PickAndDrop, AWeaponMadeAtRunTimeTakesItsReferencesFromThisCharacter) {
    build();
    engine::Collider& body =
        hero->addComponent<engine::BoxCollider>(engine::Vector3(0.5f, 2, 0.5f));
    weapons->mainCollider = &body;
    SceneObject& extra = object("Weapon Collider On FBA", &hero->transform());
    weapons->extraColliderOnFireWeaponOnFBA =
        &extra.addComponent<engine::BoxCollider>(engine::Vector3(0.1f, 0.1f, 0.5f));
    // The template: the rifle's object, with a throw preview and a launcher on an attachment,
    // still wired to another character's collider.
    SceneObject& stranger = object("Stranger");
    engine::Collider& strangerBody =
        stranger.addComponent<engine::BoxCollider>(engine::Vector3(1, 1, 1));
    SceneObject& shotgun = engine::instantiate(rifle->sceneObject());
    shotgun.setActive(false);
    playerWeaponSystem* templateGun = shotgun.getComponentInChildren<playerWeaponSystem>(true);
    templateGun->weaponSettings.Name = "Shotgun";
    templateGun->playerCollider = &strangerBody;
    object("Throw Preview", &templateGun->transform()).addComponent<launchTrayectory>();
    object("Under Barrel Launcher", &shotgun.transform()).addComponent<weaponSystem>();
    weapons->useUsableWeaponPrefabInfoList = true;
    weapons->usableWeaponPrefabInfoList.push_back({"Shotgun", &shotgun});

    weapons->instantiateWeaponInRunTime("Shotgun");
    IKWeaponSystem* added = weapons->getIKWeaponSystem("Shotgun");
    ASSERT_NE(added, nullptr);
    playerWeaponSystem* gun = added->weaponSystemManager.get();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun, templateGun);
    EXPECT_EQ(added->player.get(), hero);
    EXPECT_EQ(added->weaponsManager.get(), weapons);
    EXPECT_EQ(gun->IKWeaponManager.get(), added);
    EXPECT_EQ(gun->weaponsManager.get(), weapons);
    EXPECT_EQ(gun->playerControllerGameObject.get(), hero);
    EXPECT_EQ(gun->playerCollider.get(), &body);
    EXPECT_EQ(gun->FBAWeaponCollider.get(), weapons->extraColliderOnFireWeaponOnFBA.get());
    EXPECT_TRUE(gun->IKWeaponManagerLocated && gun->weaponsManagerLocated &&
                gun->playerColliderLocated && gun->FBAWeaponColliderLocated);
    // This scene has no character camera: those references are reported as not set.
    EXPECT_FALSE(gun->headColliderOnFBALocated);
    EXPECT_EQ(gun->headColliderOnFBA.get(), nullptr);
    auto* preview = added->sceneObject().getComponentInChildren<launchTrayectory>(true);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(gun->parable.get(), preview);
    EXPECT_TRUE(gun->parableLocated);
    EXPECT_EQ(preview->character.get(), hero);
    auto* launcher = added->sceneObject().getComponentInChildren<weaponSystem>(true);
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->weaponsManager.get(), weapons);
    EXPECT_EQ(launcher->playerControllerGameObject.get(), hero);
    EXPECT_EQ(launcher->playerCollider.get(), &body);
}

// The set-up run again after a load puts every holstered weapon at its keep place of the view,
// wherever it was left.
TEST_F(PickAndDrop, TheSetUpPutsEachHolsteredWeaponAtItsKeepPlace) {
    build();
    engine::Transform& elsewhere = object("Elsewhere", &hero->transform()).transform();
    engine::Transform& r = rifle->weaponTransformRef();
    r.setParent(&elsewhere, false);
    r.setLocalPosition({1, 2, 3});
    r.setLocalRotation(engine::Quaternion::euler(0, 45, 0));
    weapons->initializePlayerWeaponsValues();
    const engine::Transform* keep = rifle->thirdPersonWeaponInfo.keepPosition.get();
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(r.parent(), keep->parent());
    EXPECT_LT(engine::Vector3::distance(r.localPosition(), keep->localPosition()), 1e-5f);
    EXPECT_LT(engine::Quaternion::angle(r.localRotation(), keep->localRotation()), 0.01f);
}

// With quick draw the next weapon is chosen after the dropped one has left: the one other owned
// weapon is still found.
TEST_F(PickAndDrop, AQuickDrawDropChangesToTheOneOtherOwnedWeapon) {
    buildPocket();
    weapons->weaponPocketList.clear();
    weapons->pickWeapon("Rifle");
    weapons->useQuickDrawWeapon = true;
    drawAndWait();
    step(30);
    ASSERT_EQ(weapons->currentIKWeapon.get(), rifle);
    weapons->dropWeapon();
    EXPECT_FALSE(rifle->weaponEnabled);
    EXPECT_EQ(weapons->currentIKWeapon.get(), pistol);
    EXPECT_TRUE(pistol->currentWeapon);
    EXPECT_FALSE(rifle->currentWeapon);
}

// The set-up (at the start and after a load) hangs the weapons root under the view's parent
// with its stored pose; a drawn weapon moves with the root.
TEST_F(PickAndDrop, TheSetUpHangsTheWeaponsRootUnderTheViewsParent) {
    build();
    engine::Transform& chest = object("Chest", &hero->transform()).transform();
    engine::Transform& stored = object("Weapons Pose", &hero->transform()).transform();
    stored.setLocalPosition({0, 0.1f, 0.05f});
    weapons->thirdPersonParent = &chest;
    weapons->weaponsTransformInThirdPerson = &stored;
    drawAndWait();
    engine::Transform& drawn = pistol->weaponTransformRef();
    const engine::Vector3 drawnAt = drawn.position();
    engine::Transform* root = weapons->weaponsParent.get();
    const engine::Vector3 rootAt = root->position();

    weapons->initializePlayerWeaponsValues();
    EXPECT_EQ(root->parent(), &chest);
    EXPECT_EQ(root->localPosition(), stored.localPosition());
    EXPECT_TRUE(pistol->carryingWeapon);
    EXPECT_LT(engine::Vector3::distance(drawn.position(), drawnAt + root->position() - rootAt),
              1e-4f);
}

// An unequipped weapon lets go of the hands.
TEST_F(PickAndDrop, AnUnequippedWeaponLetsGoOfTheHands) {
    buildPocket();
    weapons->weaponPocketList.clear();
    drawAndWait();
    // The hands on the weapon, as the character's IK leaves them after the draw.
    pistol->setHandsIKTargetValue(1, 1);
    pistol->setIKWeight(1, 1);
    weapons->unequipWeapon("Pistol", false, false);
    EXPECT_FALSE(pistol->weaponEnabled);
    for (const auto& hand : pistol->thirdPersonWeaponInfo.handsInfo) {
        EXPECT_EQ(hand.targetValue, 0);
        EXPECT_EQ(hand.HandIKWeight, 0);
    }
}

}  // namespace

namespace {

class PickAndDropWithInventory : public PickAndDropBase {};

// A weapon kept as an inventory item leaves the inventory when it is dropped: the world object
// is its only copy, so walking over it cannot give the character a second one.
TEST_F(PickAndDropWithInventory, ADroppedWeaponLeavesTheInventoryToo) {
    buildPocket();
    weapons->weaponPocketList.clear();
    auto& inventory = hero->addComponent<inventoryManager>();
    inventoryInfo item;
    item.Name = "Pistol";
    item.amount = 1;
    item.isWeapon = true;
    item.canBeEquiped = true;
    item.isEquipped = true;
    item.inventoryGameObject = &SceneObject::createTemplate("Pistol Item");
    inventory.inventoryList.push_back(item);
    weapons->mainInventoryManager = &inventory;
    weapons->storePickedWeaponsOnInventory = true;
    pistol->inventoryWeaponPrefabObject = pistol->weaponPrefabModel;
    ASSERT_EQ(inventory.getInventoryObjectAmountByName("Pistol"), 1);
    drawAndWait();
    step(30);
    ASSERT_EQ(inventory.getInventoryObjectAmountByName("Pistol"), 1);
    EXPECT_TRUE(weapons->dropWeaponCheckingMinDelay());
    EXPECT_FALSE(pistol->weaponEnabled);
    ASSERT_NE(weapons->getLastWeaponDroppedObject(), nullptr);
    EXPECT_LE(inventory.getInventoryObjectAmountByName("Pistol"), 0);
}

}  // namespace
