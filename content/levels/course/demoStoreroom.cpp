/*
 * Sets out the storeroom when its time window opens and plays it through key taps and menu clicks,
 * writing counts read back from the inventory into the journal. addStoreroomAreaDriver hands the
 * driver a set-out function, which the driver's update calls once; it places the props and then
 * assigns the list of actions. The setOut list ties both ends together: the props are entered as
 * they are placed, and clearing away removes what it holds. The pilot's walks run beside this on
 * the window's times, so the first actions wait for what the player carries and where he stands.
 */
#include "content/levels/course/demoStoreroom.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/rigs/inventoryBench.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/shader.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/containers/chestSystem.h"
#include "src/items/containers/crate.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/pickups/pickUpObject.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Where things stand in the storeroom.
const Vector3 kDoor(42, 0, 6), kFlashlightSpot(44, 0, 8), kBatterySpot(45.5f, 0, 8);
// The rope lies at kTinsSpot. The plate is 1.2 m square and spans z 9.4 to 10.6, while the loft
// over kCrateSpot spans z 11.2 to 12.8, so the crate comes down beyond the player on the plate and
// not on him.
const Vector3 kTinsSpot(43, 0, 10.5f), kPlate(47, 0, 10), kChest(46, 0, 16.5f);
const Vector3 kChestStand(46, 0, 14), kCrateSpot(47.5f, 0, 12);
constexpr float kLoftHeight = 3.2f;
const Vector3 kEastStrip(16.6f, 0, 0.3f), kStripEnd(14, 0, -2);

using Action = AreaDriver::Action;

class StoreroomDriver;

// The plate under the loft: stepping on it drops the loft's floor, once.
class LoftPlate : public engine::Behaviour {
  public:
    // May be null, in which case a press just sets the flag.
    engine::Ref<SceneObject> loftFloor;
    // Called for a step onto the plate and not for a restored save, which goes straight to
    // press(): a load writes no second note.
    std::function<void()> onPressed;
    void onTriggerEnter(engine::Collider& other) override {
        // A player who walks over the plate again, or enters with a second collider, is stopped by
        // the flag.
        if (pressed || !other.compareTag("Player")) return;
        // The floor goes before the callback wakes the crate, so the body wakes with nothing under
        // it.
        press();
        if (onPressed) onPressed();
    }
    // Pressed, the loft's floor is gone: at the step, and after a load of a save made since.
    void press() {
        pressed = true;
        // Switched off, not removed: the loft stays in setOut and is taken away with the rest.
        if (SceneObject* floor = loftFloor.get()) floor->setActive(false);
    }
    // Also the state written to the saves. It goes one way: nothing here sets it back to false.
    bool pressed = false;
};

// Plays the area with the use key, the inventory key and the mouse on the inventory menu, and
// writes what happens into the journal.
class StoreroomDriver : public AreaDriver {
  public:
    StoreroomDriver() : AreaDriver("storeroom") {}

    // The objects to take away at the end. An entry may have become null by then, since the player
    // collects the pickups, so each is tested before it is removed.
    std::vector<engine::Ref<SceneObject>> setOut;
    // Null until setOutChest and setOutCrate fill them in, hence the tests before each use.
    engine::Ref<chestSystem> chest;
    engine::Ref<crate> box;
    // Called once, in the first update that passes the window test; it also fills the action list.
    std::function<void(StoreroomDriver&)> setOutArea;

    void update() override {
        // A frame in which this returns false ends here, before any action can press something
        // new.
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Played by hand the area is set out from the level's start and stays for the player.
        if (!AreaDriver::playedByHand() && (now < kStoreroomStart || now >= kStoreroomEnd + 1))
            return;
        // Set-out waits for the window instead of happening when the driver is added, so none of
        // the props exist before 695 s in the piloted run. A level entered at 741 s or later gets
        // none of them.
        if (!started) {
            started = true;
            startActions(now);
            if (setOutArea) setOutArea(*this);
        }
        // The crate's state is polled here, apart from the actions, so the note comes in the frame
        // the break is seen, whichever action is waiting. The second flag keeps it to one note.
        if (box && box->broken && !crateReported) {
            crateReported = true;
            note("the crate hits the floor and shatters");
        }
        // Clearing is due at 739.5 s and the window test lets updates through until 741 s, which
        // leaves 1.5 s for a frame to do it. It stands before the actions so that none of them
        // runs on removed objects, not even in the same frame.
        if (!AreaDriver::playedByHand() && !cleared && now >= kStoreroomEnd - 0.5f) clearAway();
        if (!cleared) stepActions(now);
    }

  private:
    bool started = false, cleared = false, crateReported = false;

    void clearAway() {
        cleared = true;
        // Gone for good: a level rebuilt from a later save does not set any of it out again.
        for (const engine::Ref<SceneObject>& o : setOut)
            if (o) removeFromLevel(*o);
        setOut.clear();
        note("the storeroom is taken away");
    }
};

// The chest at the back: a device that lays two boxes of pistol cartridges out in front of it.
void setOutChest(StoreroomDriver& d) {
    SceneObject& device = SceneObject::create("Storeroom Chest");
    device.setLayer(kTriggerVolumeLayer);
    device.setTag("device");
    // The trigger is centred here at z 15.3 and is 4 deep, so it covers z 13.3 to 17.3;
    // kChestStand at z 14 is 0.7 inside its near edge. Move the chest or the stand and this must
    // still hold, or the script waits at the chest for good.
    device.transform().setPosition(kChest + Vector3(0, 1, -1.2f));
    // The first child holds the content the chest lays out.
    SceneObject& content = SceneObject::create("Storeroom Chest Content", &device.transform());
    content.transform().setPosition(kChest + Vector3(0, 0.3f, -1.4f));
    // Reaches the spot where the player stands, 2.5 m in front of the chest.
    device.addComponent<engine::BoxCollider>(Vector3(2.4f, 2, 4)).setIsTrigger(true);
    auto& prompt = device.addComponent<deviceStringAction>();
    prompt.deviceName = "Chest";
    prompt.deviceAction = "Open";
    prompt.showIcon = true;
    auto& chest = device.addComponent<chestSystem>();
    inventoryListManager& catalog = levelItemCatalog();
    pickUpElementInfo kits;
    kits.pickUpType = "Ammunition";
    kits.pickUpTypeList.push_back(
        {kPistolAmmo, catalog.getInventoryPrefabByName(kPistolAmmo), nullptr, false, nullptr});
    chest.managerPickUpList = {kits};
    chestSystem::chestPickUpElementInfo content0;
    content0.typeIndex = 0;
    content0.chestPickUpTypeList = {{kPistolAmmo, 2, 1, {}, {}, 0}};
    chest.chestPickUpList = {content0};
    chest.pickUpScale = 1;
    chest.amount = Vector2(2, 1);
    chest.space = Vector3(0.8f, 0.5f, 0.8f);
    chest.placeWhereInstantiatePickUps = &content.transform();
    chest.useEventOnOpenChest = true;
    // The listener sits in the chest's own event, so its reference to the chest holds whenever it
    // runs. The driver is held by bare reference too and has to outlive the chest.
    chest.eventOnOpenChest.addListener([&d, &chest] {
        d.note("the chest opens: " + std::to_string(chest.numberOfObjects) +
               " boxes of pistol cartridges inside");
    });
    SceneObject& body =
        box("Storeroom Chest Body", kChest + Vector3(0, 0.35f, 0), Vector3(1.4f, 0.7f, 0.8f));
    // Attached after the content object, which has to remain the first child.
    body.transform().setParent(&device.transform(), true);
    // The script compares this with the device in the player's reach before it presses the use
    // key.
    d.chest = &chest;
    // Body and content are children of the device and need no entries of their own.
    d.setOut.push_back(&device);
    // Opened, it stays open in the saves from now on; its content lying is kept too.
    makeChestPersistent(chest);
}

// The crate on its loft over the plate, and the pieces it breaks into.
void setOutCrate(StoreroomDriver& d) {
    engine::Material* wood = colourMaterial("Storeroom Crate Wood", Color(0.62f, 0.42f, 0.2f, 1));
    SceneObject& loft = box("Storeroom Loft", kCrateSpot + Vector3(0, kLoftHeight - 0.1f, 0),
                            Vector3(1.6f, 0.2f, 1.6f));
    d.setOut.push_back(&loft);
    SceneObject& crateObject =
        meshCube("Storeroom Crate", kCrateSpot + Vector3(0, kLoftHeight + 0.4f, 0),
                 Vector3(0.8f, 0.8f, 0.8f), wood);
    crateObject.addComponent<engine::BoxCollider>();
    crateObject.addComponent<engine::Rigidbody>();
    auto& breakable = crateObject.addComponent<crate>();
    // With gravity at 9.81 a fall of 3.2 m ends at about 7.9 m/s, well over this 3. A loft lower
    // than about 0.46 m would not bring the crate up to it.
    breakable.minVelocityToBreak = 3;
    breakable.forceMode = engine::ForceMode::VelocityChange;
    breakable.breakForce = 2;
    SceneObject& pieces = SceneObject::createTemplate("Storeroom Crate Pieces");
    // i % 2 picks the side in x and i < 2 the side in z: 0 gives (-0.2, 0.2), 1 gives (0.2, 0.2),
    // 2 gives (-0.2, -0.2) and 3 gives (0.2, -0.2). Boards 0.38 wide leave a gap of 0.02 between
    // them, so the pieces do not start out overlapping, and they stay within the crate's 0.8.
    for (int i = 0; i < 4; ++i)
        meshCube("Crate Board", Vector3(i % 2 ? 0.2f : -0.2f, 0, i < 2 ? 0.2f : -0.2f),
                 Vector3(0.38f, 0.7f, 0.38f), wood, &pieces.transform(), true);
    breakable.brokenCrate = &pieces;
    // Its break kills its damage receiver, which reports it broken: it stays so in the saves.
    auto& life = crateObject.addComponent<health>();
    life.healthAmount = life.maxHealthAmount = 20;
    makeCratePersistent(breakable);
    // update() watches this one for the break.
    d.box = &breakable;
    d.setOut.push_back(&crateObject);
    SceneObject& plate = SceneObject::create("Storeroom Plate");
    plate.setLayer(kTriggerVolumeLayer);
    plate.transform().setPosition(kPlate + Vector3(0, 0.5f, 0));
    // One metre high and centred at 0.5, the trigger reaches from the ground to y 1, where a
    // walking player's body enters it.
    plate.addComponent<engine::BoxCollider>(Vector3(1.2f, 1, 1.2f)).setIsTrigger(true);
    auto& pressure = plate.addComponent<LoftPlate>();
    pressure.loftFloor = &loft;
    // The two functions of the saved stat keep this Ref by value and test it, as they may be asked
    // about a plate that has been taken away.
    engine::Ref<LoftPlate> plateRef = &pressure;
    makeLevelObjectPersistent(plate, plate.name(),
                              {yesNoStat(
                                  "Pressed", [plateRef] { return plateRef && plateRef->pressed; },
                                  [plateRef](bool pressed) {
                                      // A saved "no" changes nothing, since a plate just set out
                                      // is unpressed. A saved "yes" removes the floor without the
                                      // note.
                                      if (pressed && plateRef && !plateRef->pressed)
                                          plateRef->press();
                                  })});
    auto& body = *crateObject.getComponent<engine::Rigidbody>();
    // A crate at rest may have gone to sleep, and switching off the floor need not wake it;
    // without wakeUp() it could hang in the air.
    pressure.onPressed = [&d, &body] {
        body.wakeUp();
        d.note("the plate clicks and the loft's floor drops away");
    };
    meshCube("Storeroom Plate Top", kPlate + Vector3(0, 0.02f, 0), Vector3(1.2f, 0.04f, 1.2f),
             colourMaterial("Storeroom Plate Metal", Color(0.5f, 0.5f, 0.55f, 1)),
             &plate.transform());
    d.setOut.push_back(&plate);
}

// Builds the actions in playing order. One that waits returns false while its condition does not
// hold, and true once it has done its part. The registry and the inventory are used unchecked, so
// the caller must have made sure that both exist.
std::vector<Action> script(StoreroomDriver& d, SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    inventoryManager* inventory = registry->getInventoryManager();
    // A negative answer from the manager counts as none, so the notes show a plain count.
    auto held = [inventory](const char* name) {
        return std::max(0, inventory->getInventoryObjectAmountByName(name));
    };
    // The menu widget of the slot that holds the item.
    auto slot = [inventory](const char* name) -> SceneObject* {
        // Looked up at the moment of the click and not when the script is built: the working
        // flashlight has no slot before the combining. Gives null if the item has no record or the
        // record no widget.
        inventoryInfo* record = inventory->getPlayerInventoryInfoByName(name);
        inventoryMenuIconElement* widget = record ? record->menuIconElement.get() : nullptr;
        return widget ? &widget->sceneObject() : nullptr;
    };
    // Shared because one action writes it and a later one reads it, long after this function has
    // returned; both hold a copy of the pointer.
    auto ropesBefore = std::make_shared<int>(0);
    auto menuButtonNamed = [inventory](const char* name) {
        return findNamed(inventory->inventoryPanel.get(), name);
    };
    return {
        {0.3f,
         [&d, held] {
             if (held(kFlashlight) < 1 || held(kBattery) < 1 || held(kRope) < 3) return false;
             d.note("picked up the flashlight, a battery and three coils of rope");
             return true;
         }},
        {0.2f,
         [&d] {
             // Waits without a note, as update() reports the break.
             if (!d.box || !d.box->broken) return false;
             return true;
         }},
        {0.2f,
         [&d] {
             if (!d.standsAt(kChestStand)) return false;
             d.note("stands at the chest");
             return true;
         }},
        {0.3f,
         [&d, registry] {
             usingDevicesSystem* devices = registry->getUsingDevicesSystem();
             // The use key acts on the device in reach, so the press waits until that is the
             // chest.
             if (!d.chest || !devices ||
                 devices->getCurrentDeviceToUse() != &d.chest->sceneObject())
                 return false;
             return d.tap(engine::KeyCode::E, "press E at the chest");
         }},
        {1.5f,
         [&d, held] {
             // Reports what is carried without testing it, so a shortfall shows in the journal and
             // does not hold up the run.
             d.note("boxes of pistol cartridges carried: " + std::to_string(held(kPistolAmmo)));
             return true;
         }},
        {0.3f, [&d] { return d.tap(engine::KeyCode::I, "press the inventory key I"); }},
        {0.6f,
         [&d, slot] { return d.click(slot(kFlashlight), "click the Flashlight in the menu"); }},
        {0.4f,
         [&d, menuButtonNamed] {
             return d.click(menuButtonNamed("Combine Button"), "click Combine");
         }},
        {0.4f, [&d, slot] { return d.click(slot(kBattery), "click the Battery to combine with"); }},
        {0.4f,
         [&d, held, inventory] {
             d.note(std::string("combined: ") + std::to_string(held(kLitFlashlight)) + " " +
                    kLitFlashlight + ", " + std::to_string(held(kFlashlight)) + " " + kFlashlight);
             return true;
         }},
        {0.3f,
         [&d, slot] { return d.click(slot(kLitFlashlight), "click the Working Flashlight"); }},
        {0.4f,
         [&d, menuButtonNamed] {
             return d.click(menuButtonNamed("Examine Button"), "click Examine");
         }},
        {0.5f,
         [&d, inventory] {
             d.note(std::string("the examine panel ") +
                    (inventory->playerIsExaminingInventoryObject() ? "shows " : "is closed, ") +
                    (inventory->examineObjectName ? inventory->examineObjectName->text
                                                  : std::string()));
             return true;
         }},
        {2.0f,
         [&d, inventory] {
             // This button is sought under the examine panel, while menuButtonNamed searches the
             // inventory panel.
             return d.click(findNamed(inventory->examineObjectPanel.get(), "Examine Close Button"),
                            "click Close on the examine panel");
         }},
        {0.4f,
         [&d, slot, inventory, ropesBefore] {
             // Counted before the drop, after which the record may be gone. No record counts as 0.
             inventoryInfo* ropes = inventory->getPlayerInventoryInfoByName(kRope);
             *ropesBefore = ropes ? ropes->amount : 0;
             return d.click(slot(kRope), "click the Rope");
         }},
        {0.4f,
         [&d, menuButtonNamed] {
             return d.click(menuButtonNamed("Drop All Button"), "click Drop all");
         }},
        {0.4f,
         [&d, held, ropesBefore] {
             // Adds up the amounts, not the objects: one stack of three counts 3. The 3 m limit
             // leaves out rope lying elsewhere in the level.
             int lying = 0;
             for (pickUpObject* pickup : engine::findObjectsOfType<pickUpObject>())
                 if (pickup->sceneObject().activeInHierarchy() &&
                     pickup->sceneObject().name().find(kRope) != std::string::npos &&
                     Vector3::distance(pickup->transform().position(), d.transform().position()) <
                         3)
                     lying += pickup->amount;
             d.note("the stack of " + std::to_string(*ropesBefore) +
                    " coils of rope is dropped: " + std::to_string(held(kRope)) + " carried, " +
                    std::to_string(lying) + " lying at the player's feet");
             return true;
         }},
        {0.4f, [&d] { return d.tap(engine::KeyCode::I, "press the inventory key I again"); }},
        {0.4f,
         [&d, inventory] {
             d.note(std::string("the inventory menu is ") +
                    (inventory->isInventoryMenuOpened() ? "open" : "closed"));
             return true;
         }},
        // Standing on the dropped stack does not take it back.
        {1.5f,
         [&d, held] {
             // No distance limit this time. After a drop of three, 3 on the ground and 0 carried
             // means none was taken back.
             int lying = 0;
             for (pickUpObject* pickup : engine::findObjectsOfType<pickUpObject>())
                 if (pickup->sceneObject().activeInHierarchy() &&
                     pickup->sceneObject().name().find(kRope) != std::string::npos)
                     lying += pickup->amount;
             d.note("the rope stays where it fell: " + std::to_string(lying) +
                    " coils on the ground, " + std::to_string(held(kRope)) + " carried");
             return true;
         }},
    };
}

}  // namespace

void buildStoreroomArea(std::vector<std::string>& journal) {
    journal.push_back("Storeroom built: set out as its window opens");
}

void addStoreroomAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    // Without the registry no driver is added, and the area is not set out at all.
    if (!registry) return;
    auto& driver = player.addComponent<StoreroomDriver>();
    // Kept as a pointer, so the journal has to outlive the driver.
    driver.journal = &journal;
    driver.setOutArea = [&player](StoreroomDriver& d) {
        inventoryListManager& catalog = levelItemCatalog();
        // The rope is one pickup with an amount of 3, which the script's first action waits for. A
        // pickup that could not be placed is left out of setOut.
        for (const auto& [name, spot, amount] :
             {std::tuple{kFlashlight, kFlashlightSpot, 1}, std::tuple{kBattery, kBatterySpot, 1},
              std::tuple{kRope, kTinsSpot, 3}})
            if (SceneObject* pickup = placeItemPickup(catalog, name, spot.x, 0.5f, spot.z, amount))
                d.setOut.push_back(pickup);
        setOutChest(d);
        setOutCrate(d);
        d.note("a flashlight, a battery, three coils of rope, a crate on a loft and a chest");
        inventoryManager* inventory =
            player.getComponent<playerComponentsManager>()->getInventoryManager();
        // The props stay and are still cleared away at the end, but no actions are assigned. This
        // must come before script(), which takes the inventory as given.
        if (!inventory) {
            d.note("no inventory on the player: the storeroom stands unused");
            return;
        }
        addInventoryMenuButtons(*inventory);
        d.actions = script(d, player);
    };
}

std::vector<DemoPilot::Step> storeroomAreaSteps() {
    using S = DemoPilot;
    // The starts are 0.1 s apart, far less than a walk takes: they give the order, not the
    // durations. The pilot stands at the chest from 711 s and leaves at 726 s, so the menu work
    // has to fit before that, and 13.5 s remain until the props go.
    const float t = kStoreroomStart;
    return {
        S::walkToStep(t, "run east along the strip", kEastStrip, true, 0.8f),
        S::walkToStep(t + 0.1f, "run east to the storeroom", Vector3(30, 0, 3), true, 0.8f),
        S::walkToStep(t + 0.2f, "run to the storeroom's door", kDoor, true, 0.6f),
        S::walkToStep(t + 0.3f, "walk to the flashlight", kFlashlightSpot),
        S::walkToStep(t + 0.4f, "walk to the battery", kBatterySpot),
        S::walkToStep(t + 0.5f, "walk to the rope", kTinsSpot),
        S::walkToStep(t + 0.6f, "walk onto the plate under the loft", kPlate),
        S::walkToStep(t + 0.7f, "walk to the chest", kChestStand),
        DemoPilot::Step{t + 16, "stand at the chest", 0, 0, false, false},
        S::walkToStep(kStoreroomEnd - 14, "run out of the storeroom", kDoor, true, 0.6f),
        S::walkToStep(kStoreroomEnd - 13.9f, "run west along the strip", Vector3(30, 0, 3), true,
                      0.8f),
        S::walkToStep(kStoreroomEnd - 13.8f, "run back to the strip", kEastStrip, true, 0.8f),
        S::walkToStep(kStoreroomEnd - 13.7f, "walk onto the strip", kStripEnd, false, 0.4f),
    };
}

}  // namespace content
