// Places in the world that take inventory objects: a socket that needs batteries, a lock that
// needs a key. The player's inventory uses its objects there, each use counts, and the place is
// solved once everything is delivered.
#include "engine/physics/boxCollider.h"
#include "src/devices/deviceStringAction.h"
#include "src/items/inventory/useInventoryObject.h"
#include "tests/src/items/itemsScene.h"

namespace {

using mode = useInventoryObject::useInventoryObjectType;

// The fixture gives a test one hero with six slots and a count of solved places. A test builds
// places with place(), runs a frame, gives the hero items, calls enter() and then uses the
// selected object. The places stand away from the hero, so walking into them is replaced by a
// direct call and the moment of entry is exact.
class UsePlaces : public ItemsScene {
  protected:
    itemsCharacter hero;
    // Counts unlocks over the places made by place(), so a test with two places or several cycles
    // reads a running total. It is a member because the listener runs long after place() has
    // returned.
    int unlocks = 0;

    void SetUp() override {
        buildCatalog();
        hero = character(6, 10);
        hero.inventory->nonNeededAmountAvaliable = "Not enough";
        // This text is only the end of a sentence: the inventory puts the object's name before it,
        // giving "Door Key is not needed here". The other two messages are shown as they stand.
        hero.inventory->unableToUseObjectMessage = "is not needed here";
        hero.inventory->cantUseThisObjectHereMessage = "You can't use this object here";
    }

    // A place far from the hero (it is entered by hand) with its prompt and one entry per need.
    useInventoryObject& place(const std::string& name, mode how,
                              std::vector<std::pair<std::string, int>> needs) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(engine::Vector3(30, 0, 0));
        o.addComponent<engine::BoxCollider>(engine::Vector3(2, 2, 2)).setIsTrigger(true);
        o.addComponent<deviceStringAction>().deviceAction = "Examine";
        auto& p = o.addComponent<useInventoryObject>();
        p.useInventoryType = how;
        // Each pair becomes its own entry, even when an item name repeats. The twin lock relies on
        // this: its two door key pairs must not merge into one entry needing two keys.
        for (const auto& [item, amount] : needs) {
            useInventoryObject::inventoryObjectNeededInfo need;
            need.useObjectNeededName = true;
            need.objectNeededName = item;
            need.amountNeeded = amount;
            need.useObjectAction = true;
            // While the entry is open the prompt shows this text with the units still missing,
            // such as "Insert Battery x 3". Once the place is solved the prompt goes back to
            // "Examine".
            need.objectAction = "Insert " + item;
            p.inventoryObjectNeededList.push_back(need);
        }
        p.unlockFunctionCall.addListener([this] { ++unlocks; });
        return p;
    }

    // Hands the hero's collider straight to the trigger callback, so the place reacts at once,
    // without a physics step. The hero must have a collider, since the result is dereferenced
    // unchecked.
    void enter(useInventoryObject& p) { p.onTriggerEnter(*hero.object->getComponent<Collider>()); }
    std::string prompt(useInventoryObject& p) {
        return p.sceneObject().getComponent<deviceStringAction>()->getDeviceAction();
    }
    // Gives -1, not 0, when the inventory holds none of the item, which is why a spent item is
    // expected as -1.
    int held(const char* item) { return hero.inventory->getInventoryObjectAmountByName(item); }
};

// The socket needs 3 and the hero has 2, so the delivery is split: two uses bring the prompt from
// 3 to 1, a third is refused, and one more battery completes it.
TEST_F(UsePlaces, aButtonSocketTakesBatteriesOneByOneAndSolvesWithTheLast) {
    useInventoryObject& socket = place("Socket", mode::button, {{content::kBattery, 3}});
    socket.objectUsedMessage = "The socket hums";
    step(1);
    EXPECT_EQ(socket.sceneObject().tag(), "device");
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 2);
    enter(socket);
    EXPECT_EQ(prompt(socket), "Insert Battery x 3");
    // Entering a button place already selects the needed object, so activateDevice() can follow
    // directly. The menu places below need an explicit selection first.
    EXPECT_EQ(hero.inventory->getCurrentInventoryObjectInfo().Name, content::kBattery);

    socket.activateDevice();
    EXPECT_EQ(socket.inventoryObjectNeededList[0].amountOfObjectsUsed, 1);
    EXPECT_EQ(prompt(socket), "Insert Battery x 2");
    socket.activateDevice();
    EXPECT_EQ(prompt(socket), "Insert Battery x 1");
    EXPECT_EQ(held(content::kBattery), -1);
    EXPECT_EQ(unlocks, 0);
    // Nothing left to insert: refused, nothing counted.
    socket.activateDevice();
    // The two delivered units stay counted through the refusal, so a later visit starts from 2 and
    // needs only one more.
    EXPECT_EQ(socket.numberOfObjectsUsed, 2);

    // A third battery found later solves the socket.
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    // The hero enters a second time without having left. The place accepts that and keeps its
    // count, so the next use makes 2 + 1 = 3.
    enter(socket);
    socket.activateDevice();
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(socket.isInventoryPlaceUsed());
    EXPECT_EQ(prompt(socket), "Examine");
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "The socket hums");
    // Solving the place makes the inventory let go of it, with no exit from the trigger.
    EXPECT_EQ(hero.inventory->currentUseInventoryObject.get(), nullptr);
    // Solved for good: a new battery is not taken.
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    enter(socket);
    socket.activateDevice();
    EXPECT_EQ(held(content::kBattery), 1);
    EXPECT_EQ(unlocks, 1);
}

TEST_F(UsePlaces, anAutomaticPlaceTakesWhatItNeedsAndOneUseCountsForEveryMatchingEntry) {
    useInventoryObject& lock =
        place("Twin Lock", mode::automatic, {{content::kDoorKey, 1}, {content::kDoorKey, 1}});
    step(1);
    hero.inventory->tryToPickUpObjectByName(content::kDoorKey, 1);
    // In automatic mode entering is the whole use: nothing is selected and no device is activated.
    enter(lock);
    EXPECT_EQ(held(content::kDoorKey), -1);
    EXPECT_TRUE(lock.inventoryObjectNeededList[0].objectUsed);
    EXPECT_TRUE(lock.inventoryObjectNeededList[1].objectUsed);
    // Two entries are completed by one key, yet the place is solved once, so the event fires once
    // and not per entry.
    EXPECT_EQ(unlocks, 1);
}

// A designer binds what a solved place does as scene data: that binding fires with no callback
// added at run time.
TEST_F(UsePlaces, anUnlockBoundAsSceneDataFiresWhenThePlaceIsSolved) {
    useInventoryObject& lock = place("Bound Lock", mode::automatic, {{content::kDoorKey, 1}});
    // Takes off the counter that place() added, leaving the bound call alone on the event. From
    // here the door's text, not `unlocks`, shows that the event fired.
    lock.unlockFunctionCall.removeAllListeners();
    auto& door = object("Bound Door").addComponent<deviceStringAction>();
    door.deviceAction = "Locked";
    lock.unlockFunctionCall.addPersistentListener(door, &deviceStringAction::setDeviceAction,
                                                  std::string("Open"));
    step(1);
    hero.inventory->tryToPickUpObjectByName(content::kDoorKey, 1);
    enter(lock);
    EXPECT_TRUE(lock.isInventoryPlaceUsed());
    EXPECT_EQ(door.getDeviceAction(), "Open");
}

// The hero holds 10, asks to use 5 and the socket needs 3. It takes 3, so 7 remain and the 2 extra
// units asked for are not charged.
TEST_F(UsePlaces, theAmountHandedIsWhatThePlaceNeedsAndTooFewUnitsAreRefused) {
    useInventoryObject& socket = place("Socket", mode::menu, {{content::kBattery, 3}});
    step(1);
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 10);
    enter(socket);
    // With no prefab given, the object is selected by its name alone.
    hero.inventory->setCurrenObjectByPrefab(nullptr, content::kBattery);
    hero.inventory->numberOfObjectsToUse = 5;
    hero.inventory->useCurrentObject();
    EXPECT_EQ(socket.numberOfObjectsUsed, 3);
    EXPECT_EQ(held(content::kBattery), 7);
    EXPECT_EQ(unlocks, 1);

    // A place needing 3 with only 2 held, when it must receive exactly what it needs.
    useInventoryObject& second = place("Second Socket", mode::menu, {{content::kBattery, 3}});
    step(1);
    // Leaves 7 - 5 = 2 batteries, one short of what the second socket needs.
    hero.inventory->removeObjectAmountFromInventoryByName(content::kBattery, 5);
    // With this set, a short delivery is refused as a whole. Both batteries stay and the socket's
    // count remains 0, unlike the button socket, which took its batteries in parts.
    hero.inventory->useOnlyWhenNeededAmountToUseObject = true;
    enter(second);
    hero.inventory->setCurrenObjectByPrefab(nullptr, content::kBattery);
    hero.inventory->useCurrentObject();
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Not enough");
    EXPECT_EQ(second.numberOfObjectsUsed, 0);
    EXPECT_EQ(held(content::kBattery), 2);
    // A refused use in menu mode also clears the selection, so another try has to select the
    // object again.
    EXPECT_EQ(hero.inventory->getCurrentInventoryObjectInfo().inventoryGameObject.get(), nullptr);
}

TEST_F(UsePlaces, refusalsNameTheObjectOrThePlace) {
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 1);
    hero.inventory->tryToPickUpObjectByName(content::kDoorKey, 1);
    step(1);
    // The key is not a behaviour item: without a place it cannot be used.
    hero.inventory->setCurrenObjectByPrefab(nullptr, content::kDoorKey);
    hero.inventory->useCurrentObject();
    // With no place entered the general message is shown, without the object's name. The same key
    // refused at a socket gives the message that starts with its name.
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "You can't use this object here");

    useInventoryObject& socket = place("Socket", mode::menu, {{content::kBattery, 1}});
    step(1);
    enter(socket);
    hero.inventory->setCurrenObjectByPrefab(nullptr, content::kDoorKey);
    hero.inventory->useCurrentObject();
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Door Key is not needed here");
    EXPECT_EQ(held(content::kDoorKey), 1);

    // Leaving releases the player: the inventory forgets the place.
    socket.onTriggerExit(*hero.object->getComponent<Collider>());
    EXPECT_EQ(hero.inventory->currentUseInventoryObject.get(), nullptr);
}

TEST_F(UsePlaces, aReusablePlaceSolvesEveryCycleAndKeepsItsPlacedCopies) {
    useInventoryObject& shrine = place("Shrine", mode::automatic, {{content::kBattery, 1}});
    shrine.canBeReUsed = true;
    engine::SceneObject& spot = object("Spot");
    spot.transform().setPosition(engine::Vector3(30, 1, 0));
    useInventoryObject::inventoryElementNeededInfo element;
    element.instantiateObject = true;
    element.placeForObject = &spot.transform();
    auto& need = shrine.inventoryObjectNeededList[0];
    need.objectNeeded = catalog->getInventoryMeshByName(content::kBattery);
    // The entry stores a copy of `element`, so its later state has to be read from the place's
    // list; the local variable does not change. The element's fields must be filled before this
    // line.
    need.inventoryObjectNeededList = {element};
    step(1);
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    enter(shrine);
    EXPECT_EQ(unlocks, 1);
    engine::SceneObject* placed = engine::SceneObject::find("Battery Mesh (Clone)");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().position(), engine::Vector3(30, 1, 0));
    // A reusable place resets its count and its entry as soon as it is solved, so the next battery
    // starts a full cycle without any call to reset it.
    EXPECT_EQ(shrine.numberOfObjectsUsed, 0);
    EXPECT_FALSE(shrine.inventoryObjectNeededList[0].objectUsed);
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    enter(shrine);
    EXPECT_EQ(unlocks, 2);
    EXPECT_EQ(held(content::kBattery), -1);
    // The element is done for good: the second cycle places no second copy.
    EXPECT_TRUE(shrine.inventoryObjectNeededList[0].inventoryObjectNeededList[0].objectActivated);
}

TEST_F(UsePlaces, onlyTheSideInventoryKeepsItsSelectedObjectAfterAUse) {
    for (mode how : {mode::menu, mode::inventoryOnSide}) {
        // The socket needs two and one is used, so it is still unsolved when the selection is
        // checked. What differs between the rounds is therefore the mode, not the release that
        // follows solving.
        useInventoryObject& socket = place("Socket", how, {{content::kBattery, 2}});
        step(1);
        hero.inventory->tryToPickUpObjectByName(content::kBattery, 2);
        enter(socket);
        hero.inventory->setCurrenObjectByPrefab(nullptr, content::kBattery);
        hero.inventory->useCurrentObject();
        EXPECT_EQ(socket.numberOfObjectsUsed, 1);
        const inventoryInfo& selected = hero.inventory->getCurrentInventoryObjectInfo();
        if (how == mode::inventoryOnSide)
            EXPECT_EQ(selected.Name, content::kBattery);
        else
            EXPECT_EQ(selected.inventoryGameObject.get(), nullptr);
        // The hero is shared by both rounds. Removing the unused battery and destroying the socket
        // lets the second round start again with two batteries and one place.
        hero.inventory->removeAllObjectAmountFromInventoryByName(content::kBattery);
        engine::Object::destroy(&socket.sceneObject());
        step(1);
    }
}

}  // namespace
