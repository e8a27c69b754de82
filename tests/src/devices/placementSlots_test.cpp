// Placement slots: a named object taken and glided into the anchor with the placed list fired, the
// same object refused for a moment after it left, a slot waiting for the exact count of others,
// grabbing out (at once or past a distance), throwing out, and the plain area check.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/devices/puzzles/checkObjectOnTrigger.h"
#include "src/devices/puzzles/objectToPlaceSystem.h"
#include "src/devices/puzzles/putObjectSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// The slot's events are bound to a component and one of its member functions, so the tests need a
// behaviour in the scene to receive them. It writes into the fixture's vector, and calls must be
// set before either event fires because both methods dereference it unchecked.
class slotEvents : public engine::Behaviour {
  public:
    std::vector<std::string>* calls = nullptr;
    void placed() { calls->push_back("placed"); }
    void removed() { calls->push_back("removed"); }
};

// GoogleTest builds a new fixture for each test, so calls starts empty, and comparing it whole
// checks the order and the number of events at once.
class PlacementSlots : public testing_support::SceneFixture {
  protected:
    putObjectSystem* slot = nullptr;
    engine::Transform* anchor = nullptr;
    std::vector<std::string> calls;

    // Puts the trigger box and the anchor at the same point, (0, 1, 10). Tests set their extra
    // slot options after this call and before they offer a part through checkTriggerInfo.
    void build() {
        SceneObject& o = object("Fuse Slot");
        o.transform().setPosition(Vector3(0, 1, 10));
        o.addComponent<engine::BoxCollider>(Vector3(1, 1, 1)).setIsTrigger(true);
        anchor = &object("Fuse Anchor", &o.transform()).transform();
        anchor->setPosition(Vector3(0, 1, 10));
        slot = &o.addComponent<putObjectSystem>();
        slot->objectNameToPlace = "Fuse";
        slot->placeToPutObject = anchor;
        slot->placeObjectPositionSpeed = 2;
        auto& events = o.addComponent<slotEvents>();
        events.calls = &calls;
        slot->objectPlacedEvent.addPersistentListener(events, &slotEvents::placed);
        slot->objectRemovedEvent.addPersistentListener(events, &slotEvents::removed);
        step();
    }
    // The scene name and partName are separate because the slot matches objectName on the
    // component: "Spare Fuse" is accepted as a "Fuse". Gravity is off so that a part which is
    // waiting or refused stays where the test put it while frames run.
    SceneObject& part(const char* name, const char* partName, Vector3 at) {
        SceneObject& p = object(name);
        p.transform().setPosition(at);
        p.addComponent<engine::BoxCollider>(Vector3(0.2f, 0.2f, 0.2f));
        p.addComponent<engine::Rigidbody>().setUseGravity(false);
        p.addComponent<objectToPlaceSystem>().objectName = partName;
        return p;
    }
    // Moved far from the slot, away from its trigger.
    SceneObject& loose(const char* name, const char* partName) {
        // About 11.2 units from the slot's centre, whose box reaches only 0.5 along each axis, so
        // the explicit checkTriggerInfo calls alone bring the part in.
        return part(name, partName, Vector3(5, 1, 0));
    }
};

TEST_F(PlacementSlots, ANamedObjectGlidesIntoTheAnchorAndFiresThePlacedList) {
    build();
    SceneObject& wrong = loose("Battery", "Battery");
    slot->checkTriggerInfo(true, &wrong);
    EXPECT_FALSE(slot->objectInsideTrigger);

    SceneObject& fuse = loose("Fuse", "Fuse");
    slot->checkTriggerInfo(true, &fuse);
    // Placement takes effect inside the call: the flag, the kinematic body, the parent and the
    // event are all checked before a frame runs. Only the glide needs time, here 120 frames or 2
    // s.
    EXPECT_TRUE(slot->objectPlaced);
    EXPECT_TRUE(fuse.getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(fuse.transform().parent(), anchor);
    EXPECT_EQ(calls, std::vector<std::string>{"placed"});
    EXPECT_TRUE(fuse.getComponent<objectToPlaceSystem>()->objectPlaced);
    step(120);
    EXPECT_TRUE(slot->objectAdjustedToPlacePosition);
    EXPECT_NEAR(Vector3::distance(fuse.transform().position(), anchor->position()), 0, 0.011f);

    // Grabbing it takes it out of the slot.
    fuse.getComponent<objectToPlaceSystem>()->setObjectInGrabbedState(true);
    // No step is needed, since without the distance limit the grab itself empties the slot.
    EXPECT_FALSE(slot->objectPlaced);
    EXPECT_EQ(fuse.transform().parent(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"placed", "removed"}));
}

TEST_F(PlacementSlots, TheSameObjectComingBackTooSoonIsRefusedAnotherIsTaken) {
    build();
    slot->usePositionLimit = true;  // held at the door until close enough
    slot->maxPositionDistance = 0.3f;
    // The part is 1 unit from the anchor, beyond the 0.3 limit, so the slot takes it as inside but
    // does not place it.
    SceneObject& fuse = part("Fuse", "Fuse", Vector3(0, 1, 11));
    slot->checkTriggerInfo(true, &fuse);
    EXPECT_TRUE(slot->objectInsideTrigger);
    EXPECT_FALSE(slot->objectPlaced);
    slot->checkTriggerInfo(false, &fuse);
    // The log texts are matched literally, odd wording included, so changing a message in the slot
    // breaks this test.
    EXPECT_TRUE(log.contains("updating last time"));
    step(10);
    slot->checkTriggerInfo(true, &fuse);
    EXPECT_TRUE(log.contains("same object to soon, pausing"));
    EXPECT_FALSE(slot->objectInsideTrigger);

    // The refusal is tied to the object and not to its name: this other "Fuse" is accepted in the
    // same frame, and at 0.1 from the anchor it is within the limit.
    SceneObject& spare = part("Spare Fuse", "Fuse", Vector3(0, 1, 10.1f));
    slot->checkTriggerInfo(true, &spare);
    step();
    EXPECT_TRUE(slot->objectPlaced);
    EXPECT_EQ(slot->currentObjectPlaced.get(), &spare);
}

TEST_F(PlacementSlots, ASlotWaitsForExactlyTheCountOfOthersPlaced) {
    build();
    slot->needsOtherObjectPlacedBefore = true;
    slot->numberOfObjectsToPlaceBefore = 2;
    SceneObject& fuse = loose("Fuse", "Fuse");
    slot->increaseNumberObjectsPlaced();
    // The fuse is offered once, at a count of 1. The slot keeps it and compares the count again on
    // later frames, so reaching 2 places it without a new trigger call.
    slot->checkTriggerInfo(true, &fuse);
    step();
    EXPECT_FALSE(slot->objectPlaced);
    slot->increaseNumberObjectsPlaced();
    slot->increaseNumberObjectsPlaced();
    step();
    EXPECT_FALSE(slot->objectPlaced);  // 3 is not 2
    slot->decreaseNumberObjectsPlaced();
    step();
    EXPECT_TRUE(slot->objectPlaced);
    // Six decreases against three increases in all: the count stops at zero and does not go
    // negative.
    for (int i = 0; i < 5; ++i) slot->decreaseNumberObjectsPlaced();
    EXPECT_EQ(slot->currentNumberObjectsPlaced, 0);
}

TEST_F(PlacementSlots, AShortPullPutsItBackQuietlyALongOneRemovesIt) {
    build();
    slot->useLimitToCheckIfObjectRemoved = true;
    slot->minDistanceToRemoveObject = 0.5f;
    SceneObject& fuse = loose("Fuse", "Fuse");
    slot->checkTriggerInfo(true, &fuse);
    step(120);
    auto* component = fuse.getComponent<objectToPlaceSystem>();
    component->setObjectInGrabbedState(true);
    // 0.3 is under the 0.5 limit, so the part still counts as placed while held, and letting go
    // sends it gliding back without a second "placed".
    fuse.transform().setPosition(anchor->position() + Vector3(0.3f, 0, 0));
    component->setObjectInGrabbedState(false);  // let go near the slot
    step(120);
    EXPECT_TRUE(slot->objectPlaced);
    EXPECT_NEAR(Vector3::distance(fuse.transform().position(), anchor->position()), 0, 0.011f);
    EXPECT_EQ(calls, std::vector<std::string>{"placed"});

    component->setObjectInGrabbedState(true);
    fuse.transform().setPosition(anchor->position() + Vector3(0.6f, 0, 0));
    // The part is moved after the grab call, so the 0.6 distance is only noticed when a frame
    // runs, with the part still held.
    step();
    EXPECT_FALSE(slot->objectPlaced);
    EXPECT_EQ(calls, (std::vector<std::string>{"placed", "removed"}));
}

TEST_F(PlacementSlots, ThrowingOutGivesTheObjectBackItsBodyAndAPush) {
    build();
    SceneObject& fuse = loose("Fuse", "Fuse");
    fuse.getComponent<objectToPlaceSystem>()->objectCanCallPlacedEvent = false;
    slot->checkTriggerInfo(true, &fuse);
    EXPECT_TRUE(calls.empty());  // placed silently
    step(120);
    slot->dropCurrentObjectPlaced(true);
    // The flag on the part silences only the placed event; the removed one still fires.
    EXPECT_EQ(calls, std::vector<std::string>{"removed"});
    EXPECT_FALSE(fuse.getComponent<engine::Rigidbody>()->isKinematic());
    step(3);
    EXPECT_NEAR(fuse.getComponent<engine::Rigidbody>()->velocity().z, 10, 1e-3f);
}

TEST_F(PlacementSlots, TheAreaCheckListsEachObjectOnce) {
    auto& area = object("Area").addComponent<checkObjectOnTrigger>();
    area.objectNameToPlace = "Fuse";
    area.useEventOnObjectPlaced = true;
    area.useEventOnObjectRemoved = true;
    auto& events = object("Events").addComponent<slotEvents>();
    events.calls = &calls;
    area.objectPlacedEvent.addPersistentListener(events, &slotEvents::placed);
    area.objectRemovedEvent.addPersistentListener(events, &slotEvents::removed);
    SceneObject& fuse = loose("Fuse", "Fuse");
    SceneObject& other = loose("Spare", "Fuse");
    area.checkObjectOnTriggerEnter(&fuse);
    area.checkObjectOnTriggerEnter(&fuse);
    // It carries the wanted name but never entered, so its exit fires nothing and the area stays
    // occupied by the first fuse.
    area.checkObjectOnTriggerExit(&other);  // never listed
    EXPECT_EQ(calls, std::vector<std::string>{"placed"});
    EXPECT_TRUE(area.anyObjectPlaced);
    area.checkObjectOnTriggerExit(&fuse);
    EXPECT_EQ(calls, (std::vector<std::string>{"placed", "removed"}));
    EXPECT_FALSE(area.anyObjectPlaced);
}

}  // namespace
