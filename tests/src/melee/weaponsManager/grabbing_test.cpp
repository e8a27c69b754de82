// Grabbing and holding: reach and strength limits, a held body that a wall stops, the momentum a
// dropped body keeps, grab triggers of physical objects, and the melee weapons manager.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "tests/src/melee/meleeScene.h"

namespace {

class Grabbing : public MeleeScene {
  protected:
    void SetUp() override {
        makeHero();
        grab->ableToGrabTags = {"box"};
    }
    // A free 0.4 m crate of 5 kg at `position`, tagged grabbable.
    engine::Rigidbody& crate(engine::Vector3 position, const std::string& name = "Crate") {
        engine::SceneObject& c = object(name);
        c.setTag("box");
        c.transform().setPosition(position);
        c.addComponent<engine::BoxCollider>(engine::Vector3(0.4f, 0.4f, 0.4f));
        auto& body = c.addComponent<engine::Rigidbody>();
        body.setMass(5);
        return body;
    }
};

TEST_F(Grabbing, GrabReachIsTheAimRaysLength) {
    grab->maxDistanceGrab = 10;
    engine::Rigidbody& far = crate({0, 1.2f, 12}, "Far Crate");
    far.setUseGravity(false);
    step(1);
    EXPECT_FALSE(grab->grabObject());
    EXPECT_FALSE(grab->isGrabbedObject());
    far.setPosition({0, 1.2f, 6});
    step(1);
    EXPECT_TRUE(grab->grabObject());
    EXPECT_EQ(grab->objectHeld.get(), &far.sceneObject());
    auto* state = far.sceneObject().getComponent<grabbedObjectState>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getCurrentHolder(), hero);
}

TEST_F(Grabbing, ObjectsHeavierThanTheStrengthAreRefusedWithoutGrabEvents) {
    engine::Rigidbody& body = crate({0, 1.2f, 2});
    body.setUseGravity(false);
    auto& properties = body.sceneObject().addComponent<grabObjectProperties>();
    properties.objectWeight = 50;
    properties.useEventsOnGrabObject = true;
    int grabEvents = 0;
    properties.eventOnGrabObject.addListener([&] { ++grabEvents; });
    grab->useInfiniteStrength = false;
    grab->strengthAmount = 30;
    step(1);
    EXPECT_FALSE(grab->grabObject());
    EXPECT_EQ(grabEvents, 0);
    EXPECT_EQ(grab->lastGrabRefusal, "Crate is too heavy to grab");
    properties.objectWeight = 20;
    EXPECT_TRUE(grab->grabObject());
    EXPECT_EQ(grabEvents, 1);
}

TEST_F(Grabbing, AHeldObjectFloatsToItsHoldPointAndAWallStopsIt) {
    engine::Rigidbody& body = crate({0, 1.2f, 1});
    engine::SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 1.5f, 2.2f});
    wall.addComponent<engine::BoxCollider>(engine::Vector3(4, 3, 0.2f));
    step(1);
    ASSERT_TRUE(grab->grabObject());
    step(90);
    // Pulled toward (0, 1.2, 4) but held back by the wall's near face at z 2.1.
    EXPECT_LT(body.position().z, 2.1f - 0.15f);
    EXPECT_GT(body.position().z, 1.5f);
    EXPECT_NEAR(body.position().y, 1.2f, 0.1f);
    EXPECT_TRUE(grab->isGrabbedObject());

    // Without the wall it settles at the hold point, the hold distance of 3 m plus its own
    // scale x of 1 ahead of the eye, and stays up without gravity.
    engine::Object::destroy(&wall);
    step(90);
    EXPECT_NEAR(body.position().z, 4, 0.05f);
    EXPECT_NEAR(body.position().y, 1.2f, 0.05f);
    EXPECT_TRUE(grab->isGrabbedObject());
}

// The hold point is ahead by the hold distance plus the object's scale x and its extra grab
// distance; each grab starts again from the configured distance.
TEST_F(Grabbing, TheHoldPointAddsTheObjectsScaleAndItsExtraGrabDistance) {
    struct Case {
        float scale;
        float extra;
        float z;
    };
    for (const Case& c : {Case{1, 0, 4}, Case{2, 0, 5}, Case{1, 1.5f, 5.5f}}) {
        SCOPED_TRACE(c.scale + c.extra);
        engine::Rigidbody& body = crate({0, 1.2f, 2});
        body.sceneObject().transform().setLocalScale(engine::Vector3::one() * c.scale);
        auto& properties = body.sceneObject().addComponent<grabObjectProperties>();
        properties.useExtraGrabDistance = c.extra > 0;
        properties.extraGrabDistance = c.extra;
        grab->maxDistanceHeld = 10;
        step(1);
        ASSERT_TRUE(grab->grabThisObject(&body.sceneObject()));
        step(120);
        EXPECT_NEAR(body.position().z, c.z, 0.05f);
        EXPECT_FLOAT_EQ(grab->holdDistance, 3 + c.extra);
        grab->checkIfDropObject();
        engine::Object::destroy(&body.sceneObject());
        step(1);
    }
}

// The break-away distance is taken from the camera: a quick quarter turn leaves the object
// behind its hold point but within reach, so it is swung round, not dropped; an object held back
// farther than the limit from the eye slips out.
TEST_F(Grabbing, AQuickTurnKeepsTheObjectAndOnlyDistanceFromTheEyeDropsIt) {
    engine::Rigidbody& body = crate({0, 1.2f, 2});
    step(1);
    ASSERT_TRUE(grab->grabObject());
    step(90);
    ASSERT_NEAR(body.position().z, 4, 0.05f);
    hero->transform().rotate(engine::Vector3::up(), 90, engine::Space::World);
    step(1);
    EXPECT_TRUE(grab->isGrabbedObject());
    step(60);
    EXPECT_TRUE(grab->isGrabbedObject());
    EXPECT_NEAR(body.position().x, 4, 0.05f);
    EXPECT_NEAR(body.position().z, 0, 0.05f);

    // Pinned 6 m from the eye, it is let go.
    body.setIsKinematic(true);
    body.setPosition({6, 1.2f, 0});
    body.setIsKinematic(false);
    step(2);
    EXPECT_FALSE(grab->isGrabbedObject());
}

// The no-argument check drops a floating object too (its gravity comes back), and with nothing
// held it changes nothing.
TEST_F(Grabbing, TheDropCheckDropsWhateverIsHeld) {
    engine::Rigidbody& body = crate({0, 1.2f, 2});
    int drops = 0;
    grab->eventOnDropObject.addListener([&](engine::SceneObject*) { ++drops; });
    step(1);
    grab->checkIfDropObject();
    EXPECT_EQ(drops, 0);
    ASSERT_TRUE(grab->grabObject());
    step(30);
    grab->checkIfDropObject();
    EXPECT_FALSE(grab->isGrabbedObject());
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(body.useGravity());
    grab->checkIfDropObject();
    EXPECT_EQ(drops, 1);
}

TEST_F(Grabbing, ADroppedObjectKeepsItsMomentumAndFallsAgain) {
    engine::Rigidbody& body = crate({0, 1.2f, 3});
    step(1);
    ASSERT_TRUE(grab->grabObject());
    step(30);
    // The hero turns to his right and keeps turning: the held crate is swung sideways.
    for (int i = 0; i < 20; ++i) {
        hero->transform().rotate(engine::Vector3::up(), 3, engine::Space::World);
        step(1);
    }
    const engine::Vector3 swing = body.velocity();
    EXPECT_GT(swing.x, 1.0f);
    grab->dropObject();
    EXPECT_FALSE(grab->isGrabbedObject());
    step(1);
    // Outside a zero-gravity room the grabbed state goes with the drop.
    EXPECT_EQ(body.sceneObject().getComponent<grabbedObjectState>(), nullptr);
    EXPECT_NEAR(body.velocity().x, swing.x, 0.1f);
    EXPECT_LT(body.velocity().y, 0);  // gravity is back
    step(60);
    EXPECT_LT(body.position().y, 1.0f);
}

TEST_F(Grabbing, GrabTriggersOfPhysicalObjectsOfferThemAndTheClosestIsTaken) {
    hero->getComponent<engine::Rigidbody>()->setIsKinematic(true);
    const auto physicalCrate = [&](const std::string& name,
                                   engine::Vector3 at) -> engine::SceneObject& {
        engine::Rigidbody& body = crate(at, name);
        body.setUseGravity(false);
        engine::SceneObject& zone = object(name + " Grab Zone", &body.transform());
        zone.addComponent<engine::BoxCollider>(engine::Vector3(3, 3, 3)).setIsTrigger(true);
        body.sceneObject().addComponent<grabPhysicalObjectSystem>();
        return body.sceneObject();
    };
    // Grab zones on children report to the body's object.
    engine::SceneObject& near = physicalCrate("Near Box", {0.5f, 0.5f, 0.8f});
    engine::SceneObject& farther = physicalCrate("Farther Box", {-0.5f, 0.5f, 1.2f});
    step(3);
    EXPECT_EQ(grab->physicalObjectToGrabFoundList.size(), 2u);
    ASSERT_TRUE(grab->grabObject());
    EXPECT_EQ(grab->objectHeld.get(), &near);
    EXPECT_TRUE(grab->carryingPhysicalObject);
    (void)farther;
}

TEST_F(Grabbing, TheManagerDrawsAndKeepsWeaponsFromTemplates) {
    auto& manager = hero->addComponent<meleeWeaponsGrabbedManager>();
    auto& sword = makeSword({attack("Regular", 10, 0.5f, 0.1f, 0.3f)});
    engine::SceneObject& templ = sword.sceneObject();
    templ.setActive(false);
    manager.meleeWeaponPrefabInfoList.push_back({"Sword", &templ, 0});
    runner->mainMeleeWeaponsGrabbedManager = &manager;
    step(1);
    EXPECT_FALSE(manager.addWeaponToListByName("Axe"));
    bool warned = false;
    for (const engine::LogEntry& e : log.entries())
        warned |= e.message ==
                  "WARNING: melee weapon prefab with the name Axe not found, make sure to "
                  "configure a weapon with that info.";
    EXPECT_TRUE(warned);

    ASSERT_TRUE(manager.addWeaponToListByName("Sword"));
    engine::SceneObject* copy = manager.meleeWeaponGrabbedInfoList[0].weaponStored.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().position(), engine::Vector3(0, 1000, 0));

    runner->drawOrKeepMeleeWeapon();
    EXPECT_TRUE(runner->carryingObject);
    EXPECT_EQ(runner->getCurrentMeleeWeaponName(), "Sword");
    EXPECT_EQ(grab->objectHeld.get(), copy);
    runner->drawOrKeepMeleeWeapon();
    EXPECT_FALSE(runner->carryingObject);
    EXPECT_FALSE(copy->activeSelf());

    // A carried weapon whose object was destroyed is made again on the next draw.
    engine::Object::destroy(copy);
    step(1);
    EXPECT_TRUE(manager.drawCurrentWeapon());
    EXPECT_NE(grab->objectHeld.get(), nullptr);
}

}  // namespace
