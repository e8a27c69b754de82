#include <gmock/gmock.h>

#include "engine/physics/layerMask.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/physicsWorldState.h"
#include "tests/engine/physics/physicsFixture.h"

namespace physics_test {

class ContactsTest : public PhysicsFixture {
  protected:
    std::vector<std::string> calls;
    // A static trigger zone with a listener, and a kinematic box that can move through it.
    SceneObject& zone() {
        SceneObject& z = staticBox("zone", Vector3::zero(), Vector3(2, 2, 2));
        z.getComponent<BoxCollider>()->setIsTrigger(true);
        z.addComponent<ContactLog>(&calls, "zone");
        return z;
    }
    Rigidbody& mover(Vector3 at) {
        SceneObject& m = staticBox("mover", at, Vector3(0.5f, 0.5f, 0.5f));
        m.addComponent<ContactLog>(&calls, "mover");
        Rigidbody& rb = m.addComponent<Rigidbody>();
        rb.setIsKinematic(true);
        return rb;
    }
};

TEST_F(ContactsTest, TriggerEnterStayExitWithAKinematicBody) {
    zone();
    Rigidbody& rb = mover(Vector3(5, 0, 0));
    physicsSteps(1);
    EXPECT_TRUE(calls.empty());
    rb.transform().setPosition(Vector3(0, 0, 0));
    physicsSteps(2);
    rb.transform().setPosition(Vector3(5, 0, 0));
    physicsSteps(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"zone:triggerEnter:mover", "mover:triggerEnter:zone",
                                        "zone:triggerStay:mover", "mover:triggerStay:zone",
                                        "zone:triggerExit:mover", "mover:triggerExit:zone"}));
}

TEST_F(ContactsTest, DeactivatingOrDisablingInsideReportsNoExitAndReEnablingEntersAgain) {
    SceneObject& z = zone();
    Rigidbody& rb = mover(Vector3::zero());
    physicsSteps(1);
    calls.clear();
    rb.sceneObject().setActive(false);
    physicsSteps(2);
    EXPECT_TRUE(calls.empty());
    rb.sceneObject().setActive(true);
    physicsSteps(1);
    EXPECT_THAT(calls, ::testing::UnorderedElementsAre("zone:triggerEnter:mover",
                                                       "mover:triggerEnter:zone"));
    calls.clear();
    // The trigger switched off and on reports what is inside as new.
    z.getComponent<BoxCollider>()->setEnabled(false);
    physicsSteps(1);
    EXPECT_TRUE(calls.empty());
    z.getComponent<BoxCollider>()->setEnabled(true);
    physicsSteps(1);
    EXPECT_THAT(calls, ::testing::UnorderedElementsAre("zone:triggerEnter:mover",
                                                       "mover:triggerEnter:zone"));
    calls.clear();
    // Also when it is switched off and on between two steps.
    z.getComponent<BoxCollider>()->setEnabled(false);
    z.getComponent<BoxCollider>()->setEnabled(true);
    physicsSteps(1);
    EXPECT_THAT(calls, ::testing::UnorderedElementsAre("zone:triggerEnter:mover",
                                                       "mover:triggerEnter:zone"));
}

TEST_F(ContactsTest, ATriggerPairNeedsABodyAndDisabledBehavioursStillHear) {
    zone().getComponent<ContactLog>()->setEnabled(false);
    staticBox("static", Vector3::zero(), Vector3::one()).addComponent<ContactLog>(&calls, "static");
    physicsSteps(2);
    EXPECT_TRUE(calls.empty());
    mover(Vector3::zero());
    physicsSteps(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"zone:triggerEnter:mover", "mover:triggerEnter:zone"}));
}

TEST_F(ContactsTest, CollisionCarriesTheOtherSideAndTheImpactVelocity) {
    staticBox("ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10))
        .addComponent<ContactLog>(&calls, "ground");
    Rigidbody& ball = sphereBody("ball", Vector3(0, 0.7f, 0));
    ContactLog& log = ball.sceneObject().addComponent<ContactLog>(&calls, "ball");
    ball.setUseGravity(false);
    ball.setVelocity(Vector3(0, -3, 0));
    for (int i = 0; i < 10 && calls.empty(); ++i) physicsSteps(1);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 2),
                ::testing::UnorderedElementsAre("ball:collisionEnter:ground",
                                                "ground:collisionEnter:ball"));
    EXPECT_EQ(log.last.collider->sceneObject().name(), "ground");
    EXPECT_EQ(log.last.rigidbody.get(), nullptr);
    EXPECT_NEAR(log.last.relativeVelocity.y, 3.0f, 0.01f);
    ASSERT_GE(log.last.contactCount(), 1);
    EXPECT_EQ(log.last.getContact(0).normal, Vector3::up());
    physicsSteps(1);
    EXPECT_THAT(
        std::vector<std::string>(calls.end() - 2, calls.end()),
        ::testing::UnorderedElementsAre("ball:collisionStay:ground", "ground:collisionStay:ball"));
}

TEST_F(ContactsTest, LayerMatrixAndPairIgnoreStopContacts) {
    staticBox("ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    Rigidbody& a = sphereBody("a", Vector3(-2, 0.5f, 0));
    Rigidbody& b = sphereBody("b", Vector3(2, 0.5f, 0));
    a.sceneObject().setLayer(8);
    Physics::ignoreLayerCollision(0, 8);
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(8, 0));
    physicsSteps(30);
    EXPECT_LT(a.transform().position().y, -0.5f);          // falls through the ground
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);  // rests on it
    Physics::ignoreCollision(*b.sceneObject().getComponent<SphereCollider>(),
                             *SceneObject::find("ground")->getComponent<BoxCollider>());
    // The ignore is kept across a disable / enable of the collider.
    b.sceneObject().getComponent<SphereCollider>()->setEnabled(false);
    b.sceneObject().getComponent<SphereCollider>()->setEnabled(true);
    physicsSteps(30);
    EXPECT_LT(b.transform().position().y, -0.5f);
}

// A pair ignored or allowed again while one of its colliders is out of the world holds once
// that collider is back (ragdolls ignore their limbs' pairs before enabling their colliders).
TEST_F(ContactsTest, PairIgnoresMadeWhileAColliderIsDisabledHoldWhenItIsEnabled) {
    BoxCollider& ground =
        *staticBox("ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10)).getComponent<BoxCollider>();
    Rigidbody& ball = sphereBody("ball", Vector3(0, 2, 0));
    SphereCollider& collider = *ball.sceneObject().getComponent<SphereCollider>();
    collider.setEnabled(false);
    Physics::ignoreCollision(collider, ground);
    collider.setEnabled(true);
    EXPECT_TRUE(Physics::getIgnoreCollision(ground, collider));
    physicsSteps(40);
    EXPECT_LT(ball.transform().position().y, -0.5f);  // through the ground

    ball.transform().setPosition({0, 2, 0});
    ball.setVelocity(Vector3::zero());
    collider.setEnabled(false);
    Physics::ignoreCollision(ground, collider, false);
    collider.setEnabled(true);
    EXPECT_FALSE(Physics::getIgnoreCollision(collider, ground));
    physicsSteps(60);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);  // rests on it
}

// A destroyed collider's pair ignores go with it, enabled or not, so a run of many levels does not
// keep one for every collider it ever ignored; the pairs of colliders still alive hold.
TEST_F(ContactsTest, ADestroyedCollidersPairIgnoresGoWithIt) {
    BoxCollider& ground =
        *staticBox("ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10)).getComponent<BoxCollider>();
    Rigidbody& kept = sphereBody("kept", Vector3(0, 2, 0));
    Rigidbody& live = sphereBody("live", Vector3(3, 2, 0));
    Rigidbody& off = sphereBody("off", Vector3(-3, 2, 0));
    auto collider = [](Rigidbody& b) { return b.sceneObject().getComponent<SphereCollider>(); };
    Physics::ignoreCollision(*collider(kept), ground);
    Physics::ignoreCollision(*collider(live), ground);
    Physics::ignoreCollision(*collider(live), *collider(kept));
    Physics::ignoreCollision(*collider(off), ground);
    collider(off)->setEnabled(false);
    physicsSteps(1);
    Object::destroy(live.sceneObject());
    Object::destroy(off.sceneObject());
    physicsSteps(1);
    const detail::WorldState& world = engine.system<PhysicsWorld>().state();
    EXPECT_EQ(world.ignoredPairs.size(), 1u);
    EXPECT_EQ(world.ignoredPartners.size(), 2u);
    EXPECT_TRUE(Physics::getIgnoreCollision(ground, *collider(kept)));
    physicsSteps(40);
    EXPECT_LT(kept.transform().position().y, -0.5f);  // still through the ground
}

}  // namespace physics_test

namespace physics_test {

// Adds a listener to the other side the first time it hears a collision.
class Recruiter : public Behaviour {
  public:
    std::vector<std::string>* calls = nullptr;
    void onCollisionEnter(const Collision& c) override {
        c.sceneObject()->addComponent<ContactLog>(calls, "recruit");
    }
};

// Who hears a collider's contacts is cached per collider: listeners added by another's call,
// destroyed, or swapped for new ones within a frame must be heard (or not) from the next call.
TEST_F(ContactsTest, ListenersAddedRemovedOrSwappedAreHeardFromTheNextCall) {
    // The ball registers first, so its side of the pair is called first.
    Rigidbody& ball = sphereBody("ball", Vector3(0, 0.45f, 0));
    ball.sceneObject().addComponent<Recruiter>().calls = &calls;
    SceneObject& ground = staticBox("ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    physicsSteps(1);
    // The ground gained its listener during the ball's call and hears the same step's
    // collision, with its points.
    EXPECT_EQ(calls, (std::vector<std::string>{"recruit:collisionEnter:ball"}));
    ContactLog* recruit = ground.getComponent<ContactLog>();
    ASSERT_NE(recruit, nullptr);
    EXPECT_GT(recruit->last.contactCount(), 0);
    EXPECT_EQ(recruit->last.collider.get(), ball.sceneObject().getComponent<SphereCollider>());

    // Swapped within a frame (the count of components stays): the old listener hears until
    // its destruction at the frame's end, the new one from its first step.
    calls.clear();
    engine::Object::destroy(recruit);
    ground.addComponent<ContactLog>(&calls, "second");
    physicsSteps(2);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"recruit:collisionStay:ball", "second:collisionStay:ball",
                                        "second:collisionStay:ball"}));

    calls.clear();
    engine::Object::destroy(ground.getComponent<ContactLog>());
    ball.sceneObject().addComponent<ContactLog>(&calls, "ball");
    physicsSteps(2);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ball:collisionStay:ground", "second:collisionStay:ball",
                                        "ball:collisionStay:ground"}));
}

}  // namespace physics_test

namespace physics_test {

// Writes the names of what each collision call names (component names are their objects'):
// the other collider, its body, the transform, and the colliders of the first point.
class CollisionNames : public Behaviour {
  public:
    std::vector<std::string> seen;
    void onCollisionEnter(const Collision& c) override { note("enter", c); }
    void onCollisionStay(const Collision& c) override { note("stay", c); }

  private:
    static std::string nameOf(const Object* o) { return o ? o->name() : "none"; }
    void note(const char* call, const Collision& c) {
        std::string line = std::string(call) + " " + nameOf(c.collider.get()) + " " +
                           nameOf(c.rigidbody.get()) + " " + nameOf(c.transform.get());
        if (c.contactCount() > 0)
            line += " " + nameOf(c.getContact(0).thisCollider.get()) + "/" +
                    nameOf(c.getContact(0).otherCollider.get());
        seen.push_back(line);
    }
};

// Collisions are built in storage kept from step to step: when the colliders a pair named are
// destroyed and others take their place (at the same addresses, as the allocator likes), the
// calls name the new ones. A body's collider on a child reports the body's transform.
TEST_F(ContactsTest, CollisionsNameThisStepsCollidersAfterOthersTookTheirPlace) {
    Rigidbody& ball = sphereBody("ball", Vector3(0, 0.45f, 0));
    ball.setUseGravity(false);
    CollisionNames& names = ball.sceneObject().addComponent<CollisionNames>();
    auto platform = [&](const std::string& name) {
        SceneObject& p = object(name);
        p.transform().setPosition(Vector3(0, -0.5f, 0));
        p.addComponent<Rigidbody>().setIsKinematic(true);
        SceneObject& deck = object(name + "Deck", &p.transform());
        deck.addComponent<BoxCollider>(Vector3(4, 1, 4));
        return &p;
    };
    SceneObject* first = platform("first");
    physicsSteps(2);
    ASSERT_EQ(names.seen.size(), 2u);
    EXPECT_EQ(names.seen[0], "enter firstDeck first first ball/firstDeck");
    EXPECT_EQ(names.seen[1], "stay firstDeck first first ball/firstDeck");

    names.seen.clear();
    Object::destroyImmediate(first);
    platform("second");
    physicsSteps(2);
    EXPECT_EQ(names.seen,
              (std::vector<std::string>{"enter secondDeck second second ball/secondDeck",
                                        "stay secondDeck second second ball/secondDeck"}));
}

}  // namespace physics_test
