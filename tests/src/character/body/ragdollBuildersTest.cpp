// The ragdoll builders on a small humanoid skeleton: the body's axes, the limb capsules, the
// eleven bones' joints and masses, the registration, and the loose body.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/body/genericRagdollBuilder.h"
#include "src/character/body/ragdollBodyShapes.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/ragdoll/ragdollBuilder.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Builds ragdolls on a bare skeleton of empty objects and checks the colliders, joints and masses
// that land on its bones. SetUp lays the bones out in a T pose with round distances, so expected
// sizes can be worked out by hand. One test calls the shape helpers directly; others fill a
// builder with the bones, run it and read the parts back from the bones' objects. Both builders
// keep a list of the bones they made, and building again must replace the earlier parts, not add
// to them.
class RagdollBuildersTest : public testing_support::SceneFixture {
  protected:
    SceneObject* body = nullptr;
    Transform *pelvis, *leftHips, *rightHips, *leftKnee, *rightKnee, *spine, *leftArm, *rightArm,
        *leftElbow, *rightElbow, *head;

    // The parent is set before the position, and the position is in world space, so the
    // coordinates in SetUp can be read as places on the body and not as offsets from the parent.
    Transform* bone(const std::string& name, Transform* parent, Vector3 at) {
        Transform& t = object(name, parent).transform();
        t.setPosition(at);
        return &t;
    }

    // The body faces +z with its right side at +x. Thighs and shins are 0.4 long, upper arms and
    // forearms 0.25, and the arms start 0.4 apart.
    void SetUp() override {
        body = &object("Body");
        pelvis = bone("Hips", &body->transform(), {0, 1, 0});
        leftHips = bone("L Thigh", pelvis, {-0.1f, 0.9f, 0});
        rightHips = bone("R Thigh", pelvis, {0.1f, 0.9f, 0});
        leftKnee = bone("L Shin", leftHips, {-0.1f, 0.5f, 0});
        rightKnee = bone("R Shin", rightHips, {0.1f, 0.5f, 0});
        // The feet and hands are not handed to a builder. They give each shin and forearm one
        // child, which marks where the limb ends.
        bone("L Foot", leftKnee, {-0.1f, 0.1f, 0});
        bone("R Foot", rightKnee, {0.1f, 0.1f, 0});
        spine = bone("Chest", pelvis, {0, 1.3f, 0});
        leftArm = bone("L Arm", spine, {-0.2f, 1.5f, 0});
        rightArm = bone("R Arm", spine, {0.2f, 1.5f, 0});
        leftElbow = bone("L Forearm", leftArm, {-0.45f, 1.5f, 0});
        rightElbow = bone("R Forearm", rightArm, {0.45f, 1.5f, 0});
        bone("L Hand", leftElbow, {-0.7f, 1.5f, 0});
        bone("R Hand", rightElbow, {0.7f, 1.5f, 0});
        head = bone("Head", spine, {0, 1.7f, 0});
    }

    // Adds a new builder on each call and fills in the bones and the body alone. Mass, name and
    // activator stay at their defaults, so a test sets those it needs before buildRagdoll.
    genericRagdollBuilder& generic() {
        auto& b = body->addComponent<genericRagdollBuilder>();
        b.pelvis = pelvis;
        b.leftHips = leftHips;
        b.rightHips = rightHips;
        b.leftKnee = leftKnee;
        b.rightKnee = rightKnee;
        b.middleSpine = spine;
        b.leftArm = leftArm;
        b.rightArm = rightArm;
        b.leftElbow = leftElbow;
        b.rightElbow = rightElbow;
        b.head = head;
        b.characterBody = body;
        return b;
    }
    // Dereferences the rigidbody without a check, so it may be called only after a build that
    // succeeded.
    float massOf(Transform* t) {
        return t->sceneObject().getComponent<engine::Rigidbody>()->mass();
    }
};

TEST_F(RagdollBuildersTest, TheBodysAxesComeFromTheHeadAndTheRightElbow) {
    using namespace ragdoll_shapes;
    // The elbow lies 0.45 to the right of the pelvis but 0.5 above it, so height is its larger
    // offset. Right still has to come out as x, which means the part along the up axis must not
    // count.
    BodyAxes axes = bodyAxes(*pelvis, *head, *rightElbow, false);
    EXPECT_EQ(axes.up, Vector3(0, 1, 0));
    EXPECT_EQ(axes.right, Vector3(1, 0, 0));
    EXPECT_EQ(axes.forward, Vector3(0, 0, 1));
    // The flag turns forward round.
    EXPECT_EQ(bodyAxes(*pelvis, *head, *rightElbow, true).forward, Vector3(0, 0, -1));
    // The component with the largest size wins and keeps its sign: -0.9 outweighs 0.5 and 0.2,
    // giving -y.
    EXPECT_EQ(signedPrincipalAxis({0.2f, -0.9f, 0.5f}), Vector3(0, -1, 0));
}

TEST_F(RagdollBuildersTest, ACapsuleRunsTowardsTheOnlyChildBone) {
    Transform& limb = object("Limb").transform();
    Transform& tip = object("Tip", &limb).transform();
    // The small z offset makes the limb slightly crooked. The capsule must still follow y, the
    // main direction, and take its length along that axis: 0.4, not the straight distance of about
    // 0.4005.
    tip.setLocalPosition({0, 0.4f, 0.02f});
    // The cast is not checked at run time, so it holds only as long as the helper really makes a
    // capsule here.
    auto& capsule = static_cast<engine::CapsuleCollider&>(
        ragdoll_shapes::addCapsule(limb, &tip, nullptr, 0.25f, 0));
    // Direction 1 is the y axis. The centre sits halfway to the tip, 0.4 / 2 = 0.2, and the radius
    // is the length times the ratio passed in, 0.4 * 0.25 = 0.1.
    EXPECT_EQ(capsule.direction(), 1);
    EXPECT_NEAR(capsule.center().y, 0.2f, 1e-5f);
    EXPECT_NEAR(capsule.height(), 0.4f, 1e-5f);
    EXPECT_NEAR(capsule.radius(), 0.1f, 1e-5f);
}

TEST_F(RagdollBuildersTest, TheGenericBuilderSharesTheMassByDensityAndRegistersItsBones) {
    auto& activator = body->addComponent<ragdollActivator>();
    auto& b = generic();
    b.mainRagdollActivator = &activator;
    b.setMassOnRagdoll = true;
    // 32 makes the shares whole numbers: pelvis and spine 5 each, four leg bones 3 each, and four
    // arm bones and the head 2 each, so 10 + 12 + 10 = 32.
    b.totalMass = 32;
    b.ragdollName = "Custom Body";
    b.buildRagdoll();
    ASSERT_EQ(b.bones.size(), 11u);
    EXPECT_NEAR(massOf(pelvis), 5, 1e-4f);
    EXPECT_NEAR(massOf(spine), 5, 1e-4f);
    for (Transform* leg : {leftHips, rightHips, leftKnee, rightKnee})
        EXPECT_NEAR(massOf(leg), 3, 1e-4f);
    for (Transform* arm : {leftArm, rightArm, leftElbow, rightElbow, head})
        EXPECT_NEAR(massOf(arm), 2, 1e-4f);
    // The root's sum takes in the bones below it, so it must equal the whole mass.
    EXPECT_NEAR(b.rootBone()->summedMass, 32, 1e-3f);

    // The knee's joint hangs on the thigh with the knee's limits.
    auto* knee = leftKnee->sceneObject().getComponent<engine::CharacterJoint>();
    ASSERT_NE(knee, nullptr);
    EXPECT_EQ(knee->connectedBody(), leftHips->sceneObject().getComponent<engine::Rigidbody>());
    EXPECT_FLOAT_EQ(knee->lowTwistLimit.limit, -80);
    EXPECT_FLOAT_EQ(knee->highTwistLimit.limit, 0);
    // The pelvis is the root and has no bone to hang on, so it gets a body but no joint.
    EXPECT_EQ(pelvis->sceneObject().getComponent<engine::CharacterJoint>(), nullptr);
    // The head is a sphere a quarter of the arms' span, set off away from the pelvis.
    auto* sphere = head->sceneObject().getComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    // The arms are 0.4 apart and a quarter of that is 0.1. The centre is moved up by the same
    // amount, so the sphere rests on the head bone instead of surrounding it.
    EXPECT_NEAR(sphere->radius(), 0.1f, 1e-5f);
    EXPECT_NEAR(sphere->center().y, 0.1f, 1e-5f);

    ASSERT_EQ(activator.extraRagdollsInfoList.size(), 1u);
    EXPECT_EQ(activator.extraRagdollsInfoList[0].Name, "Custom Body");
    EXPECT_EQ(b.CheckConsistency(), "");

    // Rebuilding leaves one set of parts on each bone.
    b.buildRagdoll();
    EXPECT_EQ(leftKnee->sceneObject().getComponents<engine::Rigidbody>().size(), 1u);
    EXPECT_EQ(activator.extraRagdollsInfoList.size(), 1u) << "replaced by name";
}

// The two messages differ in form: the one for a shared bone has no line break at its end, the one
// for a missing bone does. The comparison is exact, so both count.
TEST_F(RagdollBuildersTest, TheConsistencyCheckNamesSharedAndMissingBones) {
    auto& b = generic();
    b.rightKnee = leftKnee;
    EXPECT_EQ(b.CheckConsistency(),
              "Left Knee and Right Knee may not be assigned to the same bone.");
    b.rightKnee = nullptr;
    EXPECT_EQ(b.CheckConsistency(), "Right Knee has not been assigned yet.\n");
    // The right knee is still null here, so the build must log the warning and stop before it adds
    // any part. The pelvis is assigned, yet it stays without a rigidbody.
    b.buildRagdoll();
    EXPECT_TRUE(
        log.contains("WARNING: not all bones necessary for the ragdoll of the new player has been "
                     "found, assign them manually on the top part to make sure all of them are "
                     "configured correctly\n"));
    EXPECT_EQ(pelvis->sceneObject().getComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(RagdollBuildersTest, TheLooseBodyTurnsOnceAndManualListsNameTheirBones) {
    auto& b = generic();
    b.buildRagdoll();
    // Makes the bodies kinematic, so the change made by the activation below can be seen.
    b.disableRagdollElements();
    EXPECT_TRUE(pelvis->sceneObject().getComponent<engine::Rigidbody>()->isKinematic());
    SceneObject& holder = object("Holder");
    // Gives the body a parent to lose: activation must release it to the top of the scene. The
    // second time it has to stay under the holder.
    body->transform().setParent(&holder.transform());
    b.activateRagdollState();
    EXPECT_FALSE(pelvis->sceneObject().getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(body->transform().parent(), nullptr);
    body->transform().setParent(&holder.transform());
    b.activateRagdollState();
    EXPECT_EQ(body->transform().parent(), &holder.transform()) << "only once";

    SceneObject& crate = object("Crate");
    for (int i = 0; i < 3; ++i)
        object("Part", &crate.transform()).addComponent<engine::Rigidbody>();
    // Points the builder at another object, so the manual list must replace the 11 bones from the
    // build. The parts share one name; the list numbers them from 1, so index 0 is "Bone 1".
    b.characterBody = &crate;
    b.getRagdollElementsOnBoneListManually();
    ASSERT_EQ(b.bones.size(), 3u);
    EXPECT_EQ(b.bones[0].name, "Bone 1");
    EXPECT_EQ(b.bones[2].name, "Bone 3");
}

TEST_F(RagdollBuildersTest, TheCharactersBuilderSharesTheTotalMassByPercentage) {
    auto& activator = body->addComponent<ragdollActivator>();
    auto& b = body->addComponent<ragdollBuilder>();
    b.animator = &body->addComponent<engine::Animator>();
    b.mainRagdollActivator = &activator;
    // Tells the builder to take the bones from the fields below; the animator added here has no
    // avatar to find them with. A build clears the flag, so it is set again before the second one.
    b.assignBonesManually = true;
    b.pelvis = pelvis;
    b.leftHips = leftHips;
    b.rightHips = rightHips;
    b.leftKnee = leftKnee;
    b.rightKnee = rightKnee;
    b.middleSpine = spine;
    b.leftArm = leftArm;
    b.rightArm = rightArm;
    b.leftElbow = leftElbow;
    b.rightElbow = rightElbow;
    b.head = head;
    b.totalMass = 80;
    ASSERT_TRUE(b.createRagdoll());
    EXPECT_FALSE(b.assignBonesManually);
    EXPECT_TRUE(b.ragdollAdded);
    ASSERT_EQ(b.bones.size(), 11u);
    // In the order of the bone list, where index 3 is the left knee. The values are shares of 80:
    // 20 percent is 16, 9 is 7.2, 8 is 6.4, 10 is 8, 7 is 5.6 and 6 is 4.8, and together they make
    // 80 again.
    const float expected[11] = {16, 7.2f, 7.2f, 6.4f, 6.4f, 8, 5.6f, 5.6f, 4.8f, 4.8f, 8};
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_NEAR(b.bones[i].mass, expected[i], 1e-4f) << b.bones[i].name;
        EXPECT_NE(b.bones[i].boneCollider.get(), nullptr) << b.bones[i].name;
    }
    EXPECT_EQ(b.bones[3].name, "left knee");
    EXPECT_EQ(b.bones[3].colliderType, "capsule");
    EXPECT_TRUE(leftKnee->sceneObject().getComponent<engine::CharacterJoint>()->enableProjection);

    b.assignBonesManually = true;
    // The total is now given to each bone whole, not divided: eleven bones of 80.
    b.setSameMassToEachBone = true;
    ASSERT_TRUE(b.createRagdoll());
    for (const auto& part : b.bones) EXPECT_NEAR(part.mass, 80, 1e-4f);
    EXPECT_EQ(leftKnee->sceneObject().getComponents<engine::Rigidbody>().size(), 1u);

    // Without an animator the builder reports failure, even though its bones are assigned.
    b.animator = nullptr;
    EXPECT_FALSE(b.createRagdoll());
}

}  // namespace
