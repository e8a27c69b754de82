/*
 * Puts two use places on the ground, one worked with a key and one that works by itself, with the
 * pickups that serve them, and plays the player through them on the level's clock. The build
 * function leaves a setup object behind, which waits for the tagged player, hangs the driver on it
 * and then switches itself off. From then on the driver watches the socket and the player's wallet
 * inside the area's time window, presses E when the socket is selected, and writes what changes to
 * the journal. The walking comes separately from the list of pilot steps, so step times and the
 * driver's window must stay in agreement. The journal is shared by pointer and by reference, and
 * must outlive the area's objects.
 */
#include "content/levels/course/demoItemsUse.h"

#include <cmath>

#include "content/items/demoItemCatalog.h"
#include "content/items/demoPickups.h"
#include "content/levels/areaDriver.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/useInventoryObject.h"
#include "src/items/vendors/currencySystem.h"
#include "src/progression/experience/playerExperienceSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The stand point is 1.1 m north of the place. The trigger in usePlace is 2.4 m deep and centred
// on the place, so it reaches 1.2 m north, to z -15.1, and the pilot at z -15.2 is only just
// inside. Moving either point or shrinking the box can leave him outside.
const Vector3 kSocket(11.5f, 0, -16.3f), kSocketStand(11.5f, 0, -15.2f);
const Vector3 kFuelPoint(16.5f, 0, -16.3f), kFuelPointStand(16.5f, 0, -15.3f);

// A use place: a trigger volume in front of the machine with its prompt.
useInventoryObject& usePlace(const char* name, Vector3 at, const char* action,
                             useInventoryObject::useInventoryObjectType how) {
    // The volume is 2 m high and its centre is raised by 1 m, so it stands on the ground. The
    // prompt and the use component share one object; ItemsUseSetup relies on that to find the
    // socket's prompt.
    SceneObject& o = SceneObject::create(name);
    o.setLayer(kTriggerVolumeLayer);
    o.transform().setPosition(at + Vector3(0, 1, 0));
    o.addComponent<engine::BoxCollider>(Vector3(1.6f, 2, 2.4f)).setIsTrigger(true);
    auto& prompt = o.addComponent<deviceStringAction>();
    prompt.deviceName = name;
    prompt.deviceAction = action;
    prompt.showIcon = true;
    auto& place = o.addComponent<useInventoryObject>();
    place.useInventoryType = how;
    return place;
}

// Describes one needed item. Each use flag goes with the text set after it, and the item's name
// also serves as the entry's own name.
useInventoryObject::inventoryObjectNeededInfo need(const char* item, int amount,
                                                   const char* action) {
    useInventoryObject::inventoryObjectNeededInfo info;
    info.Name = item;
    info.useObjectNeededName = true;
    info.objectNeededName = item;
    info.amountNeeded = amount;
    info.useObjectAction = true;
    info.objectAction = action;
    return info;
}

// Presses the use key at the socket while it waits for batteries, and reports the area's
// places and the player's money and skill points as they change.
class ItemsUseDriver : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<useInventoryObject> socket, fuelPoint;
    engine::Ref<deviceStringAction> socketPrompt;

    void update() override {
        const float now = levelTime();
        if (now < kItemsUseStart || now > kItemsUseEnd) return;
        engine::InputSystem* input = engine::InputSystem::current();
        // A press is let go on the next frame that gets here. The pause before another press is
        // counted from this release, not from the press: released at 410.0, the key is not pressed
        // again until after 410.4.
        if (keyDown && input) {
            AreaDriver::hands().releaseKey(engine::KeyCode::E);
            keyDown = false;
            lastPress = now;
        }
        // The driver sits on the player, so the registry is looked up on its own object. Without
        // one, the wallet report is skipped and no device counts as selected, so no key is
        // pressed.
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        reportWallet(registry);
        if (socketPrompt && socketPrompt->getDeviceAction() != lastSocketPrompt) {
            lastSocketPrompt = socketPrompt->getDeviceAction();
            note("the socket's prompt reads \"" + lastSocketPrompt + "\"");
        }
        // One press per battery, a moment apart, while the socket is the selected device.
        usingDevicesSystem* devices = registry ? registry->getUsingDevicesSystem() : nullptr;
        SceneObject* selected = devices ? devices->getCurrentDeviceToUse() : nullptr;
        // The address comparison keeps the driver from pressing E for some other device the player
        // has selected, and the used check ends the presses once the socket is served.
        if (input && socket && !socket->isInventoryPlaceUsed() && selected &&
            selected == &socket->sceneObject() && now > lastPress + 0.4f && !keyDown) {
            note("press E at the Battery Socket");
            AreaDriver::hands().pressKey(engine::KeyCode::E);
            keyDown = true;
        }
    }

  private:
    bool keyDown = false;
    float lastPress = 0;
    // -1 means not read yet. The first reading is stored without a note, so a starting balance is
    // not reported as a change: -1 to 0 is silent, 0 to 25 writes "money 25".
    int money = -1, points = -1;
    std::string lastSocketPrompt;

    // Uses the journal without a null check, so it must be set before the first update, as
    // ItemsUseSetup does right after adding the driver.
    void note(const std::string& what) { journal->push_back(timeStamp() + "items: " + what); }
    void reportWallet(playerComponentsManager* registry) {
        if (!registry) return;
        if (currencySystem* wallet = registry->getCurrencySystem();
            wallet && wallet->currentMoneyAmount != money) {
            if (money >= 0) note("money " + std::to_string(wallet->currentMoneyAmount));
            money = wallet->currentMoneyAmount;
        }
        if (playerExperienceSystem* experience = registry->getPlayerExperienceSystem();
            experience && experience->getSkillPointsAmount() != points) {
            if (points >= 0)
                note("skill points " + std::to_string(experience->getSkillPointsAmount()));
            points = experience->getSkillPointsAmount();
        }
    }
};

// Adds the driver to the player on its first frame (the player is built after the areas).
class ItemsUseSetup : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<useInventoryObject> socket, fuelPoint;

    void update() override {
        SceneObject* player = SceneObject::findWithTag("Player");
        if (!player) return;
        auto& driver = player->addComponent<ItemsUseDriver>();
        driver.journal = journal;
        driver.socket = socket;
        driver.fuelPoint = fuelPoint;
        if (socket) driver.socketPrompt = socket->sceneObject().getComponent<deviceStringAction>();
        // Without this the next frame would add a second driver to the player, and each would
        // press the key and write its own notes.
        setEnabled(false);
    }
};

}  // namespace

void buildItemsUseArea(inventoryListManager& catalog, std::vector<std::string>& journal) {
    placeItemPickup(catalog, kBattery, 11.5f, 0.5f, -12, 2);
    // The last number counts cans, while the fuel point's need below is given in litres.
    placeItemPickup(catalog, kFuelCan, 13.5f, 0.5f, -13.5f, 2);
    // Taken, the book and the pouch are gone from the level's saves on.
    makePickupPersistent(placeSkillBook(16.5f, 0.5f, -12.5f, 1));
    makePickupPersistent(placeCoinPouch(18, 0.5f, -13.5f, 25));

    auto& socket = usePlace("Battery Socket", kSocket, "Insert battery",
                            useInventoryObject::useInventoryObjectType::button);
    socket.inventoryObjectNeededList = {need(kBattery, 2, "Insert battery")};
    socket.objectUsedMessage = "The floodlight is on";
    socket.disableObjectActionAfterUse = true;
    SceneObject& light =
        box("Floodlight", kSocket + Vector3(0, 2.6f, -0.4f), Vector3(0.6f, 0.3f, 0.3f));
    // Starts dark. The object is handed to the socket below, which is set to enable it when
    // activated.
    light.setActive(false);
    socket.enableObjectWhenActivate = true;
    socket.objectToEnable = &light;
    socket.unlockFunctionCall.addListener(
        [&journal] { journal.push_back(timeStamp() + "items: the floodlight switches on"); });

    auto& fuelPoint = usePlace("Generator Fuel Point", kFuelPoint, "Pour fuel",
                               useInventoryObject::useInventoryObjectType::automatic);
    // The driver has no key press for this place; walking up to it is the pilot's whole part.
    fuelPoint.inventoryObjectNeededList = {need(kFuelCan, kGeneratorLitres, "Pour fuel")};
    fuelPoint.objectUsedMessage = "The generator runs";
    fuelPoint.unlockFunctionCall.addListener([&journal] {
        journal.push_back(timeStamp() + "items: the generator's tank is full and it starts");
    });
    // Both machines stand with their front face at z -17.1, well south of the pilot's stand
    // points, so their solid boxes do not block his way.
    box("Generator", kFuelPoint + Vector3(0, 0.6f, -1.2f), Vector3(1.4f, 1.2f, 0.8f));
    box("Socket Post", kSocket + Vector3(0, 1.2f, -1.0f), Vector3(0.4f, 2.4f, 0.4f));

    auto& setup = SceneObject::create("Items Use Setup").addComponent<ItemsUseSetup>();
    setup.journal = &journal;
    setup.socket = &socket;
    setup.fuelPoint = &fuelPoint;
    journal.push_back(
        "Items use area built: batteries, fuel cans, skill book, coin pouch, battery socket, "
        "generator fuel point");
}

std::vector<DemoPilot::Step> itemsUseAreaSteps() {
    using S = DemoPilot;
    // Times rise down the list. The socket stop is due at t + 0.4 and the next walk not before t +
    // 4.5, that is 409.5, which leaves the driver room for its separate presses.
    const float t = kItemsUseStart;
    return {
        S::walkToStep(t, "walk to the west side of the items area", Vector3(11, 0, -3.5f), true),
        S::walkToStep(t + 0.1f, "walk south to the batteries", Vector3(11.5f, 0, -12), true),
        S::walkToStep(t + 0.2f, "walk to the fuel cans", Vector3(13.5f, 0, -13.5f), true),
        S::walkToStep(t + 0.3f, "walk up to the battery socket", kSocketStand, true),
        DemoPilot::Step{t + 0.4f, "stand at the socket", 0, 0, false, false},
        S::walkToStep(t + 4.5f, "walk to the skill book", Vector3(16.5f, 0, -12.5f), true),
        S::walkToStep(t + 4.6f, "walk to the coin pouch", Vector3(18, 0, -13.5f), true),
        S::walkToStep(t + 4.7f, "walk up to the generator's fuel point", kFuelPointStand, true),
        // East of the spike strip (x 13..15 at z -4.6) on the way back.
        S::walkToStep(t + 4.8f, "walk north along the east side", Vector3(17, 0, -6.5f), true),
        S::walkToStep(t + 4.9f, "walk back onto the open strip", Vector3(15.5f, 0, -3), true),
        DemoPilot::Step{kItemsUseEnd - 0.5f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
