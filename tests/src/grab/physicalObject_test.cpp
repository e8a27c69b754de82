// The grabbable physical object: who is offered it, the tags of its active and inactive states,
// the bodies' masses and layers while carried, and its scale.
#include <gtest/gtest.h>

#include "engine/physics/layerMask.h"
#include "engine/physics/sphereCollider.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "tests/src/grab/grabScene.h"

namespace {

// Places a hero and a crate that carries the grabbable component, then checks how the object and
// the hero's grab component act on each other. From the object's side, setCurrentPlayer enters it
// in the hero's list of found objects and disabling it takes it out again. From the hero's side,
// grabThisObject and checkIfDropObject change the body's mass and layer and raise the object's
// events. The tests that carry the crate let frames pass between grab and drop.
class PhysicalObject : public GrabScene {
  protected:
    grabPhysicalObjectSystem* physical = nullptr;
    engine::Rigidbody* body = nullptr;

    void SetUp() override {
        makeHero();
        body = &crate({0, 0.2f, 1});
        physical = &body->sceneObject().addComponent<grabPhysicalObjectSystem>();
        physical->IKSystemEnabled = false;
    }
};

// layerForUsers is a bit mask tested against the hero's layer. With the hero on layer 3, the mask
// 1 << 0 has bit 3 clear and the offer is refused, while 1 << 3 lets it through.
TEST_F(PhysicalObject, ACharacterOutsideTheUserLayersIsNeverOffered) {
    hero->setLayer(3);
    physical->layerForUsers = 1 << 0;
    physical->setCurrentPlayer(hero);
    EXPECT_TRUE(grab->physicalObjectToGrabFoundList.empty());
    physical->layerForUsers = 1 << 3;
    physical->setCurrentPlayer(hero);
    EXPECT_TRUE(grab->objectInphysicalObjectToGrabFoundList(&body->sceneObject()));
    EXPECT_EQ(physical->currentUser.get(), hero);
    physical->disableGrabPhysicalObject();
    EXPECT_FALSE(grab->objectInphysicalObjectToGrabFoundList(&body->sceneObject()));
    EXPECT_FALSE(physical->isGrabObjectPhysicallyEnabled());
}

// The test sets neither tag on the component, so the tags read back are its own fallbacks.
TEST_F(PhysicalObject, EmptyStateTagsMeanBoxAndUntagged) {
    physical->setActiveOrInactiveObjectState(false);
    EXPECT_EQ(body->sceneObject().tag(), "Untagged");
    physical->setActiveOrInactiveObjectState(true);
    EXPECT_EQ(body->sceneObject().tag(), "box");
}

TEST_F(PhysicalObject, TheBodiesGetTheMassesOfTheFirstGrabBack) {
    physical->setRigidbodyMassValue = true;
    physical->rigidbodyMassValue = 1;
    // A known starting layer, so that the 0 read after the drop can be told from the layer worn
    // while carried.
    body->sceneObject().setLayer(0);
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&body->sceneObject()));
    EXPECT_FLOAT_EQ(body->mass(), 1);
    EXPECT_EQ(body->sceneObject().layer(), engine::LayerMask::nameToLayer("Ignore Raycast"));
    step(20);
    grab->checkIfDropObject();
    EXPECT_FLOAT_EQ(body->mass(), 5);
    EXPECT_EQ(body->sceneObject().layer(), 0);
    // A later mass change is not collected again: the next drop restores the first grab's.
    body->setMass(9);
    step(40);
    ASSERT_TRUE(grab->grabThisObject(&body->sceneObject()));
    step(20);
    grab->checkIfDropObject();
    EXPECT_FLOAT_EQ(body->mass(), 5);
}

TEST_F(PhysicalObject, TheOriginalScaleComesBackOnlyOnceOneWasStored) {
    body->transform().setLocalScale({2, 2, 2});
    physical->setOriginalScale();
    EXPECT_EQ(body->transform().localScale(), engine::Vector3(2, 2, 2));
    // The scale of 2 is stored as the custom one replaces it, which gives the next
    // setOriginalScale something to return to; the earlier call had nothing stored and left the
    // scale alone.
    physical->setCustomScale({1, 1, 1});
    physical->setOriginalScale();
    EXPECT_EQ(body->transform().localScale(), engine::Vector3(2, 2, 2));
}

TEST_F(PhysicalObject, TheGrabAndDropEventsAndPosesAreRecorded) {
    physical->useEventsOnGrabDrop = true;
    // Both listeners append to one string, so a single comparison proves that each ran once and
    // that the grab came first.
    std::string order;
    physical->eventOnGrab.addListener([&] { order += "grab "; });
    physical->eventOnDrop.addListener([&] { order += "drop"; });
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&body->sceneObject()));
    EXPECT_EQ(physical->getLastPositionBeforeGrabbed(), engine::Vector3(0, 0.2f, 1));
    EXPECT_TRUE(physical->isObjectGrabbed());
    step(20);
    grab->checkIfDropObject();
    EXPECT_EQ(order, "grab drop");
    EXPECT_FALSE(physical->isObjectGrabbed());
}

}  // namespace
