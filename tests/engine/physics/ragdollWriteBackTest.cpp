// A ragdoll's write-back: each limb's transform takes its body's pose, also where bones without
// a body lie between it and the limb above it, where the character is scaled, after the chain
// between them changed, and after a collider on a bone between them went; and the limbs of a
// ragdoll that stop ignoring one another collide again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/characterJoint.h"
#include "tests/engine/physics/physicsFixture.h"

namespace physics_test {

class RagdollWriteBack : public PhysicsFixture {
  protected:
    // A box limb of an arm under `parent`, jointed to the limb made before it.
    SceneObject& limb(const std::string& name, Transform& parent, Vector3 at) {
        SceneObject& o = object(name, &parent);
        o.transform().setLocalPosition(at);
        o.addComponent<BoxCollider>(Vector3(0.4f, 0.1f, 0.1f), Vector3(0.2f, 0, 0));
        auto& body = o.addComponent<Rigidbody>();
        if (above_) {
            auto& joint = o.addComponent<CharacterJoint>();
            joint.setConnectedBody(above_);
            joint.enableProjection = true;
        }
        above_ = &body;
        parts_.push_back(&o);
        return o;
    }
    void limbsIgnoreEachOther() {
        for (size_t i = 0; i < parts_.size(); ++i)
            for (size_t k = i + 1; k < parts_.size(); ++k)
                Physics::ignoreCollision(*parts_[i]->getComponent<BoxCollider>(),
                                         *parts_[k]->getComponent<BoxCollider>());
    }
    // Over `steps` steps, the farthest any limb's collider (placed from its body) lay from where
    // its transform puts it.
    float worstDrift(int steps) {
        float worst = 0;
        for (int i = 0; i < steps; ++i) {
            physicsSteps(1);
            for (SceneObject* p : parts_) {
                const auto& collider = *p->getComponent<BoxCollider>();
                const Vector3 fromTransform = p->transform().transformPoint(collider.center());
                worst = std::max(worst, (collider.bounds().center - fromTransform).magnitude());
            }
        }
        return worst;
    }
    void forgetLimbs() {
        parts_.clear();
        above_ = nullptr;
    }

  private:
    std::vector<SceneObject*> parts_;
    Rigidbody* above_ = nullptr;
};

// Upper arm, a bone bent at the elbow, forearm, and a hand part right below the forearm, under a
// character root of the given even scale, thrown spinning onto a floor: after every step each
// part's collider, placed from its body, sits where its transform puts it.
TEST_F(RagdollWriteBack, EachLimbsTransformTakesItsBodysPoseThroughTheBonesBetween) {
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        SceneObject& floor = staticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
        SceneObject& root = object("Character");
        root.transform().setPosition({0, 2, 0});
        root.transform().setRotation(Quaternion::euler({0, 40, 0}));
        root.transform().setLocalScale(Vector3::one() * scale);
        forgetLimbs();
        SceneObject& upper = limb("Upper", root.transform(), {0.2f, 0, 0});
        SceneObject& elbow = object("Elbow", &upper.transform());
        elbow.transform().setLocalPosition({0.4f, 0, 0});
        elbow.transform().setLocalRotation(Quaternion::euler({0, 0, -30}));
        SceneObject& bend = object("Bend", &elbow.transform());
        bend.transform().setLocalRotation(Quaternion::euler({20, 0, 0}));
        SceneObject& lower = limb("Lower", bend.transform(), {0, 0, 0});
        limb("Hand", lower.transform(), {0.4f, 0, 0});
        limbsIgnoreEachOther();
        physicsSteps(1);
        upper.getComponent<Rigidbody>()->setAngularVelocity({3, 5, -4});
        lower.getComponent<Rigidbody>()->setVelocity({2, 1, 0});
        EXPECT_LT(worstDrift(80), 1e-4f);
        EXPECT_LT(upper.transform().position().y, 1.0f) << "the arm fell";
        Object::destroy(&root);
        Object::destroy(&floor);
        step();
    }
}

// The same arm falling, changed between two steps: the character scaled, or a turned bone put in
// between the elbow and the forearm. The limbs' transforms keep taking their bodies' poses
// through the changed chain in the steps after.
TEST_F(RagdollWriteBack, LimbsFollowAChangedChainInTheStepsAfter) {
    struct Case {
        const char* name;
        void (*change)(Transform& root, Transform& elbow, Transform& lower);
    };
    const Case cases[] = {
        {"scaled", [](Transform& root, Transform&,
                      Transform&) { root.setLocalScale(Vector3::one() * 0.5f); }},
        {"bone put in between",
         [](Transform&, Transform& elbow, Transform& lower) {
             Transform& inserted = SceneObject::create("Inserted", &elbow).transform();
             inserted.setLocalPosition({0.05f, 0, 0});
             inserted.setLocalRotation(Quaternion::euler({0, 25, 10}));
             lower.setParent(&inserted);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& floor = staticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
        SceneObject& root = object("Character");
        root.transform().setPosition({0, 2, 0});
        forgetLimbs();
        SceneObject& upper = limb("Upper", root.transform(), {0.2f, 0, 0});
        SceneObject& elbow = object("Elbow", &upper.transform());
        elbow.transform().setLocalPosition({0.4f, 0, 0});
        elbow.transform().setLocalRotation(Quaternion::euler({0, 0, -30}));
        SceneObject& lower = limb("Lower", elbow.transform(), {0, 0, 0});
        limb("Hand", lower.transform(), {0.4f, 0, 0});
        limbsIgnoreEachOther();
        physicsSteps(1);
        upper.getComponent<Rigidbody>()->setAngularVelocity({3, 5, -4});
        physicsSteps(10);
        c.change(root.transform(), elbow.transform(), lower.transform());
        EXPECT_LT(worstDrift(30), 1e-4f);
        Object::destroy(&root);
        Object::destroy(&floor);
        step();
    }
}

// The arm falling with a collider on the elbow, between the upper arm and the forearm, that is
// taken off: the forearm's write-back looks for the limb above it among the physics records of
// the bones between, and the collider's go with it; the forearm keeps taking its body's pose.
TEST_F(RagdollWriteBack, LimbsFollowWhenARecordOnTheBonesBetweenGoes) {
    SceneObject& floor = staticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& root = object("Character");
    root.transform().setPosition({0, 2, 0});
    SceneObject& upper = limb("Upper", root.transform(), {0.2f, 0, 0});
    SceneObject& elbow = object("Elbow", &upper.transform());
    elbow.transform().setLocalPosition({0.4f, 0, 0});
    elbow.transform().setLocalRotation(Quaternion::euler({0, 0, -30}));
    auto& pad = elbow.addComponent<BoxCollider>(Vector3(0.05f, 0.05f, 0.05f));
    SceneObject& lower = limb("Lower", elbow.transform(), {0, 0, 0});
    limb("Hand", lower.transform(), {0.4f, 0, 0});
    limbsIgnoreEachOther();
    physicsSteps(1);
    upper.getComponent<Rigidbody>()->setAngularVelocity({3, 5, -4});
    EXPECT_LT(worstDrift(10), 1e-4f);
    Object::destroy(&pad);
    EXPECT_LT(worstDrift(20), 1e-4f);
    Object::destroy(&root);
    Object::destroy(&floor);
}

// Two limbs whose child got its body first, so the world writes it before its parent, which then
// moves it: the next sync (a collider's bounds make one) brings the child's body where its
// transform went.
TEST_F(RagdollWriteBack, ALimbWrittenBeforeItsParentFollowsItInTheNextStep) {
    SceneObject& floor = staticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& upper = object("Upper");
    upper.transform().setPosition({0, 2, 0});
    SceneObject& lower = object("Lower", &upper.transform());
    lower.transform().setLocalPosition({0.4f, 0, 0});
    auto& lowerBox = lower.addComponent<BoxCollider>(Vector3(0.4f, 0.1f, 0.1f));
    auto& lowerBody = lower.addComponent<Rigidbody>();
    auto& upperBox = upper.addComponent<BoxCollider>(Vector3(0.4f, 0.1f, 0.1f));
    auto& upperBody = upper.addComponent<Rigidbody>();
    auto& joint = lower.addComponent<CharacterJoint>();
    joint.setConnectedBody(&upperBody);
    joint.enableProjection = true;
    Physics::ignoreCollision(lowerBox, upperBox);
    physicsSteps(1);
    upperBody.setAngularVelocity({3, 5, -4});
    lowerBody.setVelocity({2, 1, 0});
    float worst = 0;
    for (int i = 0; i < 40; ++i) {
        physicsSteps(1);
        worst =
            std::max(worst, (lowerBox.bounds().center - lower.transform().position()).magnitude());
    }
    EXPECT_LT(worst, 1e-4f);
    Object::destroy(&upper);
    Object::destroy(&floor);
}

// Three limbs of a ragdoll floating still, the first and the last lying across each other:
// while every pair is ignored none collide; once the crossing pair is no longer ignored, the
// next steps report its collision, though no limb moved to make the broadphase look again
// (jointed neighbours never collide).
TEST_F(RagdollWriteBack, LimbsThatStopIgnoringOneAnotherCollideAgain) {
    std::vector<BoxCollider*> boxes;
    Rigidbody* above = nullptr;
    Transform* parent = nullptr;
    for (const char* name : {"First", "Middle", "Last"}) {
        SceneObject& o = object(name, parent);
        boxes.push_back(&o.addComponent<BoxCollider>(Vector3(0.6f, 0.1f, 0.1f)));
        auto& body = o.addComponent<Rigidbody>();
        body.setUseGravity(false);
        if (above) {
            auto& joint = o.addComponent<CharacterJoint>();
            joint.setConnectedBody(above);
            joint.enableProjection = true;
        }
        above = &body;
        parent = &o.transform();
    }
    boxes[0]->transform().setPosition({0, 0.05f, 0});
    boxes[1]->transform().setLocalPosition({0.3f, 0, 0});
    boxes[1]->transform().setLocalRotation(Quaternion::euler({0, 90, 0}));
    boxes[2]->transform().setLocalPosition({0, 0.02f, -0.3f});
    std::vector<std::string> log;
    boxes[0]->sceneObject().addComponent<ContactLog>(&log, "first");
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t k = i + 1; k < boxes.size(); ++k)
            Physics::ignoreCollision(*boxes[i], *boxes[k]);
    physicsSteps(10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first:collisionEnter:Last"), 0);
    Physics::ignoreCollision(*boxes[0], *boxes[2], false);
    physicsSteps(5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first:collisionEnter:Last"), 1);
}

}  // namespace physics_test
