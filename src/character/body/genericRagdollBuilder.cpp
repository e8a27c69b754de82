/*
 * Turns eleven assigned bone transforms into a physics ragdoll and manages its parts afterwards.
 * The methods share `bones`: prepareBones fills it from the static shape table, the build hangs
 * components on its anchors, and later calls walk it to switch, release or publish those parts. A
 * build strips the old parts, refills the records, adds colliders, bodies and joints in that
 * order, sets masses if asked, and finally hands the result to the ragdoll activator. A ragdoll
 * that already exists can enter the same list through getRagdollElementsOnBoneListManually, with
 * barer records.
 */
#include "src/character/body/genericRagdollBuilder.h"

#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/body/ragdollBodyShapes.h"
#include "src/character/ragdoll/ragdollActivator.h"

using namespace ragdoll_shapes;

namespace {

// prepareBones pairs this array with boneShapes() by position, so both must keep the same bone
// order; a swapped entry would give a bone another one's shape, limits and parent.
std::array<Transform*, BoneCount> anchorsOf(genericRagdollBuilder& b) {
    return {b.pelvis.get(),    b.leftHips.get(),    b.rightHips.get(), b.leftKnee.get(),
            b.rightKnee.get(), b.middleSpine.get(), b.leftArm.get(),   b.rightArm.get(),
            b.leftElbow.get(), b.rightElbow.get(),  b.head.get()};
}

template <typename T>
void destroyAll(SceneObject& o) {
    for (T* c : o.getComponents<T>()) engine::Object::destroyImmediate(c);
}

void destroyBuiltParts(SceneObject& o) {
    // Joints go before the rigid bodies they connect. Destruction is immediate because a rebuild
    // adds new components of the same types, and looks them up, within the same call.
    destroyAll<engine::CharacterJoint>(o);
    destroyAll<Rigidbody>(o);
    destroyAll<Collider>(o);
}

}  // namespace

void genericRagdollBuilder::prepareBones() {
    // Without a pelvis the world axes keep their previous values.
    if (Transform* p = pelvis.get()) {
        worldRight = p->transformDirection(right);
        worldUp = p->transformDirection(up);
        worldForward = p->transformDirection(forward);
    }
    const BodyAxes world{worldRight, worldUp, worldForward};
    const auto anchors = anchorsOf(*this);
    bones.clear();
    for (int b = 0; b < BoneCount; ++b) {
        const BoneShape& shape = boneShapes()[size_t(b)];
        BoneInfo bone;
        bone.name = shape.name;
        bone.anchor = anchors[size_t(b)];
        bone.parent = shape.parent;
        bone.minLimit = shape.lowTwist;
        bone.maxLimit = shape.highTwist;
        bone.swingLimit = shape.swing1;
        bone.axis = worldAxis(world, shape.twist);
        bone.normalAxis = worldAxis(world, shape.swing);
        bone.radiusScale = shape.radiusScale;
        bone.capsule = shape.capsule;
        bone.density = shape.density;
        // The parent's record must already be in `bones`, so the shape table has to list a parent
        // before its children.
        if (shape.parent >= 0) bones[size_t(shape.parent)].children.push_back(b);
        bones.push_back(bone);
    }
}

// Checking also rebuilds `bones`, which drops the recorded joints and summed masses. A shared
// transform is reported before an unassigned one, and two empty slots do not count as shared.
std::string genericRagdollBuilder::CheckConsistency() {
    prepareBones();
    for (size_t a = 0; a < bones.size(); ++a)
        for (size_t b = a + 1; b < bones.size(); ++b)
            if (bones[a].anchor && bones[a].anchor == bones[b].anchor)
                return bones[a].name + " and " + bones[b].name +
                       " may not be assigned to the same bone.";
    for (const BoneInfo& bone : bones)
        if (!bone.anchor) return bone.name + " has not been assigned yet.\n";
    return {};
}

void genericRagdollBuilder::buildRagdoll() {
    // The build dereferences the anchors, so one missing bone ends the call here, before
    // removeRagdoll has destroyed the parts already in place.
    for (Transform* t : anchorsOf(*this))
        if (!t) {
            engine::Debug::log(
                "WARNING: not all bones necessary for the ragdoll of the new player has been "
                "found, assign them manually on the top part to make sure all of them are "
                "configured correctly\n",
                this);
            return;
        }
    buildRagdollElements();
}

void genericRagdollBuilder::buildRagdollElements() {
    removeRagdoll();
    // This call is more than a check: removeRagdoll has just emptied `bones`, and the loops below
    // depend on the records it refills.
    const std::string problem = CheckConsistency();
    const BodyAxes axes = bodyAxes(*pelvis, *head, *rightElbow, flipForward);
    right = axes.right;
    up = axes.up;
    forward = axes.forward;
    engine::Debug::log(problem.empty() ? "True" : "False", this);

    for (BoneInfo& bone : bones) {
        if (!bone.capsule || !bone.anchor) continue;
        // Only a bone with exactly one child has a clear end point for its capsule; with none or
        // several, null is passed and the parent is there as the other reference.
        const Transform* onlyChild =
            bone.children.size() == 1 ? bones[size_t(bone.children[0])].anchor.get() : nullptr;
        const Transform* parent =
            bone.parent >= 0 ? bones[size_t(bone.parent)].anchor.get() : nullptr;
        addCapsule(*bone.anchor, onlyChild, parent, bone.radiusScale, 0);
    }
    addTorsoBoxes(*pelvis, middleSpine.get(), *leftHips, *rightHips, *leftArm, *rightArm, 1);
    addHeadSphere(*head, *pelvis, *leftArm, *rightArm);
    // All bodies must exist before the joint loop, which dereferences the parent's body for each
    // joint.
    for (BoneInfo& bone : bones) bone.anchor->sceneObject().addComponent<Rigidbody>();
    for (size_t b = 0; b < bones.size(); ++b) {
        BoneInfo& bone = bones[b];
        // The root has no parent to hang from, so it gets a body but no joint.
        if (bone.parent < 0) continue;
        Rigidbody* parentBody =
            bones[size_t(bone.parent)].anchor->sceneObject().getComponent<Rigidbody>();
        engine::CharacterJoint& joint =
            addJoint(*bone.anchor, *parentBody, bone.axis, bone.normalAxis, boneShapes()[b]);
        joint.lowTwistLimit.contactDistance = joint.highTwistLimit.contactDistance = 0;
        joint.swing1Limit.contactDistance = joint.swing2Limit.contactDistance = 0;
        bone.joint = &joint;
    }
    if (setMassOnRagdoll) {
        for (BoneInfo& bone : bones)
            bone.anchor->sceneObject().getComponent<Rigidbody>()->setMass(bone.density);
        // Densities were set as provisional masses, and one factor now brings the sum to totalMass
        // while keeping the ratios. If they add up to 10 and totalMass is 20, the factor is 2 and
        // a bone of 1.5 becomes 3. The sum must not be zero.
        const float scale = totalMass / sumMasses(Pelvis);
        for (BoneInfo& bone : bones) {
            Rigidbody* body = bone.anchor->sceneObject().getComponent<Rigidbody>();
            body->setMass(body->mass() * scale);
        }
    }
    // Run again for its side effect: summedMass still holds the sums from before scaling, or zeros
    // when masses were not set.
    sumMasses(Pelvis);
    updateRagdollActivatorParts(true);
}

// Recurses through `children`, storing in each record its own mass plus that of its whole subtree.
// A bone without a body adds 0, yet its children still count.
float genericRagdollBuilder::sumMasses(int index) {
    BoneInfo& bone = bones[size_t(index)];
    Rigidbody* body = bone.anchor ? bone.anchor->sceneObject().getComponent<Rigidbody>() : nullptr;
    bone.summedMass = body ? body->mass() : 0;
    for (int child : bone.children) bone.summedMass += sumMasses(child);
    return bone.summedMass;
}

void genericRagdollBuilder::updateRagdollActivatorParts(bool addingOnEditor) {
    ragdollActivator* activator = mainRagdollActivator.get();
    if (!activator) return;
    std::vector<Transform*> anchors;
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Ref<Collider>> colliders;
    for (const BoneInfo& bone : bones) {
        Transform* anchor = bone.anchor.get();
        // An unassigned anchor keeps its place here as null, while the body and collider lists
        // skip what is absent, so the three lists may not line up by index.
        anchors.push_back(anchor);
        if (!anchor) continue;
        if (auto* body = anchor->sceneObject().getComponent<Rigidbody>()) bodies.push_back(body);
        if (auto* collider = anchor->sceneObject().getComponent<Collider>())
            colliders.push_back(collider);
    }
    activator->addNewExtraRagdollInfo(characterBody.get(), ragdollName, anchors, bodies, colliders,
                                      pelvis.get(), rotationYOffset, addingOnEditor);
    if (addingOnEditor)
        engine::Debug::log("Ragdoll Activator components assigned and updated", this);
}

// After the recorded bones, this sweeps everything under characterBody, inactive objects included,
// so joints, bodies and colliders that the build did not add are destroyed too. `bones` ends up
// empty.
void genericRagdollBuilder::removeRagdoll() {
    for (const BoneInfo& bone : bones)
        if (bone.anchor) destroyBuiltParts(bone.anchor->sceneObject());
    bones.clear();
    if (SceneObject* body = characterBody.get()) {
        for (auto* j : body->getComponentsInChildren<engine::CharacterJoint>(true))
            engine::Object::destroyImmediate(j);
        for (auto* r : body->getComponentsInChildren<Rigidbody>(true))
            engine::Object::destroyImmediate(r);
        for (auto* c : body->getComponentsInChildren<Collider>(true))
            engine::Object::destroyImmediate(c);
    }
}

void genericRagdollBuilder::setActiveRagdollElements(bool state) {
    for (const BoneInfo& bone : bones) {
        if (!bone.anchor) continue;
        SceneObject& o = bone.anchor->sceneObject();
        if (auto* collider = o.getComponent<Collider>()) collider->setEnabled(state);
        // Kinematic is the inverse of `state`: switched-on parts are moved by physics,
        // switched-off parts follow their transforms.
        if (auto* body = o.getComponent<Rigidbody>()) body->setIsKinematic(!state);
    }
}

void genericRagdollBuilder::activateRagdollState() {
    // The flag is set at the end and nothing in this class clears it, so later calls do nothing.
    if (ragdollActivated) return;
    const int ignoreRaycast = engine::LayerMask::nameToLayer("Ignore Raycast");
    for (const BoneInfo& bone : bones) {
        if (!bone.anchor) continue;
        SceneObject& o = bone.anchor->sceneObject();
        if (auto* collider = o.getComponent<Collider>()) {
            collider->setEnabled(true);
            // The listed pairs are excluded before the body is released below, so those colliders
            // do not push the part as it starts to fall.
            if (useListToIgnoreOnRagdollActivated)
                for (const Ref<Collider>& other : colliderListToIgnoreOnRagdollActivated)
                    if (other) engine::Physics::ignoreCollision(*collider, *other, true);
        }
        if (auto* body = o.getComponent<Rigidbody>()) {
            body->sceneObject().setLayer(ignoreRaycast);
            body->setIsKinematic(false);
        }
    }
    if (SceneObject* body = characterBody.get()) body->transform().setParent(nullptr);
    ragdollActivated = true;
}

void genericRagdollBuilder::activateEventToSendBonesList() {
    std::vector<Transform*> anchors;
    // Unassigned bones are sent as null, which keeps the positions equal to those in `bones`;
    // listeners must allow for that.
    for (const BoneInfo& bone : bones) anchors.push_back(bone.anchor.get());
    eventToSentBonesList.invoke(anchors);
}

void genericRagdollBuilder::getRagdollElementsOnBoneListManually() {
    bones.clear();
    if (SceneObject* body = characterBody.get()) {
        int number = 0;
        for (Rigidbody* rb : body->getComponentsInChildren<Rigidbody>(true)) {
            // Only name, anchor and joint are filled. The parent stays -1 and `children` stays
            // empty, so these records carry no hierarchy, limits or density.
            BoneInfo bone;
            bone.name = "Bone " + std::to_string(++number);
            bone.anchor = &rb->transform();
            bone.joint = rb->sceneObject().getComponent<engine::CharacterJoint>();
            bones.push_back(bone);
        }
    }
    updateRagdollActivatorParts(true);
}
